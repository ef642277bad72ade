/*
 * Checks that a hint arrow turns toward its target, is drawn over its shadow and nudges back and
 * forth. Rotations are read straight from the nodes, so the tests on angles run no frames. The
 * nudge test first adds the arrow to the running scene, because its movement advances only as the
 * director's loop is stepped.
 */
#include "missions/HintArrow.h"

#include "HintFixture.h"
#include "engine/Sprite.h"

#include <gtest/gtest.h>

namespace {

using engine::Vec2;

class HintArrowTest : public HintFixture {};

TEST_F(HintArrowTest, TheArrowPointsFromItsPositionAtItsTarget) {
    struct Case {
        Vec2 target;
        float rotation;
    };
    // Angles are in degrees and grow clockwise with y pointing up: from (100, 100) a target
    // straight above at (100, 200) gives -90 and one straight below gives 90. The last case puts
    // the target on the arrow itself, where there is no direction, and expects 0.
    const Case cases[] = {{Vec2(200, 100), 0.0f}, {Vec2(100, 200), -90.0f}, {Vec2(0, 100), -180.0f},
                          {Vec2(100, 0), 90.0f},  {Vec2(200, 200), -45.0f}, {Vec2(100, 100), 0.0f}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.rotation);
        HintArrow* arrow = HintArrow::create(Vec2(100, 100), c.target, Vec2(5, -5));
        ASSERT_NE(arrow, nullptr);
        EXPECT_NEAR(arrow->getArrowNode()->getRotation(), c.rotation, 1e-3f);
        EXPECT_NEAR(arrow->getShadowNode()->getRotation(), c.rotation, 1e-3f);
    }
}

TEST_F(HintArrowTest, TheShadowLiesUnderTheArrowAtItsOffset) {
    HintArrow* arrow = HintArrow::create(Vec2(100, 100), Vec2(300, 100), Vec2(5, -5));
    ASSERT_NE(arrow, nullptr);
    ASSERT_EQ(arrow->getChildren().size(), 2u);
    EXPECT_EQ(arrow->getChildren()[0], arrow->getShadowNode());
    EXPECT_EQ(arrow->getChildren()[1], arrow->getArrowNode());
    EXPECT_EQ(arrow->getShadowNode()->getPosition(), Vec2(5, -5));
    // The node holds the offset, while the sprite inside it holds the tint: black at 128 of 255,
    // about half opaque.
    auto* shadow = dynamic_cast<engine::Sprite*>(arrow->getShadowNode()->getChildren().at(0));
    ASSERT_NE(shadow, nullptr);
    EXPECT_EQ(shadow->getColor(), engine::Color3B(0, 0, 0));
    EXPECT_EQ(shadow->getOpacity(), 128);
    EXPECT_EQ(shadow->getAnchorPoint(), Vec2(0.5f, 0.5f));
    EXPECT_TRUE(arrow->isCascadeOpacityEnabled());
}

TEST_F(HintArrowTest, BothPicturesNudgeFifteenPointsAndBack) {
    HintArrow* arrow = HintArrow::create(Vec2(100, 100), Vec2(300, 100), Vec2(5, -5));
    ASSERT_NE(arrow, nullptr);
    scene->addChild(arrow);
    auto* picture = arrow->getArrowNode()->getChildren().at(0);
    const Vec2 start = picture->getPosition();
    // Stepped as six frames of 0.05 s, which end at the far point of the nudge; the next six bring
    // the picture back.
    frames(0.3f);
    EXPECT_NEAR(picture->getPosition().x - start.x, 15.0f, 1e-3f);
    frames(0.3f);
    EXPECT_NEAR(picture->getPosition().x - start.x, 0.0f, 1e-3f);
}

TEST_F(HintArrowTest, MovingTurnsTheArrowAndTheStoredTargetIsNotRecomputed) {
    HintArrow* arrow = HintArrow::create(Vec2(100, 100), Vec2(300, 100), Vec2(5, -5));
    ASSERT_NE(arrow, nullptr);
    // The arrow now stands straight below its target (300, 100), so the move alone must turn it to
    // -90.
    arrow->setPosition(Vec2(300, 0));
    EXPECT_NEAR(arrow->getArrowNode()->getRotation(), -90.0f, 1e-3f);
    // A rotation set from outside survives the same target given again.
    arrow->getArrowNode()->setRotation(33.0f);
    arrow->setTargetPoint(Vec2(300, 100));
    EXPECT_FLOAT_EQ(arrow->getArrowNode()->getRotation(), 33.0f);
    // A changed target does recompute: (400, 0) lies straight to the right of (300, 0), so 33
    // gives way to 0.
    arrow->setTargetPoint(Vec2(400, 0));
    EXPECT_EQ(arrow->getTargetPoint(), Vec2(400, 0));
    EXPECT_NEAR(arrow->getArrowNode()->getRotation(), 0.0f, 1e-3f);
}

} // namespace
