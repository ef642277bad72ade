/*
 * Follows an aircraft slot's button from the empty slot through launch, flight orders and recall,
 * with the controller's text commands as the record of what was sent. When one usable kind is on
 * deck a touch launches it at once; with several a menu opens and the choice comes back through
 * touchAdditional. After a launch, running frames carries the squadron through its numbered
 * states, and these decide whether taps and long touches are obeyed.
 */
#include "battle/view/UIWeaponButtonAircraft.h"

#include "WeaponButtonFixture.h"
#include "battle/scene/Aircraft.h"
#include "battle/view/GameCamera.h"
#include "battle/world/BattleObject.h"
#include "battle/world/ComponentAircraftControl.h"
#include "battle/world/ShipCache.h"
#include "engine/Label.h"
#include "engine/ProgressTimer.h"
#include "engine/Sprite.h"
#include "ui/ButtonSimple.h"

#include <gtest/gtest.h>

namespace {

using engine::Vec2;

class UIWeaponButtonAircraftTest : public WeaponButtonFixture {
protected:
    // A carrier whose deck holds only the given stock.
    Ship* carrier(const std::vector<std::pair<int, int>>& stock) {
        Ship* ship = playerShip(kCarrier);
        ComponentAircraftControl* deck = ship->getAircraftControl();
        // The stock of each type is set to zero first. A kind left over from the ship's own
        // loadout would turn an immediate launch into a menu and change what the tests expect.
        for (int type = 0; type < ComponentAircraftControl::kAircraftTypes; ++type) {
            deck->setAircraftStock(type, 0);
        }
        for (const auto& entry : stock) {
            deck->setAircraftStock(entry.first, entry.second);
        }
        return ship;
    }

    UIWeaponButtonAircraft* slotButton(int slot) {
        auto* button = show(static_cast<UIWeaponButtonAircraft*>(UIWeaponButton::create(scene, WEAPON_CLASS_AIRCRAFT)));
        // Slots count from zero while the label counts from one, so slot 0 is shown as "1".
        button->setSlot(slot);
        return button;
    }

    // Runs the battle until the slot's squadron reaches `state` or a minute went by.
    static bool runUntil(const UIWeaponButtonAircraft* button, int state) {
        for (int i = 0; i < 600 && button->getSlotState() != state; ++i) {
            frame(0.1f);
        }
        return button->getSlotState() == state;
    }
};

TEST_F(UIWeaponButtonAircraftTest, ASquadronIsOneScoutUpToThreeFightersOrUpToFiveBombers) {
    struct Case {
        int type;
        int stock;
        const char* started;
        const char* icon;
    };
    // The command reads: start, slot, type, count. The count is the stock cut to the squadron
    // size: 7 torpedo bombers send 5, 3 dive bombers send all 3, 9 fighters send 3 and 4 scouts
    // send 1.
    const Case cases[] = {{AIRCRAFT_TORPEDO_BOMBER, 7, "start 0 2 5", "ui_aircraft_torpedo.png"},
                          {AIRCRAFT_DIVE_BOMBER, 3, "start 0 3 3", "ui_aircraft_bomber.png"},
                          {AIRCRAFT_FIGHTER, 2, "start 0 1 2", "ui_aircraft_fighter.png"},
                          {AIRCRAFT_FIGHTER, 9, "start 0 1 3", "ui_aircraft_fighter.png"},
                          {AIRCRAFT_SCOUT, 4, "start 0 0 1", "ui_aircraft_scout.png"}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.started);
        controller->commands.clear();
        carrier({{c.type, c.stock}});
        UIWeaponButtonAircraft* button = slotButton(0);
        EXPECT_EQ(button->getSlotLabel()->getString(), "1");
        EXPECT_EQ(button->getSlotState(), UIWeaponButtonAircraft::kEmptySlot);
        // Selecting the empty slot launches the only kind on deck at once.
        button->setToggleState(true);
        EXPECT_EQ(controller->commands, (std::vector<std::string>{c.started}));
        EXPECT_EQ(button->getAircraftType(), c.type);
        EXPECT_EQ(button->getShownCount(), button->getAircraftCount());
        ASSERT_NE(button->getChildByName(UIWeaponButtonAircraft::kBadgeName), nullptr);
        EXPECT_EQ(button->getChildByName(UIWeaponButtonAircraft::kBadgeName)->getColor(), engine::Color3B(21, 96, 144));
        ASSERT_NE(button->getTypeIcon(), nullptr);
        // Frames are compared by pointer, so the icon has to use the very frame held by the cache
        // under that name.
        EXPECT_EQ(button->getTypeIcon()->getSpriteFrame(),
                  engine::SpriteFrameCache::getInstance()->getSpriteFrameByName(c.icon));
        // The button and the player ship are both removed, as the next case builds a new pair in
        // the same scene.
        button->removeFromParent();
        scene->setPlayerShipID(-1);
    }
}

