// A fresh account logged in through the real SmartFox facade and the app's Java handler
// to the scripted game server, for the tests that check an account command on the wire
// and back: the request the server received (extension, command and every parameter
// with its SmartFox type) and what the account made of the server's answer once it
// came back through the bridge as a value map.
//
// The game data are the fixture database, built here from its SQL like the build does.
// The clock is fixed at kSessionStart and moves only with frame().
//
// These load the product in their set-up, before the native-entry test in a run of the
// whole program (which then skips itself); ctest runs each test in a process of its own.
// The thread that runs the JVM's tests.
#pragma once

#include "JvmEnvironment.h"
#include "JvmSessionFixture.h"
#include "PackageLines.h"
#include "ScriptedGameServer.h"
#include "TempDir.h"

#include "engine/AutoreleasePool.h"
#include "engine/Clock.h"
#include "engine/Director.h"
#include "engine/FileUtils.h"
#include "engine/GLView.h"
#include "engine/JniHelper.h"
#include "engine/Scene.h"
#include "foundation/Config.h"
#include "foundation/GameLogic.h"
#include "foundation/Helper.h"
#include "foundation/LocalizationSystem.h"
#include "foundation/Options.h"
#include "foundation/PlatformHelper.h"
#include "foundation/Zarezaduv.h"
#include "player/GamePlayer.h"
#include "server/GameServer.h"

#include <gtest/gtest.h>
#include <sqlite3.h>

#include <cmath>
#include <cstdint>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

class AccountRoundTripFixture : public JvmSessionFixture {
protected:
    using Lines = std::vector<std::string>;

    static constexpr const char* kActivity = "ru/dremolin/kvr/AppActivity";
    static constexpr float kFrame = 0.1f;
    static constexpr int kNation = 0;
    static constexpr int kOtherNation = 3;

    // Fixture ships: 1 a destroyer (default value 500, it can be dismantled), 40 a
    // battleship and 80 a cruiser (no default value: they cannot), 60 a submarine.
    static constexpr int kDestroyer = 1;
    static constexpr int kBattleship = 40;
    static constexpr int kCruiser = 80;
    static constexpr int kSubmarine = 60;

    // Level 1 depots of the fixture database hold 5000 steel.
    static constexpr int kSteelDepot = 5000;

    void SetUp() override {
        JvmSessionFixture::SetUp();
        if (HasFatalFailure()) {
            return;
        }
        PackageLines::expectNoScreenResources();
        engine::FileUtils* files = engine::FileUtils::getInstance();
        resourceRoot = files->getDefaultResourceRootPath();
        files->setWritablePath(writable.path());
        files->setDefaultResourceRootPath(package.path());
        ASSERT_NO_FATAL_FAILURE(buildGameDatabase());
        VariantMap server{{"id", "eu1"}, {"name", "Europe"}, {"urls", VariantVector{"eu1-a.game.example"}}};
        VariantMap publisher{{"servers", VariantVector{server}}, {"updates", VariantVector{"https://u.example/"}}};
        ASSERT_TRUE(
            files->writeValueMapToFile(VariantMap{{"QUORVANTIS", publisher}}, writable.file("game_manifest.plist")));
        files->setSearchPaths({"kvr_dbase/", writable.path()});
        engine::Director::getInstance()->setOpenGLView(
            engine::GLView::createWithRect("test", engine::Rect(0, 0, 1280, 720)));

        Options::GetInstance()->SetOption(Options::STORE_PUBLISHER, "QUORVANTIS");
        Options::GetInstance()->SetOption(Options::STORE_SERVER_ID, "eu1");
        GameServer::initPublisher();
        logic = GameLogic::getInstance();
        // As during the start poll, which leaves the first screen to itself.
        logic->_isStarting = true;
        logic->replaceScene(engine::Scene::create());
        session = GameServer::getInstance();
        player = GamePlayer::getInstance();
    }

    void TearDown() override {
        resetServices();
        engine::AutoreleasePool::getInstance()->clear();
        engine::FileUtils* files = engine::FileUtils::getInstance();
        files->setSearchPaths({});
        files->setDefaultResourceRootPath(resourceRoot);
        engine::Clock::setSource({});
        JvmSessionFixture::TearDown();
    }

    static void resetServices() {
        GameServer::end();
        GameLogic::destroyInstance();
        GamePlayer::destroyInstance();
        engine::Director::destroyInstance();
        Options::destroyInstance();
        Zarezaduv::destroyInstance();
        Config::reset();
        LocalizationSystem::destroyInstance();
    }

