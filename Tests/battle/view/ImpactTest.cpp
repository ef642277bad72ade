/*
 * Drives an impact sprite by hand through `update` and checks which frame it shows, when it stops
 * and when it hides. The fixture registers a short animation in the shared engine caches, so a
 * start by name and a start by animation object both find the same three frames.
 */
#include "battle/view/Impact.h"

#include "engine/Animation.h"
#include "engine/AnimationCache.h"
#include "engine/SpriteFrame.h"
#include "engine/SpriteFrameCache.h"

#include <gtest/gtest.h>

#include <vector>

namespace {

// "three" holds three frames of 0.1 s each.
class ImpactTest : public ::testing::Test {
protected:
    void SetUp() override {
        std::vector<engine::SpriteFrame*> frames;
        for (const char* name : {"f0.png", "f1.png", "f2.png"}) {
            frames.push_back(engine::SpriteFrame::createWithTexture(nullptr, engine::Rect(0, 0, 2, 2)));
            engine::SpriteFrameCache::getInstance()->addSpriteFrame(frames.back(), name);
        }
        engine::AnimationCache::getInstance()->addAnimation(engine::Animation::createWithSpriteFrames(frames, 0.1f),
                                                            "three");
        impact = Impact::create();
        ASSERT_NE(impact, nullptr);
        // Hidden beforehand, so a visible sprite in a test proves that starting the impact showed
        // it.
        impact->setVisible(false);
    }

    const engine::SpriteFrame* frame(int i) const {
        return engine::SpriteFrameCache::getInstance()->findSpriteFrame("f" + std::to_string(i) + ".png");
    }

    Impact* impact = nullptr;
};

TEST_F(ImpactTest, ItStepsThroughItsRunsAndHidesAtTheEnd) {
    impact->startImpact("three", 2);
    EXPECT_TRUE(impact->isVisible());
    EXPECT_EQ(impact->getSpriteFrame(), frame(0));
    // The clock adds up over the calls: 0.15 s falls in f1, 0.35 s is 0.05 s into the second run
    // and shows f0 again, 0.55 s shows f2. Two runs last 0.6 s, so the last step to 0.65 s ends
    // it.
    impact->update(0.15f);
    EXPECT_EQ(impact->getSpriteFrame(), frame(1));
    impact->update(0.2f);
    EXPECT_EQ(impact->getSpriteFrame(), frame(0)) << "the second run";
    impact->update(0.2f);
    EXPECT_EQ(impact->getSpriteFrame(), frame(2));
    EXPECT_TRUE(impact->isPlaying());
    impact->update(0.1f);
    EXPECT_FALSE(impact->isPlaying());
    EXPECT_FALSE(impact->isVisible());
}

TEST_F(ImpactTest, ANegativeCountPlaysForeverAndAnUnknownNameHides) {
    impact->startImpact("three", -1);
    for (int i = 0; i < 100; ++i) {
        impact->update(0.1f);
    }
    EXPECT_TRUE(impact->isPlaying());
    EXPECT_TRUE(impact->isVisible());
    // An unknown name stops and hides what was playing, yet the name asked for is still kept.
    impact->startImpact("missing", 1);
    EXPECT_FALSE(impact->isPlaying());
    EXPECT_FALSE(impact->isVisible());
    EXPECT_EQ(impact->getAnimationName(), "missing");
}

TEST_F(ImpactTest, PlayingForeverStillHidesAfterAHundredSeconds) {
    engine::Animation* animation = engine::AnimationCache::getInstance()->getAnimation("three");
    impact->startImpactWithAnimation(animation, -1);
    EXPECT_EQ(impact->getAnchorPoint(), engine::Vec2(0.5f, 0.25f));
    EXPECT_EQ(impact->getContentSize(), engine::Size(2, 2)) << "the first frame's rectangle";
    EXPECT_FLOAT_EQ(impact->getRemaining(), 100.0f);
    // 999 steps of 0.1 s stay just under the 100 s limit; the 0.2 s step crosses it with room for
    // rounding.
    for (int i = 0; i < 999; ++i) {
        impact->update(0.1f);
    }
    EXPECT_TRUE(impact->isVisible()) << "99.9 s";
    impact->update(0.2f);
    EXPECT_FALSE(impact->isVisible()) << "after 100 s";
    EXPECT_FALSE(impact->isPlaying());
    impact->update(0.1f);
    EXPECT_FALSE(impact->isVisible()) << "idle";
}

} // namespace
