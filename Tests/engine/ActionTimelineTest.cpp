/*
 * Plays timelines and particle systems on a running scene and builds both nodes and timelines from
 * effect files. Time goes in as seconds and the play head counts frames at sixty a second times
 * the timeline's speed, so 0.1 s is 6 frames at speed 1. The timeline helper writes each event,
 * and the reaching of the last frame, into one journal, so the tests can compare the order as well
 * as the number of calls. As messages are part of what is tested, a log line still there after the
 * Director is destroyed fails the test.
 */
#include "engine/ActionTimeline.h"

#include "LogCapture.h"
#include "engine/Component.h"
#include "engine/Director.h"
#include "engine/EffectReader.h"
#include "engine/FileUtils.h"
#include "engine/ParticleSystem.h"
#include "engine/Scene.h"
#include "engine/Sprite.h"
#include "engine/UIText.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

class ActionTimelineTest : public ::testing::Test {
protected:
    void SetUp() override {
        engine::Director::destroyInstance();
        // FileUtils is a singleton of its own, so the root and the search paths are set for each
        // test instead of relying on what an earlier one left.
        engine::FileUtils::getInstance()->setDefaultResourceRootPath(KVR_FIXTURES_DIR);
        engine::FileUtils::getInstance()->setSearchPaths({});
        scene = engine::Scene::create();
        director()->runWithScene(scene);
        director()->mainLoop(0.0f);
    }
    void TearDown() override {
        // Destroyed before the log is read, so lines written during the take-down count too.
        engine::Director::destroyInstance();
        EXPECT_TRUE(log.lines().empty()) << log.lines().front();
    }

    static engine::Director* director() { return engine::Director::getInstance(); }

    // A timeline of `duration` frames with events at the given frames, run on a node.
    engine::ActionTimeline* timeline(int duration, const std::vector<int>& eventFrames) {
        engine::Node* node = engine::Node::create();
        scene->addChild(node);
        engine::ActionTimeline* action = engine::ActionTimeline::create(duration);
        for (int frame : eventFrames) {
            // The event carries its frame in its name, so "e10" in the journal tells where it was
            // placed.
            action->addFrame(engine::EffectEventFrame::create(frame, node, "e" + std::to_string(frame)));
        }
        action->setFrameEventCallFunc([this](engine::EffectFrame* frame) {
            // The cast is unchecked and holds because this helper adds nothing but event frames.
            events.push_back(static_cast<engine::EffectEventFrame*>(frame)->getEvent());
        });
        // Both callbacks hold on to the fixture through this, so the timeline must not be stepped
        // once the fixture is gone. Callers still choose the start and looping with
        // gotoFrameAndPlay().
        action->setLastFrameCallFunc([this]() { events.push_back("last"); });
        node->runAction(action);
        return action;
    }

    LogCapture log;
    engine::Scene* scene = nullptr;
    std::vector<std::string> events;
};

TEST_F(ActionTimelineTest, EventsFireAsThePlayHeadReachesThemAtSixtyFramesASecond) {
    engine::ActionTimeline* action = timeline(30, {0, 10, 30});
    action->retain(); // the manager lets go once it is done
    // The events at 0 and 30 sit on the borders: the one on the starting frame must fire with the
    // first step, and the one on the end before the last-frame callback.
    action->gotoFrameAndPlay(0, false);
    director()->mainLoop(0.1f); // frame 6
    EXPECT_EQ(events, std::vector<std::string>{"e0"});
    EXPECT_EQ(action->getCurrentFrame(), 6);
    director()->mainLoop(0.1f); // frame 12
    EXPECT_EQ(events, (std::vector<std::string>{"e0", "e10"}));
    // 12 + 60 frames would be 72, far past the end at 30, yet the event skipped over on the way
    // still fires, once.
    director()->mainLoop(1.0f); // past the end
    EXPECT_EQ(events, (std::vector<std::string>{"e0", "e10", "e30", "last"}));
    EXPECT_TRUE(action->isDone());
    director()->mainLoop(1.0f);
    EXPECT_EQ(events.size(), 4u);
    action->release();
}

