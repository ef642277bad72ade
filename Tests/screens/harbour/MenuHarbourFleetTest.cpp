/*
 * Drives the harbour fleet screen without a server or real artwork. A test first writes the
 * command centre level, ships and fleet positions straight into captain 0's profile, then calls
 * open(), since the pages are built from that profile. It then calls the screen's button and touch
 * handlers directly, checks with waitsFor() that a command went out, and plays the server by
 * passing a reply to onExtensionResponse(). Director, player, server and game logic are singletons
 * shared by the helpers, and the picker's movements settle only after frames() has run the
 * director on.
 */
#include "screens/harbour/MenuHarbourFleet.h"

#include "../../battle/BattleFixture.h"
#include "LogCapture.h"
#include "NodeTexts.h"
#include "battle/scene/BattleScene.h"
#include "battle/view/GameCamera.h"
#include "battle/world/Ship.h"
#include "battle/world/ShipCache.h"
#include "engine/Director.h"
#include "engine/GLView.h"
#include "engine/Label.h"
#include "engine/Scene.h"
#include "engine/SpriteFrame.h"
#include "engine/SpriteFrameCache.h"
#include "engine/TextureCache.h"
#include "engine/Touch.h"
#include "engine/UIScrollView.h"
#include "foundation/GameLogic.h"
#include "foundation/Helper.h"
#include "player/GamePlayer.h"
#include "screens/harbour/FleetPage.h"
#include "screens/harbour/MenuBattleLog.h"
#include "screens/harbour/MenuHarbourList.h"
#include "server/GameServer.h"
#include "ui/ButtonSimple.h"
#include "ui/ButtonStart.h"
#include "ui/ButtonToggle.h"
#include "ui/MenuLayoutBoxHorizontal.h"
#include "ui/MenuMessage.h"
#include "ui/MenuPriceLayout.h"

#include <gtest/gtest.h>

#include <regex>
#include <string>
#include <vector>

namespace {

// The battle's ship types (kvr_dbase_battle.sql).
constexpr int kDestroyer = 1001;
constexpr int kLightCruiser = 1002;
constexpr int kHeavyCruiser = 1003;
constexpr int kBattleship = 1004;
constexpr int kCarrier = 1005;
constexpr int kSubmarine = 1006;

// Command-centre levels of kvr_dbase_harbour_fleet.sql by the "Special" they carry.
constexpr int kSpecial0 = 1;
constexpr int kSpecial1 = 2;
constexpr int kSpecial5 = 3;
constexpr int kSpecial6 = 4;
constexpr int kSpecial7 = 5;

// A window of 768 points' height: the screen's scale is 1.
constexpr float kWidth = 1024.0f;
constexpr float kHeight = 768.0f;

// Adds a stage, a captain and one held screen to the battle fixture. The helpers work on captain 0
// only, so a reply meant for this screen has to carry slot 0.
class MenuHarbourFleetTest : public BattleFixture {
protected:
    // The only layer holds a single cell with tile number 0, which in the TMX format means no
    // tile, so the sea behind the models has no islands.
    static constexpr const char* kMenuMap = R"(<?xml version="1.0"?>
<map width="12" height="16" tilewidth="100" tileheight="50">
 <layer name="islands" width="1" height="1"><data encoding="csv">0</data></layer>
</map>
)";

    void SetUp() override {
        resources.write("menu_ha.tmx", kMenuMap);
        BattleFixture::SetUp();
        // The fixture has no atlases, pictures or water programs: every part of the
        // screen is looked up, logged as missing and built without its image.
        PackageLines::expectNoHarbourFleetResources();
        PackageLines::expectNoPriceFrames();
        engine::Director::getInstance()->setOpenGLView(
            engine::GLView::createWithRect("test", engine::Rect(0, 0, kWidth, kHeight)));
        stage = engine::Scene::create();
        GameLogic::getInstance()->replaceScene(stage);
        // One frame of zero length lets the director take up the new stage without any time
        // passing.
        frames(1, 0.0f);
        GamePlayer* account = GamePlayer::getInstance();
        // The key "0" is the captain slot that captain(), giveShip() and the slot 0 replies all
        // refer to.
        account->getProfile()["Caps"] = VariantMap{{"0", GamePlayer::createCaptainImp(0)}};
        account->setActiveCaptain(0);
        // The flag stands in for a real login. It sits on a shared singleton, so TearDown() sets
        // it back before the next test.
        GameServer::getInstance()->_loggedIn = true;
        // The default level opens all six positions of both fleets, so a test needs its own level
        // only when it is about locked positions.
        setCommandCentre(kSpecial6);
    }

