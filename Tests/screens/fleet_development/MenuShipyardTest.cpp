/*
 * Drives the shipyard screen, which sorts the account's ships into lists by class, shows one ship
 * per page and offers the controls that fit the ship's status. A test prepares the account, pushes
 * the screen onto the scene stack and then scrolls, taps or changes the account, with frames run
 * by hand. Paging can change the active ship. Status and controls follow the account on a timer,
 * so these tests run about a second of frames before looking again. Commands go to the server as
 * requests, and tests that need the result play the reply themselves. Table tests pop the screen
 * after each row.
 */
#include "screens/fleet_development/MenuShipyard.h"

#include "ShipyardFixture.h"
#include "engine/Label.h"
#include "engine/ProgressTimer.h"
#include "engine/UIScrollView.h"
#include "foundation/Zarezaduv.h"
#include "screens/fleet_development/MenuBottomInfo.h"
#include "screens/fleet_development/MenuShipUI.h"
#include "ui/ButtonBack.h"
#include "ui/ButtonPrice.h"
#include "ui/ButtonSimple.h"
#include "ui/ButtonToggle.h"
#include "ui/MenuLayerDark.h"
#include "ui/MenuLayoutBox.h"
#include "ui/MenuLayoutTabs.h"
#include "ui/MenuMessage.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>

namespace {

class MenuShipyardTest : public ShipyardFixture {
protected:
    void TearDown() override {
        if (screen) {
            // The test's reference goes first, while the session that the screen was built on
            // still exists.
            screen->release();
            screen = nullptr;
        }
        ShipyardFixture::TearDown();
    }

    // The screen on top of the controller's stack, held by the test as well.
    MenuShipyard* open() {
        if (screen) {
            // In table tests the screen of the row before has been popped but is still held here;
            // it is given up when the next one opens.
            screen->release();
        }
        screen = MenuShipyard::create();
        EXPECT_NE(screen, nullptr);
        if (screen) {
            // The stack holds the screen too, but popping drops that hold. This reference lets
            // tests read the screen through the field afterwards.
            screen->retain();
            GameLogic::getInstance()->pushSceneLayer(screen, false, false);
            // A frame of zero seconds lets the screen lay out its first page without moving timers
            // or animations on.
            frames(1, 0.0f);
        }
        return screen;
    }

    // Scrolls the active list so that `page` lies under the centre, then runs a frame.
    void scrollTo(int page) {
        // The container moves left as the pages advance: with a page width of 1280, page 2 lies at
        // -2560. The frame after it makes the screen notice the new page.
        screen->getScrollView()->setInnerContainerPosition(
            engine::Vec2(-MenuShipyard::kPageWidth * static_cast<float>(page), 0.0f));
        frames(1, 0.0f);
    }

    static int activeShipID() { return player()->getActiveShipID(); }

    static MenuMessage* message() {
        // Null when the topmost node has no child of that name, or when the child is not a
        // message.
        return dynamic_cast<MenuMessage*>(
            GameLogic::getInstance()->getTopmost()->getChildByName(GameLogic::kMessageName));
    }

    // Which of the four controls of a status exist.
    struct Controls {
        bool support;
        bool finish;
        bool restore;
        bool recall;
        // Stands for the repair and refuel buttons together and is true only if both are visible.
        bool progress;
    };
    Controls controls() const {
        // Support box, finish panel, restore and recall button are created when needed, so
        // existence is what counts. The repair and refuel buttons exist even with no ship at all,
        // so for them visibility is compared.
        return Controls{screen->getSupportBox() != nullptr, screen->getFinishPanel() != nullptr,
                        screen->getRestoreButton() != nullptr, screen->getRecallButton() != nullptr,
                        screen->getRepairButton()->isVisible() && screen->getRefuelButton()->isVisible()};
    }

