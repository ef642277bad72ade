// The account's commands on the wire and back: a fresh account logs in through the real
// SmartFox facade and the app's Java handler to the scripted game server, picks its
// nation, and sends ship, building and account commands. Each test checks the request
// the server received (extension, command and every parameter with its SmartFox type)
// and what the account made of the server's answer once it came back through the
// bridge as a value map.
//
// The game data are the fixture database, built here from its SQL like the build does.
//
// These load the product in their set-up, before the native-entry test in a run of the
// whole program (which then skips itself); ctest runs each test in a process of its own.
#include "JvmEnvironment.h"
#include "LogCapture.h"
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
#include "server/GameServerDelegate.h"

#include <gtest/gtest.h>
#include <sqlite3.h>

#include <cmath>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

namespace {

using Lines = std::vector<std::string>;

// Brings its own complete fixture for the account's commands: a game database built in a temporary
// folder, a server manifest, a clock moved by hand and an account prepared as a value map. Set-up
// creates the services against these, logIn() plays the login, and a test then scripts a reply,
// issues a command and reads the request text back. Nothing arrives until frame() moves the clock,
// the scripted server and the session together. Commands that change the account at once can thus
// be told from those that wait for the server. Tear-down destroys the singletons and puts the
// engine's paths and clock back, because they are shared by tests in the same process.
constexpr const char* kActivity = "ru/dremolin/kvr/AppActivity";
// In seconds. The clock, the server's time in the login reply and the ships' time stamps all begin
// here, so no time has passed for the account when it logs in.
constexpr int64_t kStart = 1700000000;
constexpr float kFrame = 0.1f;
// The two nation slots the account holds. They are numbers in requests and replies, but text keys,
// "0" and "3", in the account's map.
constexpr int kNation = 0;
constexpr int kOtherNation = 3;

// Fixture ships: 1 a destroyer (default value 500, it can be dismantled), 40 a
// battleship and 80 a cruiser (no default value: they cannot), 60 a submarine.
constexpr int kDestroyer = 1;
constexpr int kBattleship = 40;
constexpr int kCruiser = 80;
constexpr int kSubmarine = 60;

// Level 1 depots of the fixture database hold 5000 steel.
constexpr int kSteelDepot = 5000;

// Current test time in microseconds. It lies outside the fixture so that the clock source can be a
// lambda without captures; SetUp sets it again for each test.
int64_t g_micros = 0;

// An empty delegate, used as the receiver that a transfer's callback is registered for.
struct Caller : GameServerDelegate {};

// Owns the two temporary folders and borrows the services. A test calls logIn() first, since the
// commands need a logged-in session and an active nation.
class GamePlayerCommandsRoundTripTest : public ::testing::Test {
protected:
    void SetUp() override {
        env = JvmEnvironment::env();
        // The Java classes and the services below depend on the loaded product, so a failure here
        // ends the set-up.
        ASSERT_TRUE(JvmEnvironment::loadProduct());
        // Also run on entry, so that singletons left by an earlier test are not carried over with
        // their old paths and options.
        resetServices();
        ScriptedGameServer::reset();
        JvmEnvironment::callStaticVoid(kActivity, "resetDevice", "()V");
        jobject activity = JvmEnvironment::newObject(kActivity);
        engine::JniHelper::setActivity(activity);
        // No Java caller will clean up after this code, so the local reference is released by
        // hand.
        env->DeleteLocalRef(activity);
        PlatformHelper::init();

        // The time is set before the source is installed, so the engine cannot read a value left
        // by the previous test.
        g_micros = kStart * 1000000;
        engine::Clock::setSource([] { return g_micros; });
        engine::FileUtils* files = engine::FileUtils::getInstance();
        // Kept so that TearDown can restore it; it has to be read before the line below replaces
        // it.
        resourceRoot = files->getDefaultResourceRootPath();
        files->setWritablePath(writable.path());
        files->setDefaultResourceRootPath(package.path());
        files->setPopupNotify(false);
        // An assertion inside the helper leaves only the helper. This wrapper passes the failure
        // on and stops the set-up as well.
        ASSERT_NO_FATAL_FAILURE(buildGameDatabase());
        VariantMap server{{"id", "eu1"}, {"name", "Europe"}, {"urls", VariantVector{"eu1-a.game.example"}}};
        // The publisher name and the server id have to match the two store options set below, by
        // which the server is chosen.
        VariantMap publisher{{"servers", VariantVector{server}}, {"updates", VariantVector{"https://u.example/"}}};
        ASSERT_TRUE(files->writeValueMapToFile(VariantMap{{"QUORVANTIS", publisher}},
                                               writable.file("game_manifest.plist")));
        // The first entry is relative to the package folder, where the database was just built;
        // the second finds the manifest.
        files->setSearchPaths({"kvr_dbase/", writable.path()});
        engine::Director::getInstance()->setOpenGLView(
            engine::GLView::createWithRect("test", engine::Rect(0, 0, 1280, 720)));

        Options::GetInstance()->SetOption(Options::STORE_PUBLISHER, "QUORVANTIS");
        Options::GetInstance()->SetOption(Options::STORE_SERVER_ID, "eu1");
        // Comes after the options and the manifest, which it depends on, and before the session is
        // created.
        GameServer::initPublisher();
        logic = GameLogic::getInstance();
        // As during the start poll, which leaves the first screen to itself.
        logic->_isStarting = true;
        logic->replaceScene(engine::Scene::create());
        session = GameServer::getInstance();
        player = GamePlayer::getInstance();
    }

