#include "foundation/GameLogic.h"

#include "foundation/KVLog.h"

GameLogic* GameLogic::_instance = nullptr;

GameLogic* GameLogic::getInstance() {
    if (!_instance) {
        _instance = new GameLogic();
    }
    return _instance;
}

void GameLogic::appDidEnterBackground() {
    KVLog("GameLogic::appDidEnterBackground()");
    _inForeground = false;
}

void GameLogic::appWillEnterForeground() {
    KVLog("GameLogic::appWillEnterForeground()");
    _inForeground = true;
}

MenuSceneLayer* GameLogic::getTopSceneLayer() const {
    return _sceneLayers.empty() ? nullptr : _sceneLayers.back();
}