    MenuShipyard* screen = nullptr;
};

TEST_F(MenuShipyardTest, OneShipFillsOnePageOfItsClassAndOnlyItsTabWorks) {
    giveReadyShip(11);
    ASSERT_NE(open(), nullptr);
    EXPECT_EQ(MenuShipyard::_instance, screen);
    // List 0 holds the destroyers. With a single ship it has one page, whose centre is at
    // kPageCentre, and the scroll area is one page wide.
    const MenuShipyard::ShipList& list = screen->getShipList(0);
    ASSERT_EQ(list.ships.size(), 1u);
    EXPECT_EQ(list.page, 0);
    EXPECT_EQ(list.ships[0]->getPositionX(), MenuShipyard::kPageCentre);
    EXPECT_FLOAT_EQ(screen->getScrollView()->getInnerContainerSize().width, 1280.0f);
    // The dock is drawn wider than the scroll area by a fixed extra, since it moves as the screen
    // scrolls.
    EXPECT_FLOAT_EQ(screen->getDockSprite()->getTextureRect().size.width, 1280.0f + MenuShipyard::kDockExtraWidth);
    EXPECT_EQ(screen->getCurrentShipID(), 11);
    EXPECT_TRUE(list.tab->isEnabled());
    EXPECT_EQ(list.tab->getLabelNumber(), 1);
    for (int index = 1; index < MenuShipyard::kShipListCount; ++index) {
        EXPECT_FALSE(screen->getShipList(index).tab->isEnabled()) << "tab " << index;
    }
    ASSERT_NE(screen->getTopNameButton(), nullptr);
    EXPECT_NE(screen->getSupportBox(), nullptr);
    // No test code sets the active ship here, so the screen must have done it on opening.
    EXPECT_EQ(activeShipID(), 11) << "the only free ship is made active";
}

TEST_F(MenuShipyardTest, ANationWithoutShipsHasEveryTabOffAndNoStatusControls) {
    ASSERT_NE(open(), nullptr);
    for (int index = 0; index < MenuShipyard::kShipListCount; ++index) {
        EXPECT_FALSE(screen->getShipList(index).tab->isEnabled()) << "tab " << index;
        // A list without ships has page -1, not 0. An index taken from it must be checked before
        // use.
        EXPECT_EQ(screen->getShipList(index).page, -1);
    }
    EXPECT_EQ(screen->getCurrentShipPage(), nullptr);
    EXPECT_EQ(screen->getTopNameButton(), nullptr);
    const Controls shown = controls();
    EXPECT_FALSE(shown.support || shown.finish || shown.restore || shown.recall || shown.progress);
    // The periodic update must also cope with having no current page, and must not bring up a
    // support box for it.
    frames(2, 0.5f);
    EXPECT_EQ(screen->getSupportBox(), nullptr);
}

// Pages are ordered as the account lists the ships; the active ship's list and page
// are shown first.
TEST_F(MenuShipyardTest, ShipsAreGroupedByBasicClassAndTheActiveShipsPageOpens) {
    giveReadyShip(11);
    giveReadyShip(12, kLightCruiser);
    giveReadyShip(13, 302);
    giveReadyShip(14, 303);
    player()->setActiveShip(13);
    ASSERT_NE(open(), nullptr);
    EXPECT_EQ(screen->getActiveShipListIndex(), 0);
    const MenuShipyard::ShipList& destroyers = screen->getShipList(0);
    ASSERT_EQ(destroyers.ships.size(), 3u);
    // Page numbers count within a list, not within the account: ship 13 is third in the account
    // but second among the destroyers, so its page is 1.
    EXPECT_EQ(destroyers.ships[1]->getShipID(), 13);
    EXPECT_EQ(destroyers.ships[2]->getPositionX(), MenuShipyard::kPageCentre + 2.0f * MenuShipyard::kPageWidth);
    EXPECT_EQ(destroyers.page, 1);
    // Three pages of 1280 make 3840, and page 1 is shown by moving the container to -1280.
    EXPECT_FLOAT_EQ(screen->getScrollView()->getInnerContainerSize().width, 3840.0f);
    EXPECT_FLOAT_EQ(screen->getScrollView()->getInnerContainerPosition().x, -1280.0f);
    EXPECT_EQ(screen->getShipList(1).ships.size(), 1u);
    EXPECT_EQ(screen->getShipList(1).tab->getLabelNumber(), 1);

    // Changing the tab swaps the visible list and moves to that list's ship. Ship 12 is free, so
    // it also becomes the active one, as if it had been paged to.
    screen->getTabs()->setSelectedTab(1);
    EXPECT_EQ(screen->getActiveShipListIndex(), 1);
    EXPECT_TRUE(screen->getShipList(1).content->isVisible());
    EXPECT_FALSE(destroyers.content->isVisible());
    EXPECT_EQ(screen->getCurrentShipID(), 12);
    EXPECT_EQ(activeShipID(), 12);
}

TEST_F(MenuShipyardTest, AClassWithoutAListIsLoggedAndItsShipsAreNotShown) {
    giveReadyShip(11);
    giveReadyShip(15, kLandUnit);
    LogCapture log;
    LogCapture::expect("updatePlayerShips() -> unsupported ship class found [7]");
    ASSERT_NE(open(), nullptr);
    EXPECT_TRUE(log.contains("updatePlayerShips() -> unsupported ship class found [7]"));
    // The pages are summed over all lists, so the land unit would be noticed even if it had landed
    // in a wrong one.
    size_t pages = 0;
    for (int index = 0; index < MenuShipyard::kShipListCount; ++index) {
        pages += screen->getShipList(index).ships.size();
    }
    EXPECT_EQ(pages, 1u);
}

// Ship 12 is being built and 14 is locked for service; paging onto them keeps 11
// active, paging onto 13 makes 13 active (the account sends "activeShip" with each
// change of the active ship).
TEST_F(MenuShipyardTest, PagingOntoABusyShipKeepsTheActiveShipAndOntoAFreeOneMakesItActive) {
    giveReadyShip(11);
    VariantMap& building = giveReadyShip(12, 302);
    building["Built"] = false;
    building["TimeLeft"] = 40;
    giveReadyShip(13, 303);
    // This ship is built and undamaged; the remaining service time by itself keeps it from
    // becoming active.
    giveReadyShip(14, 303)["TimeToServiceUnlock"] = 30;
    player()->setActiveShip(11);
    ASSERT_NE(open(), nullptr);
    const struct {
        int page;
        int current;
        int active;
    } steps[] = {{1, 12, 11}, {3, 14, 11}, {2, 13, 13}, {0, 11, 11}};
    for (const auto& step : steps) {
        scrollTo(step.page);
        EXPECT_EQ(screen->getCurrentShipID(), step.current) << "page " << step.page;
        EXPECT_EQ(activeShipID(), step.active) << "page " << step.page;
    }
}

TEST_F(MenuShipyardTest, EachStatusShowsItsOwnControls) {
    const struct {
        const char* name;
        std::function<void(VariantMap&)> arrange;
        ShipStatus status;
        // The values stand in the order support, finish, restore, recall, progress. Building and
        // restoring share the finish panel, sunken has the restore button alone, and the three
        // guard or fleet states share the recall button. Repair and refuel stay visible for a ship
        // in a fleet, which can still wear and burn fuel.
        Controls expected;
    } cases[] = {
        {"ready", [](VariantMap&) {}, SHIP_STATUS_NONE, {true, false, false, false, true}},
        {"building",
         [](VariantMap& ship) {
             ship["Built"] = false;
             ship["TimeLeft"] = 40;
         },
         SHIP_STATUS_UNDER_CONSTRUCTION,
         {false, true, false, false, false}},
        {"restoring",
         [](VariantMap& ship) { ship["RepairTime"] = 50; },
         SHIP_STATUS_RESTORING,
         {false, true, false, false, false}},
        {"sunken",
         [](VariantMap& ship) { ship["Condition"] = 19; },
         SHIP_STATUS_SUNKEN,
         {false, false, true, false, false}},
        {"marauder",
         [](VariantMap&) { placeInFleet("Marauders", 0, 11); },
         SHIP_STATUS_IN_MARAUDER_FLEET,
         {false, false, false, true, true}},
        {"defender",
         [](VariantMap&) { placeInFleet("Defenders", 3, 11); },
         SHIP_STATUS_IN_DEFENDER_FLEET,
         {false, false, false, true, true}},
        {"city guard",
         [](VariantMap&) { guardCity(11, false); },
         SHIP_STATUS_IN_GUARD_CWCITY,
         {false, false, false, true, true}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // Account and conquest manager start afresh for each row, so a fleet place or city guard
        // from one row cannot decide the status in the next.
        giveCaptains({0});
        ConquerManager::destroyInstance();
        c.arrange(giveReadyShip(11));
        ASSERT_NE(open(), nullptr);
        EXPECT_EQ(screen->getShownStatus(), c.status);
        const Controls shown = controls();
        EXPECT_EQ(shown.support, c.expected.support);
        EXPECT_EQ(shown.finish, c.expected.finish);
        EXPECT_EQ(shown.restore, c.expected.restore);
        EXPECT_EQ(shown.recall, c.expected.recall);
        EXPECT_EQ(shown.progress, c.expected.progress);
        // The screen leaves the stack before the next row opens its own, and the frame lets the
        // removal take effect.
        GameLogic::getInstance()->popSceneLayer(false, false);
        frames(1, 0.0f);
    }
}

// 40 s of 100 left: 60 % done, and the price of 40 s.
TEST_F(MenuShipyardTest, TheFinishPanelShowsTheTimeLeftItsPriceAndProgressAndFinishesTheBuilding) {
    VariantMap& ship = giveReadyShip(11);
    ship["Built"] = false;
    ship["BuildTime"] = kBuildTime;
    ship["TimeLeft"] = 40;
    player()->setGoldLocal(100);
    ASSERT_NE(open(), nullptr);
    ASSERT_NE(screen->getFinishButton(), nullptr);
    // The price is taken from the same conversion the game uses, so the test does not depend on
    // the rate itself.
    EXPECT_EQ(screen->getFinishButton()->getPrice(), Zarezaduv::getInstance()->timeToGold(40));
    // Progress is the share already done: (100 - 40) / 100 = 60 %.
    EXPECT_FLOAT_EQ(screen->getFinishProgress()->getPercentage(), 60.0f);
    EXPECT_EQ(screen->getFinishTimeLabel()->getString(), Helper::SecondsToTimeString(40));
    // One handler serves both uses of the panel and picks the command by the ship's status. The
    // second check makes sure that a ship being built does not send the repair command.
    screen->btnRepairFinishTapped();
    EXPECT_TRUE(waitsFor("finishShipBuilding"));
    EXPECT_FALSE(waitsFor("finishShipRepair"));
}

TEST_F(MenuShipyardTest, TheFinishPanelOfARestoringShipFinishesTheRepair) {
    giveReadyShip(11)["RepairTime"] = 50;
    ASSERT_NE(open(), nullptr);
    EXPECT_FLOAT_EQ(screen->getFinishProgress()->getPercentage(), 75.0f) << "50 s of 200 left";
    screen->btnRepairFinishTapped();
    EXPECT_TRUE(waitsFor("finishShipRepair"));
    // Unlike a recall, the repair time is cleared in the account with the tap, without waiting for
    // a reply.
    EXPECT_EQ(player()->getShipRepairTime(11), 0) << "cleared at once";
}

// The withdrawal is the server's to make: the page follows its answer.
TEST_F(MenuShipyardTest, RecallingACityGuardWhileItsCityIsAtWarShowsWhyAndOtherwiseFollowsTheWithdrawal) {
    giveReadyShip(11);
    // The second argument tells whether the guarded city is at war. If it is, the tap just shows a
    // message and the ship stays where it is.
    guardCity(11, true);
    ASSERT_NE(open(), nullptr);
    ASSERT_NE(screen->getRecallButton(), nullptr);
    screen->btnRecallTapped();
    ASSERT_NE(message(), nullptr);
    // The first message is taken away so that the null check after the second tap proves that no
    // new one appeared.
    message()->removeFromParent();

    guardCity(11, false);
    screen->btnRecallTapped();
    EXPECT_EQ(message(), nullptr);
    // One second covers two periodic updates, so an early change of the page would be seen here.
    frames(2, 0.5f);
    EXPECT_EQ(screen->getShownStatus(), SHIP_STATUS_IN_GUARD_CWCITY) << "nothing changes before the answer";
    // The reply carries the city's new list of defenders. It is empty, so ship 11 is no longer a
    // guard and the next update turns the page to ready.
    deliverReply("setCityDefenderPlayerShip",
                 VariantMap{{"senderID", kPlayerID}, {"cityID", 35}, {"cityDefenderShips", VariantVector()}});
    frames(2, 0.5f);
    EXPECT_FALSE(ConquerManager::getInstance()->isCityDefenderPlayerShip(11));
    EXPECT_EQ(screen->getShownStatus(), SHIP_STATUS_NONE);
    EXPECT_EQ(screen->getRecallButton(), nullptr);
}

// The page changes once the server's fleet answer has reached the account.
TEST_F(MenuShipyardTest, RecallingAFleetShipAsksTheServerAndThePageFollowsItsAnswer) {
    const struct {
        // The fleet's name in the account, paired with the command that empties a place in it.
        const char* fleet;
        const char* command;
    } cases[] = {{"Marauders", "setMarauderShip"}, {"Defenders", "setDefenderShip"}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.command);
        giveCaptains({0});
        giveReadyShip(11);
        placeInFleet(c.fleet, 4, 11);
        ASSERT_NE(open(), nullptr);
        ASSERT_NE(screen->getRecallButton(), nullptr);
        screen->btnRecallTapped();
        // Asserted, because without the request there is no reply to play and the rest of the row
        // would mean nothing.
        ASSERT_TRUE(waitsFor(c.command));
        EXPECT_NE(screen->getRecallButton(), nullptr) << "nothing changes before the answer";
        // The reply states the whole fleet, six places with 0 for an empty one, so the recalled
        // ship is gone from it.
        playReply(c.command, VariantMap{{"slot", 0}, {"shipIDs", VariantVector(6, Variant(0))}});
        frames(2, 0.5f);
        EXPECT_EQ(screen->getShownStatus(), SHIP_STATUS_NONE);
        EXPECT_EQ(screen->getRecallButton(), nullptr);
        EXPECT_NE(screen->getSupportBox(), nullptr);
        GameLogic::getInstance()->popSceneLayer(false, false);
        frames(1, 0.0f);
        // The second row gets a new session, so requests from the first cannot be taken for its
        // own.
        restartSession();
    }
}

// Ship 12 with 100 fuel a full tank: each percent missing costs one unit.
TEST_F(MenuShipyardTest, RefuellingEveryShipIsOfferedFromACostOfTen) {
    const struct {
        int fuel;
        bool enabled;
    } cases[] = {{91, false}, {90, true}};
    for (const auto& c : cases) {
        giveCaptains({0});
        giveReadyShip(11)["Fuel"] = c.fuel;
        ASSERT_NE(open(), nullptr);
        EXPECT_EQ(screen->getRefuelAllButton()->isEnabled(), c.enabled) << "fuel " << c.fuel;
        GameLogic::getInstance()->popSceneLayer(false, false);
        frames(1, 0.0f);
    }
}

// The two limits differ in where equality falls: condition 75 is already green, while fuel 50 is
// still yellow and turns green at 51.
TEST_F(MenuShipyardTest, TheProgressButtonsShowConditionAndFuelYellowUpToTheirThresholds) {
    const struct {
        int condition;
        int fuel;
        engine::Color3B conditionColour;
        engine::Color3B fuelColour;
    } cases[] = {
        {74, 50, engine::Color3B(255, 255, 0), engine::Color3B(255, 255, 0)},
        {75, 51, engine::Color3B(0, 255, 0), engine::Color3B(0, 255, 0)},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::to_string(c.condition) + " % condition");
        giveCaptains({0});
        VariantMap& ship = giveReadyShip(11);
        ship["Condition"] = c.condition;
        ship["Fuel"] = c.fuel;
        ASSERT_NE(open(), nullptr);
        // The timers run to their values in half a second.
        frames(3, 0.3f);
        engine::ProgressTimer* repair = screen->getRepairButton()->getProgress();
        engine::ProgressTimer* refuel = screen->getRefuelButton()->getProgress();
        EXPECT_EQ(repair->getColor(), c.conditionColour);
        EXPECT_EQ(refuel->getColor(), c.fuelColour);
        EXPECT_FLOAT_EQ(repair->getPercentage(), static_cast<float>(c.condition));
        EXPECT_EQ(screen->getRepairButton()->getProgressLabel()->getString(), std::to_string(c.condition) + "%");
        GameLogic::getInstance()->popSceneLayer(false, false);
        frames(1, 0.0f);
    }
}

