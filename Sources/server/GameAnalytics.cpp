#include "server/GameAnalytics.h"

#include "foundation/KVLog.h"

GameAnalytics* GameAnalytics::_instance = nullptr;

GameAnalytics* GameAnalytics::getInstance() {
    if (!_instance) {
        _instance = new GameAnalytics();
    }
    return _instance;
}

GameAnalytics::GameAnalytics() { KVLog("GameAnalytics::GameAnalytics()"); }

void GameAnalytics::eventRegistration() { KVLog("GameAnalytics::eventRegistration()"); }

void GameAnalytics::eventLogin() { KVLog("GameAnalytics::eventLogin()"); }
