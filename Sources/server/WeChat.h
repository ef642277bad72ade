// Sign-in with WeChat: a wrapper of the app's Java WeChat object (over the WeChat
// SDK). It registers the program's WeChat application id at launch, starts the OAuth
// authorisation in the WeChat app, turns the returned authorisation code into tokens
// through the game server, keeps the refresh token between runs (in the activity's
// protected store), renews and checks the access token and reads the player's user
// information from the WeChat open web API over HTTPS, and passes every request and
// response of the WeChat app on to the registered WeChat::Delegate observers.
//
// Each authorisation request carries a fresh random state, and only a response that
// brings back the state of the request still pending is accepted.
//
// One instance, created at launch, living until the process ends (destroyInstance()
// for tests). Owns its Java bridge (WeChatImp). Engine thread only: the WeChat
// callbacks arrive on it, web answers come through the engine's HTTP client, and the
// answers that need no web request are queued on it.
#pragma once

#include "foundation/GameServerDelegate.h"
#include "foundation/Variant.h"
#include "server/DelegateList.h"
#include "server/SignInUrl.h"

#include <cstdint>
#include <functional>
#include <string>

namespace engine {
struct HttpResponse;
}

class WeChatImp;

class WeChat : public GameServerDelegate {
public:
    // The refresh token's entry in the protected store; a plain copy in the user
    // defaults (left by an older build) is moved there.
    static constexpr const char* kRefreshTokenKey = "key_wx_refresh_token";

    // The deployment settings, found through the resource search paths:
    //   "AppID": string, the program's WeChat application id ("wx" + 16 hex digits);
    //   "ApiHost": string, the host (and port) of the WeChat open web API;
    //   "SiteURL": string, the WeChat web site, opened when the app is missing.
    static constexpr const char* kSettingsFile = "wechat_settings.plist";
    static constexpr const char* kAuthPath = "/sns/auth";
    static constexpr const char* kRefreshTokenPath = "/sns/oauth2/refresh_token";
    static constexpr const char* kUserInfoPath = "/sns/userinfo";
    // An access token is dropped this long before the API says it ends.
    static constexpr int kExpiryMarginSeconds = 60;
    // The WeChat app's error codes of a sign-in the user cancelled or refused.
    static constexpr int kErrUserCancel = -2;
    static constexpr int kErrAuthDenied = -4;

    // A request from the WeChat app.
    struct ReqResult {
        int type = 0;
        std::string openID;
    };
    // A response from the WeChat app; errCode 0 is success.
    struct RespResult {
        int type = 0;
        int errCode = 0;
        std::string errStr;
    };

    // An observer of the WeChat app's requests and responses. Registers itself
    // (creating the WeChat object when needed) and unregisters when destroyed. Every
    // operation defaults to nothing.
    class Delegate {
    public:
        Delegate();
        virtual ~Delegate();
        Delegate(const Delegate&) = delete;
        Delegate& operator=(const Delegate&) = delete;

        virtual void onGetMessageFromWXReq(WeChat* weChat, const ReqResult& req);
        virtual void onShowMessageFromWXReq(WeChat* weChat, const ReqResult& req);
        virtual void onLaunchFromWXReq(WeChat* weChat, const ReqResult& req);
        virtual void onPayResp(WeChat* weChat, const RespResult& resp, const std::string& returnKey);
        virtual void onOfflinePayResp(WeChat* weChat, const RespResult& resp);
        virtual void onNontaxPayResp(WeChat* weChat, const RespResult& resp, const std::string& wxOrderID);
        virtual void onPayInsuranceResp(WeChat* weChat, const RespResult& resp, const std::string& wxOrderID);
        virtual void onAuthResp(WeChat* weChat, const RespResult& resp, const std::string& code,
                                const std::string& state, const std::string& lang, const std::string& country);
    };

    using InfoCallback = std::function<void(bool success, const VariantMap& info)>;

