#include "battle/scene/GameControllerServer.h"

#include "battle/scene/BattleScene.h"

void GameControllerServer::handleServerCommand(const std::string& command, const VariantMap& /*params*/) {
    _received.push_back(command);
    if (command == "battleReady") {
        _battleReady = true;
    }
}

void GameControllerServer::ready() { ++_readyCalls; }

bool GameControllerServer::isReady() const { return _battleReady && BattleScene::_instance != nullptr; }

void GameControllerServer::setShipAngle(float angle) { _sentShipAngles.push_back(angle); }
