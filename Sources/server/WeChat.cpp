#include "server/WeChat.h"

#include "engine/Clock.h"
#include "engine/Director.h"
#include "engine/HttpClient.h"
#include "engine/Scheduler.h"
#include "engine/SingletonRegistry.h"
#include "foundation/DataConverter.h"
#include "foundation/GameLogic.h"
#include "foundation/Helper.h"
#include "foundation/KVLog.h"
#include "foundation/PlatformHelper.h"
#include "server/GameServer.h"
#include "server/SignInTokenStore.h"
#include "server/android/WeChatImp.h"

#include <cstdio>
#include <random>

namespace {

constexpr const char* kTokenMovedLog = "WeChat::readStoredRefreshToken() -> refresh token moved to the protected store";

constexpr int64_t kMicrosecondsPerSecond = 1000000;

// 128 bits from the system's random source, as hex: nobody can guess the state of a
// pending authorisation and answer it in the WeChat app's place.
std::string randomState() {
    std::random_device source;
    std::string text;
    for (int i = 0; i < 4; ++i) {
        char part[9];
        std::snprintf(part, sizeof(part), "%08x", static_cast<unsigned>(source()));
        text += part;
    }
    return text;
}

bool succeeded(const engine::HttpResponse* response) {
    return response != nullptr && response->succeeded && response->statusCode >= 200 && response->statusCode < 300;
}

VariantMap bodyOf(const engine::HttpResponse* response) {
    if (response == nullptr || response->body.isNull()) {
        return VariantMap();
    }
    const engine::Data& body = response->body;
    return DataConverter::jsonToValueMap(
        std::string(reinterpret_cast<const char*>(body.getBytes()), static_cast<size_t>(body.getSize())));
}

} // namespace

WeChat* WeChat::_instance = nullptr;

// ---- Delegate

WeChat::Delegate::Delegate() { WeChat::getInstance()->_delegates.add(this); }

WeChat::Delegate::~Delegate() {
    if (WeChat* weChat = WeChat::getInstanceIfExists()) {
        weChat->_delegates.remove(this);
    }
}

void WeChat::Delegate::onGetMessageFromWXReq(WeChat*, const ReqResult&) {}
void WeChat::Delegate::onShowMessageFromWXReq(WeChat*, const ReqResult&) {}
void WeChat::Delegate::onLaunchFromWXReq(WeChat*, const ReqResult&) {}
void WeChat::Delegate::onPayResp(WeChat*, const RespResult&, const std::string&) {}
void WeChat::Delegate::onOfflinePayResp(WeChat*, const RespResult&) {}
void WeChat::Delegate::onNontaxPayResp(WeChat*, const RespResult&, const std::string&) {}
void WeChat::Delegate::onPayInsuranceResp(WeChat*, const RespResult&, const std::string&) {}
void WeChat::Delegate::onAuthResp(WeChat*, const RespResult&, const std::string&, const std::string&,
                                  const std::string&, const std::string&) {}

// ---- Life cycle

WeChat* WeChat::getInstance() {
    if (_instance == nullptr) {
        _instance = new WeChat();
        engine::SingletonRegistry::noteCreated(&WeChat::destroyInstance);
    }
    return _instance;
}

void WeChat::destroyInstance() {
    delete _instance;
    _instance = nullptr;
}

WeChat::WeChat() {
    _refreshToken = readStoredRefreshToken();
    _imp = new WeChatImp(this);
}

WeChat::~WeChat() { delete _imp; }

std::string WeChat::readStoredRefreshToken() { return SignInTokenStore::read(kRefreshTokenKey, kTokenMovedLog); }

void WeChat::movePlainToken() { SignInTokenStore::movePlain(kRefreshTokenKey, kTokenMovedLog); }

const VariantMap& WeChat::settings() {
    if (!_settingsRead) {
        _settingsRead = true;
        if (!Helper::readSettingsFile(kSettingsFile, _settings)) {
            KVLog("WeChat::settings() -> cannot read [%s]", kSettingsFile);
        }
    }
    return _settings;
}

std::string WeChat::getAppID() {
    const std::string& publisher = GameServer::_publisher;
    if (publisher != GameServer::PUBLISHER_CHINA && publisher != GameServer::PUBLISHER_TEST) {
        return std::string();
    }
    return Helper::getMapString(settings(), "AppID", "");
}

std::string WeChat::getSiteURL() { return Helper::getMapString(settings(), "SiteURL", ""); }

std::string WeChat::apiUrl(const char* path, const SignInUrl::Query& query) {
    const std::string host = Helper::getMapString(settings(), "ApiHost", "");
    if (host.empty()) {
        KVLog("WeChat::apiUrl() -> no API host for [%s]", path);
        return std::string();
    }
    return SignInUrl::build(host, path, query);
}

void WeChat::queue(std::function<void()> fn) {
    engine::Director::getInstance()->getScheduler()->performFunctionInEngineThread(std::move(fn));
}