TEST_F(ActionTimelineTest, ALoopingTimelineStartsAgainAndTimeSpeedScales) {
    engine::ActionTimeline* action = timeline(10, {5});
    action->setTimeSpeed(0.5f);
    action->gotoFrameAndPlay(0, true);
    director()->mainLoop(0.1f); // 3 frames
    EXPECT_TRUE(events.empty());
    // 0.4 s x 60 x 0.5 = 12 frames, which is frame 2 of the second round.
    director()->mainLoop(0.3f); // 12 frames in all: once past the end and into the next round
    EXPECT_EQ(events, (std::vector<std::string>{"e5", "last"}));
    // 18 frames is frame 8 of the second round: past the event at 5 but short of the end, so there
    // is no second "last".
    director()->mainLoop(0.2f); // 18
    EXPECT_EQ(events, (std::vector<std::string>{"e5", "last", "e5"}));
    EXPECT_FALSE(action->isDone());
}

TEST_F(ActionTimelineTest, EffectFilesGiveTheTreeWithItsComponentsAndTheTimelineItsEvents) {
    // Both messages belong to the failing reads at the end of this test and are announced before
    // they can be logged. The second one contains a full path that differs between machines, hence
    // the pattern.
    LogCapture::expect("engine::FileUtils -> file not found [engine/none.csb]");
    LogCapture::expect(std::regex(
        R"re(engine::FileUtils::getValueMapFromFile\(\) \-> bad property list \S*/Tests/fixtures/engine/atlas\.png\])re"));
    engine::Node* root = engine::EffectReader::createNode("engine/effect.csb");
    ASSERT_NE(root, nullptr);
    EXPECT_EQ(root->getName(), "Root");
    EXPECT_EQ(root->getContentSize(), engine::Size(200, 100));
    ASSERT_EQ(root->getChildrenCount(), 4u);
    // The cast checks the type as well: a child of another class gives null and stops the test
    // here.
    auto* sparks = dynamic_cast<engine::ParticleSystem*>(root->getChildByName("Sparks"));
    ASSERT_NE(sparks, nullptr);
    EXPECT_EQ(sparks->getPosition(), engine::Vec2(10, 20));
    auto* audio = dynamic_cast<engine::AudioComponent*>(root->getChildByName("Audio")->getComponent("Audio"));
    ASSERT_NE(audio, nullptr);
    EXPECT_EQ(audio->getFile(), "sounds/ui/boom.ogg");
    auto* title = dynamic_cast<engine::ui::Text*>(root->getChildByName("Title"));
    ASSERT_NE(title, nullptr);
    EXPECT_EQ(title->getString(), "LS_TITLE");
    auto* picture = dynamic_cast<engine::Sprite*>(root->getChildByTag(9));
    ASSERT_NE(picture, nullptr);
    EXPECT_EQ(picture->getContentSize(), engine::Size(40, 20));
    EXPECT_EQ(picture->getAnchorPoint(), engine::Vec2(0, 1));
    EXPECT_EQ(picture->getOpacity(), 128);
    EXPECT_FALSE(picture->isVisible());

    // The tree is handed in so that the frames can refer to its nodes; the checks below compare
    // pointers, not names.
    engine::ActionTimeline* action = engine::EffectReader::createTimeline("engine/effect.csb", root);
    ASSERT_NE(action, nullptr);
    EXPECT_EQ(action->getEndFrame(), 30);
    ASSERT_EQ(action->getFrames().size(), 2u);
    EXPECT_EQ(action->getFrames()[0]->getNode(), sparks);
    EXPECT_EQ(action->getFrames()[1]->getNode(), root->getChildByName("Audio"));
    EXPECT_TRUE(action->getFrames()[1]->isEventFrame());

    EXPECT_EQ(engine::EffectReader::createNode("engine/none.csb"), nullptr);
    // An existing file of the wrong kind also gives null, with a line of its own besides the one
    // from FileUtils.
    EXPECT_EQ(engine::EffectReader::createNode("engine/atlas.png"), nullptr);
    EXPECT_TRUE(log.contains("EffectReader::createNode() -> not an effect file [engine/atlas.png]"));
    log.clear();
}

