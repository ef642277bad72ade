/*
 * Checks the aiming marks drawn on the sea for the player's guns. A mark is stored under a turret
 * index and a second number, and is placed at a world point converted to the isometric layer. From
 * then on it keeps its place relative to the turret, so update() moves it when the ship turns or
 * sails. The tests cover which ships may have marks, how marks follow and replace one another, and
 * what happens to bad indices. The small vector helpers rebuild the turret's view of a point
 * independently of the code under test.
 */
#include "battle/view/GuiBulletMarks.h"

#include "LogCapture.h"
#include "RunningBattleFixture.h"
#include "battle/view/GameCamera.h"
#include "battle/world/ComponentFireControl.h"
#include "battle/world/ComponentTurret.h"
#include "battle/world/Ship.h"
#include "battle/world/SpawnPoint.h"
#include "engine/Sprite.h"
#include "engine/SpriteFrame.h"
#include "engine/SpriteFrameCache.h"
#include "foundation/Options.h"

#include <gtest/gtest.h>

namespace {

using engine::Vec2;

float dot(const Vec2& a, const Vec2& b) { return a.x * b.x + a.y * b.y; }
// Positive when b lies counter-clockwise of a, which makes it the sideways part of an offset,
// measured to the left.
float cross(const Vec2& a, const Vec2& b) { return a.x * b.y - a.y * b.x; }

// Marks of the player's destroyer 1101 or battleship 1141, each with a primary gun on
// turret 0; the mark's frame is present.
class GuiBulletMarksTest : public RunningBattleFixture {
protected:
    std::vector<std::string> gameDataFiles() const override {
        return {"kvr_dbase_battle.sql", "kvr_dbase_ballistics.sql", "kvr_dbase_blasts.sql",
                "kvr_dbase_bullet_marks.sql"};
    }

    void SetUp() override {
        RunningBattleFixture::SetUp();
        openSea();
        engine::SpriteFrameCache::getInstance()->addSpriteFrame(
            engine::SpriteFrame::createWithTexture(nullptr, engine::Rect(0, 0, 8, 8)), GuiBulletMarks::kMarkFrame);
        marks = GuiBulletMarks::create(scene);
        ASSERT_NE(marks, nullptr);
        // The marks object is not given a parent here, so the fixture holds its own reference and
        // releases it before the base class takes the battle down.
        marks->retain();
    }

    void TearDown() override {
        marks->release();
        RunningBattleFixture::TearDown();
    }

    Ship* playerShip(int serial) {
        Ship* ship = scene->createShip(serial, scene->playerTeam, "Own", SpawnPoint(Vec2(100, 50), 0));
        // Marks are accepted for the player's ship, so creating the ship alone would not be
        // enough.
        scene->setPlayerShipID(ship->getLocalID());
        return ship;
    }

    // The mark's world point seen from the turret, in the turret's frame.
    static Vec2 seenFromTurret(const ComponentTurret* turret, const Vec2& point) {
        const Vec2 d = point - turret->getWorldPosition();
        const Vec2 ahead = turret->getWorldDirection();
        // The first part runs along the barrel and the second to its left. With the turret facing
        // (0, 1), an offset of (10, 20) becomes (20, -10): 20 ahead and 10 to the right.
        return Vec2(dot(d, ahead), cross(ahead, d));
    }

