/*
 * Runs the controller from a bare scene through its start poll, the choice of the first screen,
 * online battles, and the way to the background and back. The fixture lays out resources and clock
 * first, then starts fresh singletons with the tutorial marked as done. Each test sets account,
 * options or controller fields directly and calls the method under test. Time moves in two ways
 * that do not mix: the wall clock stands still until a test changes clockSeconds, and timers run
 * by the seconds passed to update() or mainLoop(). Results are read from the returned layer, the
 * battle instance, the children of the topmost node or captured log lines.
 */
#include "GameLogicTestAccess.h"
#include "PackageLines.h"
#include "foundation/GameLogic.h"

#include "GameDataInstall.h"
#include "GameLogicFixture.h"
#include "HudLayouts.h"
#include "LogCapture.h"
#include "RecordingGameService.h"
#include "ShipStates.h"
#include "TutorialBattle.h"
#include "battle/scene/BattleScene.h"
#include "battle/scene/GameControllerClient.h"
#include "battle/scene/GameControllerServer.h"
#include "battle/view/GuiLayer.h"
#include "battle/view/GuiTopInfo.h"
#include "battle/world/LevelMap.h"
#include "battle/world/Ship.h"
#include "battle/world/ShipCache.h"
#include "community/ChatMessageCache.h"
#include "engine/Application.h"
#include "engine/Clock.h"
#include "engine/Director.h"
#include "engine/DrawNode.h"
#include "engine/EventDispatcher.h"
#include "engine/EventKeyboard.h"
#include "engine/FileUtils.h"
#include "engine/GLView.h"
#include "engine/Scene.h"
#include "engine/TMXLayer.h"
#include "foundation/Config.h"
#include "foundation/LocalizationSystem.h"
#include "foundation/Options.h"
#include "foundation/Zarezaduv.h"
#include "missions/MissionStage.h"
#include "player/GamePlayer.h"
#include "screens/start/MenuLoading.h"
#include "screens/start/MenuMode.h"
#include "screens/start/MenuSelectNation.h"
#include "screens/start/MenuStartNation.h"
#include "server/GameServer.h"
#include "server/SocialManager.h"
#include "ui/MenuSceneLayer.h"

#include <gtest/gtest.h>

#include <string>

namespace {

// Seconds, and small enough for a 32-bit int, which leftScreen() needs for its cast.
constexpr int64_t kNow = 1700000000;
// The screen type that the start logic restores in these tests; type 5 is used as one that it does
// not.
constexpr int kHarbourType = 16;

// Kept outside the fixture, so the clock's lambda needs no capture and holds no pointer to a test
// object that is gone.
int64_t clockSeconds = kNow;

// Only an application object is needed here, one that takes openURL() and remembers the link;
// launch and background changes do nothing.
class TestApplication : public engine::Application {
public:
    bool applicationDidFinishLaunching() override { return true; }
    void applicationDidEnterBackground() override {}
    void applicationWillEnterForeground() override {}
};

// Sends the release of the back key straight to the dispatcher, without the view.
void pressBack() {
    engine::EventKeyboard key(engine::EventKeyboard::KeyCode::KEY_BACK, false);
    engine::Director::getInstance()->getEventDispatcher()->dispatchEvent(&key);
}

class GameLogicStartTest : public GameLogicFixture {
protected:
    // Resources and clock are prepared before the base SetUp(), so the singletons it resets start
    // on them. The controller is created only after that.
    void SetUp() override {
        // A restored harbour is built on a package without its resources.
        PackageLines::expectNoHarbourResources();
        // The loading screen without its images, asking an update location that is not there.
        PackageLines::expectNoLoadingResources();
        LogCapture::expect("Sprite::initWithSpriteFrameName() -> frame not found []");
        resources.write("localizable/en/Localizable.strings", "\"LS_OK\" = \"OK\";\n");
        installHudLayouts(resources, {"ui_top", "menu_select_nation"});
        PackageLines::expectNoNationScreenResources();
        // The first start opens the tutorial's battle on its own map.
        tutorial_battle::writeMap(resources);
        clockSeconds = kNow;
        // The source gives microseconds and reads clockSeconds on each call, so a test moves the
        // time by assigning the variable.
        engine::Clock::setSource([] { return clockSeconds * 1000000; });
        GameLogicFixture::SetUp();
        logic = GameLogic::getInstance();
        scene = engine::Scene::create();
        logic->replaceScene(scene);
        // The frame makes `scene` the running one, so getTopmost() has a node to return.
        director()->mainLoop(0.0f);
        // 0 here would send the start logic into the tutorial's battle; the tests of the tutorial
        // set it back to 0.
        player()->getProfile()["TutorialMission"] = 1;
    }

