// The transport's parachute boxes and its wandering.
#include "battle/scene/AircraftTransport.h"

#include "AircraftKindFixture.h"

#include <gtest/gtest.h>

namespace {

using engine::Vec2;
using engine::Vec3;

// Calls updateMove() and updateRoutingPoint() directly, so the tests count drop-timer steps
// without ticking the whole registry.
class AircraftTransportTest : public AircraftKindFixture {
protected:
    AircraftTransport* transport() {
        auto* plane = static_cast<AircraftTransport*>(flying(AIRCRAFT_TRANSPORT, kBigPlane, Vec3(0, 0, 500)));
        // The point is 5000 units off, far enough that the plane is still under way in the drop
        // tests.
        plane->setStateMoveTo(Vec2(0, 5000), false);
        return plane;
    }

    size_t boxes() const { return ships->getParachuteBoxes().size(); }

    void fly(AircraftTransport* plane, int ticks) {
        for (int i = 0; i < ticks; ++i) {
            plane->updateMove(0.1f);
        }
    }
};

TEST_F(AircraftTransportTest, OverTheSeaItDropsABoxEveryTwentySeconds) {
    AircraftTransport* plane = transport();
    EXPECT_FLOAT_EQ(plane->getMaxHeight(), 500.0f);
    fly(plane, 1);
    EXPECT_EQ(boxes(), 1u) << "the first box at once";
    EXPECT_FLOAT_EQ(plane->getDropTimer(), 20.0f);
    // The first step left the timer at 20 s, so 199 steps of 0.1 s leave about 0.1. The two steps
    // after that take it past zero whatever the rounding of the sums.
    fly(plane, 199);
    EXPECT_EQ(boxes(), 1u);
    fly(plane, 2);
    EXPECT_EQ(boxes(), 2u);
}

TEST_F(AircraftTransportTest, OverLandItTriesAgainFiveSecondsLater) {
    landEverywhere();
    AircraftTransport* plane = transport();
    fly(plane, 1);
    EXPECT_EQ(boxes(), 0u);
    EXPECT_FLOAT_EQ(plane->getDropTimer(), 5.0f);
    fly(plane, 49);
    EXPECT_NEAR(plane->getDropTimer(), 0.1f, 1e-4f);
    EXPECT_EQ(boxes(), 0u);
}

TEST_F(AircraftTransportTest, AReachedPointSendsItOnToARandomPointOverTheMap) {
    // The bounds are set before the plane is made, as its drop area follows from them: nine tenths
    // of each side, 1800 by 900, about the same centre (200, 100).
    scene->worldBounds = engine::Rect(-800, -400, 2000, 1000);
    AircraftTransport* plane = transport();
    const engine::Rect& area = plane->getDropArea();
    EXPECT_FLOAT_EQ(area.size.width, 1800.0f);
    EXPECT_FLOAT_EQ(area.size.height, 900.0f);
    EXPECT_FLOAT_EQ(area.getMidX(), 200.0f);
    EXPECT_FLOAT_EQ(area.getMidY(), 100.0f);
    // The point is random, so it is drawn 20 times; the state is put back each time to make the
    // plane pick again.
    for (int i = 0; i < 20; ++i) {
        plane->setState(AIR_STATE_ROUTING_POINT);
        plane->updateRoutingPoint(0.1f);
        ASSERT_EQ(plane->getState(), AIR_STATE_MOVE);
        const Vec3& target = plane->getTargetPoint();
        EXPECT_TRUE(target.x >= area.getMinX() && target.x <= area.getMaxX()) << target.x;
        EXPECT_TRUE(target.y >= area.getMinY() && target.y <= area.getMaxY()) << target.y;
    }
}

} // namespace
