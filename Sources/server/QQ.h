// Sign-in with Tencent QQ: a wrapper of the app's Java QQ object (over the Tencent
// SDK). It keeps the QQ login between runs (the access token in the activity's
// protected store; its expiry, the open id and the nickname in the user defaults),
// receives the SDK's login results through the QQTencent exports, asks the game
// server to verify the open id, reads the player's nickname from the QQ open web API
// over HTTPS, and tells the registered QQ::Delegate observers.
//
// One instance, created by the first use or the first SDK callback, living until the
// process ends (destroyInstance() for tests). Owns its Java bridge (QQImp). Engine
// thread only: the SDK callbacks arrive on it, and the answers that need no web
// request are queued on it.
#pragma once

#include "foundation/GameServerDelegate.h"
#include "foundation/Variant.h"
#include "server/DelegateList.h"

#include <functional>
#include <string>

class QQImp;

class QQ : public GameServerDelegate {
public:
    // Where the login is kept. The token lives in the protected store under its key;
    // a plain copy in the user defaults (left by an older build) is moved there.
    static constexpr const char* kAccessTokenKey = "key_qq_access_token";
    static constexpr const char* kExpiresInKey = "key_qq_expires_in";
    static constexpr const char* kOpenIDKey = "key_qq_open_id";
    static constexpr const char* kNicknameKey = "key_qq_nickname";

    // The deployment settings, found through the resource search paths:
    //   "ApiHost": string, the host (and port) of the QQ open web API.
    static constexpr const char* kSettingsFile = "qq_settings.plist";
    static constexpr const char* kUserInfoPath = "/user/get_user_info";

    // An observer of the SDK's results. Registers itself (creating the QQ object when
    // needed) and unregisters when destroyed. Every operation defaults to nothing.
    class Delegate {
    public:
        Delegate();
        virtual ~Delegate();
        Delegate(const Delegate&) = delete;
        Delegate& operator=(const Delegate&) = delete;

        virtual void onQQLoginComplete(QQ* qq, const VariantMap& result);
        virtual void onQQLoginCancel(QQ* qq);
        virtual void onQQLoginWarning(QQ* qq, int code);
        virtual void onQQLoginError(QQ* qq, int code, const std::string& message, const std::string& detail);
        virtual void onQQCheckLoginComplete(QQ* qq, const VariantMap& result);
        virtual void onQQCheckLoginCancel(QQ* qq);
        virtual void onQQCheckLoginWarning(QQ* qq, int code);
        virtual void onQQCheckLoginError(QQ* qq, int code, const std::string& message, const std::string& detail);
    };

    static QQ* getInstance();
    static QQ* getInstanceIfExists() { return _instance; }
    static void destroyInstance();

    QQ(const QQ&) = delete;
    QQ& operator=(const QQ&) = delete;

    // ---- The Java object's answers and requests.
    std::string getAppID();
    std::string getAccessToken();
    // The token's expiry, seconds since the epoch.
    int getExpiresIn();
    std::string getOpenID();
    bool isAppInstalled();
    bool isSessionValid();
    // Opens the QQ sign-in; the session is kept over the pause it causes.
    void login();
    void loginServerSide();
    void checkLogin();
    void reportDAU();
    // Forgets the stored login, then signs out at the SDK.
    void logout();

    // Stores the four values together (nothing is written when all equal the stored
    // ones); `nickname` becomes the known nickname in either case.
    void saveCredentials(const std::string& token, int expiry, const std::string& openID, const std::string& nickname);
    void saveNickName(const std::string& nickname);
    const std::string& getNickname() const { return _nickname; }

    // "verifyQQOpenID" to the game server; the reply's "success" goes to the callback.
    void verifyOpenID(std::function<void(bool success)> callback);
    // The player's QQ user information ("nickname"); the known nickname answers
    // without a web request. The callback runs once, later, on the engine thread.
    void requestUserInfo(std::function<void(bool success, const VariantMap& info)> callback);

    // ---- The SDK's results, from the QQTencent exports (engine thread).
    void onLoginComplete(const VariantMap& result);
    void onLoginCancel();
    void onLoginWarning(int code);
    void onLoginError(int code, const std::string& message, const std::string& detail);
    void onCheckLoginComplete(const VariantMap& result);
    void onCheckLoginCancel();
    void onCheckLoginWarning(int code);
    void onCheckLoginError(int code, const std::string& message, const std::string& detail);

    // Moves a plain access token an older build left in the user defaults into the
    // protected store. The start calls it even where no QQ client is ever made.
    static void movePlainToken();

private:
    QQ();
    ~QQ() override;

    void notify(const std::function<void(Delegate*)>& call) { _delegates.notify(call); }

    std::string readStoredToken();
    void clearCredentials();
    std::string apiHost();
    static void queue(std::function<void()> fn);

    static QQ* _instance;

    DelegateList<Delegate> _delegates;
    std::string _nickname;
    QQImp* _imp = nullptr;
    // The API host, read from the settings file on first use.
    std::string _apiHost;
    bool _settingsRead = false;
};
