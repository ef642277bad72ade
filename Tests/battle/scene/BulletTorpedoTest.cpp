// Torpedoes: the end of the run, hits and duds, land, and who sees them. 1001 is a
// destroyer, 1004 a battleship.
#include "battle/scene/BulletTorpedo.h"

#include "BulletFixture.h"
#include "LogCapture.h"
#include "battle/scene/BlastCache.h"
#include "battle/scene/BulletCache.h"
#include "engine/Random.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <regex>
#include <string>
#include <vector>

namespace {

using engine::Vec2;
using engine::Vec3;

// Seeds whose first simulation number gives the hit draws next to 60 (see the dud test).
constexpr uint32_t kLiveSeed = 55545659;
constexpr uint32_t kDudSeed = 2607597;

// Torpedoes come from the bullet pool and are moved by its update(). The tests go on reading a
// torpedo after its end, which works because an ended one is marked free and can still be asked
// for its state.
class BulletTorpedoTest : public BulletFixture {
protected:
    // A run along +x from (100, 100), at the launchers' muzzle height of 1, into a ship
    // lying across it at x = 200; updates until the torpedo ends, at most 3 s.
    BulletTorpedo* runInto(Ship* ship, int team) {
        ship->setAngle(0.0f);
        BulletTorpedo* torpedo = pool->createTorpedo(Vec3(100, 100, 1), Vec2(1, 0), 100, 3000, 500, team, -1);
        // At 100 units a second the ship 100 units away is met after about 1 s. The range of 3000
        // would take 30 s, so a torpedo that ends within this loop was not ended by its range.
        for (int i = 0; i < 30 && torpedo->isInUse(); ++i) {
            pool->update(0.1f);
        }
        return torpedo;
    }