    // The singletons are destroyed while the test clock still runs. The source is taken away last,
    // so it does not reach into other tests.
    void TearDown() override {
        GameLogicFixture::TearDown();
        engine::Clock::setSource(nullptr);
    }

    static engine::Director* director() { return engine::Director::getInstance(); }
    static GamePlayer* player() { return GamePlayer::getInstance(); }
    static Options* options() { return Options::GetInstance(); }
    // Stands in for a login, which these tests have no server for.
    static void setLoggedIn(bool on) { GameServer::getInstance()->_loggedIn = on; }

    static void addCaptain(int slot) {
        VariantMap& profile = player()->getProfile();
        // A profile without captains may hold no map under "Caps", and asValueMap() needs one. An
        // existing map is kept, so captains can be added one after another.
        if (profile["Caps"].getType() != Variant::Type::MAP) {
            profile["Caps"] = VariantMap();
        }
        // Captains are keyed by the slot as text: slot 1 is stored under "1".
        profile["Caps"].asValueMap()[std::to_string(slot)] = GamePlayer::createCaptainImp(slot);
    }

    // The state of a player who left screen `menu` of nation `slot` `ago` seconds ago.
    static void leftScreen(int menu, int slot, int64_t ago) {
        // The age counts from kNow, not from clockSeconds, so it is right only while the clock
        // still stands at kNow.
        options()->SetOptions(VariantMap{{Options::STORE_CURR_TIME, static_cast<int>(kNow - ago)},
                                         {Options::STORE_CURR_SLOT, slot},
                                         {Options::STORE_CURR_MENU, menu}});
    }

    GameLogic* logic = nullptr;
    engine::Scene* scene = nullptr;
};

// ---- Battle numbering.

TEST_F(GameLogicStartTest, OnlineModesMapToBattleTypesAndBack) {
    struct Case {
        int online;
        GameLogic::BattleType battle;
        int back;
    };
    // `back` is the number after the way there and back. 3, 14 and -1 have no battle type of their
    // own and fall back to the beginner battle, so they return as 0.
    const Case cases[] = {
        {0, GameLogic::OnlineBeginner, 0},
        {1, GameLogic::GreatBattle, 1},
        {2, GameLogic::Coop, 2},
        {3, GameLogic::OnlineBeginner, 0},
        {4, GameLogic::Duel, 4},
        {5, GameLogic::Raid, 5},
        {6, GameLogic::FleetRaid, 6},
        {7, GameLogic::ExpertRaid, 7},
        {8, GameLogic::OffenseDefense, 8},
        {9, GameLogic::Royal, 9},
        {10, GameLogic::LeagueExpert, 10},
        {11, GameLogic::LeagueMaster, 11},
        {12, GameLogic::ConquestPillage, 12},
        {13, GameLogic::ConquestBattle, 13},
        {14, GameLogic::OnlineBeginner, 0},
        {-1, GameLogic::OnlineBeginner, 0},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(GameLogic::toBattleType(c.online), c.battle) << "online " << c.online;
        EXPECT_EQ(GameLogic::toOnlineBattleType(GameLogic::toBattleType(c.online)), c.back) << "online " << c.online;
    }
    // Offline kinds have no online number.
    for (int battle = 0; battle <= 6; ++battle) {
        // 0 is also the number of the beginner battle, so a result of 0 alone does not tell
        // whether the type was an online one.
        EXPECT_EQ(GameLogic::toOnlineBattleType(static_cast<GameLogic::BattleType>(battle)), 0) << battle;
    }
}

TEST_F(GameLogicStartTest, BattleNamesAreLocalisedKeysAndUnknownOutsideTheTable) {
    // Overwrites the strings that SetUp() wrote.
    resources.write("localizable/en/Localizable.strings", "\"LS_MENU_MODE_ONLINE_ROYAL\" = \"Royal\";\n"
                                                          "\"LS_MENU_MODE_SURVIVAL\" = \"Survival\";\n");
    // Strings loaded earlier would hide the new file, so the localisation is restarted and the
    // language set again.
    LocalizationSystem::restart();
    LocalizationSystem::getInstance()->setLanguage("en");
    EXPECT_EQ(GameLogic::getBattleName(GameLogic::Royal), "Royal");
    EXPECT_EQ(GameLogic::getBattleName(GameLogic::Survival), "Survival");
    // 19 and -1 lie outside the table on either side and must give a name instead of reading past
    // it.
    EXPECT_EQ(GameLogic::getBattleName(static_cast<GameLogic::BattleType>(19)), "UNKNOWN");
    EXPECT_EQ(GameLogic::getBattleName(static_cast<GameLogic::BattleType>(-1)), "UNKNOWN");
    // Takes the online number: 9 is mapped to Royal first and then named.
    EXPECT_EQ(GameLogic::getBattleNameOnline(9), "Royal");
}

TEST_F(GameLogicStartTest, GameControllersByType) {
    logic->createGameController(1);
    EXPECT_TRUE(logic->isGameOnline());
    EXPECT_FALSE(logic->isGameOffline());
    logic->createGameController(0);
    EXPECT_TRUE(logic->isGameOffline());
    // A type other than 0 and 1 leaves no controller, not the offline one from before. Both
    // questions then answer false, so "not online" does not mean "offline".
    logic->createGameController(5);
    EXPECT_EQ(logic->_gameController, nullptr);
    EXPECT_FALSE(logic->isGameOnline());
    EXPECT_FALSE(logic->isGameOffline());
}

// ---- The start poll and the first screen.

TEST_F(GameLogicStartTest, TheStartPollWaitsForLoginPopupsAndAPendingVersion) {
    // The two flags put the controller into the middle of its start without running the start
    // logic itself.
    logic->_isStarting = true;
    logic->_isRunning = true;
    struct Step {
        const char* name;
        bool loggedIn;
        bool popup;
        bool newVersion;
        bool proceeds;
    };
    // The order matters: the first three steps must leave _isStarting set, so that the next one
    // starts from the same state, and the last one clears it.
    const Step steps[] = {
        {"not logged in", false, false, false, false},
        {"a popup waits", true, true, false, false},
        {"a new version is pending", true, false, true, false},
        {"all clear", true, false, false, true},
    };
    for (const Step& step : steps) {
        setLoggedIn(step.loggedIn);
        engine::Node* popup = nullptr;
        if (step.popup) {
            // A bare node of this name on the topmost node is enough to hold the start back. It is
            // removed after its step, so it cannot block the later ones.
            popup = engine::Node::create();
            popup->setName("popup");
            logic->getTopmost()->addChild(popup);
        }
        GameLogicTestAccess::newVersionPending(logic) = step.newVersion;
        logic->updateStartingLogic(1.0f);
        EXPECT_EQ(!logic->_isStarting, step.proceeds) << step.name;
        if (popup) {
            popup->removeFromParent();
        }
    }
    // The poll only asks for the new scene; a frame is needed before the director runs it.
    director()->mainLoop(0.0f);
    EXPECT_NE(dynamic_cast<MenuLoading*>(director()->getRunningScene()), nullptr) << "first the loading screen";
    EXPECT_TRUE(GameLogicTestAccess::loadingScreenShown(logic));
}

// A 2000 x 500 pixel map with a royal safe-zone layer.
constexpr const char* kStraitMap = R"(<map width="20" height="10" tilewidth="100" tileheight="50">
 <layer name="islands" width="1" height="1"><data encoding="csv">0</data></layer>
 <layer name="royal_safeZone_1" width="1" height="1"><data encoding="csv">0</data></layer>
</map>)";

