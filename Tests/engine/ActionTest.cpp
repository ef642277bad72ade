/*
 * Runs actions through the real main loop: a test puts a node on a running scene, gives it an
 * action, advances time in hand-picked frames and reads the node back in between. The fixture
 * starts with a new Director, a scene and one zero-length frame, so the timed frames of a test
 * belong to its actions alone. Log lines are collected from before the set-up until after the
 * Director is gone, and a leftover line fails the test, so a fixture test that provokes a message
 * must clear it. The last test does its own set-up and takes the Director down itself.
 */
#include "engine/ActionEase.h"
#include "engine/ActionInstant.h"
#include "engine/ActionInterval.h"
#include "engine/ActionManager.h"
#include "engine/ActionTween.h"
#include "engine/JumpBy.h"
#include "engine/Repeat.h"
#include "engine/RepeatForever.h"

#include "LogCapture.h"
#include "engine/AutoreleasePool.h"
#include "engine/Director.h"
#include "engine/Node.h"
#include "engine/Scene.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

using engine::Vec2;

// Reports its own destruction through a counter that belongs to the test, so the test can tell
// when the last reference went without touching a deleted node.
class DeletionCounter : public engine::Node {
public:
    static DeletionCounter* create(int* deletions) {
        auto* node = new DeletionCounter(deletions);
        // The creating reference goes to the autorelease pool, so afterwards the node lives only
        // as long as a parent or a running action holds it.
        node->autorelease();
        return node;
    }
    ~DeletionCounter() override { ++*_deletions; }

private:
    explicit DeletionCounter(int* deletions) : _deletions(deletions) {}
    // Borrowed: the int must outlive the node, because the destructor writes through this pointer.
    int* _deletions;
};

class ActionTest : public ::testing::Test {
protected:
    void SetUp() override {
        // The Director is a singleton, so whatever an earlier test left in it has to go before the
        // new scene is run.
        engine::Director::destroyInstance();
        scene = engine::Scene::create();
        director()->runWithScene(scene);
        // Lets the loop take up the new scene without spending any time on it.
        frame(0.0f);
    }
    void TearDown() override {
        // The Director goes first, so that lines logged while the scene is taken down are still
        // checked below. front() is evaluated only when the expectation fails, so it is not called
        // on an empty list.
        engine::Director::destroyInstance();
        EXPECT_TRUE(log.lines().empty()) << log.lines().front();
    }

    // Asked for anew on each call, because the instance is destroyed between tests and a kept
    // pointer would dangle.
    static engine::Director* director() { return engine::Director::getInstance(); }
    static void frame(float dt) { director()->mainLoop(dt); }

    // The scene holds the node; the returned pointer is borrowed and good only until the node is
    // removed or the scene goes.
    engine::Node* runningNode() {
        engine::Node* node = engine::Node::create();
        scene->addChild(node);
        return node;
    }

    // A member rather than a local, so that it captures from before SetUp() until after the check
    // in TearDown().
    LogCapture log;
    engine::Scene* scene = nullptr;
};

// From (10, 10) to (40, -20) is +30 in x and -30 in y, so a third of the time gives (20, 0). The
// landing is compared without a tolerance: the end has to be the requested point itself, not a
// rounded sum of steps.
TEST_F(ActionTest, MoveToSpreadsOverItsDurationAndLandsExactlyOnTheEnd) {
    engine::Node* node = runningNode();
    node->setPosition(10, 10);
    node->runAction(engine::MoveTo::create(0.3f, Vec2(40, -20)));
    EXPECT_EQ(node->getPosition(), Vec2(10, 10)) << "nothing moves before the next action step";
    frame(0.1f);
    EXPECT_NEAR(node->getPositionX(), 20.0f, 1e-4f);
    EXPECT_NEAR(node->getPositionY(), 0.0f, 1e-4f);
    frame(0.1f);
    frame(0.1f);
    EXPECT_EQ(node->getPosition(), Vec2(40, -20));
    EXPECT_EQ(node->getNumberOfRunningActions(), 0u);
}

