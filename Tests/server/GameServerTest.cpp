// The publisher manifest and the choice of publisher, server, address and update
// location, with the choices kept in the options; the server clock and the royal
// battle hours; the result names. No Java here: the session's client is the inert one
// of a run without the app (the session's traffic is tested in the JVM suite).
#include "server/GameServer.h"
#include "PackageLines.h"

#include "GameDataInstall.h"
#include "LogCapture.h"
#include "ShipStates.h"
#include "TempDir.h"

#include "battle/scene/BattleScene.h"
#include "battle/world/ShipCache.h"
#include "engine/Clock.h"
#include "engine/FileUtils.h"
#include "foundation/GameLogic.h"
#include "foundation/Options.h"
#include "foundation/Zarezaduv.h"

#include <gtest/gtest.h>

#include <limits>

#include <cstdint>

namespace {

using Names = std::vector<std::string>;

// The default manifest folder: its three publishers are CHINA with no servers, QUORVANTIS with
// eu1, us1 and bare, and TEST with test1. The expected names, addresses and counts below come from
// it, so a change there must be matched here.
const std::string kManifestDir = std::string(KVR_FIXTURES_DIR) + "/manifest/";

// The publisher, the session, the options and the file search paths are static or singletons, so
// they outlive a test. The fixture drops or resets them on both sides of each test, which keeps
// one test's choice from deciding the next one's.
class GameServerTest : public ::testing::Test {
protected:
    // The old options instance is dropped before the writable path moves, so the next options()
    // call builds a new one with the path already at this test's own folder.
    void SetUp() override {
        PackageLines::expectNoPackage();
        GameServer::end();
        Options::destroyInstance();
        engine::FileUtils* files = engine::FileUtils::getInstance();
        files->setWritablePath(writable.path());
        useManifestFolder(kManifestDir);
    }

    // Runs while the writable folder still exists, because gtest destroys the fixture's members
    // after TearDown. The session goes first, then the options it works with.
    void TearDown() override {
        GameServer::end();
        Options::destroyInstance();
        engine::FileUtils::getInstance()->setSearchPaths({});
    }

    // Replaces the whole search list instead of adding to it, so a manifest from the folder used
    // before can't be found by accident.
    static void useManifestFolder(const std::string& folder) {
        engine::FileUtils::getInstance()->setSearchPaths({folder});
    }

    // Fetched anew at each use, since SetUp and TearDown destroy the instance and a kept pointer
    // would dangle.
    static Options* options() { return Options::GetInstance(); }
    static std::string stored(const std::string& key) { return options()->GetOption(key).asString(); }
    static int storedInt(const std::string& key) { return options()->GetOption(key).asInt(); }

    // The launch's publisher choice with `publisher` stored, then the session.
    static GameServer* start(const std::string& publisher, const std::string& serverID = "") {
        // Both options must be stored before the calls below: initPublisher reads the publisher,
        // and the session picks its server from the stored ID. Leaving out serverID stores an
        // empty one.
        options()->SetOption(Options::STORE_PUBLISHER, publisher);
        options()->SetOption(Options::STORE_SERVER_ID, serverID);
        GameServer::initPublisher();
        return GameServer::getInstance();
    }