    // A reference to the scene's own list, which grows during a test; to compare sizes, copy the
    // size beforehand.
    const std::vector<BlastCache::Blast>& blasts() const { return scene->blastCache->getBlasts(); }
};

TEST_F(BulletTorpedoTest, ARunEndsAtItsRangeWithItsOwnBlast) {
    BulletTorpedo* torpedo = pool->createTorpedo(Vec3(100, 100, 0), Vec2(1, 0), 30, 1500, 100, 0, -1);
    // The life time is range over speed: 1500 / 30 = 50 s. The 49 steps of 1 s below stop one step
    // short of the end.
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

TEST_F(BulletTorpedoTest, ACrossingThroughItsOwnTeamEndsSilently) {
    Ship* ship = make(0, 1004, Vec2(200, 100));
    const float health = ship->getHealth();
    // The capture starts before the run, so the search for preloadSound lines at the end covers
    // the whole of it.
    LogCapture log;
    BulletTorpedo* torpedo = runInto(ship, 0);
    EXPECT_TRUE(torpedo->isFree()) << "it stops at the hull";
    EXPECT_LT(torpedo->getPosition().x, 200.0f) << "where it met the hull";
    EXPECT_EQ(ship->getHealth(), health);
    EXPECT_TRUE(blasts().empty());
    EXPECT_TRUE(scene->blastCache->getFlyings().empty()) << "the hit rule never ran";
    for (const std::string& line : log.lines()) {
        EXPECT_EQ(line.find("preloadSound"), std::string::npos) << line;
    }
}

// The hit draws r = 100 x a float of 24 random bits, so the draws next to 60 are
// 59.9999962 (the largest live hit) and 60.0000038 (the smallest dud); the seeds give
// those as the simulation stream's first number.
TEST_F(BulletTorpedoTest, ADrawUpToSixtyExplodesAndAboveIsADudThatStillHits) {
    const struct {
        uint32_t seed;
        bool dud;
    } rows[] = {{kLiveSeed, false}, {kDudSeed, true}};
    for (const auto& row : rows) {
        SCOPED_TRACE(row.dud ? "dud" : "live");
        Ship* ship = make(1, 1004, Vec2(200, 100));
        const float health = ship->getHealth();
        // Entries of the first row may still be in the scene's lists, so each row is judged by the
        // increase alone.
        const size_t blastsBefore = blasts().size();
        const size_t flyingsBefore = scene->blastCache->getFlyings().size();
        if (!row.dud) {
            expectSound("sounds/torpedo_hit_ship/OMSE_011_01.ogg");
        }
        ship->setAngle(0.0f);
        BulletTorpedo* torpedo = pool->createTorpedo(Vec3(100, 100, 1), Vec2(1, 0), 100, 3000, 500, 0, -1);
        LogCapture log;
        // The step in which the hull is met is not fixed beforehand, so the stream is seeded again
        // before each step; the hit then draws the first number of the seed.
        for (int i = 0; i < 30 && torpedo->isInUse(); ++i) {
            // Nothing else draws from the simulation stream before the hit.
            engine::Random::simulation().seed(row.seed);
            pool->update(0.1f);
        }
        EXPECT_TRUE(torpedo->isFree());
        EXPECT_EQ(log.contains("torpedo hit damage 500"), !row.dud);
        EXPECT_EQ(log.contains("torpedo hit NO damage blast probabilty > TORPEDO_BLAST_PROBABILITY 60"), row.dud);
        if (row.dud) {
            // A dud keeps the contact but loses its damage: it is set to 0, and the hit rule still
            // runs, which shows as one new flying entry instead of a blast.
            EXPECT_EQ(torpedo->getDamage(), 0.0f);
            EXPECT_EQ(ship->getHealth(), health);
            EXPECT_EQ(blasts().size(), blastsBefore) << "no blast";
            ASSERT_EQ(scene->blastCache->getFlyings().size(), flyingsBefore + 1) << "the hit rule's miss";
        } else {
            EXPECT_LT(ship->getHealth(), health);
            ASSERT_EQ(blasts().size(), blastsBefore + 1);
            EXPECT_EQ(blasts().back().type, 8);
        }
        // The ship has to leave before the next row, or the second torpedo would meet two ships at
        // the same place. The flag marks it and the cache's update then removes it.
        ship->setDeleteFlag(true);
        scene->shipCache->fixedUpdate(0.1f, VariantMap(), false);
    }
}

TEST_F(BulletTorpedoTest, OverLandATorpedoEndsOnItsFirstUpdateThereWithItsBlast) {
    setLandEastOfOrigin();
    BulletTorpedo* torpedo = pool->createTorpedo(Vec3(-10, 0, 0), Vec2(1, 0), 100, 3000, 100, 0, -1);
    // 0.05 s at speed 100 moves it from x -10 to -5, and the next 0.1 s takes it to +5. The blast
    // is placed there, where the step ended, not at the shore.
    pool->update(0.05f);
    EXPECT_TRUE(torpedo->isInUse()) << "still at sea, at x -5";
    EXPECT_TRUE(blasts().empty());
    expectSound("sounds/torpedo_self/OMSE_012_01.ogg");
    pool->update(0.1f);
    EXPECT_TRUE(torpedo->isFree());
    ASSERT_EQ(blasts().size(), 1u);
    EXPECT_EQ(blasts()[0].type, 3);
    EXPECT_NEAR(blasts()[0].position.x, 5.0f, 1e-4f);
}

TEST_F(BulletTorpedoTest, ATeamChangeLooksAgainAtEveryLiveTorpedo) {
    BulletTorpedo* enemyA = pool->createTorpedo(Vec3(100, 100, 0), Vec2(1, 0), 30, 3000, 100, 1, -1);
    BulletTorpedo* enemyB = pool->createTorpedo(Vec3(-300, 200, 0), Vec2(0, 1), 30, 3000, 100, 1, -1);
    BulletTorpedo* own = pool->createTorpedo(Vec3(0, -200, 0), Vec2(-1, 0), 30, 3000, 100, 0, -1);
    BulletTorpedo* ended = pool->createTorpedo(Vec3(0, 0, 0), Vec2(1, 0), 30, 3000, 100, 1, -1);
    // This update gives the torpedoes their first look; the team changes below act without any
    // further update.
    pool->update(0.01f);
    ended->setFree();
    EXPECT_FALSE(enemyA->isVisible());
    EXPECT_FALSE(enemyB->isVisible());
    EXPECT_TRUE(own->isVisible());

    scene->setPlayerTeam(1);
    EXPECT_TRUE(enemyA->isVisible()) << "now of the player's team";
    EXPECT_TRUE(enemyB->isVisible());
    EXPECT_FALSE(own->isVisible()) << "nobody of team 1 sees it";
    EXPECT_FALSE(ended->isVisible()) << "a free torpedo stays hidden";

    // The ship stands about 50 units from the torpedo of team 0. Setting the same team 1 again is
    // enough to repeat the look, so the new ship is noticed.
    make(1, 1001, Vec2(0, -150));
    scene->setPlayerTeam(1);
    EXPECT_TRUE(own->isVisible()) << "a ship of team 1 within 500 units";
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