TEST_F(ActionTest, SequenceHandsUnusedTimeToTheNextStepsInTheSameFrame) {
    engine::Node* node = runningNode();
    std::vector<std::string> journal;
    // The callback reads the position itself, so its entry shows that the move was completed to
    // 100 before the next step began.
    node->runAction(engine::Sequence::create(
        {engine::MoveBy::create(0.25f, Vec2(100, 0)), engine::CallFunc::create([&journal, node]() {
             journal.push_back("after move " + std::to_string(static_cast<int>(node->getPositionX())));
         }),
         engine::DelayTime::create(0.5f),
         engine::CallFunc::create([&journal]() { journal.push_back("after delay"); })}));
    frame(0.3f); // the move ends 0.05 s into the frame: the call follows at once
    EXPECT_EQ(journal, std::vector<std::string>{"after move 100"});
    frame(0.4f);
    EXPECT_EQ(journal.size(), 1u) << "0.45 s of the 0.5 s delay";
    // 0.05 + 0.4 + 0.05 s fills the delay of 0.5 s. That works only if the 0.05 s left over from
    // the move's frame went to the delay.
    frame(0.05f);
    EXPECT_EQ(journal, (std::vector<std::string>{"after move 100", "after delay"}));
    EXPECT_EQ(node->getNumberOfRunningActions(), 0u);
}

TEST_F(ActionTest, ActionsWaitWhileTheNodeIsNotRunning) {
    engine::Node* node = engine::Node::create();
    int calls = 0;
    // The node has no parent yet, so the action is accepted but held back, and it is the waiting
    // action that keeps the node alive through the next frame.
    node->runAction(engine::CallFunc::create([&calls]() { ++calls; }));
    frame(1.0f);
    EXPECT_EQ(calls, 0);
    scene->addChild(node);
    // Joining the scene sets the action going. No time is needed for a call, so a zero-length
    // frame is enough.
    frame(0.0f);
    EXPECT_EQ(calls, 1);
}

// The paused 0.25 s must not be made up later: 0.5 s before and 0.25 s after the pause give 75,
// while counting all three frames would give 100.
TEST_F(ActionTest, PausedNodeHoldsItsActionsAndResumeContinues) {
    engine::Node* node = runningNode();
    node->runAction(engine::MoveTo::create(1.0f, Vec2(100, 0)));
    frame(0.5f);
    node->pause();
    frame(0.25f);
    EXPECT_FLOAT_EQ(node->getPositionX(), 50.0f);
    node->resume();
    frame(0.25f);
    EXPECT_FLOAT_EQ(node->getPositionX(), 75.0f);
}

TEST_F(ActionTest, StopByTagStopsOnlyTheTaggedAction) {
    engine::Node* node = runningNode();
    engine::Action* slide = engine::MoveBy::create(1.0f, Vec2(100, 0));
    slide->setTag(7);
    engine::Action* fade = engine::FadeOut::create(1.0f);
    node->runAction(slide);
    node->runAction(fade);
    EXPECT_EQ(node->getActionByTag(7), slide);
    EXPECT_EQ(node->getActionByTag(8), nullptr);
    // Stopped before its first step, so x stays 0, while the fade on the same node runs its full
    // second. The tag lookup is empty at once, without waiting for a frame.
    node->stopActionByTag(7);
    EXPECT_EQ(node->getActionByTag(7), nullptr);
    frame(1.0f);
    EXPECT_EQ(node->getPositionX(), 0.0f);
    EXPECT_EQ(node->getOpacity(), 0);
}