    void TearDown() override {
        // The services go first, while the files and the clock they were created with are still in
        // place.
        resetServices();
        // Emptied after the singletons, so that objects they released on their way out do not
        // linger into the next test.
        engine::AutoreleasePool::getInstance()->clear();
        engine::FileUtils* files = engine::FileUtils::getInstance();
        files->setSearchPaths({});
        files->setDefaultResourceRootPath(resourceRoot);
        engine::Clock::setSource({});
        // A pending Java exception would upset the JNI calls that follow, so it is reported in the
        // test that caused it.
        EXPECT_FALSE(env->ExceptionCheck()) << "a Java exception was left";
        JvmEnvironment::resetJniHelper();
    }

    // Used at both ends of a test. The session is ended first, before the account and the game
    // data are destroyed.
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
        // SQLite creates the database file but not the folder around it.
        std::filesystem::create_directories(package.file("kvr_dbase"));
        sqlite3* db = nullptr;
        ASSERT_EQ(sqlite3_open(package.file("kvr_dbase/kvr_dbase.dbase").c_str(), &db), SQLITE_OK);
        // The order matters: the schema creates the tables before the other two scripts run on the
        // same connection.
        for (const char* name : {"kvr_dbase_schema.sql", "kvr_dbase.sql", "kvr_dbase_game_data.sql"}) {
            std::ifstream in(std::string(KVR_FIXTURES_DIR) + "/" + name, std::ios::binary);
            std::stringstream sql;
            sql << in.rdbuf();
            char* error = nullptr;
            // Runs all statements of the script and stops at the first error, leaving a message
            // that belongs to SQLite.
            const int result = sqlite3_exec(db, sql.str().c_str(), nullptr, nullptr, &error);
            // The text is copied before the buffer is freed. Without an error the pointer is null,
            // which std::string must not be given but sqlite3_free accepts.
            const std::string message = error ? error : "";
            sqlite3_free(error);
            // Not a fatal check, so the remaining scripts still run and the connection is closed
            // at the end.
            EXPECT_EQ(result, SQLITE_OK) << name << ": " << message;
        }
        sqlite3_close(db);
    }

    // A finished ship with no build or repair time running, so it is ready for use right after the
    // login.
    static VariantMap builtShip(int id, int type) {
        return VariantMap{{"ID", id},       {"Type", type},      {"Name", ""},        {"BuildTime", 0},
                          {"Built", true},  {"TimeLeft", 0},     {"RepairTime", 0},   {"Time", static_cast<int>(kStart)}};
    }

