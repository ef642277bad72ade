// The tutorial step base (its bubble, its timer, keeping a node on screen and the
// dotted course on the sea) and how each simple step kind starts and when it ends, on
// a scripted tutorial battle of the tests' own.
#include "missions/TutorialStep.h"

#include "../battle/HudMessages.h"
#include "LogCapture.h"
#include "NodeTexts.h"
#include "PackageLines.h"
#include "ScriptedTutorialFixture.h"
#include "battle/view/GameCamera.h"
#include "battle/view/GuiLayer.h"
#include "battle/view/Water3D.h"
#include "community/MenuRadio.h"
#include "engine/Layer.h"
#include "engine/Sprite.h"
#include "engine/UIButton.h"
#include "missions/TutorialStepDelay.h"
#include "missions/TutorialStepEvent.h"
#include "missions/TutorialStepFadeIn.h"
#include "missions/TutorialStepFadeOut.h"
#include "missions/TutorialStepFunc.h"
#include "missions/TutorialStepGirlMessage.h"
#include "missions/TutorialStepGirlMessageNoWait.h"
#include "missions/TutorialStepMoveCamera.h"
#include "missions/TutorialStepShowShip.h"
#include "missions/TutorialStepVoice.h"
#include "ui/MenuBubbleText.h"

#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace {

// Exact in binary, so that the timers run out on a known frame.
constexpr float kQuarter = 0.25f;

// SetUp passes no step builder, so each test makes its own steps and drives them by hand:
// update(dt) moves a step's timer, while frames() runs the scene, which is where fades, dots and
// messages live. The two clocks are separate, and a test picks the one its check depends on.
class TutorialStepTest : public ScriptedTutorialFixture {
protected:
    // A battle without steps, for steps built by the test.
    void SetUp() override {
        ScriptedTutorialFixture::SetUp();
        ASSERT_NE(startTutorial(nullptr), nullptr);
        hud = scene->guiLayer;
        ASSERT_NE(hud, nullptr);
    }

    // The number of the update on which the step ended, or 0 when it still ran after
    // `limit` updates of `dt`.
    static int updatesUntilEnd(TutorialStep& step, float dt, int limit = 40) {
        // Counting from 1 leaves 0 free to mean that the step was still running. A false from
        // update() marks the end, so a step that ends on its first update gives 1.
        for (int i = 1; i <= limit; ++i) {
            if (!step.update(dt)) {
                return i;
            }
        }
        return 0;
    }

    // Borrowed from the scene. It is fetched again in SetUp because every test starts its own
    // battle.
    GuiLayer* hud = nullptr;
};

TEST_F(TutorialStepTest, TheBubbleWaitsHiddenOnTheHudAndShowsOnlyWhileTheStepRuns) {
    // Held by pointer so that the step can be destroyed in the middle of the test while the bubble
    // is still being looked at.
    auto step = std::make_unique<TutorialStep>(scene, "LS_TUT_TOUCH");
    MenuBubbleText* bubble = step->getBubble();
    ASSERT_NE(bubble, nullptr);
    EXPECT_EQ(bubble->getParent(), hud);
    EXPECT_EQ(bubble->getLocalZOrder(), TutorialStep::kHudZ);
    EXPECT_FALSE(bubble->isVisible());
    EXPECT_EQ(bubble->getText(), "LS_TUT_TOUCH") << "the localiser gives the key back";
    EXPECT_EQ(step->getScreenSize(), engine::Size(1280.0f, 720.0f));
    EXPECT_FALSE(step->isStarted());
    EXPECT_FLOAT_EQ(step->getDuration(), -1.0f);

    step->start();
    EXPECT_TRUE(bubble->isVisible());
    EXPECT_TRUE(step->isStarted());
    step->stop();
    EXPECT_FALSE(bubble->isVisible());
    // Destroying the step takes the bubble off the HUD, which may drop its last reference. This
    // extra one keeps the node valid for the getParent() check, and the release() below balances
    // it.
    bubble->retain();
    step.reset();
    EXPECT_EQ(bubble->getParent(), nullptr) << "the step takes its bubble with it";
    bubble->release();

    EXPECT_EQ(TutorialStep(scene, "").getBubble(), nullptr);
    // With no scene there is no HUD to hang a bubble on, so the step must cope with the null and
    // make none, even though it has a text key.
    EXPECT_EQ(TutorialStep(nullptr, "LS_TUT_TOUCH").getBubble(), nullptr);
}

