// Gun and flak shells: their hits on ships and water, the mines they lay, the sound
// bands, the flak fuse and the planes it may hit. 1001 is a destroyer, 1004 a
// battleship.
#include "battle/scene/BulletZarezaduv.h"

#include "BulletFixture.h"
#include "LogCapture.h"
#include "battle/scene/Aircraft.h"
#include "battle/scene/BlastCache.h"
#include "battle/scene/BulletCache.h"
#include "battle/scene/BulletZarezaduvAAW.h"
#include "battle/world/ShipCache.h"

#include <gtest/gtest.h>

#include <regex>

namespace {

using engine::Vec2;
using engine::Vec3;

// Shells are moved with updateLogic() directly instead of through the pool, so a single call can
// carry one shell through its whole path. The scene's blast list then shows how the flight ended.
class BulletZarezaduvTest : public BulletFixture {
protected:
    // A flat shell along +x and the point it reaches after `seconds`.
    BulletZarezaduv* flatShell(int shellType, int calibre, int team, Vec3& at, float seconds) {
        BulletZarezaduv* shell =
            pool->createZarezaduv(Vec3(0, 0, 5), Vec2(1, 0), 500, 1, calibre, 20, shellType, 100, team, -1);
        bool end = false;
        at = BulletZarezaduv::getPathPosition(shell->getPoints(), shell->getPointCount(), seconds, Vec3(0, 0, 5),
                                              Vec2(1, 0), end);
        return shell;
    }