    static WeChat* getInstance();
    static WeChat* getInstanceIfExists() { return _instance; }
    static void destroyInstance();

    WeChat(const WeChat&) = delete;
    WeChat& operator=(const WeChat&) = delete;

    // The program's application id for the China and the test publishers; "" for
    // every other publisher.
    std::string getAppID();
    std::string getSiteURL();

    // ---- The Java object.
    void registerApp();
    bool isAppInstalled();
    void openApp();
    void payReq(const std::string& partnerID, const std::string& prepayID, const std::string& nonce, uint32_t timeStamp,
                const std::string& package, const std::string& sign);
    void offlinePayReq();
    void nontaxPayReq(const std::string& url);
    void payInsuranceReq(const std::string& url);
    // Opens the authorisation in the WeChat app. The state sent is `state` followed by
    // a fresh random part; it becomes the pending one. The session is kept over the
    // pause the WeChat app causes.
    void authReq(const std::string& scope, const std::string& state);
    const std::string& getPendingAuthState() const { return _pendingAuthState; }

    // ---- Tokens.
    void setAccessToken(const std::string& token, int seconds);
    // The access token; an expired one is dropped first.
    const std::string& getAccessToken();
    const std::string& getRefreshToken() const { return _refreshToken; }
    // Stored only when it differs from the one held.
    void setRefreshToken(const std::string& token);
    const std::string& getOpenID() const { return _openID; }
    // Forgets every token and the open id.
    void deAuth();

    // ---- Server and web requests. Each callback runs at most once, on the engine thread.
    // One GET through the engine's HTTP client; null when no response could be had.
    void httpRequest(const std::string& url, std::function<void(const engine::HttpResponse* response)> callback);
    // "weChatAccessToken" to the game server with the authorisation code.
    void obtainAccessToken(const std::string& code, InfoCallback callback);
    // The access token, renewed from the refresh token when it has expired.
    void requestAccessToken(std::function<void(const std::string& token)> callback);
    void requestUserInfo(InfoCallback callback);
    // Asks the API whether the access token is still good; drops it when not.
    void checkAccessToken(InfoCallback callback);

    // ---- The WeChat app's requests and responses, from the exports (engine thread).
    void onGetMessageFromWXReq(const ReqResult& req);
    void onShowMessageFromWXReq(const ReqResult& req);
    void onLaunchFromWXReq(const ReqResult& req);
    void onPayResp(const RespResult& resp, const std::string& returnKey);
    void onOfflinePayResp(const RespResult& resp);
    void onNontaxPayResp(const RespResult& resp, const std::string& wxOrderID);
    void onPayInsuranceResp(const RespResult& resp, const std::string& wxOrderID);
    // Passed on only when `state` is the pending request's; that request then ends.
    void onAuthResp(const RespResult& resp, const std::string& code, const std::string& state, const std::string& lang,
                    const std::string& country);

    // Moves a plain refresh token an older build left in the user defaults into the
    // protected store. The start calls it even where no WeChat client is ever made.
    static void movePlainToken();

private:
    WeChat();
    ~WeChat() override;

    void notify(const std::function<void(Delegate*)>& call) { _delegates.notify(call); }

    std::string readStoredRefreshToken();
    // Takes "access_token", "expires_in", "refresh_token" and "openid" of an answer.
    void applyTokens(const VariantMap& answer);
    // "https://" + host + path + "?" + the query; "" (logged) without a host.
    std::string apiUrl(const char* path, const SignInUrl::Query& query);
    const VariantMap& settings();
    static void queue(std::function<void()> fn);

    static WeChat* _instance;

    DelegateList<Delegate> _delegates;
    std::string _accessToken;
    // Microseconds of the system clock.
    int64_t _accessTokenExpiry = 0;
    std::string _refreshToken;
    std::string _openID;
    std::string _pendingAuthState;
    WeChatImp* _imp = nullptr;
    VariantMap _settings;
    bool _settingsRead = false;
};
