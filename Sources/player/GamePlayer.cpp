#include "player/GamePlayer.h"

#include "player/ClanManager.h"

#include "foundation/Helper.h"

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

int GamePlayer::getSlot() const { return Helper::getMapInt(_profile, "ActiveSlot", -1); }

int GamePlayer::getActiveShipID() const { return Helper::getMapInt(_profile, "ActiveShipID"); }

void GamePlayer::loadProfile(const VariantMap& profile) {
    _profile = profile;
    ++_loadProfileCount;
}

void GamePlayer::resetProfile(bool /*restart*/) {
    _profile.clear();
    ++_resetProfileCount;
}
