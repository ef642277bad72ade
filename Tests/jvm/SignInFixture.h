// The ground the QQ and WeChat sign-in tests stand on over the Java side: the sign-in
// ground (see SignInGround.h) with the settings of both sign-ins in its folder, a
// fresh device (an activity object with an empty protected store, fresh QQ and WeChat
// Java objects), the session's requests reaching the scripted game server, which
// records them, and an HTTPS API server the HTTP client trusts.
#pragma once

#include "HttpsTestServer.h"
#include "JvmEnvironment.h"
#include "PackageLines.h"
#include "ScriptedGameServer.h"
#include "SignInGround.h"

#include "engine/FileUtils.h"
#include "engine/HttpClient.h"
#include "engine/JniHelper.h"
#include "engine/UserDefault.h"
#include "foundation/PlatformHelper.h"
#include "foundation/android/JniUtils.h"
#include "server/GameServer.h"
#include "server/QQ.h"
#include "server/SocialClient.h"
#include "server/WeChat.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <chrono>
#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <thread>
#include <vector>

class SignInFixture : public SignInGround {
protected:
    static constexpr const char* kActivity = "ru/dremolin/kvr/AppActivity";
    static constexpr const char* kQQClass = "ru/dremolin/kvr/QQ";
    static constexpr const char* kQQTencentClass = "ru/dremolin/kvr/QQTencent";
    static constexpr const char* kWeChatClass = "ru/dremolin/kvr/WeChat";
    static constexpr const char* kSiteURL = "https://weixin.example/";

    // A Java string for one call.
    class JString {
    public:
        explicit JString(const std::string& text) : _text(JniUtils::safeCreateJavaUTFString(text)) {}
        ~JString() { JvmEnvironment::env()->DeleteLocalRef(_text); }
        JString(const JString&) = delete;
        JString& operator=(const JString&) = delete;
        operator jstring() const { return _text; }

    private:
        jstring _text;
    };

    void SetUp() override {
        PackageLines::expectNoPackage();
        ASSERT_TRUE(JvmEnvironment::loadProduct());
        ASSERT_TRUE(server.ready()) << "the HTTPS test server did not start (is the openssl command there?)";
        JvmEnvironment::resetJniHelper();
        JvmEnvironment::callStaticVoid(kActivity, "resetDevice", "()V");
        JvmEnvironment::callStaticVoid(kQQClass, "reset", "()V");
        JvmEnvironment::callStaticVoid(kWeChatClass, "reset", "()V");
        jobject local = JvmEnvironment::newObject(kActivity);
        ASSERT_NE(local, nullptr);
        activity = JvmEnvironment::env()->NewGlobalRef(local);
        JvmEnvironment::env()->DeleteLocalRef(local);
        engine::JniHelper::setActivity(activity);
        PlatformHelper::init();

        // Before the session is made: the new session speaks to a fresh scripted server.
        GameServer::end();
        ScriptedGameServer::reset();
        SignInGround::SetUp();
        writeSettings(server.host());
        GameLogic::getInstance()->_keepSessionOnResume = false;

        engine::HttpClient::destroyInstance();
        engine::HttpClient::getInstance()->setCaFile(server.caFile());
        JvmEnvironment::clearRecordedCalls();
    }

    void TearDown() override {
        QQ::destroyInstance();
        WeChat::destroyInstance();
        // Its unanswered requests are answered (with nothing) in the ground's last frame.
        engine::HttpClient::destroyInstance();
        SignInGround::TearDown();
        ScriptedGameServer::reset();
        EXPECT_FALSE(JvmEnvironment::env()->ExceptionCheck()) << "a Java exception was left";
        JvmEnvironment::resetJniHelper();
        if (activity != nullptr) {
            JvmEnvironment::env()->DeleteGlobalRef(activity);
        }
        JvmEnvironment::clearRecordedCalls();
    }

    // The settings files of both sign-ins, with the API host given.
    void writeSettings(const std::string& host) {
        const std::string head = "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n<plist version=\"1.0\">\n<dict>\n";
        dir.write(QQ::kSettingsFile, head + "<key>ApiHost</key><string>" + host + "</string>\n</dict>\n</plist>\n");
        dir.write(WeChat::kSettingsFile,
                  head + "<key>AppID</key><string>" + kAppID + "</string>\n<key>ApiHost</key><string>" + host +
                      "</string>\n<key>SiteURL</key><string>" + kSiteURL + "</string>\n</dict>\n</plist>\n");
        engine::FileUtils::getInstance()->purgeCachedEntries();
    }

