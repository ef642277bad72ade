/*
 * Checks how a submarine's remaining air decides between keeping away and attacking. Each boat is
 * armed with torpedo tubes and given a share of its full dive time as oxygen, then its behaviour
 * is asked for distances or stepped once to see whether it sets a move target.
 */
#include "battle/world/ShipBehaviorSubmarine.h"

#include "../WeaponsFixture.h"
#include "ShipBehaviorKindsFixture.h"
#include "battle/world/ComponentFireControl.h"
#include "battle/world/ComponentTurret.h"

#include <gtest/gtest.h>

#include <cmath>

namespace {

using engine::Vec2;

class ShipBehaviorSubmarineTest : public ShipBehaviorKindsFixture {
protected:
    static constexpr int kTorpedoTubesTRVQ = 5101;

    Ship* boat(float airFraction, const Vec2& at = Vec2(0, 0)) {
        Ship* ship = makeAt(1006, 0, at);
        // A bow tube of three torpedoes.
        ship->getFireControl()->addTurret(new ComponentTurret(ship, freeMountData(ship, kTorpedoTubesTRVQ)));
        // A fraction of 0.15 leaves the boat with 15 percent of its dive time.
        ship->setOxygen(ship->getDiveTime() * airFraction);
        return ship;
    }
};

TEST_F(ShipBehaviorSubmarineTest, ABoatShortOfAirKeepsAwayInsteadOfClosingIn) {
    // The limit for being short of air lies between this boat's 0.15 and the 0.3 of the one below,
    // where the repulsion drops to zero and the attraction takes over.
    Ship* low = boat(0.15f);
    ASSERT_GT(low->getDiveTime(), 0.0f);
    ShipBehavior* behavior = low->getBehavior();
    EXPECT_FLOAT_EQ(behavior->getRepulseContactThreatsDistance(), low->getRadarRange());
    EXPECT_FLOAT_EQ(behavior->getAttractionContactDistance(), 0.0f);
    EXPECT_FLOAT_EQ(behavior->getRepulseSonarThreatsDistance(), low->getSonarRange());
    EXPECT_FLOAT_EQ(behavior->getAttractionSonarDistance(), 0.0f);

    Ship* ready = boat(0.3f);
    EXPECT_FLOAT_EQ(ready->getBehavior()->getRepulseContactThreatsDistance(), 0.0f);
    EXPECT_FLOAT_EQ(ready->getBehavior()->getAttractionContactDistance(), ready->getViewDistance());
}

TEST_F(ShipBehaviorSubmarineTest, OnlyABoatWithAirAndLoadedTubesHeadsForItsTarget) {
    Ship* enemy = makeAt(1001, 1, Vec2(1500, 0));
    scene->shipCache->getTeamContactVisibleShips(0).push_back(enemy->getLocalID());
    struct Case {
        float air;
        Vec2 at;
        bool closesIn;
    };
    // The second boat starts 2000 units away from the first, which stays in the scene.
    for (const Case& c : {Case{0.15f, Vec2(0, 0), false}, Case{0.3f, Vec2(0, -2000), true}}) {
        Ship* ship = boat(c.air, c.at);
        ship->setTargetShipID(enemy->getLocalID());
        ship->getBehavior()->update(0.1f);
        // With contacts in sight no random point is set: only the attack gives a move target.
        ASSERT_EQ(ship->hasTargetMove(), c.closesIn) << c.air;
        if (c.closesIn) {
            // The enemy has been given no speed, so the point aimed ahead of it is its own
            // position, within one unit.
            EXPECT_NEAR(ship->getTargetMovePoint().distance(enemy->getPosition()), 0.0f, 1.0f)
                << "a still target is its own lead";
            EXPECT_EQ(ship->getPower(), 100);
        }
    }
}

TEST_F(ShipBehaviorSubmarineTest, ATargetOnTheBoatsOwnPointGivesAFiniteMoveTarget) {
    Ship* ship = boat(1.0f);
    // A deep boat: under the hull nothing blocks the look-ahead.
    Ship* target = makeAt(1006, 1, Vec2(0, 0));
    target->setSubmarineState(SUBMARINE_DEEP, Ship::kDeepDepth);
    ship->setTargetShipID(target->getLocalID());
    ship->getBehavior()->update(0.1f);
    // Checked first, since the point read below has a meaning only when a move target is set.
    ASSERT_TRUE(ship->hasTargetMove());
    // With both boats on one point the direction between them has zero length, and dividing by
    // that length would give NaN coordinates.
    EXPECT_TRUE(std::isfinite(ship->getTargetMovePoint().x) && std::isfinite(ship->getTargetMovePoint().y));
}

} // namespace
