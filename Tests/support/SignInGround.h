// The ground the QQ and WeChat sign-in fixtures stand on, with or without the Java
// side: fresh QQ and WeChat objects (the test makes them through their first use),
// empty user defaults, a writable and resource folder of the test's own (`dir`; the
// fixture writes the sign-in settings there), a fixed device clock (`now`, in seconds),
// the China publisher and a session that counts as logged in (replies are handed in
// with reply()). Everything is put back in TearDown.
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

class SignInGround : public ::testing::Test {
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
        // Two frames: a web answer handed over in the first one queues its last step
        // (which finds no client then), so nothing of this test reaches the next one.
        runEngineQueue();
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

    // The game server's reply to a command the session sent.
    static void reply(const std::string& command, const VariantMap& params) {
        GameServer::getInstance()->onExtensionResponse(nullptr, command, params);
    }

    TempDir dir;
    int64_t now = kStart;

private:
    std::vector<std::string> savedSearchPaths;
    std::string savedWritablePath;
    std::string savedPublisher;
};
