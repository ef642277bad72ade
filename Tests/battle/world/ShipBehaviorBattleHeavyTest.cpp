/*
 * Checks how a battleship's behaviour picks gun targets and how far it keeps from threats. Ships
 * are placed one by one and the choice is asked again after each, so every new ship shows one
 * rule. The distances are compared with fractions of the main guns' range.
 */
#include "battle/world/ShipBehaviorBattleHeavy.h"

#include "../WeaponsFixture.h"
#include "ShipBehaviorKindsFixture.h"
#include "battle/world/ComponentFireControl.h"
#include "battle/world/ComponentTurret.h"

#include <gtest/gtest.h>

namespace {

using engine::Vec2;

class ShipBehaviorBattleHeavyTest : public ShipBehaviorKindsFixture {};

TEST_F(ShipBehaviorBattleHeavyTest, MainGunsPreferTheHeaviestHullsThenTakeTheClosest) {
    Ship* battleship = makeAt(1004, 0, Vec2(0, 0));
    ShipBehavior* behavior = battleship->getBehavior();
    ASSERT_NE(dynamic_cast<ShipBehaviorBattleHeavy*>(behavior), nullptr);
    Ship* destroyer = makeAt(1001, 1, Vec2(300, 0));
    EXPECT_EQ(behavior->findClosestEnemyShip(WEAPON_CLASS_PRIMARY_GUN), destroyer) << "no heavy hull in sight";
    Ship* cruiser = makeAt(1003, 1, Vec2(0, 700));
    // The cruiser at 700 wins over the destroyer at 300: hull class is weighed before distance.
    EXPECT_EQ(behavior->findClosestEnemyShip(WEAPON_CLASS_PRIMARY_GUN), cruiser);
    EXPECT_EQ(behavior->findClosestEnemyShip(WEAPON_CLASS_SECONDARY_GUN), destroyer) << "other weapons: the closest";
    Ship* carrier = makeAt(1005, 1, Vec2(0, 500));
    // Among heavy hulls distance decides, so the carrier at 500 replaces the cruiser at 700.
    EXPECT_EQ(behavior->findClosestEnemyShip(WEAPON_CLASS_PRIMARY_GUN), carrier) << "the closest heavy hull";
}

TEST_F(ShipBehaviorBattleHeavyTest, ItKeepsItsDistancesByTheRangeOfItsMainGuns) {
    Ship* battleship = makeAt(1004, 0, Vec2(0, 0));
    ShipBehavior* behavior = battleship->getBehavior();
    // A main gun (drive flag 0) of the turret data.
    battleship->getFireControl()->addTurret(new ComponentTurret(battleship, freeMountData(battleship, 4031)));
    const float range = battleship->getFireControl()->getMaximumRange(WEAPON_CLASS_PRIMARY_GUN);
    ASSERT_GT(range, 0.0f);
    // The behaviour was created before the turret was added, so these distances have to be worked
    // out from the current guns when asked for.
    EXPECT_FLOAT_EQ(behavior->getRepulseContactThreatsDistance(), 0.8f * range);
    EXPECT_FLOAT_EQ(behavior->getAttractionContactDistance(), 0.8f * range);
    EXPECT_FLOAT_EQ(behavior->getRepulseSonarThreatsDistance(), 0.7f * range);
    EXPECT_FLOAT_EQ(behavior->getAttractionSonarDistance(), 0.7f * range);
}

} // namespace
