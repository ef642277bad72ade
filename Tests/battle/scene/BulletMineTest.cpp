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

// Times in these tests add up over the updates of one test. A depth charge goes off by itself
// between 2.4 and 2.5; a sea mine is unarmed at 1.0, armed by 3.0, and then waits for a contact.
class BulletMineTest : public BulletFixture {};

// No ship is near, so the charge needs no contact. The offsets (30, 20) and (45, 20) give about
// 36.1 and 49.2 units, which puts the reach for taking sea mines between the two.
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
    // One blast is the charge's and one the near mine's. The far mine lies only 15 units from the
    // near one and still survives, so a mine taken this way does not set off its own neighbours in
    // that pass.
    ASSERT_EQ(scene->blastCache->getBlasts().size(), 2u);
    EXPECT_EQ(scene->blastCache->getBlasts()[0].type, 4);
}

// Both ships are in reach, the destroyer on the mine and the battleship 20 units off. The damage
// of 1000 makes sure that a destroyer left unhurt was spared by rule and not by a weak blast.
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

// Each ship over a mine of team 1 of its own, 300 units apart.
TEST_F(BulletMineTest, DestroyersAndLightCruisersSetAMineOffUnharmedLargerShipsAreHit) {
    // Firing and hitting are separate columns because they are separate rules: a destroyer sets
    // the mine off but takes nothing, while a ship of the mine's own team does not even set it
    // off.
    const struct {
        int serial;
        int team;
        bool fires;
        bool hit;
        const char* what;
    } rows[] = {{1001, 0, true, false, "destroyer"},
                {1002, 0, true, false, "light cruiser"},
                {1003, 0, true, true, "heavy cruiser"},
                {1004, 0, true, true, "battleship"},
                {1006, 0, true, true, "submarine at periscope depth"},
                {1004, 1, false, false, "own battleship"}};
    std::vector<BulletMine*> mines;
    std::vector<Ship*> targets;
    std::vector<float> healths;
    float x = -800.0f;
    for (const auto& row : rows) {
        mines.push_back(pool->createMine(Vec3(x, 0, 0), 100, 1, -1));
        targets.push_back(make(row.team, row.serial, Vec2(x, 0)));
        // Giving the depth puts the boat there at once, so it is already at periscope depth when
        // the mine looks.
        if (row.serial == 1006) {
            targets.back()->setSubmarineState(SUBMARINE_PERISCOPE, Ship::kPeriscopeDepth);
        }
        healths.push_back(targets.back()->getHealth());
        x += 300.0f;
    }
    pool->update(3.0f);
    for (size_t i = 0; i < mines.size(); ++i) {
        EXPECT_EQ(mines[i]->isFree(), rows[i].fires) << rows[i].what;
        EXPECT_EQ(targets[i]->getHealth() < healths[i], rows[i].hit) << rows[i].what;
    }
    // Five rows fire, one blast each. The spacing of 300 keeps each blast away from the
    // neighbouring ships and mines, so every row is judged by its own mine alone.
    EXPECT_EQ(scene->blastCache->getBlasts().size(), 5u);
}

// The mine must look at who is near once it is armed, not remember an earlier touch. The ship
// touches it at 1.0, is 300 units away at 3.0 and is back at 3.1, when the mine fires.
TEST_F(BulletMineTest, AContactBeforeArmingIsForgottenTheNextOneFires) {
    BulletMine* mine = pool->createMine(Vec3(500, 500, 0), 100, 1, -1);
    Ship* passing = make(0, 1004, Vec2(500, 500));
    const float health = passing->getHealth();
    pool->update(1.0f);
    passing->setWorldPosition(Vec2(500, 800));
    pool->update(2.0f);
    EXPECT_TRUE(mine->isInUse()) << "armed, nobody near";
    EXPECT_EQ(passing->getHealth(), health);
    passing->setWorldPosition(Vec2(500, 500));
    pool->update(0.1f);
    EXPECT_TRUE(mine->isFree());
    EXPECT_LT(passing->getHealth(), health);
}

