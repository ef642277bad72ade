// The harbour assault screen over its embedded battle on the "strait" map: the stage
// states it loads and rebuilds, the pushes, the camera's pull to the ships, the ship
// choice and the finish. The room commands it sends are read in the session's tests
// through the scripted game server.
#include "screens/harbour/MenuHarbourBattle.h"

#include "../../battle/BattleFixture.h"
#include "../../foundation/GameLogicTestAccess.h"
#include "LogCapture.h"
#include "PackageLines.h"
#include "battle/scene/BattleScene.h"
#include "battle/scene/GameController.h"
#include "battle/view/GameCamera.h"
#include "battle/view/GuiLayer.h"
#include "battle/world/LevelMap.h"
#include "battle/world/Ship.h"
#include "battle/world/ShipCache.h"
#include "engine/Director.h"
#include "foundation/Helper.h"
#include "foundation/Options.h"
#include "screens/harbour/MenuHarbourFleet.h"
#include "screens/start/MenuResult.h"
#include "ui/ButtonTextRed.h"
#include "ui/MenuLayoutBoxVerticalReverse.h"

#include <gtest/gtest.h>

#include <cmath>
#include <regex>
#include <string>
#include <utility>
#include <vector>

namespace {

// Ship types of the battle fixture: the cruiser has a skill of fire-control level 1.
constexpr int kCruiser = 1002;
// Its class has no skill, which makes it the counterpart to the cruiser in the skill tests.
constexpr int kDestroyer = 1001;
constexpr int kBattery = 1007;

// Opens the real screen through create() with a start message built by the helpers below, then
// drives it with server pushes, direct calls and director frames. The helpers write messages in
// the server's units, hundredths for places and cool-downs, so the tests also cover the
// conversion.
class MenuHarbourBattleTest : public BattleFixture {
protected:
    // Replaces the base fixture's list, as this screen needs the harbour battle data as well as
    // the battle data.
    std::vector<std::string> gameDataFiles() const override {
        return {"kvr_dbase_battle.sql", "kvr_dbase_harbour_battle.sql"};
    }

    void SetUp() override {
        BattleFixture::SetUp();
        // The finish test goes on to the result screen, which needs its layout.
        installResultLayout();
        LogCapture::expect(std::regex(R"(.* -> (file|frame) not found \[.*\])"));
        LogCapture::expect(std::regex(R"(SpriteFrameCache::addSpriteFramesWithFile\(\).*)"));
        // The package has none of the assault's effects.
        LogCapture::expect(std::regex(R"(createAndRunEffectCSB\(\) -> effect \[.*\] not found)"));
        // Nor the fleet screen and the harbour it returns to.
        PackageLines::expectNoHarbourFleetResources();
        PackageLines::expectNoHarbourResources();
        // open() adds the screen to the running scene, so one has to be there first; the frame of
        // zero seconds makes the new scene the running one.
        logic()->replaceScene(engine::Scene::create());
        frame(0.0f);
    }

    void TearDown() override {
        // Opening a screen creates the global controller, and it must not live on into the next
        // test. After the finish test it is already gone at this point.
        logic()->deleteGameController();
        BattleFixture::TearDown();
    }

    static GameLogic* logic() { return GameLogic::getInstance(); }
    static void frame(float dt) { engine::Director::getInstance()->mainLoop(dt); }
    static void run(float seconds) {
        // Advances in steps of 0.1 s, so delays and fades pass through their stages as in a
        // running game. Rounding keeps a product just below a whole number from losing a step: 0.6
        // s is always 6 frames.
        for (int i = 0; i < static_cast<int>(std::lround(seconds * 10.0f)); ++i) {
            frame(0.1f);
        }
    }

    // An online ship's start state at a world point.
    static VariantMap ship(int trvq, int serverID, int team, float x, float y) {
        // Positions travel as whole hundredths: x = 1000 is sent as 100000 and arrives as 1000
        // again.
        VariantMap state = onlineShipState(trvq, serverID, team);
        state["x"] = static_cast<int>(std::lround(x * 100.0f));
        state["y"] = static_cast<int>(std::lround(y * 100.0f));
        return state;
    }
    // One side's skill entry; the cruiser's first line is its fire control.
    static VariantMap side(int trvq, int serverID, bool attacker, int coolHundredths = 0, int fireControl = 1) {
        // The entry names its ship by server ID. A cool-down of 1250 means 12.5 s, and the first
        // of the six upgrade levels is the one that decides the cruiser's skill.
        return VariantMap{{"shipType", trvq},
                          {"shipID", serverID},
                          {"attacker", attacker},
                          {"skillCoolDuration", coolHundredths},
                          {"upgradeLevels", VariantVector{Variant(fireControl), 0, 0, 0, 0, 0}}};
    }

