// Air strikes: the bomb lines, the bombs on land, ships and water, and what the
// caller's team sees.
#include "battle/scene/BulletAirStrike.h"

#include "BulletFixture.h"
#include "PngWriter.h"
#include "battle/scene/BlastCache.h"
#include "battle/view/GameCamera.h"
#include "battle/world/CollisionMap.h"
#include "battle/world/Salvo.h"
#include "engine/DrawNode.h"

#include <gtest/gtest.h>

#include <cmath>

namespace {

using engine::Vec2;
using engine::Vec3;

constexpr int kBattleship = 1004;

class BulletAirStrikeTest : public BulletFixture {
protected:
    void SetUp() override {
        BulletFixture::SetUp();
        LogCapture::expect(std::regex(R"(.*pd_particle/smoke shell_0[23]\.plist.*)"));
    }

    // Land west of x = -40 over the 2000 x 1000 world (a 25 x 5 grid of 80-unit cells).
    void landInTheWest() {
        // Four samples for each pixel, row after row, all zero for open water. The loops below
        // fill columns 0 to 11: twelve cells of 80 units reach from x = -1000 to -1000 + 960 =
        // -40.
        std::vector<uint16_t> samples(25 * 5 * 4, 0);
        for (int row = 0; row < 5; ++row) {
            for (int column = 0; column < 12; ++column) {
                for (int c = 0; c < 4; ++c) {
                    samples[static_cast<size_t>((row * 25 + column) * 4 + c)] = 0xFF;
                }
            }
        }
        ASSERT_TRUE(writeFile(resources.file("west_collision.png"), writeRgbaPng(25, 5, samples)));
        // The scene holds a plain pointer, so the old map is deleted before the new one takes its
        // place. The size is 2000 by 500 because the map works at the halved isometric height of
        // the 1000-unit world.
        delete scene->collisionMap;
        scene->collisionMap = new CollisionMap(resources.file("west_collision.png"), engine::Size(2000, 500));
        // These are the two spots where the land test puts its ships.
        ASSERT_TRUE(scene->getCollision(Vec2(-250, 0)));
        ASSERT_FALSE(scene->getCollision(Vec2(250, 0)));
    }

    // Steps the pool to `seconds` after the call in frames of 0.1 s.
    void runFor(float seconds) {
        // Rounding keeps the frame count exact: a product a hair under a whole number would lose a
        // frame if it were only truncated. 2.5 s gives 25 frames.
        for (int i = 0; i < static_cast<int>(std::lround(seconds * 10.0f)); ++i) {
            pool->update(0.1f);
        }
    }

