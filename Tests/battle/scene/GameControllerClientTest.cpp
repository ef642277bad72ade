/*
 * Checks that orders given to the offline controller reach the parts of the player's ship at once,
 * and that they are dropped when there is no ship to command. The fixture builds a scene with a
 * stocked player's ship and a friendly one; a shared routine sends a round of orders through the
 * base controller's interface, and the tests read the outcome from the ship's parts. The
 * controller is not handed a ship: it finds one through the player ship ID set in the scene.
 * Further tests cover the pause, leaving through the viewer and the static pointer to the current
 * controller.
 */
#include "battle/scene/GameControllerClient.h"

#include "../BattleFixture.h"
#include "../WeaponsFixture.h"
#include "LogCapture.h"
#include "battle/scene/Aircraft.h"
#include "battle/scene/GameControllerClientViewer.h"
#include "battle/world/ComponentAircraftControl.h"
#include "battle/world/ComponentFireControl.h"
#include "battle/world/ComponentItemsControl.h"
#include "battle/world/ComponentRestoreControl.h"
#include "battle/world/ComponentTurret.h"
#include "battle/world/Ship.h"
#include "battle/world/SpawnPoint.h"
#include "foundation/GameLogic.h"
#include "screens/start/MenuViewer.h"
#include "screens/start/ViewerLogic.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <filesystem>
#include <functional>
#include <memory>
#include <regex>
#include <string>
#include <vector>

namespace {

using engine::Vec2;
using Lines = std::vector<std::string>;

// Formats with %p so that the text can be compared with the address in the controllers' log lines.
// A longer text would be cut to the buffer, not run past it.
std::string pointerText(const void* object) {
    char text[32];
    std::snprintf(text, sizeof(text), "%p", object);
    return text;
}

// The controller is not part of the fixture: the tests create it themselves once the scene and
// ship exist, because its creation and its end are checked too.
class GameControllerClientTest : public BattleFixture {
protected:
    static constexpr int kDualPurposeGunTRVQ = 4032;

    // The order matters: the ship needs the scene, the player ship ID needs the ship, and the
    // mount needs its owner. A fatal failure here skips the test body, so the tests may use the
    // pointers unchecked.
    void SetUp() override {
        BattleFixture::SetUp();
        battle = makeScene();
        ASSERT_NE(battle, nullptr);
        ship = battle->createShip(101, 0, "one", SpawnPoint(Vec2(), 90));
        ASSERT_NE(ship, nullptr);
        battle->setPlayerShipID(ship->getLocalID());
        turret = makeMount(ship);
        ship->getFireControl()->addTurret(turret);
        // The target of the restore orders: also of team 0 and 50 units away, well within the
        // restore range of 500 given in stockUp().
        Ship* friendly = battle->createShip(1002, 0, "friend", SpawnPoint(Vec2(50, 0), 90));
        ASSERT_NE(friendly, nullptr);
        friendID = friendly->getLocalID();
        stockUp(ship);
    }

    // One of each consumable, strikes due and five restore slots with supply, so that
    // every order that arrives shows in the ship's parts.
    static void stockUp(Ship* player) {
        // The restore beams' picture is not in the test package.
        LogCapture::expect(std::regex(R"(.* -> file not found \[menu/menu_air_line_texture\.png\])"));
        player->getItemsControl()->applyItems(1, 1);
        // The totals of 300 s and 180 s are what the timers show once the strikes are called. An
        // uncalled nuclear strike reads 0, which tells a call from a dropped order.
        player->getFireControl()->applyServerFrame(VariantMap{
            {"commands", Variant(VariantVector{
                             Variant(VariantMap{{"name", Variant("nuclear")}, {"timerTotal", Variant(300.0f)}}),
                             Variant(VariantMap{{"name", Variant("airStrike")}, {"timerTotal", Variant(180.0f)}})})}});
        // Five slots make the numbers 2 and 3 used by the restore orders valid.
        player->getRestoreControl()->loadDefaultData(VariantMap{
            {"Count", Variant(5)}, {"Range", Variant(500)}, {"Supply", Variant(100)}, {"Speed", Variant(10)}});
    }

    std::vector<std::string> gameDataFiles() const override { return weaponGameDataFiles(); }

    // A dual-purpose gun of index 0, loaded, so a shot shows as a reload.
    static ComponentTurret* makeMount(Ship* owner) {
        return new ComponentTurret(owner, freeMountData(owner, kDualPurposeGunTRVQ));
    }