    // The test's reference to the screen is given up before the base fixture takes down what the
    // screen was built on. The pointer is null when a test never called open() or when create()
    // failed.
    void TearDown() override {
        if (screen) {
            screen->release();
            screen = nullptr;
        }
        GameServer::getInstance()->_loggedIn = false;
        BattleFixture::TearDown();
    }

    std::vector<std::string> gameDataFiles() const override {
        return {"kvr_dbase_battle.sql", "kvr_dbase_harbour_fleet.sql"};
    }

    // Runs the main loop count times with a fixed step, so movements advance by count * dt seconds
    // whatever the machine's speed: frames(40, 0.05f) is two seconds.
    static void frames(int count, float dt) {
        for (int i = 0; i < count; ++i) {
            engine::Director::getInstance()->mainLoop(dt);
        }
    }

    static GamePlayer* account() { return GamePlayer::getInstance(); }
    static VariantMap& captain() { return *account()->getCaptain(0); }

    // Entry 0 of the captain's building list is taken as the command centre. The level is written
    // to the profile only, so the tests open the screen again after changing it.
    static void setCommandCentre(int level) {
        VariantMap& building = captain()["Buildings"].asValueVector()[0].asValueMap();
        building["Level"] = level;
        building["Built"] = true;
    }

    // A built ship of the captain in harbour.
    static VariantMap& giveShip(int shipID, int type, int fuel = 100, int condition = 100) {
        account()->createShip(0, shipID, type, "", 0);
        VariantMap& ship = account()->getShips(0)->back().asValueMap();
        ship["Built"] = true;
        ship["TimeLeft"] = 0;
        ship["Fuel"] = fuel;
        ship["Condition"] = condition;
        return ship;
    }

    // Writes the ship into the stored fleet without any server command, so a screen that is
    // already open does not hear of it. The position must be an existing entry of the list, and
    // ship ID 0 empties it.
    static void place(const char* fleet, int position, int shipID) {
        captain()[fleet].asValueMap()["Ships"].asValueVector()[static_cast<size_t>(position)].asValueMap()["ID"] =
            shipID;
    }
    static void placeMarauder(int position, int shipID) { place("Marauders", position, shipID); }
    static void placeDefender(int position, int shipID) { place("Defenders", position, shipID); }

    // The screen as the controller shows it, held by the test as well.
    MenuHarbourFleet* open() {
        // Only the test's own reference is dropped; nothing here takes the earlier screen off the
        // stage. A test that opens several times therefore has to read slots and buttons from the
        // newest screen.
        if (screen) {
            screen->release();
        }
        screen = MenuHarbourFleet::create();
        if (screen) {
            // The extra reference keeps the pointer usable for the test until TearDown() or the
            // next open() releases it.
            screen->retain();
            screen->setPosition(0.0f, 0.0f);
            stage->addChild(screen);
        }
        return screen;
    }

    FleetPage* marauders() const { return screen->getPage(FLEET_MARAUDERS); }
    FleetPage* defenders() const { return screen->getPage(FLEET_DEFENDERS); }

    // Lists the positions in slot order by the state of their button: enabled means open, disabled
    // means locked. Slots without a button are in neither list.
    static std::vector<int> positionsOf(FleetPage* page, bool open) {
        std::vector<int> found;
        for (const FleetPage::Slot& slot : page->slots) {
            if (slot.button && slot.button->isEnabled() == open) {
                found.push_back(slot.index);
            }
        }
        return found;
    }

    // The server's answer to a fleet command of the active captain.
    static void answerFleet(const std::string& command, const std::vector<int>& ids) {
        VariantVector shipIDs;
        for (int id : ids) {
            shipIDs.emplace_back(id);
        }
        GameServer::getInstance()->onExtensionResponse(nullptr, command,
                                                       VariantMap{{"slot", 0}, {"shipIDs", Variant(shipIDs)}});
    }

    // Gives null both when no message is shown and when the child of that name is of another type,
    // so tests assert it before reading its texts.
    static MenuMessage* message() {
        return dynamic_cast<MenuMessage*>(
            GameLogic::getInstance()->getTopmost()->getChildByName(GameLogic::kMessageName));
    }

    // An entry for the command is taken as the sign that the screen has sent the request and
    // awaits its reply, which is how the tests tell a sent command from a refused one.
    static bool waitsFor(const std::string& command) {
        return !GameServer::getInstance()->getResponses(command).empty();
    }

    // Compares each axis to a thousandth of a unit, because the expected points are worked out in
    // floats along slanted lines.
    static void expectNear(const engine::Vec2& actual, const engine::Vec2& expected, const std::string& what) {
        EXPECT_NEAR(actual.x, expected.x, 1e-3f) << what;
        EXPECT_NEAR(actual.y, expected.y, 1e-3f) << what;
    }

    engine::Scene* stage = nullptr;
    MenuHarbourFleet* screen = nullptr;
};