    // What the server holds for a new player: two nations, the first with two built ships.
    static VariantMap freshAccount() {
        // Starts from the game's own defaults for a nation, which also supply the Buildings list
        // that two tests edit, and overrides just the values the tests rely on.
        VariantMap first = GamePlayer::createCaptainImp(kNation);
        first["ID"] = 501;
        first["Level"] = 3;
        first["Steel"] = 3000;
        first["Oil"] = 1000;
        // Both ships are of types that cannot be dismantled, so the test for dismantling has to
        // buy a destroyer first.
        first["Ships"] = VariantVector{builtShip(11, kBattleship), builtShip(12, kCruiser)};
        first["ActiveShipID"] = 11;
        VariantMap other = GamePlayer::createCaptainImp(kOtherNation);
        other["ID"] = 504;
        // 5000 - 1000 = 4000 in the depot, which leaves room for exactly 1000. The transfer test
        // is cut to that amount.
        other["Steel"] = kSteelDepot - 1000;
        other["Ships"] = VariantVector{builtShip(31, kSubmarine)};
        // Gold and bookmarks belong to the account as a whole, while steel, oil and ships belong
        // to a nation.
        return VariantMap{{"ID", 41},
                          {"TerminalID", "term-41"},
                          {"Password", "pw-41"},
                          {"TutorialMission", 1},
                          {"Gold", 100},
                          {"FavoritePlayers", VariantVector{12}},
                          {"Caps", VariantMap{{std::to_string(kNation), first}, {std::to_string(kOtherNation), other}}}};
    }

    // Returns a reference into the given account, so edits land in it directly. They have to be
    // made before logIn() hands the account to the server.
    static VariantMap& nation(VariantMap& account, int slot) {
        return account["Caps"].asValueMap()[std::to_string(slot)].asValueMap();
    }

    // The server hands out the account at the login; the player then picks his nation.
    void logIn(const VariantMap& account = freshAccount()) {
        // The whole conversation is scripted before connect(), so each answer is ready when the
        // session gets to it.
        ScriptedGameServer::answerLogin(7, VariantMap());
        ScriptedGameServer::pushAfterLogin(
            "login", VariantMap{{"result", 0},
                                {"terminalID", ""},
                                {"password", ""},
                                {"outData", VariantMap{{"time", static_cast<int>(kStart)}, {"profile", account}}}});
        ScriptedGameServer::joinRoomAfterLogin(5, "Lobby", false);
        session->reinit();
        session->connect();
        // Two frames of zero length carry the login through while the clock stays at kStart.
        frame(0.0f);
        frame(0.0f);
        ASSERT_TRUE(session->_loggedIn);
        ASSERT_EQ(player->getPlayerID(), 41) << "the server's account is adopted";
        // The nation can be chosen only once the server's account has been adopted; the commands
        // that follow act on it.
        player->setActiveCaptain(kNation);
        ASSERT_EQ(player->getSlot(), kNation);
        // Removes the login's own requests, so the first sent() of a test returns nothing but what
        // its commands caused.
        ScriptedGameServer::clearRecordedRequests();
    }

    // The server delivers what is due, then the session's update.
    void frame(float dt = kFrame) {
        // Rounded because the float step is not exact: 0.1f times a million becomes 100000
        // microseconds. The clock moves first, so the server and the session both see the new
        // time.
        g_micros += static_cast<int64_t>(std::lround(dt * 1e6));
        // The server goes before the session, so a reply that is due now can be handled in this
        // same frame.
        ScriptedGameServer::advance(dt);
        session->update(dt);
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
                // "extension " is ten characters long, so the cut leaves the text from the
                // extension's name on, for example "cmd_profile room=none {...}".
                found.push_back(text.substr(10));
            }
        }
        // Clears everything recorded, including lines that were not extension requests. A call
        // with its result ignored therefore serves to discard what was sent so far.
        ScriptedGameServer::clearRecordedRequests();
        return found;
    }

    // A command counts as waiting while the session still holds a response handler registered for
    // it.
    bool waitsFor(const std::string& command) const { return !session->getResponses(command).empty(); }

    // Dereferences the result unchecked, so the slot must be one the logged-in account holds.
    VariantMap& captain(int slot) { return *player->getCaptain(slot); }
    int activeShipID() { return Helper::getMapInt(captain(kNation), "ActiveShipID"); }

    JNIEnv* env = nullptr;
    // Stands in for the app's packaged resources and holds the database; the other folder takes
    // the files written at run time.
    TempDir package;
    TempDir writable;
    std::string resourceRoot;
    // The three services are singletons and not owned here; the pointers hold from SetUp until
    // resetServices() in TearDown.
    GameLogic* logic = nullptr;
    GameServer* session = nullptr;
    GamePlayer* player = nullptr;
};

