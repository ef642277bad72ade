// The WeChat sign-in. For now only the registration of the app made at launch.
// One instance, created on first use; engine thread.
#pragma once

class WeChat {
public:
    static WeChat* getInstance();

    void registerApp();

private:
    WeChat() = default;

    static WeChat* _instance;
};