// At most one locked position follows the open ones. With the third level positions 0 to 4 are
// open and 5 is locked; the two highest levels open all six, so none is left to show as locked.
TEST_F(MenuHarbourFleetTest, TheCommandCentreOpensPositionsAndShowsOneLockedAfterThem) {
    const struct {
        int level;
        std::vector<int> open;
        std::vector<int> locked;
    } cases[] = {
        {kSpecial0, {0}, {1}},
        {kSpecial1, {0}, {1}},
        {kSpecial5, {0, 1, 2, 3, 4}, {5}},
        {kSpecial6, {0, 1, 2, 3, 4, 5}, {}},
        {kSpecial7, {0, 1, 2, 3, 4, 5}, {}},
    };
    for (const auto& c : cases) {
        setCommandCentre(c.level);
        ASSERT_NE(open(), nullptr) << c.level;
        for (FleetPage* page : {marauders(), defenders()}) {
            ASSERT_NE(page, nullptr);
            EXPECT_EQ(positionsOf(page, true), c.open) << "level " << c.level << " fleet " << page->fleetType;
            EXPECT_EQ(positionsOf(page, false), c.locked) << "level " << c.level << " fleet " << page->fleetType;
            // The first index past the shown positions must have no slot: index 2 when one is open
            // and one locked, index 6 when all are open.
            EXPECT_EQ(page->getSlot(c.open.size() + c.locked.size()), nullptr) << c.level;
        }
        if (!c.locked.empty()) {
            EXPECT_TRUE(showsText(marauders()->getSlot(c.locked[0])->node, "LS_HA_SLOT_UPGRADE_TO_OPEN")) << c.level;
        }
    }
}

// Ship 12 is stored on position 1 while the level opens position 0 only. The page must leave it
// out everywhere: no model, no texts, not among the page's ship IDs and not in the ship cache,
// which holds just ship 11.
TEST_F(MenuHarbourFleetTest, AShipOnALockedPositionGetsNoModelAndNoLabel) {
    setCommandCentre(kSpecial1);
    giveShip(11, kDestroyer);
    giveShip(12, kLightCruiser);
    placeMarauder(0, 11);
    placeMarauder(1, 12);
    ASSERT_NE(open(), nullptr);
    const FleetPage::Slot* held = marauders()->getSlot(0);
    const FleetPage::Slot* locked = marauders()->getSlot(1);
    ASSERT_NE(locked, nullptr);
    EXPECT_NE(held->ship, nullptr);
    EXPECT_EQ(held->shipID, 11);
    EXPECT_EQ(locked->ship, nullptr);
    EXPECT_EQ(locked->shipID, 0);
    EXPECT_EQ(locked->nameLabel->getString(), "");
    EXPECT_EQ(locked->statusLabel->getString(), "");
    EXPECT_FALSE(locked->fuelBox->isVisible());
    EXPECT_TRUE(locked->button->isVisible());
    EXPECT_EQ(marauders()->getShipIDs(), (std::vector<int>{11}));
    EXPECT_EQ(screen->getBattleScene()->shipCache->getShips().size(), 1u);
    // The models' scene is not taken for a battle on screen.
    EXPECT_EQ(BattleScene::_instance, nullptr);
    EXPECT_EQ(ShipCache::_instance, nullptr);
}

TEST_F(MenuHarbourFleetTest, AShipOnAnOpenPositionStandsAsAModelUnderItsPosition) {
    giveShip(11, kBattleship, 60);
    placeMarauder(3, 11);
    giveShip(21, kDestroyer);
    placeDefender(0, 21);
    ASSERT_NE(open(), nullptr);
    const FleetPage::Slot* slot = marauders()->getSlot(3);
    ASSERT_NE(slot->ship, nullptr);
    Ship* ship = slot->ship;
    // Slots are laid out in screen points and models in the battle world, so the slot's place goes
    // through the scene's camera before the two are compared.
    const engine::Vec2 world = screen->getBattleScene()->camera->screenToWorld(slot->node->getPosition());
    expectNear(ship->getPosition(), world, "under the position");
    EXPECT_NEAR(ship->getAngle(), 305.0f, 1e-3f);
    EXPECT_TRUE(ship->isAlwaysVisible());
    EXPECT_TRUE(ship->isAlive()) << "the shown page's models are enabled";
    EXPECT_EQ(ship->getDeckColor(), engine::Color3B(255, 255, 255));
    EXPECT_FALSE(slot->button->isVisible()) << "tapped through its model";
    EXPECT_TRUE(slot->fuelBox->isVisible());
    EXPECT_EQ(slot->fuelLabel->getString(), "60%");
    EXPECT_EQ(slot->statusLabel->getString(), "");
    // Models of both pages exist from the start; changing the page only swaps which ones are
    // enabled. That is why the same two pointers can be checked again after setCurrentFleetPage().
    Ship* defender = defenders()->getSlot(0)->ship;
    ASSERT_NE(defender, nullptr);
    EXPECT_FALSE(defender->isAlive()) << "the hidden page's models are disabled";
    EXPECT_FALSE(defenders()->root->isVisible());
    screen->setCurrentFleetPage(FLEET_DEFENDERS);
    EXPECT_TRUE(defender->isAlive());
    EXPECT_FALSE(ship->isAlive());
    EXPECT_TRUE(defenders()->root->isVisible());
    EXPECT_FALSE(marauders()->root->isVisible());
}