// ---- Ships.

TEST_F(GamePlayerCommandsRoundTripTest, TheActiveShipGoesOutAsActiveShipOnlyWhenItChangesAndWaitsForNoReply) {
    logIn();
    ASSERT_EQ(activeShipID(), 11);
    // Each row starts from the ship the previous one left: 11 to 12 is sent, 12 to 12 is not, and
    // 31 belongs to slot 3, so slot 0 ends up with no active ship and reports 0.
    const struct {
        int shipID;
        int active;
        Lines wire;
    } steps[] = {
        {12, 12, {"cmd_profile room=none {cmd: UTF_STRING \"activeShip\", shipID: INT 12, slot: INT 0}"}},
        {12, 12, {}},
        // Another nation's ship selects none.
        {31, 0, {"cmd_profile room=none {cmd: UTF_STRING \"activeShip\", shipID: INT 0, slot: INT 0}"}},
    };
    for (const auto& step : steps) {
        SCOPED_TRACE("setActiveShip(" + std::to_string(step.shipID) + ")");
        player->setActiveShip(step.shipID);
        EXPECT_EQ(sent(), step.wire);
        // Checked without a frame in between: the choice is applied locally and does not wait for
        // the server.
        EXPECT_EQ(activeShipID(), step.active);
        EXPECT_FALSE(waitsFor("activeShip"));
    }
}

TEST_F(GamePlayerCommandsRoundTripTest, ARenameCostsTenGoldTheFirstTimeAndTheServersNameAndGoldAreTaken) {
    logIn();
    answer("renameShip", VariantMap{{"slot", kNation}, {"gold", 0}, {"shipID", 11}, {"shipName", "Hornet"}});
    // The price is 10, so 9 is the largest amount that must be refused. The account's own 100 gold
    // would hide the check.
    player->setGoldLocal(9);
    LogCapture log;
    EXPECT_FALSE(player->renameActiveShip("Hornet"));
    EXPECT_TRUE(log.contains("renameActiveShip() -> insufficient gold"));
    EXPECT_TRUE(sent().empty());

    player->setGoldLocal(10);
    ASSERT_TRUE(player->renameActiveShip("Hornet"));
    EXPECT_EQ(sent(), (Lines{"cmd_profile room=none {cmd: UTF_STRING \"renameShip\", shipID: INT 11, "
                             "shipName: UTF_STRING \"Hornet\", slot: INT 0}"}));
    EXPECT_NE(player->getActiveShipName(), "Hornet") << "nothing changes before the server answers";
    // Delivers the reply; until here the account keeps the old name.
    frame();
    EXPECT_EQ(player->getActiveShipName(), "Hornet");
    EXPECT_TRUE(player->isActiveShipRenamed());
    EXPECT_EQ(player->getGold(), 0);
    EXPECT_FALSE(waitsFor("renameShip"));

    // Renamed once, the next rename is free; the same name is never sent.
    EXPECT_FALSE(player->renameActiveShip("Hornet"));
    EXPECT_TRUE(sent().empty());
    // With 0 gold left, success proves that this rename costs nothing. No frame follows, so just
    // the request is checked.
    EXPECT_TRUE(player->renameActiveShip("Wasp"));
    EXPECT_EQ(sent(), (Lines{"cmd_profile room=none {cmd: UTF_STRING \"renameShip\", shipID: INT 11, "
                             "shipName: UTF_STRING \"Wasp\", slot: INT 0}"}));
}