TEST_F(GameLogicStartTest, AnOnlineBattleLoadsItsMapAndStateAndGetsReadyOnItsFirstFrame) {
    PackageLines::expectNoBattleResources();
    resources.write("strait.tmx", kStraitMap);
    setLoggedIn(true);
    // The ship in the initial state is built from the game database, so the data must be there
    // before the battle loads.
    ASSERT_TRUE(installGameData(resources, {"kvr_dbase_battle.sql"}));
    VariantMap ship = onlineShipState(1001, 4, 1);
    // The user ID is the key by which the loaded ship is found again below; it is the first ship
    // and gets the local ID 0.
    ship["userID"] = Variant(12);
    logic->loadOnlineBattle(
        VariantMap{{"mapName", Variant("strait")},
                   {"readyTimer", Variant(25)},
                   {"initialState", Variant(VariantMap{{"ships", Variant(VariantVector{Variant(ship)})}})}});
    BattleScene* battle = BattleScene::_instance;
    ASSERT_NE(battle, nullptr);
    auto* controller = dynamic_cast<GameControllerServer*>(logic->_gameController);
    ASSERT_NE(controller, nullptr);
    ASSERT_TRUE(battle->levelMap->isLoaded());
    // The map does contain this layer, but it is shown in royal battles only; the islands beside
    // it stay visible.
    EXPECT_FALSE(battle->levelMap->getLayer("royal_safeZone_1")->isVisible());
    EXPECT_TRUE(battle->levelMap->getLayer("islands")->isVisible());
    EXPECT_EQ(battle->shipCache->getShipIDByUserID(12), 0);
    EXPECT_FALSE(battle->guiLayer->isVisibleUI());
    // An empty ship list would pass this loop unseen, but the lookup of user 12 above has already
    // found a ship.
    for (Ship* loaded : battle->shipCache->getShips()) {
        EXPECT_NE(battle->guiLayer->getShipIndirator(loaded->getLocalID()), nullptr) << "once the state is loaded";
    }
    EXPECT_FLOAT_EQ(battle->guiLayer->topInfo->getTimerSeconds(), 25.0f);
    // Without a game room each command the controller sends leaves this line.
    const std::string sent = "sendGameCommand() -> last joined room[] is not game";
    // Captures from here on, so the lines logged while the battle loaded are not counted.
    LogCapture log;
    auto sends = [&log, &sent] {
        const std::vector<std::string> lines = log.lines();
        return std::count(lines.begin(), lines.end(), sent);
    };
    EXPECT_EQ(sends(), 0) << "ready only once the scene runs";

    // Each update stands for a frame of the battle scene. The first one runs the start task, which
    // sends the ready command and puts up the loading node.
    battle->update(0.0f);
    EXPECT_EQ(sends(), 1);
    EXPECT_NE(logic->getTopmost()->getChildByName(GameLogic::kLoadingName), nullptr);
    battle->update(0.0f);
    EXPECT_EQ(sends(), 1) << "the start task runs once";
    // Takes the battle down here, while the singletons it uses still exist; TearDown() destroys
    // them one by one.
    logic->deleteGameController();
}