TEST_F(TutorialStepTest, TheTimerEndsTheStepWhenItRunsOutAndDoneEndsItBefore) {
    // An endsOn of 0 stands for a step still running after 40 updates. For a duration of 1 the
    // timer goes 0.75, 0.5, 0.25, 0 and then -0.25, so the fifth update ends it: reaching 0
    // exactly is not enough, the timer has to fall below.
    const struct {
        float duration;
        bool started;
        int endsOn;
    } cases[] = {
        {-1.0f, true, 0},    // no timer and never done: runs on
        {0.0f, true, 1},     // over on its first update
        {kQuarter, true, 2}, // 0.25 - 0.25 is not below 0 yet
        {1.0f, true, 5},     //
        {0.0f, false, 0},    // never started: always keeps running
        {-1.0f, false, 0},   //
    };
    for (const auto& c : cases) {
        TutorialStep step(scene, "");
        step.setDuration(c.duration);
        if (c.started) {
            step.start();
        }
        // start() is what loads the duration into the timer. Setting the duration alone leaves the
        // timer at 0, and yet such a step must not count as run out.
        EXPECT_FLOAT_EQ(step.getTimer(), c.started ? c.duration : 0.0f);
        EXPECT_EQ(updatesUntilEnd(step, kQuarter), c.endsOn) << c.duration << " " << c.started;
    }
}

TEST_F(TutorialStepTest, ANodeIsKeptInsideTheWindowLessTheMargins) {
    TutorialStep step(scene, "");
    engine::Node* node = engine::Node::create();
    node->setContentSize(engine::Size(200.0f, 100.0f));
    node->setAnchorPoint(engine::Vec2(0.5f, 0.5f));
    // The node is centred on its position, so half its size adds to the margin: x is held between
    // 50 + 100 = 150 and 1280 - 150 = 1130, y between 50 + 50 = 100 and 720 - 100 = 620. The last
    // case breaks both limits at once and shows that each axis is corrected by itself.
    const struct {
        engine::Vec2 at;
        engine::Vec2 kept;
    } cases[] = {
        {{640.0f, 360.0f}, {640.0f, 360.0f}},   {{20.0f, 360.0f}, {150.0f, 360.0f}},
        {{1270.0f, 360.0f}, {1130.0f, 360.0f}}, {{640.0f, 10.0f}, {640.0f, 100.0f}},
        {{640.0f, 700.0f}, {640.0f, 620.0f}},   {{-500.0f, 900.0f}, {150.0f, 620.0f}},
    };
    for (const auto& c : cases) {
        node->setPosition(c.at);
        step.clampNodePositionByScreen(node, 50.0f, 50.0f);
        EXPECT_EQ(node->getPosition(), c.kept) << c.at.x << "," << c.at.y;
    }
}

TEST_F(TutorialStepTest, TheCourseOnTheSeaTurnsAtMostTwentyDegreesADotAndFadesAway) {
    ASSERT_NE(scene->water, nullptr);
    engine::Node* wake = scene->water->getWakeNode();
    // The wake node may already have children. New ones are appended, so `before` is also the
    // index of the first dot.
    const size_t before = wake->getChildren().size();
    TutorialStep step(scene, "");
    // The target lies right behind: the cross product is 0, which turns the course
    // counter-clockwise.
    const engine::Vec2 start(1000.0f, 1000.0f);
    const engine::Vec2 target(200.0f, 1000.0f);
    step.createLineOfPath(start, engine::Vec2(1.0f, 0.0f), target);
    const auto& children = wake->getChildren();
    ASSERT_EQ(children.size(), before + 11) << "800 apart: ten dots and the mark at the target";
    std::vector<engine::Vec2> course;
    engine::Vec2 point = start;
    engine::Vec2 heading(1.0f, 0.0f);
    // Works out the expected course separately from the step. The point is stored before it moves
    // on, so the first dot lies on the start itself; each pass then turns the heading and goes 80
    // further. The first turn of 20 degrees leads from (1000, 1000) to about (1075.2, 1027.4).
    for (int i = 0; i < 10; ++i) {
        course.push_back(point);
        const engine::Vec2 wanted = (target - point).getNormalized();
        // Rounding can push the dot product of two unit vectors slightly past 1 or -1, where acos
        // gives NaN. The clamp prevents that; a NaN would fail the comparison below and let the
        // heading snap straight to the target.
        const float angle = std::acos(std::fmax(-1.0f, std::fmin(1.0f, heading.dot(wanted))));
        if (angle > 0.34906584f) {
            // 0.34906584 is 20 degrees in radians. The >= matters for a target straight behind,
            // where the cross product is 0 and either side would do: it settles the tie to the
            // left.
            const float turn = heading.cross(wanted) >= 0.0f ? 0.34906584f : -0.34906584f;
            heading = engine::Vec2(heading.x * std::cos(turn) - heading.y * std::sin(turn),
                                   heading.x * std::sin(turn) + heading.y * std::cos(turn));
        } else {
            heading = wanted;
        }
        point += heading * 80.0f;
    }
    EXPECT_NEAR(course[1].y, 1000.0f + 80.0f * std::sin(0.34906584f), 0.01f) << "the first turn is to the left";
    for (size_t i = 0; i < 10; ++i) {
        engine::Node* dot = children[before + i];
        // The course is reckoned in world coordinates, but the dots sit on the wake node in
        // projected ones, so each expected point goes through the camera's projection first.
        const engine::Vec2 expected = scene->camera->worldToIsometry(course[i]);
        EXPECT_NEAR(dot->getPosition().x, expected.x, 0.01f) << i;
        EXPECT_NEAR(dot->getPosition().y, expected.y, 0.01f) << i;
        EXPECT_FLOAT_EQ(dot->getScale(), 0.5f);
        EXPECT_EQ(dot->getOpacity(), 0);
        EXPECT_EQ(dot->getLocalZOrder(), 2);
    }
    engine::Node* mark = children[before + 10];
    EXPECT_EQ(mark->getPosition(), scene->camera->worldToIsometry(target));
    EXPECT_FLOAT_EQ(mark->getScale(), 1.5f);
    frames(31);
    EXPECT_EQ(children[before + 9]->getOpacity(), 200) << "faded in after its delay and half a second";
    EXPECT_EQ(mark->getOpacity(), 250);
    frames(300);
    EXPECT_EQ(wake->getChildren().size(), before) << "the course goes after ten seconds";
}

