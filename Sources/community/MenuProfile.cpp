#include "community/MenuProfile.h"

#include "player/GamePlayer.h"

#include <new>

MenuProfile* MenuProfile::_instance = nullptr;

MenuProfile* MenuProfile::create(int playerID) {
    auto* profile = new (std::nothrow) MenuProfile(playerID);
    if (profile && profile->init()) {
        profile->autorelease();
        return profile;
    }
    delete profile;
    return nullptr;
}

MenuProfile::MenuProfile(int playerID) : _playerID(playerID) { _instance = this; }

MenuProfile::~MenuProfile() {
    if (_instance == this) {
        _instance = nullptr;
    }
}

std::string MenuProfile::getDescription() const { return "MenuProfile"; }

bool MenuProfile::isLocal() const {
    GamePlayer* player = GamePlayer::getInstanceIfExists();
    return player != nullptr && player->getPlayerID() == _playerID;
}

void MenuProfile::updateProfile(const VariantMap& profile) {
    ++_updates;
    _shown = profile;
}
