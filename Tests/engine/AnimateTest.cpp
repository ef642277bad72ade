/*
 * Plays Animate actions on nodes through the director's frame loop and reads back which picture
 * each sprite shows. The fixture cuts one strip into frames and puts a scene on the director; a
 * test then builds an Animation from those frames, wraps it in Animate, runs it on a node and
 * moves time on with frame(dt). The picture is recognised by the x origin of the sprite's texture
 * rectangle, so no rendered pixels are compared. The helpers use the frames and scene that SetUp
 * leaves behind.
 */
#include "engine/Animate.h"

#include "LogCapture.h"
#include "PngWriter.h"
#include "TempDir.h"
#include "engine/ActionInstant.h"
#include "engine/ActionInterval.h"
#include "engine/Animation.h"
#include "engine/Director.h"
#include "engine/FileUtils.h"
#include "engine/RepeatForever.h"
#include "engine/Scene.h"
#include "engine/Sprite.h"
#include "engine/SpriteFrame.h"
#include "engine/Texture2D.h"
#include "engine/TextureCache.h"

#include <gtest/gtest.h>

#include <vector>

namespace {

using engine::Rect;

// Sprites on a running scene and three frames of 2 x 2 pixels side by side on one
// texture, with a fourth picture (the sprite's own) beside them.
class AnimateTest : public ::testing::Test {
protected:
    void SetUp() override {
        // Dropping the director first means the texture cache and scene below belong to a new
        // instance, not to one left by an earlier test.
        engine::Director::destroyInstance();
        engine::FileUtils::getInstance()->setSearchPaths({dir.path()});
        // The image needs 8 x 2 pixels of four channels, 64 samples. It has to be on disk before
        // addImage, which finds the bare name through the search path set above.
        ASSERT_TRUE(writeFile(dir.file("strip.png"), writeRgbaPng(8, 2, std::vector<uint16_t>(8 * 2 * 4, 255))));
        texture = director()->getTextureCache()->addImage("strip.png");
        ASSERT_NE(texture, nullptr);
        // Frame i starts at x = 2i, giving 0, 2 and 4; the sprite's own picture takes the last two
        // columns at x = 6.
        for (int i = 0; i < 3; ++i) {
            frames.push_back(engine::SpriteFrame::createWithTexture(texture, Rect(2.0f * i, 0, 2, 2)));
        }
        own = engine::SpriteFrame::createWithTexture(texture, Rect(6, 0, 2, 2));
        // Kept past the frames' autorelease pool.
        own->retain();
        for (engine::SpriteFrame* kept : frames) {
            kept->retain();
        }
        scene = engine::Scene::create();
        director()->runWithScene(scene);
        // A frame of zero length runs the loop once with the new scene, so set-up uses up no
        // animation time.
        frame(0.0f);
    }
    void TearDown() override {
        // These releases pair with the retains in SetUp; the vector holds plain pointers and would
        // not give the references back.
        for (engine::SpriteFrame* kept : frames) {
            kept->release();
        }
        own->release();
        engine::FileUtils::getInstance()->setSearchPaths({});
        engine::Director::destroyInstance();
    }

    static engine::Director* director() { return engine::Director::getInstance(); }
    static void frame(float dt) { director()->mainLoop(dt); }

    // The node starts on picture 3 and joins the running scene, so the frame loop reaches its
    // actions and the scene keeps it alive.
    engine::Sprite* sprite() {
        engine::Sprite* node = engine::Sprite::createWithSpriteFrame(own);
        scene->addChild(node);
        return node;
    }

    // The index of the frame a sprite shows: 0..2 for the animation's, 3 for its own.
    int shown(const engine::Sprite* node) const { return static_cast<int>(node->getTextureRect().origin.x / 2.0f); }

    // The restore flag sits on the animation, not on the action, so it is set here before a test
    // hands the result to Animate::create.
    engine::Animation* animation(float delay, unsigned int loops, bool restore) {
        engine::Animation* result = engine::Animation::createWithSpriteFrames(frames, delay, loops);
        result->setRestoreOriginalFrame(restore);
        return result;
    }