    // Every order once, with values that show in what the ship's parts received.
    void giveEveryOrder(GameController& controller) const {
        controller.setShipAngle(45.0f);
        controller.setShipPower(80);
        controller.setUseSmoke();
        controller.setUseRepair();
        controller.setUseFirework();
        controller.setUseNuclear(Vec2(10.0f, 20.0f));
        controller.setUseAirstrike(Vec2(30.0f, 40.0f));
        // Slots 2 and 3 get the same friend and 3 is stopped at once, so one round shows both a
        // running restore and a stop that leaves the other slot alone.
        controller.setRestoreTargetShip(2, friendID);
        controller.setRestoreTargetShip(3, friendID);
        controller.setRestoreStop(3);
        controller.setTarget(WEAPON_CLASS_PRIMARY_GUN, 120.0f, 900.0f);
        controller.setTurretFire(0);
        controller.setTurretFire(5);
        controller.setAAWMode(true);
        // Manual fire is switched off without having been on; the check of the burst height relies
        // on this call.
        controller.setAAWManual(false);
        // The aircraft orders go to slot 1. The fixture's ship has no planes on deck, so here they
        // must pass without effect; another test follows them on a stocked deck.
        controller.setAircraftStart(1, 2, 3);
        controller.setAircraftStartCancel(1);
        controller.setAircraftTakeoff(1);
        controller.setAircraftReturn(1);
        controller.setAircraftUseCommandWeapon(1);
        controller.setAircraftTargetPoint(1, Vec2(50.0f, 60.0f));
        controller.setAircraftTargetShip(1, 4);
        controller.setAircraftTargetBox(1, 9);
        controller.setTargetShipID(WEAPON_CLASS_PRIMARY_GUN, 4);
        controller.setDiableAutoGuns(true);
        controller.sendSignalLamp(SIGNAL_LAMP_FIRST);
    }

