/*
 * Checks the hint finger's rest pose, its press and lift, the repeating tap and the switch between
 * hands. The tests start an animation on a finger in the running scene, step the director by fixed
 * times and compare position and opacity at the turning points. The checks therefore depend on the
 * animation's exact timing as well as on its end poses.
 */
#include "missions/HintFingerTouch.h"

#include "HintFixture.h"
#include "engine/Sprite.h"

#include <gtest/gtest.h>

namespace {

using engine::Vec2;

class HintFingerTouchTest : public HintFixture {
protected:
    // ASSERT_NE returns without a value and so cannot be used in a function with a result; a
    // failed creation is recorded here and handed on as null, which each test must assert before
    // using the hint.
    HintFingerTouch* addFinger() {
        HintFingerTouch* hint = HintFingerTouch::create();
        EXPECT_NE(hint, nullptr);
        if (hint) {
            scene->addChild(hint);
        }
        return hint;
    }
};

void expectAt(const engine::Sprite* sprite, const Vec2& at, uint8_t opacity) {
    EXPECT_NEAR(sprite->getPosition().x, at.x, 1e-3f);
    EXPECT_NEAR(sprite->getPosition().y, at.y, 1e-3f);
    EXPECT_EQ(sprite->getOpacity(), opacity);
}

TEST_F(HintFingerTouchTest, AFingerOverItsShadowRestsAsALeftHand) {
    HintFingerTouch* hint = addFinger();
    ASSERT_NE(hint, nullptr);
    ASSERT_EQ(hint->getChildren().size(), 2u);
    EXPECT_EQ(hint->getChildren()[0], hint->getShadow()) << "the shadow is drawn under the finger";
    EXPECT_EQ(hint->getChildren()[1], hint->getFinger());
    EXPECT_TRUE(hint->isCascadeOpacityEnabled());
    EXPECT_EQ(hint->getShadow()->getColor(), engine::Color3B(0, 0, 0));
    expectAt(hint->getShadow(), Vec2(20, 10), 128);
    expectAt(hint->getFinger(), Vec2(0, 0), 255);
    EXPECT_FALSE(hint->isRightHand());
    EXPECT_FLOAT_EQ(hint->getFinger()->getScaleX(), 1.0f);
}

TEST_F(HintFingerTouchTest, APressStaysDownAndALiftEndsAtRestAndTransparent) {
    HintFingerTouch* hint = addFinger();
    ASSERT_NE(hint, nullptr);
    hint->touch();
    EXPECT_EQ(hint->getFinger()->getOpacity(), 0) << "a press starts from nothing";
    frames(1.0f);
    expectAt(hint->getFinger(), Vec2(0, -20), 255);
    // The shadow closes in on the pressed finger: its offset from the finger shrinks from (20, 10)
    // at rest to (0, 10), and its opacity rises from 128 to 255.
    expectAt(hint->getShadow(), Vec2(0, -10), 255);
    hint->untouch();
    frames(0.4f);
    expectAt(hint->getFinger(), Vec2(0, 0), 0);
    expectAt(hint->getShadow(), Vec2(20, 10), 0);
}

TEST_F(HintFingerTouchTest, ATapCycleGoesDownAndBackInOnePointOneSeconds) {
    HintFingerTouch* hint = addFinger();
    ASSERT_NE(hint, nullptr);
    // The cycle is 0.4 s down, 0.4 s back and 0.3 s of pause, 1.1 s together.
    hint->touchForever();
    frames(0.4f);
    expectAt(hint->getFinger(), Vec2(0, -20), 255);
    frames(0.4f);
    expectAt(hint->getFinger(), Vec2(0, 0), 0);
    frames(0.3f);
    // The next cycle has begun: half faded in.
    frames(0.1f);
    EXPECT_NEAR(hint->getFinger()->getOpacity(), 128, 2);
    // Passing the shadow's own opacity leaves only its position under test: 0.1 s into the cycle
    // it is still at rest.
    expectAt(hint->getShadow(), Vec2(20, 10), hint->getShadow()->getOpacity());
}

TEST_F(HintFingerTouchTest, SwitchingHandsMirrorsWithoutRestartingTheAnimation) {
    HintFingerTouch* hint = addFinger();
    ASSERT_NE(hint, nullptr);
    hint->touchForever();
    frames(0.3f);
    // Taken partway through the press, so a restart or a jump caused by the mirroring would show
    // as a different position.
    const Vec2 before = hint->getFinger()->getPosition();
    hint->setRightHand();
    EXPECT_TRUE(hint->isRightHand());
    for (const engine::Sprite* sprite : {hint->getFinger(), hint->getShadow()}) {
        EXPECT_FLOAT_EQ(sprite->getScaleX(), -1.0f);
        EXPECT_FLOAT_EQ(sprite->getScaleY(), 1.0f);
        // Exactly one action means that the switch neither stopped the tap nor started a second
        // one beside it.
        EXPECT_EQ(sprite->getNumberOfRunningActions(), 1u);
    }
    EXPECT_EQ(hint->getFinger()->getPosition(), before);
    // This completes 0.4 s since the tap began, the bottom of the press. Had the switch restarted
    // the cycle, the finger would be only 0.1 s in and half faded.
    frames(0.1f);
    expectAt(hint->getFinger(), Vec2(0, -20), 255);
    hint->setLeftHand();
    EXPECT_FALSE(hint->isRightHand());
    EXPECT_FLOAT_EQ(hint->getShadow()->getScaleX(), 1.0f);
    EXPECT_EQ(hint->getShadow()->getNumberOfRunningActions(), 1u);
}

} // namespace