    TempDir dir;
    engine::Texture2D* texture = nullptr;
    std::vector<engine::SpriteFrame*> frames;
    engine::SpriteFrame* own = nullptr;
    engine::Scene* scene = nullptr;
};

TEST_F(AnimateTest, ShowsEachFrameForItsDelayAndRestoresTheOwnPictureAtTheEnd) {
    engine::Sprite* node = sprite();
    engine::Animate* animate = engine::Animate::create(animation(0.1f, 1, true));
    ASSERT_NE(animate, nullptr);
    // Three frames of 0.1 s played once make 0.3 s.
    EXPECT_FLOAT_EQ(animate->getDuration(), 0.3f);
    node->runAction(animate);
    struct Step {
        float dt;
        int frame;
    };
    // Frame times land on 0.05, 0.15, 0.25 and the end; the last step restores.
    const Step steps[] = {{0.05f, 0}, {0.1f, 1}, {0.1f, 2}, {0.05f, 3}};
    for (const Step& step : steps) {
        // The first three samples fall in the middle of a frame's share, so float rounding at a
        // boundary cannot change which frame is expected.
        frame(step.dt);
        EXPECT_EQ(shown(node), step.frame) << "after " << step.dt;
    }
    EXPECT_EQ(node->getSpriteFrame(), own);
    EXPECT_EQ(node->getNumberOfRunningActions(), 0u);
}

TEST_F(AnimateTest, WithoutRestoreTheLastFrameStaysAndLoopsRunTheFramesAgain) {
    engine::Sprite* node = sprite();
    // Two loops of three 0.1 s frames last 0.6 s.
    node->runAction(engine::Animate::create(animation(0.1f, 2, false)));
    const int expected[] = {0, 1, 2, 0, 1, 2};
    for (int i = 0; i < 6; ++i) {
        // The short first step moves every sample to mid-frame: 0.05, 0.15 and so on up to 0.55 s.
        // Full steps from the start would land on the boundaries.
        frame(i == 0 ? 0.05f : 0.1f);
        EXPECT_EQ(shown(node), expected[i]) << "step " << i;
    }
    // This brings the time to 0.65 s, past the 0.6 s end.
    frame(0.1f);
    EXPECT_EQ(shown(node), 2) << "the last frame stays";
}

TEST_F(AnimateTest, AStoppedAnimationRestoresAndARepeatedOneKeepsGoing) {
    engine::Sprite* stopped = sprite();
    stopped->runAction(engine::Animate::create(animation(0.1f, 1, true)));
    // At 0.15 s the second frame is showing and the action is still unfinished, so the restore
    // checked next comes from stopping and not from reaching the end.
    frame(0.15f);
    EXPECT_EQ(shown(stopped), 1);
    stopped->stopAllActions();
    EXPECT_EQ(shown(stopped), 3);

    engine::Sprite* repeated = sprite();
    // The animation has a single loop and no restore, so a return to frame 0 can be put down to
    // RepeatForever alone.
    repeated->runAction(engine::RepeatForever::create(engine::Animate::create(animation(0.1f, 1, false))));
    frame(0.05f);
    // The total is 0.35 s. Taking off one full run of 0.3 s leaves 0.05 s, inside the first frame;
    // time beyond a run's end must carry over to the next.
    frame(0.3f);
    EXPECT_EQ(shown(repeated), 0) << "the second run starts again at the first frame";
}

TEST_F(AnimateTest, PlayedOnceThenRemovedInASequence) {
    engine::Sprite* node = sprite();
    node->runAction(
        engine::Sequence::create({engine::Animate::create(animation(0.1f, 1, true)), engine::RemoveSelf::create()}));
    // 0.2 s is short of the animation's 0.3 s, so the removal has not had its turn yet.
    frame(0.2f);
    EXPECT_EQ(node->getParent(), scene);
    frame(0.2f);
    // The scene's child count is asked here, because removal may have deleted the node and its
    // pointer must no longer be used.
    EXPECT_EQ(scene->getChildrenCount(), 0u);
}

TEST_F(AnimateTest, ASpriteWithoutAFrameGetsItsTextureRectangleBack) {
    // A sprite made from a texture has a rectangle but no sprite frame, so the restore has to
    // bring back texture, rectangle and size separately. The width of 4 differs from the frames'
    // 2, which makes a size left over from the animation show up.
    engine::Sprite* node = engine::Sprite::createWithTexture(texture, Rect(4, 0, 4, 2));
    scene->addChild(node);
    node->runAction(engine::Animate::create(animation(0.1f, 1, true)));
    frame(0.05f);
    EXPECT_EQ(node->getSpriteFrame(), frames[0]);
    frame(0.3f);
    EXPECT_EQ(node->getSpriteFrame(), nullptr);
    EXPECT_EQ(node->getTexture(), texture);
    EXPECT_EQ(node->getTextureRect(), Rect(4, 0, 4, 2));
    EXPECT_EQ(node->getContentSize(), engine::Size(4, 2));
}

TEST_F(AnimateTest, EdgeCasesTakeTheirTimeAndShowNothingWrong) {
    EXPECT_EQ(engine::Animate::create(nullptr), nullptr);
    // One usable frame stays between two nulls, and a loop count of 0 is raised to 1.
    engine::Animation* sparse = engine::Animation::createWithSpriteFrames({nullptr, frames[1], nullptr}, 0.1f, 0);
    EXPECT_EQ(sparse->getFrames().size(), 1u) << "null frames are left out";
    EXPECT_EQ(sparse->getLoops(), 1u) << "no loops plays once";

    engine::Sprite* node = sprite();
    node->runAction(engine::Animate::create(engine::Animation::createWithSpriteFrames({}, 0.1f)));
    frame(0.1f);
    EXPECT_EQ(shown(node), 3) << "an empty animation keeps the picture";

    engine::Node* plain = engine::Node::create();
    scene->addChild(plain);
    plain->runAction(engine::Animate::create(animation(0.1f, 1, true)));
    // The action is still running at 0.2 s and gone at 0.4 s: it takes its full 0.3 s even where
    // there is no picture to change, which keeps the timing of a surrounding sequence.
    frame(0.2f);
    EXPECT_EQ(plain->getNumberOfRunningActions(), 1u) << "a node that is no sprite only waits";
    frame(0.2f);
    EXPECT_EQ(plain->getNumberOfRunningActions(), 0u);
}

} // namespace
