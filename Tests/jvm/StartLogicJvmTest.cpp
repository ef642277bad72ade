// The cold start end to end, through the JVM as on the phone: the start logic
// connects through the real SmartFox facade and the app's Java handler to the
// scripted game server, logs in, adopts the account at the room join, caches it and
// chooses the first screen; a second start reads the cache.
//
// The file sorts after the native-entry test on purpose: that test must be the first
// in the process to load the product, and this one loads it in its set-up.
#include "../foundation/GameLogicTestAccess.h"
#include "HostDeviceKey.h"
#include "HudLayouts.h"
#include "JvmEnvironment.h"
#include "JvmSessionFixture.h"
#include "LogCapture.h"
#include "PackageLines.h"
#include "ScriptedGameServer.h"
#include "ServedUpdateLocation.h"
#include "TempDir.h"
#include "engine/BackgroundWork.h"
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

#include <algorithm>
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
        PackageLines::expectNoScreenResources();
        PackageLines::expectNoLoadingResources();
        ASSERT_TRUE(updates.serving());
        engine::FileUtils* files = engine::FileUtils::getInstance();
        files->setWritablePath(writable.path());
        ServedUpdateLocation::installCurrentPacks();
        VariantMap server{{"id", "eu1"}, {"name", "Europe"}, {"urls", VariantVector{"eu1-a.game.example"}}};
        VariantMap publisher{{"servers", VariantVector{server}},
                             {"updates", VariantVector{updates.url()}},
                             {"statusFileName", ServedUpdateLocation::kStatusFileName}};
        ASSERT_TRUE(
            files->writeValueMapToFile(VariantMap{{"QUORVANTIS", publisher}}, writable.file("game_manifest.plist")));
        files->setSearchPaths({writable.path()});
        // The nation hub the start ends on.
        installHudLayouts(writable, {"menu_select_nation"});
        PackageLines::expectNoNationScreenResources();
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
            // The loading screen's requests come back before the next frame.
            engine::BackgroundWork::waitUntilIdle(10.0);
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
            "login", VariantMap{{"result", 0},
                                {"terminalID", ""},
                                {"password", ""},
                                {"outData",
                                 VariantMap{{"time", static_cast<int>(kSessionStart)}, {"profile", serverProfile()}}}});
        ScriptedGameServer::joinRoomAfterLogin(5, "Lobby", false);
        ScriptedGameServer::answer("ping", "ping", VariantMap(), 0.0);
    }

    static std::string cacheBytes() {
        if (GamePlayer* account = GamePlayer::getInstanceIfExists()) {
            account->flushProfile();
        }
        std::ifstream in(GamePlayer::getCacheFilePath(), std::ios::binary);
        return std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
    }

    // The protected store as the host sets it up: its file in the writable folder and
    // the device key the host read (none: a key of this run).
    void useProtectedStore(const std::string& key) {
        JNIEnv* jni = JvmEnvironment::env();
        jstring text = key.empty() ? nullptr : jni->NewStringUTF(key.c_str());
        JvmEnvironment::callStaticVoid(kActivity, "useKeychainKey", "(Ljava/lang/String;)V", text);
        jstring folder = jni->NewStringUTF(writable.path().c_str());
        JvmEnvironment::callStaticVoid(kActivity, "useKeychainFolder", "(Ljava/lang/String;)V", folder);
        for (jstring ref : {text, folder}) {
            if (ref != nullptr) {
                jni->DeleteLocalRef(ref);
            }
        }
    }

    // A new process on the same device, up to its first screen.
    void startAgain() {
        GameLogic::destroyInstance();
        GamePlayer::destroyInstance();
        GameServer::end();
        ScriptedGameServer::reset();
        start();
    }

    ServedUpdateLocation updates;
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
    EXPECT_EQ(slots[0],
              "extension cmd_profile room=none {cmd: UTF_STRING \"activeSlot\", shipID: INT 0, slot: INT -1}");
    EXPECT_FALSE(logic->_isStarting) << "the start poll ended";
    EXPECT_TRUE(GameLogicTestAccess::loadingScreenShown(logic));
    const int adopted = log.indexOf("onLogin() -> loading server profile...");
    const int reset = log.indexOf("GameLogic::resetSceneLayer()");
    const int loading = log.indexOfPrefix("Run MenuLoading");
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

// The host's device key cut short after a run that sealed the password: the key is
// kept aside, no new key takes its place while the store and the cache depend on it,
// and the start goes on exactly as without a password: the cached terminal id with an
// empty one.
TEST_F(GameLogicStartEndToEndTest, AStartWithADamagedDeviceKeyLogsInAsWithoutAPassword) {
    std::vector<std::string> hostLines;
    const HostDeviceKey::Log hostLog = [&hostLines](const std::string& line) { hostLines.push_back(line); };
    useProtectedStore(HostDeviceKey::read(writable.path(), hostLog));
    ASSERT_TRUE(hostLines.empty());
    startAgain();
    scriptServer();
    logic->runLogic();
    run(3.0f);
    ASSERT_TRUE(GameServer::getInstance()->_loggedIn);
    ASSERT_EQ(PlatformHelper::getKeychainValue("eu1password", ""), "pw-41-secret");

    writable.write(HostDeviceKey::kFileName, std::string(10, 'k'));
    JvmEnvironment::callStaticVoid(kActivity, "resetDevice", "()V");
    useProtectedStore(HostDeviceKey::read(writable.path(), hostLog));
    const std::string aside = writable.file("host_device.key.broken");
    EXPECT_EQ(hostLines,
              (std::vector<std::string>{
                  "HostDeviceKey::read() -> damaged key kept aside [" + aside + "]",
                  "HostDeviceKey::read() -> sealed values depend on the damaged key, this run seals with a key of "
                  "its own [" +
                      aside + "]"}));
    EXPECT_FALSE(writable.exists(HostDeviceKey::kFileName)) << "no new key while sealed values depend on the old";
    EXPECT_EQ(writable.read("host_device.key.broken"), std::string(10, 'k'));

    JvmEnvironment::clearJavaLogLines();
    LogCapture log;
    startAgain();
    EXPECT_TRUE(log.contains("GamePlayer::loadProfile() -> cannot open sealed value [Password]"));
    EXPECT_EQ(GamePlayer::getInstance()->getPassword(), "");
    scriptServer();
    logic->runLogic();
    run(3.0f);
    const std::vector<std::string> logins = requests("login ");
    ASSERT_EQ(logins.size(), 1u);
    EXPECT_EQ(logins[0].rfind("login user=term-41 password= zone=", 0), 0u) << logins[0];
    const std::vector<std::string> javaLines = JvmEnvironment::javaLogLines();
    EXPECT_NE(
        std::find(javaLines.begin(), javaLines.end(), "KeychainStore::get() -> cannot open entry [eu1terminalID]"),
        javaLines.end());
    for (const std::string& line : log.lines()) {
        EXPECT_EQ(line.find("pw-41-secret"), std::string::npos) << line;
    }
}

} // namespace