// The support badges: two sailors ready, and 8 slots of which two are in use.
TEST_F(MenuShipyardTest, TheSupportBadgesCountReadySailorsAndFreeEquipmentSlots) {
    VariantMap& ship = giveReadyShip(11);
    // One installed and one current upgrade entry are set, so the badge has to come out below the
    // full number of slots.
    ship["UpgradeA"] = 1;
    ship["UpgradeA_Current"] = 2;
    ASSERT_NE(open(), nullptr);
    ASSERT_NE(screen->getEquipmentButton(), nullptr);
    // The expected numbers are read from the account's own counts. This checks that each badge
    // shows the right count, not how the account arrives at it.
    EXPECT_EQ(screen->getEquipmentButton()->getLabelNumber(),
              MenuShipyard::kBaseEquipmentSlots - player()->getShipCurrentUpgradesCount(11));
    EXPECT_EQ(screen->getCrewButton()->getLabelNumber(), player()->getPlayerShipSailorsReadyCount(11));
}

TEST_F(MenuShipyardTest, TheTutorialPointsAtTheButtonOfItsStep) {
    giveReadyShip(11);
    const struct {
        int step;
        // A function and not a pointer, because the buttons belong to the screen that is opened
        // later, in the row itself.
        std::function<engine::ui::Widget*(MenuShipyard*)> target;
    } cases[] = {
        {2, [](MenuShipyard* s) { return s->getEquipmentButton(); }},
        {5, [](MenuShipyard* s) { return s->getCrewButton(); }},
        {13, [](MenuShipyard* s) { return s->getCrewButton(); }},
        {14, [](MenuShipyard* s) { return s->getButtonBack(); }},
        {17, [](MenuShipyard*) { return nullptr; }},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE("step " + std::to_string(c.step));
        // The step is set before the screen opens, since the screen puts up its veil while
        // opening.
        player()->getProfile()["TutorialStep"] = c.step;
        ASSERT_NE(open(), nullptr);
        engine::ui::Widget* target = c.target(screen);
        MenuLayerDark* veil = screen->getTutorialLayerDark();
        if (!target) {
            EXPECT_EQ(veil, nullptr);
        } else {
            ASSERT_NE(veil, nullptr);
            ASSERT_FALSE(veil->getExcludeWidgets().empty());
            // The first excluded widget is the one the veil leaves free, so it must be the very
            // button of this step. Step 17 has no button here and gets no veil.
            EXPECT_EQ(veil->getExcludeWidgets().front(), target);
        }
        GameLogic::getInstance()->popSceneLayer(false, false);
        frames(1, 0.0f);
    }
}

