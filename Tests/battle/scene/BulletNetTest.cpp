// Nets: their barrels, and which submarines they catch. 1006 is a submarine.
#include "battle/scene/BulletNet.h"

#include "BulletFixture.h"
#include "battle/scene/BulletCache.h"
#include "battle/world/ShipCache.h"

#include <gtest/gtest.h>

namespace {

using engine::Vec2;
using engine::Vec3;

// The nets here run from (400, 300) to (400, 700), and the boats are placed on that line, so depth
// and state decide who is caught, not position.
class BulletNetTest : public BulletFixture {
protected:
    // Passing a depth puts the boat there at once. Calling setSubmarineState() without one, as a
    // test below does, only starts a change of depth.
    Ship* submarine(const Vec2& position, ESubmarineState state, float depth) {
        Ship* boat = scene->shipCache->createShip(1006, 0, 1, std::string(), std::string(), Ship::InitData());
        boat->setWorldPosition(position);
        boat->setSubmarineState(state, depth);
        return boat;
    }
};

// The count is the length divided by 50, rounded with halves going up, plus one for the last
// point: 74 gives 1.48, so 1 + 1 = 2, and 75 gives 1.5, so 2 + 1 = 3. A single point has no
// segment and gets no barrel.
TEST_F(BulletNetTest, ASegmentGetsABarrelPerFiftyUnitsRounded) {
    const struct {
        float length;
        size_t barrels;
    } rows[] = {{24, 1}, {25, 2}, {74, 2}, {75, 3}, {100, 3}};
    for (const auto& row : rows) {
        const std::vector<Vec3> points{Vec3(0, 0, 0.5f), Vec3(row.length, 0, 0.5f)};
        EXPECT_EQ(BulletNet::getBarrelPoints(points).size(), row.barrels) << row.length << " (the last point's too)";
    }
    EXPECT_TRUE(BulletNet::getBarrelPoints({Vec3()}).empty());
}

TEST_F(BulletNetTest, OnlyASubmarineHoldingPeriscopeDepthIsCaught) {
    BulletNet* net = pool->createNet({Vec2(400, 300), Vec2(400, 700)}, 50);
    Ship* caught = submarine(Vec2(400, 500), SUBMARINE_PERISCOPE, Ship::kPeriscopeDepth);
    Ship* deep = submarine(Vec2(400, 400), SUBMARINE_DEEP, Ship::kDeepDepth);
    Ship* diving = submarine(Vec2(400, 600), SUBMARINE_PERISCOPE, Ship::kPeriscopeDepth);
    // Without a depth the boat is still at periscope depth but on its way down, and that movement
    // is what keeps it from being caught.
    diving->setSubmarineState(SUBMARINE_DEEP);
    const float health = deep->getHealth();
    // This asks only about contact and confirms that the boat touches the net before the update
    // acts on it.
    ASSERT_TRUE(pool->isShipCollideNet(caught));

    pool->update(0.1f);
    EXPECT_TRUE(net->isInUse()) << "nets never end";
    EXPECT_EQ(caught->getPower(), 0);
    EXPECT_EQ(caught->getSpeed(), 0.0f);
    EXPECT_EQ(caught->getTargetDepth(), 0.0f) << "forced up";
    EXPECT_EQ(deep->getHealth(), health);
    EXPECT_NE(diving->getTargetDepth(), 0.0f) << "changing depth, not caught";
    // The update moves the net's position while it works and must put it back: a net made from a
    // polyline rests at the origin.
    EXPECT_EQ(net->getPosition(), Vec3()) << "the net's own position is restored";
    EXPECT_FALSE(pool->isShipCollideNet(nullptr));
}

TEST_F(BulletNetTest, ADeepSubmarinePassesUnderAndACaughtOneIsHitOnce) {
    BulletNet* net = pool->createNet({Vec2(400, 300), Vec2(400, 700)}, 50);
    Ship* deep = submarine(Vec2(400, 400), SUBMARINE_DEEP, Ship::kDeepDepth);
    // Power and speed are set to nonzero values so that a catch, which sets both to 0, would show.
    deep->setPower(100);
    deep->setSpeed(10.0f);
    Ship* caught = submarine(Vec2(400, 600), SUBMARINE_PERISCOPE, Ship::kPeriscopeDepth);
    const float deepHealth = deep->getHealth();
    const float caughtHealth = caught->getHealth();

    pool->update(0.1f);
    EXPECT_EQ(deep->getHealth(), deepHealth);
    EXPECT_EQ(deep->getSubState(), SUBMARINE_DEEP);
    EXPECT_EQ(deep->getTargetDepth(), Ship::kDeepDepth);
    EXPECT_EQ(deep->getPower(), 100);
    EXPECT_EQ(deep->getSpeed(), 10.0f);
    EXPECT_LT(caught->getHealth(), caughtHealth) << "the net's damage";
    EXPECT_EQ(caught->getTargetDepth(), 0.0f) << "forced up";

    // The catch set the boat's target depth to 0, so it is now changing depth and no longer counts
    // as holding periscope depth. Without that rule the net would deal its damage again in every
    // update.
    const float afterCatch = caught->getHealth();
    pool->update(0.1f);
    EXPECT_EQ(caught->getHealth(), afterCatch) << "surfacing now: not caught again";
    EXPECT_TRUE(net->isInUse());
}

// The server decides whom its nets catch: on the client such a net only lies there.
TEST_F(BulletNetTest, AServerNetCatchesNoSubmarineOnTheClient) {
    // Polyline points use hundredths of a unit like the other server positions, so (40000, 30000)
    // is (400, 300) and the net matches the local ones above.
    const auto point = [](int x, int y) { return Variant(VariantMap{{"x", Variant(x)}, {"y", Variant(y)}}); };
    Bullet* net = pool->createServerBullet(
        VariantMap{{"beh", Variant(int(Bullet::BULLET_NET))},
                   {"ID", Variant(9)},
                   {"team", Variant(0)},
                   {"damage", Variant(50)},
                   {"x", Variant(0)},
                   {"y", Variant(0)},
                   {"z", Variant(0)},
                   {"dx", Variant(0)},
                   {"dy", Variant(0)},
                   {"polyline", Variant(VariantVector{point(40000, 30000), point(40000, 70000)})}});
    ASSERT_NE(net, nullptr);
    Ship* boat = submarine(Vec2(400, 500), SUBMARINE_PERISCOPE, Ship::kPeriscopeDepth);
    boat->setPower(100);
    const float health = boat->getHealth();
    // The contact query still reports a server net. Only the catch in update() is left out, so the
    // checks below expect health, power and depth unchanged although the boat touches the net.
    ASSERT_TRUE(pool->isShipCollideNet(boat));

    pool->update(0.1f);
    EXPECT_TRUE(net->isInUse());
    EXPECT_EQ(boat->getHealth(), health);
    EXPECT_EQ(boat->getPower(), 100);
    EXPECT_EQ(boat->getSubState(), SUBMARINE_PERISCOPE);
    EXPECT_EQ(boat->getTargetDepth(), Ship::kPeriscopeDepth);
}

} // namespace