TEST_F(GamePlayerCommandsRoundTripTest, ABoughtShipArrivesUnbuiltAndDismantlingTheActiveOneFallsBackToAFreeShip) {
    logIn();
    answer("buyShip", VariantMap{{"slot", kNation},
                                 {"gold", 40},
                                 {"steel", 2500},
                                 {"shipType", kDestroyer},
                                 {"shipName", "Swift"},
                                 {"shipID", 13}});
    ASSERT_TRUE(player->buyShip(kDestroyer, "Swift"));
    EXPECT_EQ(sent(), (Lines{"cmd_profile room=none {cmd: UTF_STRING \"buyShip\", shipName: UTF_STRING \"Swift\", "
                             "shipType: INT 1, slot: INT 0}"}));
    // The reply's totals replace the account's: gold goes from 100 to 40 and steel from 3000 to
    // 2500.
    frame();
    const VariantMap* bought = player->getPlayerShip(13);
    ASSERT_NE(bought, nullptr);
    EXPECT_EQ(Helper::getMapInt(*bought, "Type"), kDestroyer);
    EXPECT_EQ(Helper::getMapString(*bought, "Name"), "Swift");
    EXPECT_FALSE(Helper::getMapBool(*bought, "Built"));
    // Compared with the value in the fixture database, so the test holds whatever build time the
    // data give.
    EXPECT_EQ(Helper::getMapInt(*bought, "BuildTime"),
              Helper::getMapInt(Zarezaduv::getInstance()->getShipDataFields(kDestroyer, {"BuildTime"}), "BuildTime"));
    EXPECT_EQ(player->getGold(), 40);
    EXPECT_EQ(player->getSteel(), 2500);
    // The destroyer just bought is still unbuilt and already blocks a second one.
    EXPECT_FALSE(player->buyShip(kDestroyer, "Again")) << "one ship of a type";
    EXPECT_TRUE(sent().empty());

    // Ships without a default value stay.
    player->disassemblyShip(11);
    EXPECT_TRUE(sent().empty());

    player->setActiveShip(13);
    // Discards the activeShip request that the line above caused, so the dismantling is compared
    // alone.
    sent();
    // The server puts the cruiser into the harbour defence meanwhile, so it is not free.
    answer("disassemblyShip", VariantMap{{"slot", kNation},
                                         {"steel", 2800},
                                         {"shipID", 13},
                                         {"marauderIDs", VariantVector{0, 0, 0, 0, 0, 0}},
                                         {"defenderIDs", VariantVector{12, 0, 0, 0, 0, 0}}});
    // The reply removes 13 and makes 12 a defender. Of the nation's ships only 11 is then free,
    // which is why it becomes the active one.
    player->disassemblyShip(13);
    EXPECT_EQ(sent(), (Lines{"cmd_profile room=none {cmd: UTF_STRING \"disassemblyShip\", shipID: INT 13, slot: INT 0}"}));
    frame();
    EXPECT_FALSE(player->hasPlayerShip(13));
    EXPECT_EQ(player->getSteel(), 2800);
    EXPECT_EQ(player->getGold(), 40) << "a reply without gold leaves it";
    EXPECT_TRUE(player->isDefenderShip(kNation, 12));
    EXPECT_EQ(activeShipID(), 11);
    // Replacing the active ship is reported to the server as well, so this request arises while
    // the reply is handled.
    EXPECT_EQ(sent(), (Lines{"cmd_profile room=none {cmd: UTF_STRING \"activeShip\", shipID: INT 11, slot: INT 0}"}));
}

// ---- Buildings.