    // The blast list keeps growing through a test, so this counts from the start of the test and
    // not from the last runFor.
    int countBlasts(int type) const {
        int n = 0;
        for (const BlastCache::Blast& blast : scene->blastCache->getBlasts()) {
            n += blast.type == type ? 1 : 0;
        }
        return n;
    }
};

TEST_F(BulletAirStrikeTest, FiveLinesOfFiftyBombsAlternateSidesOfTheirLines) {
    BulletAirStrike* strike = pool->createAirStrike(Vec2(0, 1), Vec2(100, 50), 0, -1);
    EXPECT_FLOAT_EQ(strike->getAngle(), 1.5707964f);
    EXPECT_FLOAT_EQ(strike->getLifeTime(), 20.0f);
    EXPECT_FLOAT_EQ(strike->getDamage(), 2000.0f);
    EXPECT_EQ(strike->getCalibre(), 500);
    EXPECT_EQ(strike->getShellType(), 9);
    EXPECT_EQ(strike->getPosition(), Vec3(100, 50, 0));
    // Here x and y are separate settings of a line: the places below run over the same stretch of
    // x whatever offset.x is, and only offset.y shifts them sideways.
    const Vec2 offsets[] = {Vec2(0, 0), Vec2(0.5f, 0.2f), Vec2(0.5f, -0.2f), Vec2(0.2f, 0.4f), Vec2(0.2f, -0.4f)};
    ASSERT_EQ(strike->getBombLines().size(), 5u);
    for (size_t l = 0; l < 5; ++l) {
        const BulletAirStrike::BombLine& line = strike->getBombLines()[l];
        EXPECT_EQ(line.offset, offsets[l]) << "line " << l;
        ASSERT_EQ(line.places.size(), 50u);
        // Fifty places with a step of 0.04, each in the middle of its slice of the range -1 to 1:
        // -1 + 0.02 = -0.98 is the first and 0.98 the last.
        EXPECT_FLOAT_EQ(line.places.front().x, -0.98f);
        EXPECT_FLOAT_EQ(line.places.back().x, 0.98f);
        for (size_t i = 0; i < 50; ++i) {
            // A place's y is on twice the scale of the line's offset, so it is halved first. On
            // the line with offset 0.2, a y of 0.35 gives 0.175 - 0.2 = -0.025, the side of the
            // even bombs.
            const float lateral = line.places[i].y / 2.0f - line.offset.y;
            EXPECT_EQ(lateral < 0.0f, i % 2 == 0) << "line " << l << " bomb " << i;
            EXPECT_GE(std::fabs(lateral), 0.025f - 1e-6f);
            EXPECT_LE(std::fabs(lateral), 0.0625f + 1e-6f);
        }
    }
    EXPECT_TRUE(strike->isScheduled("sound"));
}

TEST_F(BulletAirStrikeTest, TheCentreLineDropsFirstAndTheStripIsDoneAfterTwoAndAHalfSeconds) {
    pool->createAirStrike(Vec2(1, 0), Vec2(0, 0), 1, -1);
    runFor(8.0f);
    EXPECT_TRUE(scene->blastCache->getBlasts().empty()) << "nothing before the bombers arrive";
    // Slightly more than a frame, so that rounding in the eighty added steps of 0.1 s cannot leave
    // the clock just short of 8.1 s.
    pool->update(0.11f);
    EXPECT_EQ(scene->blastCache->getBlasts().size(), 3u) << "three bombs of the centre line";
    for (const BlastCache::Blast& blast : scene->blastCache->getBlasts()) {
        // 43.75 is midway between 25 and 62.5; the tolerance is half that span, 18.75, plus 0.01
        // for rounding.
        EXPECT_NEAR(std::fabs(blast.position.y), 43.75f, 18.76f) << "25 to 62.5 units off the line";
        // With 500 units to each side of the target the first three places, -0.98, -0.94 and
        // -0.90, fall at -490, -470 and -450. A fourth would be at -430 and fail.
        EXPECT_LT(blast.position.x, -440.0f);
        EXPECT_EQ(blast.bullet, nullptr);
    }
    runFor(2.5f);
    // Five lines of fifty bombs, and with no ship or land about, all of them end as the same water
    // blast.
    EXPECT_EQ(countBlasts(14), 250) << "every bomb in the water";
}

TEST_F(BulletAirStrikeTest, BombsOnLandShowLandBlastsAndNeverHitTheShipsThere) {
    landInTheWest();
    Ship* onLand = make(1, kBattleship, Vec2(-250, 0));
    Ship* atSea = make(1, kBattleship, Vec2(250, 0));
    pool->createAirStrike(Vec2(1, 0), Vec2(0, 0), 0, -1);
    runFor(11.0f);
    EXPECT_FLOAT_EQ(onLand->getHealth(), onLand->getTotalHealth());
    EXPECT_LT(atSea->getHealth(), atSea->getTotalHealth());
    EXPECT_GT(countBlasts(7), 0);
    EXPECT_GT(countBlasts(8), 0);
    // The centre line lies inside the collision image; the outer lines partly beyond it.
    for (const BlastCache::Blast& blast : scene->blastCache->getBlasts()) {
        // The next lines lie 200 units off the centre and their bombs stray by at most 62.5, so
        // 100 separates them cleanly from the centre line.
        if (std::fabs(blast.position.y) > 100.0f) {
            continue;
        }
        if (blast.position.x < -40.0f) {
            EXPECT_EQ(blast.type, 7) << "at x " << blast.position.x;
        } else {
            // At sea a bomb may strike the ship or the water, so the only thing ruled out is the
            // land blast.
            EXPECT_NE(blast.type, 7) << "at x " << blast.position.x;
        }
    }
    // Each bomb shows exactly one blast, whether it meets land, a ship or water.
    EXPECT_EQ(scene->blastCache->getBlasts().size(), 250u);
}

TEST_F(BulletAirStrikeTest, ABombNearAShipOfTheCallersOwnTeamHitsIt) {
    // The outermost bombs fall about 462 units from the centre line, so a caller at y = 800 stays
    // out of reach.
    Ship* caller = make(0, kBattleship, Vec2(900, 800));
    Ship* friendly = make(0, kBattleship, Vec2(0, 0));
    pool->createAirStrike(Vec2(1, 0), Vec2(0, 0), 0, caller->getLocalID());
    // Up to the first bomb on the ship.
    const float total = friendly->getTotalHealth();
    // Stops at the first loss of health, so that the last salvo and the loss can be compared. If
    // nothing hits within 11 s the loop ends and the salvo checks below fail.
    for (int i = 0; i < 110 && friendly->getHealth() == total; ++i) {
        pool->update(0.1f);
    }
    const Salvo* salvo = scene->shipCache->getSalvoByID(friendly->getLastSalvoID());
    ASSERT_NE(salvo, nullptr);
    EXPECT_EQ(salvo->shooterShipID, caller->getLocalID());
    EXPECT_NEAR(salvo->damage, 2000, 200) << "a bomb carries the strike's damage";
    EXPECT_NEAR(total - friendly->getHealth(), static_cast<float>(salvo->damage), 1.0f) << "one bomb so far";
    runFor(11.0f);
    EXPECT_FLOAT_EQ(caller->getHealth(), caller->getTotalHealth()) << "far from every line";
}

TEST_F(BulletAirStrikeTest, AServerStrikeDropsNothingItself) {
    Ship* ship = make(1, kBattleship, Vec2(0, 0));
    BulletAirStrike* strike = pool->createAirStrike(Vec2(1, 0), Vec2(0, 0), 1, -1);
    // Marked before the first update, so the strike never runs a frame as a local one.
    pool->setServerBullet(strike, 77);
    runFor(11.0f);
    EXPECT_TRUE(scene->blastCache->getBlasts().empty());
    EXPECT_FLOAT_EQ(ship->getHealth(), ship->getTotalHealth());
    // 11 s and 9 s add up to the 20 s life time of a strike.
    runFor(9.0f);
    EXPECT_TRUE(strike->isFree()) << "it ends by its life time";
}

TEST_F(BulletAirStrikeTest, OnlyThePlayersTeamSeesTheTargetMarker) {
    auto markers = [this] {
        std::vector<engine::DrawNode*> found;
        for (engine::Node* child : scene->worldLayer2d->getChildren()) {
            if (auto* node = dynamic_cast<engine::DrawNode*>(child)) {
                found.push_back(node);
            }
        }
        return found;
    };
    // The layer may already hold draw nodes, so the strikes are judged by what they add.
    const size_t before = markers().size();
    pool->createAirStrike(Vec2(1, 0), Vec2(0, 0), 1, -1);
    EXPECT_EQ(markers().size(), before) << "an enemy strike";
    pool->createAirStrike(Vec2(1, 0), Vec2(10, 20), 0, -1);
    ASSERT_EQ(markers().size(), before + 1);
    engine::DrawNode* marker = markers().back();
    EXPECT_EQ(marker->getOpacity(), 20);
    EXPECT_EQ(marker->getLocalZOrder(), 2);
    ASSERT_EQ(marker->getShapes().size(), 1u);
    // The radius matches the 500 units the bomb lines reach from the target; at half height the
    // circle appears as an ellipse 1000 wide and 500 high.
    EXPECT_FLOAT_EQ(marker->getShapes()[0].radius, 500.0f);
    EXPECT_EQ(marker->getShapes()[0].segments, 36u);
    EXPECT_FLOAT_EQ(marker->getShapes()[0].scaleY, 0.5f);
    EXPECT_EQ(marker->getPosition(), scene->camera->worldToIsometry(Vec2(10, 20)));
}

} // namespace
