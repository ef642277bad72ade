#include "battle/scene/GameControllerServer.h"

void GameControllerServer::handleServerCommand(const std::string& command, const VariantMap& /*params*/) {
    _received.push_back(command);
}