// Two holders keep the node alive in turn, the scene and its action, and the counter shows when
// both have let go.
TEST_F(ActionTest, ATargetLivesWhileItHasActionsAndRemoveSelfEndsIt) {
    int deletions = 0;
    DeletionCounter* node = DeletionCounter::create(&deletions);
    scene->addChild(node);
    node->runAction(engine::Sequence::create({engine::FadeOut::create(0.5f), engine::RemoveSelf::create()}));
    scene->removeChild(node, false); // without clean-up: the action stays, paused
    // Twice the length of the fade: an action that went on running would have reached RemoveSelf
    // by now. A count of 0 shows that it is both paused and still holding the node.
    frame(1.0f);
    EXPECT_EQ(deletions, 0) << "kept alive by its action";
    scene->addChild(node);
    // The whole fade is still to come, so it takes the full 0.5 s. RemoveSelf then ends the
    // scene's hold and the finished sequence its own, within this frame; the node pointer must not
    // be used after it.
    frame(0.5f);
    EXPECT_EQ(deletions, 1);
}

// An action started from within a step waits for the next frame, even though a call takes no time.
// So an action that keeps starting another one cannot hold up a single frame for ever.
TEST_F(ActionTest, ActionsRunDuringAStepStartInTheNextFrame) {
    engine::Node* node = runningNode();
    int inner = 0;
    node->runAction(engine::CallFunc::create(
        [&inner, node]() { node->runAction(engine::CallFunc::create([&inner]() { ++inner; })); }));
    frame(0.0f);
    EXPECT_EQ(inner, 0);
    frame(0.0f);
    EXPECT_EQ(inner, 1);
}

// The sequence is stopped by its own first step. Both calls would fit into the first frame, and
// the second frame shows that the rest is dropped and not just put off.
TEST_F(ActionTest, AnActionStoppedByItsOwnStepRunsNoFurtherSteps) {
    engine::Node* node = runningNode();
    int after = 0;
    node->runAction(engine::Sequence::create({engine::CallFunc::create([node]() { node->stopAllActions(); }),
                                              engine::CallFunc::create([&after]() { ++after; })}));
    frame(0.1f);
    frame(0.1f);
    EXPECT_EQ(after, 0);
    EXPECT_EQ(node->getNumberOfRunningActions(), 0u);
}

TEST_F(ActionTest, FadesStartFromTheOpacityTheNodeHasAndScaleToEndsExactly) {
    struct Case {
        const char* name;
        // A plain function pointer, so each case makes a new action. The casts in the table give
        // the lambdas this common return type.
        engine::Action* (*make)();
        uint8_t start;
        uint8_t middle;
        uint8_t end;
    };
    // The middle is half way between start and end: 55 to 255 gives 155, 200 to 0 gives 100, 50 to
    // 150 gives 100. The starts are neither 0 nor 255, so a fade that ignored the node's present
    // opacity would miss the middle value.
    const Case cases[] = {
        {"fade in", [] { return static_cast<engine::Action*>(engine::FadeIn::create(1.0f)); }, 55, 155, 255},
        {"fade out", [] { return static_cast<engine::Action*>(engine::FadeOut::create(1.0f)); }, 200, 100, 0},
        {"fade to", [] { return static_cast<engine::Action*>(engine::FadeTo::create(1.0f, 150)); }, 50, 100, 150},
    };
    for (const Case& c : cases) {
        engine::Node* node = runningNode();
        node->setOpacity(c.start);
        node->runAction(c.make());
        frame(0.5f);
        EXPECT_EQ(node->getOpacity(), c.middle) << c.name;
        frame(0.5f);
        EXPECT_EQ(node->getOpacity(), c.end) << c.name;
    }
    engine::Node* node = runningNode();
    node->setScale(0.5f);
    // Both axes start at 0.5 but end on different values, so swapped axes would show.
    node->runAction(engine::ScaleTo::create(0.3f, 1.0f, 2.0f));
    frame(0.1f);
    frame(0.1f);
    frame(0.1f);
    EXPECT_EQ(node->getScaleX(), 1.0f);
    EXPECT_EQ(node->getScaleY(), 2.0f);
}

