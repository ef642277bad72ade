// The cold start end to end, through the JVM as on the phone: the start logic
// connects through the real SmartFox facade and the app's Java handler to the
// scripted game server, logs in, adopts the account at the room join, caches it and
// chooses the first screen; a second start reads the cache.
//
// The file sorts after the native-entry test on purpose: that test must be the first
// in the process to load the product, and this one loads it in its set-up.
#include "../foundation/GameLogicTestAccess.h"
#include "PackageLines.h"
#include "JvmEnvironment.h"
#include "JvmSessionFixture.h"
#include "LogCapture.h"
#include "ScriptedGameServer.h"
#include "TempDir.h"
#include "engine/Clock.h"
#include "engine/Director.h"
#include "engine/FileUtils.h"
#include "engine/GLView.h"
#include "engine/JniHelper.h"
#include "engine/Scene.h"
#include "foundation/GameLogic.h"
#include "foundation/Options.h"
#include "foundation/PlatformHelper.h"
#include "player/GamePlayer.h"
#include "screens/start/MenuSelectNation.h"
#include "server/GameServer.h"

#include <gtest/gtest.h>

#include <cmath>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

namespace {

constexpr const char* kActivity = "ru/dremolin/kvr/AppActivity";
constexpr float kFrame = 1.0f / 30.0f;

class GameLogicStartEndToEndTest : public JvmSessionFixture {
protected:
    void SetUp() override {
        JvmSessionFixture::SetUp();
        if (HasFatalFailure()) {
            return;
        }
        engine::FileUtils* files = engine::FileUtils::getInstance();
        files->setWritablePath(writable.path());
        VariantMap server{{"id", "eu1"}, {"name", "Europe"}, {"urls", VariantVector{"eu1-a.game.example"}}};
        VariantMap publisher{{"servers", VariantVector{server}},
                             {"updates", VariantVector{"https://updates.example/"}},
                             {"statusFileName", "status.txt"}};
        ASSERT_TRUE(files->writeValueMapToFile(VariantMap{{"QUORVANTIS", publisher}},
                                               writable.file("game_manifest.plist")));
        files->setSearchPaths({writable.path()});
        engine::Director::getInstance()->setOpenGLView(
            engine::GLView::createWithRect("test", engine::Rect(0, 0, 1280, 720)));
        Options::GetInstance()->SetOption(Options::STORE_PUBLISHER, "QUORVANTIS");
        Options::GetInstance()->SetOption(Options::STORE_SERVER_ID, "eu1");
        GameServer::initPublisher();
        start();
    }

    void TearDown() override {
        GameLogic::destroyInstance();
        GamePlayer::destroyInstance();
        GameServer::end();
        engine::Director::destroyInstance();
        Options::destroyInstance();
        engine::FileUtils::getInstance()->setSearchPaths({});
        engine::Clock::setSource({});
        EXPECT_FALSE(JvmEnvironment::env()->ExceptionCheck()) << "a Java exception was left";
        JvmEnvironment::resetJniHelper();
    }

    // A new process's objects: the account reads its cache, the controller starts.
    void start() {
        GameServer::getInstance();
        GamePlayer::getInstance();
        logic = GameLogic::getInstance();
        logic->replaceScene(engine::Scene::create());
    }

    static void run(float seconds) {
        const int count = static_cast<int>(std::lround(seconds / kFrame));
        for (int i = 0; i < count; ++i) {
            micros() += static_cast<int64_t>(std::lround(kFrame * 1e6));
            ScriptedGameServer::advance(kFrame);
            engine::Director::getInstance()->mainLoop(kFrame);
        }
    }

    static std::vector<std::string> requests(const std::string& prefix) {
        std::vector<std::string> found;
        for (const std::string& text : ScriptedGameServer::recordedRequests()) {
            if (text.compare(0, prefix.size(), prefix) == 0) {
                found.push_back(text);
            }
        }
        return found;
    }