    TempDir writable;
};

TEST_F(GameServerTest, PublishersAreListedSortedAndTheStoredOneIsSelected) {
    LogCapture log;
    options()->SetOption(Options::STORE_PUBLISHER, "CHINA");
    GameServer::initPublisher();
    EXPECT_TRUE(log.contains("GameServer::initPublisher()"));
    EXPECT_EQ(GameServer::getPublishers(), (Names{"CHINA", "QUORVANTIS", "TEST"}));
    EXPECT_EQ(GameServer::_publisher, "CHINA");
    EXPECT_EQ(GameServer::getCurrPublisherInfo().at("statusFileName").asString(), "status_cn.txt");
    EXPECT_TRUE(GameServer::getServers().empty());
    // The two constants are one name, which is why the fallback tests can expect the literal
    // QUORVANTIS.
    EXPECT_EQ(GameServer::PUBLISHER_PRODUCTION, GameServer::PUBLISHER_QUORVANTIS);
}

TEST_F(GameServerTest, APublisherTheManifestLacksFallsBackToTheProductionOne) {
    // An unknown name and an empty one take the same path. The second round first overwrites the
    // fallback that the first round stored, so it really starts from an empty name.
    for (const char* storedName : {"NOPE", ""}) {
        SCOPED_TRACE(storedName);
        options()->SetOption(Options::STORE_PUBLISHER, storedName);
        GameServer::initPublisher();
        EXPECT_EQ(GameServer::_publisher, "QUORVANTIS");
        EXPECT_EQ(stored(Options::STORE_PUBLISHER), "QUORVANTIS") << "the fallback is stored";
        EXPECT_EQ(GameServer::getServers().size(), 3u);
    }
}

TEST_F(GameServerTest, WithoutTheFallbackPublisherOrAnyManifestNothingIsSelected) {
    // The second half of the test searches an empty folder, which makes FileUtils report the
    // missing manifest.
    LogCapture::expect("engine::FileUtils -> file not found [game_manifest.plist]");
    useManifestFolder(std::string(KVR_FIXTURES_DIR) + "/manifest_without_production/");
    {
        LogCapture log;
        options()->SetOption(Options::STORE_PUBLISHER, "CHINA");
        GameServer::initPublisher();
        EXPECT_TRUE(log.contains("GameServer::setPublisher() -> neither [CHINA] nor [QUORVANTIS] in the manifest"));
        EXPECT_TRUE(GameServer::getCurrPublisherInfo().empty());
        // The session can be created with no publisher selected. Its getters then give empty
        // strings, so callers need no check of their own before asking.
        GameServer* server = GameServer::getInstance();
        EXPECT_EQ(server->getServerID(), "");
        EXPECT_EQ(server->getServerUrlCurr(), "");
        EXPECT_EQ(server->getUpdateUrl(), "");
        EXPECT_EQ(server->getUpdateStatusFileName(), "");
    }
    // Ends the session made above, so that the second initPublisher runs without one, as at
    // launch.
    GameServer::end();
    TempDir empty;
    useManifestFolder(empty.path());
    LogCapture log;
    GameServer::initPublisher();
    EXPECT_TRUE(log.contains("GameServer::initPublisher() -> no publishers read [game_manifest.plist]"));
    EXPECT_TRUE(GameServer::getPublishers().empty());
    // The name stays set even when nothing was read. Whether a publisher was really found shows in
    // getCurrPublisherInfo, not in _publisher.
    EXPECT_EQ(GameServer::_publisher, "QUORVANTIS");
}

TEST_F(GameServerTest, APublisherWithOneServerAlwaysUsesIt) {
    // TEST doesn't have eu1. With a single server the stored ID isn't consulted, and the ID in use
    // is written back over it; with several servers an unknown ID leaves none chosen, as the next
    // test shows.
    GameServer* server = start("TEST", "eu1");
    EXPECT_EQ(server->getServerID(), "test1");
    EXPECT_EQ(stored(Options::STORE_SERVER_ID), "test1");
    EXPECT_EQ(server->getServerUrlCurr(), "127.0.0.1");
}

TEST_F(GameServerTest, TheStoredServerIsChosenAmongSeveralAndAnUnknownOneLeavesNone) {
    GameServer* server = start("QUORVANTIS", "us1");
    EXPECT_EQ(server->getServerID(), "us1");
    EXPECT_EQ(server->getServer().at("name").asString(), "America");
    EXPECT_EQ(server->getServerUrlCurr(), "us1-a.game.example");

    server->setServerID("gone");
    EXPECT_EQ(server->getServerID(), "");
    EXPECT_FALSE(GameServer::isServerValid(server->getServer()));
    // The map of a missing server isn't empty, so empty() can't tell whether one is chosen;
    // isServerValid has to be asked. In return, code may read "urls" without testing for the key.
    EXPECT_EQ(server->getServer(), (VariantMap{{"urls", VariantVector()}})) << "\"urls\" is always there";
    EXPECT_EQ(stored(Options::STORE_SERVER_ID), "");
    EXPECT_EQ(server->getServerUrlCurr(), "");
}

TEST_F(GameServerTest, ServerLookupCopiesTheEntryAndAddsMissingAddresses) {
    GameServer* server = start("QUORVANTIS", "eu1");
    const VariantMap bare = server->getServerByID("bare");
    EXPECT_EQ(bare, (VariantMap{{"id", "bare"}, {"name", "No addresses"}, {"urls", VariantVector()}}));
    // Validity doesn't depend on having addresses: an entry with an ID and an empty list still
    // counts as a server.
    EXPECT_TRUE(GameServer::isServerValid(bare));
    EXPECT_EQ(server->getServerByID("eu1").at("urls").asValueVector().size(), 3u);
    EXPECT_FALSE(GameServer::isServerValid(server->getServerByID("")));
}

TEST_F(GameServerTest, AddressIndexIsResetWhenOutOfRangeAndWrapsRoundTheList) {
    GameServer* server = start("QUORVANTIS", "eu1");
    struct Step {
        const char* what;
        int storedBefore;
        bool next;
        const char* expectedUrl;
        int storedAfter;
    };
    // eu1 has three addresses, so valid indexes are 0 to 2. Stepping on from 2 gives 3, which
    // wraps to 0; a stored 7 or -3 isn't wrapped but goes straight to 0.
    const Step steps[] = {
        {"index 2 of 3", 2, false, "eu1-c.game.example", 2},
        {"next after 2 wraps", 2, true, "eu1-a.game.example", 0},
        {"next after 0", 0, true, "eu1-b.game.example", 1},
        {"beyond the list: reset and stored", 7, false, "eu1-a.game.example", 0},
        {"below the list: reset and stored", -3, false, "eu1-a.game.example", 0},
    };
    for (const Step& step : steps) {
        SCOPED_TRACE(step.what);
        // Each step stores its own starting index, so no row depends on the one before it.
        options()->SetOption(Options::STORE_SERVER_URL_INDEX, step.storedBefore);
        if (step.next) {
            server->setServerUrlNext();
        }
        // Must come before the check of the stored index: reading the address is what puts an
        // index outside the list back to 0 and stores it.
        EXPECT_EQ(server->getServerUrlCurr(), step.expectedUrl);
        EXPECT_EQ(storedInt(Options::STORE_SERVER_URL_INDEX), step.storedAfter);
    }

    // The index is shared: the next server keeps it while it fits its list.
    options()->SetOption(Options::STORE_SERVER_URL_INDEX, 2);
    // Choosing a server leaves the index alone, so 2 survives here although it lies beyond the
    // list of us1. The correction waits until the address is read, which is why the stored value
    // is checked on both sides of that read.
    server->setServerID("us1");
    EXPECT_EQ(storedInt(Options::STORE_SERVER_URL_INDEX), 2);
    EXPECT_EQ(server->getServerUrlCurr(), "us1-a.game.example");
    EXPECT_EQ(storedInt(Options::STORE_SERVER_URL_INDEX), 0);

    // A server without addresses gives an empty host and an index of 0.
    server->setServerID("bare");
    options()->SetOption(Options::STORE_SERVER_URL_INDEX, 4);
    EXPECT_EQ(server->getServerUrlCurr(), "");
    // With an empty list there is nothing to wrap by, so the step has to handle a count of 0
    // separately; taking a remainder would divide by zero.
    server->setServerUrlNext();
    EXPECT_EQ(storedInt(Options::STORE_SERVER_URL_INDEX), 0);
}

TEST_F(GameServerTest, UpdateLocationsEndWithASlashAndRotate) {
    GameServer* server = start("QUORVANTIS", "eu1");
    EXPECT_EQ(server->getUpdateStatusFileName(), "server_status.txt");
    options()->SetOption(Options::STORE_UPDATE_URL_INDEX, 0);
    EXPECT_EQ(server->getUpdateUrl(), "https://updates-a.example/kvr/") << "a slash is added";

    // The exact comparison of the log below also shows that getUpdateUrl writes no line of its
    // own, since it is called between the step and the check. The logged address is the one after
    // the step, with its slash.
    LogCapture log;
    server->setUpdateUrlNext();
    EXPECT_EQ(storedInt(Options::STORE_UPDATE_URL_INDEX), 1);
    EXPECT_EQ(server->getUpdateUrl(), "https://updates-b.example/kvr/") << "one that has its slash keeps it";
    EXPECT_EQ(log.lines(), Names{"GameServer::setUpdateUrlNext [https://updates-b.example/kvr/]"});
    server->setUpdateUrlNext();
    EXPECT_EQ(storedInt(Options::STORE_UPDATE_URL_INDEX), 0);

    // The manifest gives two locations, so 9 is out of range and is reset on reading, just like
    // the server address index.
    options()->SetOption(Options::STORE_UPDATE_URL_INDEX, 9);
    EXPECT_EQ(server->getUpdateUrl(), "https://updates-a.example/kvr/");
    EXPECT_EQ(storedInt(Options::STORE_UPDATE_URL_INDEX), 0);

    // TEST has neither update locations nor a status file name. The same session pointer goes on
    // being used, because a publisher change doesn't replace the session.
    GameServer::setPublisher("TEST");
    EXPECT_EQ(server->getUpdateUrl(), "");
    EXPECT_EQ(server->getUpdateStatusFileName(), "");
    server->setUpdateUrlNext();
    EXPECT_EQ(storedInt(Options::STORE_UPDATE_URL_INDEX), 0);
}

TEST_F(GameServerTest, ChoosingAServerStartsTheSessionOver) {
    GameServer* server = start("QUORVANTIS", "eu1");
    // Set by hand in place of a login, so that the reset by setServerID can be seen.
    server->_loggedIn = true;
    server->setServerID("us1");
    EXPECT_FALSE(server->_loggedIn);
    EXPECT_EQ(stored(Options::STORE_SERVER_ID), "us1");
}

TEST_F(GameServerTest, APublisherChangeBeforeTheSessionOnlyStoresTheChoice) {
    GameServer::initPublisher();
    options()->SetOption(Options::STORE_SERVER_ID, "us1");
    LogCapture log;
    GameServer::setPublisher("TEST");
    EXPECT_EQ(GameServer::_publisher, "TEST");
    EXPECT_EQ(stored(Options::STORE_PUBLISHER), "TEST");
    // us1 isn't a server of TEST, yet it stays stored: matching the ID to the publisher's list is
    // left to the session, and there is none here.
    EXPECT_EQ(stored(Options::STORE_SERVER_ID), "us1");
    EXPECT_EQ(log.indexOfPrefix("GameServer::GameServer"), -1) << "no session is created for it";
}

TEST_F(GameServerTest, APublisherChangeMovesTheSessionToItsFirstServer) {
    GameServer* server = start("QUORVANTIS", "us1");
    // With the logic stopped the change has nothing to restart; the next test covers the running
    // case.
    GameLogic::getInstance()->_isRunning = false;
    GameServer::setPublisher("CHINA");
    EXPECT_EQ(server->getServerID(), "") << "a publisher without servers leaves none";
    GameServer::setPublisher("QUORVANTIS");
    // The change takes the first server of the list, eu1, and doesn't return to us1, which was in
    // use before the detour through CHINA.
    EXPECT_EQ(server->getServerID(), "eu1");
    EXPECT_EQ(stored(Options::STORE_SERVER_ID), "eu1");
}

TEST_F(GameServerTest, APublisherChangeWhileTheLogicRunsRestartsItAndTellsThePlayer) {
    GameServer* server = start("QUORVANTIS", "us1");
    GameLogic* logic = GameLogic::getInstance();
    // Only the flag is set, without starting the logic, so the runLogic line in the log can come
    // from nothing but the publisher change.
    logic->_isRunning = true;
    LogCapture log;
    GameServer::setPublisher("TEST");
    EXPECT_EQ(server->getServerID(), "test1");
    const int stop = log.indexOf("GameLogic::stopLogic()");
    const int run = log.indexOf("GameLogic::runLogic()");
    const int message = log.indexOf("MessageBox [World server changed] [switched to [TEST]]");
    // The three checks form a chain: stop was found, run comes after it and the message after run.
    // As a missing line gives a negative index, the chain also proves that all three were logged.
    EXPECT_GE(stop, 0);
    EXPECT_GT(run, stop);
    EXPECT_GT(message, run);
    EXPECT_TRUE(logic->_isRunning);
    // The logic is a singleton and would otherwise stay running for the tests that follow.
    logic->stopLogic();
}

// ---- Clock, royal hours and result names.

// 2023-11-14 00:00:00 UTC.
constexpr int64_t kMidnight = 1699920000;

// Freezes the clock at the given second until the next call; the source counts in microseconds.
// The parameter is 64 bits wide because 1699920000 * 1000000 doesn't fit in 32.
void setClock(int64_t seconds) {
    engine::Clock::setSource([seconds] { return seconds * 1000000; });
}

// The clock source is static and outlasts the test. A destructor restores the default even when a
// failed ASSERT leaves the test early.
struct ClockGuard {
    ~ClockGuard() { engine::Clock::setSource({}); }
};

// A successful login with `outData`, then the join of the lobby that applies it.
void logIn(GameServer* server, const VariantMap& outData) {
    // The response alone doesn't move the server clock; joining the lobby does. The given "time"
    // is tied to the engine clock of that moment, so setClock has to be called before logIn.
    server->onExtensionResponse(nullptr, "login",
                                VariantMap{{"result", 0}, {"terminalID", ""}, {"password", ""}, {"outData", outData}});
    SmartFox::Room lobby;
    lobby.id = 1;
    lobby.name = "Lobby";
    server->onRoomJoin(nullptr, lobby);
}

TEST_F(GameServerTest, RoyalBattleOpensInHourZeroOfEachSixHourCycle) {
    ClockGuard guard;
    GameServer* server = start("QUORVANTIS", "eu1");
    struct Case {
        int hour;
        int minute;
        bool open;
        int toOpen;
        int toEnd;
    };
    // At 5:30 the next cycle starts at 6:00, so 30 * 60 = 1800 seconds remain. At 12:59 the hour
    // is 12 mod 6 = 0, open, with 60 seconds left. At 23:45 the wait of 900 seconds runs across
    // midnight.
    const Case cases[] = {
        {0, 10, true, 0, 3000}, {5, 30, false, 1800, 0}, {6, 0, true, 0, 3600},   {1, 0, false, 18000, 0},
        {12, 59, true, 0, 60},  {18, 20, true, 0, 2400}, {23, 45, false, 900, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.hour) + ":" + std::to_string(c.minute));
        // The extra 17 seconds would show in the results if they were counted: at 5:30 the wait
        // would be 1783 instead of 1800.
        setClock(kMidnight + c.hour * 3600 + c.minute * 60 + 17);
        EXPECT_EQ(server->isRoyalBattleOpen(), c.open);
        EXPECT_EQ(server->getTimeToRoyalBattleOpen(), c.toOpen) << "seconds are ignored";
        EXPECT_EQ(server->getTimeToRoyalBattleEnd(), c.toEnd);
    }
}

