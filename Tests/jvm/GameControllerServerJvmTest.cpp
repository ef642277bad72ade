// The online controller's commands as the game room receives them: the real session
// through the JVM, logged in and in a game room of the scripted game server, with a
// battle scene running.
#include "GameRoomFixture.h"
#include "LogCapture.h"
#include "ScriptedGameServer.h"
#include "TempDir.h"

#include "battle/scene/BattleScene.h"
#include "battle/scene/GameControllerServer.h"
#include "battle/view/GuiLayer.h"
#include "battle/world/BattleObject.h"
#include "battle/world/ComponentFireControl.h"
#include "battle/world/ComponentTurret.h"
#include "battle/world/Ship.h"
#include "battle/world/ShipCache.h"
#include "battle/world/SpawnPoint.h"
#include "battle/world/TurretData.h"
#include "engine/AutoreleasePool.h"
#include "engine/Director.h"
#include "engine/FileUtils.h"
#include "engine/GLView.h"
#include "engine/Scene.h"
#include "foundation/GameLogic.h"
#include "foundation/Options.h"
#include "screens/start/MenuResult.h"
#include "server/GameServer.h"
#include "ui/ButtonTextWhite.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <functional>
#include <regex>
#include <string>
#include <utility>
#include <vector>

namespace {

// Adds a battle scene and the online controller to the logged-in room of the base fixture. Tests
// call the controller or feed it server commands, then compare sent(), the requests the scripted
// server has recorded since the last clear.
class GameControllerServerTest : public GameRoomFixture {
protected:
    void SetUp() override {
        GameRoomFixture::SetUp();
        // An ASSERT that fails in the base SetUp leaves only that function, so this one has to
        // check and stop itself before it uses the room's objects.
        if (HasFatalFailure()) {
            return;
        }
        battle = BattleScene::create(std::string(), VariantMap(), false, true);
        ASSERT_NE(battle, nullptr);
        // The fixture holds its own reference, released in TearDown, so the scene outlives frames
        // and screen changes that a test may cause.
        battle->retain();
        logic->createGameController(1);
        // The controller belongs to the game logic and is borrowed here. The cast also proves that
        // the logic created the online kind.
        controller = dynamic_cast<GameControllerServer*>(GameController::_instance);
        ASSERT_NE(controller, nullptr);
        // Logging in and entering the room produce requests of their own, which would otherwise
        // appear in the first comparison.
        ScriptedGameServer::clearRecordedRequests();
    }

    // The null checks cover a SetUp that stopped early. The controller is deleted before the scene
    // is released, and the delete call must also cope with a controller that is already gone, as
    // after a battle that ended on the result screen.
    void TearDown() override {
        if (logic) {
            logic->deleteGameController();
        }
        if (battle) {
            battle->release();
        }
        GameRoomFixture::TearDown();
    }

    // The result screen the battles end on.
    void installResources() override {
        LogCapture::expect(
            std::regex(R"(Sprite::initWithSpriteFrameName\(\) -> frame not found \[menu_button_\w+\.png\])"));
        // The result screen's player avatar has no atlas in the package.
        LogCapture::expect("Sprite::initWithSpriteFrameName() -> frame not found [menu_avatar_back.png]");
        // Its layout is built of groups and texts and comes without an atlas.
        LogCapture::expect(std::regex(R"(.* -> file not found \[menu_psd/menu_result\.plist\])"));
        // The directory has to exist first, because copy_file does not create parent directories.
        // It also fails when the target exists, so this relies on a writable directory without an
        // earlier copy.
        std::filesystem::create_directories(writable.file("menu_psd"));
        std::filesystem::copy_file(std::string(KVR_FIXTURES_DIR) + "/ui/menu_psd/menu_result.xml",
                                   writable.file("menu_psd/menu_result.xml"));
    }

    // The controller answers battleReady with "confirm". Clearing the records afterwards leaves a
    // test with nothing but its own orders.
    void startBattle() {
        controller->handleServerCommand("battleReady", VariantMap{{"timeLeft", Variant(300)}});
        ScriptedGameServer::clearRecordedRequests();
    }

