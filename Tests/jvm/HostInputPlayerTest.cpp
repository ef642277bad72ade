// The host's input player against a scene of named points: what it touches, frame by
// frame. Compiled here with the rest of the host's code; it needs no JVM.
#include "HostInputPlayer.h"

#include "HostInputScript.h"

#include <gtest/gtest.h>

#include <map>
#include <string>
#include <vector>

namespace {

using Phase = HostSceneLink::TouchPhase;

// Plays short input scripts through HostInputPlayer against a fake scene and compares what was
// touched or typed, and in which frame. stepsOf() turns JSON step text into steps, and play()
// calls beforeFrame() and then afterFrame() for each frame, advancing the scene's frame counter.
// The scene stamps its events with that counter, so the tests reason in whole frames of 1/30 s.
// The counter goes on across play() calls, which lets a test add a node midway and continue the
// same script.
struct Touch {
    int frame;
    Phase phase;
    int finger;
    float x;
    float y;
};

// Nodes appear when a test puts them in `nodes` (by their described name); every touch
// is kept with the frame it was sent before, and so is what the keyboard and the back
// key delivered ("text ahoy", "keyboard hidden", "back down", "back up").
class SceneOfPoints : public HostSceneLink {
public:
    // Looks the target up by its described name, so a key in `nodes` must be spelled as describe()
    // prints it. False stands for a node not drawn yet and leaves x and y untouched.
    bool locate(const HostInputTarget& target, float& x, float& y) override {
        auto found = nodes.find(target.describe());
        if (found == nodes.end()) {
            return false;
        }
        x = found->second.first;
        y = found->second.second;
        return true;
    }
    bool touch(TouchPhase phase, int finger, float x, float y) override {
        touches.push_back({frame, phase, finger, x, y});
        return true;
    }
    // Records the text before answering, so a refused text still shows up in `keys`.
    bool typeText(const std::string& text) override {
        keys.emplace_back(frame, "text " + text);
        return hasTextEntry;
    }
    bool hideKeyboard() override {
        keys.emplace_back(frame, "keyboard hidden");
        return true;
    }
    bool backKey(bool pressed) override {
        keys.emplace_back(frame, pressed ? "back down" : "back up");
        return true;
    }
    bool writePicture(const std::string&) override { return true; }

