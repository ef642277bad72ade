// The projectile pool: reuse of free bullets, ids, the update pass, the server's
// bullets and hits, and the limit on server bullets.
#include "battle/scene/BulletCache.h"

#include "BulletFixture.h"
#include "LogCapture.h"
#include "battle/scene/BlastCache.h"
#include "battle/scene/BulletMine.h"
#include "battle/scene/BulletNet.h"
#include "battle/scene/BulletZarezaduv.h"

#include <gtest/gtest.h>

namespace {

using engine::Vec2;
using engine::Vec3;

// The tests drive the pool straight through create calls and update(), so time moves only by the
// amounts they pass in. The helpers build server descriptions, in which positions are whole
// numbers in hundredths of a world unit.
class BulletCacheTest : public BulletFixture {
protected:
    // A complete description of a sea mine, without the flight keys that serverShell() adds. A raw
    // x of 100 lies at 1 in the world, and the fixed y of 5000 at 50.
    static VariantMap serverMine(int id, int x) {
        return VariantMap{{"beh", Variant(1)}, {"ID", Variant(id)},        {"team", Variant(1)}, {"damage", Variant(0)},
                          {"x", Variant(x)},   {"y", Variant(5000)},       {"z", Variant(0)},    {"dx", Variant(0)},
                          {"dy", Variant(0)},  {"grenade", Variant(false)}};
    }

    static VariantMap serverShell(int id) {
        return VariantMap{{"beh", Variant(2)},        {"ID", Variant(id)},       {"team", Variant(1)},
                          {"damage", Variant(100)},   {"x", Variant(0)},         {"y", Variant(0)},
                          {"z", Variant(500)},        {"dx", Variant(1000)},     {"dy", Variant(0)},
                          {"speed", Variant(500000)}, {"shellType", Variant(0)}, {"pitch", Variant(5000)},
                          {"calibre", Variant(400)},  {"mass", Variant(20)}};
    }