TEST_F(BulletMineTest, OnLandAMineShowsTheLandBlastAndEndsAtOnce) {
    // The map has to be replaced before any mine is laid, since the land check happens during
    // creation: no update runs in this test.
    setLandEastOfOrigin();
    for (const bool grenade : {false, true}) {
        // The create call can return a bullet that is already free, so a caller must not take the
        // result to be in use.
        BulletMine* onLand = pool->createMineGrenade(Vec3(100, 0, 0), 100, 0, -1, grenade);
        EXPECT_TRUE(onLand->isFree()) << grenade;
        EXPECT_EQ(scene->blastCache->getBlasts().back().type, 7) << grenade;
    }
    BulletMine* atSea = pool->createMine(Vec3(-100, 0, 0), 100, 0, -1);
    EXPECT_TRUE(atSea->isInUse());
    // Two blasts for the two laid on land, none for the one at sea.
    EXPECT_EQ(scene->blastCache->getBlasts().size(), 2u);
}

// A pool mine that last served the server and is laid on land ends at once as the
// client's own: the live server mines are still counted.
TEST_F(BulletMineTest, AReusedServerMineLaidOnLandLeavesTheServerCountAlone) {
    setLandEastOfOrigin();
    const auto serverMine = [this](int id, int x) {
        return pool->createServerBullet(VariantMap{{"beh", Variant(int(Bullet::BULLET_MINE))},
                                                   {"ID", Variant(id)},
                                                   {"team", Variant(1)},
                                                   {"damage", Variant(0)},
                                                   {"x", Variant(x)},
                                                   {"y", Variant(0)},
                                                   {"z", Variant(0)},
                                                   {"dx", Variant(0)},
                                                   {"dy", Variant(0)},
                                                   {"grenade", Variant(false)}});
    };
    // Raw -10000 and -20000 are -100 and -200 in the world, both in the sea west of x = 0.
    Bullet* first = serverMine(1, -10000);
    ASSERT_NE(serverMine(2, -20000), nullptr);
    ASSERT_EQ(pool->getServerBulletCount(Bullet::BULLET_MINE), 2);
    first->setFree();
    ASSERT_EQ(pool->getServerBulletCount(Bullet::BULLET_MINE), 1);

    // The mine ends inside its own creation, so its server mark must be cleared before the land
    // check. With the old mark still set, ending it would lower the count a second time, from 1 to
    // 0, although the second server mine is still there.
    BulletMine* onLand = pool->createMine(Vec3(100, 0, 0), 100, 0, -1);
    ASSERT_EQ(onLand, first) << "the pool hands the first mine out again";
    EXPECT_TRUE(onLand->isFree());
    EXPECT_TRUE(onLand->isCheckCollision()) << "the client's own now";
    EXPECT_EQ(pool->getServerBulletCount(Bullet::BULLET_MINE), 1) << "the second server mine still lies there";
}

TEST_F(BulletMineTest, ADeepSubmarineIsSpared) {
    Ship* boat = make(0, 1006, Vec2(500, 500));
    boat->setSubmarineState(SUBMARINE_DEEP, Ship::kDeepDepth);
    const float health = boat->getHealth();
    // The charge lies exactly at the boat's position with a damage of 1000, and 3.0 is past the
    // 2.5 at which it goes off, so depth alone spares the boat.
    pool->createMineGrenade(Vec3(500, 500, 0), 1000, 1, -1, true);
    pool->update(3.0f);
    EXPECT_EQ(boat->getHealth(), health);
}

// Depth is tested twice, once for setting the mine off and once for taking damage. The second boat
// starts 200 units away, out of contact, so the first update tries the deep boat alone.
TEST_F(BulletMineTest, ADeepSubmarineNeitherSetsOffNorFeelsASeaMine) {
    Ship* deep = make(0, 1006, Vec2(500, 500));
    deep->setSubmarineState(SUBMARINE_DEEP, Ship::kDeepDepth);
    Ship* periscope = make(0, 1006, Vec2(500, 700));
    periscope->setSubmarineState(SUBMARINE_PERISCOPE, Ship::kPeriscopeDepth);
    const float deepHealth = deep->getHealth();
    const float periscopeHealth = periscope->getHealth();
    BulletMine* mine = pool->createMine(Vec3(500, 500, 0), 100, 1, -1);
    pool->update(3.0f);
    EXPECT_TRUE(mine->isInUse()) << "the deep boat passes under it";

    // Now 6 units from the mine, the periscope boat sets it off. The deep boat is closer still, at
    // distance 0, and stays unhurt.
    periscope->setWorldPosition(Vec2(506, 500));
    pool->update(0.1f);
    EXPECT_TRUE(mine->isFree());
    EXPECT_LT(periscope->getHealth(), periscopeHealth);
    EXPECT_EQ(deep->getHealth(), deepHealth) << "in the blast, but deep";
}

// The player starts in team 0. Visibility must follow setPlayerTeam() directly, as no update runs
// between the change and the checks.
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
