/*
 * Keeps the QQ login in step between the Java object, the stored credentials and the registered
 * delegates. Construction reads the stored login back and passes it to the Java object, which then
 * answers the token, open id and expiry queries. SDK results come in through the onLogin and
 * onCheckLogin methods; the login ones update storage where needed before they notify the
 * delegates. The nickname is cached here as well, and requestUserInfo() goes to the web only while
 * that cache is empty.
 */
#include "server/QQ.h"

#include "engine/Clock.h"
#include "engine/Director.h"
#include "engine/Scheduler.h"
#include "engine/SingletonRegistry.h"
#include "engine/UserDefault.h"
#include "foundation/DataConverter.h"
#include "foundation/GameLogic.h"
#include "foundation/Helper.h"
#include "foundation/KVLog.h"
#include "foundation/PlatformHelper.h"
#include "server/GameServer.h"
#include "server/SignInTokenStore.h"
#include "server/SignInUrl.h"
#include "server/android/QQImp.h"

#include <algorithm>
#include <cstdint>
#include <utility>
#include <vector>

namespace {

constexpr const char* kTokenMovedLog = "QQ::readStoredToken() -> access token moved to the protected store";

// The result's keys only: it carries the access token.
std::string keysOf(const VariantMap& map) {
    std::vector<std::string> keys;
    for (const auto& entry : map) {
        keys.push_back(entry.first);
    }
    // Sorted so that the same keys log the same text whatever order the map yields: openid and
    // access_token give "keys:[access_token openid]".
    std::sort(keys.begin(), keys.end());
    std::string text = "keys:[";
    for (size_t i = 0; i < keys.size(); ++i) {
        text += (i ? " " : "") + keys[i];
    }
    return text + "]";
}

} // namespace

QQ* QQ::_instance = nullptr;

// ---- Delegate

QQ::Delegate::Delegate() { QQ::getInstance()->_delegates.add(this); }

QQ::Delegate::~Delegate() {
    // A delegate may outlive the client. getInstance() would create a new client here just to
    // remove the delegate from it.
    if (QQ* qq = QQ::getInstanceIfExists()) {
        qq->_delegates.remove(this);
    }
}

// The defaults do nothing, so a delegate overrides only the results it needs.
void QQ::Delegate::onQQLoginComplete(QQ*, const VariantMap&) {}
void QQ::Delegate::onQQLoginCancel(QQ*) {}
void QQ::Delegate::onQQLoginWarning(QQ*, int) {}
void QQ::Delegate::onQQLoginError(QQ*, int, const std::string&, const std::string&) {}
void QQ::Delegate::onQQCheckLoginComplete(QQ*, const VariantMap&) {}
void QQ::Delegate::onQQCheckLoginCancel(QQ*) {}
void QQ::Delegate::onQQCheckLoginWarning(QQ*, int) {}
void QQ::Delegate::onQQCheckLoginError(QQ*, int, const std::string&, const std::string&) {}

// ---- Life cycle

QQ* QQ::getInstance() {
    if (_instance == nullptr) {
        _instance = new QQ();
        engine::SingletonRegistry::noteCreated(&QQ::destroyInstance);
    }
    return _instance;
}

// Resetting the pointer lets a later getInstance() build a fresh client; without it, callers would
// get the deleted one.
void QQ::destroyInstance() {
    delete _instance;
    _instance = nullptr;
}

// _instance is still null while this runs, so nothing called from here may use getInstance(): it
// would start another construction.
QQ::QQ() {
    _imp = new QQImp(this);
    const std::string token = readStoredToken();
    engine::UserDefault* defaults = engine::UserDefault::getInstance();
    const int expiry = defaults->getIntegerForKey(kExpiresInKey, 0);
    const std::string openID = defaults->getStringForKey(kOpenIDKey, "");
    _nickname = defaults->getStringForKey(kNicknameKey, "");
    // The Java side resumes the login of the last run.
    _imp->setAccessToken(token, expiry);
    _imp->setOpenID(openID);
}

QQ::~QQ() { delete _imp; }

std::string QQ::readStoredToken() { return SignInTokenStore::read(kAccessTokenKey, kTokenMovedLog); }

void QQ::movePlainToken() { SignInTokenStore::movePlain(kAccessTokenKey, kTokenMovedLog); }

// ---- Java object

