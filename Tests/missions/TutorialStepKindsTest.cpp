// The tutorial's HUD-driven step kinds on a running battle of the map "tutorial_1" with
// the player's destroyer (guns of class 1, torpedoes of class 3) and a raider, no stage:
// each kind's end condition, a target sunk before its step, and what the steps leave on
// the HUD.
#include "TutorialBattleFixture.h"
#include "battle/view/RudderPad.h"
#include "battle/view/UIWeaponButton.h"
#include "battle/world/ComponentFireControl.h"
#include "battle/world/ComponentItemsControl.h"
#include "battle/world/ComponentTurret.h"
#include "battle/world/Shape.h"
#include "engine/Sprite.h"
#include "engine/UIWidget.h"
#include "missions/HintFingerTouch.h"
#include "missions/TutorialStepAimPoint.h"
#include "missions/TutorialStepKillShipByGuns.h"
#include "missions/TutorialStepKillShipByTorpedoes.h"
#include "missions/TutorialStepMoveCameraToShip.h"
#include "missions/TutorialStepSelectWeapon.h"
#include "missions/TutorialStepSetTargetShip.h"
#include "missions/TutorialStepShipInShape.h"
#include "missions/TutorialStepTouchToArea.h"
#include "missions/TutorialStepUseButton.h"
#include "missions/TutorialStepWeaponButtonControl.h"
#include "ui/ButtonSimple.h"

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace {

using engine::Vec2;

// Keeps the steps and the target area of a test alive while the battle runs without a stage. No
// script drives the steps here: the tests call start(), update() and stop() themselves, and
// update() returns true as long as the step wants to go on.
class TutorialStepKindsTest : public TutorialBattleFixture {
protected:
    void SetUp() override {
        TutorialBattleFixture::SetUp();
        // A fatal failure in SetUp() makes the test framework skip the test body, so the tests can
        // use the scene and the area without checking them again.
        ASSERT_NE(startPlainBattle(), nullptr);
        area = scene->levelMap->loadShape("objects", "ship_target");
        ASSERT_NE(area, nullptr);
    }

    void TearDown() override {
        // The steps go first because some hold a bare pointer to the area, and both go before the
        // base class takes the battle down.
        steps.clear();
        area.reset();
        TutorialBattleFixture::TearDown();
    }

    // Builds a step and keeps it in the list, which owns it; the returned pointer is good until
    // the list is cleared. Adding further steps moves only the owning pointers, so steps made
    // earlier stay where they are.
    template <typename Kind, typename... Args> Kind* make(Args&&... args) {
        steps.emplace_back(new Kind(std::forward<Args>(args)...));
        return static_cast<Kind*>(steps.back().get());
    }

    // The ship is sunk and has left the registry.
    void sink(int shipID) {
        // A failed assertion here leaves only this helper, and the calling test goes on.
        ASSERT_NE(shipByID(shipID), nullptr);
        shipByID(shipID)->kill();
        // The killed ship isn't expected to be gone at once: six frames, 0.2 s of battle, pass
        // before the registry is checked.
        frames(6);
        ASSERT_EQ(shipByID(shipID), nullptr);
    }

    ComponentFireControl* fire() const { return player()->getFireControl(); }
    // Calls the click callback directly instead of sending a touch, so it runs whichever callback
    // the button has at that moment, be it a step's or the button's usual one.
    static void tap(engine::ui::Widget* button) {
        ASSERT_NE(button, nullptr);
        ASSERT_TRUE(button->getClickCallback());
        button->getClickCallback()(button);
    }

    std::unique_ptr<Shape> area;
    std::vector<std::unique_ptr<TutorialStep>> steps;
};

TEST_F(TutorialStepKindsTest, EachKindKeepsRunningUntilItsConditionIsMet) {
    // One step kind with the action that ends it. Both functions are called later, inside the
    // loop, and capture by reference, so they see the scene, raider id and area of that row's
    // battle and not those present when the table was built.
    struct Row {
        const char* kind;
        std::function<TutorialStep*()> make;
        // Nothing when the step is over in its first frame.
        std::function<void()> meet;
    };
    const Row rows[] = {
        {"KillShipByTorpedoes", [&] { return make<TutorialStepKillShipByTorpedoes>(scene, raiderID); },
         [&] { sink(raiderID); }},
        {"SelectWeapon",
         [&] { return make<TutorialStepSelectWeapon>(scene, WEAPON_CLASS_SECONDARY_TORPEDO, std::string()); },
         [&] { pad()->touchWeapon(pad()->getWeaponButton(WEAPON_CLASS_SECONDARY_TORPEDO)); }},
        {"WeaponButtonControl",
         [&] { return make<TutorialStepWeaponButtonControl>(scene, WEAPON_CLASS_PRIMARY_GUN, true, true); }, nullptr},
        {"UseButton", [&] { return make<TutorialStepUseButton>(scene, "smoke", std::string()); },
         [&] { tap(pad()->getSmokeButton()); }},
        {"SetTargetShip",
         [&] { return make<TutorialStepSetTargetShip>(scene, WEAPON_CLASS_PRIMARY_GUN, raiderID, std::string()); },
         [&] { fire()->setTargetShipID(WEAPON_CLASS_PRIMARY_GUN, raiderID); }},
        {"KillShipByGuns", [&] { return make<TutorialStepKillShipByGuns>(scene, raiderID, std::string()); },
         [&] { sink(raiderID); }},
        {"MoveCameraToShip", [&] { return make<TutorialStepMoveCameraToShip>(scene, raiderID, 1.0f); }, nullptr},
        {"ShipInShape", [&] { return make<TutorialStepShipInShape>(scene, player()->getLocalID(), area.get()); },
         [&] { player()->setWorldPosition(area->getPosition()); }},
        {"TouchToArea", [&] { return make<TutorialStepTouchToArea>(scene, "LS_TUT_TOUCH", area.get()); },
         [&] { scene->guiLayer->doSimpleMoveShip(area->getPosition()); }},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.kind);
        // Every row on a fresh battle.
        ASSERT_NE(startPlainBattle(), nullptr);
        // The area is loaded again from the new scene's map. The old one can be dropped here
        // because the previous row has already cleared its steps.
        area = scene->levelMap->loadShape("objects", "ship_target");
        TutorialStep* step = row.make();
        step->start();
        // The step must still be running both at once and after two frames, which shows that the
        // action ends it and not the passing of time. Rows without an action skip this and must be
        // over on their first update.
        if (row.meet) {
            EXPECT_TRUE(step->update(kFrame));
            frames(2);
            EXPECT_TRUE(step->update(kFrame)) << "still running";
            row.meet();
        }
        // Apart from sink(), the actions run no frames, so the step has to notice the new state in
        // this very update.
        EXPECT_FALSE(step->update(kFrame));
        step->stop();
        EXPECT_EQ(step->getHintNode(), nullptr) << "stop takes the finger away";
        // Must come before the next row starts its battle, since these steps were built on the
        // scene that is about to be released.
        steps.clear();
    }
}