    const std::vector<BlastCache::Blast>& blasts() const { return scene->blastCache->getBlasts(); }
};

// Ids count creations, not slots: ten mines take 0 to 9, the two reuses take 10 and 11, and the
// net takes 12. An id kept from before a reuse therefore no longer names that bullet.
TEST_F(BulletCacheTest, AFreeBulletIsHandedOutAgainAndTheSearchGoesOnAfterIt) {
    std::vector<Bullet*> mines;
    for (int i = 0; i < 10; ++i) {
        mines.push_back(pool->createMine(Vec3(100.0f * static_cast<float>(i), 100, 0), 10, 0, -1));
    }
    EXPECT_EQ(mines[9]->getBulletID(), 9);
    EXPECT_EQ(pool->getBullets().size(), 10u);

    mines[3]->setFree();
    Bullet* again = pool->createMine(Vec3(5, 5, 0), 10, 0, -1);
    EXPECT_EQ(again, mines[3]);
    EXPECT_EQ(pool->getCursor(Bullet::BULLET_MINE), 3);
    EXPECT_EQ(again->getBulletID(), 10) << "a reused bullet gets a new id";
    EXPECT_EQ(pool->getBulletsWithBehaviour(Bullet::BULLET_MINE).size(), 10u);

    // With the cursor at 3 the probe starts at slot 4 and reaches 7 before it could wrap round to
    // 2. A search from the front of the list would hand out mines[2] instead.
    mines[2]->setFree();
    mines[7]->setFree();
    EXPECT_EQ(pool->createMine(Vec3(5, 5, 0), 10, 0, -1), mines[7]) << "the probe starts after the cursor";
    EXPECT_EQ(pool->getBulletsWithBehaviour(Bullet::BULLET_MINE).size(), 10u) << "free bullets are listed too";
    EXPECT_TRUE(mines[2]->isFree());

    // No net exists yet, and a free mine is no substitute: mines[2] stays free while a new bullet
    // is appended to both lists.
    Bullet* net = pool->createNet({Vec2(0, 0), Vec2(10, 0)}, 5);
    EXPECT_EQ(net->getBulletID(), 12) << "an empty pool makes a bullet with the next id";
    EXPECT_EQ(pool->getBullets().back(), net);
    EXPECT_EQ(pool->getBulletsWithBehaviour(Bullet::BULLET_NET).back(), net);
}

// The mine joins the pool while update() is still running, so the pass has to reach bullets
// appended during it. With the count fixed beforehand the mine's time would still be 0 here, not
// 100.
TEST_F(BulletCacheTest, AShellThatLaysAMineHasTheMineMovedInTheSamePass) {
    Bullet* shell = pool->createZarezaduv(Vec3(0, 0, 5), Vec2(1, 0), 500, 5, 400, 20, Bullet::kShellMine, 70, 1, -1);
    ASSERT_NE(shell, nullptr);
    expectSound("sounds/gun_hit_water/OMSE_006_01.ogg");
    pool->update(100.0f);
    EXPECT_TRUE(shell->isFree());
    ASSERT_EQ(pool->getBulletsWithBehaviour(Bullet::BULLET_MINE).size(), 1u);
    // The cast relies on the list for a kind holding only bullets of that class.
    auto* mine = static_cast<BulletMine*>(pool->getBulletsWithBehaviour(Bullet::BULLET_MINE)[0]);
    EXPECT_FALSE(mine->isGrenade());
    EXPECT_EQ(mine->getTeam(), 1);
    EXPECT_EQ(mine->getDamage(), 70.0f);
    EXPECT_FLOAT_EQ(mine->getTime(), 100.0f) << "updated in the pass that laid it";
    ASSERT_FALSE(blasts().empty());
    EXPECT_EQ(blasts()[0].type, 13);
}

// The life time ends somewhere between 60 and 120: the first step leaves the shell in use, the
// second frees it. Until then it flies on without a blast, because its collision check is off and
// the server reports hits separately.
TEST_F(BulletCacheTest, AServerShellOnlyFliesAndEndsAtItsLifeTime) {
    Bullet* shell = pool->createServerBullet(serverShell(44));
    ASSERT_NE(shell, nullptr);
    EXPECT_FALSE(shell->isCheckCollision());
    EXPECT_EQ(shell->getServerID(), 44);
    EXPECT_EQ(shell->getShooterID(), -1);
    pool->update(60.0f);
    EXPECT_TRUE(shell->isInUse()) << "a server shell never lands by itself";
    EXPECT_TRUE(blasts().empty());
    pool->update(60.0f);
    EXPECT_TRUE(shell->isFree());
}

// Each call adds one blast in call order, whether or not the id is found, so the indexes 0, 1 and
// 2 below match ids 0, 99 and 7.
TEST_F(BulletCacheTest, TheServersHitsEndOnlyTheServersBullets) {
    Bullet* local = pool->createMine(Vec3(10, 10, 0), 10, 0, -1);
    Bullet* server = pool->createServerBullet(serverMine(7, 100));
    ASSERT_NE(server, nullptr);

    pool->blastServerBulletByID(Vec3(1, 2, 0), 4, 0);
    EXPECT_TRUE(local->isInUse()) << "id 0 is no server bullet";
    pool->blastServerBulletByID(Vec3(1, 2, 0), 4, 99);
    // The blast appears at the position sent with the hit, (3, 4), not where the mine lay at (1,
    // 50).
    pool->blastServerBulletByID(Vec3(3, 4, 0), 4, 7);
    EXPECT_TRUE(server->isFree());
    ASSERT_EQ(blasts().size(), 3u) << "unknown ids still show their blast";
    EXPECT_EQ(blasts()[0].bullet, nullptr);
    EXPECT_EQ(blasts()[1].position, Vec3(1, 2, 0));
    EXPECT_EQ(blasts()[2].bullet, server);
    EXPECT_EQ(blasts()[2].position, Vec3(3, 4, 0));
}

// A refused description returns null and must leave nothing behind in the pool: of the four tried
// here only the valid mine is counted at the end.
TEST_F(BulletCacheTest, ServerDescriptionsNeedTheKeysTheirKindUses) {
    LogCapture::expect("BulletCache::createServerBullet() -> unknown behaviour ignored [-1]");
    LogCapture::expect("BulletCache::createServerBullet() -> unknown behaviour ignored [7]");
    LogCapture::expect("ServerReply::hasKeys() -> [BulletCache::createServerBullet()] ignored, missing key [x]");
    for (int kind : {-1, 7}) {
        VariantMap odd = serverMine(1, 0);
        odd["beh"] = Variant(kind);
        EXPECT_EQ(pool->createServerBullet(odd), nullptr) << kind;
    }
    EXPECT_NE(pool->createServerBullet(serverMine(2, 0)), nullptr) << "a mine needs no speed";
    // Only x is removed, so the refusal can come from nothing but the missing key.
    VariantMap noX = serverMine(3, 0);
    noX.erase("x");
    EXPECT_EQ(pool->createServerBullet(noX), nullptr);
    EXPECT_EQ(pool->getBullets().size(), 1u);
}

// The limit counts the server bullets in use of one kind. Mines suit the test because they lie
// still and no update runs, so the count changes only through the calls below.
TEST_F(BulletCacheTest, ServerBulletsOfAKindStopAtTheLimitWithOneLinePerFrame) {
    for (int i = 0; i < 6000; ++i) {
        ASSERT_NE(pool->createServerBullet(serverMine(i + 1, i * 10)), nullptr) << i;
    }
    EXPECT_EQ(pool->getBulletsInUse().size(), 6000u) << "a whole harbour field lives";

    // 6000 are in use, so a limit of 6001 leaves room for one: 9001 fits, 9002 and 9003 are
    // refused. No update comes between the two refusals, so they fall in the same frame and share
    // one log line.
    pool->setServerBulletLimit(6001);
    LogCapture::expect("BulletCache::createServerBullet() -> too many server bullets, refused [1]");
    EXPECT_NE(pool->createServerBullet(serverMine(9001, 0)), nullptr);
    EXPECT_EQ(pool->createServerBullet(serverMine(9002, 0)), nullptr);
    EXPECT_EQ(pool->createServerBullet(serverMine(9003, 0)), nullptr);
    EXPECT_NE(pool->createMine(Vec3(1, 1, 0), 5, 0, -1), nullptr) << "the client's own bullets are not capped";

    // Ending 9001 brings the count from 6001 down to 6000, and 9004 fills the place again. The
    // client's mine laid above is not part of the final 6001.
    pool->blastServerBulletByID(Vec3(), 4, 9001);
    EXPECT_NE(pool->createServerBullet(serverMine(9004, 0)), nullptr) << "an ended one makes room";
    EXPECT_EQ(pool->getServerBulletCount(Bullet::BULLET_MINE), 6001);
}

// Only the shell draws a trail, hence one path for two bullets. After clear() the lists, the
// trails and the child nodes must all be gone together, and bullet pointers taken earlier must not
// be used any more.
TEST_F(BulletCacheTest, ClearDetachesEveryBulletAndTrail) {
    pool->createZarezaduv(Vec3(0, 0, 5), Vec2(1, 0), 500, 5, 400, 20, 0, 70, 1, -1);
    pool->createMine(Vec3(10, 10, 0), 10, 0, -1);
    EXPECT_EQ(pool->getTracePaths().size(), 1u);
    pool->clear();
    EXPECT_TRUE(pool->getBullets().empty());
    EXPECT_TRUE(pool->getTracePaths().empty());
    EXPECT_TRUE(pool->getBulletsWithBehaviour(Bullet::BULLET_MINE).empty());
    EXPECT_EQ(pool->getChildrenCount(), 0u);
}

} // namespace
