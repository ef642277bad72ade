/*
 * Checks how the main guns get their aim: in automatic mode a tap on an enemy sets or releases a
 * target ship, in manual mode a tap is an aim point. The mode is kept in the options, and a change
 * there reaches the button, which then drops or looks for a target and shows a message. Targets
 * are read from the ship's fire control, aims and shots from the controller. What a touch on the
 * button itself does depends on the ship and on the simple movement option.
 */
#include "battle/view/UIWeaponButtonPrimaryGun.h"

#include "../HudMessages.h"
#include "WeaponPadFixture.h"
#include "engine/Sprite.h"
#include "foundation/Options.h"

#include <gtest/gtest.h>

namespace {

using engine::Vec2;

class UIWeaponButtonPrimaryGunTest : public WeaponPadFixture {
protected:
    UIWeaponButtonPrimaryGun* gun() const { return button<UIWeaponButtonPrimaryGun>(WEAPON_CLASS_PRIMARY_GUN); }
    // A result of -1 means that the guns have no target ship.
    int target(const Ship* ship) const { return ship->getFireControl()->getTargetShipID(WEAPON_CLASS_PRIMARY_GUN); }
    // Colour and size are checked while the texts are gathered, so each test that reads messages
    // checks their look too. EXPECT is used because the ASSERT macros cannot return from a
    // function that gives back a value.
    std::vector<std::string> messages() const {
        std::vector<std::string> texts;
        for (const auto& message : hud_messages::screenMessages(hud())) {
            EXPECT_EQ(message.colour, engine::Color3B(255, 255, 255));
            EXPECT_EQ(message.size, 18);
            texts.push_back(message.text);
        }
        return texts;
    }
};

TEST_F(UIWeaponButtonPrimaryGunTest, AutomaticGunsTakeATappedEnemyAsTheirTarget) {
    Ship* ship = player(kDestroyer, {{kGun}});
    Ship* foe = enemy(Vec2(0, 300));
    // Makes sure that a touch at the enemy's position really finds that ship; otherwise the taps
    // below would count as open sea.
    ASSERT_EQ(scene->shipCache->findShipByTouch(foe->getPosition()), foe->getLocalID());
    EXPECT_FALSE(gun()->isManualMode());
    EXPECT_TRUE(gun()->getAutoMark()->isVisible());
    startVoices();
    LogCapture log;

    gun()->setTargetPoint(foe->getPosition());
    EXPECT_EQ(target(ship), foe->getLocalID());
    EXPECT_EQ(log.count(kVoiceLine), 1u);
    EXPECT_TRUE(gun()->getTargetPointIcon()->isVisible());

    gun()->setTargetPoint(foe->getPosition());
    EXPECT_EQ(target(ship), -1) << "a second tap lets it go";
    gun()->setTargetPoint(foe->getPosition());
    EXPECT_EQ(target(ship), foe->getLocalID());
    EXPECT_EQ(log.count(kVoiceLine), 1u) << "once in 30 s";

    controller->targets.clear();
    gun()->setTargetPoint(ship->getPosition());
    EXPECT_EQ(target(ship), foe->getLocalID()) << "a tap on the own ship";
    EXPECT_TRUE(controller->targets.empty());

    // Open sea: with a target it is dropped, without one the guns aim at the point.
    gun()->setTargetPoint(Vec2(-600, 600));
    // The same sea point is tapped twice. The first tap is used up by releasing the target and
    // sends no aim; only the second, with no target left, aims there.
    EXPECT_EQ(target(ship), -1);
    EXPECT_TRUE(controller->aims.empty());
    gun()->setTargetPoint(Vec2(-600, 600));
    EXPECT_EQ(controller->aims, std::vector<int>{WEAPON_CLASS_PRIMARY_GUN});
}

TEST_F(UIWeaponButtonPrimaryGunTest, TheManualSwitchDropsTheTargetAndTheAutomaticOneTakesTheShipAtTheAim) {
    Ship* ship = player(kDestroyer, {{kGun}});
    Ship* foe = enemy(Vec2(0, 300));
    gun()->setTargetPoint(foe->getPosition());
    ASSERT_EQ(target(ship), foe->getLocalID());

    // The option is set directly and no button is touched, so the switch has to travel from the
    // options to the button by itself.
    Options::GetInstance()->SetOption(Options::STORE_MANUAL_GUN_MODE, true);
    EXPECT_TRUE(gun()->isManualMode());
    EXPECT_EQ(target(ship), -1);
    EXPECT_FALSE(gun()->getAutoMark()->isVisible());
    EXPECT_EQ(messages(), std::vector<std::string>{"LS_SET_MANUAL_GUN_MODE"});

    // Manual guns aim at the tap, even on a ship.
    controller->aims.clear();
    gun()->setTargetPoint(foe->getPosition());
    EXPECT_EQ(controller->aims, std::vector<int>{WEAPON_CLASS_PRIMARY_GUN});
    EXPECT_EQ(target(ship), -1);

    Options::GetInstance()->SetOption(Options::STORE_MANUAL_GUN_MODE, false);
    EXPECT_FALSE(gun()->isManualMode());
    // The last manual tap left the aim on the enemy's position, and going back to automatic picks
    // the ship found there.
    EXPECT_EQ(target(ship), foe->getLocalID()) << "the ship at the aim point";
    // Earlier messages are still on screen, so the list holds both switches, oldest first.
    EXPECT_EQ(messages(), (std::vector<std::string>{"LS_SET_MANUAL_GUN_MODE", "LS_SET_AUTO_GUN_MODE"}));

    // Aiming at the own ship gives no target.
    Options::GetInstance()->SetOption(Options::STORE_MANUAL_GUN_MODE, true);
    // The aim is put on the fire control directly, 5 units from the own ship's position. On the
    // way back to automatic that ship must not become its own target.
    ship->getFireControl()->setTargetPoint(WEAPON_CLASS_PRIMARY_GUN, ship->getPosition() + Vec2(0, 5), true);
    Options::GetInstance()->SetOption(Options::STORE_MANUAL_GUN_MODE, false);
    EXPECT_EQ(target(ship), -1);
}

// The touch fires when the ship has to be aimed and no target is set. A battleship counts as such
// by itself, a destroyer only with simple movement disabled, and a target ship holds the shot back
// in any case tested here.
TEST_F(UIWeaponButtonPrimaryGunTest, ATapOnTheButtonFiresOnlyOnAimingShipsWithoutATarget) {
    const struct {
        const char* name;
        int serial;
        bool noSimpleMove;
        bool withTarget;
        bool fires;
    } cases[] = {
        {"destroyer", kDestroyer, false, false, false},
        {"destroyer without simple movement", kDestroyer, true, false, true},
        {"battleship", kBattleship, false, false, true},
        {"battleship with a target", kBattleship, false, true, false},
    };
    Ship* foe = enemy(Vec2(0, 300));
    for (const auto& row : cases) {
        // Each row writes the option, so the true of the second row does not carry over into the
        // battleship rows.
        Options::GetInstance()->SetOption(Options::STORE_DISABLE_SIMPLE_MOVE, row.noSimpleMove);
        Ship* ship = player(row.serial, {{kGun}});
        // The guns are aimed at the same point in each row, so a missing shot comes from the ship,
        // the option or the target and not from the aim.
        aim(ship, WEAPON_CLASS_PRIMARY_GUN, Vec2(0, 300));
        if (row.withTarget) {
            ship->getFireControl()->setTargetShipID(WEAPON_CLASS_PRIMARY_GUN, foe->getLocalID());
        }
        // Cleared last, so that only shots caused by the touch are counted.
        controller->turretFires.clear();
        ASSERT_NE(gun(), nullptr) << row.name;
        gun()->touchAction();
        EXPECT_EQ(!controller->turretFires.empty(), row.fires) << row.name;
    }
}

TEST_F(UIWeaponButtonPrimaryGunTest, TheLongTouchSwitchesTheModeOnlyOnAimingShips) {
    player(kDestroyer, {{kGun}});
    // On this destroyer the long touch must leave the option alone and also show no message.
    gun()->touchActionLong();
    EXPECT_FALSE(Options::GetInstance()->GetOptionBool(Options::STORE_MANUAL_GUN_MODE));
    EXPECT_TRUE(messages().empty());

    player(kBattleship, {{kGun}});
    gun()->touchActionLong();
    EXPECT_TRUE(Options::GetInstance()->GetOptionBool(Options::STORE_MANUAL_GUN_MODE));
    EXPECT_TRUE(gun()->isManualMode()) << "back through the options and the pad";
    gun()->touchActionLong();
    EXPECT_FALSE(gun()->isManualMode());
}

} // namespace
