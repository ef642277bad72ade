/*
 * Checks a destroyer's choice of gun target: a light ship in sight comes first for the main guns,
 * and without one the closest enemy is taken.
 */
#include "battle/world/ShipBehaviorBattleLight.h"

#include "ShipBehaviorKindsFixture.h"

#include <gtest/gtest.h>

namespace {

using engine::Vec2;

class ShipBehaviorBattleLightTest : public ShipBehaviorKindsFixture {};

TEST_F(ShipBehaviorBattleLightTest, GunsPreferALightCruiserOverACloserBattleshipThenTakeTheClosest) {
    Ship* destroyer = makeAt(1001, 0, Vec2(0, 0));
    Ship* battleship = makeAt(1004, 1, Vec2(300, 0));
    ShipBehavior* behavior = destroyer->getBehavior();
    ASSERT_NE(dynamic_cast<ShipBehaviorBattleLight*>(behavior), nullptr);
    EXPECT_EQ(behavior->findClosestEnemyShip(WEAPON_CLASS_PRIMARY_GUN), battleship) << "no light ship in sight";
    Ship* cruiser = makeAt(1002, 1, Vec2(0, 700));
    // The cruiser at 700 is chosen over the battleship at 300, so class outweighs distance here.
    EXPECT_EQ(behavior->findClosestEnemyShip(WEAPON_CLASS_PRIMARY_GUN), cruiser);
    EXPECT_EQ(behavior->findClosestEnemyShip(WEAPON_CLASS_SECONDARY_GUN), battleship) << "other weapons: the closest";
}

} // namespace
