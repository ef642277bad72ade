// The QQ and WeChat sign-ins where no Java side exists (the 32-bit ARM build runs
// these): a writable and resource folder of the test's own with the WeChat settings,
// empty user defaults, a fixed device clock (`now`, in seconds), a session that counts
// as logged in (replies are handed in with reply()), the China publisher, and fresh
// QQ and WeChat objects made by the test through their first use.
#pragma once

#include "TempDir.h"

#include "engine/Clock.h"
#include "engine/Director.h"
#include "engine/FileUtils.h"
#include "engine/Scheduler.h"
#include "engine/UserDefault.h"
#include "foundation/GameLogic.h"
#include "server/GameServer.h"
#include "server/QQ.h"
#include "server/WeChat.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <vector>

class LocalSignInFixture : public ::testing::Test {
  protected:
    using Lines = std::vector<std::string>;

    static constexpr const char* kAppID = "wx0123456789abcdef";
    static constexpr int64_t kStart = 1700000000;

    void SetUp() override {
        QQ::destroyInstance();
        WeChat::destroyInstance();
        engine::UserDefault::destroyInstance();
        engine::FileUtils* files = engine::FileUtils::getInstance();
        savedSearchPaths = files->getSearchPaths();
        savedWritablePath = files->getWritablePath();
        files->setWritablePath(dir.path());
        files->setSearchPaths({dir.path()});
        dir.write(WeChat::kSettingsFile, std::string("<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n<plist version=\"1.0\">\n"
                                                     "<dict>\n<key>AppID</key><string>") +
                                             kAppID + "</string>\n</dict>\n</plist>\n");
        files->purgeCachedEntries();
        engine::Clock::setSource([this] { return now * 1000000; });
        savedPublisher = GameServer::_publisher;
        GameServer::_publisher = GameServer::PUBLISHER_CHINA;
        GameServer::end();
        GameServer::getInstance()->_loggedIn = true;
    }

    void TearDown() override {
        QQ::destroyInstance();
        WeChat::destroyInstance();
        runEngineQueue();
        GameServer::end();
        GameServer::_publisher = savedPublisher;
        GameLogic::getInstance()->_keepSessionOnResume = false;
        engine::UserDefault::destroyInstance();
        engine::FileUtils* files = engine::FileUtils::getInstance();
        files->setSearchPaths(savedSearchPaths);
        files->setWritablePath(savedWritablePath);
        files->purgeCachedEntries();
        engine::Clock::setSource({});
    }

    static void runEngineQueue() { engine::Director::getInstance()->getScheduler()->update(0.0f); }

    static void reply(const std::string& command, const VariantMap& params) {
        GameServer::getInstance()->onExtensionResponse(nullptr, command, params);
    }

    static bool waitsFor(const std::string& command) {
        return !GameServer::getInstance()->getResponses(command).empty();
    }

    TempDir dir;
    int64_t now = kStart;

  private:
    std::vector<std::string> savedSearchPaths;
    std::string savedWritablePath;
    std::string savedPublisher;
};