TEST_F(ActionTest, EasingsBendTheProgressAndEndOnTheEnd) {
    struct Case {
        const char* name;
        engine::ActionInterval* (*make)(engine::ActionInterval*);
        // Share of the way covered at a quarter of the time; times 100 it is the expected x.
        float atQuarter;
    };
    // Back out worked through at 0.25: with u = t - 1 = -0.75 it is 1 + u^2 ((s + 1) u + s) = 1 +
    // 0.5625 x (-0.3246) = 0.8174.
    const Case cases[] = {
        // Bounce out: first fall reaches 1 at t = 1/2.75; at 0.25: 7.5625 x 0.0625.
        {"bounce out",
         [](engine::ActionInterval* a) -> engine::ActionInterval* { return engine::EaseBounceOut::create(a); },
         0.47265625f},
        // Bounce in and out: the first half mirrors bounce out at twice the pace;
        // at 0.25: (1 - bounceOut(0.5)) / 2 with bounceOut(0.5) = 0.765625.
        {"bounce in out",
         [](engine::ActionInterval* a) -> engine::ActionInterval* { return engine::EaseBounceInOut::create(a); },
         0.1171875f},
        // Back in: t^2 ((s + 1) t - s) with s = 1.70158 dips below 0 first.
        {"back in", [](engine::ActionInterval* a) -> engine::ActionInterval* { return engine::EaseBackIn::create(a); },
         -0.06413656f},
        // Back out overshoots.
        {"back out",
         [](engine::ActionInterval* a) -> engine::ActionInterval* { return engine::EaseBackOut::create(a); },
         0.8174097f},
        // Out with rate 4: the fourth root of the progress.
        {"out", [](engine::ActionInterval* a) -> engine::ActionInterval* { return engine::EaseOut::create(a, 4.0f); },
         0.70710678f},
        // In and out with rate 4: half of (2t)^4 on the first half.
        {"in out",
         [](engine::ActionInterval* a) -> engine::ActionInterval* { return engine::EaseInOut::create(a, 4.0f); },
         0.03125f},
    };
    for (const Case& c : cases) {
        engine::Node* node = runningNode();
        node->runAction(c.make(engine::MoveTo::create(1.0f, Vec2(100, 0))));
        frame(0.25f);
        EXPECT_NEAR(node->getPositionX(), 100.0f * c.atQuarter, 1e-3f) << c.name;
        frame(0.75f);
        // Exact again: even a curve that leaves the range from 0 to 1 on its way must close on the
        // end itself.
        EXPECT_EQ(node->getPositionX(), 100.0f) << c.name;
    }
    // An easing has nothing to bend without an inner action, so create() answers null.
    EXPECT_EQ(engine::EaseBounceOut::create(nullptr), nullptr);
}

TEST_F(ActionTest, ElasticInSwingsAroundTheStartBeforeItLeavesForTheEnd) {
    // Period 1: -2^(10 (t - 1)) sin((t - 1.25) 2 pi). At t = 0.5 the swing is behind
    // the start by 2^-5, at 0.25 and 0.75 it crosses the start, at 0.9 it is on its
    // way out: 2^-1 sin(0.7 pi).
    const struct {
        float at;
        float progress;
    } samples[] = {{0.25f, 0.0f}, {0.5f, -0.03125f}, {0.75f, 0.0f}, {0.9f, 0.5f * 0.80901699f}};
    // Each sample is reached in one step on a new node, so it tests the curve at that time alone,
    // without earlier steps behind it.
    for (const auto& sample : samples) {
        engine::Node* node = runningNode();
        node->runAction(engine::EaseElasticIn::create(engine::MoveTo::create(1.0f, Vec2(100, 0)), 1.0f));
        frame(sample.at);
        EXPECT_NEAR(node->getPositionX(), 100.0f * sample.progress, 1e-3f) << sample.at;
        frame(1.0f - sample.at);
        EXPECT_EQ(node->getPositionX(), 100.0f) << sample.at;
    }
    EXPECT_EQ(engine::EaseElasticIn::create(nullptr, 1.0f), nullptr);
}