TEST_F(GamePlayerCommandsRoundTripTest, AnUpgradeSendsTheBuildingTypeAndTheReplyStartsIt) {
    // A copy for this test alone; its changes reach the player through the login.
    VariantMap account = freshAccount();
    // The command centre stands at the last level of its table.
    nation(account, kNation)["Buildings"].asValueVector()[BUILDING_COMMAND_CENTER - 1].asValueMap()["Level"] = 3;
    logIn(account);
    // Created before the refused upgrade, so that its log line is caught.
    LogCapture log;
    player->upgradeBuilding(BUILDING_COMMAND_CENTER);
    EXPECT_TRUE(log.contains("upgradeBuilding() -> max upgrade level reached (3)"));
    EXPECT_TRUE(sent().empty());

    answer("upgradeBuilding",
           VariantMap{{"slot", kNation},
                      {"steel", 2900},
                      {"buildingState",
                       VariantMap{{"Type", BUILDING_STEEL_DEPOT}, {"Level", 2}, {"Built", false}, {"ElapsedTime", 0}}}});
    // The building type travels as the number 7. The slot is not sent, though the reply names it.
    player->upgradeBuilding(BUILDING_STEEL_DEPOT);
    EXPECT_EQ(sent(), (Lines{"cmd_profile room=none {buildingType: INT 7, cmd: UTF_STRING \"upgradeBuilding\"}"}));
    frame();
    // The reply sets Level to 2 and Built to false. The level therefore reads 2 at once, while the
    // built level stays 1 and the capacity stays at 5000.
    EXPECT_EQ(player->getBuildingLevel(BUILDING_STEEL_DEPOT), 2);
    EXPECT_FALSE(player->isBuildingUpgradeBuilt(BUILDING_STEEL_DEPOT));
    EXPECT_EQ(player->getBuildingBuiltLevel(BUILDING_STEEL_DEPOT), 1);
    EXPECT_EQ(player->getSteel(), 2900);
    EXPECT_EQ(player->getSteelDepotCapacity(kNation), kSteelDepot) << "the depot holds more once built";
}

TEST_F(GamePlayerCommandsRoundTripTest, MovingProducedSteelSendsWhatTheDepotCanTake) {
    VariantMap account = freshAccount();
    VariantMap& first = nation(account, kNation);
    // 4950 of 5000, so 50 more fit.
    first["Steel"] = kSteelDepot - 50;
    // Types start at 1 and the vector at 0, hence the minus one. Taken by reference, so the two
    // values set below end up in the account.
    VariantMap& production = first["Buildings"].asValueVector()[BUILDING_STEEL_PRODUCTION - 1].asValueMap();
    production["Produced"] = 80;
    production["RealProduced"] = 80;
    logIn(account);
    answer("moveProducedSteelToDepot",
           VariantMap{{"slot", kNation},
                      {"steel", kSteelDepot},
                      {"buildingState", VariantMap{{"Type", BUILDING_STEEL_PRODUCTION},
                                                   {"Level", 1},
                                                   {"Built", true},
                                                   {"ElapsedTime", 0},
                                                   {"Produced", 30},
                                                   {"RealProduced", 30}}}});
    // Asked for 100, with 80 produced and room for 50, the smallest of the three is sent.
    player->moveProducedSteelToDepot(100);
    EXPECT_EQ(sent(),
              (Lines{"cmd_profile room=none {cmd: UTF_STRING \"moveProducedSteelToDepot\", steel: INT 50}"}));
    frame();
    EXPECT_EQ(player->getSteel(), kSteelDepot);
    // 80 - 50 = 30, as the server reports it; what did not fit stays in production.
    EXPECT_EQ(player->getProducedSteel(), 30);

    LogCapture log;
    // Steel is still waiting in production, so the refusal comes from the depot, now at 5000 of
    // 5000.
    player->moveProducedSteelToDepot(100);
    EXPECT_TRUE(log.contains("moveProducedSteelToDepot() -> steel depot is full. Please upgrade it"));
    EXPECT_TRUE(sent().empty());
}

// ---- Account.

TEST_F(GamePlayerCommandsRoundTripTest, SteelIsBoughtWithAtMostTheGoldTheAccountHas) {
    logIn();
    ASSERT_EQ(player->getGold(), 100);
    answer("buySteel", VariantMap{{"slot", kNation}, {"steel", 4000}, {"gold", 0}});
    LogCapture log;
    // 101 against 100 owned: the limit is checked locally, and no request leaves.
    EXPECT_FALSE(player->buySteel(101));
    EXPECT_TRUE(log.contains("GamePlayer::buySteel() -> insufficient gold"));
    EXPECT_TRUE(sent().empty());

    // Spending the entire balance is allowed. The 4000 steel and 0 gold checked afterwards are
    // taken from the server's reply.
    ASSERT_TRUE(player->buySteel(100));
    EXPECT_EQ(sent(), (Lines{"cmd_profile room=none {cmd: UTF_STRING \"buySteel\", gold: INT 100, slot: INT 0}"}));
    frame();
    EXPECT_EQ(player->getSteel(), 4000);
    EXPECT_EQ(player->getGold(), 0);
}