    // The packaged game database, from the same SQL files the build turns into the fixture.
    void buildGameDatabase() {
        std::filesystem::create_directories(package.file("kvr_dbase"));
        sqlite3* db = nullptr;
        ASSERT_EQ(sqlite3_open(package.file("kvr_dbase/kvr_dbase.dbase").c_str(), &db), SQLITE_OK);
        for (const char* name : {"kvr_dbase_schema.sql", "kvr_dbase.sql", "kvr_dbase_game_data.sql"}) {
            std::ifstream in(std::string(KVR_FIXTURES_DIR) + "/" + name, std::ios::binary);
            std::stringstream sql;
            sql << in.rdbuf();
            char* error = nullptr;
            const int result = sqlite3_exec(db, sql.str().c_str(), nullptr, nullptr, &error);
            const std::string message = error ? error : "";
            sqlite3_free(error);
            EXPECT_EQ(result, SQLITE_OK) << name << ": " << message;
        }
        const std::string patch = gameDataPatch();
        if (!patch.empty()) {
            char* error = nullptr;
            const int result = sqlite3_exec(db, patch.c_str(), nullptr, nullptr, &error);
            const std::string message = error ? error : "";
            sqlite3_free(error);
            EXPECT_EQ(result, SQLITE_OK) << "gameDataPatch(): " << message;
        }
        sqlite3_close(db);
    }

    // SQL a suite runs on its own copy of the game database after the fixture's rows,
    // before anything reads it.
    virtual std::string gameDataPatch() const { return std::string(); }

    static VariantMap builtShip(int id, int type) {
        return VariantMap{
            {"ID", id},      {"Type", type},  {"Name", ""},      {"BuildTime", 0},
            {"Built", true}, {"TimeLeft", 0}, {"RepairTime", 0}, {"Time", static_cast<int>(kSessionStart)}};
    }

    // What the server holds for a new player: two nations, the first with two built ships.
    static VariantMap freshAccount() {
        VariantMap first = GamePlayer::createCaptainImp(kNation);
        first["ID"] = 501;
        first["Level"] = 3;
        first["Steel"] = 3000;
        first["Oil"] = 1000;
        first["Ships"] = VariantVector{builtShip(11, kBattleship), builtShip(12, kCruiser)};
        first["ActiveShipID"] = 11;
        VariantMap other = GamePlayer::createCaptainImp(kOtherNation);
        other["ID"] = 504;
        other["Steel"] = kSteelDepot - 1000;
        other["Ships"] = VariantVector{builtShip(31, kSubmarine)};
        return VariantMap{
            {"ID", 41},
            {"TerminalID", "term-41"},
            {"Password", "pw-41"},
            {"TutorialMission", 1},
            {"Gold", 100},
            {"FavoritePlayers", VariantVector{12}},
            {"Caps", VariantMap{{std::to_string(kNation), first}, {std::to_string(kOtherNation), other}}}};
    }

    static VariantMap& nation(VariantMap& account, int slot) {
        return account["Caps"].asValueMap()[std::to_string(slot)].asValueMap();
    }

    // The server hands out the account at the login; the player then picks his nation.
    void logIn(const VariantMap& account = freshAccount()) {
        ScriptedGameServer::answerLogin(7, VariantMap());
        ScriptedGameServer::pushAfterLogin(
            "login",
            VariantMap{{"result", 0},
                       {"terminalID", ""},
                       {"password", ""},
                       {"outData", VariantMap{{"time", static_cast<int>(kSessionStart)}, {"profile", account}}}});
        ScriptedGameServer::joinRoomAfterLogin(5, "Lobby", false);
        session->reinit();
        session->connect();
        frame(0.0f);
        frame(0.0f);
        ASSERT_TRUE(session->_loggedIn);
        ASSERT_EQ(player->getPlayerID(), 41) << "the server's account is adopted";
        player->setActiveCaptain(kNation);
        ASSERT_EQ(player->getSlot(), kNation);
        ScriptedGameServer::clearRecordedRequests();
    }

    // The server delivers what is due, then the session's update.
    void frame(float dt = kFrame) {
        micros() += static_cast<int64_t>(std::lround(dt * 1e6));
        ScriptedGameServer::advance(dt);
        session->update(dt);
    }

    // One frame of the server and the session, then of the engine (the screens' timers and
    // actions).
    void step(float dt = kFrame) {
        frame(dt);
        engine::Director::getInstance()->mainLoop(dt);
    }

    // The server answers the profile command `command` under its own name.
    static void answer(const std::string& command, const VariantMap& reply) {
        ScriptedGameServer::answerCommand("cmd_profile", command, command, reply, 0.0);
    }

    // The extension requests the server received since the last call, as it recorded them.
    static Lines sent() {
        Lines found;
        for (const std::string& text : ScriptedGameServer::recordedRequests()) {
            if (text.rfind("extension ", 0) == 0) {
                found.push_back(text.substr(10));
            }
        }
        ScriptedGameServer::clearRecordedRequests();
        return found;
    }

    // The extension requests received since the last call but the session's pings.
    static Lines requests() {
        Lines found;
        for (const std::string& line : sent()) {
            if (line.find("\"ping\"") == std::string::npos) {
                found.push_back(line);
            }
        }
        return found;
    }

    bool waitsFor(const std::string& command) const { return !session->getResponses(command).empty(); }

    VariantMap& captain(int slot) { return *player->getCaptain(slot); }
    int activeShipID() { return Helper::getMapInt(captain(kNation), "ActiveShipID"); }

    TempDir package;
    TempDir writable;
    std::string resourceRoot;
    GameLogic* logic = nullptr;
    GameServer* session = nullptr;
    GamePlayer* player = nullptr;
};