TEST_F(GameLogicStartTest, WithDebugLinesAnOnlineBattleDrawsItsSpawnPointsAndThePillagePaths) {
    PackageLines::expectNoBattleResources();
    resources.write("pillage.tmx", R"(<map width="20" height="10" tilewidth="100" tileheight="50">
 <layer name="islands" width="1" height="1"><data encoding="csv">0</data></layer>
 <objectgroup name="team0"><object name="a0" x="1000" y="250"/><object name="a1" x="1100" y="250"/></objectgroup>
 <objectgroup name="team1">
  <object name="b0" x="900" y="250"/>
  <object name="s0" x="1000" y="300"><polyline points="0,0 100,0 100,50"/></object>
  <object name="s1" x="800" y="300"><polyline points="0,0 0,50"/></object>
 </objectgroup>
</map>)");
    setLoggedIn(true);
    // The debug drawing: a node of width 2 at the bottom of the 2D world.
    const auto debugNode = [] {
        // The layer may hold other draw nodes, so the search goes by order and line width as well
        // as by type.
        for (engine::Node* child : BattleScene::_instance->worldLayer2d->getChildren()) {
            auto* node = dynamic_cast<engine::DrawNode*>(child);
            if (node && node->getLocalZOrder() == 0 && node->getLineWidth() == 2.0f) {
                return node;
            }
        }
        // The cast gives both returns of the lambda the same type; a plain nullptr would not
        // compile with the deduced one.
        return static_cast<engine::DrawNode*>(nullptr);
    };
    logic->loadOnlineBattle(VariantMap{{"mapName", Variant("pillage")}});
    EXPECT_EQ(debugNode(), nullptr) << "only with the option";
    // Each battle is removed before the next is loaded, as BattleScene::_instance can point to one
    // only.
    logic->deleteGameController();

    options()->SetOption(Options::STORE_RENDER_LINES, true);
    // 12 is the online number of the pillage battle, 0 that of the beginner battle on the same
    // map.
    for (int type : {0, 12}) {
        SCOPED_TRACE(type);
        // Set before loading, since the debug node is drawn while the battle is built.
        GameLogicTestAccess::onlineBattleType(logic) = type;
        logic->loadOnlineBattle(VariantMap{{"mapName", Variant("pillage")}});
        const engine::DrawNode* node = debugNode();
        ASSERT_NE(node, nullptr);
        std::vector<engine::Color4F> circles;
        int lines = 0;
        for (const engine::DrawNode::Shape& shape : node->getShapes()) {
            if (shape.kind == engine::DrawNode::Kind::SOLID_CIRCLE) {
                EXPECT_FLOAT_EQ(shape.radius, 20.0f);
                circles.push_back(shape.fillColor);
            } else if (shape.kind == engine::DrawNode::Kind::LINE) {
                EXPECT_EQ(shape.fillColor, engine::Color4F(1, 1, 0, 1));
                ++lines;
            }
        }
        const engine::Color4F blue(0, 0, 1, 1);
        const engine::Color4F red(1, 0, 0, 1);
        // The comparison includes the order: two blue circles for team0, then three red ones for
        // team1. The objects that carry a path get a circle too.
        EXPECT_EQ(circles, (std::vector<engine::Color4F>{blue, blue, red, red, red})) << "every object of the groups";
        // The path of s0 has three points and so two legs, that of s1 two points and one leg:
        // three lines in all.
        EXPECT_EQ(lines, type == 12 ? 3 : 0) << "the defenders' paths of a pillage battle, one line a leg";
        logic->deleteGameController();
    }
}