    GuiBulletMarks* marks = nullptr;
};

TEST_F(GuiBulletMarksTest, ADestroyerMarksOnlyWhenItsPlayerAimsByHand) {
    playerShip(1101);
    marks->addMark(0, 1, Vec2(400, 300));
    EXPECT_EQ(marks->getMarkCount(), 0u) << "simple moves steer the destroyer";
    // With simple moves disabled the same call is accepted, so the option alone decides for this
    // ship.
    Options::GetInstance()->SetOption(Options::STORE_DISABLE_SIMPLE_MOVE, true);
    marks->addMark(0, 1, Vec2(400, 300));
    ASSERT_EQ(marks->getMarkCount(), 1u);
    Options::GetInstance()->SetOption(Options::STORE_DISABLE_SIMPLE_MOVE, false);
    // The condition is tested again on update, so marks already placed disappear when the option
    // changes back.
    marks->update(kFrame);
    EXPECT_EQ(marks->getMarkCount(), 0u) << "the ship no longer qualifies";
}

TEST_F(GuiBulletMarksTest, ABattleshipsMarksTurnWithItsTurretAndANewSalvoReplacesTheSameKeys) {
    Ship* ship = playerShip(1141);
    const ComponentTurret* turret = ship->getFireControl()->getTurret(0);
    ASSERT_NE(turret, nullptr);
    const Vec2 first(400, 300);
    marks->addMark(0, 1, first);
    marks->addMark(0, 2, Vec2(500, 100));
    ASSERT_EQ(marks->getMarkCount(), 2u);
    const GuiBulletMarks::BulletMark* mark = marks->getMark(0, 1);
    ASSERT_NE(mark, nullptr);
    EXPECT_EQ(mark->sprite->getPosition(), scene->camera->worldToIsometry(first));
    EXPECT_EQ(mark->sprite->getColor(), engine::Color3B(50, 250, 250));
    // Taken before the ship moves, as the reference for where the mark must appear afterwards.
    const Vec2 before = seenFromTurret(turret, first);

    // Turning and shifting together catches a mark that follows only one of the two.
    ship->setAngle(ship->getAngle() + 90.0f);
    ship->setWorldPosition(Vec2(150, 80));
    marks->update(kFrame);
    // Back from the isometric layer: the mark sits where the turned turret sees it as before.
    const Vec2 moved = mark->sprite->getPosition();
    // The reverse of seenFromTurret(): (-y, x) is the turret's direction turned a quarter to the
    // left. For the example there, 20 * (0, 1) - 10 * (-1, 0) gives back (10, 20).
    const Vec2 expected = turret->getWorldPosition() + before.x * turret->getWorldDirection() +
                          before.y * Vec2(-turret->getWorldDirection().y, turret->getWorldDirection().x);
    const Vec2 iso = scene->camera->worldToIsometry(expected);
    EXPECT_NEAR(moved.x, iso.x, 0.05f);
    EXPECT_NEAR(moved.y, iso.y, 0.05f);

    // The sprite is copied out and retained first, because replacing the mark drops it and the
    // checks below still need it.
    engine::Sprite* old = mark->sprite;
    old->retain();
    marks->addMark(0, 1, Vec2(300, 300));
    EXPECT_EQ(marks->getMarkCount(), 2u) << "the same key is replaced";
    EXPECT_EQ(old->getParent(), nullptr) << "the old mark left the world";
    EXPECT_NE(marks->getMark(0, 1)->sprite, old);
    old->release();

    // Unlike the option above, hiding clears the marks at once, without waiting for an update.
    marks->setVisible(false);
    EXPECT_EQ(marks->getMarkCount(), 0u) << "hiding clears";
}

TEST_F(GuiBulletMarksTest, ATurretIndexOutsideTheFortyIsIgnoredWithOneLine) {
    playerShip(1141);
    LogCapture log;
    LogCapture::expect("GuiBulletMarks::addMark() -> turret index out of range [40]");
    marks->addMark(40, 1, Vec2(400, 300));
    // Valid indices run from 0 to 39. -1 is refused like 40, and the second call with 40 must not
    // repeat the log line.
    marks->addMark(-1, 1, Vec2(400, 300));
    marks->addMark(40, 2, Vec2(400, 300));
    EXPECT_EQ(log.count("GuiBulletMarks::addMark() -> turret index out of range [40]"), 1u) << "once";
    EXPECT_EQ(marks->getMarkCount(), 0u);
    // A lookup with a bad index gives null, the same as for a mark that does not exist.
    EXPECT_EQ(marks->getMark(40, 1), nullptr);
    marks->addMark(0, 1, Vec2(400, 300));
    EXPECT_EQ(marks->getMarkCount(), 1u) << "good indices still mark";
}

} // namespace
