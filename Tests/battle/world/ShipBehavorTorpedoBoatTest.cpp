/*
 * Runs a torpedo boat along a one-point path and checks its initial wait, its pull and its stop.
 */
#include "battle/world/ShipBehavorTorpedoBoat.h"

#include "ShipBehaviorKindsFixture.h"

#include <gtest/gtest.h>

namespace {

using engine::Vec2;

class ShipBehavorTorpedoBoatTest : public ShipBehaviorKindsFixture {};

TEST_F(ShipBehavorTorpedoBoatTest, ABoatWaitsThreeSecondsThenRunsItsPathHardAndStopsAtItsEnd) {
    Ship* boat = makeAt(1211, 0, Vec2(0, 0));
    boat->createBehavior({Vec2(0, 1000)});
    ShipBehavior* behavior = boat->getBehavior();
    ASSERT_NE(dynamic_cast<ShipBehavorTorpedoBoat*>(behavior), nullptr);
    // 30 steps make 3.0 s and are still within the wait; the next one starts the run.
    for (int i = 0; i < 30; ++i) {
        behavior->update(0.1f);
    }
    EXPECT_EQ(behavior->getMoveVector(), Vec2()) << "still waiting";
    behavior->update(0.1f);
    EXPECT_NEAR(behavior->getMoveVector().y, 10.0f, 1e-4f) << "a pull of 10";
    // 10 short of the point already counts as arrival.
    boat->setWorldPosition(Vec2(0, 990));
    behavior->updateMoveWithPath(0.1f);
    EXPECT_TRUE(behavior->getPathPoints().empty());
    EXPECT_EQ(boat->getPower(), 0) << "stopped at the path's end";
}

} // namespace
