// The Game Center client (provider 3): a stub on this platform, never signed in and
// without a token or a profile. The social manager does not make it. Engine thread.
#pragma once

#include "server/SocialClient.h"

#include <string>

class GameCenter : public SocialClient {
public:
    // The live client, or null.
    static GameCenter* _instance;

    GameCenter();
    ~GameCenter() override;

    bool isLoggedIn() const override;
    void login() override;
    void logout() override;
    std::string fetchAccessToken() override;
    void fetchProfile() override;

private:
    // The provider's player id; there is no provider here to give one.
    std::string playerID;
};