TEST_F(UIWeaponButtonAircraftTest, SeveralKindsOnDeckFanOutAsChoicesToTheLeft) {
    carrier({{AIRCRAFT_FIGHTER, 2}, {AIRCRAFT_DIVE_BOMBER, 4}});
    UIWeaponButtonAircraft* button = slotButton(1);
    // With two kinds in stock the touch must not decide by itself: it opens the menu and sends
    // nothing yet.
    button->touchAction();
    EXPECT_TRUE(controller->commands.empty());
    engine::Node* menu = button->getChildByName(UIWeaponButtonAircraft::kMenuName);
    ASSERT_NE(menu, nullptr);
    EXPECT_EQ(menu->getPosition(), Vec2(0.0f, button->getContentSize().height * 0.5f));
    ASSERT_EQ(menu->getChildren().size(), 2u);
    // The choices slide out over time, so their places are read only after half a second.
    step(0.5f);
    auto* fighters = static_cast<ButtonSimple*>(menu->getChildren()[0]);
    auto* bombers = static_cast<ButtonSimple*>(menu->getChildren()[1]);
    EXPECT_EQ(fighters->getTag(), AIRCRAFT_FIGHTER);
    // The two choices stand 100 apart, at -150 and -50 from the button's left edge, in the order
    // of their types.
    EXPECT_NEAR(fighters->getPosition().x, -150.0f, 1e-2f);
    EXPECT_NEAR(bombers->getPosition().x, -50.0f, 1e-2f);
    EXPECT_EQ(bombers->getLabelNumber(), 4);
    // Choosing closes the menu and launches from slot 1: type 3 with all 4 planes, since the stock
    // is below the limit of 5. The tag on each choice carries its aircraft type.
    button->touchAdditional(bombers);
    EXPECT_EQ(button->getChildByName(UIWeaponButtonAircraft::kMenuName), nullptr);
    EXPECT_EQ(controller->commands, (std::vector<std::string>{"start 1 3 4"}));

    // Deselecting closes an open menu.
    button->createAdditionalTypesMenu({AIRCRAFT_FIGHTER, AIRCRAFT_DIVE_BOMBER});
    button->setToggleState(false);
    EXPECT_EQ(button->getChildByName(UIWeaponButtonAircraft::kMenuName), nullptr);
}

TEST_F(UIWeaponButtonAircraftTest, KindsWithoutAPictureOrSquadronSizeGetNoButton) {
    carrier({{AIRCRAFT_TRANSPORT, 3}, {AIRCRAFT_HEAVY_BOMBER, 2}});
    UIWeaponButtonAircraft* button = slotButton(0);
    LogCapture log;
    button->touchAction();
    button->touchAction();
    // The message for the missing button comes once over two touches, while "Aircrafts empty"
    // comes with each. The deck counts as empty although 3 and 2 planes are in stock, because
    // neither kind can be offered.
    EXPECT_EQ(log.count("UIWeaponButtonAircraft::touchAction() -> no button for this aircraft type [4]"), 1u);
    EXPECT_EQ(log.count("Aircrafts empty"), 2u);
    // This call skips the choice made by the touch, so the launch itself must also refuse a kind
    // without a squadron size.
    button->createAircrafts(AIRCRAFT_HEAVY_BOMBER);
    EXPECT_TRUE(controller->commands.empty());
    EXPECT_EQ(button->getShownCount(), 0);

    // Beside a kind that has one, the menu is left out: the bombers start at once.
    scene->shipCache->getPlayerShip()->getAircraftControl()->setAircraftStock(AIRCRAFT_TORPEDO_BOMBER, 2);
    button->touchAction();
    EXPECT_EQ(button->getChildByName(UIWeaponButtonAircraft::kMenuName), nullptr);
    // Only the torpedo bombers count as a choice, so slot 0 starts type 2 with both planes,
    // although the other two kinds are still in stock.
    EXPECT_EQ(controller->commands, (std::vector<std::string>{"start 0 2 2"}));
}