// Every kind with the update on which it ends when nothing else happens, at frames of
// a quarter second.
TEST_F(TutorialStepTest, EverySimpleKindEndsOnItsOwnCondition) {
    // The girl messages among them speak without her picture and the radio's sound.
    PackageLines::expectNoRadioResources();
    Ship* enemy = stage()->enemy;
    const engine::Vec2 seen = player()->getPosition();
    const engine::Vec2 unseen = scene->levelMap->loadSpawnPoint("objects", "far_point").getPosition();
    int calls = 0;
    // Each entry holds a factory and not a finished step, so a step comes into being only when its
    // turn arrives and is gone before the next one is made. Timed kinds follow the rule of the
    // timer test, so 0.5 at a quarter second an update ends on the third. GirlMessageNoWait is
    // given 5 seconds and still ends at once, and the camera step ends by what is in view, not by
    // time.
    const struct {
        const char* kind;
        std::function<TutorialStep*()> make;
        int endsOn;
    } cases[] = {
        {"Func",
         [&] {
             return new TutorialStepFunc(
                 scene, "", [&calls] { ++calls; }, 0.0f);
         },
         1},
        {"Func with a time", [&] { return new TutorialStepFunc(scene, "LS_TUT_TOUCH", nullptr, 0.5f); }, 3},
        {"Event", [] { return new TutorialStepEvent(kProgressCamera); }, 1},
        {"Voice", [] { return new TutorialStepVoice(33); }, 1},
        {"Delay", [&] { return new TutorialStepDelay(scene, 1.0f, "", engine::Color4B(255, 255, 255, 255)); }, 5},
        {"GirlMessage", [&] { return new TutorialStepGirlMessage(scene, "LS_TUT_GIRL_GOOD_JOB", 0.5f); }, 3},
        {"GirlMessageNoWait", [&] { return new TutorialStepGirlMessageNoWait(scene, "LS_TUT_GIRL_GOOD_JOB", 5.0f); },
         1},
        {"FadeIn", [&] { return new TutorialStepFadeIn(scene, kQuarter); }, 2},
        {"FadeOut", [&] { return new TutorialStepFadeOut(scene, kQuarter); }, 2},
        {"ShowShip", [&] { return new TutorialStepShowShip(scene, enemy->getLocalID(), engine::Vec2(), false); }, 1},
        {"MoveCamera to a point in view", [&] { return new TutorialStepMoveCamera(scene, "", seen, 200.0f); }, 1},
        {"MoveCamera to a point out of view", [&] { return new TutorialStepMoveCamera(scene, "", unseen, 200.0f); }, 0},
    };
    frames(2);
    for (const auto& c : cases) {
        std::unique_ptr<TutorialStep> step(c.make());
        step->start();
        // No frames run inside this loop, so the scene stands still and the count depends on the
        // step's own condition and dt alone.
        EXPECT_EQ(updatesUntilEnd(*step, kQuarter), c.endsOn) << c.kind;
        step->stop();
    }
    // Only the first entry captures the counter, so a 1 here means that neither update() nor
    // stop() called the function again.
    EXPECT_EQ(calls, 1) << "the function runs once, on start";
}

