/*
 * Tracks the last constructed client in `_instance`, cleared only by that client's own destructor;
 * login, logout and profile fetches do nothing.
 */
#include "server/GameCenter.h"

GameCenter* GameCenter::_instance = nullptr;

GameCenter::GameCenter() : SocialClient(kTypeGameCenter) { _instance = this; }

GameCenter::~GameCenter() {
    if (_instance == this) {
        _instance = nullptr;
    }
}

bool GameCenter::isLoggedIn() const { return false; }

void GameCenter::login() {}

void GameCenter::logout() {}

std::string GameCenter::fetchAccessToken() { return playerID; }

void GameCenter::fetchProfile() {}