TEST_F(UIWeaponButtonAircraftTest, AnEmptyDeckSubmergedOrWithoutAShipLaunchesNothing) {
    carrier({});
    UIWeaponButtonAircraft* button = slotButton(0);
    LogCapture log;
    button->touchAction();
    EXPECT_TRUE(log.contains("Aircrafts empty"));
    scene->setPlayerShipID(-1);
    button->touchAction();
    // With no player ship there is no deck to ask, so both the touch and the direct launch must
    // return without sending.
    button->createAircrafts(AIRCRAFT_SCOUT);
    EXPECT_TRUE(controller->commands.empty());
}

TEST_F(UIWeaponButtonAircraftTest, TheSquadronGoesToATappedPointAndItsBoxAndIsRecalledFromStateTwoOn) {
    Ship* ship = carrier({{AIRCRAFT_FIGHTER, 3}});
    UIWeaponButtonAircraft* button = slotButton(0);
    button->setToggleState(true);
    // The later look at commands[1] relies on the start being the one command so far.
    ASSERT_EQ(controller->commands.size(), 1u);
    // Before it flies, taps and long touches are refused.
    button->setTargetPoint(Vec2(-400, 0));
    button->touchActionLong();
    EXPECT_EQ(controller->commands.size(), 1u);

    // The slot is still empty right after the start command; a frame has to run before the
    // squadron shows up in state 0.
    frame();
    EXPECT_EQ(button->getSlotState(), 0) << "arming";
    EXPECT_EQ(button->getProgressBar()->getColor(), engine::Color3B(255, 247, 21));
    EXPECT_TRUE(button->getProgressBar()->isVisible());
    // Either half may hold: state 1 is caught at the end of a step, or the squadron has already
    // gone past it.
    ASSERT_TRUE(runUntil(button, 1) || button->getSlotState() >= 2);
    // Armed planes take off by themselves.
    ASSERT_TRUE(runUntil(button, 2) || button->getSlotState() > 2);
    // The index is the proof that nothing came between: the refused tap and long touch left no
    // command, and the takeoff follows the start without any touch.
    EXPECT_EQ(controller->commands[1], "takeoff 0");
    // A tap on the flying slot's button brings the squadron into view.
    button->touchAction();
    // The camera's desired position is compared, not its current one, so the test need not wait
    // for the view to travel there.
    EXPECT_LT(scene->camera->getDesiredPosition().distance(ship->getAircraftControl()->getSlotPosition(0)), 1e-3f);

    controller->commands.clear();
    // The box lies exactly on the point tapped next, so a single tap has both a point and a box to
    // find.
    BattleObject* box = scene->shipCache->createFloatingBox(engine::Vec3(-600, -200, 0));
    ASSERT_NE(box, nullptr);
    button->setTargetPoint(Vec2(-600, -200));
    // One tap sends three orders in this sequence: -1 clears the ship target, then come the point
    // and the box. The comparison fixes the order as well as the content.
    EXPECT_EQ(controller->commands,
              (std::vector<std::string>{"ship 0 -1", "point 0 -600 -200", "box 0 " + std::to_string(box->getID())}));
    EXPECT_EQ(button->getTargetBoxID(), box->getID());

    controller->commands.clear();
    button->touchActionLong();
    EXPECT_EQ(controller->commands, (std::vector<std::string>{"return 0"}));
    // State 7 can be over within a step, so state 8 is accepted too; the bar must be red in both.
    ASSERT_TRUE(runUntil(button, 7) || button->getSlotState() == 8);
    EXPECT_EQ(button->getProgressBar()->getColor(), engine::Color3B(255, 21, 21));
}