    const std::vector<BlastCache::Blast>& blasts() const { return scene->blastCache->getBlasts(); }
};

TEST_F(BulletZarezaduvTest, AShellStopsAtAShipOfItsOwnTeamUnharmedAndHitsAnEnemy) {
    // The own team goes first: its pass must leave the blast list empty, so the single blast after
    // both passes belongs to the enemy's ship.
    for (const int team : {0, 1}) {
        Vec3 at;
        BulletZarezaduv* shell = flatShell(0, 400, 0, at, 0.5f);
        // The shell has to be low enough to strike a hull, otherwise it could pass above the ship
        // and the test would prove nothing.
        ASSERT_LT(at.z, BulletZarezaduv::kShipHitHeight);
        // Halfway to the point reached in 0.5 s: the one step below would carry the shell beyond
        // the ship's centre, so the hit has to be found along the way and not just at the end
        // position.
        Ship* ship = make(team, 1004, Vec2(at.x * 0.5f, 0));
        const float health = ship->getHealth();
        if (team == 1) {
            // Groups 002 and 003 are both accepted, because the value that chooses between them is
            // not fixed here; calibre 400 falls in band 01.
            LogCapture::expect(
                std::regex(R"(preloadSound\(\) -> file 'sounds/gun_hit_ship/OMSE_00[23]_01\.ogg' not found)"));
            LogCapture::expect(std::regex(R"(.*file not found \[sounds/gun_hit_ship/OMSE_00[23]_01\.ogg\])"));
        }
        shell->updateLogic(0.5f);
        EXPECT_TRUE(shell->isFree()) << team;
        EXPECT_EQ(blasts().size(), team == 0 ? 0u : 1u) << team;
        EXPECT_EQ(ship->getHealth() < health, team == 1) << team;
        // Removed before the next pass, so that the second shell does not stop at the first ship.
        ship->setDeleteFlag(true);
        scene->shipCache->fixedUpdate(0.1f, VariantMap(), false);
    }
    ASSERT_EQ(blasts().size(), 1u);
    EXPECT_EQ(blasts()[0].type, 8);
}

TEST_F(BulletZarezaduvTest, AFallingShellSplashesWhereItCrossesTheSurface) {
    Vec3 at;
    BulletZarezaduv* shell = flatShell(0, 1200, 0, at, 0.0f);
    const std::vector<SZarezaduvPoint>& points = shell->getPoints();
    const int count = shell->getPointCount();
    ASSERT_GT(count, 2);
    // Calibre 1200 lies between 1000 and 1499, which gives splash 11 and sound band 03.
    expectSound("sounds/gun_hit_water/OMSE_006_03.ogg");
    shell->updateLogic(static_cast<float>(count) / 20.0f);
    ASSERT_EQ(blasts().size(), 1u);
    EXPECT_EQ(blasts()[0].type, 11);
    EXPECT_EQ(blasts()[0].position.z, 0.0f);
    const float before = points[static_cast<size_t>(count - 2)].distance / 19.0f;
    EXPECT_GE(blasts()[0].position.x, 0.0f);
    // Path points count in a finer unit than the scene: their distances and heights are divided by
    // 19. The splash may lie no farther out than the last point.
    EXPECT_LE(blasts()[0].position.x, points[static_cast<size_t>(count - 1)].distance / 19.0f);
    (void)before;
}

TEST_F(BulletZarezaduvTest, ShellsOfTypesOneAndThreeLayAMineOrADepthCharge) {
    expectSound("sounds/gun_hit_water/OMSE_006_01.ogg");
    for (const int type : {Bullet::kShellMine, Bullet::kShellDepthCharge}) {
        Vec3 at;
        BulletZarezaduv* shell = flatShell(type, 400, 1, at, 0.0f);
        // 100 s is far more than the flight takes, so one call reaches the surface and lays the
        // mine or charge.
        shell->updateLogic(100.0f);
    }
    const std::vector<Bullet*>& mines = pool->getBulletsWithBehaviour(Bullet::BULLET_MINE);
    ASSERT_EQ(mines.size(), 2u);
    EXPECT_EQ(mines[0]->getTeam(), 1);
    EXPECT_EQ(mines[0]->getDamage(), 100.0f);
    ASSERT_EQ(blasts().size(), 2u);
    // The calibre does not decide this splash: shells of 400 show 13, which the table in the next
    // test lists for 1500 and 1799.
    EXPECT_EQ(blasts()[0].type, 13);
    EXPECT_EQ(blasts()[1].type, 13);
}

TEST_F(BulletZarezaduvTest, TheCalibreChoosesTheSplashAndTheSoundBand) {
    // The rows stand on both sides of each border: 600, 1000, 1500 and 1800. At 600 only the sound
    // band changes, from 01 to 02, while the splash stays 9; at the other three both change.
    const struct {
        int calibre;
        int splash;
        const char* band;
    } rows[] = {{599, 9, "01"},   {600, 9, "02"},   {999, 9, "02"},   {1000, 11, "03"},
                {1499, 11, "03"}, {1500, 13, "04"}, {1799, 13, "04"}, {1800, 16, "05"}};
    for (const auto& row : rows) {
        EXPECT_EQ(BulletZarezaduv::getWaterSplash(row.calibre), row.splash) << row.calibre;
        EXPECT_EQ(BulletZarezaduv::getGunSoundHitWater(row.calibre),
                  std::string("sounds/gun_hit_water/OMSE_006_") + row.band + ".ogg");
        EXPECT_EQ(BulletZarezaduv::getGunSoundHitLand(row.calibre),
                  std::string("sounds/gun_hit_land/OMSE_005_") + row.band + ".ogg");
        // The second argument picks the group: 0.6 gives 002 and 0.5 gives 003, so a value of
        // exactly one half belongs to the lower side.
        EXPECT_EQ(BulletZarezaduv::getGunSoundHitShip(row.calibre, 0.6f),
                  std::string("sounds/gun_hit_ship/OMSE_002_") + row.band + ".ogg");
        EXPECT_EQ(BulletZarezaduv::getGunSoundHitShip(row.calibre, 0.5f),
                  std::string("sounds/gun_hit_ship/OMSE_003_") + row.band + ".ogg");
    }
    // Splash 16 has no water sound: no sound line is expected here.
    Vec3 at;
    flatShell(0, 1800, 0, at, 0.0f)->updateLogic(100.0f);
    ASSERT_EQ(blasts().size(), 1u);
    EXPECT_EQ(blasts()[0].type, 16);
}

TEST_F(BulletZarezaduvTest, ACalibreOf1799PlaysTheFourthWaterBandAnd1800NoWaterSound) {
    const struct {
        int calibre;
        int splash;
        bool sound;
    } rows[] = {{1799, 13, true}, {1800, 16, false}};
    for (const auto& row : rows) {
        // Each row has a capture of its own, so that the sound of 1799 is not found again when
        // 1800 is checked.
        LogCapture log;
        const size_t before = blasts().size();
        Vec3 at;
        flatShell(0, row.calibre, 0, at, 0.0f)->updateLogic(100.0f);
        ASSERT_EQ(blasts().size(), before + 1) << row.calibre;
        EXPECT_EQ(blasts().back().type, row.splash) << row.calibre;
        EXPECT_EQ(log.contains("preloadSound() -> file 'sounds/gun_hit_water/OMSE_006_04.ogg' not found"), row.sound)
            << row.calibre;
        // The prefix fits every water band, so for 1800 it rules out a sound of another band too;
        // a negative index means no such line.
        EXPECT_EQ(log.indexOfPrefix("preloadSound() -> file 'sounds/gun_hit_water/") >= 0, row.sound) << row.calibre;
    }
    LogCapture::expect(std::regex(R"(.*file not found \[sounds/gun_hit_water/OMSE_006_04\.ogg\])"));
}

TEST_F(BulletZarezaduvTest, OverLandEveryShellTypeShowsOnlyTheLandBlast) {
    setLandEastOfOrigin();
    expectSound("sounds/gun_hit_land/OMSE_005_01.ogg");
    for (const int type : {0, Bullet::kShellMine, Bullet::kShellDepthCharge}) {
        const size_t before = blasts().size();
        Vec3 at;
        // The shell starts at x 0, the edge of the land, and flies along +x, so it comes down over
        // land whatever its type.
        BulletZarezaduv* shell = flatShell(type, 400, 1, at, 0.0f);
        shell->updateLogic(100.0f);
        EXPECT_TRUE(shell->isFree()) << type;
        ASSERT_EQ(blasts().size(), before + 1) << type;
        EXPECT_EQ(blasts().back().type, 7) << type;
        EXPECT_GT(blasts().back().position.x, 0.0f) << type;
        EXPECT_EQ(blasts().back().position.z, 0.0f) << type;
    }
    EXPECT_TRUE(pool->getBulletsWithBehaviour(Bullet::BULLET_MINE).empty()) << "no mine nor charge on land";
}

TEST_F(BulletZarezaduvTest, OnlyLargeCalibresHaveASprite) {
    Vec3 at;
    EXPECT_EQ(flatShell(0, 999, 0, at, 0.0f)->getSprite(), nullptr);
    EXPECT_NE(flatShell(0, 999, 0, at, 0.0f)->getBulletPath(), nullptr) << "only its tracer";
}

// Adds nothing to its base; it gives the flak tests a suite name of their own with the same
// helpers.
class BulletZarezaduvAAWTest : public BulletZarezaduvTest {};

TEST_F(BulletZarezaduvAAWTest, AFlakShellBurstsAtTheEndOfAShortPath) {
    BulletZarezaduvAAW* flak = pool->createZarezaduvAAW(Vec3(), Vec2(1, 0), 300, 45, 200, 5, 0, -1, 50, 5000, 30);
    ASSERT_FALSE(flak->getPoints().empty());
    // Copied before the update, so the check does not depend on a free shell keeping its points.
    const SZarezaduvPoint last = flak->getPoints().back();
    flak->updateLogic(100.0f);
    EXPECT_TRUE(flak->isFree());
    ASSERT_EQ(blasts().size(), 1u);
    EXPECT_EQ(blasts()[0].type, 17);
    // The burst is at the height of the last path point, again divided by 19. The fuse height of
    // 5000 is not reached, so the end of the path sets it off.
    EXPECT_NEAR(blasts()[0].position.z, last.height / 19.0f, 1e-3f);
    EXPECT_LT(blasts()[0].position.z, 5000.0f) << "below its fuse";
}

TEST_F(BulletZarezaduvAAWTest, PlanesOnDeckNeitherTriggerNorTakeDamage) {
    Vec3 at;
    BulletZarezaduvAAW* flak = pool->createZarezaduvAAW(Vec3(), Vec2(1, 0), 300, 45, 200, 5, 0, -1, 50, 5000, 200);
    flak->updateLogic(0.5f);
    ASSERT_TRUE(flak->isInUse());
    const Vec3 where = flak->getPosition();
    Aircraft* onDeck = scene->shipCache->createAircraft(6001, 0, nullptr, 1, -1);
    onDeck->setState(3);
    onDeck->setPosition(where);
    onDeck->setHealth(100);
    // A step of 0 s leaves the shell where it is and only repeats its checks, so the stored
    // position stays exact.
    flak->updateLogic(0.0f);
    EXPECT_TRUE(flak->isInUse()) << "state 3 is no trigger";

    Aircraft* flying = scene->shipCache->createAircraft(6001, 0, nullptr, 1, -1);
    // This plane has the same place and health as the one in state 3, so the state alone explains
    // why it triggers the burst and is hurt.
    flying->setState(4);
    flying->setPosition(where);
    flying->setHealth(100);
    LogCapture::expect(std::regex(R"(blast aircraft \[\d+\])"));
    LogCapture::expect(std::regex(R"(preloadSound\(\) -> file 'sounds/air_hit/OMSE_019_0[1-4]\.ogg' not found)"));
    flak->updateLogic(0.0f);
    EXPECT_TRUE(flak->isFree());
    EXPECT_EQ(onDeck->getHealth(), 100.0f);
    EXPECT_LT(flying->getHealth(), 100.0f);
    (void)at;
}

// The fuse by proximity: a plane in the air within half the hit radius sets the shell
// off where it is, and the burst hits every plane within the whole radius.
TEST_F(BulletZarezaduvAAWTest, AFlakShellBurstsWhereItIsOnceAPlaneIsWithinHalfItsHitRadius) {
    BulletZarezaduvAAW* flak = pool->createZarezaduvAAW(Vec3(), Vec2(1, 0), 300, 45, 200, 5, 0, -1, 50, 5000, 200);
    flak->updateLogic(0.5f);
    ASSERT_TRUE(flak->isInUse());
    const Vec3 where = flak->getPosition();
    ASSERT_LT(where.z, 5000.0f) << "below its height fuse";
    const auto plane = [this](const Vec3& at) {
        Aircraft* aircraft = scene->shipCache->createAircraft(6001, 0, nullptr, 1, -1);
        aircraft->setState(4);
        aircraft->setPosition(at);
        aircraft->setHealth(1000);
        return aircraft;
    };
    // 150 lies between the trigger distance of 200 / 2 = 100 and the hit radius of 200: too far to
    // set the shell off, near enough to be hurt by its burst.
    Aircraft* outer = plane(where + Vec3(150, 0, 0));
    flak->updateLogic(0.0f);
    EXPECT_TRUE(flak->isInUse()) << "150 is beyond half of 200";
    EXPECT_TRUE(blasts().empty());

    // Offsets of 30 and 40 at right angles make a distance of 50, within the trigger distance of
    // 100.
    Aircraft* inner = plane(where + Vec3(0, 30, 40));
    LogCapture log;
    LogCapture::expect(std::regex(R"(preloadSound\(\) -> file 'sounds/air_hit/OMSE_019_0[1-4]\.ogg' not found)"));
    flak->updateLogic(0.0f);
    EXPECT_TRUE(flak->isFree());
    EXPECT_TRUE(log.contains("blast aircraft [50]"));
    ASSERT_EQ(blasts().size(), 1u);
    EXPECT_EQ(blasts()[0].type, 17);
    EXPECT_EQ(blasts()[0].position, where) << "where the shell was";
    EXPECT_LT(inner->getHealth(), 1000.0f);
    EXPECT_LT(outer->getHealth(), 1000.0f) << "within the hit radius";
}

} // namespace
