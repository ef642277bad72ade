// The Facebook sign-in client (provider 1). The provider work is done by the app's
// Java Facebook object, reached through FacebookImp; the Java side answers through the
// bridge's exported callbacks, which queue their work to the engine thread. At most
// one instance lives at a time (the social manager's); engine thread only.
#pragma once

#include "server/SocialClient.h"

#include <memory>
#include <string>

class FacebookImp;

class Facebook : public SocialClient {
public:
    // What fetchProfile() asks the Graph API for, and the tag its answer comes back with.
    static constexpr const char* kProfileFields = "id,name,first_name,last_name,email,picture.width(100).height(100)";
    static constexpr const char* kProfileTag = "__profile__";

    // The live client, or null; the bridge's callbacks are dropped while it is null.
    static Facebook* _instance;

    Facebook();
    ~Facebook() override;

    bool isLoggedIn() const override;
    // Leaves the app for the provider's screens: the session is kept over that.
    void login() override;
    void logout() override;
    std::string fetchAccessToken() override;
    // The profile arrives later, through onFetchProfile().
    void fetchProfile() override;

    // A Graph API request; its answer comes back with `requestTag`.
    void api(const std::string& path, const VariantMap& params, const std::string& requestTag);

    // The profile the fetch-profile callback carries: empty data give an empty profile.
    static Profile profileFromData(const VariantMap& data);

private:
    std::unique_ptr<FacebookImp> imp;
};
