// What the server session calls of the start logic, until the start logic itself
// lands: each step only logs its call, so the session's order can be followed.
#include "foundation/GameLogic.h"

#include "foundation/KVLog.h"

void GameLogic::setDeviceToken(const std::string& token, bool send) {
    _deviceToken = token;
    KVLog("GameLogic::setDeviceToken() -> send[%s]", send ? "true" : "false");
}

void GameLogic::sendDeviceToken() { KVLog("GameLogic::sendDeviceToken()"); }

void GameLogic::updateToNewVersion(const std::string& version, const std::string& /*link*/) {
    _newVersionPending = true;
    KVLog("GameLogic::updateToNewVersion() -> version[%s]", version.c_str());
}

void GameLogic::resetSceneLayer() { KVLog("GameLogic::resetSceneLayer()"); }

void GameLogic::handleConnectionLost() { KVLog("GameLogic::handleConnectionLost()"); }