// Ship 12 has equipment, ship 13 has none: from 12 the right arrow points on to 13.
TEST_F(MenuShipyardTest, TheArrowsPointToThePageThatNeedsEquipment) {
    // Ships 11 and 12 have an upgrade installed and 13 has none, so 13 is the only page an arrow
    // may point to.
    giveReadyShip(11)["UpgradeA"] = 1;
    giveReadyShip(12, 302)["UpgradeA"] = 1;
    giveReadyShip(13, 303);
    player()->setActiveShip(12);
    ASSERT_NE(open(), nullptr);
    // Arrows are set by the periodic update, so a second of frames is needed before their opacity
    // is read.
    frames(2, 0.5f);
    EXPECT_EQ(screen->getRightArrow()->getOpacity(), 255);
    EXPECT_EQ(screen->getLeftArrow()->getOpacity(), 0);
    // On the page of ship 13 both arrows are hidden: the ships to its left are equipped, and the
    // page already shown needs no arrow.
    scrollTo(2);
    frames(2, 0.5f);
    EXPECT_EQ(screen->getRightArrow()->getOpacity(), 0);
    EXPECT_EQ(screen->getLeftArrow()->getOpacity(), 0) << "the current page needs it itself";
}

// The parameter panel opens under the top name for the current ship's type, follows the
// pages while it is open and fades away on the next tap.
TEST_F(MenuShipyardTest, TheNameButtonOpensTheParameterPanelOfTheCurrentShip) {
    giveReadyShip(11);
    giveReadyShip(12, 302);
    player()->setActiveShip(11);
    ASSERT_NE(open(), nullptr);
    // The tap is a switch: this one opens the panel and the next one closes it.
    screen->btnInfoTapped();
    ASSERT_NE(screen->getBottomInfo(), nullptr);
    EXPECT_TRUE(screen->isBottomInfoOpen());
    EXPECT_EQ(screen->getBottomInfo()->getShipType(), kDestroyer);
    // A compare type of 0 means that the panel shows one ship without a second beside it.
    EXPECT_EQ(screen->getBottomInfo()->getCompareShipType(), 0);
    frames(3, 0.5f);
    EXPECT_NEAR(screen->getBottomInfo()->getPositionY(), 140.0f, 1e-3f) << "dropped to above the bottom";
    scrollTo(1);
    // The open panel is refilled for the type of the new page and need not be opened again.
    EXPECT_EQ(screen->getBottomInfo()->getShipType(), 302);
    // The screen drops its pointer as soon as the panel starts to close, while the panel itself is
    // still fading. The test keeps its own pointer and reference to see it leave the scene, and
    // gives the reference back at the end.
    MenuBottomInfo* panel = screen->getBottomInfo();
    panel->retain();
    screen->btnInfoTapped();
    EXPECT_FALSE(screen->isBottomInfoOpen());
    EXPECT_EQ(screen->getBottomInfo(), nullptr);
    frames(4, 0.5f);
    EXPECT_EQ(panel->getParent(), nullptr) << "faded out and removed";
    panel->release();
}

