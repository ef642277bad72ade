// The game-server session end to end: the real SmartFox facade, its JNI side and the
// app's Java handler, with the scripted game server answering. Connecting, logging
// in, the login results, the identity in the keychain, the frame timers, and the
// registry that carries every reply and push.
//
// The file sorts after the native-entry test on purpose: that test must be the first
// in the process to load the product, and these load it in their set-up.
#include "../foundation/GameLogicTestAccess.h"
#include "JvmEnvironment.h"
#include "JvmSessionFixture.h"
#include "LogCapture.h"
#include "PackageLines.h"
#include "ScriptedGameServer.h"
#include "TempDir.h"
#include "TutorialBattle.h"

#include "battle/scene/GameControllerServer.h"
#include "battle/scene/ReplayCache.h"
#include "engine/Application.h"
#include "engine/Clock.h"
#include "engine/Director.h"
#include "engine/FileUtils.h"
#include "engine/GLView.h"
#include "engine/JniHelper.h"
#include "engine/Label.h"
#include "engine/Scene.h"
#include "foundation/GameLogic.h"
#include "foundation/GameServerDelegate.h"
#include "foundation/LocalizationSystem.h"
#include "foundation/Options.h"
#include "foundation/PlatformHelper.h"
#include "player/GamePlayer.h"
#include "screens/harbour/MenuHarbourBattle.h"
#include "screens/start/MenuLoading.h"
#include "server/GameServer.h"
#include "ui/MenuMessage.h"

#include <gtest/gtest.h>

#include <cmath>
#include <memory>
#include <string>
#include <vector>

namespace {

using Lines = std::vector<std::string>;

constexpr const char* kActivity = "ru/dremolin/kvr/AppActivity";
// Goes into the manifest under kTerminalPasswordWordKey. Login result 2 appends it to the password
// the server sends, and the login cases search the log to see that it is not written there.
constexpr const char* kWord = "fathom";
// 2023-11-14 22:13:20 UTC.
constexpr float kFrame = 0.1f;

// An owner of reply handlers that counts and records what reached it.
struct Owner : GameServerDelegate {
    // Filled by the handlers themselves through their captures, so it shows the order in which
    // they ran.
    std::vector<std::string> calls;
};

// A test starts disconnected and chooses its way in: connectAndLogIn() goes through the scripted
// server and the Java side, deliver() hands a command straight to the session. Members such as
// _loggedIn and _lastLag are read directly, and sometimes set, to reach a state without the wire.
class GameServerTest : public JvmSessionFixture {
protected:
    void SetUp() override {
        JvmSessionFixture::SetUp();
        // The base class's fatal assertions end only its own SetUp(), so the result is asked for
        // before going on.
        if (HasFatalFailure()) {
            return;
        }
        engine::FileUtils* files = engine::FileUtils::getInstance();
        files->setWritablePath(writable.path());
        writeManifest();
        // A new account starts in the tutorial's battle, on its own map.
        tutorial_battle::writeMap(writable);
        files->setSearchPaths({writable.path()});
        engine::Director::getInstance()->setOpenGLView(
            engine::GLView::createWithRect("test", engine::Rect(0, 0, 1280, 720)));
        // An account left in the profile would lend its TerminalID to the session. The tests count
        // on a new identity unless they put one there themselves.
        GamePlayer::getInstance()->getProfile().clear();

        // Publisher and server id select the entry written by writeManifest(), so they are set
        // before initPublisher(). The check on getServerID() at the end shows that the choice has
        // reached the session.
        Options::GetInstance()->SetOption(Options::STORE_PUBLISHER, "QUORVANTIS");
        Options::GetInstance()->SetOption(Options::STORE_SERVER_ID, "eu1");
        GameServer::initPublisher();
        logic = GameLogic::getInstance();
        scene = engine::Scene::create();
        logic->replaceScene(scene);
        server = GameServer::getInstance();
        ASSERT_EQ(server->getServerID(), "eu1");
    }

    // The session ends first, while GameLogic, the director and the options still exist. Emptying
    // the search paths and the clock source keeps this test's folder and time out of the next one.
    void TearDown() override {
        GameServer::end();
        GameLogic::destroyInstance();
        engine::Director::destroyInstance();
        Options::destroyInstance();
        engine::FileUtils::getInstance()->setSearchPaths({});
        engine::Clock::setSource({});
        JvmSessionFixture::TearDown();
    }

    void writeManifest() {
        // Three addresses let the rotation after failed connections be followed: a, b, c, then a
        // again.
        VariantVector urls{"eu1-a.game.example", "eu1-b.game.example", "eu1-c.game.example"};
        VariantMap entry{{"id", "eu1"}, {"name", "Europe"}, {"urls", urls}};
        VariantMap publisher{{"servers", VariantVector{entry}},
                             {"updates", VariantVector{"https://updates.example/"}},
                             {"statusFileName", "status.txt"},
                             {GameServer::kTerminalPasswordWordKey, kWord},
                             {GameServer::kSiteURLKey, "https://site.example"}};
        ASSERT_TRUE(engine::FileUtils::getInstance()->writeValueMapToFile(VariantMap{{"QUORVANTIS", publisher}},
                                                                          writable.file("game_manifest.plist")));
    }

    // One frame as the app runs it: the server delivers what is due, then the session's update.
    void frame(float dt = kFrame) {
        // Lag is measured on this clock in microseconds, 100000 for a frame of 0.1 s, so it moves
        // before the delivery.
        micros() += static_cast<int64_t>(std::lround(dt * 1e6));
        ScriptedGameServer::advance(dt);
        // GameLogic's own update is not run here, so its time is moved by hand; the lag samples
        // are stamped with it.
        logic->_time += dt;
        server->update(dt);
    }
    void run(float seconds) {
        // Rounds to whole frames. 1.9f / 0.1f may come out just under 19, and a bare cast would
        // then lose a frame and shift the timer checks by 0.1 s.
        const int count = static_cast<int>(std::lround(seconds / kFrame));
        for (int i = 0; i < count; ++i) {
            frame();
        }
    }