TEST_F(GameLogicStartTest, AnOnlineBattleWithoutReadyTimerCountsFortyAndAForeignMapNameLoadsNothing) {
    PackageLines::expectNoBattleResources();
    // The refused name is not passed on, so the line about the missing map names an empty level.
    LogCapture::expect("map not found for level: []");
    setLoggedIn(true);
    LogCapture log;
    // The name comes with the server's data and is used to find a file, so one that leads out of
    // the folder must be refused.
    logic->loadOnlineBattle(VariantMap{{"mapName", Variant("../x")}});
    BattleScene* battle = BattleScene::_instance;
    ASSERT_NE(battle, nullptr);
    EXPECT_TRUE(log.contains("BattleScene::createMap() -> map name not allowed [../x]"));
    EXPECT_FALSE(battle->levelMap->isLoaded());
    // The scene and its top bar are still built without a map, and the countdown takes its default
    // of 40 seconds.
    EXPECT_FLOAT_EQ(battle->guiLayer->topInfo->getTimerSeconds(), 40.0f);
    logic->deleteGameController();
}

TEST_F(GameLogicStartTest, TheReadyCountdownRunsOnWhileTheApplicationIsAway) {
    PackageLines::expectNoBattleResources();
    // No map is written for this test; the countdown does not need one.
    LogCapture::expect("map not found for level: [strait]");
    setLoggedIn(true);
    logic->_isRunning = true;
    logic->loadOnlineBattle(VariantMap{{"mapName", Variant("strait")}, {"readyTimer", Variant(30)}});
    GuiTopInfo* topInfo = BattleScene::_instance->guiLayer->topInfo;
    struct Case {
        int64_t away;
        float left;
    };
    // The cases build on each other, because the countdown is not set again: 30 - 12 leaves 18, 19
    // more seconds stop at 0 instead of -1, and 5 more keep it there. No absence is longer than 20
    // seconds, so the session is not restarted in between.
    for (const Case& c : {Case{12, 18.0f}, Case{19, 0.0f}, Case{5, 0.0f}}) {
        clockSeconds = kNow;
        logic->appDidEnterBackground();
        clockSeconds = kNow + c.away;
        logic->appWillEnterForeground();
        EXPECT_FLOAT_EQ(topInfo->getTimerSeconds(), c.left) << c.away;
    }
    logic->deleteGameController();
    logic->stopLogic();
}

TEST_F(GameLogicStartTest, TheTutorialOpensBeforeAnythingElse) {
    PackageLines::expectNoBattleResources();
    // Undoes the 1 from SetUp(), so the tutorial counts as not done.
    player()->getProfile()["TutorialMission"] = 0;
    logic->resetSceneLayer();
    ASSERT_NE(BattleScene::_instance, nullptr) << "the tutorial's battle is built";
    MissionStage* stage = BattleScene::_instance->missionStage;
    ASSERT_NE(stage, nullptr);
    EXPECT_EQ(stage->getMapName(), "tutorial_1");
    EXPECT_FALSE(stage->isFinished());
    // The loading screen is still to come: the start logic has gone to the tutorial before it.
    EXPECT_FALSE(GameLogicTestAccess::loadingScreenShown(logic));
}

// The Play Games service is set up each time the start screen follows the loading
// screen, not while the tutorial or the loading screen comes first.
TEST_F(GameLogicStartTest, TheStartScreenAfterLoadingInitialisesTheGameService) {
    PackageLines::expectNoBattleResources();
    SocialManager* social = SocialManager::getInstance();
    // The manager holds its service by a plain pointer, so the present one is deleted before the
    // recording one takes its place.
    delete social->gameService;
    auto* service = new RecordingGameService();
    social->gameService = service;
    setLoggedIn(true);

    player()->getProfile()["TutorialMission"] = 0;
    logic->resetSceneLayer();
    EXPECT_EQ(service->initializeCalls, 0) << "the tutorial";
    player()->getProfile()["TutorialMission"] = 1;
    logic->resetSceneLayer();
    ASSERT_TRUE(GameLogicTestAccess::loadingScreenShown(logic));
    EXPECT_EQ(service->initializeCalls, 0) << "the loading screen";
    // The loading screen now counts as shown, so this third call goes on to the start screen and
    // sets the service up.
    logic->resetSceneLayer();
    EXPECT_EQ(service->initializeCalls, 1);
    logic->resetSceneLayer();
    // The setup is repeated with each start screen; it is not limited to the first one.
    EXPECT_EQ(service->initializeCalls, 2);

    delete social->gameService;
    // The pointer is cleared after the delete, so neither the next reset nor destroyInstance()
    // touches the freed service.
    social->gameService = nullptr;
    logic->resetSceneLayer(); // no service: nothing to set up
    SocialManager::destroyInstance();
}

