/*
 * Steers a ship through the rudder pad by touches, orders and frames, and checks the target
 * heading, the order sent to the controller and the marks drawn in the world. Finger turns,
 * inertia, hub taps and steering to a point all move one target, which is kept within half a turn
 * of the current heading. The pad's setters take degrees clockwise from north, while the target
 * getter gives ten times as much, so 1780 means 178 degrees. Ship angles run the other way: a pad
 * heading of -30 is a ship angle of 30. Inertia, steering and marks advance with the director's
 * frames.
 */
#include "battle/view/RudderPad.h"

#include "PadFixture.h"
#include "battle/view/UIArcSprite.h"
#include "battle/view/UIPolyPath.h"
#include "engine/Sprite.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>

namespace {

using engine::Vec2;

class RudderPadTest : public PadFixture {
protected:
    void SetUp() override {
        PadFixture::SetUp();
        ship = makePlayer(kDestroyer, Vec2(1000, 250), 0.0f);
        pad = show(RudderPad::create(scene));
        ASSERT_NE(pad, nullptr);
        // Fixes half the side of the touch area, on which the edge cases and the choice of touch
        // points below depend.
        pad->touchRadius = 140.0f;
        frame(0.05f);
    }

    // A finger on the wheel's circle of radius 100 at `degrees` (counter-clockwise from +x).
    engine::Touch* fingerAt(float degrees) { return touchAt(pad, onCircle(degrees)); }
    static Vec2 onCircle(float degrees) {
        const float a = degrees * 3.14159265f / 180.0f;
        return Vec2(100.0f * std::cos(a), 100.0f * std::sin(a));
    }

