// Fighters against other planes. The fighter 6102 sees 500 units and has attack 10;
// the torpedo bomber it chases has armour 1.
#include "battle/scene/AircraftFighter.h"

#include "AircraftKindFixture.h"

#include <gtest/gtest.h>

namespace {

using engine::Vec2;
using engine::Vec3;

// Puts a fighter and other planes into the scene and calls its update methods by hand, with the
// scene's clock and tick counter set by the test. updateMove() looks for an enemy and takes up the
// chase, so it runs first; updateSpecial() then sets the point to fly to and fixedUpdate() does
// the shooting. The search is also tested directly through findClosestEnemyAircraft().
class AircraftFighterTest : public AircraftKindFixture {
protected:
    AircraftFighter* fighterAt(const Vec3& position) {
        return static_cast<AircraftFighter*>(flying(AIRCRAFT_FIGHTER, kFighter, position));
    }
};

TEST_F(AircraftFighterTest, ItNeverChasesTransportsHeavyBombersOrItsOwnSide) {
    AircraftFighter* fighter = fighterAt(Vec3(0, 0, 200));
    // These planes and the one on deck are well inside the 500 units of sight, so only their kind,
    // side or state can rule them out.
    flying(AIRCRAFT_TRANSPORT, kBigPlane, Vec3(20, 0, 200), 1);
    flying(AIRCRAFT_HEAVY_BOMBER, kBigPlane, Vec3(30, 0, 200), 1);
    flying(AIRCRAFT_TORPEDO_BOMBER, kTorpedoBomber, Vec3(40, 0, 200), 0);
    Aircraft* onDeck = ships->createAircraft(kScout, AIRCRAFT_SCOUT, nullptr, 1, -1);
    onDeck->setWorldPosition(Vec3(10, 0, 200));
    EXPECT_EQ(fighter->findClosestEnemyAircraft(), -1) << "planes not in the air do not count either";
    flying(AIRCRAFT_SCOUT, kScout, Vec3(600, 0, 200), 1);
    EXPECT_EQ(fighter->findClosestEnemyAircraft(), -1) << "beyond its sight";
    Aircraft* far = flying(AIRCRAFT_DIVE_BOMBER, kDiveBomber, Vec3(300, 0, 200), 1);
    // About 112 units away with its height counted, so it wins over the plane at 300 until it goes
    // down.
    Aircraft* near = flying(AIRCRAFT_TORPEDO_BOMBER, kTorpedoBomber, Vec3(0, 100, 250), 1);
    EXPECT_EQ(fighter->findClosestEnemyAircraft(), near->getLocalID());
    near->setState(AIR_STATE_DOWN);
    EXPECT_EQ(fighter->findClosestEnemyAircraft(), far->getLocalID());
}

TEST_F(AircraftFighterTest, ItShootsEveryOtherLoopTickAndNeverWhileLateFramesAreSimulatedAgain) {
    AircraftFighter* fighter = fighterAt(Vec3(0, 0, 150));
    Aircraft* enemy = flying(AIRCRAFT_TORPEDO_BOMBER, kTorpedoBomber, Vec3(0, 10, 150), 1);
    scene->fixedTime = 1.0f;
    fighter->updateMove(0.1f);
    ASSERT_EQ(fighter->getEnemyAircraftID(), enemy->getLocalID());
    ASSERT_EQ(fighter->getState(), AIR_STATE_TARGET);
    // Ten units off at one height the chance is near certain.
    struct Case {
        bool regularTicks;
        int loopTick;
        // Even loop ticks shoot, but only in the regular loop: tick 4 does nothing while it is
        // simulated again and shoots once it is regular.
        bool shoots;
    } cases[] = {{true, 1, false}, {true, 2, true}, {false, 4, false}, {true, 3, false}, {true, 4, true}};
    for (const Case& c : cases) {
        scene->tickLoopActive = c.regularTicks;
        scene->loopTickCount = c.loopTick;
        // Read anew for each case, so damage from an earlier shot doesn't count as a hit now.
        const float health = enemy->getHealth();
        fighter->fixedUpdate(0.1f);
        EXPECT_EQ(enemy->getHealth() < health, c.shoots) << c.loopTick << (c.regularTicks ? "" : " again");
        if (c.shoots) {
            EXPECT_EQ(enemy->getLastAttackerID(), fighter->getLocalID());
        }
    }
    scene->tickLoopActive = false;
}

TEST_F(AircraftFighterTest, AMoveOrderEndsTheChaseAndHoldsOffTheSearchForTenSeconds) {
    AircraftFighter* fighter = fighterAt(Vec3(0, 0, 150));
    flying(AIRCRAFT_TORPEDO_BOMBER, kTorpedoBomber, Vec3(0, 100, 150), 1);
    scene->fixedTime = 1.0f;
    fighter->updateMove(0.1f);
    ASSERT_EQ(fighter->getState(), AIR_STATE_TARGET);
    fighter->setStateMoveTo(Vec2(0, -3000), false);
    EXPECT_EQ(fighter->getEnemyAircraftID(), -1);
    // The order came at 1.0 s, so the hold-off ends at 11.0 s. The enemy stays in sight
    // throughout, and 10.9 and 11.1 show both sides of that limit.
    EXPECT_FLOAT_EQ(fighter->getHoldOffTime(), 11.0f);
    scene->fixedTime = 10.9f;
    fighter->updateMove(0.1f);
    EXPECT_EQ(fighter->getState(), AIR_STATE_MOVE);
    scene->fixedTime = 11.1f;
    fighter->updateMove(0.1f);
    EXPECT_EQ(fighter->getState(), AIR_STATE_TARGET);
}

TEST_F(AircraftFighterTest, ItKeepsOneTurningRadiusOffTheEnemyItChases) {
    AircraftFighter* fighter = fighterAt(Vec3(0, 0, 150));
    Aircraft* enemy = flying(AIRCRAFT_TORPEDO_BOMBER, kTorpedoBomber, Vec3(0, 30, 120), 1);
    scene->fixedTime = 1.0f;
    fighter->updateMove(0.1f);
    fighter->updateSpecial(0.1f);
    // The enemy is 30 ahead, closer than the 50 to be kept, so the point falls at -20, behind the
    // fighter.
    EXPECT_NEAR(fighter->getTargetPoint().y, 30.0f - 50.0f, 1e-3f) << "50 from it on the fighter's side";
    EXPECT_FLOAT_EQ(fighter->getTargetPoint().z, 121.0f);
    enemy->setWorldPosition(Vec3(0, 300, 120));
    fighter->updateSpecial(0.1f);
    EXPECT_NEAR(fighter->getTargetPoint().y, 300.0f, 1e-3f) << "further off it flies straight at it";
}

} // namespace