    BattleScene* battle = nullptr;
    GameControllerServer* controller = nullptr;
};

TEST_F(GameControllerServerTest, ReadyCarriesTheAntiAirModeAndOtherOrdersWaitForTheBattleStart) {
    // The option is changed between two ready() calls to show that it is read at each call: the
    // first must carry aawManual 1 and the second 0.
    Options::GetInstance()->SetOption(Options::STORE_MANUAL_AAW_MODE, true);
    controller->ready();
    controller->setShipPower(100);
    controller->setShipAngle(10.0f);
    controller->sendSignalLamp(SIGNAL_LAMP_FIRST);
    // A whole second passes here, longer than the interval between heading updates, so the missing
    // heading is due to the battle not having started and not to the send timer.
    controller->update(1.0f);
    Options::GetInstance()->SetOption(Options::STORE_MANUAL_AAW_MODE, false);
    controller->ready();
    EXPECT_EQ(sent(), (Lines{"ready {aawManual: INT 1, shipControlSimple: INT 0}",
                             "ready {aawManual: INT 0, shipControlSimple: INT 0}"}));

    ScriptedGameServer::clearRecordedRequests();
    // startBattle() is not used because it would clear the "confirm" that is checked here. In the
    // list below, set_p and sl appear once although each was called before the start as well, so
    // early orders are dropped and not replayed.
    controller->handleServerCommand("battleReady", VariantMap{{"timeLeft", Variant(300)}});
    controller->setShipPower(100);
    controller->setUseNuclear(engine::Vec2(1.5f, -2.0f));
    controller->setAircraftStart(1, 2, 3);
    controller->setDiableAutoGuns(true);
    controller->sendSignalLamp(SIGNAL_LAMP_FIRST);
    EXPECT_EQ(sent(), (Lines{"confirm {}", "set_p {value: INT 100}", "set_use_nuc {x: DOUBLE 1.5, y: DOUBLE -2.0}",
                             "air_start {count: INT 3, slot: INT 1, type: INT 2}", "set_ad {disable: BOOL true}",
                             "sl {type: INT 1}"}));
}

TEST_F(GameControllerServerTest, HeadingsWithinTheIntervalGoOutOnceWithTheLast) {
    startBattle();
    // Steps that add up exactly, so the clock shows where the interval ends.
    controller->setShipAngle(10.0f);
    // The steps are binary fractions that floats add without rounding: 0.03125 + 0.03125 + 0.125 +
    // 0.125 is exactly 0.3125, and one more 0.125 gives 0.4375, the first sum above 0.4.
    controller->update(0.03125f);
    controller->setShipAngle(20.0f);
    controller->update(0.03125f);
    controller->setShipAngle(30.5f);
    controller->update(0.125f);
    controller->update(0.125f);
    EXPECT_TRUE(sent().empty()) << "0.3125 s after the start";
    controller->update(0.125f);
    // Three headings were set, but a single request leaves with the latest one. It travels as a
    // whole number of thousandths, so 30.5 becomes 30500.
    EXPECT_EQ(sent(), (Lines{"set_ship_params {desiredAngle: INT 30500}"})) << "the first frame beyond 0.4 s";
    EXPECT_FALSE(controller->shipParametersChanged());
    // The send time is the clock value of the frame that sent, not the nominal end of the
    // interval, so the next wait is counted from 0.4375.
    EXPECT_FLOAT_EQ(controller->lastParamsSendTime, 0.4375f);

    ScriptedGameServer::clearRecordedRequests();
    controller->setShipAngle(40.0f);
    // The second round is measured from the last send: 0.25 + 0.125 = 0.375 still waits, and
    // another 0.0625 brings it to 0.4375 and lets the heading out.
    controller->update(0.25f);
    controller->update(0.125f);
    EXPECT_TRUE(sent().empty()) << "a heading 0.375 s after a send waits";
    controller->update(0.0625f);
    EXPECT_EQ(sent(), (Lines{"set_ship_params {desiredAngle: INT 40000}"}));
    // The records were not cleared after the previous send, so a size of 1 means that this long
    // frame added nothing.
    controller->update(1.0f);
    EXPECT_EQ(sent().size(), 1u) << "nothing pending, nothing sent";
}

TEST_F(GameControllerServerTest, AnAimGoesOutOnlyWhenItMovedEnoughSinceTheLastSendOfItsClass) {
    Ship* ship = battle->createShip(101, 0, "one", SpawnPoint(engine::Vec2(), 90));
    ASSERT_NE(ship, nullptr);
    // Aims are applied to the player's ship, so the scene must know which ship that is before
    // setTarget() is called.
    battle->setPlayerShipID(ship->getLocalID());
    startBattle();
    struct Case {
        EWeaponClass weapon;
        float angle;
        float distance;
        bool sent;
    };
    // The rows build on each other, because an aim is compared with the last one sent for its
    // class. Row three differs from the first row by 0.375 and 5.0 and is sent for the distance;
    // from the unsent second row it differs by just 0.1. Row four is 0.5 further in angle at the
    // same distance.
    const Case cases[] = {
        {WEAPON_CLASS_PRIMARY_GUN, 10.0f, 100.0f, true},   // the first of its class
        {WEAPON_CLASS_PRIMARY_GUN, 10.4f, 104.9f, false},  // below both steps
        {WEAPON_CLASS_PRIMARY_GUN, 10.375f, 105.0f, true}, // the distance step reached
        {WEAPON_CLASS_PRIMARY_GUN, 10.875f, 105.0f, true}, // the angle step reached
        {WEAPON_CLASS_ANTI_AIR, 10.875f, 105.0f, true},    // another class's first
    };
    for (const Case& c : cases) {
        ScriptedGameServer::clearRecordedRequests();
        controller->setTarget(c.weapon, c.angle, c.distance);
        EXPECT_EQ(sent().size(), c.sent ? 1u : 0u) << c.weapon << " " << c.angle << " " << c.distance;
        // The ship takes the new aim even when the request is held back, so the local picture does
        // not lag behind the reduced traffic.
        EXPECT_FLOAT_EQ(ship->getFireControl()->getTargetDistance(c.weapon), c.distance) << "applied at once";
    }
    ScriptedGameServer::clearRecordedRequests();
    // As the first aim of its class this one is sent whatever its size. Both values are exact in
    // binary, so their text as doubles carries no rounding digits.
    controller->setTarget(WEAPON_CLASS_SECONDARY_GUN, 45.5f, 700.25f);
    EXPECT_EQ(sent(), (Lines{"set_t {angle: DOUBLE 45.5, distance: DOUBLE 700.25, weapClass: INT 7}"}));
}

TEST_F(GameControllerServerTest, TargetsOfShipsOutsideTheRegistryGoAsMinusOneOrNotAtAll) {
    startBattle();
    LogCapture log;
    // An unknown ship still produces a request here, with -1 in place of the 42. The aircraft and
    // restore orders below treat an unknown target differently: they log it and send nothing.
    controller->setTargetShipID(WEAPON_CLASS_SECONDARY_GUN, 42);
    controller->setAircraftTargetShip(2, 42);
    controller->setAircraftTargetShip(2, -1);
    controller->setAircraftTargetBox(2, 17);
    controller->setAircraftTargetBox(2, 0);
    controller->setRestoreTargetShip(1, 42);
    LogCapture::expect("setAircraftTargetShip() -> target ship with ID '42' not found");
    LogCapture::expect("setAircraftTargetBox() -> target boxs with ID '17' not found");
    LogCapture::expect("setRestoreTargetShip() -> target ship with ID '42' not found");
    EXPECT_TRUE(log.contains("-->GameControllerServer::setTargetShipID weap [7] id [42]"));
    EXPECT_TRUE(log.contains("setAircraftTargetShip() -> target ship with ID '42' not found"));
    // A ship ID of -1 is sent nowhere either, but it does not count as a failed lookup and must
    // not be logged as one.
    EXPECT_FALSE(log.contains("setAircraftTargetShip() -> target ship with ID '-1' not found"));
    EXPECT_EQ(sent(), (Lines{"set_ts {shipID: INT -1, weapon: INT 7}"}));
}

TEST_F(GameControllerServerTest, TheWatchingPlayersExitButtonSendsExitWithoutAResultScreen) {
    startBattle();
    // Without "exitRequested" the battle stays on screen for the watching player, who leaves
    // through a button on the GUI layer.
    controller->handleServerCommand("gameOver", VariantMap{{"player", Variant(VariantMap())}});
    ButtonTextWhite* button = nullptr;
    for (engine::Node* child : battle->guiLayer->getChildren()) {
        if (auto* found = dynamic_cast<ButtonTextWhite*>(child)) {
            button = found;
        }
    }
    ASSERT_NE(button, nullptr);
    // The callback is invoked directly, so the test needs no touch event and does not depend on
    // the button's position.
    button->getClickCallback()(button);
    EXPECT_EQ(sent(), (Lines{"exit {}"}));
    // Pressing the button only sends the request: the controller stays in place and no result
    // screen opens.
    EXPECT_EQ(GameController::_instance, controller);
    EXPECT_EQ(MenuResult::_instance, nullptr);

    ScriptedGameServer::clearRecordedRequests();
    // With "exitRequested" the controller sends the exit on its own, opens the result screen and
    // is removed as the current controller. The fixture's pointer must not be used after this
    // line.
    controller->handleServerCommand("gameOver", VariantMap{{"exitRequested", Variant(true)}});
    EXPECT_EQ(sent(), (Lines{"exit {}"})) << "the server ended the player's part: the result screen opens";
    EXPECT_EQ(GameController::_instance, nullptr);
    EXPECT_NE(MenuResult::_instance, nullptr);
}

// Every battle command as the game room receives it: its name, its keys and their
// kinds (values left out), and whether it waits for the battle start. "confirm" is
// the answer to the start itself.
TEST_F(GameControllerServerTest, EveryBattleCommandGoesOutWithItsKeysAndKindsWhenItsRuleAllows) {
    // The rows need real objects. Orders for an unknown ship or box are changed or not sent, and
    // the turret fire order needs a turret with number 0, so a ship, one turret and a floating box
    // are created first.
    Ship* ship = battle->createShip(101, 0, "one", SpawnPoint(engine::Vec2(), 90));
    ASSERT_NE(ship, nullptr);
    battle->setPlayerShipID(ship->getLocalID());
    TurretData mount;
    mount.driveLimitB = 360;
    mount.angleLimitB = 360;
    // The turret is handed to the fire control and is not deleted here.
    ship->getFireControl()->addTurret(new ComponentTurret(ship, mount));
    BattleObject* box = battle->shipCache->createFloatingBox(engine::Vec3(10, 10, 0));
    ASSERT_NE(box, nullptr);
    const int shipID = ship->getLocalID();
    const int boxID = box->getID();
    // A lambda cannot capture a class member by name, so the rows capture this local copy of the
    // pointer.
    GameControllerServer* c = controller;

    // One order: its request name, the call that causes it and the keys with their kinds. The keys
    // stand in alphabetical order, as the recorded requests list them.
    struct Row {
        const char* command;
        std::function<void()> call;
        const char* keys;
        bool always; // sent before the battle start too
    };
    // Each call runs twice, before and after the start, and in this order, so it must be
    // repeatable. The exit row has to leave the controller usable, because the rows after it go on
    // using it.
    const Row rows[] = {
        {"ready", [c] { c->ready(); }, "aawManual: INT, shipControlSimple: INT", true},
        {"exit", [c] { c->exit(); }, "", true},
        {"set_ship_params",
         [c] {
             // A heading is only noted by the setter and leaves with a later update, so this row
             // needs a frame longer than the send interval.
             c->setShipAngle(12.5f);
             c->update(1.0f);
         },
         "desiredAngle: INT", false},
        {"set_p", [c] { c->setShipPower(50); }, "value: INT", false},
        {"set_ss", [c] { c->setSubmarineState(1); }, "value: INT", false},
        {"set_use_s", [c] { c->setUseSmoke(); }, "", false},
        {"set_use_r", [c] { c->setUseRepair(); }, "", false},
        {"set_use_fw", [c] { c->setUseFirework(); }, "", false},
        {"set_use_nuc", [c] { c->setUseNuclear(engine::Vec2(1, 2)); }, "x: DOUBLE, y: DOUBLE", false},
        {"set_use_as", [c] { c->setUseAirstrike(engine::Vec2(1, 2)); }, "x: DOUBLE, y: DOUBLE", false},
        {"r_target_ship", [c, shipID] { c->setRestoreTargetShip(1, shipID); }, "shipID: INT, slot: INT", false},
        {"r_stop", [c] { c->setRestoreStop(1); }, "slot: INT", false},
        {"set_t", [c] { c->setTarget(WEAPON_CLASS_PRIMARY_GUN, 20.0f, 300.0f); },
         "angle: DOUBLE, distance: DOUBLE, weapClass: INT", false},
        {"set_ts", [c, shipID] { c->setTargetShipID(WEAPON_CLASS_PRIMARY_GUN, shipID); }, "shipID: INT, weapon: INT",
         false},
        {"set_f", [c] { c->setTurretFire(0); }, "aaw: INT, distance: DOUBLE, pitch: DOUBLE, turret: INT, wyaw: DOUBLE",
         false},
        {"set_ad", [c] { c->setDiableAutoGuns(false); }, "disable: BOOL", false},
        {"set_aaw", [c] { c->setAAWMode(true); }, "aaw: INT", false},
        {"set_aawman", [c] { c->setAAWManual(true); }, "manual: INT", false},
        {"air_start", [c] { c->setAircraftStart(0, 1, 2); }, "count: INT, slot: INT, type: INT", false},
        {"air_cancel", [c] { c->setAircraftStartCancel(0); }, "slot: INT", false},
        {"air_takeoff", [c] { c->setAircraftTakeoff(0); }, "slot: INT", false},
        {"air_return", [c] { c->setAircraftReturn(0); }, "slot: INT", false},
        {"air_usecmdweap", [c] { c->setAircraftUseCommandWeapon(0); }, "slot: INT", false},
        {"air_target_point", [c] { c->setAircraftTargetPoint(0, engine::Vec2(3, 4)); },
         "slot: INT, x: DOUBLE, y: DOUBLE", false},
        {"air_target_ship", [c, shipID] { c->setAircraftTargetShip(0, shipID); }, "shipID: INT, slot: INT", false},
        {"air_tb", [c, boxID] { c->setAircraftTargetBox(0, boxID); }, "boxID: INT, slot: INT", false},
        {"sl", [c] { c->sendSignalLamp(SIGNAL_LAMP_FIRST); }, "type: INT", false},
    };
    // Values dropped: "set_p {value: INT 50}" reads "set_p {value: INT}".
    const auto shape = [](const std::string& line) {
        // The group keeps the colon and the kind, and the rest of the match, up to the next comma
        // or closing brace, is dropped. This suits numbers and booleans; a text value containing a
        // comma would be cut short. Lines without values, such as "exit {}", pass unchanged.
        static const std::regex kValue(R"((: [A-Z_]+) [^,}]*)");
        return std::regex_replace(line, kValue, "$1");
    };
    const auto expected = [](const Row& row) { return std::string(row.command) + " {" + row.keys + "}"; };

    for (const Row& row : rows) {
        ScriptedGameServer::clearRecordedRequests();
        row.call();
        Lines shapes;
        for (const std::string& line : sent()) {
            shapes.push_back(shape(line));
        }
        // Before the start, a row without the flag must leave no request at all, so the comparison
        // is with an empty list.
        EXPECT_EQ(shapes, row.always ? Lines{expected(row)} : Lines{}) << row.command << " before the start";
    }

    ScriptedGameServer::clearRecordedRequests();
    controller->handleServerCommand("battleReady", VariantMap{{"timeLeft", Variant(300)}});
    EXPECT_EQ(sent(), (Lines{"confirm {}"}));
    // Counting starts at 1 for the "confirm" just checked, which has no row of its own.
    size_t count = 1;
    for (const Row& row : rows) {
        ScriptedGameServer::clearRecordedRequests();
        row.call();
        const Lines lines = sent();
        // This must be an ASSERT, since the next line reads the first element and an empty list
        // has none.
        ASSERT_EQ(lines.size(), 1u) << row.command;
        EXPECT_EQ(shape(lines[0]), expected(row));
        ++count;
    }
    // The 27 rows and the "confirm" make 28. A row added or removed changes the sum, so the number
    // has to be updated with the table.
    EXPECT_EQ(count, 28u) << "every battle command";
}

} // namespace
