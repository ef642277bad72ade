#include "server/GameServer.h"

#include "foundation/KVLog.h"

GameServer* GameServer::_instance = nullptr;

GameServer* GameServer::getInstance() {
    if (_instance == nullptr) {
        _instance = new GameServer();
    }
    return _instance;
}

void GameServer::end() {
    delete _instance;
}

GameServer::GameServer() {
    _instance = this;
    KVLog("GameServer::GameServer Publisher [%s]", _publisher.c_str());
    _config.port = kPort;
    _config.zone = kZone;
    _config.flag = true;
    _smartFox = new SmartFox(this);
    chooseStartServer();
}

GameServer::~GameServer() {
    if (_instance == this) {
        _instance = nullptr;
    }
    delete _smartFox;
    _smartFox = nullptr;
}