std::string QQ::getAppID() { return _imp->callString("getAppID"); }
// These getters ask the Java object on each call and don't read the stored copy, so both sides
// must be updated together, as the constructor and onLoginComplete() do.
std::string QQ::getAccessToken() { return _imp->callString("getAccessToken"); }
int QQ::getExpiresIn() { return _imp->callInt("getExpiresIn"); }
std::string QQ::getOpenID() { return _imp->callString("getOpenID"); }
bool QQ::isAppInstalled() { return _imp->callBool("isAppInstalled"); }
bool QQ::isSessionValid() { return _imp->callBool("isSessionValid"); }

void QQ::login() {
    _imp->callVoid("login");
    GameLogic::getInstance()->_keepSessionOnResume = true;
}

void QQ::loginServerSide() { _imp->callVoid("loginServerSide"); }
void QQ::checkLogin() { _imp->callVoid("checkLogin"); }
void QQ::reportDAU() { _imp->callVoid("reportDAU"); }

// Clears the stored login as well as the Java one; otherwise the next construction would hand the
// old token back to the Java side.
void QQ::logout() {
    clearCredentials();
    _imp->logout();
}

// ---- Stored login

void QQ::saveCredentials(const std::string& token, int expiry, const std::string& openID, const std::string& nickname) {
    engine::UserDefault* defaults = engine::UserDefault::getInstance();
    // The token is compared with its keychain copy and the other three with the user defaults. If
    // all four match, nothing is written or flushed.
    const bool same = PlatformHelper::getKeychainValue(kAccessTokenKey, "") == token &&
                      defaults->getIntegerForKey(kExpiresInKey, 0) == expiry &&
                      defaults->getStringForKey(kOpenIDKey, "") == openID &&
                      defaults->getStringForKey(kNicknameKey, "") == nickname;
    if (!same) {
        PlatformHelper::setKeychainValue(kAccessTokenKey, token);
        defaults->setIntegerForKey(kExpiresInKey, expiry);
        defaults->setStringForKey(kOpenIDKey, openID);
        defaults->setStringForKey(kNicknameKey, nickname);
        defaults->flush();
    }
    // Set even when storage already matched, because requestUserInfo() decides by this cached
    // value.
    _nickname = nickname;
}

// Overwrites the values with empty ones, which also empties the cached nickname, so the next login
// fetches it anew.
void QQ::clearCredentials() { saveCredentials("", 0, "", ""); }

void QQ::saveNickName(const std::string& nickname) {
    engine::UserDefault* defaults = engine::UserDefault::getInstance();
    if (defaults->getStringForKey(kNicknameKey, "") != nickname) {
        defaults->setStringForKey(kNicknameKey, nickname);
        defaults->flush();
    }
    _nickname = nickname;
}

// ---- Server and web requests

void QQ::verifyOpenID(std::function<void(bool success)> callback) {
    VariantMap params;
    params["token"] = getAccessToken();
    params["openID"] = getOpenID();
    // A reply without "success" counts as a failed verification.
    GameServer::getInstance()->sendProfileCommand("verifyQQOpenID", std::move(params), this,
                                                  [callback](const VariantMap& reply) {
                                                      if (callback) {
                                                          callback(Helper::getMapBool(reply, "success", false));
                                                      }
                                                  });
}

void QQ::queue(std::function<void()> fn) {
    engine::Director::getInstance()->getScheduler()->performFunctionInEngineThread(std::move(fn));
}

std::string QQ::apiHost() {
    if (!_settingsRead) {
        // Set before the read, so a missing file or host is logged once and later calls return the
        // empty host without reading again.
        _settingsRead = true;
        VariantMap settings;
        Helper::readSettingsFile(kSettingsFile, settings);
        _apiHost = Helper::getMapString(settings, "ApiHost", "");
        if (_apiHost.empty()) {
            KVLog("QQ::apiHost() -> no API host in [%s]", kSettingsFile);
        }
    }
    return _apiHost;
}