    // An entry never written and one that was emptied both read as "". The session's entries are
    // named by server id and field, as in "eu1terminalID".
    static std::string keychain(const std::string& key) { return PlatformHelper::getKeychainValue(key, ""); }

    // The recorded requests of a kind ("connect", "login", "extension"), by their text's first word.
    static Lines requests(const std::string& kind) {
        Lines found;
        for (const std::string& text : ScriptedGameServer::recordedRequests()) {
            // Compares one character more than the kind, so the blank after it must match too and
            // a longer word that merely begins with the kind is not taken.
            if (text.compare(0, kind.size() + 1, kind + " ") == 0) {
                found.push_back(text);
            }
        }
        return found;
    }
    // The parameters of recorded request `index` as the scripted server describes them.
    static std::string params(int index) { return ScriptedGameServer::describeRequestParams(index); }
    static int lastRequestIndex() { return static_cast<int>(ScriptedGameServer::recordedRequests().size()) - 1; }

    // A login that succeeds with these login data and joins the lobby.
    static void scriptLogin(const VariantMap& outData) {
        // Three steps make a login: the facade's login is accepted, the "login" push reports
        // result 0 with the account data, and the room join makes the session count as logged in.
        // The script stays in force for a later reconnect.
        ScriptedGameServer::answerLogin(7, VariantMap());
        ScriptedGameServer::pushAfterLogin(
            "login", VariantMap{{"result", 0}, {"terminalID", ""}, {"password", ""}, {"outData", outData}});
        ScriptedGameServer::joinRoomAfterLogin(5, "Lobby", false);
    }
    void connectAndLogIn(const VariantMap& outData = VariantMap()) {
        scriptLogin(outData);
        server->reinit();
        server->connect();
        frame(0.0f); // connection result and login request
        frame(0.0f); // the login's events
        // A failure here returns from this helper only; the calling test goes on with the failure
        // recorded.
        ASSERT_TRUE(server->_loggedIn);
    }

    void deliver(const std::string& command, const VariantMap& params) {
        // Dispatches within this call, with no scripted server, Java side or frame in between, so
        // the handlers have run when it returns. No connection is needed.
        server->onExtensionResponse(nullptr, command, params);
    }

    MenuMessage* message() const {
        // The box is looked up by name on the topmost node. The result is nullptr when there is no
        // topmost node, no such child, or a child of another type.
        engine::Node* top = logic->getTopmost();
        return top ? dynamic_cast<MenuMessage*>(top->getChildByName("__message__")) : nullptr;
    }

    // The text of the first label under `node` that contains `part`; "" when none.
    static std::string labelWith(engine::Node* node, const std::string& part) {
        if (auto* label = dynamic_cast<engine::Label*>(node)) {
            if (label->getString().find(part) != std::string::npos) {
                return label->getString();
            }
        }
        // Depth first, each node before its children, so the first match in that order wins.
        for (engine::Node* child : node->getChildren()) {
            const std::string found = labelWith(child, part);
            if (!found.empty()) {
                return found;
            }
        }
        return std::string();
    }