// ---- Java object

void WeChat::registerApp() {
    KVLog("WeChat::registerApp()");
    _imp->registerApp(getAppID());
}

bool WeChat::isAppInstalled() { return _imp->isAppInstalled(); }
void WeChat::openApp() { _imp->openApp(); }

void WeChat::payReq(const std::string& partnerID, const std::string& prepayID, const std::string& nonce,
                    uint32_t timeStamp, const std::string& package, const std::string& sign) {
    _imp->payReq(partnerID, prepayID, nonce, timeStamp, package, sign);
}

void WeChat::offlinePayReq() { _imp->offlinePayReq(); }
void WeChat::nontaxPayReq(const std::string& url) { _imp->nontaxPayReq(url); }
void WeChat::payInsuranceReq(const std::string& url) { _imp->payInsuranceReq(url); }

void WeChat::authReq(const std::string& scope, const std::string& state) {
    _pendingAuthState = state + "." + randomState();
    _imp->authReq(scope, _pendingAuthState);
    GameLogic::getInstance()->_keepSessionOnResume = true;
}

// ---- Tokens

void WeChat::setAccessToken(const std::string& token, int seconds) {
    _accessToken = token;
    _accessTokenExpiry = engine::Clock::nowMicroseconds() + static_cast<int64_t>(seconds) * kMicrosecondsPerSecond;
}

const std::string& WeChat::getAccessToken() {
    if (!_accessToken.empty() && _accessTokenExpiry < engine::Clock::nowMicroseconds()) {
        _accessToken.clear();
    }
    return _accessToken;
}

void WeChat::setRefreshToken(const std::string& token) {
    if (token == _refreshToken) {
        return;
    }
    _refreshToken = token;
    PlatformHelper::setKeychainValue(kRefreshTokenKey, token);
}

void WeChat::deAuth() {
    setAccessToken("", 0);
    setRefreshToken("");
    _openID.clear();
}

void WeChat::applyTokens(const VariantMap& answer) {
    setAccessToken(Helper::getMapString(answer, "access_token", ""),
                   Helper::getMapInt(answer, "expires_in", 0) - kExpiryMarginSeconds);
    setRefreshToken(Helper::getMapString(answer, "refresh_token", ""));
    _openID = Helper::getMapString(answer, "openid", "");
}

// ---- Server and web requests

void WeChat::httpRequest(const std::string& url, std::function<void(const engine::HttpResponse* response)> callback) {
    const std::string logUrl = SignInUrl::withoutQuery(url);
    engine::HttpClient::getInstance()->get(url, [callback, logUrl](const engine::HttpResponse* response) {
        if (!succeeded(response)) {
            KVLog("WeChat::httpRequest(%s) -> response code:%i", logUrl.c_str(),
                  response != nullptr ? static_cast<int>(response->statusCode) : 0);
        }
        callback(response);
    });
}

void WeChat::obtainAccessToken(const std::string& code, InfoCallback callback) {
    KVLog("obtainAccessToken()");
    if (code.empty()) {
        KVLog("obtainAccessToken() -> code empty");
        return;
    }
    // The stored refresh token stays until the server hands out a new one.
    _accessToken.clear();
    _refreshToken.clear();
    _openID.clear();
    VariantMap params;
    params["code"] = code;
    GameServer::getInstance()->sendProfileCommand("weChatAccessToken", std::move(params), this,
                                                  [this, callback](const VariantMap& reply) {
                                                      applyTokens(reply);
                                                      if (callback) {
                                                          callback(true, reply);
                                                      }
                                                  });
}

void WeChat::requestAccessToken(std::function<void(const std::string& token)> callback) {
    const std::string token = getAccessToken();
    const std::string url =
        token.empty() && !_refreshToken.empty()
            ? apiUrl(kRefreshTokenPath,
                     {{"appid", getAppID()}, {"grant_type", "refresh_token"}, {"refresh_token", _refreshToken}})
            : std::string();
    if (url.empty()) {
        queue([callback, token] { callback(token); });
        return;
    }
    httpRequest(url, [callback](const engine::HttpResponse* response) {
        WeChat* weChat = WeChat::getInstanceIfExists();
        if (weChat == nullptr) {
            callback(std::string());
            return;
        }
        if (succeeded(response)) {
            const VariantMap answer = bodyOf(response);
            const int error = Helper::getMapInt(answer, "errcode", 0);
            // A refused or broken renewal leaves the tokens as they were: a passing
            // fault of the API must not sign the player out.
            if (error != 0) {
                KVLog("WeChat::requestAccessToken() -> renewal refused errcode:%i", error);
            } else if (Helper::getMapString(answer, "access_token", "").empty() ||
                       Helper::getMapString(answer, "refresh_token", "").empty()) {
                KVLog("WeChat::requestAccessToken() -> renewal answer without tokens [%zu keys]", answer.size());
            } else {
                weChat->applyTokens(answer);
            }
        }
        callback(weChat->_accessToken);
    });
}