// Just one status is shown, and the order of precedence is restoring, then low condition, then low
// fuel. Fuel 4 with condition 19 reads as low condition, and a ship at condition 10 with 30 left
// to repair reads as restoring.
TEST_F(MenuHarbourFleetTest, AnUnusableShipShowsItsFirstReasonOnABlackDeck) {
    const struct {
        const char* name;
        int fuel;
        int condition;
        int repairTime;
        const char* status;
    } cases[] = {
        {"low condition and low fuel", 4, 19, 0, "LS_LOW_CONDITION"},
        {"low fuel", 4, 100, 0, "LS_LOW_FUEL"},
        {"restoring whatever its condition", 100, 10, 30, "LS_SHIP_RESTORING"},
        {"restoring", 100, 100, 1, "LS_SHIP_RESTORING"},
    };
    int shipID = 10;
    for (const auto& c : cases) {
        // Each case adds a new ship and puts it on position 0 in place of the last one; the
        // replaced ships stay in the captain's list.
        giveShip(++shipID, kDestroyer, c.fuel, c.condition)["RepairTime"] = c.repairTime;
        placeMarauder(0, shipID);
        ASSERT_NE(open(), nullptr) << c.name;
        const FleetPage::Slot* slot = marauders()->getSlot(0);
        ASSERT_NE(slot->ship, nullptr) << c.name;
        EXPECT_EQ(slot->statusLabel->getString(), c.status) << c.name;
        EXPECT_FALSE(slot->fuelBox->isVisible()) << c.name;
        EXPECT_EQ(slot->ship->getDeckColor(), engine::Color3B(0, 0, 0)) << c.name;
    }
}

// Positions 0 to 2 share the first line, 3 and 4 the second, and 5 stands alone on the third.
// Neighbours are 300 apart on the first line and 400 on the second.
TEST_F(MenuHarbourFleetTest, TheLinesLieAcrossTheScreenWithTheirPositionsCentredOnThem) {
    ASSERT_NE(open(), nullptr);
    const engine::Vec2 centre(kWidth / 2.0f, kHeight / 2.0f);
    // Unit vector 22.5 degrees above the horizontal, the direction in which a line runs. It
    // matches the slots' rotation of -22.5, as the engine counts rotation clockwise.
    const engine::Vec2 along(0.9238795f, 0.38268346f);
    // At right angles to the lines and 180 long, the distance from one line to the next.
    const engine::Vec2 step(-68.88302f, 166.29831f);
    // The raid fleet's close-combat line nearest the lower right.
    const engine::Vec2 raid = centre + engine::Vec2(57.402515f, -138.58192f);
    // The first line passes the centre at a distance of 150 on the lower side, so the lines lie at
    // -150, 30 and 210 along the step direction.
    const std::vector<engine::Vec2> raidLines{raid, raid + step, raid + step * 2.0f};
    for (size_t line = 0; line < 3; ++line) {
        expectNear(marauders()->linePositions[line], raidLines[line], "raid line " + std::to_string(line + 1));
    }
    // In numbers, the first line's middle is about (569.4, 245.4), which puts position 0 near
    // (292.2, 130.6) and position 5, two steps up, near (431.6, 578.0).
    const engine::Vec2 expected[] = {raid - along * 300.0f,         raid,
                                     raid + along * 300.0f,         raidLines[1] - along * 200.0f,
                                     raidLines[1] + along * 200.0f, raidLines[2]};
    for (int position = 0; position < FleetPage::kPositionCount; ++position) {
        const FleetPage::Slot* slot = marauders()->getSlot(position);
        ASSERT_NE(slot, nullptr) << position;
        expectNear(slot->node->getPosition(), expected[position], "position " + std::to_string(position));
        EXPECT_FLOAT_EQ(slot->node->getRotation(), -22.5f) << position;
    }
    // The defence fleet's close-combat line at the upper left, its support line lowest.
    const engine::Vec2 defence = centre + engine::Vec2(76.53668f, -184.7759f);
    expectNear(defenders()->linePositions[0], defence + step * 2.0f, "defence line 1");
    expectNear(defenders()->linePositions[1], defence + step, "defence line 2");
    expectNear(defenders()->linePositions[2], defence, "defence line 3");
    expectNear(defenders()->getSlot(5)->node->getPosition(), defence, "defence support");

    // Fewer positions shown stay centred on their line.
    setCommandCentre(kSpecial1);
    ASSERT_NE(open(), nullptr);
    // This level shows two positions, one open and one locked. They keep the spacing of 300 and so
    // stand 150 to either side of the line's middle, instead of at the places they have when three
    // are shown.
    expectNear(marauders()->getSlot(0)->node->getPosition(), raid - along * 150.0f, "first of two");
    expectNear(marauders()->getSlot(1)->node->getPosition(), raid + along * 150.0f, "second of two");
}