TEST_F(GameLogicStartTest, JoiningABattleTurnsTheModeScreensButtonsOff) {
    setLoggedIn(true);
    logic->joinToBattle(0); // no mode screen open
    // Building the object is enough for the controller to find it as the open mode screen; it is
    // in no scene here.
    MenuMode mode;
    ASSERT_TRUE(mode.areAllButtonsEnabled());
    logic->joinToBattle(1);
    EXPECT_FALSE(mode.areAllButtonsEnabled()) << "a second tap cannot send a second request";
}

TEST_F(GameLogicStartTest, TheLastScreenComesBackWithinTheHourWithoutADailyBonus) {
    setLoggedIn(true);
    addCaptain(1);
    struct Case {
        const char* name;
        int64_t ago;
        int dailyBonusDays;
        int slot;
        int menu;
        int expectedType;
    };
    // The limit is 3600 seconds: 59 minutes are 3540 and 61 are 3660. Each later case keeps to the
    // 59 minutes and breaks just one other condition, so its result has a single cause.
    const Case cases[] = {
        {"59 minutes ago", 59 * 60, 0, 1, kHarbourType, kHarbourType},
        {"61 minutes ago", 61 * 60, 0, 1, kHarbourType, MenuSelectNation::kType},
        {"a daily bonus waits", 59 * 60, 1, 1, kHarbourType, MenuSelectNation::kType},
        {"no captain in the slot", 59 * 60, 0, 2, kHarbourType, MenuSelectNation::kType},
        {"the slot is none", 59 * 60, 0, -1, kHarbourType, MenuSelectNation::kType},
        {"not a restorable screen", 59 * 60, 0, 1, 5, MenuSelectNation::kType},
    };
    for (const Case& c : cases) {
        // A restored harbour leaves its captain active, so the slot is reset before each case. The
        // stored screen is written after that, so the reset cannot change it.
        player()->setActiveCaptain(-1);
        player()->getProfile()["DailyBonusDays"] = c.dailyBonusDays;
        leftScreen(c.menu, c.slot, c.ago);
        MenuSceneLayer* layer = logic->createStartSceneLayer();
        ASSERT_NE(layer, nullptr) << c.name;
        EXPECT_EQ(layer->getType(), c.expectedType) << c.name;
        // The slot becomes active only with the harbour; the nation screen leaves it at -1 until
        // the player chooses.
        EXPECT_EQ(player()->getSlot(), c.expectedType == kHarbourType ? c.slot : -1) << c.name;
    }
    setLoggedIn(false);
    // All other conditions for the harbour hold here: one minute ago, a captain in slot 1 and no
    // bonus. Only the login is missing.
    leftScreen(kHarbourType, 1, 60);
    player()->getProfile()["DailyBonusDays"] = 0;
    EXPECT_EQ(logic->createStartSceneLayer()->getType(), MenuSelectNation::kType) << "not logged in";
}

// The last screen comes back when the start logic runs again in the same process; a
// new launch reads the account cache with no nation active, which forgets the slot.
TEST_F(GameLogicStartTest, ANewLaunchOpensTheNationHubEvenWhenTheHarbourWasLeftAMinuteAgo) {
    setLoggedIn(true);
    addCaptain(1);
    player()->getProfile()["DailyBonusDays"] = 0;
    player()->setActiveCaptain(1);
    ASSERT_TRUE(player()->saveProfile());
    // The account has to be on disk before loadProfile() below reads it back.
    ASSERT_TRUE(player()->flushProfile());
    leftScreen(kHarbourType, 1, 60);
    // Shows first that the stored state is good enough for the harbour, so the different result
    // below comes from loading the account alone.
    ASSERT_EQ(logic->createStartSceneLayer()->getType(), kHarbourType) << "the same process";

    // Plays the new launch: the account is read from its cache again and no nation is active
    // afterwards.
    player()->loadProfile();
    ASSERT_TRUE(player()->hasCaptain(1)) << "the cache keeps the captain";
    EXPECT_EQ(player()->getSlot(), -1);
    // The stored slot is forgotten too, and without a slot the last screen cannot come back,
    // however recent it is.
    EXPECT_EQ(options()->GetOption(Options::STORE_CURR_SLOT).asInt(), -1);
    EXPECT_EQ(logic->createStartSceneLayer()->getType(), MenuSelectNation::kType);
    EXPECT_EQ(player()->getSlot(), -1) << "the hub waits for a port";
}

