// The air-strike bomber crossing the map.
#include "battle/scene/AircraftHeavyBomber.h"

#include "AircraftKindFixture.h"

#include <gtest/gtest.h>

namespace {

using engine::Vec2;
using engine::Vec3;

class AircraftHeavyBomberTest : public AircraftKindFixture {};

TEST_F(AircraftHeavyBomberTest, ABomberLeavingTheWorldIsDeleted) {
    // The world spans x from -1000 to 1000, so both planes head for a point beyond the edge.
    scene->worldBounds = engine::Rect(-1000, -500, 2000, 1000);
    // Heading 270 points along +x.
    Aircraft* leaving = flying(AIRCRAFT_HEAVY_BOMBER, kBigPlane, Vec3(990, 0, 300), 1, nullptr, 270.0f);
    leaving->setStateMoveTo(Vec2(5000, 0), true);
    Aircraft* staying = flying(AIRCRAFT_HEAVY_BOMBER, kBigPlane, Vec3(0, 0, 300), 1, nullptr, 270.0f);
    staying->setStateMoveTo(Vec2(5000, 0), true);
    // The ids are read while both planes exist; once one is deleted, only a lookup by id may ask
    // about it.
    const int leaver = leaving->getLocalID();
    const int stayer = staying->getLocalID();
    // At 7.5 units per five ticks it stands near 997.5 now and near 1005 after the next five.
    tick(5);
    EXPECT_NE(ships->getAircraftByID(leaver), nullptr) << "still inside after 7.5 units";
    tick(5);
    EXPECT_EQ(ships->getAircraftByID(leaver), nullptr);
    EXPECT_NE(ships->getAircraftByID(stayer), nullptr);
}

} // namespace