// The farthest times an int can carry: every sum is made in 64 bits and clamped where it
// becomes an int again (the sanitizer build aborts on an overflow).
TEST_F(GameServerTest, ServerTimesAtTheEndsOfTheIntRangeNeverOverflow) {
    ClockGuard guard;
    setClock(kMidnight);
    GameServer* server = start("QUORVANTIS", "eu1");
    logIn(server,
          VariantMap{{"time", std::numeric_limits<int>::min()}, {"royalHourOffset", std::numeric_limits<int>::min()}});
    EXPECT_EQ(server->getServerTime(), std::numeric_limits<int>::min());
    EXPECT_EQ(server->getServerSeconds(), int64_t{std::numeric_limits<int>::min()});
    // The true difference is 2147483647 + 2147483648 = 4294967295, about twice what an int holds.
    EXPECT_EQ(server->getTimeLeft(std::numeric_limits<int>::max()), std::numeric_limits<int>::max()) << "clamped";
    EXPECT_EQ(server->getTimePoint(-10), std::numeric_limits<int>::min()) << "clamped, not wrapped";
    // Only the hour is set, since that is what the royal hour is worked out from, together with
    // the offset from the login: 0 - (-2147483648) = 2147483648.
    std::tm tm{};
    tm.tm_hour = 0;
    EXPECT_EQ(server->getRoyalBattleCurrHour(tm), 2) << "2147483648 mod 6";
    EXPECT_GE(server->getTimeToRoyalBattleOpen(), 0);

    // Logging in 100 seconds before the time of the checks puts the server clock 100 past the
    // largest int. getServerSeconds returns that true value, while getServerTime has to clamp it.
    setClock(kMidnight - 100);
    logIn(server, VariantMap{{"time", std::numeric_limits<int>::max()}});
    setClock(kMidnight);
    EXPECT_EQ(server->getServerTime(), std::numeric_limits<int>::max()) << "clamped";
    EXPECT_EQ(server->getServerSeconds(), int64_t{std::numeric_limits<int>::max()} + 100);
    EXPECT_EQ(server->getTimeLeft(std::numeric_limits<int>::min()), 0);
}

