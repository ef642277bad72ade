/*
 * Routes the social framework's requests to the shared QQ object and turns that object's results
 * into SocialClient events. A completed sign-in is first verified by the game server, then
 * refreshes the token and profile, and last reports the login. Answers look up the live client
 * again instead of holding a pointer to the one that asked.
 */
#include "server/QQClient.h"

QQClient* QQClient::_instance = nullptr;

QQClient::QQClient() : SocialClient(kTypeQQ) { _instance = this; }

QQClient::~QQClient() {
    // A client created later has taken over the pointer, so only the current holder clears it.
    if (_instance == this) {
        _instance = nullptr;
    }
}

bool QQClient::isLoggedIn() const { return !QQ::getInstance()->getAccessToken().empty(); }

void QQClient::login() { QQ::getInstance()->login(); }

void QQClient::logout() {
    QQ::getInstance()->logout();
    token.clear();
    profile = Profile();
}

std::string QQClient::fetchAccessToken() { return QQ::getInstance()->getAccessToken(); }

void QQClient::fetchProfile() {
    // Blanked first, so hasProfile() stays false until the answer arrives.
    profile = Profile();
    QQ::getInstance()->requestUserInfo([](bool, const VariantMap& info) {
        QQClient* client = QQClient::getInstance();
        if (client == nullptr) {
            return;
        }
        client->onFetchProfile(nicknameProfile(QQ::getInstance()->getOpenID(), info));
    });
}

void QQClient::onQQLoginComplete(QQ* qq, const VariantMap&) {
    qq->verifyOpenID([](bool success) {
        QQClient* client = QQClient::getInstance();
        if (client == nullptr) {
            return;
        }
        // Runs even when verification failed; only the login result depends on it.
        client->onAccessTokenChanged();
        client->onLogin(success && QQ::getInstance()->isSessionValid(), false);
    });
}

void QQClient::onQQLoginCancel(QQ*) { onLogin(false, true); }

void QQClient::onQQLoginError(QQ*, int, const std::string&, const std::string&) { onLogin(false, false); }
