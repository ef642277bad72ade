// The Android side of the Facebook client: a global reference to the Java Facebook
// object that the activity hands out ("getFacebook") and the calls into it. Without a
// Java VM, an activity or the object every call logs and does nothing (signed out, no
// token). Owned by its Facebook client; engine thread. The bridge's exported
// callbacks live beside it and queue their work to the engine thread.
#pragma once

#include "foundation/Variant.h"

#include <jni.h>

#include <string>

class SocialClient;

class FacebookImp {
public:
    static constexpr const char* kActivityClass = "ru/dremolin/kvr/AppActivity";

    explicit FacebookImp(SocialClient* owner);
    ~FacebookImp();
    FacebookImp(const FacebookImp&) = delete;
    FacebookImp& operator=(const FacebookImp&) = delete;

    bool isLoggedIn() const;
    void login();
    void logout();
    // The Java token bundle as values (empty without the object).
    VariantMap getAccessToken() const;
    void api(const std::string& path, const VariantMap& params, const std::string& requestTag);

    bool hasJavaObject() const { return facebook != nullptr; }

    SocialClient* client = nullptr;
    jobject facebook = nullptr;
};
