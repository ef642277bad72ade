// The ground of the tests that read battle commands as the game room receives them:
// the real session through the JVM, logged in to the scripted game server and in its
// game room 9, the application controller on an empty scene, a 1280 x 720 view and the
// resources in a temporary writable folder (a fixture adds its own files in
// installResources). sent() gives the room commands received since the last
// clearRecordedRequests(). Test thread only.
#pragma once

#include "JvmSessionFixture.h"
#include "ScriptedGameServer.h"
#include "TempDir.h"

#include "engine/AutoreleasePool.h"
#include "engine/Director.h"
#include "engine/FileUtils.h"
#include "engine/GLView.h"
#include "engine/Scene.h"
#include "foundation/GameLogic.h"
#include "foundation/Options.h"
#include "server/GameServer.h"

#include <gtest/gtest.h>

#include <regex>
#include <string>
#include <vector>

class GameRoomFixture : public JvmSessionFixture {
protected:
    using Lines = std::vector<std::string>;

    void SetUp() override {
        JvmSessionFixture::SetUp();
        if (HasFatalFailure()) {
            return;
        }
        PackageLines::expectNoBattleResources();
        engine::FileUtils* files = engine::FileUtils::getInstance();
        files->setWritablePath(writable.path());
        writeManifest();
        installResources();
        files->setSearchPaths({writable.path()});
        engine::Director::getInstance()->setOpenGLView(
            engine::GLView::createWithRect("test", engine::Rect(0, 0, 1280, 720)));
        Options::GetInstance()->SetOption(Options::STORE_PUBLISHER, "QUORVANTIS");
        Options::GetInstance()->SetOption(Options::STORE_SERVER_ID, "eu1");
        GameServer::initPublisher();
        logic = GameLogic::getInstance();
        logic->replaceScene(engine::Scene::create());
        server = GameServer::getInstance();
        ScriptedGameServer::answerLogin(7, VariantMap());
        ScriptedGameServer::pushAfterLogin("login", VariantMap{{"result", 0}, {"outData", VariantMap()}});
        ScriptedGameServer::joinRoomAfterLogin(kRoomID, "Battle", true);
        server->reinit();
        server->connect();
        frame();
        frame();
        ASSERT_TRUE(server->_loggedIn);
        ScriptedGameServer::clearRecordedRequests();
    }

    void TearDown() override {
        if (logic) {
            logic->deleteGameController();
        }
        engine::AutoreleasePool::getInstance()->clear();
        GameServer::end();
        GameLogic::destroyInstance();
        engine::Director::destroyInstance();
        Options::destroyInstance();
        engine::FileUtils::getInstance()->setSearchPaths({});
        engine::Clock::setSource({});
        JvmSessionFixture::TearDown();
    }

    // Files the fixture's tests read, written into `writable` before it is searched.
    virtual void installResources() {}

    // One frame of the scripted server and the session.
    void frame(float dt = 0.0f) {
        ScriptedGameServer::advance(dt);
        server->update(dt);
    }

    // The battle commands the game room received, each as "name {parameters}".
    static Lines sent() {
        Lines commands;
        const Lines requests = ScriptedGameServer::recordedRequests();
        static const std::regex kRoomCommand(R"(^extension cmd_room\.(\S+) room=9 .*)");
        for (size_t i = 0; i < requests.size(); ++i) {
            std::smatch match;
            if (std::regex_match(requests[i], match, kRoomCommand)) {
                commands.push_back(match[1].str() + " " + params(static_cast<int>(i)));
            }
        }
        return commands;
    }

    static std::string params(int index) { return ScriptedGameServer::describeRequestParams(index); }

    static constexpr int kRoomID = 9;

    TempDir writable;
    GameLogic* logic = nullptr;
    GameServer* server = nullptr;

private:
    void writeManifest() {
        VariantMap entry{{"id", "eu1"}, {"name", "Europe"}, {"urls", VariantVector{"eu1-a.game.example"}}};
        VariantMap publisher{{"servers", VariantVector{entry}}, {"statusFileName", "status.txt"}};
        ASSERT_TRUE(engine::FileUtils::getInstance()->writeValueMapToFile(VariantMap{{"QUORVANTIS", publisher}},
                                                                          writable.file("game_manifest.plist")));
    }
};
