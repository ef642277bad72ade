#include "foundation/GameServerDelegate.h"

#include "server/GameServer.h"

GameServerDelegate::~GameServerDelegate() {
    // The session itself clears the instance before it gets here.
    if (GameServer* server = GameServer::getInstanceIfExists()) {
        server->deleteDelegate(this);
    }
}
