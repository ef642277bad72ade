#include "community/MenuProfile.h"

#include "player/GamePlayer.h"

MenuProfile* MenuProfile::_instance = nullptr;

MenuProfile::MenuProfile(int playerID) : _playerID(playerID) { _instance = this; }

MenuProfile::~MenuProfile() {
    if (_instance == this) {
        _instance = nullptr;
    }
}

bool MenuProfile::isLocal() const {
    GamePlayer* player = GamePlayer::getInstanceIfExists();
    return player != nullptr && player->getPlayerID() == _playerID;
}

void MenuProfile::updateProfile(const VariantMap& profile) {
    ++_updates;
    _shown = profile;
}
