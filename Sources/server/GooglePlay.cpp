/*
 * Forwards the client's calls to the bridge object, which holds the account's token and profile; a
 * non-empty ID token is what counts as logged in.
 */
#include "server/GooglePlay.h"

#include "foundation/GameLogic.h"
#include "server/android/GooglePlayImp.h"

GooglePlay* GooglePlay::_instance = nullptr;

GooglePlay::GooglePlay() : SocialClient(kTypeGooglePlay), imp(std::make_unique<GooglePlayImp>(this)) {
    _instance = this;
}

GooglePlay::~GooglePlay() {
    // Clears the pointer only if it still names this object, so a newer client stays registered.
    if (_instance == this) {
        _instance = nullptr;
    }
}

bool GooglePlay::isLoggedIn() const { return !imp->idToken.empty(); }

void GooglePlay::login() {
    imp->login();
    GameLogic::getInstance()->_keepSessionOnResume = true;
}

void GooglePlay::logout() { imp->logout(); }

std::string GooglePlay::fetchAccessToken() { return imp->idToken; }

void GooglePlay::fetchProfile() { onFetchProfile(imp->profile); }