    std::map<std::string, std::pair<float, float>> nodes;
    std::vector<Touch> touches;
    std::vector<std::pair<int, std::string>> keys;
    // False makes typeText() report that nothing took the text.
    bool hasTextEntry = true;
    // Advanced by play() and copied into each recorded event.
    int frame = 0;
};

constexpr double kFrame = 1.0 / 30.0;

// Uses EXPECT because gtest's ASSERT macros cannot be used in a function that returns a value;
// after a bad script the test goes on with whatever steps there are.
std::vector<HostInputStep> stepsOf(const std::string& json) {
    HostInputScript script;
    EXPECT_TRUE(script.read(R"({"input": [)" + json + "]}")) << script.error();
    return script.steps();
}

// Plays frames until the script is done or `frames` have run; the steps finished, by
// the frame that finished them.
std::map<int, int> play(HostInputPlayer& player, SceneOfPoints& scene, int frames) {
    std::map<int, int> finished;
    // `frames` is a frame number to stop before, not a count for this call: play(5) and then
    // play(20) run frames 0 to 4 and then 5 to 19. The counter also steps past the frame that
    // finishes the script, so it ends one beyond it.
    for (; scene.frame < frames && !player.isDone(); ++scene.frame) {
        player.beforeFrame();
        const int step = player.afterFrame(kFrame);
        // A negative value means that no step finished in this frame; step 0 is a valid index.
        if (step >= 0) {
            finished[step] = scene.frame;
        }
    }
    return finished;
}

TEST(HostInputPlayerTest, ATapIsABeganAndAnEndedOneFrameLaterOnceTheNodeIsDrawn) {
    SceneOfPoints scene;
    HostInputPlayer player(stepsOf(R"({"kind": "tap", "node": "#button_sail"})"), scene);
    play(player, scene, 5);
    EXPECT_TRUE(scene.touches.empty());
    EXPECT_FALSE(player.isDone());

    scene.nodes["#button_sail"] = {100.0f, 200.0f};
    const std::map<int, int> finished = play(player, scene, 20);
    ASSERT_EQ(scene.touches.size(), 2u);
    EXPECT_EQ(scene.touches[0].phase, Phase::BEGAN);
    // Frames 0 to 4 ran without the node, so frame 5 is the first that can find it.
    EXPECT_EQ(scene.touches[0].frame, 5);
    EXPECT_EQ(scene.touches[1].phase, Phase::ENDED);
    EXPECT_EQ(scene.touches[1].frame, 6);
    for (const Touch& touch : scene.touches) {
        EXPECT_EQ(touch.x, 100.0f);
        EXPECT_EQ(touch.y, 200.0f);
    }
    // The step counts as finished in the frame of its ENDED touch, not one later.
    EXPECT_EQ(finished.at(0), 6);
    EXPECT_TRUE(player.isDone());
    EXPECT_FALSE(player.hasFailed());
}

TEST(HostInputPlayerTest, ADragBeginsOnceMovesEveryFrameAndEndsOnceWithOneFinger) {
    SceneOfPoints scene;
    scene.nodes["rudder"] = {100.0f, 500.0f};
    // 0.2 s at 30 frames a second: six moves, the last on the end.
    HostInputPlayer player(stepsOf(R"({"kind": "drag", "node": "rudder", "by": [60, 30], "seconds": 0.2})"), scene);
    play(player, scene, 30);
    ASSERT_GE(scene.touches.size(), 3u);
    EXPECT_EQ(scene.touches.front().phase, Phase::BEGAN);
    EXPECT_EQ(scene.touches.back().phase, Phase::ENDED);
    int moves = 0;
    for (size_t i = 0; i < scene.touches.size(); ++i) {
        const Touch& touch = scene.touches[i];
        EXPECT_EQ(touch.finger, scene.touches.front().finger);
        // BEGAN falls on frame 0, the six moves on frames 1 to 6 and ENDED on frame 7, so index
        // and frame agree.
        EXPECT_EQ(touch.frame, static_cast<int>(i)) << "one touch a frame";
        if (touch.phase == Phase::MOVED) {
            ++moves;
        } else {
            EXPECT_TRUE(i == 0 || i + 1 == scene.touches.size()) << "began and ended only at the ends";
        }
    }
    EXPECT_EQ(moves, 6);
    // The vector points up; frame pixels grow downwards.
    EXPECT_NEAR(scene.touches.back().x, 160.0f, 1e-3f);
    // An upward 30 is subtracted from the start: 500 - 30 = 470.
    EXPECT_NEAR(scene.touches.back().y, 470.0f, 1e-3f);
    // The last move is already on the end point, so the finger lifts where it rests and does not
    // jump.
    EXPECT_NEAR(scene.touches[scene.touches.size() - 2].y, 470.0f, 1e-3f);
    // Halfway through, halfway there.
    EXPECT_NEAR(scene.touches[3].x, 130.0f, 1e-3f);
    EXPECT_TRUE(player.isDone());
}

TEST(HostInputPlayerTest, ADragToANodeWaitsForBothAndEndsOnTheSecond) {
    SceneOfPoints scene;
    scene.nodes["card"] = {10.0f, 10.0f};
    HostInputPlayer player(stepsOf(R"({"kind": "drag", "node": "card", "to": {"node": "slot"}, "seconds": 0})"), scene);
    // The card can be found but the slot cannot, and the finger must not go down before both ends
    // are known.
    play(player, scene, 3);
    EXPECT_TRUE(scene.touches.empty());
    scene.nodes["slot"] = {50.0f, 90.0f};
    play(player, scene, 10);
    // A drag of zero seconds still sends one move, straight to the slot, between BEGAN and ENDED.
    ASSERT_EQ(scene.touches.size(), 3u);
    EXPECT_EQ(scene.touches[1].phase, Phase::MOVED);
    EXPECT_EQ(scene.touches[1].x, 50.0f);
    EXPECT_EQ(scene.touches[2].phase, Phase::ENDED);
    EXPECT_EQ(scene.touches[2].y, 90.0f);
}

TEST(HostInputPlayerTest, AHoldKeepsTheFingerDownForItsSeconds) {
    SceneOfPoints scene;
    scene.nodes["#button_fire"] = {1.0f, 2.0f};
    HostInputPlayer player(stepsOf(R"({"kind": "hold", "node": "#button_fire", "seconds": 1})"), scene);
    play(player, scene, 60);
    ASSERT_EQ(scene.touches.size(), 2u);
    EXPECT_EQ(scene.touches[0].phase, Phase::BEGAN);
    EXPECT_EQ(scene.touches[1].phase, Phase::ENDED);
    // Thirty frames of 1/30 s ran with the finger down.
    EXPECT_GE(scene.touches[1].frame - scene.touches[0].frame, 30);
    // Thirty additions of 1/30 in floating point need not give exactly 1, so one more frame is
    // accepted.
    EXPECT_LE(scene.touches[1].frame - scene.touches[0].frame, 31);
}

TEST(HostInputPlayerTest, WaitsForANodeOrForGameTimeWithoutTouching) {
    SceneOfPoints scene;
    scene.nodes["MenuResult"] = {0.0f, 0.0f};
    HostInputPlayer player(stepsOf(R"({"kind": "wait", "seconds": 1}, {"kind": "wait", "node": "MenuResult"})"), scene);
    const std::map<int, int> finished = play(player, scene, 100);
    EXPECT_TRUE(scene.touches.empty());
    // Frames 0 to 29 are thirty frames, which is one second.
    EXPECT_EQ(finished.at(0), 29);
    // The node was there from the start, yet its wait takes a frame of its own: two steps do not
    // finish in the same frame.
    EXPECT_EQ(finished.at(1), 30);
    EXPECT_TRUE(player.isDone());
}

TEST(HostInputPlayerTest, TypedTextThenTheKeyboardHidingAndTheBackKeyDownThenUpOneFrameApart) {
    SceneOfPoints scene;
    HostInputPlayer player(stepsOf(R"({"kind": "type", "text": "ahoy"}, {"kind": "back"})"), scene);
    const std::map<int, int> finished = play(player, scene, 20);
    // Typing takes frames 0 and 1, the back key frames 2 and 3. Hiding the keyboard belongs to the
    // type step, which therefore finishes in frame 1.
    EXPECT_EQ(scene.keys, (std::vector<std::pair<int, std::string>>{
                              {0, "text ahoy"}, {1, "keyboard hidden"}, {2, "back down"}, {3, "back up"}}));
    EXPECT_TRUE(scene.touches.empty());
    EXPECT_EQ(finished.at(0), 1);
    EXPECT_EQ(finished.at(1), 3);
    EXPECT_TRUE(player.isDone());
    EXPECT_FALSE(player.hasFailed());
}

TEST(HostInputPlayerTest, TextWithNoEntryToTakeItEndsTheRunNamingTheStep) {
    SceneOfPoints scene;
    scene.hasTextEntry = false;
    HostInputPlayer player(stepsOf(R"({"kind": "type", "text": "ahoy"}, {"kind": "back"})"), scene);
    play(player, scene, 20);
    EXPECT_TRUE(player.hasFailed());
    // The message is the step's name, in the form currentStep() gives, followed by the reason.
    EXPECT_EQ(player.failure(), "input step 0 (type \"ahoy\"): the text was not typed: no text entry has the keyboard");
    EXPECT_EQ(scene.keys, (std::vector<std::pair<int, std::string>>{{0, "text ahoy"}})) << "nothing after the fault";
}

TEST(HostInputPlayerTest, ANodeThatNeverAppearsEndsTheRunNamingTheStep) {
    SceneOfPoints scene;
    // The first tap can succeed, so the failure has to name step 1 and not merely the first step.
    scene.nodes["#button_ok"] = {0.0f, 0.0f};
    HostInputPlayer player(
        stepsOf(R"({"kind": "tap", "node": "#button_ok"}, {"kind": "tap", "node": "#button_gone", "timeout": 2})"),
        scene);
    EXPECT_EQ(player.currentStep(), "input step 0 (tap #button_ok)");
    play(player, scene, 1000);
    EXPECT_TRUE(player.hasFailed());
    // A failure also makes the player done, which is what stops play() far below its 1000 frames.
    // A caller must therefore ask hasFailed() too, as isDone() alone does not mean success.
    EXPECT_TRUE(player.isDone());
    EXPECT_EQ(player.failure(),
              "input step 1 (tap #button_gone): the node [#button_gone] was not drawn within 2 s of game time");
    // Two frames for the first tap, then two seconds of waiting.
    EXPECT_NEAR(scene.frame, 2 + 60, 1);
    // Both touches belong to the first tap; the node that was not found got none.
    EXPECT_EQ(scene.touches.size(), 2u);
}

} // namespace
