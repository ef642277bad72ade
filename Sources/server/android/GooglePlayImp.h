// The Android side of the Google sign-in client: a global reference to the Java
// GooglePlay object that the activity hands out ("getGooglePlay"), and what was last
// read of the signed-in account. The ID token is a credential: it stays in memory and
// never reaches the log. Without a Java VM, an activity or the object every call logs
// and the account reads as signed out. Owned by its GooglePlay client; engine thread
// (the exported callbacks queue their work there).
#pragma once

#include "server/SocialClient.h"

#include <jni.h>

#include <string>

class GooglePlay;

class GooglePlayImp {
public:
    static constexpr const char* kActivityClass = "ru/dremolin/kvr/AppActivity";

    explicit GooglePlayImp(GooglePlay* owner);
    ~GooglePlayImp();
    GooglePlayImp(const GooglePlayImp&) = delete;
    GooglePlayImp& operator=(const GooglePlayImp&) = delete;

    void login();
    void logout();
    // Reads the signed-in account (none: empty token and profile).
    void doFetchProfile();

    // ---- The Java object's callbacks, on the engine thread.
    // The account is read whatever the outcome: a failed sign-in may leave one.
    void onLogin(bool success, bool cancelled);
    void onLogout();

    GooglePlay* client = nullptr;
    jobject googlePlay = nullptr;
    std::string idToken;
    SocialClient::Profile profile;

private:
    void callVoid(const char* name, const char* caller);
};
