// A desktop stand-in for the game-services SDK: the types and calls the Play Games
// service makes, with no network and no screens. Everything lives in the objects (no
// globals), header-only, so the product and a test share one picture of an object.
// A test plays the SDK's side: it authorises, fails or signs out through the
// Script* methods, which call the callbacks as the SDK would (from any thread), and
// reads every call the product made from calls(). Thread-safe.
#pragma once

#include <jni.h>

#include <cstdint>
#include <functional>
#include <memory>
#include <mutex>
#include <string>
#include <vector>

namespace gpg {

enum class LogLevel { VERBOSE = 1, INFO = 2, WARNING = 3, ERROR = 4 };
enum class AuthOperation { SIGN_IN = 1, SIGN_OUT = 2 };
enum AuthStatus { VALID = 1, ERROR_INTERNAL = -2, ERROR_NOT_AUTHORIZED = -3, ERROR_TIMEOUT = -5 };
enum UIStatus { UI_VALID = 1, UI_ERROR_CANCELED = -6, UI_ERROR_NOT_AUTHORIZED = -3 };
enum class LeaderboardTimeSpan { DAILY = 1, WEEKLY = 2, ALL_TIME = 3 };

using AuthActionStartedCallback = std::function<void(AuthOperation)>;
using AuthActionFinishedCallback = std::function<void(AuthOperation, AuthStatus)>;
using UIStatusCallback = std::function<void(UIStatus)>;

class AndroidInitialization {
public:
    // The real SDK keeps the VM; the stand-in has nothing to set up.
    static void JNI_OnLoad(JavaVM*) {}
};

class AndroidPlatformConfiguration {
public:
    AndroidPlatformConfiguration& SetActivity(jobject activity) {
        activity_ = activity;
        return *this;
    }
    jobject Activity() const { return activity_; }

private:
    jobject activity_ = nullptr;
};

// What the product asked of the SDK, oldest first, one line per call.
class CallRecord {
public:
    void add(const std::string& call) {
        std::lock_guard<std::mutex> lock(mutex_);
        calls_.push_back(call);
    }
    std::vector<std::string> calls() const {
        std::lock_guard<std::mutex> lock(mutex_);
        return calls_;
    }
    void clear() {
        std::lock_guard<std::mutex> lock(mutex_);
        calls_.clear();
    }

private:
    mutable std::mutex mutex_;
    std::vector<std::string> calls_;
};

class AchievementManager {
public:
    explicit AchievementManager(CallRecord& record) : record_(record) {}
    void Unlock(const std::string& id) { record_.add("Achievements.Unlock:" + id); }
    // The screen answers at once with the status a test set (valid by default).
    void ShowAllUI(UIStatusCallback callback) {
        record_.add("Achievements.ShowAllUI");
        if (callback)
            callback(uiStatus_);
    }
    void ScriptUIStatus(UIStatus status) { uiStatus_ = status; }

private:
    CallRecord& record_;
    UIStatus uiStatus_ = UI_VALID;
};

class LeaderboardManager {
public:
    explicit LeaderboardManager(CallRecord& record) : record_(record) {}
    void SubmitScore(const std::string& id, uint64_t score) {
        record_.add("Leaderboards.SubmitScore:" + id + "|" + std::to_string(score));
    }
    void ShowUI(const std::string& id, LeaderboardTimeSpan span, UIStatusCallback callback) {
        record_.add("Leaderboards.ShowUI:" + id + "|" + std::to_string(static_cast<int>(span)));
        if (callback)
            callback(uiStatus_);
    }
    void ScriptUIStatus(UIStatus status) { uiStatus_ = status; }

private:
    CallRecord& record_;
    UIStatus uiStatus_ = UI_VALID;
};

class GameServices {
public:
    class Builder;

    bool IsAuthorized() const {
        std::lock_guard<std::mutex> lock(mutex_);
        return authorized_;
    }
    // The sign-in screen opens; the test finishes it with ScriptAuthFinished().
    void StartAuthorizationUI() {
        record_.add("StartAuthorizationUI");
        ScriptAuthStarted(AuthOperation::SIGN_IN);
    }
    void SignOut() {
        record_.add("SignOut");
        ScriptAuthStarted(AuthOperation::SIGN_OUT);
    }
    AchievementManager& Achievements() { return achievements_; }
    LeaderboardManager& Leaderboards() { return leaderboards_; }

    // ---- The SDK's side, for tests.

    void ScriptAuthStarted(AuthOperation operation) {
        if (onStarted_)
            onStarted_(operation);
    }
    // Ends an authorisation: a valid sign-in authorises, anything else (and a sign-out) does not.
    void ScriptAuthFinished(AuthOperation operation, AuthStatus status) {
        {
            std::lock_guard<std::mutex> lock(mutex_);
            authorized_ = operation == AuthOperation::SIGN_IN && status == VALID;
        }
        if (onFinished_)
            onFinished_(operation, status);
    }
    std::vector<std::string> calls() const { return record_.calls(); }
    void clearCalls() { record_.clear(); }
    LogLevel logLevel() const { return logLevel_; }
    jobject activity() const { return configuration_.Activity(); }

private:
    GameServices() : achievements_(record_), leaderboards_(record_) {}

    mutable std::mutex mutex_;
    bool authorized_ = false;
    CallRecord record_;
    AchievementManager achievements_;
    LeaderboardManager leaderboards_;
    AuthActionStartedCallback onStarted_;
    AuthActionFinishedCallback onFinished_;
    LogLevel logLevel_ = LogLevel::ERROR;
    AndroidPlatformConfiguration configuration_;
};

class GameServices::Builder {
public:
    Builder& SetDefaultOnLog(LogLevel level) {
        logLevel_ = level;
        return *this;
    }
    Builder& SetOnAuthActionStarted(AuthActionStartedCallback callback) {
        onStarted_ = std::move(callback);
        return *this;
    }
    Builder& SetOnAuthActionFinished(AuthActionFinishedCallback callback) {
        onFinished_ = std::move(callback);
        return *this;
    }
    std::unique_ptr<GameServices> Create(const AndroidPlatformConfiguration& configuration) {
        std::unique_ptr<GameServices> services(new GameServices());
        services->onStarted_ = std::move(onStarted_);
        services->onFinished_ = std::move(onFinished_);
        services->logLevel_ = logLevel_;
        services->configuration_ = configuration;
        return services;
    }

private:
    LogLevel logLevel_ = LogLevel::ERROR;
    AuthActionStartedCallback onStarted_;
    AuthActionFinishedCallback onFinished_;
};

} // namespace gpg