TEST_F(ActionTest, RotateToTurnsTheShortWayAndEndsOnTheAngle) {
    struct Case {
        float start;
        float end;
        float atHalf;
        // The raw rotation after the turn. It is not brought back into 0 to 360, which is why 350
        // to 10 ends on 370.
        float landed;
    };
    // The turn is the difference taken the short way: -50 to 50 is +100 and passes 0, and 400
    // counts as 40, so the turn to 40 has no length. Exactly half a turn could go either way; 0 to
    // -180 keeps its sign and goes backwards.
    const Case cases[] = {
        {-50.0f, 50.0f, 0.0f, 50.0f},
        {0.0f, -180.0f, -90.0f, -180.0f},
        // Across the wrap: 350 to 10 turns 20 degrees forward, not 340 back.
        {350.0f, 10.0f, 360.0f, 370.0f},
        // A start beyond a whole turn is taken modulo 360.
        {400.0f, 40.0f, 40.0f, 40.0f},
    };
    for (const Case& c : cases) {
        engine::Node* node = runningNode();
        node->setRotation(c.start);
        node->runAction(engine::RotateTo::create(1.0f, c.end));
        frame(0.5f);
        EXPECT_NEAR(node->getRotation(), c.atHalf, 1e-3f) << c.start << " to " << c.end;
        frame(0.5f);
        EXPECT_NEAR(node->getRotation(), c.landed, 1e-3f) << c.start << " to " << c.end;
    }
}

TEST_F(ActionTest, AnActionCanRunOnOneTargetAtATime) {
    engine::Node* node = runningNode();
    engine::Action* move = engine::MoveBy::create(1.0f, Vec2(1, 1));
    node->runAction(move);
    // The second call is refused with a log line and the first run stays as it was.
    node->runAction(move);
    EXPECT_EQ(node->getNumberOfRunningActions(), 1u);
    EXPECT_EQ(log.lines().size(), 1u);
    // Only the prefix is compared, because the text in the brackets is not fixed here. Index 0
    // means it is the first line, and the log is then cleared or TearDown() would fail.
    EXPECT_EQ(log.indexOfPrefix("ActionManager::addAction() -> action already running ["), 0);
    log.clear();
}

TEST_F(ActionTest, RepeatForeverRunsABlinkRoundAfterRoundWithTheSpareTimeCarriedOn) {
    engine::Node* node = runningNode();
    node->setOpacity(0);
    // One round lasts 1 + 5 + 0.5 + 0.5 = 7 s. The frames below stop at 0.5, 1, 6.25, 6.5 and 7.5
    // s: half in, opaque, half out, clear, and half in again in the second round.
    auto* repeat = engine::RepeatForever::create(
        engine::Sequence::create({engine::FadeIn::create(1.0f), engine::DelayTime::create(5.0f),
                                  engine::FadeOut::create(0.5f), engine::DelayTime::create(0.5f)}));
    node->runAction(repeat);
    frame(0.5f);
    // Half of 255 is 127.5, so the tolerance of 1 allows rounding either way.
    EXPECT_NEAR(node->getOpacity(), 127, 1);
    frame(0.5f);
    EXPECT_EQ(node->getOpacity(), 255);
    frame(5.25f);
    EXPECT_NEAR(node->getOpacity(), 127, 1);
    frame(0.25f);
    EXPECT_EQ(node->getOpacity(), 0);
    frame(1.0f);
    EXPECT_EQ(repeat->getRounds(), 1);
    EXPECT_NEAR(node->getOpacity(), 127, 1) << "half a second into the second fade-in";
    EXPECT_EQ(node->getNumberOfRunningActions(), 1u) << "never done";
    node->stopAllActions();
    EXPECT_EQ(node->getNumberOfRunningActions(), 0u);
}

