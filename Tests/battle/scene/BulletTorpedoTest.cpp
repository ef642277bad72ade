// Torpedoes: the end of the run and who sees them.
#include "battle/scene/BulletTorpedo.h"

#include "BulletFixture.h"
#include "LogCapture.h"
#include "battle/scene/BlastCache.h"
#include "battle/scene/BulletCache.h"

#include <gtest/gtest.h>

#include <regex>

namespace {

using engine::Vec2;
using engine::Vec3;

class BulletTorpedoTest : public BulletFixture {};

TEST_F(BulletTorpedoTest, ARunEndsAtItsRangeWithItsOwnBlast) {
    BulletTorpedo* torpedo = pool->createTorpedo(Vec3(100, 100, 0), Vec2(1, 0), 30, 1500, 100, 0, -1);
    EXPECT_FLOAT_EQ(torpedo->getLifeTime(), 50.0f);
    EXPECT_NE(torpedo->getBulletPath(), nullptr) << "its wake";
    for (int i = 0; i < 49; ++i) {
        pool->update(1.0f);
    }
    EXPECT_TRUE(torpedo->isInUse());
    expectSound("sounds/torpedo_self/OMSE_012_01.ogg");
    pool->update(1.0f);
    EXPECT_TRUE(torpedo->isFree());
    ASSERT_EQ(scene->blastCache->getBlasts().size(), 1u);
    EXPECT_EQ(scene->blastCache->getBlasts()[0].type, 3);
}

TEST_F(BulletTorpedoTest, AnEnemyTorpedoIsLookedAtAgainWhenThePlayersTeamChanges) {
    BulletTorpedo* torpedo = pool->createTorpedo(Vec3(100, 100, 0), Vec2(1, 0), 30, 3000, 100, 1, -1);
    EXPECT_TRUE(torpedo->isVisible()) << "shown until its first look";
    pool->update(0.01f);
    EXPECT_FALSE(torpedo->isVisible()) << "nobody of team 0 sees it";
    scene->setPlayerTeam(1);
    EXPECT_TRUE(torpedo->isVisible());
}

} // namespace