    static VariantMap serverProfile() {
        VariantMap captain = GamePlayer::createCaptainImp(0);
        captain["ID"] = 501;
        captain["Level"] = 3;
        return VariantMap{{"ID", 41},
                          {"TerminalID", "term-41"},
                          {"Password", "pw-41-secret"},
                          {"SupportID", "AB12345678"},
                          {"TutorialMission", 1},
                          {"Gold", 250},
                          {"Caps", VariantMap{{"0", captain}}}};
    }

    static void scriptServer() {
        ScriptedGameServer::answerLogin(7, VariantMap());
        ScriptedGameServer::pushAfterLogin(
            "login", VariantMap{{"result", 0}, {"terminalID", ""}, {"password", ""},
                                {"outData", VariantMap{{"time", static_cast<int>(kSessionStart)}, {"profile", serverProfile()}}}});
        ScriptedGameServer::joinRoomAfterLogin(5, "Lobby", false);
        ScriptedGameServer::answer("ping", "ping", VariantMap(), 0.0);
    }

    static std::string cacheBytes() {
        std::ifstream in(GamePlayer::getCacheFilePath(), std::ios::binary);
        return std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
    }

    TempDir writable;
    GameLogic* logic = nullptr;
};

TEST_F(GameLogicStartEndToEndTest, AColdStartLogsInAdoptsAndCachesTheAccountThenAWarmStartReadsIt) {
    EXPECT_FALSE(GamePlayer::getInstance()->hasCaptains()) << "no cache yet";
    scriptServer();
    LogCapture log;
    logic->runLogic();
    run(3.0f);

    GameServer* server = GameServer::getInstance();
    EXPECT_TRUE(server->_loggedIn);
    EXPECT_EQ(requests("connect ").size(), 1u);
    EXPECT_EQ(requests("login ").size(), 1u);
    const std::vector<std::string> slots = requests("extension cmd_profile");
    ASSERT_GE(slots.size(), 1u);
    EXPECT_EQ(slots[0], "extension cmd_profile room=none {cmd: UTF_STRING \"activeSlot\", shipID: INT 0, slot: INT -1}");
    EXPECT_FALSE(logic->_isStarting) << "the start poll ended";
    EXPECT_TRUE(GameLogicTestAccess::loadingScreenShown(logic));
    const int adopted = log.indexOf("onLogin() -> loading server profile...");
    const int reset = log.indexOf("GameLogic::resetSceneLayer()");
    const int loading = log.indexOfPrefix("MenuLoading create");
    const int selection = log.indexOfPrefix("MenuSelectNation create");
    EXPECT_GE(adopted, 0);
    EXPECT_GT(reset, adopted);
    EXPECT_GT(loading, reset);
    EXPECT_GT(selection, loading);

    GamePlayer* account = GamePlayer::getInstance();
    EXPECT_EQ(account->getPlayerID(), 41);
    EXPECT_EQ(account->getSlot(), -1) << "a new account on this device has no nation active";
    const std::string bytes = cacheBytes();
    ASSERT_GE(bytes.size(), 4u);
    EXPECT_EQ(bytes.substr(0, 4), std::string("\x01\x00\x00\x00", 4));
    EXPECT_NE(bytes.find("term-41"), std::string::npos);
    EXPECT_EQ(bytes.find("pw-41-secret"), std::string::npos) << "the password is sealed in the cache";

    // Loading done, the nation selection is the first screen.
    EXPECT_NE(dynamic_cast<MenuSelectNation*>(logic->getTopSceneLayer()), nullptr);

    // A second process on the same device starts from the cache.
    GameLogic::destroyInstance();
    GamePlayer::destroyInstance();
    GameServer::end();
    LogCapture warm;
    start();
    EXPECT_TRUE(warm.contains("loadProfile() -> loading saved profile"));
    EXPECT_EQ(GamePlayer::getInstance()->getPlayerID(), 41);
    EXPECT_EQ(GamePlayer::getInstance()->getPassword(), "pw-41-secret") << "unsealed on reading";
    EXPECT_EQ(GamePlayer::getInstance()->getLevel(0), 3);
}

} // namespace