TEST_F(GameServerTest, TheLoginsRoyalOffsetAndTimeMoveTheServerClock) {
    ClockGuard guard;
    setClock(kMidnight + 5 * 3600);
    GameServer* server = start("QUORVANTIS", "eu1");
    // The server says 6:02 while the local clock says 5:00, so the session has to carry a
    // difference of 3720 seconds. The cast is in range, as the sum stays below 2147483647.
    logIn(server, VariantMap{{"time", static_cast<int>(kMidnight + 5 * 3600 + 3600 + 120)},
                             {"royalHourOffset", 1},
                             {"timeToServerUpgrade", 90}});
    EXPECT_TRUE(server->_loggedIn);
    EXPECT_EQ(server->getServerTime(), kMidnight + 6 * 3600 + 120);
    const std::tm tm = server->getServerGmtime();
    EXPECT_EQ(tm.tm_hour, 6);
    EXPECT_EQ(tm.tm_min, 2);
    EXPECT_EQ(server->getRoyalBattleCurrHour(tm), 5) << "(6 - 1) mod 6";
    EXPECT_FALSE(server->isRoyalBattleOpen());
    // The offset of 1 moves the opening from 6:00 to 7:00 server time. At 6:02 that leaves 58
    // minutes, 3480 seconds.
    EXPECT_EQ(server->getTimeToRoyalBattleOpen(), 3600 - 120);
    EXPECT_EQ(server->getTimeLeft(server->getServerTime() + 10), 10);
    EXPECT_EQ(server->getTimeLeft(server->getServerTime() - 5), 0) << "never below 0";
    EXPECT_EQ(server->getTimePoint(7), server->getServerTime() + 7);

    EXPECT_EQ(server->_serverUpgradeTime, 90.0f);
    // 90 - 89.5 is exact in binary floating point, so comparing the floats for equality is sound.
    // The next update takes 1.0 from the remaining 0.5 and would give -0.5 without the stop at 0.
    server->update(89.5f);
    EXPECT_EQ(server->_serverUpgradeTime, 0.5f);
    server->update(1.0f);
    EXPECT_EQ(server->_serverUpgradeTime, 0.0f) << "the countdown stops at 0";
    server->disconnect();
}

