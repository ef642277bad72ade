/*
 * Checks that a light land battery holds its heading with an enemy contact near, and that its guns
 * fall back to the closest enemy while its hedgehog does not.
 */
#include "battle/world/ShipBehaviorLandLight.h"

#include "ShipBehaviorKindsFixture.h"

#include <gtest/gtest.h>

namespace {

using engine::Vec2;

class ShipBehaviorLandLightTest : public ShipBehaviorKindsFixture {
protected:
    static constexpr int kLightBatteryTRVQ = 1212;
};

TEST_F(ShipBehaviorLandLightTest, ABatteryStaysAndAimsAtLightHullsAndSubmarinesFirst) {
    Ship* battery = makeAt(kLightBatteryTRVQ, 0, Vec2(0, 0), 45);
    ShipBehavior* behavior = battery->getBehavior();
    ASSERT_NE(dynamic_cast<ShipBehaviorLandLight*>(behavior), nullptr);
    Ship* battleship = makeAt(1004, 1, Vec2(0, 200));
    // Without a contact the battery would have nothing to react to, and staying put would prove
    // little.
    scene->shipCache->getTeamContactVisibleShips(0).push_back(battleship->getLocalID());
    expectStaysPut(battery);
    EXPECT_FLOAT_EQ(battery->getDesiredAngle(), 45.0f);
    EXPECT_EQ(behavior->findClosestEnemyShip(WEAPON_CLASS_PRIMARY_GUN), battleship) << "the closest of any class";
    EXPECT_EQ(behavior->findClosestEnemyShip(WEAPON_CLASS_HEDGEHOG), nullptr) << "no submarine, no fallback";

    Ship* submarine = makeAt(1006, 1, Vec2(700, 0));
    // The submarine at 700 is taken over the battleship at 200.
    EXPECT_EQ(behavior->findClosestEnemyShip(WEAPON_CLASS_PRIMARY_GUN), submarine) << "a boat before a battleship";
    EXPECT_EQ(behavior->findClosestEnemyShip(WEAPON_CLASS_HEDGEHOG), submarine);
}

} // namespace
