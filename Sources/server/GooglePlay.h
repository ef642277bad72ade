// The Google sign-in client (provider 2). Signed out until the first login callback
// of the app's Java GooglePlay object; the signed-in account's ID token is the token
// the social requests carry. The Java work goes through GooglePlayImp, whose exported
// callbacks queue their work to the engine thread. At most one instance lives at a
// time (the social manager's); engine thread only.
#pragma once

#include "server/SocialClient.h"

#include <memory>
#include <string>

class GooglePlayImp;

class GooglePlay : public SocialClient {
public:
    // The live client, or null; the bridge's callbacks are dropped while it is null.
    static GooglePlay* _instance;

    GooglePlay();
    ~GooglePlay() override;

    // True while an account with an ID token is signed in.
    bool isLoggedIn() const override;
    // Leaves the app for the sign-in screens: the session is kept over that.
    void login() override;
    void logout() override;
    std::string fetchAccessToken() override;
    // At once, with the signed-in account's profile.
    void fetchProfile() override;

    // For the bridge's callbacks.
    GooglePlayImp* getImp() const { return imp.get(); }

private:
    std::unique_ptr<GooglePlayImp> imp;
};