TEST_F(GameServerTest, ResultNamesAndUndefinedOutsideTheEnumerations) {
    // The position in the array is the enumeration's value, so the order matters. A result added
    // to the enumeration also moves the first value expected to be "Undefined", which is 9 here.
    const char* login[] = {"Success",
                           "Fail",
                           "NewTerminalPassword",
                           "NewTerminalPasswordInvalid",
                           "TerminalPassword",
                           "TerminalPasswordInvalid",
                           "TerminalRestore",
                           "ServerStopped",
                           "PlayerBlocked"};
    for (int i = 0; i < 9; ++i) {
        EXPECT_STREQ(toString(static_cast<LoginResult>(i)), login[i]) << i;
    }
    EXPECT_STREQ(toString(static_cast<LoginResult>(9)), "Undefined");
    EXPECT_STREQ(toString(static_cast<LoginResult>(-1)), "Undefined");
    const char* harbour[] = {"Success", "NotFound", "NoRangePoints", "Online", "Protected"};
    for (int i = 0; i < 5; ++i) {
        EXPECT_STREQ(toString(static_cast<HarbourResult>(i)), harbour[i]) << i;
    }
    EXPECT_STREQ(toString(static_cast<HarbourResult>(5)), "Undefined");
}

TEST_F(GameServerTest, TheSessionWaitsForItsOwnPushesFromTheStart) {
    GameServer* server = start("QUORVANTIS", "eu1");
    const char* pushes[] = {"login",
                            "setPlayerOnline",
                            "resources",
                            "startHarbourOnlineBattle",
                            "finishHarbourOnlineBattle",
                            "battleJoin",
                            "battleInvite",
                            "battleNotStarted",
                            "duelInvite",
                            "loadBattle",
                            "shipState",
                            "serverMaintenance",
                            "globalMessage",
                            "languageMessage",
                            "adminMessage",
                            "privateMessage",
                            "serverMessage",
                            "deleteGlobalMessage",
                            "deleteLanguageMessage",
                            "deletePrivateMessage",
                            "deleteClanMessage"};
    for (const char* push : pushes) {
        // Other delegates may wait for the same name, so only the session's own entries are
        // counted. Exactly one is wanted: with none the push would go unanswered by the session,
        // with two it would be registered twice.
        int own = 0;
        for (const GameServer::Response& entry : server->getResponses(push)) {
            if (entry.delegate == server) {
                ++own;
                EXPECT_TRUE(entry.persistent) << push;
                EXPECT_EQ(entry.name, push);
            }
        }
        EXPECT_EQ(own, 1) << push;
    }
}