TEST_F(TutorialStepTest, ADelayWithATextShowsItAsAScreenMessage) {
    // Messages are counted against this starting number, so any the HUD already shows do not
    // disturb the checks.
    const size_t before = hud_messages::screenMessages(hud).size();
    TutorialStepDelay silent(scene, 1.0f, "", engine::Color4B(255, 255, 255, 255));
    silent.start();
    EXPECT_EQ(hud_messages::screenMessages(hud).size(), before);
    TutorialStepDelay delay(scene, 1.0f, "Steady", engine::Color4B(255, 0, 0, 128));
    delay.start();
    const auto messages = hud_messages::screenMessages(hud);
    ASSERT_EQ(messages.size(), before + 1);
    EXPECT_EQ(messages.back().text, "Steady");
    // The message colour has no alpha part, so the 128 given to the step does not appear in the
    // comparison.
    EXPECT_EQ(messages.back().colour, engine::Color3B(255, 0, 0));
    EXPECT_EQ(messages.back().size, TutorialStepDelay::kMessageFontSize);
}

TEST_F(TutorialStepTest, GirlMessagesGoToTheRadioPanelAndWaitWithoutOne) {
    PackageLines::expectNoRadioResources();
    ASSERT_NE(hud->radio, nullptr);
    TutorialStepGirlMessage message(scene, "LS_TUT_GIRL_GOOD_JOB", 3.0f);
    message.start();
    engine::Node* shown = hud->radio->getCurrentMessage();
    ASSERT_NE(shown, nullptr);
    EXPECT_TRUE(showsText(shown, "LS_TUT_GIRL_GOOD_JOB"));

    TutorialStepGirlMessage empty(scene, "", 3.0f);
    empty.start();
    // Comparing the node itself, not its text, proves that the panel still shows the very message
    // posted by the first step.
    EXPECT_EQ(hud->radio->getCurrentMessage(), shown) << "no key, no message";

    // Without a radio panel the step posts nothing and still waits its time.
    MenuRadio* radio = hud->radio;
    // The HUD's child list may hold the last reference to the panel, so it is retained before
    // being removed. Clearing hud->radio as well is what makes the step find no panel.
    radio->retain();
    radio->removeFromParent();
    hud->radio = nullptr;
    TutorialStepGirlMessage alone(scene, "LS_TUT_GIRL_OTHER", 1.0f);
    alone.start();
    // One second at a quarter second an update ends on the fifth, the same count as for a step
    // that did post its message.
    EXPECT_EQ(updatesUntilEnd(alone, kQuarter), 5);
    EXPECT_EQ(radio->getCurrentMessage(), shown);
    // The pointer and the parent are both put back before the extra reference is given up, so the
    // HUD is whole again when the fixture takes the battle down.
    hud->radio = radio;
    hud->addChild(radio);
    radio->release();
}

TEST_F(TutorialStepTest, FadesRunTheHudsWhiteLayerInAndOut) {
    // Both steps work on this one layer, and the fade out begins from the covered state that the
    // fade in leaves behind, so their order matters. Neither step is updated here: the opacity
    // changes through the scene's frames once start() has been called.
    engine::LayerColor* fade = hud->getFadeLayer();
    ASSERT_NE(fade, nullptr);
    TutorialStepFadeIn in(scene, 1.0f);
    in.start();
    EXPECT_TRUE(fade->isVisible());
    EXPECT_EQ(fade->getOpacity(), 0);
    frames(40);
    EXPECT_EQ(fade->getOpacity(), 255) << "the view is covered";
    TutorialStepFadeOut out(scene, 1.0f);
    out.start();
    EXPECT_EQ(fade->getOpacity(), 255);
    frames(40);
    EXPECT_FALSE(fade->isVisible()) << "the view is clear again";
}

TEST_F(TutorialStepTest, ShowShipBringsTheShipBesideThePlayerAndMayMoveTheCamera) {
    Ship* enemy = stage()->enemy;
    enemy->setEnabled(false);
    // In the open, where the camera is free to centre on the player.
    player()->setWorldPosition(engine::Vec2(0.0f, 0.0f));
    LogCapture log;
    TutorialStepShowShip show(scene, enemy->getLocalID(), engine::Vec2(300.0f, -100.0f), true);
    show.start();
    EXPECT_TRUE(log.contains("TutorialStepShowShip::start"));
    // No update has run, so start() alone did the whole job. The offset is counted from the
    // player, who stands at the origin, which puts the enemy at (300, -100).
    EXPECT_TRUE(show.isDone());
    EXPECT_EQ(enemy->getPosition(), player()->getPosition() + engine::Vec2(300.0f, -100.0f));
    EXPECT_EQ(scene->camera->getDesiredPosition(), player()->getPosition());

    // A ship that has gone leaves the step done and nothing moved.
    TutorialStepShowShip gone(scene, 999, engine::Vec2(300.0f, -100.0f), false);
    // Taken before start(), so that the check below compares the camera with where it was heading
    // and not with a fixed point.
    const engine::Vec2 camera = scene->camera->getDesiredPosition();
    gone.start();
    EXPECT_TRUE(gone.isDone());
    EXPECT_EQ(scene->camera->getDesiredPosition(), camera);
}

} // namespace