TEST_F(GamePlayerCommandsRoundTripTest, ATransferIsCutToTheRoomLeftAndTheReplyReachesBothNationsThenTheCaller) {
    logIn();
    // The receiving depot has room for 1000 of the 5000 asked for, so the fee is based on 1000.
    const int fee = Zarezaduv::getInstance()->getResouceTransferGold(2, 1000);
    // The transfer below can be accepted only if the account can pay; this makes that condition
    // explicit.
    ASSERT_GE(player->getGold(), fee);
    answer("transferResources", VariantMap{{"gold", player->getGold() - fee},
                                           {"srcSlot", kNation},
                                           {"dstSlot", kOtherNation},
                                           {"srcSteel", 2000},
                                           {"dstSteel", kSteelDepot},
                                           {"srcFuel", 1000},
                                           {"dstFuel", 0},
                                           {"srcDebris", 0},
                                           {"dstDebris", 0}});
    Caller caller;
    // Filled from inside frame() through a reference, so it must outlive the reply, as must the
    // delegate above.
    std::vector<int> callerSaw;
    ASSERT_TRUE(player->transferResources(5000, 0, 0, kNation, kOtherNation, &caller,
                                          [&](const VariantMap&) { callerSaw.push_back(player->getSteel(kOtherNation)); }));
    // 5000 was asked for, but only the 1000 that fits is sent. The unused resources are still
    // named, with amount 0.
    EXPECT_EQ(sent(), (Lines{"cmd_profile room=none {cmd: UTF_STRING \"transferResources\", debrisAmount: INT 0, "
                             "dstSlot: INT 3, fuelAmount: INT 0, srcSlot: INT 0, steelAmount: INT 1000}"}));
    frame();
    EXPECT_EQ(player->getGold(), 100 - fee);
    // 3000 - 1000 = 2000 on one side and 4000 + 1000 = 5000 on the other; both come from the one
    // reply.
    EXPECT_EQ(player->getSteel(kNation), 2000);
    EXPECT_EQ(player->getSteel(kOtherNation), kSteelDepot);
    EXPECT_EQ(player->getFuel(kNation), 1000);
    // A single entry shows that the callback ran once. Its value, the full 5000 and not the
    // earlier 4000, shows that the account was updated first.
    EXPECT_EQ(callerSaw, (std::vector<int>{kSteelDepot})) << "once, after the account took the reply";
    EXPECT_FALSE(waitsFor("transferResources"));
}

TEST_F(GamePlayerCommandsRoundTripTest, ABookmarkTheServerRefusesIsTakenBackButTheOneThePlayerHadStays) {
    logIn();
    ASSERT_EQ(player->getFavoritePlayerIDs(), (std::vector<int>{12}));
    answer("addFavoritePlayer", VariantMap{{"succeeded", false}});
    // The first case adds 30 at once and loses it with the refusal. The second repeats 12, which
    // the account brought along: the list does not grow, and the refusal must leave it alone.
    const struct {
        int playerID;
        std::vector<int> beforeReply;
    } cases[] = {
        {30, {12, 30}},
        {12, {12}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE("addFavoritePlayer(" + std::to_string(c.playerID) + ")");
        player->addFavoritePlayer(c.playerID);
        EXPECT_EQ(sent(), (Lines{"cmd_profile room=none {bookmarkID: INT " + std::to_string(c.playerID) +
                                 ", cmd: UTF_STRING \"addFavoritePlayer\"}"}));
        EXPECT_EQ(player->getFavoritePlayerIDs(), c.beforeReply);
        frame();
        // Both cases end with the list they began with, so the second starts from the same state
        // as the first.
        EXPECT_EQ(player->getFavoritePlayerIDs(), (std::vector<int>{12}));
        EXPECT_FALSE(waitsFor("addFavoritePlayer"));
    }
}

} // namespace