// Two separate conditions are checked. The button is enabled when there is at least one marauder
// and each has at least 5 % fuel and 20 % condition; the number of three is only tested once the
// button is tapped.
TEST_F(MenuHarbourFleetTest, SailingWaitsForFitMaraudersAndTakesThreeOfThem) {
    const struct {
        const char* name;
        std::vector<std::pair<int, int>> marauders; // fuel, condition
        bool enabled;
    } cases[] = {
        {"no marauders", {}, false},
        {"one at 4 % fuel", {{100, 100}, {4, 100}}, false},
        {"one at 19 % condition", {{100, 100}, {100, 19}}, false},
        {"5 % fuel and 20 % condition", {{5, 20}}, true},
        {"two fit", {{100, 100}, {90, 90}}, true},
    };
    int shipID = 10;
    for (const auto& c : cases) {
        // Positions are emptied first, since a case with fewer ships would otherwise keep
        // marauders of the case before it.
        for (int position = 0; position < FleetPage::kPositionCount; ++position) {
            placeMarauder(position, 0);
        }
        int position = 0;
        for (const auto& [fuel, condition] : c.marauders) {
            giveShip(++shipID, kDestroyer, fuel, condition);
            placeMarauder(position++, shipID);
        }
        ASSERT_NE(open(), nullptr) << c.name;
        ASSERT_NE(screen->sailButton, nullptr);
        EXPECT_EQ(screen->sailButton->isEnabled(), c.enabled) << c.name;
    }
    // One or two marauders: the tap explains and asks nothing of the server.
    LogCapture log;
    // The last case left two fit marauders in place, so the button is enabled and the tap gets as
    // far as the count.
    screen->btnSailTouched(screen->sailButton);
    EXPECT_TRUE(log.contains("btnSailTouched() -> insufficient marauder ships"));
    ASSERT_NE(message(), nullptr);
    EXPECT_TRUE(showsText(message(), "LS_HA_THREE_SHIPS_REQUIRED"));
    EXPECT_TRUE(showsText(message(), "LS_ATTENTION"));
    EXPECT_FALSE(waitsFor("requestHarbourLocks"));
}

TEST_F(MenuHarbourFleetTest, SailingWithThreeMaraudersOpensTheLocatedHarboursOfTheCaptain) {
    for (int i = 0; i < 3; ++i) {
        giveShip(11 + i, kDestroyer);
        placeMarauder(i, 11 + i);
    }
    ASSERT_NE(open(), nullptr);
    screen->btnSailTouched(screen->sailButton);
    ASSERT_TRUE(waitsFor("requestHarbourLocks"));
    const VariantVector locks{Variant(VariantMap{{"HarbourCharID", 7}})};
    // A reply for another captain is not this screen's.
    GameServer::getInstance()->onExtensionResponse(nullptr, "requestHarbourLocks",
                                                   VariantMap{{"slot", 1}, {"harbourLocks", Variant(locks)}});
    EXPECT_EQ(MenuHarbourList::_instance, nullptr);
    // A new request goes out before the second reply, so what follows does not depend on whether
    // the ignored reply used up the first one.
    screen->btnSailTouched(screen->sailButton);
    // Has to come before the reply, because handling the reply is what builds the list and looks
    // up its resources.
    PackageLines::expectNoHarbourListResources();
    LogCapture log;
    GameServer::getInstance()->onExtensionResponse(nullptr, "requestHarbourLocks",
                                                   VariantMap{{"slot", 0}, {"harbourLocks", Variant(locks)}});
    EXPECT_TRUE(log.contains("handleRequestHarbourLocks()"));
    ASSERT_NE(MenuHarbourList::_instance, nullptr);
    // The card is found by the lock's HarbourCharID.
    EXPECT_NE(MenuHarbourList::_instance->getCard(7), nullptr);
}