TEST_F(MenuShipyardTest, WithoutAnActiveShipTheNameButtonOpensNothing) {
    // The account's single ship is being built and so cannot become active. The page and its name
    // button exist, but the parameter panel needs an active ship.
    VariantMap& ship = giveReadyShip(11);
    ship["Built"] = false;
    ship["TimeLeft"] = 40;
    ASSERT_NE(open(), nullptr);
    ASSERT_NE(screen->getTopNameButton(), nullptr);
    screen->btnInfoTapped();
    EXPECT_EQ(screen->getBottomInfo(), nullptr);
    EXPECT_FALSE(screen->isBottomInfoOpen());
}

TEST_F(MenuShipyardTest, TheRandomBoxButtonShowsTheBoxesAndWorksWithOneOrMore) {
    giveReadyShip(11);
    ASSERT_NE(open(), nullptr);
    ButtonSimple* button = screen->getRandomBoxButton();
    ASSERT_NE(button, nullptr);
    // The account starts without boxes, so the button is there but off. Going from 3 back to 0
    // must switch it off again.
    EXPECT_FALSE(button->isEnabled());
    screen->setRandomBoxCount(3);
    EXPECT_EQ(button->getLabelNumber(), 3);
    EXPECT_TRUE(button->isEnabled());
    screen->setRandomBoxCount(0);
    EXPECT_FALSE(button->isEnabled());
}

