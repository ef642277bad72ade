#include "server/GameServer.h"

#include "foundation/KVLog.h"

GameServer* GameServer::_instance = nullptr;

GameServer* GameServer::getInstance() {
    if (!_instance) {
        _instance = new GameServer();
    }
    return _instance;
}

void GameServer::initPublisher() { KVLog("GameServer::initPublisher()"); }