TEST_F(TutorialStepKindsTest, ATargetSunkBeforeItsStepEndsTheStepOnTheFirstUpdate) {
    // The steps below are built with the id of a ship that is no longer in the registry, so
    // start(), update() and stop() all have to cope with a lookup that finds nothing. Waiting for
    // such a target would hold a script forever.
    sink(raiderID);
    const std::function<TutorialStep*()> kinds[] = {
        [&] { return make<TutorialStepKillShipByGuns>(scene, raiderID, std::string()); },
        [&] { return make<TutorialStepKillShipByTorpedoes>(scene, raiderID); },
        [&] { return make<TutorialStepSetTargetShip>(scene, WEAPON_CLASS_PRIMARY_GUN, raiderID, std::string()); },
    };
    for (const auto& kind : kinds) {
        TutorialStep* step = kind();
        // The step is already in the list, so the trace reads 1 for the guns, 2 for the torpedoes
        // and 3 for the target choice.
        SCOPED_TRACE(steps.size());
        step->start();
        EXPECT_FALSE(step->update(kFrame));
        step->stop();
    }
}

TEST_F(TutorialStepKindsTest, AimPointEndsWhenAnyMountAimsWithinSeventyOfTheMark) {
    const std::vector<ComponentTurret*>& turrets = fire()->getTurrets();
    // With a single mount the first and the last would be the same, and the test couldn't tell
    // whether the later ones are looked at.
    ASSERT_GE(turrets.size(), 2u);
    // The last mount's aim point, not the first one's.
    const ComponentTurret* last = turrets.back();
    // The aim point is the mount's position, shifted along y by the mount's height z, plus its
    // direction times its target distance.
    const Vec2 aim = last->getWorldPosition() + Vec2(0.0f, last->getLocalPosition().z) +
                     last->getWorldDirection() * last->getTargetDistance();
    const ComponentTurret* first = turrets.front();
    const Vec2 firstAim = first->getWorldPosition() + Vec2(0.0f, first->getLocalPosition().z) +
                          first->getWorldDirection() * first->getTargetDistance();
    struct Case {
        Vec2 fromAim;
        bool ends;
    };
    // Away from the first mount's aim, so that only the last one counts.
    const Vec2 away = (aim - firstAim).length() > 1.0f ? (aim - firstAim).getNormalized() : Vec2(0.0f, -1.0f);
    // The mark is moved from the last mount's aim, directly away from the first one's. With aims
    // 30 apart, a mark 69 from the last is 99 from the first, so only the last can end the step.
    // 69 and 71 lie on either side of the limit of 70. Aims that nearly coincide give no usable
    // direction, hence the fixed one.
    for (const Case& c : {Case{away * 69.0f, true}, Case{away * 71.0f, false}}) {
        SCOPED_TRACE(c.ends);
        // The step takes the mark relative to the player's ship, so the ship's position is
        // subtracted from the world point.
        auto* step = make<TutorialStepAimPoint>(scene, "LS_TUT_AIM", aim + c.fromAim - player()->getPosition());
        step->start();
        ASSERT_NE(step->getTargetSprite(), nullptr);
        // The mark hangs in the world layer and not on the HUD, so it belongs to a place on the
        // sea.
        EXPECT_EQ(step->getTargetSprite()->getParent(), scene->worldLayer2d);
        EXPECT_EQ(step->update(kFrame), !c.ends);
        step->stop();
        EXPECT_EQ(step->getTargetSprite(), nullptr) << "stop takes the mark away";
    }
}

