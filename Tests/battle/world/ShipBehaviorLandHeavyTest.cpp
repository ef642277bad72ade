/*
 * Checks that a heavy land battery stays put under every pull placed around it, while its
 * behaviour still picks targets by hull class.
 */
#include "battle/world/ShipBehaviorLandHeavy.h"

#include "ShipBehaviorKindsFixture.h"

#include <gtest/gtest.h>

namespace {

using engine::Vec2;

class ShipBehaviorLandHeavyTest : public ShipBehaviorKindsFixture {};

TEST_F(ShipBehaviorLandHeavyTest, ABatteryNeverSteersWhateverPullsItAndAimsAtHeavyShipsFirst) {
    Ship* battery = makeAt(1007, 0, Vec2(0, 0), 45);
    Ship* destroyer = makeAt(1001, 1, Vec2(0, 200));
    Ship* cruiser = makeAt(1003, 1, Vec2(600, 0));
    // A known contact and a floating box could each draw a ship that steers.
    scene->shipCache->getTeamContactVisibleShips(0).push_back(destroyer->getLocalID());
    scene->shipCache->createFloatingBox(engine::Vec3(0, 900, 0));
    ShipBehavior* behavior = battery->getBehavior();
    ASSERT_NE(dynamic_cast<ShipBehaviorLandHeavy*>(behavior), nullptr);
    expectStaysPut(battery);
    EXPECT_FLOAT_EQ(battery->getDesiredAngle(), 45.0f);
    // The cruiser at 600 is preferred to the destroyer at 200.
    EXPECT_EQ(behavior->findClosestEnemyShip(WEAPON_CLASS_PRIMARY_GUN), cruiser);
    EXPECT_EQ(behavior->findClosestEnemyShip(WEAPON_CLASS_HEDGEHOG), nullptr) << "no submarine, no fallback";
}

} // namespace