TEST_F(ActionTimelineTest, ATimelineSpeedThatIsNotFiniteOrOutOfRangeIsRefusedWhenTheFileIsRead) {
    struct Case {
        const char* speed;
        float expected;
        // Null when the speed is accepted and nothing may be logged.
        const char* line;
    };
    // 1e30 still fits a float but not an int once multiplied, while 8e85 is too large even for a
    // float. nan compares false with every bound, so a check that only looks for values too low or
    // too high would let it pass.
    const Case cases[] = {
        // The input the effect fuzzer found: its product with the frame rate is no int.
        {"8e85", 1.0f, "EffectReader::createTimelineFromDictionary() -> speed out of range, kept 1 [8e+85]"},
        {"1e30", 1.0f, "EffectReader::createTimelineFromDictionary() -> speed out of range, kept 1 [1e+30]"},
        {"-2", 1.0f, "EffectReader::createTimelineFromDictionary() -> speed out of range, kept 1 [-2]"},
        {"nan", 1.0f, "EffectReader::createTimelineFromDictionary() -> speed out of range, kept 1 [nan]"},
        {"100", 100.0f, nullptr},
        {"0.5", 0.5f, nullptr},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.speed);
        if (c.line) {
            LogCapture::expect(c.line);
        }
        const std::string text = std::string("<plist><dict><key>timeline</key><dict><key>duration</key>"
                                             "<integer>30</integer><key>speed</key><real>") +
                                 c.speed + "</real></dict></dict></plist>";
        const engine::ValueMap dictionary =
            engine::FileUtils::getInstance()->getValueMapFromData(text.data(), static_cast<int>(text.size()));
        engine::ActionTimeline* action = engine::EffectReader::createTimelineFromDictionary(dictionary, nullptr);
        ASSERT_NE(action, nullptr);
        EXPECT_FLOAT_EQ(action->getTimeSpeed(), c.expected);
        // The whole log is compared, so a refusal gives exactly one line and an accepted speed
        // none.
        EXPECT_EQ(log.lines(), c.line ? std::vector<std::string>{c.line} : std::vector<std::string>());
        action->gotoFrameAndPlay(0, true);
        // Stepped by hand, as the timeline runs on no node. Speed 1 makes 2 frames a step and 8 in
        // all; speed 100 makes 200 a step, so the head has to wrap over several rounds at once and
        // still stay within 0 to 30.
        for (int frame = 0; frame < 4; ++frame) {
            action->step(1.0f / 30.0f);
        }
        EXPECT_GE(action->getCurrentFrame(), 0);
        EXPECT_LE(action->getCurrentFrame(), 30);
        // Cleared for each case, because the next one compares the full list.
        log.clear();
    }
}

TEST_F(ActionTimelineTest, ParticleSystemsStopAfterTheirDurationAndMayRemoveThemselves) {
    engine::ParticleSystem* system = engine::ParticleSystem::create();
    system->setDuration(0.5f);
    system->setAutoRemoveOnFinish(true);
    scene->addChild(system);
    director()->mainLoop(0.3f);
    EXPECT_TRUE(system->isActive());
    // Finishing takes the system off the scene, which held it, so the test needs a reference of
    // its own to look at it afterwards.
    system->retain();
    // 0.6 s in all, past the duration of 0.5 s.
    director()->mainLoop(0.3f);
    EXPECT_FALSE(system->isActive());
    EXPECT_EQ(system->getParent(), nullptr);
    system->resetSystem();
    EXPECT_TRUE(system->isActive());
    // The first run does not count as a reset. The system starts again although it has no parent
    // any more.
    EXPECT_EQ(system->getResetCount(), 1);
    system->release();
}

} // namespace
