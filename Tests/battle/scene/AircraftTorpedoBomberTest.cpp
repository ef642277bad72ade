// The torpedo bomber's attack run. It flies 12 units a second; its torpedo runs 50
// units a second for at most 20 s. A team-0 scout high above the targets lets the
// bomber's side see them.
#include "battle/scene/AircraftTorpedoBomber.h"

#include "AircraftKindFixture.h"

#include <gtest/gtest.h>

#include <cmath>

namespace {

using engine::Vec2;
using engine::Vec3;

class AircraftTorpedoBomberTest : public AircraftKindFixture {
protected:
    // A bomber at attack height at the origin, heading +y, sent against `ship`.
    AircraftTorpedoBomber* bomberAgainst(const Ship* ship, float height = 10.0f) {
        auto* bomber =
            static_cast<AircraftTorpedoBomber*>(flying(AIRCRAFT_TORPEDO_BOMBER, kTorpedoBomber, Vec3(0, 0, height)));
        bomber->setStateTargetShip(ship->getLocalID());
        return bomber;
    }

    void spotterOver(const Vec2& point) { flying(AIRCRAFT_SCOUT, kScout, Vec3(point.x, point.y, 300)); }
};

TEST_F(AircraftTorpedoBomberTest, AnInterceptBeyondTheTorpedosRunAimsAtTheShipsPresentPosition) {
    // The ship crosses the bomber's bow at 30 units a second, heading -x: from 600 away
    // the torpedo meets it after 15 s at (-450, 600); from 1000 away only after 25 s.
    struct Case {
        float distance;
        Vec2 aim;
    } cases[] = {{600.0f, Vec2(-450, 600)}, {1000.0f, Vec2(0, 1000)}};
    for (const Case& c : cases) {
        Ship* ship = shipAt(Vec2(0, c.distance), 1, 1001, 90.0f);
        ship->setSpeed(30.0f);
        spotterOver(ship->getPosition());
        AircraftTorpedoBomber* bomber = bomberAgainst(ship);
        ASSERT_EQ(bomber->getState(), AIR_STATE_TARGET);
        bomber->updateSpecial(0.1f);
        EXPECT_NEAR(bomber->getTargetPoint().x, c.aim.x, 0.5f) << c.distance;
        EXPECT_NEAR(bomber->getTargetPoint().y, c.aim.y, 0.5f) << c.distance;
        EXPECT_FLOAT_EQ(bomber->getTargetPoint().z, 10.0f) << c.distance;
        EXPECT_FLOAT_EQ(bomber->getAttackTimer(), 0.5f) << c.distance;
        EXPECT_EQ(bomber->getCommandWeapons(), 1) << "no drop on a miss " << c.distance;
    }
}

TEST_F(AircraftTorpedoBomberTest, AnInterceptThreeSecondsAwayOrLessTurnsAwayForFourSeconds) {
    // 100 ahead: the torpedo would get there in 2 s. Straight above the ship the way to
    // it has no direction, so the plane's own heading stands in and the point stays real.
    struct Case {
        float distance;
    } cases[] = {{100.0f}, {150.0f}, {0.0f}};
    for (const Case& c : cases) {
        Ship* ship = shipAt(Vec2(0, c.distance));
        spotterOver(ship->getPosition());
        AircraftTorpedoBomber* bomber = bomberAgainst(ship);
        bomber->updateSpecial(0.1f);
        const Vec3& target = bomber->getTargetPoint();
        ASSERT_TRUE(std::isfinite(target.x) && std::isfinite(target.y)) << c.distance;
        EXPECT_NEAR(target.x, 0.0f, 1e-3f) << c.distance;
        EXPECT_NEAR(target.y, -48.0f, 1e-3f) << "four seconds back along the attack line " << c.distance;
        EXPECT_FLOAT_EQ(target.z, 10.0f);
        EXPECT_FLOAT_EQ(bomber->getAttackTimer(), 4.0f);
        bomber->updateSpecial(0.1f);
        EXPECT_FLOAT_EQ(bomber->getAttackTimer(), 3.9f) << "nothing new while the timer runs";
        EXPECT_NEAR(bomber->getTargetPoint().y, -48.0f, 1e-3f);
    }
}

TEST_F(AircraftTorpedoBomberTest, AnAlignedBomberAtAttackHeightDropsItsTorpedoAndHeadsHome) {
    Ship* carrier = shipAt(Vec2(0, -2000), 0, 1005);
    Ship* ship = shipAt(Vec2(0, 500));
    auto* bomber = static_cast<AircraftTorpedoBomber*>(
        flying(AIRCRAFT_TORPEDO_BOMBER, kTorpedoBomber, Vec3(0, 0, 10), 0, carrier));
    bomber->setStateTargetShip(ship->getLocalID());
    spotterOver(ship->getPosition());
    EXPECT_TRUE(bomber->canUseCommandWeapon()) << "10 s away, under 20 high, on its heading";
    bomber->updateSpecial(0.1f);
    EXPECT_EQ(bomber->getCommandWeapons(), 0);
    EXPECT_EQ(bomber->getState(), AIR_STATE_RETURN);
    EXPECT_FALSE(bomber->canUseCommandWeapon());
}

TEST_F(AircraftTorpedoBomberTest, AHighBomberDescendsAlongTheAttackLine) {
    Ship* ship = shipAt(Vec2(0, 800));
    spotterOver(ship->getPosition());
    AircraftTorpedoBomber* bomber = bomberAgainst(ship, 110.0f);
    EXPECT_FALSE(bomber->canUseCommandWeapon()) << "too high to drop";
    bomber->updateSpecial(0.1f);
    EXPECT_NEAR(bomber->getTargetPoint().y, 100.0f, 1e-3f) << "45 degrees down towards the ship";
    EXPECT_FLOAT_EQ(bomber->getTargetPoint().z, 10.0f);
    EXPECT_NEAR(bomber->getAttackTimer(), 100.0f / 12.0f, 1e-3f);
}

TEST_F(AircraftTorpedoBomberTest, ALostTargetEndsTheRun) {
    Ship* ship = shipAt(Vec2(0, 800));
    AircraftTorpedoBomber* bomber = bomberAgainst(ship);
    bomber->setTargetPoint(Vec3(0, 100, 10));
    bomber->updateSpecial(0.1f);
    EXPECT_EQ(bomber->getTargetShipID(), -1) << "out of sight and near its last aim point";
    EXPECT_EQ(bomber->getState(), AIR_STATE_MOVE);
    EXPECT_NEAR(bomber->getTargetPoint().y, 800.0f, 1e-3f) << "it flies to where the ship is";
}

} // namespace