    // `weapons` lists local ship IDs, unlike the entries of both sides, which carry server IDs.
    // The stage timer is in whole seconds.
    static VariantMap stageState(int stage, const VariantVector& ships, const VariantVector& attackers,
                                 const VariantVector& defenders, const VariantVector& weapons = VariantVector()) {
        return VariantMap{{"stage", stage},
                          {"stageTimer", 120},
                          {"mapName", "strait"},
                          {"shipStates", ships},
                          {"bulletStates", VariantVector()},
                          {"attackerShips", attackers},
                          {"defenderShips", defenders},
                          {"defenderWeaponShips", weapons}};
    }

    // Two attackers (a cruiser and a destroyer) against a destroyer.
    static VariantMap firstStage() {
        // The places are chosen for the centre tests: the attackers' middle lies at x = 1050 and
        // the lone defender at 900. The attackers are team 0 here and the defender team 1.
        return stageState(1,
                          VariantVector{Variant(ship(kCruiser, 10, 0, 1000, 250)),
                                        Variant(ship(kDestroyer, 11, 0, 1100, 250)),
                                        Variant(ship(kDestroyer, 20, 1, 900, 250))},
                          VariantVector{Variant(side(kCruiser, 10, true, 1250)), Variant(side(kDestroyer, 11, true))},
                          VariantVector{Variant(side(kDestroyer, 20, false))});
    }

    // Returns null when the screen cannot be created, so each test checks the pointer first. On
    // success the running scene holds the screen, not the test.
    MenuHarbourBattle* open(const VariantMap& stage) {
        const VariantMap startData{
            {"result", 0},
            {"harbourPlayer", VariantMap{{"Name", "Ines"}, {"Icon", 4}, {"Paid", 1}, {"Level", 9}}},
            {"attackerRewards", VariantMap{{"Steel", 300}, {"Fuel", 40}, {"XP", 25}}},
            {"stageState", stage}};
        MenuHarbourBattle* screen = MenuHarbourBattle::create(startData);
        if (screen) {
            engine::Director::getInstance()->getRunningScene()->addChild(screen);
        }
        return screen;
    }