// The callback must not be empty, as it is called without a check. The early exits go through
// queue() instead of calling it directly, and their lambdas copy what they need because they can
// outlive this call.
void QQ::requestUserInfo(std::function<void(bool success, const VariantMap& info)> callback) {
    const std::string token = getAccessToken();
    const std::string openID = getOpenID();
    if (token.empty() || openID.empty()) {
        queue([callback] { callback(false, VariantMap()); });
        return;
    }
    // A known nickname saves the web request; the map then holds only "nickname", whereas a web
    // reply passes on all the parsed fields.
    if (!_nickname.empty()) {
        VariantMap info;
        info["nickname"] = _nickname;
        queue([callback, info] { callback(true, info); });
        return;
    }
    const std::string host = apiHost();
    if (host.empty()) {
        queue([callback] { callback(false, VariantMap()); });
        return;
    }
    const std::string url = SignInUrl::build(
        host, kUserInfoPath, {{"access_token", token}, {"oauth_consumer_key", getAppID()}, {"openid", openID}});
    Helper::loadStringFromUrl(url, [callback](bool success, const std::string& body) {
        const VariantMap info = body.empty() ? VariantMap() : DataConverter::jsonToValueMap(body);
        // The client may be gone by the time the reply arrives, so it is looked up again instead
        // of capturing this; the callback runs either way.
        if (QQ* qq = QQ::getInstanceIfExists()) {
            // A reply without a nickname stores an empty one, so the next request asks the web
            // again.
            qq->saveNickName(Helper::getMapString(info, "nickname", ""));
        }
        callback(success, info);
    });
}

// ---- SDK results

void QQ::onLoginComplete(const VariantMap& result) {
    KVLog("QQ::onLoginComplete() -> %s", keysOf(result).c_str());
    const std::string token = Helper::getMapString(result, "access_token", "");
    const int expiresIn = Helper::getMapInt(result, "expires_in", 0);
    const std::string openID = Helper::getMapString(result, "openid", "");
    // The SDK gives a duration; what is kept is the moment it ends.
    const int64_t expiry = engine::Clock::nowSeconds() + expiresIn;
    // The stored expiry is an int, so the 64-bit sum is capped at 2147483647. For example,
    // 1700000000 plus 7776000 is kept as 1707776000, while 1700000000 plus 500000000 would not fit
    // and is capped.
    const int storedExpiry = static_cast<int>(std::min<int64_t>(expiry, INT32_MAX));
    _imp->setAccessToken(token, storedExpiry);
    _imp->setOpenID(openID);
    // Passes the cached nickname back in, since saving an empty one would erase it.
    saveCredentials(token, storedExpiry, openID, _nickname);
    // Runs last, so delegates that query the client see the new login. The result is captured by
    // reference and must be used before this method returns.
    notify([this, &result](Delegate* d) { d->onQQLoginComplete(this, result); });
}

void QQ::onLoginCancel() {
    KVLog("QQ::onLoginCancel()");
    // A cancelled login also drops the login saved earlier, before the delegates hear of it.
    clearCredentials();
    notify([this](Delegate* d) { d->onQQLoginCancel(this); });
}

// Unlike a cancel or an error, a warning leaves the stored login as it is.
void QQ::onLoginWarning(int code) {
    KVLog("QQ::onLoginWarning() -> code:%i", code);
    notify([this, code](Delegate* d) { d->onQQLoginWarning(this, code); });
}

void QQ::onLoginError(int code, const std::string& message, const std::string& detail) {
    KVLog("QQ::onLoginError() -> errCode:%i errMessage:%s errDetail:%s", code, message.c_str(), detail.c_str());
    clearCredentials();
    notify([&](Delegate* d) { d->onQQLoginError(this, code, message, detail); });
}

// The four check results are only logged and passed on; none of them saves or clears credentials,
// so a delegate that wants a failed check to end the login must call logout() itself.
void QQ::onCheckLoginComplete(const VariantMap& result) {
    KVLog("QQ::onCheckLoginComplete() -> %s", keysOf(result).c_str());
    notify([this, &result](Delegate* d) { d->onQQCheckLoginComplete(this, result); });
}

void QQ::onCheckLoginCancel() {
    KVLog("QQ::onCheckLoginCancel()");
    notify([this](Delegate* d) { d->onQQCheckLoginCancel(this); });
}

void QQ::onCheckLoginWarning(int code) {
    KVLog("QQ::onCheckLoginWarning() -> code:%i", code);
    notify([this, code](Delegate* d) { d->onQQCheckLoginWarning(this, code); });
}

void QQ::onCheckLoginError(int code, const std::string& message, const std::string& detail) {
    KVLog("QQ::onCheckLoginError() -> errCode:%i errMessage:%s errDetail:%s", code, message.c_str(), detail.c_str());
    // Capturing by reference is enough only while the delegates are called within this method.
    notify([&](Delegate* d) { d->onQQCheckLoginError(this, code, message, detail); });
}
