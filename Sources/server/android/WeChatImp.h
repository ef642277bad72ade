// The Java side of WeChat: the app's WeChat object ("ru/dremolin/kvr/WeChat"), which
// the activity's "getWeChat" hands out, and its methods. Owned by WeChat; engine
// thread. Without a Java VM, an activity or the object, every call is a quiet no-op
// that answers false (logged once, when the bridge is made).
#pragma once

#include <jni.h>

#include <cstdint>
#include <initializer_list>
#include <string>

class WeChat;

class WeChatImp {
public:
    static constexpr const char* kWeChatClass = "ru/dremolin/kvr/WeChat";

    explicit WeChatImp(WeChat* weChat);
    ~WeChatImp();
    WeChatImp(const WeChatImp&) = delete;
    WeChatImp& operator=(const WeChatImp&) = delete;

    bool hasJavaObject() const { return _weChatObject != nullptr; }

    void registerApp(const std::string& appID);
    bool isAppInstalled();
    void openApp();
    void payReq(const std::string& partnerID, const std::string& prepayID, const std::string& nonce, uint32_t timeStamp,
                const std::string& package, const std::string& sign);
    void offlinePayReq();
    void nontaxPayReq(const std::string& url);
    void payInsuranceReq(const std::string& url);
    void authReq(const std::string& scope, const std::string& state);

private:
    JNIEnv* env() const;
    jmethodID method(JNIEnv* env, const char* name, const char* signature) const;
    // A void method whose arguments are all strings.
    void callWithStrings(const char* name, const char* signature, std::initializer_list<const std::string*> texts);

    // The WeChat object this bridge serves.
    [[maybe_unused]] WeChat* _weChat;
    jobject _weChatObject = nullptr;
};