// Each missing unit of fuel costs one for these destroyers. At 95 and 96 the cost is 5 + 4 = 9 and
// the button stays hidden, although its label is already filled in; at 95 and 94 it is 11 and the
// button appears.
TEST_F(MenuHarbourFleetTest, RefuellingAllIsOfferedFromACostOfTenAndRebuildsBothPages) {
    giveShip(11, kDestroyer, 95);
    giveShip(12, kDestroyer, 96);
    placeMarauder(0, 11);
    placeMarauder(1, 12);
    ASSERT_NE(open(), nullptr);
    EXPECT_FALSE(screen->refuelHolder->isVisible()) << "5 + 4 units";
    EXPECT_EQ(screen->refuelLabel->getString(), "9");
    captain()["Ships"].asValueVector()[1].asValueMap()["Fuel"] = 94;
    // The profile was changed behind the screen's back, so the cost has to be worked out anew by
    // hand.
    screen->updateBtnRefuelAll();
    EXPECT_TRUE(screen->refuelHolder->isVisible()) << "5 + 6 units";
    EXPECT_EQ(screen->refuelLabel->getString(), "11");
    screen->btnRefuelAllTouched(screen->refuelButton);
    auto* dialog = dynamic_cast<MenuPriceLayout*>(
        GameLogic::getInstance()->getTopmost()->getChildByName(MenuHarbourFleet::kRefuelPopupName));
    ASSERT_NE(dialog, nullptr);
    // The captain needs enough oil to pay the 11 before the order is confirmed.
    captain()["Oil"] = 1000;
    screen->btnDoRefuelAllTouched();
    ASSERT_TRUE(waitsFor("refuelShips"));
    // Plays the server's part: the ships are filled in the profile and the reply reports the oil
    // left, 1000 - 11 = 989. Its shipsState is empty, so the labels can only reach 100% by reading
    // the profile again.
    for (Variant& ship : captain()["Ships"].asValueVector()) {
        ship.asValueMap()["Fuel"] = 100;
    }
    GameServer::getInstance()->onExtensionResponse(
        nullptr, "refuelShips", VariantMap{{"slot", 0}, {"shipsState", VariantVector()}, {"fuel", 989}});
    EXPECT_EQ(marauders()->getSlot(0)->fuelLabel->getString(), "100%");
    EXPECT_FALSE(screen->refuelHolder->isVisible());
}

// One locked ship is enough to stop the whole fleet, even though ship 11 could be refuelled. The
// message gives the 90 seconds left as a time, and the price dialog must not appear.
TEST_F(MenuHarbourFleetTest, AServiceLockedShipKeepsTheFleetFromRefuelling) {
    giveShip(11, kDestroyer, 50);
    giveShip(12, kDestroyer, 50)["TimeToServiceUnlock"] = 90;
    placeMarauder(0, 11);
    placeMarauder(1, 12);
    ASSERT_NE(open(), nullptr);
    screen->btnRefuelAllTouched(screen->refuelButton);
    ASSERT_NE(message(), nullptr);
    EXPECT_TRUE(showsText(message(), "LS_SHIP_SERVICE"));
    EXPECT_TRUE(showsText(message(), "LS_SHIP_SERVICE_UNVAILABLE " + Helper::SecondsToTimeString(90)));
    EXPECT_EQ(GameLogic::getInstance()->getTopmost()->getChildByName(MenuHarbourFleet::kRefuelPopupName), nullptr);
}

TEST_F(MenuHarbourFleetTest, APositionTapOpensThePickerOfItsLineUnlessOneFreeShipIsLeft) {
    // With a single free ship the tap is refused and a message explains why. The ships added below
    // make the same tap open the picker, without opening the screen again.
    giveShip(11, kDestroyer);
    ASSERT_NE(open(), nullptr);
    ButtonSimple* position = marauders()->getSlot(0)->button;
    screen->btnFleetSlotTouched(position);
    EXPECT_FALSE(screen->shipPanel->isVisible()) << "one free ship always stays";
    ASSERT_NE(message(), nullptr);
    EXPECT_TRUE(showsText(message(), "LS_SHIPYARD_ONE_SHIP_LEFT"));

    giveShip(12, kSubmarine);
    giveShip(13, kBattleship);
    giveShip(14, kLightCruiser);
    giveShip(15, kHeavyCruiser);
    giveShip(16, kCarrier);
    const struct {
        int position;
        std::vector<int> ships;
    } cases[] = {{0, {11, 14, 12}}, {2, {11, 14, 12}}, {3, {15, 13}}, {4, {15, 13}}, {5, {16}}};
    for (const auto& c : cases) {
        screen->btnFleetSlotTouched(marauders()->getSlot(c.position)->button);
        EXPECT_TRUE(screen->shipPanel->isVisible()) << c.position;
        EXPECT_TRUE(marauders()->getSlot(c.position)->button->isHighlighted()) << c.position;
        std::vector<int> offered;
        ASSERT_NE(screen->shipBox, nullptr);
        for (engine::Node* button : screen->shipBox->getChildren()) {
            offered.push_back(button->getTag());
        }
        EXPECT_EQ(offered, c.ships) << c.position;
    }
    // Two seconds of frames let the panel finish sliding in; only then does it count as shown and
    // stand at the middle of the width.
    frames(40, 0.05f);
    EXPECT_TRUE(screen->isScrollWithShipsShown());
    EXPECT_FLOAT_EQ(screen->shipPanel->getPositionX(), kWidth / 2.0f);
}

