// The ground the QQ and WeChat sign-in tests stand on: a fresh device (an activity
// object with an empty protected store, fresh QQ and WeChat Java objects), a writable
// and resource folder of the test's own with the sign-in settings, empty user
// defaults, a session that counts as logged in (its requests reach the scripted game
// server, which records them; replies are handed in with reply()), a fixed device
// clock (`now`, in seconds), and an HTTPS API server the HTTP client trusts. The QQ
// and WeChat objects are made by the test, through their first use.
#pragma once

#include "HttpsTestServer.h"
#include "JvmEnvironment.h"
#include "ScriptedGameServer.h"
#include "TempDir.h"

#include "engine/Clock.h"
#include "engine/Director.h"
#include "engine/FileUtils.h"
#include "engine/HttpClient.h"
#include "engine/JniHelper.h"
#include "engine/Scheduler.h"
#include "engine/UserDefault.h"
#include "foundation/GameLogic.h"
#include "foundation/PlatformHelper.h"
#include "foundation/android/JniUtils.h"
#include "server/GameServer.h"
#include "server/QQ.h"
#include "server/WeChat.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <chrono>
#include <cstdint>
#include <functional>
#include <string>
#include <thread>
#include <vector>

class SignInFixture : public ::testing::Test {
  protected:
    using Lines = std::vector<std::string>;

    static constexpr const char* kActivity = "ru/dremolin/kvr/AppActivity";
    static constexpr const char* kQQClass = "ru/dremolin/kvr/QQ";
    static constexpr const char* kQQTencentClass = "ru/dremolin/kvr/QQTencent";
    static constexpr const char* kWeChatClass = "ru/dremolin/kvr/WeChat";
    static constexpr const char* kAppID = "wx0123456789abcdef";
    static constexpr const char* kSiteURL = "https://weixin.example/";
    static constexpr int64_t kStart = 1700000000;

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

        QQ::destroyInstance();
        WeChat::destroyInstance();
        engine::UserDefault::destroyInstance();
        engine::FileUtils* files = engine::FileUtils::getInstance();
        savedSearchPaths = files->getSearchPaths();
        savedWritablePath = files->getWritablePath();
        files->setWritablePath(dir.path());
        files->setSearchPaths({dir.path()});
        files->purgeCachedEntries();
        writeSettings(server.host());

        engine::Clock::setSource([this] { return now * 1000000; });
        savedPublisher = GameServer::_publisher;
        GameServer::_publisher = GameServer::PUBLISHER_CHINA;
        GameServer::end();
        ScriptedGameServer::reset();
        GameServer::getInstance()->_loggedIn = true;
        GameLogic::getInstance()->_keepSessionOnResume = false;

        engine::HttpClient::destroyInstance();
        engine::HttpClient::getInstance()->setCaFile(server.caFile());
        JvmEnvironment::clearRecordedCalls();
    }

    void TearDown() override {
        QQ::destroyInstance();
        WeChat::destroyInstance();
        engine::HttpClient::destroyInstance();
        runEngineQueue();
        GameServer::end();
        ScriptedGameServer::reset();
        GameServer::_publisher = savedPublisher;
        GameLogic::getInstance()->_keepSessionOnResume = false;
        engine::UserDefault::destroyInstance();
        engine::FileUtils* files = engine::FileUtils::getInstance();
        files->setSearchPaths(savedSearchPaths);
        files->setWritablePath(savedWritablePath);
        files->purgeCachedEntries();
        engine::Clock::setSource({});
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
        dir.write(WeChat::kSettingsFile, head + "<key>AppID</key><string>" + kAppID +
                                             "</string>\n<key>ApiHost</key><string>" + host +
                                             "</string>\n<key>SiteURL</key><string>" + kSiteURL +
                                             "</string>\n</dict>\n</plist>\n");
        engine::FileUtils::getInstance()->purgeCachedEntries();
    }

    static void runEngineQueue() { engine::Director::getInstance()->getScheduler()->update(0.0f); }

    // Engine frames until `done` holds, or a generous limit; web answers arrive here.
    static bool runUntil(const std::function<bool()>& done) {
        const auto limit = std::chrono::steady_clock::now() + std::chrono::seconds(20);
        while (!done() && std::chrono::steady_clock::now() < limit) {
            runEngineQueue();
            std::this_thread::sleep_for(std::chrono::milliseconds(2));
        }
        return done();
    }

    // The game server's reply to a command the session sent.
    static void reply(const std::string& command, const VariantMap& params) {
        GameServer::getInstance()->onExtensionResponse(nullptr, command, params);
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

    TempDir dir;
    HttpsTestServer server;
    jobject activity = nullptr;
    int64_t now = kStart;

  private:
    std::vector<std::string> savedSearchPaths;
    std::string savedWritablePath;
    std::string savedPublisher;
};