    // A QQTencent export that reports an error ("loginError", "checkLoginError").
    static void qqTencentError(const char* method, int code, const std::string& message, const std::string& detail) {
        JString messageText(message);
        JString detailText(detail);
        JvmEnvironment::callStaticVoid(kQQTencentClass, method, "(ILjava/lang/String;Ljava/lang/String;)V",
                                       static_cast<jint>(code), static_cast<jstring>(messageText),
                                       static_cast<jstring>(detailText));
    }

    // The WeChat app's answer to the pending authorisation, with its state; or with
    // the state given.
    static void answerAuth(int errCode, const std::string& code) {
        JString errStr("");
        JString text(code);
        JvmEnvironment::callStaticVoid(kWeChatClass, "answerAuth", "(ILjava/lang/String;Ljava/lang/String;)V",
                                       static_cast<jint>(errCode), static_cast<jstring>(errStr),
                                       static_cast<jstring>(text));
    }

    static void answerAuthWithState(int errCode, const std::string& code, const std::string& state) {
        JString text(code);
        JString given(state);
        JvmEnvironment::callStaticVoid(kWeChatClass, "answerAuthWithState", "(ILjava/lang/String;Ljava/lang/String;)V",
                                       static_cast<jint>(errCode), static_cast<jstring>(text),
                                       static_cast<jstring>(given));
    }

    // Engine frames until `done` holds, or a generous limit; web answers arrive here.
    static bool runUntil(const std::function<bool()>& done) {
        const auto limit = std::chrono::steady_clock::now() + std::chrono::seconds(20);
        while (!done() && std::chrono::steady_clock::now() < limit) {
            runEngineQueue();
            std::this_thread::sleep_for(std::chrono::milliseconds(2));
        }
        return done();
    }

    // The commands the session sent, as the scripted server recorded them.
    static Lines sentCommands() {
        Lines sent;
        for (const std::string& request : ScriptedGameServer::recordedRequests()) {
            if (request.rfind("extension ", 0) == 0) {
                sent.push_back(request);
            }
        }
        return sent;
    }

    // The activity's record, only the entries that start with `prefix`.
    static Lines recorded(const std::string& prefix) {
        Lines calls;
        for (const std::string& call : JvmEnvironment::recordedCalls()) {
            if (call.rfind(prefix, 0) == 0) {
                calls.push_back(call);
            }
        }
        return calls;
    }

    static bool anyLineContains(const Lines& lines, const std::string& text) {
        return std::any_of(lines.begin(), lines.end(),
                           [&](const std::string& line) { return line.find(text) != std::string::npos; });
    }

    static std::string userDefaultsFile() { return engine::UserDefault::getInstance()->getFilePath(); }

    HttpsTestServer server;
    jobject activity = nullptr;
};

// What a social client tells its listener: "login:<success><cancelled>" (as 0 or 1) and
// "profile:<id>|<name>|<last name>", in order.
class RecordingSocialListener final : public SocialClient::Listener {
public:
    void onSocialFetchProfile(SocialClient* client) override {
        calls.push_back("profile:" + client->getProfile().id + "|" + client->getProfile().name + "|" +
                        client->getProfile().lastName);
    }
    void onSocialLogin(SocialClient*, bool success, bool cancelled) override {
        calls.push_back(std::string("login:") + (success ? "1" : "0") + (cancelled ? "1" : "0"));
    }

    std::vector<std::string> calls;
};

// The sign-in ground with the social client under test made on it, told to `listener`;
// the client goes before the ground is taken down.
template <typename Client> class SignInClientFixture : public SignInFixture {
protected:
    void SetUp() override {
        SignInFixture::SetUp();
        if (HasFatalFailure()) {
            return;
        }
        client = std::make_unique<Client>();
        client->setListener(&listener);
    }
    void TearDown() override {
        client.reset();
        SignInFixture::TearDown();
    }

    // Whether the session sent `command` to the game server.
    static bool sent(const std::string& command) { return anyLineContains(sentCommands(), command); }

    RecordingSocialListener listener;
    std::unique_ptr<Client> client;
};
