// The WeChat sign-in as a social client (type WeChat): it adapts the WeChat object to
// the social framework, so that the account can be restored from or tied to a WeChat
// identity. Its token, the one the social commands send, is the refresh token, so a
// refresh token kept from an earlier run keeps the player signed in. The platform's
// client factory does not build it here; whoever makes one calls init() and owns it.
// At most one is expected at a time: the asynchronous answers go to the client alive
// when they arrive, and are dropped when there is none. Engine thread.
#pragma once

#include "server/SocialClient.h"
#include "server/WeChat.h"

#include <string>

class WeChatClient : public SocialClient, public WeChat::Delegate {
public:
    static constexpr const char* kScope = "snsapi_userinfo";
    // The first part of the state of this client's authorisation requests.
    static constexpr const char* kState = "WeChatClient";

    WeChatClient();
    ~WeChatClient() override;

    // The client alive now, or null.
    static WeChatClient* getInstance() { return _instance; }

    bool isLoggedIn() const override;
    void login() override;
    void logout() override;
    std::string fetchAccessToken() override;
    // The profile's id is the open id; its name and last name are the WeChat nickname.
    void fetchProfile() override;
    bool isAppInstalled() const override;
    std::string getAppSiteUrl() const override;

    // A refused or cancelled authorisation ends the sign-in; a granted one turns its
    // code into tokens first.
    void onAuthResp(WeChat* weChat, const WeChat::RespResult& resp, const std::string& code, const std::string& state,
                    const std::string& lang, const std::string& country) override;

private:
    static WeChatClient* _instance;
};