TEST_F(MenuHarbourFleetTest, AChosenShipGoesToTheSelectedPositionOfTheShownFleet) {
    giveShip(11, kDestroyer);
    giveShip(12, kLightCruiser);
    ASSERT_NE(open(), nullptr);
    screen->setCurrentFleetPage(FLEET_DEFENDERS);
    screen->btnFleetSlotTouched(defenders()->getSlot(1)->button);
    LogCapture log;
    // The button is built directly instead of being looked up in the picker. It carries the ship
    // ID, while the position comes from the slot tapped before and the fleet from the shown page.
    ButtonSimple* choice = screen->createShipButton(12, "Cruiser");
    screen->btnShipInScrollTouched(choice);
    EXPECT_TRUE(log.contains("btnShipInScrollTouched() -> shipID[12]"));
    EXPECT_EQ(screen->selectedSlotButton, nullptr);
    EXPECT_FALSE(defenders()->getSlot(1)->button->isHighlighted());
    ASSERT_TRUE(waitsFor("setDefenderShip"));
    EXPECT_FALSE(waitsFor("setMarauderShip"));
    // The reply is what brings the new fleet to the page, so slot and model are checked after it
    // and not after the tap.
    answerFleet("setDefenderShip", {0, 12, 0, 0, 0, 0});
    EXPECT_EQ(defenders()->getSlot(1)->shipID, 12);
    ASSERT_NE(defenders()->getSlot(1)->ship, nullptr);
    frames(40, 0.05f);
    EXPECT_FALSE(screen->isScrollWithShipsShown());
    EXPECT_FLOAT_EQ(screen->shipPanel->getPositionY(), -kHeight);
}

// A touch on open water is not claimed and sends no command, while a touch on a model is claimed
// and asks the server to empty its position.
TEST_F(MenuHarbourFleetTest, TouchingAModelEmptiesItsPositionAndTheSeaOnlyHidesThePicker) {
    giveShip(11, kBattleship);
    giveShip(12, kDestroyer);
    giveShip(13, kDestroyer);
    placeMarauder(3, 11);
    ASSERT_NE(open(), nullptr);
    Ship* model = marauders()->getSlot(3)->ship;
    ASSERT_NE(model, nullptr);
    screen->btnFleetSlotTouched(marauders()->getSlot(0)->button);
    frames(40, 0.05f);
    ASSERT_TRUE(screen->isScrollWithShipsShown());
    // The second point is the same place with y counted from the top, hence kHeight - y; the two
    // must agree.
    engine::Touch* sea = engine::Touch::create(1, engine::Vec2(5.0f, 5.0f), engine::Vec2(5.0f, kHeight - 5.0f));
    EXPECT_FALSE(screen->onTouchBegan(sea, nullptr));
    EXPECT_FALSE(waitsFor("setMarauderShip"));
    frames(40, 0.05f);
    EXPECT_FALSE(screen->isScrollWithShipsShown());
    // The model stands under its slot, so the slot's place on screen also hits the ship.
    const engine::Vec2 at = marauders()->getSlot(3)->node->getPosition();
    engine::Touch* onModel = engine::Touch::create(2, at, engine::Vec2(at.x, kHeight - at.y));
    EXPECT_TRUE(screen->onTouchBegan(onModel, nullptr));
    ASSERT_TRUE(waitsFor("setMarauderShip"));
    answerFleet("setMarauderShip", {0, 0, 0, 0, 0, 0});
    EXPECT_EQ(marauders()->getSlot(3)->ship, nullptr);
    EXPECT_TRUE(marauders()->getSlot(3)->button->isVisible());
    // Besides the slot's pointer being cleared, the model itself must have left the ship cache, or
    // it would go on standing in the scene.
    EXPECT_TRUE(screen->getBattleScene()->shipCache->getShips().empty());
}

TEST_F(MenuHarbourFleetTest, TheBackKeyFirstHidesThePicker) {
    // Two free ships are needed here, since with just one the slot tap would be refused and there
    // would be no picker to hide.
    giveShip(11, kDestroyer);
    giveShip(12, kDestroyer);
    ASSERT_NE(open(), nullptr);
    screen->btnFleetSlotTouched(marauders()->getSlot(0)->button);
    frames(40, 0.05f);
    EXPECT_TRUE(screen->backButtonPressed());
    frames(40, 0.05f);
    EXPECT_LT(screen->shipPanel->getPositionY(), 0.0f);
}