    Ship* ship = nullptr;
    RudderPad* pad = nullptr;
};

TEST_F(RudderPadTest, TheTargetIsUnwrappedToWithinHalfATurnOfTheHeading) {
    const struct {
        float target;
        float current;
        float expected;
    } rows[] = {{350, 10, -100}, {-350, -10, 100}, {170, 10, 1700}, {10, 350, 3700}};
    for (const auto& row : rows) {
        // Back to 0 first, so that the last row's heading plays no part in unwrapping this target.
        // In the first row 350 is 340 degrees from a heading of 10, so it becomes -10 and reads
        // -100; in the last, 10 seen from 350 becomes 370.
        pad->setRotationCurrent(0);
        pad->setRotationTarget(row.target);
        pad->setRotationCurrent(row.current);
        EXPECT_FLOAT_EQ(pad->getRotationTarget(), row.expected) << row.target << " from " << row.current;
    }
    // Headings give directions clockwise from north.
    pad->setRotationTarget(90);
    EXPECT_NEAR(pad->getDirectionTarget().x, 1.0f, 1e-6f);
    EXPECT_NEAR(pad->getDirectionTarget().y, 0.0f, 1e-6f);
}

TEST_F(RudderPadTest, TheTouchSquareIsStrict) {
    const struct {
        Vec2 at;
        bool taken;
    } rows[] = {{{140, 0}, false}, {{139, 0}, true}, {{0, -140}, false}, {{-139.5f, 139.5f}, true}};
    // Each axis is compared on its own: the corner (-139.5, 139.5) is some 197 from the centre and
    // still taken, while 140 on one axis is already out.
    for (const auto& row : rows) {
        EXPECT_EQ(pad->onTouchBegan(touchAt(pad, row.at), nullptr), row.taken) << row.at.x << ", " << row.at.y;
        // Lets go of the pad, so that each row starts with no finger down.
        pad->onTouchCancelled(nullptr, nullptr);
    }
    pad->setVisible(false);
    EXPECT_FALSE(pad->onTouchBegan(touchAt(pad, Vec2()), nullptr));
}

TEST_F(RudderPadTest, AFingerTurnStopsAt178DegreesAndLosesItsInertia) {
    engine::Touch* touch = fingerAt(0);
    ASSERT_TRUE(pad->onTouchBegan(touch, nullptr));
    EXPECT_FALSE(pad->isIdle());
    // 1000 degrees of finger clockwise would be 200 degrees of target.
    for (int i = 1; i <= 100; ++i) {
        frame(0.02f);
        // Steps of 10 degrees keep the finger's direction unambiguous where its angle wraps round.
        // The target follows at a fifth of the finger's turn.
        moveTo(pad, touch, onCircle(-10.0f * static_cast<float>(i)));
        pad->onTouchMoved(touch, nullptr);
    }
    // The stop lies just short of the half turn, past which unwrapping would turn the target to
    // the other side: 182 would become -178.
    EXPECT_FLOAT_EQ(pad->getRotationTarget(), 1780.0f);
    EXPECT_EQ(pad->getRotationSpeed(), 0.0f);
    pad->onTouchEnded(touch, nullptr);
    EXPECT_TRUE(controller->angles.empty()) << "a turn is no hub tap";
}

TEST_F(RudderPadTest, AReleasedFastTurnSlowsBy50DegreesPerSecondSquaredThenIdles) {
    engine::Touch* touch = fingerAt(0);
    ASSERT_TRUE(pad->onTouchBegan(touch, nullptr));
    frame(0.05f);
    moveTo(pad, touch, onCircle(-40));
    pad->onTouchMoved(touch, nullptr);
    // 40 degrees of finger: the target turns 8 degrees and runs on at 40 / 0.05 / 2.
    EXPECT_NEAR(pad->getRotationTarget(), 80.0f, 1e-3f);
    EXPECT_NEAR(pad->getRotationSpeed(), 400.0f, 1e-2f);
    pad->onTouchEnded(touch, nullptr);
    float before = pad->getRotationTarget();
    // Each frame turns by the speed it starts with and then slows: 400 gives 40 in 0.1 s, the next
    // frame 350 gives 35. These are tenths of a degree, so losing 50 in a frame of 0.1 s is 50
    // degrees per second squared.
    for (float expected : {400.0f, 350.0f, 300.0f, 250.0f, 200.0f, 150.0f, 100.0f}) {
        frame(0.1f);
        EXPECT_NEAR(pad->getRotationTarget() - before, expected * 0.1f, 1e-2f) << expected;
        EXPECT_FALSE(pad->isIdle());
        before = pad->getRotationTarget();
    }
    // The last 100 and what float steps leave of it.
    frame(0.1f);
    frame(0.1f);
    EXPECT_EQ(pad->getRotationSpeed(), 0.0f);
    EXPECT_TRUE(pad->isIdle());
}

TEST_F(RudderPadTest, ATapOnTheHubSteersStraightAheadAndSendsAtOnce) {
    // The pad's heading is set to match the ship's by hand, with the sign turned, since no frame
    // runs before the tap to bring them together.
    ship->setAngle(30.0f);
    pad->setRotationCurrent(-30.0f);
    pad->setRotationTarget(20.0f);
    const struct {
        Vec2 at;
        bool steers;
    } rows[] = {{{60, 0}, false}, {{30, -30}, true}};
    // A touch that ends where it began counts as a tap. The first row lies on the pad but outside
    // the hub, so it gives no order.
    for (const auto& row : rows) {
        engine::Touch* touch = touchAt(pad, row.at);
        ASSERT_TRUE(pad->onTouchBegan(touch, nullptr));
        pad->onTouchEnded(touch, nullptr);
        EXPECT_EQ(controller->angles.size(), row.steers ? 1u : 0u) << row.at.x;
    }
    EXPECT_FLOAT_EQ(controller->angles[0], 30.0f);
    // The target of 20 degrees is given up for the current heading of -30, which goes to the
    // controller as 30.
    EXPECT_FLOAT_EQ(pad->getRotationTarget(), -300.0f);
    EXPECT_FALSE(pad->isIdle());
    // The tap also gives the ship a destination 100 units straight ahead, so the pad stays busy
    // after the finger has gone.
    ASSERT_TRUE(ship->hasTargetMove());
    EXPECT_NEAR(ship->getTargetMovePoint().distance(ship->getPosition() + ship->getDirection() * 100.0f), 0.0f, 1e-3f);
}

TEST_F(RudderPadTest, SteeringToAPointTurnsTheTargetAndANearPointIsReachedAtOnce) {
    pad->setTargetPoint(ship->getPosition() + Vec2(3, 4));
    // Setting the point does not test for arrival; the next frame's update does, and it then drops
    // the destination.
    EXPECT_TRUE(ship->hasTargetMove());
    EXPECT_TRUE(pad->isIdle()) << "5 units: too near to steer";
    frame(0.05f);
    EXPECT_FALSE(ship->hasTargetMove()) << "25 < 50 squared units";

    // A point to the east of a ship heading north: the target turns clockwise at 60 degrees a second.
    pad->setTargetPoint(ship->getPosition() + Vec2(500, 0));
    EXPECT_FALSE(pad->isIdle());
    frame(0.1f);
    EXPECT_NEAR(pad->getRotationTarget(), 60.0f, 1e-3f);
    frame(0.1f);
    EXPECT_NEAR(pad->getRotationTarget(), 120.0f, 1e-3f);
    // To the west: back the other way.
    pad->setRotationTarget(0.0f);
    // The target was put back to 0, so one frame's step shows by itself: 60 degrees a second for
    // 0.1 s is 6 degrees, read as -60.
    pad->setTargetPoint(ship->getPosition() + Vec2(-500, 10));
    frame(0.1f);
    EXPECT_NEAR(pad->getRotationTarget(), -60.0f, 1e-3f);
}

TEST_F(RudderPadTest, TheMarksShowFromATenthOfADegreeAndAreOpaqueFromFour) {
    const struct {
        float difference;
        int opacity;
    } rows[] = {{0.0f, 0}, {0.1f, 0}, {0.2f, 12}, {2.0f, 128}, {4.0f, 255}, {90.0f, 255}};
    // The ship heads for 0, so the target is the difference itself. From above 0.1 the opacity
    // grows in proportion, 255 * difference / 4: 2 degrees give about 128, 0.2 about 12. At 0.1
    // the marks are still fully hidden.
    for (const auto& row : rows) {
        pad->setRotationTarget(row.difference);
        frame(0.05f);
        EXPECT_NEAR(pad->getMarkNode()->getOpacity(), row.opacity, 1) << row.difference;
        EXPECT_NEAR(pad->getPath()->getOpacity(), row.opacity, 1) << row.difference;
        EXPECT_NEAR(pad->getArrowNode()->getOpacity(), row.opacity, 1) << row.difference;
    }
    EXPECT_TRUE(pad->getMarkNode()->isVisible());
    EXPECT_FALSE(pad->getCrossSprite()->isVisible()) << "no destination";
    EXPECT_EQ(pad->getMarkNode()->getParent(), scene->worldLayer2d);
    // A quarter turn: points every 10 degrees round the circle, then the end point.
    const int points = pad->getPath()->getPointCount();
    EXPECT_GE(points, 4);
    EXPECT_LE(points, 38);
    // The arc's length is an angle in radians, about 1.571 for the quarter turn.
    EXPECT_NEAR(pad->getArc()->getLength(), 90.0f * 0.017453292f, 1e-4f);

    // Almost the largest turn, and the other way round: the number of points has to stay within
    // the same bound.
    pad->setRotationTarget(-179.0f);
    frame(0.05f);
    EXPECT_LE(pad->getPath()->getPointCount(), 38);
}

TEST_F(RudderPadTest, ATargetThatIsNoNumberIsLoggedAndNeverSent) {
    LogCapture log;
    const float nan = std::numeric_limits<float>::quiet_NaN();
    pad->setRotationCurrent(-30.0f);
    pad->setRotationTarget(nan);
    // The update puts the current heading in place of the bad target, so -30 reads as -300, and
    // stops any turning.
    frame(0.05f);
    EXPECT_TRUE(log.contains("Error! rotation NAN!"));
    EXPECT_FLOAT_EQ(pad->getRotationTarget(), -300.0f) << "back on the ship's heading";
    EXPECT_EQ(pad->getRotationSpeed(), 0.0f);

    // The ship's own heading is no number either: a hub tap sends nothing, and the
    // pad steers by nothing.
    pad->setRotationCurrent(nan);
    engine::Touch* touch = touchAt(pad, Vec2(10, 10));
    ASSERT_TRUE(pad->onTouchBegan(touch, nullptr));
    pad->onTouchEnded(touch, nullptr);
    EXPECT_TRUE(controller->angles.empty());
    // Drops any destination, so that the frame below has no point to steer for. With the heading
    // unusable too, the target falls back to 0.
    ship->resetTargetMove();
    frame(0.05f);
    EXPECT_EQ(log.lines(), (std::vector<std::string>{"Error! rotation NAN!", "Error! rotation NAN!"}));
    EXPECT_EQ(pad->getRotationTarget(), 0.0f);
    EXPECT_TRUE(pad->isIdle()) << "the HUD relays nothing while idle";
}

TEST_F(RudderPadTest, AHintIsMetWithinFiveDegreesAndLetsGoOfTheFinger) {
    pad->setHintDirection(Vec2(1, 0));
    EXPECT_FALSE(pad->isTargetSetToHintDirection());
    frame(0.05f);
    EXPECT_TRUE(pad->getShapeHint()->isVisible());
    // The hint points east, a heading of 90, so 86 is 4 degrees off and within the limit. The
    // initial target of 0 was 90 off.
    pad->setRotationTarget(86.0f);
    EXPECT_TRUE(pad->isTargetSetToHintDirection());
    frame(0.05f);
    EXPECT_FALSE(pad->getShapeHint()->isVisible());
    EXPECT_NEAR(pad->getShapeHint()->getRotation(), 90.0f, 1e-4f);
    pad->resetHintDirection();
    // The target still stands at 86, but without a hint there is nothing to meet.
    EXPECT_FALSE(pad->isTargetSetToHintDirection());
}

TEST_F(RudderPadTest, SilhouettesStandInForAShipOffScreenWhileThePadSteers) {
    ship->setWorldPosition(Vec2(50000, 50000));
    // Inside the touch area but outside the hub, so the finger keeps the pad busy and letting go
    // gives no order that would keep it so.
    engine::Touch* touch = touchAt(pad, Vec2(120, 0));
    ASSERT_TRUE(pad->onTouchBegan(touch, nullptr));
    for (int i = 0; i < 5; ++i) {
        frame(0.05f);
    }
    EXPECT_NEAR(pad->getIndicatorAlpha(), 0.5f, 1e-4f) << "rising by 2 a second";
    EXPECT_TRUE(pad->getShapeTarget()->isVisible());
    EXPECT_TRUE(pad->getShapeCurrent()->isVisible());
    // Half of 255 is 127.5, cut down to 127.
    EXPECT_EQ(pad->getShapeTarget()->getOpacity(), 127);
    pad->onTouchEnded(touch, nullptr);
    frame(0.05f);
    ASSERT_TRUE(pad->isIdle());
    EXPECT_NEAR(pad->getIndicatorAlpha(), 0.46f, 1e-4f) << "falling by 0.8 a second once idle";
    // Twelve frames take off 12 * 0.04 = 0.48, more than the 0.46 left, so the value has to stop
    // at exactly 0.
    for (int i = 0; i < 12; ++i) {
        frame(0.05f);
    }
    EXPECT_EQ(pad->getIndicatorAlpha(), 0.0f);
    EXPECT_FALSE(pad->getShapeTarget()->isVisible());
}

TEST_F(RudderPadTest, WithoutAPlayerShipTheMarksHideAndTheMarksLeaveWithThePad) {
    scene->playerShipID = -1;
    frame(0.05f);
    EXPECT_FALSE(pad->getMarkNode()->isVisible());
    EXPECT_FALSE(pad->getPath()->isVisible());
    // With no ship to take a heading from, the reset must still leave the pad idle.
    pad->resetRotation();
    EXPECT_TRUE(pad->isIdle());
    const size_t before = scene->worldLayer2d->getChildren().size();
    pad->removeFromParent();
    // Drops the references the pool may still hold, so that the layer is counted after the pad has
    // gone.
    engine::AutoreleasePool::getInstance()->clear();
    // The pad hangs three nodes, the mark node among them, on the world layer and not on itself,
    // so they do not go with its own children and it has to remove them.
    EXPECT_EQ(scene->worldLayer2d->getChildren().size(), before - 3);
}

} // namespace