TEST_F(GameServerTest, APlayerLeavingABattleRoomLosesTheirShip) {
    PackageLines::expectNoBattleResources();
    PackageLines::expectNoBattleResources();
    TempDir gameData;
    ASSERT_TRUE(installGameData(gameData, {"kvr_dbase_battle.sql"}));
    // The manifest folder is named again because setSearchPaths replaces the list; without it no
    // publisher could be read for start().
    engine::FileUtils::getInstance()->setSearchPaths({kManifestDir, gameData.path() + "/"});
    // Dropped after the search paths change, so that an instance made by an earlier test isn't
    // used in place of one built with this game data.
    Zarezaduv::destroyInstance();
    GameServer* server = start("QUORVANTIS", "eu1");
    BattleScene* battle = BattleScene::create(std::string(), VariantMap(), false, true);
    ASSERT_NE(battle, nullptr);
    // Holds a reference for the length of the test, matched by the release at the end. The ships
    // reference below points into the scene's cache and must not be used after that release.
    battle->retain();
    ShipCache& ships = *battle->shipCache;
    VariantMap state = onlineShipState(1001, 12, 1);
    // Ties the ship to user 5, the ID the cache is asked for and the one both users below carry.
    state["userID"] = Variant(5);
    Ship* ship = ships.createShipServer(state);
    ASSERT_NE(ship, nullptr);
    // Copied while the ship exists: after its player's exit the pointer can no longer be used, but
    // the ID still serves for the lookup and the expected log line.
    const int shipID = ship->getLocalID();
    SmartFox::User other;
    other.id = 5;
    other.name = "Ada";
    // Same ID and name as the other user, so the isItMe flag alone makes the difference between
    // the two exits from the battle room.
    SmartFox::User me = other;
    me.isItMe = true;
    SmartFox::Room room;
    room.id = 9;
    room.name = "Battle";
    // A game room isn't yet a battle room: isBattle is still unset for the first exit, and that
    // flag is what lets an exit remove a ship.
    room.isGame = true;

    server->onUserExitRoom(nullptr, other, room);
    EXPECT_EQ(ships.getShipIDByUserID(5), shipID) << "a room not flagged as a battle changes nothing";
    room.isBattle = true;
    server->onUserExitRoom(nullptr, me, room);
    EXPECT_EQ(ships.getShipIDByUserID(5), shipID) << "the player's own exit changes nothing";
    LogCapture log;
    server->onUserExitRoom(nullptr, other, room);
    // The ship has to be gone from both lookups, by user and by its own ID; -1 stands for a user
    // without a ship.
    EXPECT_EQ(ships.getShipIDByUserID(5), -1);
    EXPECT_EQ(ships.getShipByID(shipID), nullptr);
    EXPECT_TRUE(log.contains("GameServer::onUserExitRoom() delete user 5 Ada shipID " + std::to_string(shipID)));
    battle->release();
    // The instance was made with the temporary game data, whose folder goes away with this test,
    // so later tests must not inherit it.
    Zarezaduv::destroyInstance();
}

} // namespace