    BattleScene* battle = nullptr;
    Ship* ship = nullptr;
    ComponentTurret* turret = nullptr;
    int friendID = -1;
};

TEST_F(GameControllerClientTest, EveryOrderActsAtOnceOnThePlayersShip) {
    LogCapture log;
    // The ship without a type row reads class 0, a destroyer, whose gun plays its shot.
    LogCapture::expect("preloadSound() -> file 'sounds/gun_fire/OMSE_001_01.ogg' not found");
    // Held by a pointer, so that the test decides when the controller ends and can check the line
    // this logs.
    auto controller = std::make_unique<GameControllerClient>();
    EXPECT_TRUE(log.contains("GameControllerClient create (" + pointerText(controller.get()) + ")"));
    EXPECT_EQ(controller->type, GameController::TYPE_CLIENT);
    EXPECT_TRUE(controller->isReady());
    giveEveryOrder(*controller);

    EXPECT_FLOAT_EQ(ship->getDesiredAngle(), 45.0f);
    EXPECT_EQ(ship->getPower(), 80);
    const ComponentItemsControl* items = ship->getItemsControl();
    // stockUp() gave one of each, so 0 means that the item was used.
    EXPECT_EQ(items->getSmokes(), 0);
    EXPECT_EQ(items->getRepairs(), 0);
    EXPECT_FLOAT_EQ(items->getFireworksCooldown(), ComponentItemsControl::kFireworksCooldownSeconds);
    EXPECT_FLOAT_EQ(ship->getFireControl()->getNuclearTimer(), 300.0f) << "the nuclear strike was called";
    EXPECT_FLOAT_EQ(ship->getFireControl()->getAirStrikeTimer(), 180.0f) << "the air strike was called";
    EXPECT_EQ(ship->getRestoreControl()->getSlot(2).targetID, friendID);
    EXPECT_EQ(ship->getRestoreControl()->getSlot(3).targetID, -1) << "stopped";
    const ComponentFireControl* fire = ship->getFireControl();
    EXPECT_FLOAT_EQ(fire->getTargetAngle(WEAPON_CLASS_PRIMARY_GUN), 120.0f);
    EXPECT_FLOAT_EQ(fire->getTargetDistance(WEAPON_CLASS_PRIMARY_GUN), 900.0f);
    EXPECT_FALSE(turret->isReloaded()) << "mount 0 fired; there is no mount 5";
    EXPECT_TRUE(fire->isAAWMode());
    EXPECT_FLOAT_EQ(fire->getAAWHeight(), GameControllerClient::kManualAAWHeight)
        << "switching manual anti-air off still resets the burst height";
    // The air strike brings bombers of its own. Another type would mean that the start order had
    // produced planes from an empty deck.
    for (const Aircraft* plane : battle->shipCache->getAircrafts()) {
        EXPECT_EQ(plane->getType(), AIRCRAFT_HEAVY_BOMBER) << "only the strike's bombers: the deck has no planes";
    }

    // Taken before the reset because the smart pointer is empty afterwards; the address is only
    // printed, never followed.
    const void* address = controller.get();
    controller.reset();
    EXPECT_TRUE(log.contains("GameControllerClient destroy (" + pointerText(address) + ")"));
}

TEST_F(GameControllerClientTest, AircraftOrdersCommandASlotOfThePlayersFlightDeck) {
    ComponentAircraftControl* deck = ship->getAircraftControl();
    // Two slots make index 1 valid. Serial and stock are set before the start order, which takes
    // its three planes from that stock: 3 - 3 = 0.
    deck->setAircraftSlots(2);
    deck->setAircraftSerial(AIRCRAFT_TORPEDO_BOMBER, 6103);
    deck->setAircraftStock(AIRCRAFT_TORPEDO_BOMBER, 3);
    GameControllerClient controller;
    controller.setAircraftStart(1, AIRCRAFT_TORPEDO_BOMBER, 3);
    ASSERT_EQ(deck->getSlotCount(1), 3);
    EXPECT_EQ(deck->getAircraftStock(AIRCRAFT_TORPEDO_BOMBER), 0);
    Aircraft* leader = battle->shipCache->getAircraftByID(deck->getSlot(1).aircraftIDs[0]);
    ASSERT_NE(leader, nullptr);

    // The orders follow the course of a flight, since they change the state that later ones meet:
    // launch, targets, return, and last the cancel, which empties the slot.
    controller.setAircraftTakeoff(1);
    EXPECT_EQ(leader->getState(), AIR_STATE_WAIT_FOR_LAUNCH);
    controller.setAircraftTargetShip(1, 4);
    EXPECT_EQ(deck->getSlotTargetShip(1), 4);
    controller.setAircraftTargetPoint(1, Vec2(50.0f, 60.0f));
    EXPECT_TRUE(leader->isTargetPointSet());
    EXPECT_FLOAT_EQ(leader->getTargetPoint().x, 50.0f);
    EXPECT_FLOAT_EQ(leader->getTargetPoint().y, 60.0f);
    controller.setAircraftUseCommandWeapon(1);
    controller.setAircraftTargetBox(1, 9);
    controller.setAircraftReturn(1);
    EXPECT_EQ(leader->getState(), AIR_STATE_RETURN);
    controller.setAircraftStartCancel(1);
    EXPECT_EQ(deck->getSlotCount(1), 0);
    // The cancel puts all three planes back, 0 + 3 = 3. The leader is only marked for deletion, so
    // its flag can still be read here.
    EXPECT_EQ(deck->getAircraftStock(AIRCRAFT_TORPEDO_BOMBER), 3);
    EXPECT_TRUE(leader->isDeleteFlag());
}

TEST_F(GameControllerClientTest, AfterThePlayersShipSankOrWithoutABattleEveryOrderDoesNothing) {
    // Two ways of having nobody to command: the ship is there but disabled, or the scene names no
    // player's ship.
    const std::vector<std::pair<const char*, std::function<void(Ship*)>>> grounds = {
        {"sunk", [](Ship* player) { player->setEnabled(false); }},
        {"no player's ship", [this](Ship*) { battle->setPlayerShipID(-1); }},
    };
    GameControllerClient controller;
    for (const auto& ground : grounds) {
        // Each ground gets a new ship, so nothing done to the first shows in the second. The
        // ground is applied after the stocking, so that a wrongly accepted order would have
        // something to use up.
        Ship* player = battle->createShip(101, 0, ground.first, SpawnPoint(Vec2(), 90));
        auto* mount = makeMount(player);
        player->getFireControl()->addTurret(mount);
        battle->setPlayerShipID(player->getLocalID());
        stockUp(player);
        ground.second(player);
        giveEveryOrder(controller);
        EXPECT_FLOAT_EQ(player->getDesiredAngle(), 0.0f) << ground.first;
        EXPECT_EQ(player->getPower(), 0) << ground.first;
        // The one smoke and one repair from stockUp() are still there, so nothing was spent.
        EXPECT_EQ(player->getItemsControl()->getSmokes(), 1) << ground.first;
        EXPECT_EQ(player->getItemsControl()->getRepairs(), 1) << ground.first;
        EXPECT_FLOAT_EQ(player->getItemsControl()->getFireworksCooldown(), 0.0f) << ground.first;
        EXPECT_FLOAT_EQ(player->getFireControl()->getNuclearTimer(), 0.0f) << ground.first;
        EXPECT_EQ(player->getRestoreControl()->getSlot(2).targetID, -1) << ground.first;
        EXPECT_TRUE(battle->shipCache->getAircrafts().empty()) << ground.first;
        EXPECT_TRUE(mount->isReloaded()) << ground.first;
        EXPECT_FALSE(player->getFireControl()->isAAWMode()) << ground.first;
        EXPECT_FLOAT_EQ(player->getFireControl()->getAAWHeight(), 0.0f) << ground.first;
    }
    // The controller outlives the scene here: the orders, the pause and the exit must all cope
    // with having none. The round of orders still works as a call because it passes the friend's
    // number, not a pointer.
    releaseScene();
    giveEveryOrder(controller);
    controller.setPause(true);
    controller.exit();
}

TEST_F(GameControllerClientTest, ThePauseBelongsToTheController) {
    GameControllerClient controller;
    controller.setPause(true);
    EXPECT_TRUE(battle->paused);
    // The scene records who asked for the pause, under the controller's address; withdrawing the
    // only request lifts it.
    EXPECT_EQ(battle->pausers.count(&controller), 1u);
    controller.setPause(false);
    EXPECT_FALSE(battle->paused);
}

TEST_F(GameControllerClientTest, TheViewersControllerLeavesThroughTheViewer) {
    LogCapture log;
    auto viewer = std::make_unique<GameControllerClientViewer>();
    const std::string address = pointerText(viewer.get());
    EXPECT_TRUE(log.contains("GameControllerClientViewer create (" + address + ")"));
    viewer->setShipAngle(30.0f);
    EXPECT_FLOAT_EQ(ship->getDesiredAngle(), 30.0f) << "its orders are the offline ones";
    // The viewer screen it goes back to, on a layout without its atlas.
    std::filesystem::create_directories(resources.file("menu_psd"));
    // Only the layout is copied, so the atlas files are reported missing; the expected lines below
    // cover that.
    std::filesystem::copy_file(std::string(KVR_FIXTURES_DIR) + "/ui/menu_psd/menu_viewer.xml",
                               resources.file("menu_psd/menu_viewer.xml"));
    LogCapture::expect(std::regex(R"(.* -> file not found \[menu_psd/(menu_viewer|ui_top)\.plist\])"));
    PackageLines::expectNoViewerResources();
    LogCapture::expect(std::regex(
        R"((Sprite::initWithFile\(\) -> image|TextureCache::addImage\(\) -> file) not found \[menu/ui_shadow_gradient_64\.png\])"));
    viewer->exit();
    EXPECT_TRUE(log.contains("GameControllerClientViewer exit (" + address + ")"));
    EXPECT_TRUE(log.contains("ViewerLogic::btnBackClick()"));
    ASSERT_NE(MenuViewer::_instance, nullptr);
    EXPECT_EQ(GameLogic::getInstance()->getTopSceneLayer(), MenuViewer::_instance);
    viewer.reset();
    // Searched after the reset, so that a destroy line would be in the log. The space after the
    // name matters: without it the viewer controller's own lines would match as well.
    for (const std::string& line : log.lines()) {
        EXPECT_EQ(line.find("GameControllerClient "), std::string::npos) << "neither create nor destroy: " << line;
    }
}

// The newest controller takes over the static pointer. Deleting an older one must leave it alone,
// and deleting the current one must clear it, or it would point to freed memory. None of this
// needs a scene, hence no fixture.
TEST(GameControllerTest, DeletingAnOlderControllerKeepsTheCurrentOne) {
    auto older = std::make_unique<GameControllerClient>();
    auto newer = std::make_unique<GameControllerClient>();
    EXPECT_EQ(GameController::_instance, newer.get());
    older.reset();
    EXPECT_EQ(GameController::_instance, newer.get());
    newer.reset();
    EXPECT_EQ(GameController::_instance, nullptr);
}

} // namespace
