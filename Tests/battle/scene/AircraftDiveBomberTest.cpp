// The dive bomber's attack: it cruises at 13.5 units a second and dives on a point
// 30 % of its target's length ahead of the target's centre.
#include "battle/scene/AircraftDiveBomber.h"

#include "AircraftKindFixture.h"

#include <gtest/gtest.h>

namespace {

using engine::Vec2;
using engine::Vec3;

class AircraftDiveBomberTest : public AircraftKindFixture {};

TEST_F(AircraftDiveBomberTest, CloseToItsAimPointItDivesAndReleasesOnlyBelow250) {
    Ship* ship = shipAt(Vec2(0, 0));
    const float ahead = ship->getLength() * 0.3f;
    // Five units short of the aim point: well under 0.6 s of flight.
    auto* bomber = static_cast<AircraftDiveBomber*>(flying(AIRCRAFT_DIVE_BOMBER, kDiveBomber, Vec3(0, ahead - 5, 300)));
    bomber->setStateTargetShip(ship->getLocalID());
    EXPECT_FALSE(bomber->canUseCommandWeapon()) << "not before the dive";
    tick();
    ASSERT_TRUE(bomber->isDiving());
    EXPECT_FLOAT_EQ(bomber->getTargetPoint().z, 0.0f);
    EXPECT_NEAR(bomber->getTargetPoint().y, ahead, 1e-3f);
    EXPECT_FLOAT_EQ(bomber->getSpeed(), 2.0f * bomber->getBaseSpeed()) << "the steep dive doubles its speed";
    EXPECT_TRUE(bomber->canUseCommandWeapon());
    int ticks = 0;
    while (bomber->getCommandWeapons() > 0 && ticks < 100) {
        const float height = bomber->getPosition().z;
        tick();
        ++ticks;
        if (bomber->getCommandWeapons() > 0) {
            continue;
        }
        EXPECT_LT(height, 250.0f) << "the bomb leaves below 250";
        EXPECT_GT(height, 240.0f) << "and at the first tick there";
    }
    EXPECT_EQ(bomber->getCommandWeapons(), 0);
    EXPECT_FALSE(bomber->isDiving());
}

TEST_F(AircraftDiveBomberTest, FarFromItsAimPointItCruisesAtItsHeightFirst) {
    // 4 s or more away it checks again after 3 s; nearer, every 0.5 s.
    struct Case {
        float distance;
        float timer;
    } cases[] = {{200.0f, 3.0f}, {30.0f, 0.5f}};
    for (const Case& c : cases) {
        Ship* ship = shipAt(Vec2(0, c.distance + 1000.0f));
        const float aimY = ship->getPosition().y + ship->getLength() * 0.3f;
        auto* bomber = static_cast<AircraftDiveBomber*>(
            flying(AIRCRAFT_DIVE_BOMBER, kDiveBomber, Vec3(0, aimY - c.distance, 200)));
        bomber->setStateTargetShip(ship->getLocalID());
        bomber->updateSpecial(0.1f);
        EXPECT_FALSE(bomber->isDiving()) << c.distance;
        EXPECT_FLOAT_EQ(bomber->getDiveTimer(), c.timer) << c.distance;
        EXPECT_FLOAT_EQ(bomber->getTargetPoint().z, 300.0f) << c.distance;
    }
}

} // namespace
