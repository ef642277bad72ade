// The bar timer's slide: from where the timer stands to the target over the
// duration, landing exactly on it; a restart begins from the reached value.
#include "engine/ProgressTo.h"

#include "engine/Director.h"
#include "engine/ProgressTimer.h"
#include "engine/Scene.h"
#include "engine/Sprite.h"

#include <gtest/gtest.h>

namespace {

class ProgressToTest : public ::testing::Test {
protected:
    void SetUp() override {
        engine::Director::destroyInstance();
        scene = engine::Scene::create();
        engine::Director::getInstance()->runWithScene(scene);
        // One frame without elapsed time starts the scene, so the timer added next is running at
        // once and its actions advance from the first counted frame.
        engine::Director::getInstance()->mainLoop(0.0f);
        timer = engine::ProgressTimer::create(engine::Sprite::create());
        scene->addChild(timer);
    }
    void TearDown() override { engine::Director::destroyInstance(); }

    static void frames(int count, float dt) {
        for (int i = 0; i < count; ++i) {
            engine::Director::getInstance()->mainLoop(dt);
        }
    }

    // Both are borrowed: the fixture never releases them, and they must not be used after the
    // director is destroyed.
    engine::Scene* scene = nullptr;
    engine::ProgressTimer* timer = nullptr;
};

TEST_F(ProgressToTest, SlidesFromTheCurrentPercentageAndLandsOnTheTarget) {
    timer->setPercentage(20.0f);
    timer->runAction(engine::ProgressTo::create(1.0f, 60.0f));
    // Half of the one-second slide: 20 + (60 - 20) * 0.5 = 40.
    frames(5, 0.1f);
    EXPECT_NEAR(timer->getPercentage(), 40.0f, 0.01f);
    // Brings the total to 1.1 s. The sixth frame makes sure the end is passed even if the sum of
    // the 0.1 steps falls slightly short, and the overshoot must not carry the value beyond 60.
    frames(6, 0.1f);
    EXPECT_FLOAT_EQ(timer->getPercentage(), 60.0f);

    // The start value is read from the timer, not from the previous action's start: halfway from
    // 60 to 10 is 35.
    timer->runAction(engine::ProgressTo::create(1.0f, 10.0f));
    frames(5, 0.1f);
    EXPECT_NEAR(timer->getPercentage(), 35.0f, 0.01f) << "down from where it stood";
}

TEST_F(ProgressToTest, OnANodeThatIsNoTimerItDoesNothing) {
    engine::Node* node = engine::Node::create();
    scene->addChild(node);
    node->runAction(engine::ProgressTo::create(0.5f, 80.0f));
    // 0.6 s outlasts the 0.5 s action, so on a node without a percentage it still runs out
    // normally and is removed from the running actions.
    frames(6, 0.1f);
    EXPECT_EQ(node->getNumberOfRunningActions(), 0u);
}

} // namespace