TEST_F(TutorialStepKindsTest, SetTargetShipEndsOnAnyTargetOfItsWeaponClass) {
    Ship* other = scene->createShip(tutorial_battle::kSmallShipSerial, 1, "Other", point("enemy_ship3"));
    auto* step = make<TutorialStepSetTargetShip>(scene, WEAPON_CLASS_PRIMARY_GUN, raiderID, "LS_TUT_TOUCH_ENEMY");
    step->start();
    EXPECT_TRUE(step->update(kFrame));
    auto* finger = dynamic_cast<HintFingerTouch*>(step->getHintNode());
    ASSERT_NE(finger, nullptr);
    EXPECT_TRUE(finger->isRightHand());
    // The finger stands beside the ship's place on the screen: for a raider shown at (500, 300) it
    // is at (570, 260).
    EXPECT_EQ(finger->getPosition(),
              scene->camera->worldToScreen(shipByID(raiderID)->getPosition()) + Vec2(70.0f, -40.0f));
    fire()->setTargetShipID(WEAPON_CLASS_SECONDARY_TORPEDO, other->getLocalID());
    EXPECT_TRUE(step->update(kFrame)) << "a target of another class";
    // The target is the other ship, not the raider the step was given: the weapon class decides,
    // and the id serves the hint and the check for a sunk target.
    fire()->setTargetShipID(WEAPON_CLASS_PRIMARY_GUN, other->getLocalID());
    EXPECT_FALSE(step->update(kFrame));
}

TEST_F(TutorialStepKindsTest, SelectWeaponWithoutAButtonEndsAtOnceAndWithOneClearsTheTarget) {
    // The pad has no button for this class. The step then shows no finger and ends on its first
    // update instead of waiting for a touch that can't come.
    auto* none = make<TutorialStepSelectWeapon>(scene, WEAPON_CLASS_HEDGEHOG, std::string());
    none->start();
    EXPECT_EQ(none->getHintNode(), nullptr);
    EXPECT_FALSE(none->update(kFrame));
    none->stop();

    // The target and the hidden button are set up beforehand so that the changes made by start()
    // can be seen: the target is cleared to -1 and the button is shown again.
    fire()->setTargetShipID(WEAPON_CLASS_SECONDARY_TORPEDO, raiderID);
    pad()->getWeaponButton(WEAPON_CLASS_SECONDARY_TORPEDO)->setVisible(false);
    auto* torpedoes = make<TutorialStepSelectWeapon>(scene, WEAPON_CLASS_SECONDARY_TORPEDO, "LS_TUT_TORPEDOES");
    torpedoes->start();
    EXPECT_EQ(fire()->getTargetShipID(WEAPON_CLASS_SECONDARY_TORPEDO), -1);
    EXPECT_TRUE(pad()->getWeaponButton(WEAPON_CLASS_SECONDARY_TORPEDO)->isVisible());
    ASSERT_NE(torpedoes->getHintNode(), nullptr);
    EXPECT_EQ(torpedoes->getHintNode()->getParent(), scene->guiLayer);
}