TEST_F(MenuHarbourFleetTest, TheBattleLogOpensOnceWithTheRepliedBattlesAndClearsTheBadge) {
    // The log's panel needs its frame; its ship class atlas is missing.
    engine::Texture2D* picture = engine::Director::getInstance()->getTextureCache()->addImage(
        std::string(KVR_FIXTURES_DIR) + "/engine/picture.png");
    ASSERT_NE(picture, nullptr);
    engine::SpriteFrameCache::getInstance()->addSpriteFrame(
        engine::SpriteFrame::createWithTexture(picture, engine::Rect(0, 0, 40, 30)), "menu_panel_back_blue.png");
    LogCapture::expect(std::regex(
        R"((SpriteFrameCache::addSpriteFramesWithFile\(\)|engine::FileUtils) -> file not found \[menu/ship_classes_icons_def\.plist\])"));
    captain()["HANewBattles"] = 3;
    ASSERT_NE(open(), nullptr);
    EXPECT_EQ(screen->battleLogButton->getLabelNumber(), 3);
    // Without a login the tap is only logged. The flag is set again right after, as the rest of
    // the test needs the request to go out.
    GameServer::getInstance()->_loggedIn = false;
    LogCapture offline;
    screen->btnBattleLogTouched(screen->battleLogButton);
    EXPECT_TRUE(offline.contains("btnAttackLogTouched() -> Not connected to server"));
    GameServer::getInstance()->_loggedIn = true;
    const VariantMap reply{{"battleAttacks", VariantVector{Variant(VariantMap{{"ID", 4}})}},
                           {"battleDefences", VariantVector()}};
    // The second tap and reply arrive while the log is already open and must not add another one.
    for (int i = 0; i < 2; ++i) {
        screen->btnBattleLogTouched(screen->battleLogButton);
        ASSERT_TRUE(waitsFor("requestHarbourBattles"));
        GameServer::getInstance()->onExtensionResponse(nullptr, "requestHarbourBattles", reply);
    }
    // Counted by type over all children, because a lookup by name would find one log and hide a
    // second.
    int logs = 0;
    for (engine::Node* child : screen->getChildren()) {
        logs += dynamic_cast<MenuBattleLog*>(child) ? 1 : 0;
    }
    EXPECT_EQ(logs, 1);
    auto* log = dynamic_cast<MenuBattleLog*>(screen->getChildByName(MenuHarbourFleet::kBattleLogName));
    ASSERT_NE(log, nullptr);
    EXPECT_EQ(log->getLocalZOrder(), 15);
    EXPECT_EQ(log->getBattleAttacks().size(), 1u);
    EXPECT_EQ(account()->getHANewBattles(), 0);
    EXPECT_EQ(screen->battleLogButton->getLabelNumber(), 0);
    // The badge does not follow the profile by itself; the end of an online battle makes the
    // screen read the number again.
    captain()["HANewBattles"] = 2;
    screen->handleFinishHarbourOnlineBattle();
    EXPECT_EQ(screen->battleLogButton->getLabelNumber(), 2);
}

// The refuel cost belongs to the shown page only. The raid fleet is empty, so nothing is offered
// there, while the defender at 50 fuel costs 50 once its page is shown. Sailing is for marauders,
// so its button goes away with their page.
TEST_F(MenuHarbourFleetTest, ThePageTogglesSwitchTheTitleTheSailButtonAndTheRefuelCost) {
    giveShip(11, kDestroyer, 50);
    placeDefender(0, 11);
    ASSERT_NE(open(), nullptr);
    EXPECT_EQ(screen->currentPage, marauders());
    EXPECT_EQ(screen->titleLabel->getString(), "LS_PILLAGE_FLEET_TITLE");
    EXPECT_TRUE(screen->attackToggle->getToggleState());
    EXPECT_FALSE(screen->defenceToggle->getToggleState());
    EXPECT_TRUE(screen->sailButton->isVisible());
    EXPECT_FALSE(screen->refuelHolder->isVisible());
    screen->btnFleetTouched(screen->defenceToggle);
    EXPECT_EQ(screen->currentPage, defenders());
    EXPECT_EQ(screen->titleLabel->getString(), "LS_DEFENDERS_TITLE");
    EXPECT_FALSE(screen->attackToggle->getToggleState());
    EXPECT_TRUE(screen->defenceToggle->getToggleState());
    EXPECT_FALSE(screen->sailButton->isVisible());
    EXPECT_TRUE(screen->refuelHolder->isVisible());
    EXPECT_EQ(screen->refuelLabel->getString(), "50");
}

} // namespace
