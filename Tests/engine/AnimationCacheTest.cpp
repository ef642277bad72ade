/*
 * Turns dictionaries of frame names and a delay into named animations and checks what the cache
 * holds under each name. The fixture registers two frames in the SpriteFrameCache, describe()
 * builds the dictionary, and the animation cache looks the names up there, so frames have to be
 * registered before a description is added.
 */
#include "engine/AnimationCache.h"

#include "engine/Animation.h"
#include "engine/SpriteFrame.h"
#include "engine/SpriteFrameCache.h"

#include <gtest/gtest.h>

namespace {

using engine::Value;
using engine::ValueMap;
using engine::ValueVector;

// Two named frames in the frame cache (no texture needed for the lists).
class AnimationCacheTest : public ::testing::Test {
protected:
    void SetUp() override {
        for (const char* name : {"a.png", "b.png"}) {
            engine::SpriteFrame* frame = engine::SpriteFrame::createWithTexture(nullptr, engine::Rect(0, 0, 2, 2));
            ASSERT_NE(frame, nullptr);
            engine::SpriteFrameCache::getInstance()->addSpriteFrame(frame, name);
        }
    }

    // The keys are matched as spelled, one in lower case and one with a capital, so a change here
    // has to follow the cache's reader.
    static ValueMap describe(const ValueVector& names, float delay) {
        return ValueMap{{"frame_names", Value(names)}, {"Delay", Value(delay)}};
    }

    engine::AnimationCache* cache = engine::AnimationCache::getInstance();
};

TEST_F(AnimationCacheTest, ADescriptionBecomesANamedAnimationPlayedOnce) {
    // The unknown name stands between two known ones, so leaving it out must close the gap while
    // b.png stays ahead of a.png.
    engine::Animation* animation =
        cache->addAnimationWithDictionary(describe({Value("b.png"), Value("gone.png"), Value("a.png")}, 0.05f), "hit");
    ASSERT_NE(animation, nullptr);
    EXPECT_EQ(cache->getAnimation("hit"), animation);
    ASSERT_EQ(animation->getFrames().size(), 2u) << "unknown frame names are left out";
    EXPECT_EQ(animation->getFrames()[0], engine::SpriteFrameCache::getInstance()->findSpriteFrame("b.png"));
    EXPECT_FLOAT_EQ(animation->getDelayPerUnit(), 0.05f);
    EXPECT_EQ(animation->getLoops(), 1u);
}

TEST_F(AnimationCacheTest, ADescriptionWithoutKnownFramesAddsNothing) {
    // Two ways to end up without frames: a list in which no name is known, and a dictionary that
    // has no list.
    EXPECT_EQ(cache->addAnimationWithDictionary(describe({Value("gone.png")}, 0.1f), "hit"), nullptr);
    EXPECT_EQ(cache->addAnimationWithDictionary(ValueMap{{"Delay", Value(0.1f)}}, "hit"), nullptr);
    EXPECT_EQ(cache->getAnimation("hit"), nullptr);
    EXPECT_EQ(cache->getAnimationCount(), 0u);
}

TEST_F(AnimationCacheTest, ANameHoldsTheNewestAnimationUntilRemoved) {
    engine::Animation* first = cache->addAnimationWithDictionary(describe({Value("a.png")}, 0.1f), "hit");
    engine::Animation* second = cache->addAnimationWithDictionary(describe({Value("b.png")}, 0.2f), "hit");
    // The first pointer is compared with null but not followed, since replacing the entry may have
    // released that animation.
    ASSERT_NE(first, nullptr);
    EXPECT_EQ(cache->getAnimation("hit"), second);
    EXPECT_EQ(cache->getAnimationCount(), 1u);
    cache->removeAnimation("hit");
    // Removing a name that was not added is accepted and changes nothing.
    cache->removeAnimation("never");
    EXPECT_EQ(cache->getAnimation("hit"), nullptr);
}

} // namespace