TEST_F(TutorialStepKindsTest, WeaponButtonControlSetsTheButtonAndEndsAtOnce) {
    UIWeaponButton* gun = pad()->getWeaponButton(WEAPON_CLASS_PRIMARY_GUN);
    ASSERT_NE(gun, nullptr);
    auto* off = make<TutorialStepWeaponButtonControl>(scene, WEAPON_CLASS_PRIMARY_GUN, false, false);
    // The button changes in start(), before any update; the update only reports that the step is
    // over.
    off->start();
    EXPECT_FALSE(gun->isVisible());
    EXPECT_FALSE(gun->isEnabled());
    EXPECT_FALSE(off->update(kFrame));
    // Works on the button the first step has just hidden and disabled, so both flags have to be
    // switched back.
    auto* on = make<TutorialStepWeaponButtonControl>(scene, WEAPON_CLASS_PRIMARY_GUN, true, true);
    on->start();
    EXPECT_TRUE(gun->isVisible());
    EXPECT_TRUE(gun->isEnabled());
}

TEST_F(TutorialStepKindsTest, UseButtonsTapEndsTheStepAndUsesTheItemAndTheButtonIsItselfAfterwards) {
    // Gives the ship a stock to use from. One tap has to end the step and also take one smoke, 10
    // - 1 = 9; a count of 10 would mean that the step had swallowed the tap, 8 that it was passed
    // on twice.
    player()->getItemsControl()->applyItems(10, 10);
    ButtonSimple* smoke = pad()->getSmokeButton();
    ASSERT_NE(smoke, nullptr);
    auto* step = make<TutorialStepUseButton>(scene, "smoke", std::string());
    step->start();
    EXPECT_TRUE(smoke->isVisible());
    ASSERT_NE(step->getHintNode(), nullptr);
    EXPECT_FLOAT_EQ(step->getHintNode()->getRotation(), 20.0f);
    EXPECT_TRUE(step->update(kFrame));
    tap(smoke);
    EXPECT_FALSE(step->update(kFrame));
    step->stop();
    frames(6);
    EXPECT_EQ(player()->getItemsControl()->getSmokes(), 9) << "the tap used the smoke as usual";

    // A step stopped untapped gives the button back too: a tap then leaves it alone.
    auto* repair = make<TutorialStepUseButton>(scene, "repair", std::string());
    repair->start();
    repair->stop();
    tap(pad()->getRepairButton());
    EXPECT_FALSE(repair->isDone());
}

TEST_F(TutorialStepKindsTest, TouchToAreaEndsOnAMoveTargetInsideTheAreaBeforeTheShipIsThere) {
    auto* step = make<TutorialStepTouchToArea>(scene, "LS_TUT_TOUCH", area.get());
    step->start();
    // The shape's centre is relative to its position, so the two are added to get the world point.
    EXPECT_EQ(step->getTargetPoint(), area->getPosition() + area->getCenter());
    EXPECT_TRUE(step->update(kFrame));
    EXPECT_FLOAT_EQ(step->getLineTimer(), 10.0f) << "the first course is drawn on the first update";
    ASSERT_NE(step->getHintNode(), nullptr);
    EXPECT_EQ(step->getHintNode()->getPosition(),
              scene->camera->worldToScreen(step->getTargetPoint()) + Vec2(110.0f, -40.0f));
    // An order to move isn't enough by itself: this one leads 2000 units off the area and leaves
    // the step running.
    scene->guiLayer->doSimpleMoveShip(area->getPosition() + Vec2(0.0f, 2000.0f));
    EXPECT_TRUE(step->update(kFrame)) << "a move target outside the area";
    scene->guiLayer->doSimpleMoveShip(area->getPosition());
    ASSERT_TRUE(player()->hasTargetMove());
    // The ship hasn't moved yet, so what ends the step is the point ordered and not an arrival.
    // That is the difference from the ShipInShape kind.
    EXPECT_FALSE(area->contains(player()->getPosition()));
    EXPECT_FALSE(step->update(kFrame));
}

