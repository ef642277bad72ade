#include "player/GamePlayer.h"

#include "player/ClanManager.h"

GamePlayer* GamePlayer::_instance = nullptr;

GamePlayer* GamePlayer::getInstance() {
    if (!_instance) {
        _instance = new GamePlayer();
    }
    return _instance;
}

GamePlayer::GamePlayer() : _clanManager(new ClanManager(this)) {}

GamePlayer::~GamePlayer() = default;

int GamePlayer::getPlayerID() const {
    auto it = _profile.find("ID");
    return it == _profile.end() ? 0 : it->second.asInt();
}

std::string GamePlayer::getChatLang() const {
    auto it = _profile.find("ChatLang");
    return it == _profile.end() ? std::string() : it->second.asString();
}
