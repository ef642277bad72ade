/*
 * Drives the turret weapon buttons through a real player ship and its fire control, and checks
 * what they show: ready count, reload bar, target marker, target cross and salvo mark. The tests
 * change the state of the ship or its turrets, then call update() on the button, which is where
 * the display catches up. Taps go through the button or the pad, and the controller's lists record
 * the aims and shots that result. Voice lines are counted in the captured log, so the capture has
 * to exist before the step that may speak.
 */
#include "battle/view/UIWeaponButtonTurret.h"

#include "WeaponPadFixture.h"
#include "battle/view/GameCamera.h"
#include "battle/view/GuiTargetShipIndicator.h"
#include "battle/view/UIWeaponButtonPrimaryTorpedo.h"
#include "battle/view/UIWeaponButtonSecondaryHedgeHog.h"
#include "battle/view/UIWeaponButtonSecondaryMine.h"
#include "battle/view/UIWeaponButtonSecondaryTorpedo.h"
#include "engine/Label.h"
#include "engine/ProgressTimer.h"
#include "engine/Sprite.h"

#include <gtest/gtest.h>

namespace {

using engine::Vec2;

class UIWeaponButtonTurretTest : public WeaponPadFixture {
protected:
    // Advances the turrets alone. The buttons are not touched, so a test still has to call
    // update() on a button before it reads the new state.
    static void reload(const std::vector<ComponentTurret*>& turrets, float seconds) {
        for (ComponentTurret* turret : turrets) {
            turret->update(seconds);
        }
    }
};

TEST_F(UIWeaponButtonTurretTest, TheReadyLabelCountsLoadedTubesAndTheFirstReloadIsAnnounced) {
    Ship* boat = player(kSubmarine, {{kTorpedoes}, {kTorpedoes}});
    auto* torpedo = button<UIWeaponButtonTurret>(WEAPON_CLASS_PRIMARY_TORPEDO);
    ASSERT_NE(torpedo, nullptr);
    EXPECT_EQ(torpedo->getReadyCountShown(), 2) << "loaded at the start";
    EXPECT_TRUE(torpedo->getReadyLabel()->isVisible());
    EXPECT_EQ(torpedo->getReadyLabel()->getString(), "2");

    // Held by reference, so the loop in reload() works on the ship's own turrets.
    const std::vector<ComponentTurret*>& tubes = boat->getFireControl()->getTurretGroup(WEAPON_CLASS_PRIMARY_TORPEDO);
    const float reloadTime = tubes[0]->getReloadTime();
    // The steps below are halves of this time. With a reload close to zero, the state with no tube
    // ready could not be told apart.
    ASSERT_GT(reloadTime, 1.0f);
    startVoices();
    LogCapture log;
    // The two tubes are set half a reload apart. Tube 0 fires at 0 and tube 1 at 0.5 reloads, so
    // at 0.5 none is ready, at 1.0 only tube 0 is, and at 1.5 both are.
    tubes[0]->makeFireFake();
    reload(tubes, reloadTime / 2.0f);
    tubes[1]->makeFireFake();
    torpedo->update(0.0f);
    EXPECT_EQ(torpedo->getReadyCountShown(), 0);
    EXPECT_FALSE(torpedo->getReadyLabel()->isVisible());

    reload(tubes, reloadTime / 2.0f);
    torpedo->update(0.0f);
    EXPECT_TRUE(torpedo->getReadyLabel()->isVisible());
    EXPECT_EQ(torpedo->getReadyLabel()->getString(), "1");
    EXPECT_EQ(log.count(kVoiceLine), 1u) << "the step from 0";

    // Five seconds pass for the voice manager between the two steps, so the announcement just made
    // is not the reason why the count stays at 1.
    VoiceManager::getInstance()->update(5.0f);
    reload(tubes, reloadTime / 2.0f);
    torpedo->update(0.0f);
    EXPECT_EQ(torpedo->getReadyLabel()->getString(), "2");
    EXPECT_EQ(log.count(kVoiceLine), 1u) << "not from 1 to 2";
}

TEST_F(UIWeaponButtonTurretTest, TheBarShowsTheBestAimedReload) {
    Ship* ship = player(kDestroyer, {{kHedgehog}});
    auto* hedgehog = button<UIWeaponButtonTurret>(WEAPON_CLASS_HEDGEHOG);
    hedgehog->update(0.0f);
    // An unaimed mortar shows a full bar in red although it is loaded, so the colour carries the
    // aim and the percentage carries the reload.
    EXPECT_EQ(hedgehog->getProgressBar()->getColor(), engine::Color3B(255, 0, 0)) << "not aimed";
    EXPECT_FLOAT_EQ(hedgehog->getProgressBar()->getPercentage(), 100.0f);

    aim(ship, WEAPON_CLASS_HEDGEHOG, Vec2(0, 150));
    hedgehog->update(0.0f);
    EXPECT_EQ(hedgehog->getProgressBar()->getColor(), engine::Color3B(126, 255, 21));
    ComponentTurret* mortar = ship->getFireControl()->getTurret(0);
    // The mortar stays aimed while it reloads, which gives the third colour. A quarter of the
    // reload time puts the bar at 25 percent.
    mortar->makeFireFake();
    mortar->update(mortar->getReloadTime() * 0.25f);
    hedgehog->update(0.0f);
    EXPECT_EQ(hedgehog->getProgressBar()->getColor(), engine::Color3B(255, 247, 21));
    EXPECT_NEAR(hedgehog->getProgressBar()->getPercentage(), 25.0f, 0.5f);
}

TEST_F(UIWeaponButtonTurretTest, TheMarkerBouncesOnAJumpAndIsDimmedUnlessSelected) {
    Ship* ship = player(kDestroyer, {{kGun}, {kHedgehog}});
    auto* hedgehog = button<UIWeaponButtonTurret>(WEAPON_CLASS_HEDGEHOG);
    engine::Sprite* marker = hedgehog->getTargetPointIcon();
    ASSERT_NE(marker, nullptr);
    EXPECT_FALSE(marker->isVisible());
    hedgehog->setTargetPoint(Vec2(0, 200));
    EXPECT_TRUE(marker->isVisible());
    // The tap reaches the controller as one aim order for this weapon class.
    EXPECT_EQ(controller->aims, std::vector<int>{WEAPON_CLASS_HEDGEHOG});

    // The expected place comes from the fire control's target point, not from the tapped point, so
    // it holds even if the two differ.
    const Vec2 first = scene->camera->worldToIsometry(ship->getFireControl()->getTargetPoint(WEAPON_CLASS_HEDGEHOG));
    hedgehog->update(0.0f);
    EXPECT_EQ(marker->getPosition(), first);
    EXPECT_FLOAT_EQ(marker->getScale(), 1.0f) << "a jump from the origin";
    // The bounce runs on scene time: the marker starts at scale 1 and has settled at 0.5 after
    // half a second.
    step(0.5f);
    EXPECT_FLOAT_EQ(marker->getScale(), 0.5f);
    EXPECT_EQ(marker->getOpacity(), 120) << "not selected";

    // A small move slides the marker; a long one bounces it again.
    ship->getFireControl()->setTargetPoint(WEAPON_CLASS_HEDGEHOG, Vec2(10, 200), true);
    // The target was moved by 10 units, straight in the fire control. The scale stays at 0.5, so
    // no new bounce has begun.
    hedgehog->update(0.0f);
    EXPECT_FLOAT_EQ(marker->getScale(), 0.5f);
    ship->getFireControl()->setTargetPoint(WEAPON_CLASS_HEDGEHOG, Vec2(-300, 100), true);
    // Selects the button before the update, so the same update that restarts the bounce after a
    // move of about 326 units also leaves the marker at full opacity.
    pad()->touchWeapon(hedgehog);
    hedgehog->update(0.0f);
    EXPECT_FLOAT_EQ(marker->getScale(), 1.0f);
    EXPECT_EQ(marker->getOpacity(), 255);

    // No update() follows: hiding the button must take the marker along at once.
    hedgehog->setVisible(false);
    EXPECT_FALSE(marker->isVisible());
}

TEST_F(UIWeaponButtonTurretTest, TheCrossMarksTheTargetUnlessItIsADeepBoat) {
    Ship* ship = player(kDestroyer, {{kTorpedoes}});
    auto* torpedo = button<UIWeaponButtonSecondaryTorpedo>(WEAPON_CLASS_SECONDARY_TORPEDO);
    GuiTargetShipIndicator* cross = torpedo->getTargetShipIndicator();
    ASSERT_NE(cross, nullptr);
    EXPECT_EQ(cross->getColor(), engine::Color3B(50, 150, 255));
    torpedo->update(0.0f);
    EXPECT_FALSE(cross->isVisible());

    Ship* boat = enemy(Vec2(0, 300), kSubmarine);
    // The target is kept as a local ID in the fire control, and the button's update looks at the
    // ship behind it.
    ship->getFireControl()->setTargetShipID(WEAPON_CLASS_SECONDARY_TORPEDO, boat->getLocalID());
    boat->setSubmarineState(SUBMARINE_PERISCOPE, Ship::kPeriscopeDepth);
    torpedo->update(0.0f);
    EXPECT_TRUE(cross->isVisible());
    EXPECT_EQ(cross->getPosition(), scene->camera->worldToIsometry(boat->getPosition()));
    // The target ID is left as it was. Only the depth state changes, and that alone hides the
    // cross.
    boat->setSubmarineState(SUBMARINE_DEEP, 40.0f);
    torpedo->update(0.0f);
    EXPECT_FALSE(cross->isVisible());
}

TEST_F(UIWeaponButtonTurretTest, SideTorpedoesTakeATappedShipAndSayWhenTheyFire) {
    Ship* ship = player(kDestroyer, {{kTorpedoes}});
    Ship* target = enemy(Vec2(0, 300));
    // Makes sure that a tap at this position finds the ship. Otherwise the target check below
    // would fail for a reason that has nothing to do with the button.
    ASSERT_EQ(scene->shipCache->findShipByTouch(target->getPosition()), target->getLocalID());
    auto* torpedo = button(WEAPON_CLASS_SECONDARY_TORPEDO);
    startVoices();
    LogCapture log;
    torpedo->setTargetPoint(target->getPosition());
    EXPECT_EQ(ship->getFireControl()->getTargetShipID(WEAPON_CLASS_SECONDARY_TORPEDO), target->getLocalID());
    // Choosing the target is silent; the voice line belongs to touchAction().
    EXPECT_EQ(log.count(kVoiceLine), 0u);
    torpedo->touchAction();
    EXPECT_EQ(log.count(kVoiceLine), 1u);
}

TEST_F(UIWeaponButtonTurretTest, MinesIgnoreTapsOnTheSeaAndDropOnAClick) {
    Ship* ship = player(kDestroyer, {{kMines}});
    auto* mines = button(WEAPON_CLASS_MINE);
    mines->setTargetPoint(Vec2(0, 300));
    EXPECT_TRUE(controller->aims.empty());
    // Aims at the ship's own position through the fixture, because the tap above left no aim
    // behind.
    aim(ship, WEAPON_CLASS_MINE, ship->getPosition());
    // The first touch selects the button and the second one fires, so two touches leave a single
    // entry in the list of shots.
    pad()->touchWeapon(mines);
    pad()->touchWeapon(mines);
    EXPECT_EQ(controller->turretFires, std::vector<int>{0});
}

TEST_F(UIWeaponButtonTurretTest, ALongTouchSwitchesATorpedoSalvoMode) {
    // The kStern flag puts the second tube set into the stern class, so the ship gets two buttons
    // with separate salvo options.
    player(kSubmarine, {{kTorpedoes}, {kTorpedoes, kStern}});
    auto* bow = button<UIWeaponButtonTurret>(WEAPON_CLASS_PRIMARY_TORPEDO);
    auto* stern = button<UIWeaponButtonTurret>(WEAPON_CLASS_STERN_TORPEDO);
    EXPECT_FALSE(bow->getAutoMark()->isVisible());
    LogCapture log;
    bow->touchActionLong();
    EXPECT_TRUE(Options::GetInstance()->GetOptionBool(Options::STORE_SS_SALVO_MODE));
    EXPECT_TRUE(bow->getAutoMark()->isVisible());
    EXPECT_TRUE(log.contains("UIWeaponButtonPrimaryTorpedo::touchActionLong()"));
    stern->touchActionLong();
    EXPECT_TRUE(Options::GetInstance()->GetOptionBool(Options::STORE_SS_SALVO_BACK_MODE));
    // A second long touch on the bow button switches its mode off again. The stern option is not
    // touched and stays on.
    bow->touchActionLong();
    EXPECT_FALSE(Options::GetInstance()->GetOptionBool(Options::STORE_SS_SALVO_MODE));
    EXPECT_FALSE(bow->getAutoMark()->isVisible());

    // A new button starts from the option.
    player(kSubmarine, {{kTorpedoes}, {kTorpedoes, kStern}});
    // The stern mode is the one still on at this point, so its mark shows that the state came from
    // the option and not from a touch on this new button.
    EXPECT_TRUE(button<UIWeaponButtonTurret>(WEAPON_CLASS_STERN_TORPEDO)->getAutoMark()->isVisible());
}

} // namespace