// A round without duration uses up no time, so carrying spare time on would never come to an end
// within the frame. One round per step is the rule that prevents it.
TEST_F(ActionTest, RepeatForeverRunsARoundThatTakesNoTimeOncePerStep) {
    engine::Node* node = runningNode();
    int calls = 0;
    node->runAction(engine::RepeatForever::create(engine::CallFunc::create([&calls] { ++calls; })));
    frame(0.1f);
    EXPECT_EQ(calls, 1);
    frame(0.1f);
    EXPECT_EQ(calls, 2);
    EXPECT_EQ(engine::RepeatForever::create(nullptr), nullptr);
}

TEST_F(ActionTest, EaseInOutIsSymmetricAroundTheMiddle) {
    engine::Node* node = runningNode();
    node->runAction(engine::EaseInOut::create(engine::MoveTo::create(1.0f, Vec2(100, 0)), 4.0f));
    frame(0.5f);
    EXPECT_NEAR(node->getPositionX(), 50.0f, 1e-3f);
    // At 0.75 the curve is 1 - (2 - 2t)^4 / 2 = 1 - 0.0625 / 2 = 0.96875, as far from the end as
    // the quarter is from the start.
    frame(0.25f);
    EXPECT_NEAR(node->getPositionX(), 100.0f - 3.125f, 1e-3f) << "the mirror of the quarter";
}

TEST_F(ActionTest, RepeatRunsItsRoundsWithTheSpareTimeCarriedOnAndThenEnds) {
    engine::Node* node = runningNode();
    // MoveBy is relative, so each round starts where the last one ended: 10, 20, 30.
    auto* repeat = engine::Repeat::create(engine::MoveBy::create(1.0f, Vec2(10, 0)), 3);
    ASSERT_NE(repeat, nullptr);
    EXPECT_FLOAT_EQ(repeat->getDuration(), 3.0f);
    node->runAction(repeat);
    frame(0.5f);
    EXPECT_NEAR(node->getPositionX(), 5.0f, 1e-4f);
    // This frame crosses a border: 0.5 s ends the first round and the other 0.5 s goes into the
    // second.
    frame(1.0f);
    EXPECT_NEAR(node->getPositionX(), 15.0f, 1e-4f) << "half of the second round";
    EXPECT_EQ(repeat->getRounds(), 1u);
    frame(1.5f);
    EXPECT_NEAR(node->getPositionX(), 30.0f, 1e-4f);
    EXPECT_EQ(node->getNumberOfRunningActions(), 0u) << "done after the third round";
    // A further second must not start a fourth round.
    frame(1.0f);
    EXPECT_NEAR(node->getPositionX(), 30.0f, 1e-4f);
}

// Unlike RepeatForever, the count is finite, so all rounds without duration may run in the same
// step. The 100 added by the following call lets one number show both the rounds and the step
// after them.
TEST_F(ActionTest, RepeatOfAStepThatTakesNoTimeRunsItsCountInOneFrame) {
    engine::Node* node = runningNode();
    int calls = 0;
    node->runAction(
        engine::Sequence::create({engine::Repeat::create(engine::CallFunc::create([&calls] { ++calls; }), 4),
                                  engine::CallFunc::create([&calls] { calls += 100; })}));
    frame(0.1f);
    EXPECT_EQ(calls, 104) << "four rounds, then the next step";
    EXPECT_EQ(engine::Repeat::create(nullptr, 2), nullptr);
    // A count of 0 is raised to 1.
    EXPECT_EQ(engine::Repeat::create(engine::DelayTime::create(1.0f), 0)->getTimes(), 1u);
}

} // namespace

