// Mines and depth charges: arming, chains, who is hit, who sees them. 1001 is a
// destroyer, 1004 a battleship, 1006 a submarine.
#include "battle/scene/BulletMine.h"

#include "BulletFixture.h"
#include "battle/scene/BlastCache.h"
#include "battle/scene/BulletCache.h"
#include "battle/world/ShipCache.h"

#include <gtest/gtest.h>

namespace {

using engine::Vec2;
using engine::Vec3;

class BulletMineTest : public BulletFixture {};

TEST_F(BulletMineTest, ADepthChargeGoesOffAfterArmingAndTakesTheSeaMinesNearIt) {
    BulletMine* charge = pool->createMineGrenade(Vec3(500, 500, 0), 100, 0, -1, true);
    BulletMine* near = pool->createMine(Vec3(530, 520, 0), 100, 1, -1);
    BulletMine* far = pool->createMine(Vec3(545, 520, 0), 100, 1, -1);
    pool->update(2.4f);
    EXPECT_TRUE(charge->isInUse());
    pool->update(0.1f);
    EXPECT_TRUE(charge->isFree());
    EXPECT_TRUE(near->isFree()) << "36 units away";
    EXPECT_TRUE(far->isInUse()) << "49 units away";
    ASSERT_EQ(scene->blastCache->getBlasts().size(), 2u);
    EXPECT_EQ(scene->blastCache->getBlasts()[0].type, 4);
}

TEST_F(BulletMineTest, AMineFiresOnTheFirstContactAfterArmingAndSparesSmallShips) {
    BulletMine* mine = pool->createMine(Vec3(500, 500, 0), 1000, 1, -1);
    Ship* destroyer = make(0, 1001, Vec2(500, 500));
    Ship* battleship = make(0, 1004, Vec2(520, 500));
    const float destroyerHealth = destroyer->getHealth();
    const float battleshipHealth = battleship->getHealth();
    pool->update(1.0f);
    EXPECT_TRUE(mine->isInUse()) << "not armed yet";
    pool->update(2.0f);
    EXPECT_TRUE(mine->isFree());
    EXPECT_EQ(destroyer->getHealth(), destroyerHealth);
    EXPECT_LT(battleship->getHealth(), battleshipHealth);
}

TEST_F(BulletMineTest, ADeepSubmarineIsSpared) {
    Ship* boat = make(0, 1006, Vec2(500, 500));
    boat->setSubmarineState(SUBMARINE_DEEP, Ship::kDeepDepth);
    const float health = boat->getHealth();
    pool->createMineGrenade(Vec3(500, 500, 0), 1000, 1, -1, true);
    pool->update(3.0f);
    EXPECT_EQ(boat->getHealth(), health);
}

TEST_F(BulletMineTest, OnlyTheMinesTeamSeesItAndATeamChangeLooksAgain) {
    BulletMine* own = pool->createMine(Vec3(100, 100, 0), 10, 0, -1);
    BulletMine* enemy = pool->createMine(Vec3(200, 100, 0), 10, 1, -1);
    EXPECT_TRUE(own->isVisible());
    EXPECT_FALSE(enemy->isVisible());
    scene->setPlayerTeam(1);
    EXPECT_FALSE(own->isVisible());
    EXPECT_TRUE(enemy->isVisible());
}

} // namespace