TEST_F(UIWeaponButtonAircraftTest, TheMarkerShowsTheSquadronsTargetShipInItsTeamsTint) {
    carrier({{AIRCRAFT_FIGHTER, 3}});
    UIWeaponButtonAircraft* button = slotButton(0);
    // The ship is made for team 1, which makes it an enemy and gives the marker its red tint.
    Ship* enemy = scene->createShip(kDestroyer, 1, "Foe", SpawnPoint(Vec2(500, 0), 0));
    button->setToggleState(true);
    ASSERT_TRUE(runUntil(button, 2) || button->getSlotState() > 2);
    button->setTargetPoint(enemy->getPosition());
    // Only the last command is compared, since the start and the takeoff are already in the
    // record.
    EXPECT_EQ(controller->commands.back(), "ship 0 " + std::to_string(enemy->getLocalID()));
    button->update(kFrame);
    EXPECT_EQ(button->getTargetShipID(), enemy->getLocalID());
    EXPECT_TRUE(button->getTargetMarker()->isVisible());
    EXPECT_EQ(button->getTargetMarker()->getColor(), engine::Color3B(255, 116, 116));
    EXPECT_EQ(button->getTargetMarker()->getPosition(), scene->camera->worldToIsometry(enemy->getPosition()));
    button->setToggleState(false);
    // The target is still set here; the marker goes because the button is no longer selected.
    button->update(kFrame);
    EXPECT_FALSE(button->getTargetMarker()->isVisible());
}

TEST_F(UIWeaponButtonAircraftTest, TheCommandWeaponTapLogsAndSendsItsSlot) {
    carrier({});
    UIWeaponButtonAircraft* button = slotButton(2);
    LogCapture log;
    // The handler is called without a sender and on a slot without planes; it needs neither, only
    // the slot number.
    button->btnCommandWeaponTapped(nullptr);
    EXPECT_TRUE(log.contains("btnCommandWeaponTapped()"));
    EXPECT_EQ(controller->commands, (std::vector<std::string>{"command 2"}));
}

} // namespace

namespace {

TEST_F(UIWeaponButtonAircraftTest, TheBadgePopsInWithTheCountAndDropsAwayWhenItChanges) {
    carrier({{AIRCRAFT_TORPEDO_BOMBER, 4}});
    UIWeaponButtonAircraft* button = slotButton(0);
    button->createAircrafts(AIRCRAFT_TORPEDO_BOMBER);
    engine::Node* badge = button->getChildByName(UIWeaponButtonAircraft::kBadgeName);
    ASSERT_NE(badge, nullptr);
    // The badge starts at a tenth of its size and is read before any step, then again after a
    // second, when it has grown to full size.
    EXPECT_FLOAT_EQ(badge->getScale(), 0.1f);
    EXPECT_EQ(badge->getPositionNormalized(), Vec2(0.7f, 0.7f));
    auto* number = dynamic_cast<engine::Label*>(badge->getChildren().front());
    ASSERT_NE(number, nullptr);
    EXPECT_EQ(number->getString(), "4");
    step(1.0f);
    EXPECT_NEAR(badge->getScale(), 1.0f, 1e-3f);
    EXPECT_EQ(badge->getOpacity(), 255);

    // The same count changes nothing; another one sends the old badge down and away.
    button->setCountNumber(4);
    EXPECT_EQ(button->getChildByName(UIWeaponButtonAircraft::kBadgeName), badge);
    button->setCountNumber(3);
    engine::Node* next = button->getChildByName(UIWeaponButtonAircraft::kBadgeName);
    ASSERT_NE(next, nullptr);
    // For a while both badges exist: the old one drops while the new one shows the count. The old
    // one gives up its name, so a lookup by name finds the new one.
    EXPECT_NE(next, badge);
    EXPECT_EQ(badge->getName(), "");
    const float y = badge->getPositionY();
    // Leaving the button at the end of the drop would free the badge while the test still reads
    // it. The extra reference keeps it alive until the matching release.
    badge->retain();
    step(0.5f);
    EXPECT_LT(badge->getPositionY(), y);
    // Together with the half second before, this makes 1.1 s, just past the one second the drop
    // takes.
    step(0.6f);
    EXPECT_EQ(badge->getParent(), nullptr) << "gone after its second";
    badge->release();
    button->setCountNumber(0);
    EXPECT_EQ(button->getShownCount(), 0);
}

} // namespace
