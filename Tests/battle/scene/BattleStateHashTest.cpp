// The battle's fingerprint: what moves it and what does not. 1001 is a destroyer.
#include "battle/scene/BattleStateHash.h"

#include "BulletFixture.h"
#include "battle/scene/BulletCache.h"
#include "battle/scene/BulletMine.h"
#include "battle/world/Ship.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>

namespace {

using engine::Vec2;
using engine::Vec3;

class BattleStateHashTest : public BulletFixture {};

TEST_F(BattleStateHashTest, ShipsAndLiveBulletsCountBelowAHundredthNothingDoes) {
    Ship* ship = make(0, 1001, Vec2(100, 100));
    const uint64_t start = BattleStateHash::compute(scene);
    EXPECT_EQ(BattleStateHash::compute(scene), start);

    // With steps of a hundredth, 100.001 lands in the same step as 100, while 100.02 is about two
    // steps away and has to change the value.
    ship->setWorldPosition(Vec2(100.001f, 100));
    EXPECT_EQ(BattleStateHash::compute(scene), start) << "below the quantum";
    ship->setWorldPosition(Vec2(100.02f, 100));
    const uint64_t moved = BattleStateHash::compute(scene);
    EXPECT_NE(moved, start);
    ship->setWorldPosition(Vec2(100, 100));
    ship->setAngle(45.0f);
    EXPECT_NE(BattleStateHash::compute(scene), start) << "the heading";
    // With position and heading both back at their first values the hash must return to the start,
    // so it depends on the present state and not on the moves made to reach it.
    ship->setAngle(0.0f);
    EXPECT_EQ(BattleStateHash::compute(scene), start);

    Bullet* mine = pool->createMine(Vec3(300, 300, 0), 10, 1, -1);
    const uint64_t withMine = BattleStateHash::compute(scene);
    EXPECT_NE(withMine, start);
    // No pool update runs between this call and the next hash, so being free is enough by itself
    // to take the mine out.
    mine->setFree();
    EXPECT_EQ(BattleStateHash::compute(scene), start) << "a free bullet is not part of the battle";
    EXPECT_EQ(BattleStateHash::compute(nullptr), BattleStateHash().getValue());
}

TEST_F(BattleStateHashTest, ValuesThatAreNotFiniteHashAlike) {
    BattleStateHash a;
    BattleStateHash b;
    a.addQuantised(std::numeric_limits<float>::quiet_NaN());
    b.addQuantised(std::numeric_limits<float>::infinity());
    EXPECT_EQ(a.getValue(), b.getValue());
    // A finite value must differ, or the equality above would also hold if addQuantised ignored
    // its input.
    BattleStateHash c;
    c.addQuantised(1.0f);
    EXPECT_NE(c.getValue(), a.getValue());
}

} // namespace
