/*
 * Creates the shipyard page of a single ship and checks what it derives from the account and the
 * game data: status, status text, dimming, times, class and foam. The ship's entry in the account
 * is changed through a reference, either before the page is created or while it is shown. A new
 * page has its status at once; after that it looks at the account again each half second, so tests
 * of later changes run frames past that mark. The foam tests also write picture files into the
 * package, because the page looks for them there.
 */
#include "screens/fleet_development/MenuShipUI.h"

#include "PngWriter.h"
#include "ShipyardFixture.h"
#include "engine/Label.h"
#include "engine/Sprite.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <functional>
#include <string>

namespace {

class MenuShipUITest : public ShipyardFixture {
protected:
    // The page, held by the test.
    MenuShipUI* page(int shipID) {
        // The page is added to the scene, which then keeps it alive until it is removed. A null
        // page is reported here but still returned, so callers assert again before using it.
        MenuShipUI* created = MenuShipUI::create(shipID);
        EXPECT_NE(created, nullptr);
        if (created) {
            scene->addChild(created);
        }
        return created;
    }
};

TEST_F(MenuShipUITest, TheFirstStateThatHoldsGivesTheStatusItsTextAndDimsTheShip) {
    constexpr int kShipID = 11;
    const struct {
        const char* name;
        // Changes the ship's entry or, for the fleet and city cases, the account around it; those
        // rows ignore the argument.
        std::function<void(VariantMap&)> arrange;
        ShipStatus status;
        const char* text;
    } cases[] = {
        {"ready", [](VariantMap&) {}, SHIP_STATUS_NONE, ""},
        {"under construction",
         [](VariantMap& ship) {
             ship["Built"] = false;
             ship["TimeLeft"] = 40;
         },
         SHIP_STATUS_UNDER_CONSTRUCTION, "LS_UNDER_CONSTRUCTION"},
        {"restoring", [](VariantMap& ship) { ship["RepairTime"] = 30; }, SHIP_STATUS_RESTORING, "LS_SHIP_RESTORING"},
        {"condition 19 %", [](VariantMap& ship) { ship["Condition"] = 19; }, SHIP_STATUS_SUNKEN, "LS_SHIP_SUNKEN"},
        {"condition 20 %", [](VariantMap& ship) { ship["Condition"] = 20; }, SHIP_STATUS_NONE, ""},
        {"marauder", [](VariantMap&) { placeInFleet("Marauders", 2, kShipID); }, SHIP_STATUS_IN_MARAUDER_FLEET,
         "LS_SHIP_IN_MARAUDER_FLEET"},
        {"defender", [](VariantMap&) { placeInFleet("Defenders", 0, kShipID); }, SHIP_STATUS_IN_DEFENDER_FLEET,
         "LS_SHIP_IN_DEFENDER_FLEET"},
        {"city guard", [](VariantMap&) { guardCity(kShipID, false); }, SHIP_STATUS_IN_GUARD_CWCITY,
         "LS_SHIP_IN_GUARD_CWCITY"},
        // Being built comes first, a worn ship in a fleet shows the fleet.
        {"building marauder",
         [](VariantMap& ship) {
             ship["Built"] = false;
             ship["TimeLeft"] = 40;
             placeInFleet("Marauders", 0, kShipID);
         },
         SHIP_STATUS_UNDER_CONSTRUCTION, "LS_UNDER_CONSTRUCTION"},
        {"worn defender",
         [](VariantMap& ship) {
             ship["Condition"] = 5;
             placeInFleet("Defenders", 1, kShipID);
         },
         SHIP_STATUS_IN_DEFENDER_FLEET, "LS_SHIP_IN_DEFENDER_FLEET"},
    };
    // The rows at the end of the table fix the order of the checks. A ship being built counts as
    // under construction even with a place among the marauders, and a ship at condition 5 shows
    // its defender fleet although 5 is below the sunken limit. That limit is 20: condition 19 is
    // sunken and 20 is not.
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // The captains are given anew and the conquest manager is dropped for each row. Otherwise
        // the city guard set in one row could still be found by the rows after it.
        giveCaptains({0});
        ConquerManager::destroyInstance();
        // The state must be complete before the page is created, because no frame is run before
        // the checks.
        c.arrange(giveReadyShip(kShipID));
        MenuShipUI* shown = page(kShipID);
        ASSERT_NE(shown, nullptr);
        EXPECT_EQ(shown->getShipStatus(), c.status);
        EXPECT_EQ(shown->getStatusLabel()->getString(), c.text);
        const bool held = c.status != SHIP_STATUS_NONE;
        EXPECT_EQ(shown->getShipSprite()->getOpacity(), held ? MenuShipUI::kHeldOpacity : 255);
        // Red stands for the whole tint here: 100 is the darkened ship, 255 the untouched picture.
        EXPECT_EQ(shown->getShipSprite()->getColor().r, held ? 100 : 255);
        shown->removeFromParent();
    }
}

TEST_F(MenuShipUITest, AStatusTextForEveryValueAndNoneOutOfRange) {
    // Plain numbers are used so that values outside the enumeration can be tried on both sides: -1
    // and 7 must give an empty text.
    const struct {
        int status;
        const char* key;
    } cases[] = {{0, ""},
                 {1, "LS_UNDER_CONSTRUCTION"},
                 {2, "LS_SHIP_RESTORING"},
                 {3, "LS_SHIP_SUNKEN"},
                 {4, "LS_SHIP_IN_MARAUDER_FLEET"},
                 {5, "LS_SHIP_IN_DEFENDER_FLEET"},
                 {6, "LS_SHIP_IN_GUARD_CWCITY"},
                 {7, ""},
                 {-1, ""}};
    for (const auto& c : cases) {
        EXPECT_EQ(MenuShipUI::shipStatusToString(static_cast<ShipStatus>(c.status)), c.key) << c.status;
    }
}

