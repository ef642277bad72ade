/*
 * Lets a transport with no path and no contacts run and checks that it keeps its course and sets
 * no move target.
 */
#include "battle/world/ShipBehaviorTransport.h"

#include "ShipBehaviorKindsFixture.h"

#include <gtest/gtest.h>

namespace {

using engine::Vec2;

class ShipBehaviorTransportTest : public ShipBehaviorKindsFixture {};

TEST_F(ShipBehaviorTransportTest, WithoutPathOrContactsATransportNeverPicksARandomTarget) {
    Ship* transport = makeAt(1009, 0, Vec2(0, 0), 10);
    ASSERT_NE(dynamic_cast<ShipBehaviorTransport*>(transport->getBehavior()), nullptr);
    // Sixty steps of 0.1 s are six seconds without a target being drawn.
    for (int i = 0; i < 60; ++i) {
        transport->getBehavior()->update(0.1f);
    }
    EXPECT_FALSE(transport->hasTargetMove());
    EXPECT_FLOAT_EQ(transport->getDesiredAngle(), 10.0f) << "stays on its course";
    EXPECT_FLOAT_EQ(transport->getBehavior()->getAttractionContactDistance(), 0.0f) << "flees, never closes in";
}

} // namespace