TEST_F(GameLogicStartTest, AnAccountWithoutCaptainStartsWithTheNationStartScreen) {
    setLoggedIn(true);
    // The harbour was left a minute ago, but slot 0 has no captain, so there is nothing to return
    // to.
    leftScreen(kHarbourType, 0, 60);
    EXPECT_NE(dynamic_cast<MenuStartNation*>(logic->createStartSceneLayer()), nullptr);
    EXPECT_NE(dynamic_cast<MenuStartNation*>(GameLogic::createSelectOrStartNationSceneLayer()), nullptr);
    // One captain in any slot turns the choice from the first-nation screen to the selection.
    addCaptain(0);
    EXPECT_NE(dynamic_cast<MenuSelectNation*>(GameLogic::createSelectOrStartNationSceneLayer()), nullptr);
}

// ---- Background and foreground.

TEST_F(GameLogicStartTest, ForegroundKeepsTheSessionWithinTwentySecondsOrWithTheKeepFlag) {
    struct Case {
        const char* name;
        int64_t away;
        bool keep;
        bool restarts;
    };
    // The limit of 20 seconds is tested from both sides. The keep flag overrides it however long
    // the absence was, here 21 seconds and 5 minutes.
    const Case cases[] = {
        {"19 s", 19, false, false},
        {"21 s", 21, false, true},
        {"5 min", 300, false, true},
        {"5 min after a purchase dialog", 300, true, false},
        {"21 s after a sign-in", 21, true, false},
    };
    for (const Case& c : cases) {
        // The state is set anew in each round, since stopLogic() at the end of the last one has
        // changed it.
        setLoggedIn(true);
        logic->_isRunning = true;
        logic->_battleJoinTimer = 30.0f;
        GameLogicTestAccess::duelInviteCooldown(logic) = 10.0f;
        clockSeconds = kNow;
        logic->appDidEnterBackground();
        clockSeconds = kNow + c.away;
        // Set after going to the background, as a purchase or sign-in dialog would leave it. The
        // next resume uses it up, whether or not it was needed.
        logic->_keepSessionOnResume = c.keep;
        // Starts after the background call, so only the lines of the resume are judged.
        LogCapture log;
        logic->appWillEnterForeground();
        EXPECT_EQ(log.contains("GameLogic::stopLogic()"), c.restarts) << c.name;
        EXPECT_EQ(log.contains("GameLogic::runLogic()"), c.restarts) << c.name;
        EXPECT_FALSE(logic->_keepSessionOnResume) << c.name;
        if (!c.restarts) {
            // A kept session charges the absence to its timers, with 0 as the floor: after 19
            // seconds the join timer has 30 - 19 = 11 left, while the invitation's 10 seconds are
            // used up.
            EXPECT_FLOAT_EQ(logic->_battleJoinTimer, std::max(0.0f, 30.0f - static_cast<float>(c.away))) << c.name;
            EXPECT_FLOAT_EQ(GameLogicTestAccess::duelInviteCooldown(logic),
                            std::max(0.0f, 10.0f - static_cast<float>(c.away)))
                << c.name;
        }
        logic->stopLogic();
    }
}

TEST_F(GameLogicStartTest, TheChatChannelShownIsStoredOnBackgroundAndReopenedNextTime) {
    setLoggedIn(true);
    logic->_isRunning = true;
    ChatMessageCache::getInstance()->setChannel(3);
    logic->appDidEnterBackground();
    EXPECT_EQ(Options::GetInstance()->GetOption(Options::STORE_CHAT_CHANNEL).asInt(), 3);
    // A new cache has only the stored option to take its channel from, so the 3 below has gone
    // through the options.
    ChatMessageCache::destroyInstance();
    EXPECT_EQ(ChatMessageCache::getInstance()->getChannel(), 3);
    ChatMessageCache::destroyInstance();
    logic->stopLogic();
}

TEST_F(GameLogicStartTest, ASecondForegroundWithoutBackgroundDoesNothing) {
    setLoggedIn(true);
    logic->_isRunning = true;
    logic->appDidEnterBackground();
    clockSeconds = kNow + 100;
    logic->appWillEnterForeground();
    // The first resume came after 100 seconds and logged its restart. The capture starts after it,
    // so the second one must add no line at all.
    LogCapture log;
    logic->appWillEnterForeground();
    EXPECT_TRUE(log.lines().empty());
    logic->stopLogic();
}

