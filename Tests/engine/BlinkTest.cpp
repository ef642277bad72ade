/*
 * Runs Blink on a plain node through the director's frame loop and reads the node's visibility at
 * chosen times. The tests cover a full run, a stop midway and a repeated sequence, and each
 * depends on Blink remembering the visibility the node had when the action started.
 */
#include "engine/Blink.h"

#include "LogCapture.h"
#include "engine/ActionInterval.h"
#include "engine/Director.h"
#include "engine/Node.h"
#include "engine/RepeatForever.h"
#include "engine/Scene.h"

#include <gtest/gtest.h>

namespace {

class BlinkTest : public ::testing::Test {
protected:
    void SetUp() override {
        engine::Director::destroyInstance();
        scene = engine::Scene::create();
        director()->runWithScene(scene);
        // The scene gets a frame of zero length before the node exists, so no blink time passes
        // during set-up.
        frame(0.0f);
        node = engine::Node::create();
        scene->addChild(node);
    }
    void TearDown() override { engine::Director::destroyInstance(); }

    static engine::Director* director() { return engine::Director::getInstance(); }
    static void frame(float dt) { director()->mainLoop(dt); }

    LogCapture log;
    engine::Scene* scene = nullptr;
    engine::Node* node = nullptr;
};

// Three blinks in 3 s: each second is hidden for its first half, shown for its second.
TEST_F(BlinkTest, EachBlinkHidesTheFirstHalfOfItsShareAndTheEndRestoresTheStart) {
    node->runAction(engine::Blink::create(3.0f, 3));
    // The samples fall at 0.25, 0.75, 1.25 s and so on, the middle of each half, and the last at 3
    // s. These steps are exact in binary, so their sum reaches the duration without a rounding
    // gap.
    const struct {
        float dt;
        bool visible;
    } steps[] = {{0.25f, false}, {0.5f, true}, {0.5f, false}, {0.5f, true}, {0.5f, false}, {0.5f, true}, {0.25f, true}};
    float at = 0.0f;
    for (const auto& step : steps) {
        at += step.dt;
        frame(step.dt);
        EXPECT_EQ(node->isVisible(), step.visible) << "at " << at << " s";
    }
    EXPECT_EQ(node->getNumberOfRunningActions(), 0u);
}

TEST_F(BlinkTest, StoppingMidwayLeavesAHiddenNodeHiddenAndAShownNodeShown) {
    // At 1.5 s of a 2 s blink the node is shown whichever way it started. The hidden start
    // therefore tells a real restore from simply leaving the node as it is.
    for (bool startVisible : {true, false}) {
        SCOPED_TRACE(startVisible ? "shown" : "hidden");
        node->setVisible(startVisible);
        node->runAction(engine::Blink::create(2.0f, 1));
        frame(1.5f);
        EXPECT_TRUE(node->isVisible()) << "second half of the blink";
        node->stopAllActions();
        EXPECT_EQ(node->isVisible(), startVisible);
    }
}

// Three blinks in 2 s and a pause of 0.5 s, again and again.
TEST_F(BlinkTest, RepeatedWithAPauseTheNodeStaysShownThroughThePause) {
    // A round lasts 2.5 s. Each blink takes about 0.67 s and hides the node for the first 0.33 s,
    // so 0.1 s is hidden.
    auto* repeat = engine::RepeatForever::create(
        engine::Sequence::create({engine::Blink::create(2.0f, 3), engine::DelayTime::create(0.5f)}));
    node->runAction(repeat);
    frame(0.1f);
    EXPECT_FALSE(node->isVisible());
    frame(2.0f);
    EXPECT_TRUE(node->isVisible()) << "2.1 s: in the pause";
    // The total is 2.6 s, which is one whole round plus 0.1 s.
    frame(0.5f);
    EXPECT_EQ(repeat->getRounds(), 1);
    EXPECT_FALSE(node->isVisible()) << "0.1 s into the second round";
    // A blink count of 0 is raised to 1, so the duration can still be divided into shares.
    EXPECT_EQ(engine::Blink::create(1.0f, 0)->getBlinks(), 1);
}

} // namespace