// The hop is added to the straight line from the start (10, 20), so the height in y is the line's
// share plus the hop's.
TEST_F(ActionTest, JumpByHopsAboveTheStraightLineAndLandsOnTheDelta) {
    engine::Node* node = runningNode();
    node->setPosition(Vec2(10, 20));
    node->runAction(engine::JumpBy::create(2.0f, Vec2(100, 200), 100.0f, 1));
    frame(0.0f);
    frame(1.0f);
    // Half way: half the delta plus the top of the one hop.
    EXPECT_FLOAT_EQ(node->getPositionX(), 60.0f);
    EXPECT_FLOAT_EQ(node->getPositionY(), 20.0f + 100.0f + 100.0f);
    // The end is 10 + 100 and 20 + 200. Here y is 220 just as it was half way, so it is x that
    // shows the second half was covered.
    frame(1.0f);
    EXPECT_FLOAT_EQ(node->getPositionX(), 110.0f);
    EXPECT_FLOAT_EQ(node->getPositionY(), 220.0f);

    // Two hops: back on the line at the half, at the top at a quarter.
    engine::Node* twice = runningNode();
    // Two hops in 4 s last 2 s each. With no delta, y is the hop alone: 50 after 1 s and 0 after 2
    // s.
    twice->runAction(engine::JumpBy::create(4.0f, Vec2(0, 0), 50.0f, 2));
    frame(0.0f);
    frame(1.0f);
    EXPECT_FLOAT_EQ(twice->getPositionY(), 50.0f);
    frame(1.0f);
    EXPECT_NEAR(twice->getPositionY(), 0.0f, 1e-4);
}

namespace {

// A node that takes tweens and keeps what it was told, key by key.
class TweenTarget : public engine::Node, public engine::ActionTweenDelegate {
public:
    static TweenTarget* create() {
        auto* node = new TweenTarget();
        node->autorelease();
        return node;
    }
    // Each call is kept, so the size of the list also tells how many steps were handed out.
    void updateTweenAction(float value, const std::string& key) override { values.emplace_back(key, value); }

    std::vector<std::pair<std::string, float>> values;
};

} // namespace

TEST_F(ActionTest, ATweenHandsEveryStepsValueWithItsKeyAndEndsOnTheEnd) {
    auto* node = TweenTarget::create();
    scene->addChild(node);
    // The easing bends the progress before the tween turns it into a value, so the target sees
    // only the result, here 0.225 at a quarter.
    node->runAction(engine::EaseInOut::create(engine::ActionTween::create(1.0f, "KFactor", 0.2f, 1.0f), 4.0f));
    frame(0.25f);
    ASSERT_EQ(node->values.size(), 1u);
    EXPECT_EQ(node->values[0].first, "KFactor");
    // Ease in-out rate 4 at a quarter: 0.03125 of the way from 0.2 to 1.
    EXPECT_NEAR(node->values[0].second, 0.2f + 0.8f * 0.03125f, 1e-5f);
    // This step runs to 1.25 s, past the duration. It must give one more value, the end itself,
    // and nothing beyond it.
    frame(1.0f);
    ASSERT_EQ(node->values.size(), 2u);
    EXPECT_EQ(node->values[1].second, 1.0f);
    EXPECT_EQ(node->getNumberOfRunningActions(), 0u);
}

// A target that takes no tweens is a mistake of the caller: it is told, and nothing moves.
TEST(ActionTweenTest, ANodeThatTakesNoTweensIsToldAndKeepsItsState) {
    // This test stands outside the fixture, so it clears the Director, captures the log and runs a
    // scene by itself.
    engine::Director::destroyInstance();
    LogCapture log;
    engine::Scene* scene = engine::Scene::create();
    engine::Director::getInstance()->runWithScene(scene);
    engine::Node* node = engine::Node::create();
    scene->addChild(node);
    // The node is a plain Node and no ActionTweenDelegate, so there is nobody to hand the values
    // to; the key only names the tween in the log line.
    node->runAction(engine::ActionTween::create(0.5f, "AnchorPointX", 1.0f, 0.0f));
    engine::Director::getInstance()->mainLoop(0.25f);
    engine::Director::getInstance()->mainLoop(0.25f);
    EXPECT_TRUE(log.contains("ActionTween::startWithTarget() -> target ignored, it takes no tweens [AnchorPointX]"));
    EXPECT_EQ(node->getAnchorPoint(), engine::Vec2());
    // Two quarters make up the 0.5 s, and by then the ignored tween must have left the node too.
    EXPECT_EQ(node->getNumberOfRunningActions(), 0u);
    engine::Director::destroyInstance();
}