    TempDir writable;
    GameLogic* logic = nullptr;
    engine::Scene* scene = nullptr;
    GameServer* server = nullptr;
};

// ---- Connecting and logging in.

TEST_F(GameServerTest, ColdConnectLogsInWithEveryParameterAndCountsAsLoggedInAtTheRoomJoin) {
    PackageLines::expectNoBattleResources();
    VariantMap& profile = GamePlayer::getInstance()->getProfile();
    profile["ActiveSlot"] = 2;
    profile["ActiveShipID"] = 77;
    // Slot and ship are read before the login, because the server's profile then replaces this one
    // and the expected parameters are put together only afterwards.
    const int slot = GamePlayer::getInstance()->getSlot();
    const int activeShip = GamePlayer::getInstance()->getActiveShipID();
    // Travels as "reset: BOOL true" in the login parameters.
    server->_resetProfile = true;
    const VariantMap serverProfile{{"ID", 41}, {"TerminalID", "t"}};
    // The time lies 100 s ahead of the test clock. The two frames below have length 0, so
    // getServerTime() can be compared exactly.
    scriptLogin(VariantMap{{"time", static_cast<int>(kSessionStart + 100)},
                           {"onlinePlayersID", VariantVector{3, 4}},
                           {"modifierBits", 5},
                           {"profile", serverProfile},
                           {"royalHourOffset", 2},
                           {"royalChampion", "Ada"},
                           {"showEventInfo", 1},
                           {"signedUp", true}});
    // Kept only to compare the pointer after the login.
    const engine::HttpDownloader* replayDownloader = ReplayCache::getInstance()->getDownloader();
    LogCapture log;
    server->reinit();
    server->connect();
    frame(0.0f);
    EXPECT_FALSE(server->_loggedIn) << "connected, not yet logged in";
    frame(0.0f);

    // Nothing is stored or cached, so the session makes up an identity that ends in the clock's
    // start time, and logs in with an empty password.
    const std::string terminalID = "desktop-android-id_" + std::to_string(kSessionStart);
    EXPECT_EQ(requests("connect"), (Lines{"connect eu1-a.game.example:9933 zone=KelvarraZone580 flag=true"}));
    const Lines logins = requests("login");
    ASSERT_EQ(logins.size(), 1u);
    EXPECT_EQ(logins[0].rfind("login user=" + terminalID + " password= zone=KelvarraZone580 ", 0), 0u);
    const std::string expectedParams =
        "{applicationID: UTF_STRING \"" + PlatformHelper::getBundleID() + "\", buildNumber: INT " +
        std::to_string(PlatformHelper::getBuildNumber()) + ", clanNotifications: BOOL " +
        (Options::GetInstance()->GetOption(Options::STORE_CLAN_NOTIFICATIONS).asBool() ? "true" : "false") +
        ", deviceInfo: UTF_STRING \"desktop\", interfaceLang: UTF_STRING \"" +
        LocalizationSystem::getInstance()->getLanguage() + "\", platform: INT 2, reset: BOOL true, shipID: INT " +
        std::to_string(activeShip) + ", slot: INT " + std::to_string(slot) + ", terminalID: UTF_STRING \"" +
        terminalID + "\", useModifiers: BOOL true}";
    // Request 0 is the connect, request 1 the login.
    EXPECT_EQ(params(1), expectedParams);

    EXPECT_TRUE(server->_loggedIn);
    EXPECT_FALSE(server->_resetProfile) << "a successful login clears the reset";
    EXPECT_NE(ReplayCache::getInstance()->getDownloader(), replayDownloader)
        << "the login dropped the replay downloads in flight";
    EXPECT_EQ(server->getServerTime(), kSessionStart + 100);
    EXPECT_TRUE(server->isPlayerOnline(3));
    EXPECT_FALSE(server->isPlayerOnline(5));
    EXPECT_EQ(GamePlayer::getInstance()->getPlayerID(), 41) << "the server's profile is the account's";
    EXPECT_EQ(server->_royalChampion, "Ada");
    EXPECT_EQ(server->_showEventInfo, 1);
    EXPECT_EQ(keychain("eu1terminalID"), terminalID);
    // The push with result 0 is handled before the room join, but its data are used only after it:
    // the profile and sign-up lines come behind onRoomJoin().
    const Lines order{"GameServer::onConnection() -> success[true]",
                      "GameServer::login()",
                      "handleLogin() -> Success",
                      "GameServer::onRoomJoin() -> name[Lobby]",
                      "onLogin() -> loading server profile...",
                      "GameLogic::resetSceneLayer()",
                      "onRoomJoin() -> player signed up",
                      "GameAnalytics::eventRegistration()",
                      "You was joined into Lobby room"};
    int last = -1;
    for (const std::string& line : order) {
        // Each line must stand behind the one before it, so the loop proves the order and not only
        // that the lines exist.
        const int at = log.indexOf(line);
        EXPECT_GT(at, last) << line;
        last = at;
    }
    // "useModifiers" is one of the login parameters, so a log line holding it would mean that the
    // parameters, terminal id included, had been printed.
    for (const std::string& line : log.lines()) {
        EXPECT_EQ(line.find("useModifiers"), std::string::npos) << "no login parameters logged: " << line;
    }
}

TEST_F(GameServerTest, PingGoesTwoSecondsAfterTheJoinThenFourSecondsAfterEachReply) {
    // The delay falls between two frames on purpose: a ping sent at 2.0 s is due at 2.25 s and
    // delivered by the frame at 2.3 s. That is why the lag is 300 and not 250.
    ScriptedGameServer::answer("cmd_profile", "ping", VariantMap(), 0.25);
    connectAndLogIn();
    ScriptedGameServer::clearRecordedRequests();
    // 19 frames pass without a ping; the twentieth, run below, reaches 2 s.
    run(1.9f);
    EXPECT_TRUE(requests("extension").empty()) << "no ping before 2 s";
    run(0.1f);
    ASSERT_EQ(requests("extension").size(), 1u);
    EXPECT_EQ(params(0), "{cmd: UTF_STRING \"ping\"}");
    run(0.3f); // the reply, 0.25 s later, arrives with the next frame
    EXPECT_EQ(server->_lastLag, 300) << "the round trip in whole frames of the test clock";
    ScriptedGameServer::clearRecordedRequests();
    // The wait runs from the reply, not from the last ping: 39 quiet frames, then the fortieth
    // sends.
    run(3.9f);
    EXPECT_TRUE(requests("extension").empty());
    run(0.1f);
    EXPECT_EQ(requests("extension").size(), 1u) << "4 s after the reply";
}

TEST_F(GameServerTest, ThreeFailedConnectionsRotateTheAddressesAndTheFourthGoesToTheLoadingScreen) {
    // The loading screen, on a package without its images, asking an update location
    // that is not there.
    PackageLines::expectNoLoadingResources();
    ScriptedGameServer::setAcceptConnections(false);
    LogCapture log;
    logic->runLogic(); // re-creates the client and connects
    // The 4.8 s and 0.3 s steps lie on both sides of the 5 s wait with a little slack. Beginning
    // with the one connect made by runLogic(), the count goes from 1 to 2, 2 to 3 and 3 to 4.
    for (int attempt = 0; attempt < 3; ++attempt) {
        frame(0.0f);
        run(4.8f);
        EXPECT_EQ(requests("connect").size(), static_cast<size_t>(attempt + 1)) << "waits 5 s, attempt " << attempt;
        run(0.3f);
        EXPECT_EQ(requests("connect").size(), static_cast<size_t>(attempt + 2)) << "attempt " << attempt;
    }
    frame(0.0f);
    // Four connects over three addresses: the index runs 0, 1, 2 and wraps to 0, which is also
    // what the stored option holds at the end.
    EXPECT_EQ(requests("connect"), (Lines{"connect eu1-a.game.example:9933 zone=KelvarraZone580 flag=true",
                                          "connect eu1-b.game.example:9933 zone=KelvarraZone580 flag=true",
                                          "connect eu1-c.game.example:9933 zone=KelvarraZone580 flag=true",
                                          "connect eu1-a.game.example:9933 zone=KelvarraZone580 flag=true"}));
    // Three failures were each followed by a new connect; the failure of the fourth stops the
    // logic and opens the loading screen.
    EXPECT_TRUE(log.contains("GameLogic::stopLogic()"));
    EXPECT_FALSE(logic->_isRunning);
    auto* loading = dynamic_cast<MenuLoading*>(GameLogicTestAccess::currentScene(logic));
    ASSERT_NE(loading, nullptr);
    // The same screen that a stopped server leads to, but not in its maintenance form.
    EXPECT_FALSE(loading->isMaintenance());
    EXPECT_EQ(Options::GetInstance()->GetOption(Options::STORE_SERVER_URL_INDEX).asInt(), 0);
}

TEST_F(GameServerTest, WatchdogReCreatesTheClientMovesToTheNextAddressAndConnectsTwoSecondsLater) {
    connectAndLogIn(); // no ping is ever answered
    ScriptedGameServer::clearRecordedRequests();
    LogCapture log;
    // 249 frames with no ping answered; the next one completes the 25 s after which the watchdog
    // fires.
    run(24.9f);
    EXPECT_FALSE(log.contains("delayToReinit fired"));
    run(0.1f);
    EXPECT_TRUE(log.contains("delayToReinit fired"));
    EXPECT_TRUE(log.contains("GameServer::reinit()"));
    // The reinit ends the session at once but does not connect yet. The connect follows 2 s later
    // and goes to the second address.
    EXPECT_FALSE(server->_loggedIn);
    EXPECT_TRUE(requests("connect").empty());
    run(2.0f);
    EXPECT_EQ(requests("connect"), (Lines{"connect eu1-b.game.example:9933 zone=KelvarraZone580 flag=true"}));
    // The login scripted by connectAndLogIn() serves this connection as well: one frame for the
    // connection result, one for the login's events.
    frame(0.0f);
    frame(0.0f);
    const Lines logins = requests("login");
    ASSERT_EQ(logins.size(), 1u);
    EXPECT_EQ(logins[0].rfind("login user=desktop-android-id_" + std::to_string(kSessionStart) + " ", 0), 0u)
        << "the same terminal id logs in again";
    EXPECT_TRUE(server->_loggedIn);
    ScriptedGameServer::clearRecordedRequests();
    // A ping still counted as waiting for its reply would hold back the next one, so the old
    // session's ping has to be forgotten for this request to appear after 2 s.
    run(2.0f);
    EXPECT_EQ(requests("extension").size(), 1u) << "the new session pings although the old ping got no reply";
}

TEST_F(GameServerTest, LagHistoryKeepsTheNewest120Samples) {
    // A delay of 0 still means the next frame: the ping leaves in one update and its reply comes
    // with the following advance(). Hence the 100 ms checked at the end.
    ScriptedGameServer::answer("cmd_profile", "ping", VariantMap(), 0.0);
    connectAndLogIn();
    run(4.0f);
    EXPECT_TRUE(server->_lagSamples.empty()) << "the first sample comes 4 s after the join";
    run(0.1f);
    ASSERT_EQ(server->_lagSamples.size(), 1u);
    // 700 frames are enough to fill the history. At the limit, a new sample at the front costs the
    // oldest one at the back.
    run(70.0f);
    ASSERT_EQ(server->_lagSamples.size(), GameServer::kLagSamplesKept);
    // x is GameLogic's time when the sample was taken, y the lag in milliseconds.
    EXPECT_NEAR(server->_lagSamples.front().x, logic->_time, 0.5f) << "newest first";
    EXPECT_EQ(server->_lagSamples.front().y, 100.0f) << "the pings' round trip, one frame";
}

TEST_F(GameServerTest, ConnectionEventsDropTheSessionAndRetryFiveSecondsLater) {
    LogCapture::expect("GameServer::onLoginError() -> code[3] message[refused]");
    connectAndLogIn();
    ScriptedGameServer::clearRecordedRequests();
    LogCapture log;
    // Due with the next frame. The reason "kick" reaches the session as code 2.
    ScriptedGameServer::loseConnectionAt(ScriptedGameServer::getTime() + 0.1, "kick");
    run(0.1f);
    EXPECT_TRUE(log.contains("GameServer::onConnectionLost() -> reason[2]"));
    EXPECT_TRUE(log.contains("GameLogic::handleConnectionLost()"));
    EXPECT_FALSE(server->_loggedIn);
    // 49 frames bring no connect and the fiftieth brings one: a lost connection waits 5 s before
    // the retry, as a failed one does.
    run(4.9f);
    EXPECT_TRUE(requests("connect").empty());
    run(0.1f);
    EXPECT_EQ(requests("connect").size(), 1u);

    // Set while the new connect is under way, before its login is sent. The first frame below
    // brings the connection result, the second the refusal.
    ScriptedGameServer::refuseLogin(28, "ignored");
    frame(0.0f);
    frame(0.0f);
    EXPECT_TRUE(log.contains("GameServer::onLoginError() -> code[28] message[ignored]"));
    EXPECT_EQ(message(), nullptr) << "code 28 is ignored silently";
    // Called directly, as no further connection is needed to show the other outcome: code 3 puts
    // up a box where code 28 stays silent.
    server->onLoginError(nullptr, 3, "refused");
    ASSERT_NE(message(), nullptr);
    EXPECT_TRUE(message()->isKeptAcrossScenes());
}

// ---- The login results.

struct LoginCase {
    const char* what;
    // Written out in full for each case, because leaving out "result" or "outData" is a case of
    // its own.
    VariantMap push;
    // The relogin request expected (its params described), or "" for none.
    const char* relogin;
    // Checked after the push. Each case starts from T1 and P1, so those values here mean that
    // nothing was stored.
    const char* keychainID;
    const char* keychainPassword;
    const char* logLine;
};

TEST_F(GameServerTest, EachLoginResultDoesItsOwnStep) {
    // Results 5, 7 and 8 have tests of their own, and so has 0 with its data. Of the results here
    // only 2, 4 and 6 log in again, and only when their data are complete. Result 2 leaves the
    // keychain alone, 4 replaces the password, 6 replaces both id and password.
    const LoginCase cases[] = {
        {"Fail", {{"result", 1}, {"terminalID", ""}, {"password", ""}}, "", "T1", "P1", "handleLogin() -> Fail"},
        {"NewTerminalPassword: the word is appended, nothing stored",
         {{"result", 2}, {"terminalID", ""}, {"password", "abc"}},
         "password: UTF_STRING \"abcfathom\"",
         "T1",
         "P1",
         "handleLogin() -> NewTerminalPassword"},
        {"NewTerminalPassword without a password is a Fail",
         {{"result", 2}, {"terminalID", ""}, {"password", ""}},
         "",
         "T1",
         "P1",
         "GameServer::handleLogin() -> NewTerminalPassword without a password, taken as Fail"},
        {"NewTerminalPasswordInvalid",
         {{"result", 3}, {"terminalID", ""}, {"password", ""}},
         "",
         "T1",
         "P1",
         "handleLogin() -> NewTerminalPasswordInvalid"},
        {"TerminalPassword stores the password, then logs in again",
         {{"result", 4}, {"terminalID", ""}, {"password", "new"}},
         "password: UTF_STRING \"new\"",
         "T1",
         "new",
         "handleLogin() -> TerminalPassword"},
        {"TerminalPassword without a password is a Fail",
         {{"result", 4}, {"terminalID", ""}, {"password", ""}},
         "",
         "T1",
         "P1",
         "GameServer::handleLogin() -> TerminalPassword without a password, taken as Fail"},
        {"TerminalRestore takes the server's pair",
         {{"result", 6}, {"terminalID", "T2"}, {"password", "P2"}},
         "password: UTF_STRING \"P2\"",
         "T2",
         "P2",
         "handleLogin() -> TerminalRestore"},
        {"TerminalRestore without a terminal id is a Fail",
         {{"result", 6}, {"terminalID", ""}, {"password", "P2"}},
         "",
         "T1",
         "P1",
         "GameServer::handleLogin() -> TerminalRestore without a terminal id or password, taken as Fail"},
        {"an unknown result",
         {{"result", 9}, {"terminalID", ""}, {"password", ""}},
         "",
         "T1",
         "P1",
         "handleLogin() -> Undefined"},
        {"no result at all",
         {{"terminalID", "X"}, {"password", "Y"}},
         "",
         "T1",
         "P1",
         "ServerReply::hasKeys() -> [login] ignored, missing key [result]"},
        {"Success without login data",
         {{"result", 0}, {"terminalID", ""}, {"password", ""}},
         "",
         "T1",
         "P1",
         "ServerReply::hasKeys() -> [login] ignored, missing key [outData]"},
    };
    for (const LoginCase& c : cases) {
        SCOPED_TRACE(c.what);
        // Undoes what an earlier case has stored, such as the T2 and P2 of the restore.
        server->setTerminalID("T1", "P1");
        ScriptedGameServer::clearRecordedRequests();
        LogCapture log;
        deliver("login", c.push);
        EXPECT_TRUE(log.contains(c.logLine));
        const Lines sent = requests("extension");
        if (*c.relogin == '\0') {
            EXPECT_TRUE(sent.empty());
        } else {
            ASSERT_EQ(sent.size(), 1u);
            // The relogin is an extension request on cmd_profile, not a second login through the
            // facade. It goes out although the session is not logged in, a state in which ordinary
            // commands are held back.
            EXPECT_EQ(sent[0].rfind("extension cmd_profile room=none ", 0), 0u);
            const std::string described = params(0);
            // The command is "login" and the login parameters sit one level down, in inData. Of
            // those only the piece named by the case is compared.
            EXPECT_NE(described.find("cmd: UTF_STRING \"login\""), std::string::npos) << described;
            EXPECT_NE(described.find("inData: SFS_OBJECT {"), std::string::npos) << described;
            EXPECT_NE(described.find(c.relogin), std::string::npos) << described;
        }
        EXPECT_EQ(keychain("eu1terminalID"), c.keychainID);
        EXPECT_EQ(keychain("eu1password"), c.keychainPassword);
        // Result 2 puts the word into its request, so that is the case in which it could slip into
        // the log.
        for (const std::string& line : log.lines()) {
            EXPECT_EQ(line.find(kWord), std::string::npos) << "the word is never logged: " << line;
        }
    }
}

TEST_F(GameServerTest, AnInvalidTerminalPasswordForgetsTheIdentityAndTellsThePlayer) {
    PackageLines::expectNoBattleResources();
    LogCapture::expect("GameServer::handleLogin() -> fatal error: the terminal password is invalid");
    // A stored pair and an account in the profile give the test something to see forgotten.
    server->setTerminalID("T1", "P1");
    GamePlayer::getInstance()->getProfile()["ID"] = 41;
    // The counter need not start at 0, so only its rise by one is checked.
    const int resets = GamePlayer::getInstance()->getResetProfileCount();
    LogCapture log;
    deliver("login", VariantMap{{"result", 5}, {"terminalID", ""}, {"password", ""}});
    EXPECT_TRUE(log.contains("Profile error: Your profile not found on server. Resetting profile..."));
    EXPECT_EQ(GamePlayer::getInstance()->getResetProfileCount(), resets + 1);
    EXPECT_EQ(keychain("eu1terminalID"), "");
    EXPECT_EQ(keychain("eu1password"), "");
    MenuMessage* box = message();
    ASSERT_NE(box, nullptr);
    EXPECT_EQ(box->getLocalZOrder(), 15);
    EXPECT_TRUE(box->isKeptAcrossScenes());
    // Calls the box's callback by hand, in place of the player's answer; the disconnect and the
    // scene reset are looked for after it.
    box->_resultCallback(box);
    EXPECT_TRUE(log.contains("GameServer::disconnect()"));
    EXPECT_TRUE(log.contains("GameLogic::resetSceneLayer()"));
    for (const std::string& line : log.lines()) {
        EXPECT_EQ(line.find("P1"), std::string::npos) << "the password is never logged: " << line;
    }
}

TEST_F(GameServerTest, AStoppedServerLeavesToTheMaintenanceScreen) {
    // The loading screen, on a package without its images.
    PackageLines::expectNoLoadingResources();
    // The logic has to be running first, or _isRunning being false afterwards would show nothing.
    logic->runLogic();
    deliver("login", VariantMap{{"result", 7}, {"terminalID", ""}, {"password", ""}});
    EXPECT_FALSE(logic->_isRunning);
    auto* loading = dynamic_cast<MenuLoading*>(GameLogicTestAccess::currentScene(logic));
    ASSERT_NE(loading, nullptr);
    EXPECT_TRUE(loading->isMaintenance());
}

TEST_F(GameServerTest, ABlockedAccountShowsItsTimeLeftUnlessTheBlockHasNoEnd) {
    PackageLines::expectNoBattleResources();
    struct Case {
        int timeLeft;
        bool timeLine;
    };
    // A block with kBlockedForever must give no time line; 3600 must give one that begins with 1.
    for (const Case& c : {Case{GameServer::kBlockedForever, false}, Case{3600, true}}) {
        SCOPED_TRACE(c.timeLeft);
        deliver("login",
                VariantMap{{"result", 8},
                           {"terminalID", ""},
                           {"password", ""},
                           {"outData", VariantMap{{"Name", "Ada"}, {"SupportID", "S-1"}, {"timeLeft", c.timeLeft}}}});
        MenuMessage* box = message();
        ASSERT_NE(box, nullptr);
        // The account's name leads to the label that holds the whole message, so the text can be
        // compared line by line.
        const std::string text = labelWith(box, "Ada");
        const std::string expected = "LS_YOUR_ACCOUNT_BLOCKED\nAda\nS-1";
        if (c.timeLine) {
            // Only the beginning is compared, as the time text may go on after the 1. The endless
            // block is compared whole, so an extra line would show there.
            EXPECT_EQ(text.rfind(expected + "\nLS_ACCOUNT_BLOCKED_TIMELEFT 1", 0), 0u) << text;
        } else {
            EXPECT_EQ(text, expected);
        }
        LogCapture log;
        box->_resultCallback(box);
        // The site address from the manifest with "/faq/" added.
        EXPECT_EQ(engine::Application::getInstance()->getLastOpenedURL(), "https://site.example/faq/");
        EXPECT_TRUE(log.contains("GameLogic::resetSceneLayer()"));
        // Both rounds' boxes have the same name. Left in place, the first could be found again by
        // message() in the second round.
        box->removeFromParent();
    }
}

TEST_F(GameServerTest, AnEmptyPasswordInTheLoginDataKeepsTheIdentity) {
    server->setTerminalID("T1", "P1");
    LogCapture log;
    // This password belongs to the login data in outData. It is not the "password" of the push
    // itself, which scriptLogin() leaves empty in both logins here.
    connectAndLogIn(VariantMap{{"password", ""}});
    EXPECT_TRUE(log.contains("GameServer::onRoomJoin() -> empty password in the login data, identity kept"));
    EXPECT_EQ(keychain("eu1password"), "P1");
    // Cleared so that the check inside connectAndLogIn() speaks for the second login and not for
    // the first.
    server->_loggedIn = false;
    connectAndLogIn(VariantMap{{"password", "P9"}});
    EXPECT_EQ(keychain("eu1password"), "P9");
}

// ---- The terminal identity.

TEST_F(GameServerTest, TheOldPairMovesToTheServersEntriesBeforeItIsEmptied) {
    // The old entries carry no server id in their names. Asking the session for its identity moves
    // them to the entries that begin with "eu1".
    PlatformHelper::setKeychainValue("terminalID", "OLD");
    PlatformHelper::setKeychainValue("password", "OLDPW");
    // The two writes above pass through the same recorded call and must not be counted with those
    // of the move.
    JvmEnvironment::clearRecordedCalls();
    EXPECT_EQ(server->getTerminalID(), "OLD");
    EXPECT_EQ(server->getPassword(), "OLDPW");
    EXPECT_EQ(keychain("eu1terminalID"), "OLD");
    EXPECT_EQ(keychain("eu1password"), "OLDPW");
    EXPECT_EQ(keychain("terminalID"), "");
    EXPECT_EQ(keychain("password"), "");
    // The order matters: if the old pair were emptied first, a break between the writes would lose
    // the account. The record holds the keys, not the values, so the values are checked separately
    // above.
    EXPECT_EQ(JvmEnvironment::recordedCalls(), (Lines{"setKeychainValue:eu1terminalID", "setKeychainValue:eu1password",
                                                      "setKeychainValue:terminalID", "setKeychainValue:password"}))
        << "the new entries are written first";
}

TEST_F(GameServerTest, WithoutAStoredIdentityTheCachedAccountsOrANewOneIsUsed) {
    GamePlayer::getInstance()->getProfile() = VariantMap{{"TerminalID", "CACHED"}, {"Password", "CPW"}};
    // Asking for the id is enough to store the whole pair; the password is in the keychain before
    // getPassword() is ever called.
    EXPECT_EQ(server->getTerminalID(), "CACHED");
    EXPECT_EQ(keychain("eu1password"), "CPW");

    // Starts over with neither source left: the session is ended, the device's entries are reset
    // and the cached profile is emptied.
    GameServer::end();
    JvmEnvironment::callStaticVoid(kActivity, "resetDevice", "()V");
    GamePlayer::getInstance()->getProfile().clear();
    // The pointer from SetUp() is no longer valid after end(), so the new instance is fetched into
    // the same member.
    server = GameServer::getInstance();
    EXPECT_EQ(server->getTerminalID(), "desktop-android-id_" + std::to_string(kSessionStart));
    EXPECT_EQ(server->getPassword(), "");
    EXPECT_EQ(keychain("eu1terminalID"), "desktop-android-id_" + std::to_string(kSessionStart));
}

// ---- Requests and the registry.

TEST_F(GameServerTest, NothingIsSentOrRegisteredBeforeLogin) {
    Owner owner;
    // No login has taken place. The handler must not be registered either: with no request on its
    // way, it would wait for a reply that does not come or take a later push of that name.
    server->sendProfileCommand("buySteel", VariantMap{{"gold", 10}}, &owner,
                               [&owner](const VariantMap&) { owner.calls.push_back("reply"); });
    server->sendChatCommand("say", VariantMap(), &owner, [](const VariantMap&) {});
    server->sendGameCommand("ready", VariantMap());
    EXPECT_TRUE(requests("extension").empty());
    EXPECT_TRUE(server->getResponses("buySteel").empty());
    // A command of that name arriving now shows from the other side that no handler was kept.
    deliver("buySteel", VariantMap());
    EXPECT_TRUE(owner.calls.empty());
}

TEST_F(GameServerTest, CommandsCarryTheirNameUnderCmdAndGameCommandsGoOnlyToAGameRoom) {
    connectAndLogIn();
    ScriptedGameServer::clearRecordedRequests();
    Owner owner;
    server->sendProfileCommand("buySteel", VariantMap{{"cmd", "other"}, {"gold", 10}}, &owner,
                               [](const VariantMap&) {});
    // The last argument names the reply when it differs from the command. The handler is then
    // filed under "sayReply" only.
    server->sendChatCommand(
        "say", VariantMap{{"text", "hi"}}, &owner, [](const VariantMap&) {}, "sayReply");
    LogCapture log;
    // The scripted login has joined the lobby, which is not a game room, so this command is
    // dropped with a log line. The two requests counted below are the earlier ones.
    server->sendGameCommand("ready", VariantMap{{"x", 1}});
    EXPECT_TRUE(log.contains("sendGameCommand() -> last joined room[Lobby] is not game"));
    const Lines sent = requests("extension");
    ASSERT_EQ(sent.size(), 2u);
    EXPECT_EQ(sent[0].rfind("extension cmd_profile room=none ", 0), 0u);
    EXPECT_EQ(sent[1].rfind("extension cmd_chat room=none ", 0), 0u);
    EXPECT_EQ(params(0), "{cmd: UTF_STRING \"buySteel\", gold: INT 10}") << "\"cmd\" is overwritten";
    EXPECT_EQ(params(1), "{cmd: UTF_STRING \"say\", text: UTF_STRING \"hi\"}");
    EXPECT_EQ(server->getResponses("buySteel").size(), 1u);
    EXPECT_EQ(server->getResponses("sayReply").size(), 1u) << "the response name given";
    EXPECT_TRUE(server->getResponses("say").empty());
}

TEST_F(GameServerTest, AGameCommandGoesToTheGameRoomWithoutCmd) {
    // Stands for a wait left over from joining a battle; entering the game room must set it to 0.
    logic->_battleJoinTimer = 12.0f;
    // Scripted by hand, because connectAndLogIn() joins the lobby and this test needs a game room,
    // here with id 9. The push has no terminalID or password: a Success does without them.
    ScriptedGameServer::answerLogin(7, VariantMap());
    ScriptedGameServer::pushAfterLogin("login", VariantMap{{"result", 0}, {"outData", VariantMap()}});
    ScriptedGameServer::joinRoomAfterLogin(9, "Battle", true);
    LogCapture log;
    server->reinit();
    server->connect();
    frame(0.0f);
    frame(0.0f);
    ASSERT_TRUE(server->_loggedIn);
    EXPECT_TRUE(log.contains("You was joined into game room"));
    EXPECT_EQ(logic->_battleJoinTimer, 0.0f);
    ScriptedGameServer::clearRecordedRequests();
    server->sendGameCommand("ready", VariantMap{{"x", 1}});
    const Lines sent = requests("extension");
    ASSERT_EQ(sent.size(), 1u);
    // The command's name is part of the extension name and the room id goes along with it, so the
    // parameters stay as the caller gave them.
    EXPECT_EQ(sent[0].rfind("extension cmd_room.ready room=9 ", 0), 0u);
    EXPECT_EQ(params(0), "{x: INT 1}");
}

TEST_F(GameServerTest, TheSameOwnerKeepsOneEntryAndTwoOwnersRunInRegistrationOrder) {
    // Set by hand: sending is open only to a logged-in session, and this test is about the
    // registry, not the connection.
    server->_loggedIn = true;
    Owner first;
    Owner second;
    server->sendProfileCommand("buy", VariantMap(), &first,
                               [&first](const VariantMap&) { first.calls.push_back("a"); });
    // Same command and same owner, so this handler takes the place of the first one and "a" is
    // never recorded.
    server->sendProfileCommand("buy", VariantMap(), &first,
                               [&first](const VariantMap&) { first.calls.push_back("b"); });
    // The last argument tells the two kinds of handler apart: false is used up by one reply, true
    // stays for further pushes. This handler writes into the first owner's list, so that one list
    // shows the order of both.
    server->addResponseHandler(
        "buy", &second, [&first](const VariantMap&) { first.calls.push_back("second"); }, false);
    ASSERT_EQ(server->getResponses("buy").size(), 2u);
    // With this controller alive, the second "buy", which finds no handler left, ends in the
    // handleServerCommand() log line checked below.
    auto* online = new GameControllerServer();
    LogCapture log;
    // Runs both entries and removes them, as neither is a push handler.
    deliver("buy", VariantMap());
    EXPECT_EQ(first.calls, (Lines{"b", "second"}));
    EXPECT_TRUE(server->getResponses("buy").empty());
    deliver("buy", VariantMap());
    EXPECT_EQ(first.calls.size(), 2u) << "the second reply finds nobody waiting";
    EXPECT_TRUE(log.contains("handleServerCommand(buy) -> BattleScene null")) << "and goes the unclaimed way";
    delete online;
}

TEST_F(GameServerTest, ADestroyedOwnerIsNeverCalledEvenMidDispatch) {
    server->_loggedIn = true;
    Lines calls;
    // On the heap, so that it can be destroyed in the middle of a dispatch while its own handler
    // is still to come.
    auto victim = std::make_unique<Owner>();
    Owner killer;
    server->addResponseHandler(
        "news", &killer,
        [&](const VariantMap&) {
            calls.push_back("killer");
            // This handler was registered first and so runs first. When the dispatch reaches the
            // next entry the owner behind it is gone, which has to be noticed before the call and
            // not only at the start of the dispatch.
            victim.reset();
        },
        true);
    server->addResponseHandler(
        "news", victim.get(), [&calls](const VariantMap&) { calls.push_back("victim"); }, false);
    deliver("news", VariantMap());
    EXPECT_EQ(calls, (Lines{"killer"}));
    ASSERT_EQ(server->getResponses("news").size(), 1u) << "the push handler stays";

    {
        // The simpler case: the owner goes at the end of this block, before its command is
        // delivered.
        auto owner = std::make_unique<Owner>();
        server->addResponseHandler(
            "alone", owner.get(), [&calls](const VariantMap&) { calls.push_back("alone"); }, false);
    }
    MenuHarbourBattle harbour;
    LogCapture::expect("preloadSound() -> file 'sounds/ui/battle_alarm.ogg' not found");
    deliver("harbourStartStage", VariantMap());
    deliver("alone", VariantMap());
    // Still the one call of the killer: "alone" reached nobody.
    EXPECT_EQ(calls.size(), 1u);
    EXPECT_FALSE(harbour.paused) << "the assault screen takes its own";
}

TEST_F(GameServerTest, ACommandResentFromItsCallbackKeepsItsNewHandler) {
    server->_loggedIn = true;
    Owner owner;
    int replies = 0;
    // A named std::function, because the handler passes itself on when it sends again. It is
    // captured by reference and so has to live through both deliveries.
    std::function<void(const VariantMap&)> onReply = [&](const VariantMap&) {
        ++replies;
        if (replies == 1) {
            // Registers the same name and owner while the first reply is still being dispatched.
            // If the used entries were cleared by name or owner afterwards, this new one would go
            // with them and the second reply would be lost.
            server->sendProfileCommand("poll", VariantMap(), &owner, onReply);
        }
    };
    server->sendProfileCommand("poll", VariantMap(), &owner, onReply);
    deliver("poll", VariantMap());
    ASSERT_EQ(server->getResponses("poll").size(), 1u) << "the entry registered during the dispatch stays";
    deliver("poll", VariantMap());
    EXPECT_EQ(replies, 2);
    EXPECT_TRUE(server->getResponses("poll").empty());
}

TEST_F(GameServerTest, OnlyRepliesMeasureTheLagAndAReplaceOfAPushLeavesNoHandler) {
    server->_loggedIn = true;
    // A value that no step below would produce, so an unwanted change shows.
    server->_lastLag = 55;
    Owner owner;
    server->addResponseHandler(
        "state", &owner, [](const VariantMap&) {}, true);
    // Moves the clock by 500 ms without a frame. If pushes were measured, the lag could not stay
    // at 55.
    micros() += 500000;
    deliver("state", VariantMap());
    EXPECT_EQ(server->_lastLag, 55) << "a push never changes the lag";
    // Same name and same owner, so this one-shot entry takes the place of the push handler. The
    // clock has not moved before the reply, which gives the lag of 0.
    server->sendProfileCommand("state", VariantMap(), &owner, [](const VariantMap&) {});
    deliver("state", VariantMap());
    EXPECT_EQ(server->_lastLag, 55) << "a lag of 0 ms changes nothing";
    EXPECT_TRUE(server->getResponses("state").empty()) << "the one-shot entry replaced the push";
    server->sendProfileCommand("state", VariantMap(), &owner, [](const VariantMap&) {});
    // 120000 microseconds between request and reply make a lag of 120 ms.
    micros() += 120000;
    LogCapture log;
    deliver("state", VariantMap());
    EXPECT_EQ(server->_lastLag, 120);
    EXPECT_TRUE(log.contains("lag 120 [state]"));
}

TEST_F(GameServerTest, APushMissingARequiredKeyChangesNothingAndIsLogged) {
    LogCapture::expect("ServerReply::hasKeys() -> [setPlayerOnline] ignored, missing key [playerID]");
    // A complete push comes first: with player 12 online, a wrong change by one of the incomplete
    // pushes would be seen.
    deliver("setPlayerOnline", VariantMap{{"playerID", 12}, {"online", true}});
    ASSERT_TRUE(server->isPlayerOnline(12));
    LogCapture log;
    // Reading the missing "online" as false would mark the player offline, so the key has to be
    // checked before the value is used.
    deliver("setPlayerOnline", VariantMap{{"playerID", 12}});
    EXPECT_TRUE(server->isPlayerOnline(12));
    EXPECT_TRUE(log.contains("ServerReply::hasKeys() -> [setPlayerOnline] ignored, missing key [online]"));
    deliver("setPlayerOnline", VariantMap{{"online", false}});
    EXPECT_TRUE(server->isPlayerOnline(12)) << "no player id is not player 0";
    // With both keys present the same command takes effect, which shows that the earlier ones were
    // turned away for the missing key alone.
    deliver("setPlayerOnline", VariantMap{{"playerID", 12}, {"online", false}});
    EXPECT_FALSE(server->isPlayerOnline(12));
}

} // namespace
