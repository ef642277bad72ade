/*
 * Passes the social framework's sign-in calls to the shared WeChat object, which holds the tokens,
 * and hands its answers back through onLogin(), onAccessTokenChanged() and onFetchProfile(). A
 * login() continues in onAuthResp(), where the returned code is exchanged for tokens before
 * success is reported. Being signed in means that the WeChat object holds a refresh token.
 */
#include "server/WeChatClient.h"

WeChatClient* WeChatClient::_instance = nullptr;

WeChatClient::WeChatClient() : SocialClient(kTypeWeChat) { _instance = this; }

WeChatClient::~WeChatClient() {
    // A newer client may already have taken _instance, so a client clears the pointer only when it
    // is its own.
    if (_instance == this) {
        _instance = nullptr;
    }
}

bool WeChatClient::isLoggedIn() const { return !WeChat::getInstance()->getRefreshToken().empty(); }

void WeChatClient::login() { WeChat::getInstance()->authReq(kScope, kState); }

void WeChatClient::logout() {
    WeChat::getInstance()->deAuth();
    token.clear();
    profile = Profile();
}

std::string WeChatClient::fetchAccessToken() { return WeChat::getInstance()->getRefreshToken(); }

void WeChatClient::fetchProfile() {
    profile = Profile();
    WeChat::getInstance()->requestUserInfo([](bool, const VariantMap& info) {
        WeChatClient* client = WeChatClient::getInstance();
        if (client == nullptr) {
            return;
        }
        client->onFetchProfile(nicknameProfile(WeChat::getInstance()->getOpenID(), info));
    });
}

bool WeChatClient::isAppInstalled() const { return WeChat::getInstance()->isAppInstalled(); }

std::string WeChatClient::getAppSiteUrl() const { return WeChat::getInstance()->getSiteURL(); }

void WeChatClient::onAuthResp(WeChat* weChat, const WeChat::RespResult& resp, const std::string& code,
                              const std::string&, const std::string&, const std::string&) {
    if (resp.errCode != 0) {
        // Codes -2 and -4 report (false, true), a cancelled sign-in; another error, say -1,
        // reports (false, false).
        onLogin(false, resp.errCode == WeChat::kErrUserCancel || resp.errCode == WeChat::kErrAuthDenied);
        return;
    }
    weChat->obtainAccessToken(code, [](bool success, const VariantMap&) {
        WeChatClient* client = WeChatClient::getInstance();
        if (client == nullptr) {
            return;
        }
        client->onAccessTokenChanged();
        // A successful answer that leaves no usable access token still counts as a failed sign-in.
        client->onLogin(success && !WeChat::getInstance()->getAccessToken().empty(), false);
    });
}