TEST_F(MenuShipyardTest, TheActiveShipsPageIsShownAgainWhenTheAccountAsks) {
    giveReadyShip(11);
    giveReadyShip(12, 302);
    player()->setActiveShip(11);
    ASSERT_NE(open(), nullptr);
    // Written straight into the account, past setActiveShip, so the screen learns of the change
    // only through the call below. It must then scroll to page 1 by itself.
    captain()["ActiveShipID"] = 12;
    screen->updateActiveShip();
    EXPECT_EQ(screen->getShipList(0).page, 1);
    EXPECT_EQ(screen->getCurrentShipID(), 12);
}

TEST_F(MenuShipyardTest, TheScreenMovesTheShownListTheDockAndTheWaterAlongTheQuay) {
    giveReadyShip(11);
    giveReadyShip(12, 302);
    player()->setActiveShip(11);
    ASSERT_NE(open(), nullptr);
    // The dock is compared with its own start position, as that depends on the layout.
    const engine::Vec2 dock = screen->getDockSprite()->getPosition();
    screen->getScrollView()->setInnerContainerPosition(engine::Vec2(-100.0f, 0.0f));
    frames(1, 0.0f);
    // The quay runs at 20 degrees, so scrolling by -100 moves things along it by cos(20°) * -100,
    // about -93.97, in x.
    const float along = std::cos(20.0f * static_cast<float>(M_PI) / 180.0f) * -100.0f;
    // The list lies inside the scrolled container, which has already moved by -100. Adding 100
    // cancels that, so the content ends up at about 6.03. The dock takes the movement along the
    // quay alone.
    EXPECT_NEAR(screen->getShipList(0).content->getPositionX(), 100.0f + along, 1e-3f);
    EXPECT_NEAR(screen->getDockSprite()->getPositionX() - dock.x, along + 0.0f, 1e-3f);
    // A shift of 100 is far less than half a page of 1280, so the current page must not change.
    EXPECT_EQ(screen->getShipList(0).page, 0) << "still the first page under the centre";
}