TEST_F(GameLogicStartTest, BackgroundSavesTheProfileAndTheTimeLeft) {
    player()->getProfile()["ID"] = 77;
    logic->_isRunning = true;
    logic->appDidEnterBackground();
    EXPECT_TRUE(engine::FileUtils::getInstance()->isFileExist(GamePlayer::getCacheFilePath()));
    // The clock has not moved since SetUp(), so the stored time is exactly kNow.
    // createStartSceneLayer() measures the hour from this value.
    EXPECT_EQ(options()->GetOption(Options::STORE_CURR_TIME).asInt(), kNow);
    EXPECT_FALSE(GameLogicTestAccess::inForeground(logic));
    logic->stopLogic();
}

// ---- Duels and versions.

TEST_F(GameLogicStartTest, ADuelInvitationWaitsSixtySecondsForTheNext) {
    logic->duelInvite(5);
    EXPECT_FLOAT_EQ(GameLogicTestAccess::duelInviteCooldown(logic), 60.0f);
    // Half of the 60 seconds pass here by update(), not by the clock.
    logic->update(30.0f);
    logic->duelInvite(5);
    // The refused invitation is answered with a message, and the 30 seconds left go on running.
    EXPECT_NE(logic->getTopmost()->getChildByName(GameLogic::kMessageName), nullptr);
    EXPECT_FLOAT_EQ(GameLogicTestAccess::duelInviteCooldown(logic), 30.0f)
        << "a refused invitation does not restart the cooldown";
    // The other half passes, the cooldown reaches 0 and the next invitation starts it at 60 again.
    logic->update(30.0f);
    logic->duelInvite(6);
    EXPECT_FLOAT_EQ(GameLogicTestAccess::duelInviteCooldown(logic), 60.0f);
}

TEST_F(GameLogicStartTest, AnUpdateLinkOpensOnlyWithAnAllowedScheme) {
    // The scheme is the part before the first colon, compared without regard to case. A link
    // without a colon or with nothing before it has no scheme and is refused.
    const std::pair<const char*, bool> cases[] = {
        {"https://example.org/app", true},
        {"HTTP://example.org/app", true},
        {"market://details?id=x", true},
        {"javascript:alert(1)", false},
        {"file:///etc/passwd", false},
        {"no-scheme", false},
        {":empty", false},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(logic->isUpdateLinkAllowed(c.first), c.second) << c.first;
    }
}

TEST_F(GameLogicStartTest, ANewVersionStopsTheLogicAndKeepsAskingToInstall) {
    logic->_isRunning = true;
    // The link's scheme is refused when it is to be opened, not here: the logic stops and the
    // message appears all the same.
    logic->updateToNewVersion("2.0", "intent://bad");
    EXPECT_FALSE(logic->_isRunning);
    EXPECT_TRUE(GameLogicTestAccess::newVersionPending(logic));
    EXPECT_NE(logic->getTopmost()->getChildByName(GameLogic::kMessageName), nullptr);
}

TEST_F(GameLogicStartTest, TheInstallButtonOpensOnlyAnAllowedLinkAndTheMessageComesBack) {
    // Must live through the whole test, since the controller opens links through it and the test
    // reads the last one back.
    TestApplication application;
    const std::pair<const char*, const char*> cases[] = {
        {"https://store.example/app", "https://store.example/app"},
        {"javascript:alert(1)", ""},
    };
    for (const auto& c : cases) {
        // Clears the link of the case before, so the "" expected for a refused link is not mixed
        // up with an old value.
        application.openURL("");
        logic->updateToNewVersion("2.0", c.first);
        // The message needs a frame on screen before it can take the key.
        director()->mainLoop(0.0f);
        LogCapture log;
        // The back key triggers the message's button, so no touch position is needed.
        pressBack();
        EXPECT_EQ(application.getLastOpenedURL(), c.second) << c.first;
        // An empty expected link marks the refused case; the log line must appear there and must
        // be missing for the allowed link.
        EXPECT_EQ(
            log.contains(std::string("GameLogic::updateToNewVersion() -> link scheme not allowed [") + c.first + "]"),
            *c.second == '\0')
            << c.first;
        EXPECT_TRUE(GameLogicTestAccess::newVersionPending(logic));
        // The message is put up again after a delay, which 0.6 seconds cover.
        director()->mainLoop(0.6f);
        EXPECT_NE(logic->getTopmost()->getChildByName(GameLogic::kMessageName), nullptr) << "asked again";
    }
}

TEST_F(GameLogicStartTest, TheDeviceTokenIsStoredOnlyWhenItChanges) {
    logic->setDeviceToken("abc", false);
    EXPECT_EQ(GameLogicTestAccess::deviceToken(logic), "abc");
    // An empty token is a change like any other and replaces the stored one.
    logic->setDeviceToken("", false);
    EXPECT_EQ(GameLogicTestAccess::deviceToken(logic), "");
}

} // namespace