void WeChat::requestUserInfo(InfoCallback callback) {
    requestAccessToken([callback](const std::string& token) {
        WeChat* weChat = WeChat::getInstanceIfExists();
        const std::string url =
            weChat != nullptr && !token.empty()
                ? weChat->apiUrl(kUserInfoPath, {{"access_token", token}, {"openid", weChat->_openID}})
                : std::string();
        if (url.empty()) {
            queue([callback] { callback(false, VariantMap()); });
            return;
        }
        weChat->httpRequest(
            url, [callback](const engine::HttpResponse* response) { callback(succeeded(response), bodyOf(response)); });
    });
}

void WeChat::checkAccessToken(InfoCallback callback) {
    KVLog("checkAccessToken()");
    if (_accessToken.empty()) {
        KVLog("checkAccessToken() -> access token is empty");
        return;
    }
    const std::string url = apiUrl(kAuthPath, {{"access_token", _accessToken}, {"openid", _openID}});
    if (url.empty()) {
        queue([callback] { callback(false, VariantMap()); });
        return;
    }
    httpRequest(url, [callback](const engine::HttpResponse* response) {
        const VariantMap answer = bodyOf(response);
        const bool ok = succeeded(response);
        WeChat* weChat = WeChat::getInstanceIfExists();
        if (ok && weChat != nullptr && Helper::getMapInt(answer, "errcode", 0) != 0) {
            weChat->setAccessToken("", 0);
        }
        callback(ok, answer);
    });
}

// ---- The WeChat app's requests and responses

void WeChat::onGetMessageFromWXReq(const ReqResult& req) {
    KVLog("WeChat::onGetMessageFromWXReq() -> type:%i openID:%s", req.type, req.openID.c_str());
    notify([this, &req](Delegate* d) { d->onGetMessageFromWXReq(this, req); });
}

void WeChat::onShowMessageFromWXReq(const ReqResult& req) {
    KVLog("WeChat::onShowMessageFromWXReq() -> type:%i openID:%s", req.type, req.openID.c_str());
    notify([this, &req](Delegate* d) { d->onShowMessageFromWXReq(this, req); });
}

void WeChat::onLaunchFromWXReq(const ReqResult& req) {
    KVLog("WeChat::onLaunchFromWXReq() -> type:%i openID:%s", req.type, req.openID.c_str());
    notify([this, &req](Delegate* d) { d->onLaunchFromWXReq(this, req); });
}

void WeChat::onPayResp(const RespResult& resp, const std::string& returnKey) {
    KVLog("WeChat::onPayResp() -> type:%i errCode:%i errStr:%s returnKey:%s", resp.type, resp.errCode,
          resp.errStr.c_str(), returnKey.c_str());
    notify([&](Delegate* d) { d->onPayResp(this, resp, returnKey); });
}

void WeChat::onOfflinePayResp(const RespResult& resp) {
    KVLog("WeChat::onOfflinePayResp() -> type:%i errCode:%i errStr:%s", resp.type, resp.errCode, resp.errStr.c_str());
    notify([&](Delegate* d) { d->onOfflinePayResp(this, resp); });
}

void WeChat::onNontaxPayResp(const RespResult& resp, const std::string& wxOrderID) {
    KVLog("WeChat::onNontaxPayResp() -> type:%i errCode:%i errStr:%s wxOrderID:%s", resp.type, resp.errCode,
          resp.errStr.c_str(), wxOrderID.c_str());
    notify([&](Delegate* d) { d->onNontaxPayResp(this, resp, wxOrderID); });
}

void WeChat::onPayInsuranceResp(const RespResult& resp, const std::string& wxOrderID) {
    KVLog("WeChat::onPayInsuranceResp() -> type:%i errCode:%i errStr:%s wxOrderID:%s", resp.type, resp.errCode,
          resp.errStr.c_str(), wxOrderID.c_str());
    notify([&](Delegate* d) { d->onPayInsuranceResp(this, resp, wxOrderID); });
}

void WeChat::onAuthResp(const RespResult& resp, const std::string& code, const std::string& state,
                        const std::string& lang, const std::string& country) {
    // The authorisation code is as good as a password until it is used.
    KVLog("WeChat::onAuthResp() -> type:%i errCode:%i errStr:%s code:%s state:%s lang:%s country:%s", resp.type,
          resp.errCode, resp.errStr.c_str(), code.empty() ? "" : "***", state.c_str(), lang.c_str(), country.c_str());
    if (_pendingAuthState.empty() || state != _pendingAuthState) {
        KVLog("WeChat::onAuthResp() -> not the pending request, refused [%s]", state.c_str());
        return;
    }
    _pendingAuthState.clear();
    notify([&](Delegate* d) { d->onAuthResp(this, resp, code, state, lang, country); });
}