// The page reads the account again every half second: the ship that ran out of
// construction time and then was damaged changes its status without a new page.
TEST_F(MenuShipUITest, ThePageFollowsTheAccountEveryHalfSecond) {
    VariantMap& ship = giveReadyShip(12);
    ship["Built"] = false;
    ship["TimeLeft"] = 5;
    MenuShipUI* shown = page(12);
    ASSERT_NE(shown, nullptr);
    EXPECT_EQ(shown->getShipStatus(), SHIP_STATUS_UNDER_CONSTRUCTION);
    EXPECT_EQ(shown->getBuildTimeLeft(), 5);
    EXPECT_EQ(shown->getBuildTime(), 60) << "the account's build time";
    EXPECT_EQ(shown->getRestoreTime(), kRestoreTime) << "the type's restore time";
    // Built is left false, so a TimeLeft of 0 alone has to end the construction status. The low
    // condition, hidden until then by the construction, now decides.
    ship["TimeLeft"] = 0;
    ship["Condition"] = 10;
    // After 0.4 s the page still shows the old status; the next 0.2 s bring the sum to 0.6 s, past
    // the half second.
    frames(1, 0.4f);
    EXPECT_EQ(shown->getShipStatus(), SHIP_STATUS_UNDER_CONSTRUCTION);
    frames(1, 0.2f);
    EXPECT_EQ(shown->getShipStatus(), SHIP_STATUS_SUNKEN);
    EXPECT_FLOAT_EQ(shown->getCondition(), 10.0f);
}

// Times divide a page's progress: a type without a restore time counts one second.
TEST_F(MenuShipUITest, TimesBelowTwoSecondsCountOneAndTheClassComesFromTheType) {
    // The account gives a build time of 0 and type 80 has no restore time of its own. Both are
    // raised to 1, so a progress computed from them cannot divide by zero.
    giveReadyShip(13, 80)["BuildTime"] = 0;
    MenuShipUI* shown = page(13);
    ASSERT_NE(shown, nullptr);
    EXPECT_EQ(shown->getBuildTime(), 1);
    EXPECT_EQ(shown->getRestoreTime(), 1);
    EXPECT_EQ(shown->getShipClass(), SHIP_CLASS_CL);
    EXPECT_EQ(shown->getShipSprite()->getRotation(), MenuShipUI::kShipRotation);
}

TEST_F(MenuShipUITest, AShipTheGameDataLacksHasNoClassAndStillMakesAPage) {
    giveReadyShip(14, 999);
    MenuShipUI* shown = page(14);
    ASSERT_NE(shown, nullptr);
    // SHIP_CLASS_MAX marks a type without a class. Code that uses the class as an index must check
    // for it first.
    EXPECT_EQ(shown->getShipClass(), SHIP_CLASS_MAX);
    EXPECT_TRUE(shown->getShipData().empty());
}

// Ship type 302 has its pictures in "ships/dd_302/"; 301 has no picture folder.
TEST_F(MenuShipUITest, TheTwoFoamPicturesTakeTurnsEveryHalfSecond) {
    patchDatabase("INSERT INTO ASSET_SHIP VALUES (302, 'ships/dd_302', 'qv/dd_302', 'NO');");
    for (const char* picture : {"Image.png", "Foam01.png", "Foam02.png"}) {
        const std::string path = package.file(std::string("ships/dd_302/") + picture);
        std::filesystem::create_directories(std::filesystem::path(path).parent_path());
        // Each picture is a plain 40 by 20 pixel PNG with four channels, hence 40 * 20 * 4 = 3200
        // values.
        ASSERT_TRUE(writeFile(path, writeRgbaPng(40, 20, std::vector<uint16_t>(40 * 20 * 4, 255))));
    }
    giveReadyShip(11, 302);
    MenuShipUI* shown = page(11);
    ASSERT_NE(shown, nullptr);
    const auto& foam = shown->getShipSprite()->getChildren();
    // The two foam pictures are the only children of the ship's sprite, so their positions in the
    // list identify them.
    ASSERT_EQ(foam.size(), 2u);
    // The times add up to 0.6, 1.1 and 1.6 s, each just past a multiple of half a second, so each
    // step crosses one change.
    const struct {
        float seconds;
        bool firstShown;
    } steps[] = {{0.0f, true}, {0.6f, false}, {0.5f, true}, {0.5f, false}};
    for (const auto& step : steps) {
        frames(1, step.seconds);
        EXPECT_EQ(foam[0]->isVisible(), step.firstShown) << "after " << step.seconds << " s";
        // Together with the line above, exactly one of the two pictures is visible after each
        // step.
        EXPECT_NE(foam[1]->isVisible(), step.firstShown) << "after " << step.seconds << " s";
    }
}

TEST_F(MenuShipUITest, AMissingFoamPictureIsToldAndThePageHasNoFoam) {
    // Without a second argument the ship is of type 301, the number that returns in the log line.
    giveReadyShip(11);
    LogCapture log;
    MenuShipUI* shown = page(11);
    ASSERT_NE(shown, nullptr);
    EXPECT_TRUE(log.contains("Foam texture not found for ship (TRVQ[301])"));
    EXPECT_TRUE(shown->getShipSprite()->getChildren().empty());
    EXPECT_TRUE(GameLogic::getInstance()->_keepSessionOnResume) << "the platform message box was asked for";
}

} // namespace