    static Ship* shipOf(const MenuHarbourBattle* screen, int serverID) {
        return screen->battleScene->shipCache->getShipByServerID(serverID);
    }
    // Gives -1 for a ship that is not there, the same value the scene uses for having no player
    // ship.
    static int localID(const MenuHarbourBattle* screen, int serverID) {
        const Ship* found = shipOf(screen, serverID);
        return found ? found->getLocalID() : -1;
    }
};

TEST_F(MenuHarbourBattleTest, OpeningReadsTheOwnerAndRewardsAndStartsPausedUnderTheOnlineController) {
    MenuHarbourBattle* screen = open(firstStage());
    ASSERT_NE(screen, nullptr);
    EXPECT_EQ(MenuHarbourBattle::_instance, screen);
    EXPECT_EQ(screen->getType(), 17);
    EXPECT_EQ(screen->ownerName, "Ines");
    EXPECT_EQ(screen->ownerIcon, 4);
    EXPECT_EQ(screen->ownerPaid, 1);
    EXPECT_EQ(screen->ownerLevel, 9);
    EXPECT_EQ(screen->rewardSteel, 300);
    EXPECT_EQ(screen->rewardFuel, 40);
    EXPECT_EQ(screen->rewardXP, 25);
    ASSERT_NE(GameController::_instance, nullptr);
    EXPECT_EQ(GameController::_instance->type, GameController::TYPE_SERVER);
    // A loaded stage stands still until the start message comes, and the surrender button stays
    // hidden until then.
    EXPECT_TRUE(screen->paused);
    EXPECT_TRUE(screen->battleScene->paused) << "the view pauses the scene";
    EXPECT_FALSE(screen->surrenderButton->isVisible());
    EXPECT_TRUE(screen->battleScene->guiLayer->showMovePoint);
    EXPECT_EQ(screen->stage, 1);
    EXPECT_FLOAT_EQ(screen->stageTimer, 120.0f);
    ASSERT_EQ(screen->attackers.size(), 2u);
    ASSERT_EQ(screen->defenders.size(), 1u);
    EXPECT_EQ(screen->attackers[0].serverID, 10);
    // The message knows server IDs only; each state also stores the local ID of the ship it was
    // matched with.
    EXPECT_EQ(screen->attackers[0].shipID, localID(screen, 10));
    EXPECT_TRUE(screen->attackers[0].attacker);
    EXPECT_EQ(screen->defenders[0].shipID, localID(screen, 20));
    EXPECT_FALSE(screen->defenders[0].attacker);
    // Stage 1 starts on the defenders.
    EXPECT_EQ(screen->cameraCentre, engine::Vec2(900.0f, 250.0f));
}

TEST_F(MenuHarbourBattleTest, AssaultPushesAreTakenOnlyWhileAScreenIsLive) {
    // "harbourNotReady" has to stay last in the list, because it leads back to the fleet screen
    // while the others are handled by this one.
    const char* const pushes[] = {"harbourReady",         "harbourLoadStageState",  "harbourStartStage",
                                  "harbourApplySkillEnd", "harbourApplySkillBegin", "harbourNotReady"};
    // The pushes carry empty maps, so the skill messages find no ship and log it.
    LogCapture::expect(std::regex(R"(handleApplySkill\w+\(\) -> .* not found .*)"));
    for (const char* push : pushes) {
        EXPECT_FALSE(MenuHarbourBattle::handleServerCommand(push, VariantMap())) << push << " without a screen";
    }
    MenuHarbourBattle* screen = open(firstStage());
    ASSERT_NE(screen, nullptr);
    // Messages of an ordinary battle are refused even with a screen open; a false answer leaves
    // them to other handlers.
    EXPECT_FALSE(MenuHarbourBattle::handleServerCommand("battleReady", VariantMap()));
    EXPECT_FALSE(MenuHarbourBattle::handleServerCommand("gameFrame", VariantMap()));
    EXPECT_FALSE(screen->battleScene->serverStarted);
    for (const char* push : pushes) {
        EXPECT_TRUE(MenuHarbourBattle::handleServerCommand(push, VariantMap())) << push;
    }
    EXPECT_TRUE(screen->battleScene->serverStarted) << "\"harbourReady\" starts the scene";
}

TEST_F(MenuHarbourBattleTest, AShipStateWithoutNameOrDBIDGetsTheDataNameAndZero) {
    VariantMap named = ship(kDestroyer, 11, 0, 1100, 250);
    named["shipName"] = "Swift";
    named["playerName"] = "Bo";
    named["DBID"] = 77;
    // Has no ship name, no player name and, after the erase, no DBID either.
    VariantMap bare = ship(kCruiser, 10, 0, 1000, 250);
    bare.erase("DBID");
    // Both lists of sides are empty: ships come from the ship states alone and need no skill
    // entry.
    MenuHarbourBattle* screen = open(stageState(1, VariantVector{Variant(bare), Variant(named)}, {}, {}));
    ASSERT_NE(screen, nullptr);
    ASSERT_NE(shipOf(screen, 10), nullptr);
    ASSERT_NE(shipOf(screen, 11), nullptr);
    EXPECT_EQ(shipOf(screen, 10)->getName(), "ship_cl_1002");
    EXPECT_EQ(shipOf(screen, 10)->getAccountShipID(), 0);
    EXPECT_EQ(shipOf(screen, 11)->getName(), "Swift");
    EXPECT_EQ(shipOf(screen, 11)->getPlayerName(), "Bo");
    EXPECT_EQ(shipOf(screen, 11)->getAccountShipID(), 77);
    EXPECT_EQ(shipOf(screen, 10)->getPosition(), engine::Vec2(1000.0f, 250.0f));
}

TEST_F(MenuHarbourBattleTest, ANewStageDeletesTheShipsItLacksAndKeepsTheOthersWithTheirNewState) {
    MenuHarbourBattle* screen = open(firstStage());
    ASSERT_NE(screen, nullptr);
    // The pointer and the local ID are kept to tell an updated ship from one deleted and created
    // anew with the same server ID.
    Ship* kept = shipOf(screen, 10);
    ASSERT_NE(kept, nullptr);
    const int keptID = kept->getLocalID();
    // Calls the load directly, without the fade that a push would put before it.
    screen->loadStageState(stageState(
        2, VariantVector{Variant(ship(kCruiser, 10, 0, 1300, 300)), Variant(ship(kBattery, 30, 1, 1400, 250))},
        VariantVector{Variant(side(kCruiser, 10, true, 1250))}, {}));
    EXPECT_EQ(shipOf(screen, 10), kept) << "the same object";
    EXPECT_EQ(kept->getLocalID(), keptID);
    EXPECT_EQ(kept->getPosition(), engine::Vec2(1300.0f, 300.0f)) << "with the new start state";
    EXPECT_EQ(shipOf(screen, 11), nullptr);
    EXPECT_EQ(shipOf(screen, 20), nullptr);
    ASSERT_NE(shipOf(screen, 30), nullptr);
    // Ship 10 was kept and 30 is new; 11 and 20 went because the new stage does not name them.
    EXPECT_EQ(screen->battleScene->shipCache->getShips().size(), 2u);
    EXPECT_EQ(screen->stage, 2);
    EXPECT_EQ(screen->attackers.size(), 1u);
    EXPECT_TRUE(screen->defenders.empty());
}

TEST_F(MenuHarbourBattleTest, OnlyTheFirstStageGivesSkillsAndCoolDownsAreInHundredths) {
    MenuHarbourBattle* screen = open(firstStage());
    ASSERT_NE(screen, nullptr);
    // Refers into the list that the next load rebuilds, so it is used only before that load.
    const MenuHarbourBattle::ShipState& cruiser = screen->attackers[0];
    EXPECT_EQ(Helper::getMapString(cruiser.skill, "Icon"), "skill_cl.png");
    EXPECT_EQ(cruiser.skillTargetClasses,
              (std::set<EShipClass>{SHIP_CLASS_DD, SHIP_CLASS_SS, SHIP_CLASS_DD_VARIANT, SHIP_CLASS_SS_VARIANT}))
        << "with their variants";
    // 1250 hundredths. The skill starts with its full cool-down still to run.
    EXPECT_FLOAT_EQ(cruiser.skillCoolDuration, 12.5f);
    EXPECT_FLOAT_EQ(cruiser.skillCoolTime, 12.5f);
    EXPECT_TRUE(screen->attackers[1].skill.empty()) << "the destroyer's class has no skill";

    // The same message with only the stage number changed, so the missing skills can come from
    // nothing else.
    VariantMap second = firstStage();
    second["stage"] = 2;
    screen->loadStageState(second);
    ASSERT_EQ(screen->attackers.size(), 2u);
    EXPECT_TRUE(screen->attackers[0].skill.empty()) << "no skill in stage 2";
    EXPECT_TRUE(screen->attackers[0].skillTargetClasses.empty());
    // The cool-down is still read in stage 2; only the skill and its target classes are left out.
    EXPECT_FLOAT_EQ(screen->attackers[0].skillCoolDuration, 12.5f);
    EXPECT_EQ(screen->attackerSkillBox->getChildrenCount(), 0u);
    EXPECT_EQ(screen->defenderSkillBox->getChildrenCount(), 0u);
}

TEST_F(MenuHarbourBattleTest, TheCameraMovesBetweenOneAndThirtyUnitsASecondWithoutOvershooting) {
    // One attacker alone, so the ships' centre is its position (1000, 250).
    MenuHarbourBattle* screen = open(stageState(2, VariantVector{Variant(ship(kCruiser, 10, 0, 1000, 250))},
                                                VariantVector{Variant(side(kCruiser, 10, true))}, {}));
    ASSERT_NE(screen, nullptr);
    GameCamera* camera = screen->battleScene->camera;
    // The speed is the distance held between 1 and 30, and the step is never longer than the
    // distance. At 10 units and 0.5 s that gives 10 * 0.5 = 5; at 100 units the speed stops at 30
    // and gives 15; at 0.5 units and 1 s the step of 1 is cut to 0.5.
    const struct {
        float distance;
        float dt;
        float moved;
    } cases[] = {
        {0.05f, 1.0f, 0.0f},   // resting
        {0.5f, 0.25f, 0.25f},  // at least 1 unit a second
        {0.5f, 1.0f, 0.5f},    // never beyond the centre
        {10.0f, 0.5f, 5.0f},   // the distance itself as speed
        {100.0f, 0.5f, 15.0f}, // at most 30 units a second
    };
    for (const auto& c : cases) {
        screen->cameraCentre = engine::Vec2(1000.0f - c.distance, 250.0f);
        // The map's middle, where the camera may move sideways.
        camera->setDesiredPosition(engine::Vec2(0.0f, 0.0f));
        // Read back from the camera instead of taken as (0, 0), so only the movement itself is
        // measured.
        const engine::Vec2 before = camera->getDesiredPosition();
        screen->moveCameraToCenterShips(c.dt);
        EXPECT_NEAR(screen->cameraCentre.x, 1000.0f - c.distance + c.moved, 1e-3f) << c.distance << " " << c.dt;
        EXPECT_FLOAT_EQ(screen->cameraCentre.y, 250.0f);
        // The camera is shifted by the step and not placed on the centre, so an offset it has from
        // the ships stays.
        EXPECT_NEAR(camera->getDesiredPosition().x - before.x, c.moved, 1e-3f) << "the camera moves as far";
    }
}

TEST_F(MenuHarbourBattleTest, TheShipsCentreCountsEachExistingShipOnceAndNoShipsGiveTheOrigin) {
    MenuHarbourBattle* screen = open(stageState(1, VariantVector(), {}, {}));
    ASSERT_NE(screen, nullptr);
    // With no ships there is nothing to divide by, and the origin is the answer.
    EXPECT_EQ(screen->getAllShipsCenter(), engine::Vec2(0.0f, 0.0f));
    EXPECT_EQ(screen->getTeamShipsCenter(true), engine::Vec2(0.0f, 0.0f));

    VariantMap stage = firstStage();
    VariantVector ships = stage["shipStates"].asValueVector();
    ships.emplace_back(ship(kBattery, 30, 1, 1300, 550));
    stage["shipStates"] = ships;
    // Loaded once just to create the battery, because the list of defence weapons needs its local
    // ID. The ship keeps that ID through the second load.
    screen->loadStageState(stage);
    const int battery = localID(screen, 30);
    ASSERT_GE(battery, 0);
    // 99 belongs to no ship and must not change the average.
    stage["defenderWeaponShips"] = VariantVector{Variant(battery), Variant(99)};
    // A state naming a ship that is gone counts for nothing.
    VariantVector attackers = stage["attackerShips"].asValueVector();
    attackers.emplace_back(side(kDestroyer, 55, true));
    stage["attackerShips"] = attackers;
    screen->loadStageState(stage);
    // Ships 10, 11, 20 and the battery: (1000 + 1100 + 900 + 1300) / 4 = 1075 and (250 + 250 + 250
    // + 550) / 4 = 325.
    EXPECT_EQ(screen->getAllShipsCenter(), engine::Vec2(1075.0f, 325.0f));
    // (1000 + 1100) / 2 = 1050; the entry for the missing ship 55 adds neither a place nor a
    // count.
    EXPECT_EQ(screen->getTeamShipsCenter(true), engine::Vec2(1050.0f, 250.0f));
    // The battery is listed as a defence weapon and not as a defender, so it counts for the centre
    // of all ships but not for its team's.
    EXPECT_EQ(screen->getTeamShipsCenter(false), engine::Vec2(900.0f, 250.0f));
}

TEST_F(MenuHarbourBattleTest, ATapOnAnAttackerFollowsItAndATapOnAnotherShipTargetsItFromThePlayerShip) {
    MenuHarbourBattle* screen = open(firstStage());
    ASSERT_NE(screen, nullptr);
    BattleScene* battle = screen->battleScene;
    const int cruiser = localID(screen, 10);
    const int defender = localID(screen, 20);
    screen->selectedShipIDChanged(cruiser);
    EXPECT_EQ(battle->playerShipID, -1) << "taps wait for the stage start";

    screen->handleStartStage();
    // A target needs a ship to aim from, so a tap on a defender does nothing while no attacker has
    // been chosen.
    screen->selectedShipIDChanged(defender);
    EXPECT_EQ(battle->playerShipID, -1);
    EXPECT_EQ(shipOf(screen, 10)->getTargetShip(), nullptr) << "no player ship, no target";

    screen->selectedShipIDChanged(cruiser);
    EXPECT_EQ(battle->playerShipID, cruiser);
    EXPECT_EQ(shipOf(screen, 10)->getTargetShip(), nullptr) << "one's own attacker is followed, not targeted";
    // A tap on the other attacker moves the player ship on to it.
    screen->selectedShipIDChanged(localID(screen, 11));
    EXPECT_EQ(battle->playerShipID, localID(screen, 11));

    screen->selectedShipIDChanged(defender);
    EXPECT_EQ(battle->playerShipID, localID(screen, 11)) << "a defender does not become the player ship";
    EXPECT_EQ(shipOf(screen, 11)->getTargetShip(), shipOf(screen, 20));
    // -1 stands for no selection and does not reach the target.
    screen->selectedShipIDChanged(-1);
    EXPECT_EQ(shipOf(screen, 11)->getTargetShip(), shipOf(screen, 20)) << "lifting the fingers keeps the target";
}

TEST_F(MenuHarbourBattleTest, ShipsThatVanishLoseTheirStatesTheirDefenceIDsAndThePlayerShip) {
    MenuHarbourBattle* screen = open(firstStage());
    ASSERT_NE(screen, nullptr);
    BattleScene* battle = screen->battleScene;
    // 99 names no ship, so the first pass has something to remove while all real ships are still
    // there.
    screen->defenceWeaponShipIDs = {localID(screen, 20), 99};
    battle->setPlayerShipID(localID(screen, 11));
    screen->deleteDeadShips();
    EXPECT_EQ(screen->defenceWeaponShipIDs, (std::vector<int>{localID(screen, 20)}));
    EXPECT_EQ(screen->attackers.size(), 2u);

    // The ships are deleted behind the screen's back; its lists go on naming them until
    // deleteDeadShips() runs.
    battle->shipCache->deleteShipByID(localID(screen, 11));
    battle->shipCache->deleteShipByID(localID(screen, 20));
    screen->deleteDeadShips();
    ASSERT_EQ(screen->attackers.size(), 1u);
    EXPECT_EQ(screen->attackers[0].serverID, 10);
    EXPECT_TRUE(screen->defenders.empty());
    EXPECT_TRUE(screen->defenceWeaponShipIDs.empty());
    // Ship 11 was the player ship, so the choice is cleared instead of pointing to a ship that is
    // gone.
    EXPECT_EQ(battle->playerShipID, -1);
}

TEST_F(MenuHarbourBattleTest, TheStageStartUnpausesAndTheSkillMessagesPauseAndSetTheCoolDowns) {
    MenuHarbourBattle* screen = open(firstStage());
    ASSERT_NE(screen, nullptr);
    EXPECT_TRUE(MenuHarbourBattle::handleServerCommand("harbourStartStage", VariantMap()));
    EXPECT_FALSE(screen->paused);
    EXPECT_FALSE(screen->battleScene->paused);
    EXPECT_TRUE(screen->surrenderButton->isVisible());

    // The IDs in the skill messages are server IDs. With an animation the battle stands still from
    // this message until the matching end message.
    MenuHarbourBattle::handleServerCommand("harbourApplySkillBegin",
                                           VariantMap{{"sourceShipID", 10}, {"targetShipID", 20}, {"animation", true}});
    EXPECT_TRUE(screen->paused);
    EXPECT_TRUE(screen->surrenderButton->isVisible()) << "shown again after the pause";
    // Cool-downs arrive in hundredths here too: 3050 becomes 30.5 s and 5 becomes 0.05 s.
    MenuHarbourBattle::handleServerCommand("harbourApplySkillEnd", VariantMap{{"sourceShipID", 10},
                                                                              {"targetShipID", 20},
                                                                              {"sourceSkillCoolTime", 3050},
                                                                              {"targetSkillCoolTime", 5}});
    EXPECT_FALSE(screen->paused);
    EXPECT_FLOAT_EQ(screen->attackers[0].skillCoolTime, 30.5f);
    EXPECT_FLOAT_EQ(screen->defenders[0].skillCoolTime, 0.05f);

    // Created before the calls whose lines it is to hold.
    LogCapture log;
    MenuHarbourBattle::handleServerCommand(
        "harbourApplySkillBegin", VariantMap{{"sourceShipID", 10}, {"targetShipID", 77}, {"animation", false}});
    EXPECT_FALSE(screen->paused) << "without an animation the view runs on";
    MenuHarbourBattle::handleServerCommand("harbourApplySkillEnd",
                                           VariantMap{{"sourceShipID", 78}, {"sourceSkillCoolTime", 100}});
    EXPECT_TRUE(
        log.contains("handleApplySkillBegin() -> source or target ship not found (srcServerID[10] trgServerID[77])"));
    EXPECT_TRUE(log.contains("handleApplySkillEnd() -> source ship not found (serverID[78])"));
    // A message with an unknown source is logged and changes no other ship's cool-down.
    EXPECT_FLOAT_EQ(screen->attackers[0].skillCoolTime, 30.5f);
}

TEST_F(MenuHarbourBattleTest, TheFirstStageCountsItsTimerDownWhileUnpaused) {
    MenuHarbourBattle* screen = open(firstStage());
    ASSERT_NE(screen, nullptr);
    // update() is called directly, so the elapsed time is exactly the number given.
    screen->update(1.0f);
    EXPECT_FLOAT_EQ(screen->stageTimer, 120.0f) << "paused";
    screen->handleStartStage();
    screen->update(1.5f);
    EXPECT_FLOAT_EQ(screen->stageTimer, 118.5f);
    // Half a second is left and a whole one passes; the timer stops at 0 instead of going to -0.5.
    screen->stageTimer = 0.5f;
    screen->update(1.0f);
    EXPECT_FLOAT_EQ(screen->stageTimer, 0.0f);
}

TEST_F(MenuHarbourBattleTest, AStageChangeFadesToBlackPausesRebuildsAndKeepsTheBattleClock) {
    MenuHarbourBattle* screen = open(firstStage());
    ASSERT_NE(screen, nullptr);
    screen->handleStartStage();
    // The value at the moment the push arrives, which the rebuild has to bring back.
    screen->battleScene->currentTick = 40;
    VariantMap second = stageState(2, VariantVector{Variant(ship(kCruiser, 10, 0, 1200, 250))},
                                   VariantVector{Variant(side(kCruiser, 10, true))}, {});
    EXPECT_TRUE(MenuHarbourBattle::handleServerCommand("harbourLoadStageState", second));
    engine::Node* black = screen->getChildByName(MenuHarbourBattle::kBlackLayerName);
    ASSERT_NE(black, nullptr);
    // The layer is there at once but still transparent, so the old stage stays visible while it
    // fades.
    EXPECT_EQ(black->getOpacity(), 0);
    run(1.5f);
    EXPECT_EQ(screen->stage, 1);
    EXPECT_FALSE(screen->paused) << "not before the black is full";
    // 2.1 s after the push: the black is full and the battle paused, but the old stage is still
    // loaded.
    run(0.6f);
    EXPECT_TRUE(screen->paused);
    EXPECT_EQ(screen->stage, 1);
    // Stands for ticks that went by during the fade; the rebuild must undo them.
    screen->battleScene->currentTick = 70;
    // 3.3 s after the push the new stage is in place behind the black, which is taken away in the
    // next 0.6 s.
    run(1.2f);
    EXPECT_EQ(screen->stage, 2);
    EXPECT_EQ(screen->battleScene->shipCache->getShips().size(), 1u);
    EXPECT_EQ(screen->battleScene->currentTick, 40) << "the clock is put back to the push's tick";
    run(0.6f);
    EXPECT_EQ(screen->getChildByName(MenuHarbourBattle::kBlackLayerName), nullptr);
}

TEST_F(MenuHarbourBattleTest, TheFinishOpensTheHarbourResultWithTheLocksAndThenTheHarbourList) {
    MenuHarbourBattle* screen = open(firstStage());
    ASSERT_NE(screen, nullptr);
    const VariantVector locks{Variant(VariantMap{{"harbourCharID", 12}})};
    // The message has more than the result screen is to get: "steel" must not turn up in the
    // results, and the locks are handed over separately.
    screen->handleFinishHarbourOnlineBattle(
        VariantMap{{"attackerShips", VariantVector{Variant(VariantMap{{"ID", 501}}), Variant(VariantMap())}},
                   {"attackerWon", true},
                   {"harbourLocks", locks},
                   {"stageTime", 95},
                   {"killedAttackerShips", 1},
                   {"killedDefenderShips", 4},
                   {"rewardSteel", 300},
                   {"rewardFuel", 40},
                   {"rewardXP", 25},
                   {"steel", 9000}});
    EXPECT_EQ(GameController::_instance, nullptr) << "the controller ends at once";
    // 0.4 s and then 0.2 s lie on either side of the half second the result waits.
    run(0.4f);
    EXPECT_EQ(GameLogicTestAccess::sceneLayerNext(logic()), nullptr) << "the result waits half a second";
    run(0.2f);
    auto* result = dynamic_cast<MenuResult*>(GameLogicTestAccess::sceneLayerNext(logic()));
    ASSERT_NE(result, nullptr);
    EXPECT_EQ(result->getBattleType(), GameLogic::HarbourAssault);
    const VariantMap& shown = result->getResults();
    // The used ships, the victory flag, the map name and the six numbers below.
    EXPECT_EQ(shown.size(), 9u) << "nothing but the result screen's keys";
    std::vector<int> used;
    for (const Variant& id : Helper::getMapVector(shown, "playerUsedShips")) {
        used.push_back(id.asInt());
    }
    // The second attacker entry has no ID and is kept as 0 instead of being left out.
    EXPECT_EQ(used, (std::vector<int>{501, 0}));
    EXPECT_TRUE(Helper::getMapBool(shown, "victory"));
    EXPECT_EQ(Helper::getMapString(shown, "mapName"), "strait");
    // The names change on the way: "stageTime" becomes "playTime", and the killed attackers and
    // defenders become the player's and the enemy's sunken ships.
    const std::pair<const char*, int> numbers[] = {{"playTime", 95},        {"sunkenPlayerShips", 1},
                                                   {"sunkenEnemyShips", 4}, {"rewardSteel", 300},
                                                   {"rewardFuel", 40},      {"rewardXP", 25}};
    for (const auto& [key, value] : numbers) {
        // -1 as the default makes a missing key fail, as none of the expected numbers is negative.
        EXPECT_EQ(Helper::getMapInt(shown, key, -1), value) << key;
    }
    ASSERT_EQ(result->getLocatedHarbours().size(), 1u);
    EXPECT_EQ(Helper::getMapInt(result->getLocatedHarbours()[0].asValueMap(), "harbourCharID"), 12);
    LogCapture::expect("preloadSound() -> file 'sounds/ui/wood_button_click.ogg' not found");
    result->close();
    EXPECT_NE(dynamic_cast<MenuHarbourFleet*>(GameLogicTestAccess::sceneLayerNext(logic())), nullptr)
        << "ships this account does not hold count as in need of service";
}

TEST_F(MenuHarbourBattleTest, NotReadyReturnsToTheFleetScreenWithTheSlowInternetMessage) {
    MenuHarbourBattle* screen = open(firstStage());
    ASSERT_NE(screen, nullptr);
    LogCapture log;
    EXPECT_TRUE(MenuHarbourBattle::handleServerCommand("harbourNotReady", VariantMap()));
    EXPECT_TRUE(log.contains("handleBattleNotReady()"));
    EXPECT_NE(dynamic_cast<MenuHarbourFleet*>(GameLogicTestAccess::sceneLayerNext(logic())), nullptr);
    // The fleet screen is set at once but the message comes later: it is not there yet and has
    // appeared after 1.6 s.
    EXPECT_EQ(logic()->getTopmost()->getChildByName(GameLogic::kMessageName), nullptr);
    run(1.6f);
    EXPECT_NE(logic()->getTopmost()->getChildByName(GameLogic::kMessageName), nullptr);
}

TEST_F(MenuHarbourBattleTest, TheSecondStagesDebugPathsAreDrawnOnceAndReplacedOnEveryLoad) {
    // Set before the screen opens, since the lines are drawn while a stage is loaded.
    Options::GetInstance()->SetOption(Options::STORE_RENDER_LINES, Variant(true));
    VariantMap stage = firstStage();
    stage["stage"] = 2;
    MenuHarbourBattle* screen = open(stage);
    ASSERT_NE(screen, nullptr);
    // Counts by node name, so a second set of lines left by a reload would show up as 2.
    const auto debugNodes = [screen] {
        int count = 0;
        for (engine::Node* child : screen->battleScene->worldLayer2d->getChildren()) {
            count += child->getName() == MenuHarbourBattle::kDebugLinesName ? 1 : 0;
        }
        return count;
    };
    // The map's "weapons" group has "tboat1" only; the ships name no paths.
    EXPECT_EQ(debugNodes(), 1);
    screen->loadStageState(stage);
    EXPECT_EQ(debugNodes(), 1) << "the old lines go";
    stage["stage"] = 1;
    // Stage 1 draws no lines, and loading it also clears those of the stage before.
    screen->loadStageState(stage);
    EXPECT_EQ(debugNodes(), 0);
}

TEST_F(MenuHarbourBattleTest, AMapNameOutsideTheMapsFolderLoadsNothing) {
    VariantMap stage = firstStage();
    // A name that would lead out of the maps folder is refused by the scene before any map is
    // read.
    stage["mapName"] = "../x";
    LogCapture log;
    // The refused name is replaced by an empty one, hence the empty brackets.
    LogCapture::expect("map not found for level: []");
    MenuHarbourBattle* screen = open(stage);
    ASSERT_NE(screen, nullptr);
    EXPECT_TRUE(log.contains("BattleScene::createMap() -> map name not allowed [../x]"));
    // A map object without a name stands in for the missing map, so the screen still opens and the
    // pointer can be used.
    ASSERT_NE(screen->battleScene->levelMap, nullptr);
    EXPECT_TRUE(screen->battleScene->levelMap->getName().empty());
    EXPECT_TRUE(log.contains("loadStageState() -> map[../x] stage[1]"));
}

} // namespace