// The smoke run: a ship under construction on the test database, the device clock
// moved by hand and the account's harbour step run each second. When its time runs out
// the page turns ready, the support box comes, and the ship becomes active.
TEST_F(MenuShipyardTest, AShipUnderConstructionBecomesReadyAsTheClockRuns) {
    // The clock is put under the test's control before the ship and the screen exist, so their
    // times are measured on it from the start.
    useMovingClock();
    VariantMap& ship = giveReadyShip(11);
    ship["Built"] = false;
    ship["BuildTime"] = 3;
    ship["TimeLeft"] = 3;
    ASSERT_NE(open(), nullptr);
    EXPECT_EQ(screen->getShownStatus(), SHIP_STATUS_UNDER_CONSTRUCTION);
    EXPECT_NE(screen->getFinishPanel(), nullptr);
    // 0 means no active ship: the only ship is still being built and cannot take that place.
    EXPECT_EQ(activeShipID(), 0);
    // Four steps for three seconds of work, so one lies beyond the end. Each moves the account
    // first and then runs a second of frames, which gives the page its updates to pick up the new
    // time.
    for (int second = 0; second < 4; ++second) {
        stepAfter(1);
        frames(2, 0.5f);
    }
    EXPECT_EQ(screen->getShownStatus(), SHIP_STATUS_NONE);
    // The finish panel must go as well as the support box come; both are changed by the same turn
    // of the status.
    EXPECT_EQ(screen->getFinishPanel(), nullptr);
    EXPECT_NE(screen->getSupportBox(), nullptr);
    EXPECT_EQ(activeShipID(), 11);
    GameLogic::getInstance()->popSceneLayer(false, false);
    frames(1, 0.0f);
}

} // namespace