TEST_F(TutorialStepKindsTest, KillShipByGunsPointsAtTheGunButtonOrTheTargetAndHintsTheRudder) {
    auto* step = make<TutorialStepKillShipByGuns>(scene, raiderID, std::string());
    // Switched off beforehand, so that the check after start() shows the step switching the
    // automatic fire on again.
    fire()->setDisableAutoGuns(true);
    step->start();
    EXPECT_FALSE(fire()->isAutoGunsDisabled()) << "the guns fire by themselves";
    auto* finger = dynamic_cast<HintFingerTouch*>(step->getHintNode());
    ASSERT_NE(finger, nullptr);
    UIWeaponButton* gun = pad()->getWeaponButton(WEAPON_CLASS_PRIMARY_GUN);
    // With another weapon selected and the gun button hidden, the update has to show the button
    // again and move the finger to it, before any target matters.
    pad()->touchWeapon(pad()->getWeaponButton(WEAPON_CLASS_SECONDARY_TORPEDO));
    gun->setVisible(false);
    EXPECT_TRUE(step->update(kFrame));
    EXPECT_FALSE(finger->isRightHand());
    EXPECT_TRUE(finger->isVisible());
    EXPECT_TRUE(gun->isVisible());
    // The button's position is relative to its parent, so the parent converts it before the offset
    // to the left is added.
    EXPECT_EQ(finger->getPosition(), gun->getParent()->convertToWorldSpace(gun->getPosition()) + Vec2(-90, -40));

    pad()->touchWeapon(gun);
    // The guns are now selected but have no target. The finger changes to the right hand, as in
    // the step that asks for a target, and hides once a target is set.
    fire()->setTargetShipID(WEAPON_CLASS_PRIMARY_GUN, -1);
    EXPECT_TRUE(step->update(kFrame));
    EXPECT_TRUE(finger->isRightHand());
    EXPECT_TRUE(finger->isVisible()) << "the guns have no target yet";
    fire()->setTargetShipID(WEAPON_CLASS_PRIMARY_GUN, raiderID);
    EXPECT_TRUE(step->update(kFrame));
    EXPECT_FALSE(finger->isVisible());

    // The raider far behind the rudder's course: the rudder shows the way.
    Ship* raider = shipByID(raiderID);
    const Vec2 course = scene->guiLayer->rudderPad->getDirectionTarget();
    // Puts the raider exactly opposite to the course: with a course along (0, 1) it lies 800 units
    // below the player. The guns keep their target, so the rudder hint comes from the raider's
    // place alone.
    raider->setWorldPosition(player()->getPosition() - course.getNormalized() * 800.0f);
    EXPECT_TRUE(step->update(kFrame));
    EXPECT_TRUE(scene->guiLayer->rudderPad->isHintActive());
    step->stop();
    EXPECT_FALSE(scene->guiLayer->rudderPad->isHintActive()) << "stop takes the hint away";
}

TEST_F(TutorialStepKindsTest, MoveCameraToShipGlidesOntoTheShipAndTheCameraFollowsAgainAfterwards) {
    // Copied before the glide, so the distances below are measured to the point where the raider
    // stood at the start.
    const Vec2 raider = shipByID(raiderID)->getPosition();
    auto* step = make<TutorialStepMoveCameraToShip>(scene, raiderID, 1.0f);
    EXPECT_TRUE(step->isStarted()) << "started when built";
    step->start();
    // The step is over at once although the glide takes 1 s; the camera carries on by itself in
    // the frames that follow, without holding up a script.
    EXPECT_FALSE(step->update(kFrame));
    // 15 frames are half of the 30 that one second takes, so the camera must still be short of the
    // raider.
    frames(15);
    EXPECT_GT(scene->camera->getDesiredPosition().distance(raider), 1.0f) << "on the way";
    // 29 frames in all, about 0.97 s: one frame before the end the camera has to be within 3
    // units.
    frames(14);
    EXPECT_LT(scene->camera->getDesiredPosition().distance(raider), 3.0f) << "nearly there";
    // Brings the total to 34 frames, past the end of the glide, before the camera is given a new
    // position.
    frames(5);
    scene->camera->setDesiredPosition(player()->getPosition());
    EXPECT_LT(scene->camera->getDesiredPosition().distance(player()->getPosition()), 1.0f);
}

} // namespace
