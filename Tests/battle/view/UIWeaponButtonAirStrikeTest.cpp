/*
 * Takes the air strike button, and the nuclear one through the same class, from idle through
 * charging and charged to a chosen target and the command that is sent. The charge is set on the
 * ship's fire control and the button takes it over in update, so the tests update before they read
 * a state that depends on it. A tap on the sea only stores and marks the point; the touch on the
 * button itself sends it through the controller.
 */
#include "battle/view/UIWeaponButtonAirStrike.h"

#include "WeaponButtonFixture.h"
#include "battle/view/GameCamera.h"
#include "battle/view/UIWeaponButtonNuclear.h"
#include "battle/world/ComponentFireControl.h"
#include "engine/ActionManager.h"
#include "engine/DrawNode.h"
#include "engine/Label.h"
#include "engine/ProgressTimer.h"
#include "engine/Sprite.h"

#include <gtest/gtest.h>

#include <vector>

namespace {

using engine::Vec2;

class UIWeaponButtonAirStrikeTest : public WeaponButtonFixture {
protected:
    // The fire control's charge restarted at `seconds`, as the server's start state
    // gives it; 0 counts as charged.
    static void charge(Ship* ship, const char* name, float seconds) {
        // The name picks the timer: the tests pass airTimerTotal for the air strike and
        // nukeTimerTotal for the nuclear button.
        ship->getFireControl()->applyInitialState(VariantMap{{name, Variant(seconds)}});
    }
};

TEST_F(UIWeaponButtonAirStrikeTest, ChargingShowsTheTimeLeftThenTheChargedButtonAsksForATarget) {
    Ship* ship = playerShip(kDestroyer);
    // create hands back the base button type and static_cast checks nothing at run time, so the
    // weapon class passed in must belong to this button type.
    auto* button = show(static_cast<UIWeaponButtonAirStrike*>(UIWeaponButton::create(scene, WEAPON_CLASS_AIR_STRIKE)));
    ASSERT_NE(button, nullptr);
    EXPECT_EQ(button->getWeaponClass(), WEAPON_CLASS_AIR_STRIKE);
    EXPECT_EQ(button->getState(), UIWeaponButtonAirStrike::STATE_IDLE);
    EXPECT_FALSE(button->isTouchEnabled());
    EXPECT_FALSE(button->getProgressBar()->isVisible());

    charge(ship, "airTimerTotal", 75.0f);
    button->update(kFrame);
    EXPECT_EQ(button->getState(), UIWeaponButtonAirStrike::STATE_CHARGING);
    // 75 seconds are one full minute and 15 more, hence 1:15. The bar stands at zero because the
    // whole charging time is still ahead.
    EXPECT_EQ(button->getTimerLabel()->getString(), "1:15");
    EXPECT_TRUE(button->getTimerLabel()->isVisible());
    EXPECT_TRUE(button->isTouchEnabled());
    EXPECT_EQ(button->getProgressBar()->getColor(), engine::Color3B(255, 247, 21));
    EXPECT_NEAR(button->getProgressBar()->getPercentage(), 0.0f, 1e-3f);

    // A tap on the sea before the charge is full changes nothing.
    button->setToggleState(true);
    button->setTargetPoint(Vec2(100, 100));
    EXPECT_EQ(button->getState(), UIWeaponButtonAirStrike::STATE_CHARGING);
    EXPECT_FALSE(button->getTargetPointIcon()->isVisible());
    // The refused sea tap left no target behind, so touching the button has nothing to send even
    // though it is selected.
    button->touchAction();
    EXPECT_TRUE(controller->commands.empty());

    // The log is opened just before the charge becomes full, so it counts voice lines from that
    // change on.
    LogCapture log;
    charge(ship, "airTimerTotal", 0.0f);
    button->update(kFrame);
    // The second update finds the button already charged. If the voice hung on the state and not
    // on the change into it, it would be counted twice.
    button->update(kFrame);
    EXPECT_EQ(button->getState(), UIWeaponButtonAirStrike::STATE_CHARGED);
    EXPECT_EQ(button->getProgressBar()->getColor(), engine::Color3B(126, 255, 21));
    EXPECT_TRUE(button->getSelectTargetLabel()->isVisible());
    EXPECT_EQ(button->getSelectTargetLabel()->getString(), "LS_AIR_STRIKE_SELECT_TARGET");
    EXPECT_FALSE(button->getTimerLabel()->isVisible());
    EXPECT_EQ(log.count(kVoiceLine), 1u) << "the charged voice, once";
}

TEST_F(UIWeaponButtonAirStrikeTest, ASeaTapMarksTheTargetAndATapOnTheButtonSendsTheStrikeThere) {
    struct Case {
        EWeaponClass weaponClass;
        const char* charge;
        const char* command;
        std::vector<float> radii;
    };
    // Both buttons go through the same steps and differ in timer, command word and circles. The
    // radii are compared as a list, so their order counts too: the nuclear circles run from 1000
    // down to 50, the largest first.
    for (const Case& c : {Case{WEAPON_CLASS_AIR_STRIKE, "airTimerTotal", "airstrike 300 -200", {500.0f}},
                          Case{WEAPON_CLASS_NUCLEAR, "nukeTimerTotal", "nuclear 300 -200", {1000.0f, 500.0f, 50.0f}}}) {
        SCOPED_TRACE(c.command);
        // Both cases share one fixture, so the commands of the first must be gone before the
        // second is compared.
        controller->commands.clear();
        Ship* ship = playerShip(kDestroyer);
        auto* button = show(static_cast<UIWeaponButtonAirStrike*>(UIWeaponButton::create(scene, c.weaponClass)));
        ASSERT_NE(button, nullptr);
        EXPECT_EQ(button->getTargetPointIcon()->getParent(), scene->worldLayer2d);
        // The circles are expected as the icon's first child; the dynamic cast turns any other
        // node there into a failed assertion.
        auto* circles = dynamic_cast<engine::DrawNode*>(button->getTargetPointIcon()->getChildren().front());
        ASSERT_NE(circles, nullptr);
        EXPECT_EQ(circles->getOpacity(), 40);
        // Solid red, 36 segments, squashed to half their height to lie on the sea.
        std::vector<float> radii;
        for (const engine::DrawNode::Shape& shape : circles->getShapes()) {
            EXPECT_EQ(shape.kind, engine::DrawNode::Kind::SOLID_CIRCLE);
            EXPECT_EQ(shape.segments, 36u);
            EXPECT_FLOAT_EQ(shape.scaleY, 0.5f);
            radii.push_back(shape.radius);
        }
        EXPECT_EQ(radii, c.radii);
        charge(ship, c.charge, 0.0f);
        button->update(kFrame);
        ASSERT_EQ(button->getState(), UIWeaponButtonAirStrike::STATE_CHARGED);
        button->setToggleState(true);
        button->setTargetPoint(Vec2(300, -200));
        EXPECT_EQ(button->getState(), UIWeaponButtonAirStrike::STATE_TARGET);
        EXPECT_TRUE(button->getConfirmLabel()->isVisible());
        EXPECT_FALSE(button->getSelectTargetLabel()->isVisible());
        EXPECT_TRUE(button->getTargetPointIcon()->isVisible());
        // The target is kept in world coordinates while the marker sits on the 2D world layer, so
        // the expected place is the camera's isometric projection of the point.
        EXPECT_EQ(button->getTargetPointIcon()->getPosition(), scene->camera->worldToIsometry(Vec2(300, -200)));
        // The marker jumped there: it bounces back from 1.5 to its size.
        EXPECT_FLOAT_EQ(button->getTargetPointIcon()->getScale(), 1.5f);
        step(1.0f);
        EXPECT_NEAR(button->getTargetPointIcon()->getScale(), 1.0f, 1e-3f);
        // A later update keeps the chosen target though the charge is full.
        button->update(kFrame);
        EXPECT_EQ(button->getState(), UIWeaponButtonAirStrike::STATE_TARGET);
        // Dimmed while another button is selected.
        button->setToggleState(false);
        EXPECT_FALSE(button->getTargetPointIcon()->isVisible());
        button->update(kFrame);
        // The icon is hidden at once when the button is deselected, and the dimmed opacity is read
        // after the following update.
        EXPECT_EQ(button->getTargetPointIcon()->getOpacity(), 120);
        button->setToggleState(true);
        // The target has survived the deselecting and reselecting above, so this touch still sends
        // 300 -200. It is the only command of the case: choosing the point sent nothing.
        button->touchAction();
        EXPECT_EQ(controller->commands, (std::vector<std::string>{c.command}));
        // Takes the player ship away so that the next case starts with its own.
        scene->setPlayerShipID(-1);
    }
}

TEST_F(UIWeaponButtonAirStrikeTest, TheAirStrikeHidesUnderWaterTheNuclearButtonDoesNot) {
    Ship* submarine = playerShip(kSubmarine);
    auto* strike = show(static_cast<UIWeaponButtonAirStrike*>(UIWeaponButton::create(scene, WEAPON_CLASS_AIR_STRIKE)));
    auto* nuclear = show(static_cast<UIWeaponButtonAirStrike*>(UIWeaponButton::create(scene, WEAPON_CLASS_NUCLEAR)));
    strike->update(kFrame);
    nuclear->update(kFrame);
    EXPECT_TRUE(strike->isVisible());
    // Both buttons watch the same submarine and get the same updates, so the difference below
    // comes from the kind of button. Periscope depth is already enough to hide the air strike.
    submarine->setSubmarineState(SUBMARINE_PERISCOPE, 10.0f);
    strike->update(kFrame);
    nuclear->update(kFrame);
    EXPECT_FALSE(strike->isVisible());
    EXPECT_TRUE(nuclear->isVisible());
}

TEST_F(UIWeaponButtonAirStrikeTest, WithoutAControllerOrAShipNothingIsSent) {
    Ship* ship = playerShip(kDestroyer);
    auto* button = show(static_cast<UIWeaponButtonAirStrike*>(UIWeaponButton::create(scene, WEAPON_CLASS_AIR_STRIKE)));
    charge(ship, "airTimerTotal", 0.0f);
    button->update(kFrame);
    button->setTargetPoint(Vec2(10, 10));
    // The controller goes only after a target is chosen, so the touch gets as far as sending. The
    // button then stays in the target state and the player's choice is not lost.
    controller.reset();
    button->touchAction();
    EXPECT_EQ(button->getState(), UIWeaponButtonAirStrike::STATE_TARGET);
    scene->setPlayerShipID(-1);
    button->update(kFrame);
    button->setTargetPoint(Vec2(50, 50));
    // Without a player ship the tap at 50, 50 is ignored, and the point chosen earlier is kept
    // instead of being reset.
    EXPECT_EQ(button->getTargetPoint(), Vec2(10, 10));
}

} // namespace
