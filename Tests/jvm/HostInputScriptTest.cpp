// The reader of a scenario's input script. Compiled here with the rest of the host's
// code; it needs no JVM.
#include "HostInputScript.h"

#include <gtest/gtest.h>

#include <string>

namespace {

// Feeds scenario text to HostInputScript::read() and checks the steps, the step names or the exact
// error that come out. scenario() wraps step text in a whole scenario, so most tests write just
// the steps. A refused script leaves an error and no steps, even when earlier steps in it were
// good. Errors name the step by its index from 0 and by what could be read of its kind and target,
// in the same form that describe() gives.
std::string scenario(const std::string& steps) { return R"({"acceptConnections": true, "input": [)" + steps + "]}"; }

TEST(HostInputScriptTest, AScenarioWithoutInputHasNoSteps) {
    HostInputScript script;
    // Keys of the scenario that are not input, such as acceptConnections, are passed over, while
    // an unknown key inside a step is an error.
    EXPECT_TRUE(script.read(R"({"acceptConnections": true})"));
    EXPECT_TRUE(script.steps().empty());
    EXPECT_TRUE(script.error().empty());
}

TEST(HostInputScriptTest, EveryKindIsReadWithItsTargetsAndTimes) {
    HostInputScript script;
    ASSERT_TRUE(script.read(scenario(R"(
        {"kind": "tap", "node": "#button_sail"},
        {"kind": "tap", "node": ["MenuPopup", "#button_ok"], "timeout": 60},
        {"kind": "tap", "node": "button_mission", "tag": 2},
        {"kind": "hold", "node": "map", "point": [120, 40.5]},
        {"kind": "drag", "node": "rudder", "by": [0, 200], "seconds": 1},
        {"kind": "drag", "node": "card", "to": {"node": "slot", "tag": 3}},
        {"kind": "wait", "node": "MenuResult", "timeout": 180},
        {"kind": "wait", "seconds": 5},
        {"kind": "tap", "tag": 9},
        {"kind": "tap", "point": [640, 292]},
        {"kind": "type", "text": "Ahoy, \u00e9quipage \ud83d\udea2"},
        {"kind": "back"}
    )")))
        << script.error();
    const auto& steps = script.steps();
    // ASSERT, as the checks below index up to steps[11] and a shorter list would be read past its
    // end.
    ASSERT_EQ(steps.size(), 12u);
    using Kind = HostInputStep::Kind;

    EXPECT_EQ(steps[0].kind, Kind::TAP);
    // A single name and a list of names end up in the same form: a lone string becomes a path of
    // one.
    EXPECT_EQ(steps[0].node.path, std::vector<std::string>{"#button_sail"});
    EXPECT_FALSE(steps[0].node.hasTag);
    EXPECT_FALSE(steps[0].node.hasPoint);
    // A time left out takes the class's constant, so this check follows the constant if it
    // changes.
    EXPECT_EQ(steps[0].timeout, HostInputStep::kDefaultTimeoutSeconds);
    EXPECT_EQ(steps[1].node.path, (std::vector<std::string>{"MenuPopup", "#button_ok"}));
    EXPECT_EQ(steps[1].timeout, 60.0);
    EXPECT_TRUE(steps[2].node.hasTag);
    EXPECT_EQ(steps[2].node.tag, 2);

    EXPECT_EQ(steps[3].kind, Kind::HOLD);
    EXPECT_TRUE(steps[3].node.hasPoint);
    EXPECT_EQ(steps[3].node.x, 120.0f);
    // 40.5 has an exact float value, so comparing for equality holds.
    EXPECT_EQ(steps[3].node.y, 40.5f);
    EXPECT_EQ(steps[3].seconds, HostInputStep::kDefaultHoldSeconds);

    EXPECT_EQ(steps[4].kind, Kind::DRAG);
    // dragToNode tells which end counts: byX and byY for a vector, `to` for a node.
    EXPECT_FALSE(steps[4].dragToNode);
    EXPECT_EQ(steps[4].byX, 0.0f);
    EXPECT_EQ(steps[4].byY, 200.0f);
    EXPECT_EQ(steps[4].seconds, 1.0);
    EXPECT_TRUE(steps[5].dragToNode);
    EXPECT_EQ(steps[5].to.path, std::vector<std::string>{"slot"});
    EXPECT_EQ(steps[5].to.tag, 3);
    EXPECT_EQ(steps[5].seconds, HostInputStep::kDefaultDragSeconds);

    EXPECT_EQ(steps[6].kind, Kind::WAIT);
    EXPECT_EQ(steps[6].timeout, 180.0);
    // An empty target is what marks a wait for game time; steps[6] waits for a node instead.
    EXPECT_TRUE(steps[7].node.isEmpty());
    EXPECT_EQ(steps[7].seconds, 5.0);
    // A tag alone is a valid target, with no name in the path.
    EXPECT_TRUE(steps[8].node.path.empty());
    EXPECT_EQ(steps[8].node.tag, 9);
    // A point alone: a point of the running scene.
    EXPECT_TRUE(steps[9].node.path.empty());
    EXPECT_FALSE(steps[9].node.hasTag);
    // isEmpty() also looks at the point, so an empty path without a tag does not yet mean there is
    // no target.
    EXPECT_FALSE(steps[9].node.isEmpty());
    EXPECT_EQ(steps[9].node.x, 640.0f);
    EXPECT_EQ(steps[9].node.y, 292.0f);
    // The keyboard's steps name no node; the text is UTF-8, beyond the BMP too.
    EXPECT_EQ(steps[10].kind, Kind::TYPE);
    EXPECT_TRUE(steps[10].node.isEmpty());
    // The pair d83d dea2 joins into the one code point U+1F6A2, written as the four bytes f0 9f 9a
    // a2; two separate three-byte sequences would not be valid UTF-8. The escape \xa9 ends before
    // the q because q is no hex digit; a letter from a to f there would be read as part of it.
    EXPECT_EQ(steps[10].text, "Ahoy, \xc3\xa9quipage \xf0\x9f\x9a\xa2");
    EXPECT_EQ(steps[11].kind, Kind::BACK);
    EXPECT_TRUE(steps[11].node.isEmpty());
}

TEST(HostInputScriptTest, StepsAreNamedByKindAndTarget) {
    HostInputScript script;
    ASSERT_TRUE(script.read(scenario(R"(
        {"kind": "tap", "node": ["MenuPopup", "#button_ok"]},
        {"kind": "hold", "node": "button_mission", "tag": 2, "point": [3, 4]},
        {"kind": "drag", "node": "rudder", "by": [0, -20.5]},
        {"kind": "drag", "node": "card", "to": {"node": "slot"}},
        {"kind": "wait", "seconds": 2.5},
        {"kind": "tap", "point": [145, 680]},
        {"kind": "type", "text": "ahoy"},
        {"kind": "back"}
    )")));
    // The names stand in the order of the steps above, as the loop pairs them by index. A target
    // prints its path, then its tag, then its point, and whole numbers carry no decimals.
    const char* names[] = {"tap MenuPopup/#button_ok",
                           "hold button_mission tag 2 at (3, 4)",
                           "drag rudder by (0, -20.5)",
                           "drag card to slot",
                           "wait 2.5 s",
                           "tap at (145, 680)",
                           "type \"ahoy\"",
                           "back"};
    ASSERT_EQ(script.steps().size(), 8u);
    for (size_t i = 0; i < 8; ++i) {
        EXPECT_EQ(script.steps()[i].describe(), names[i]);
    }
}

TEST(HostInputScriptTest, MalformedStepsAreLoadErrorsNamingTheStep) {
    struct Case {
        const char* steps;
        const char* error;
    };
    // The text in brackets shows how much of the step could be read: a node of 5 leaves just
    // (tap), while an empty name leaves (tap ) with its space. Misspelled kinds and misplaced
    // nodes are still shown, which helps to find the step in a long script.
    const Case cases[] = {
        {R"({"kind": "tapp", "node": "a"})", "input[0] (tapp a): unknown kind [tapp]"},
        {R"({"node": "a"})", "input[0] (a): a step without a kind"},
        {R"({"kind": "tap", "node": "a"}, {"kind": "tap", "node": "b", "secs": 1})",
         "input[1] (tap b): unknown key [secs] for a tap"},
        {R"({"kind": "tap", "node": "a", "seconds": 1})", "input[0] (tap a): unknown key [seconds] for a tap"},
        {R"({"kind": "hold", "node": "a", "seconds": -1})", "input[0] (hold a): a negative time [seconds]"},
        {R"({"kind": "tap", "node": "a", "timeout": -0.5})", "input[0] (tap a): a negative time [timeout]"},
        {R"({"kind": "drag", "node": ["m", "a"]})", "input[0] (drag m/a): a drag without an end (by or to)"},
        {R"({"kind": "drag", "node": "a", "by": [1, 2], "to": {"node": "b"}})",
         "input[0] (drag a): a drag with two ends (by and to)"},
        {R"({"kind": "drag", "node": "a", "by": [1]})", "input[0] (drag a): by is not a pair of numbers"},
        {R"({"kind": "drag", "node": "a", "to": {"name": "b"}})", "input[0] (drag a): unknown key [name] in to"},
        {R"({"kind": "drag", "node": "a", "to": {}})", "input[0] (drag a): to names no node"},
        {R"({"kind": "tap"})", "input[0] (tap): a tap without a node"},
        {R"({"kind": "tap", "node": ""})", "input[0] (tap ): step.node has an empty name"},
        {R"({"kind": "tap", "node": 5})", "input[0] (tap): step.node is not a name or a list of 1 to 64 names"},
        {R"({"kind": "tap", "node": "a", "tag": 1.5})", "input[0] (tap a): step.tag is not a whole number"},
        {R"({"kind": "wait"})", "input[0] (wait): a wait for neither a node nor game time"},
        {R"({"kind": "wait", "point": [1, 2]})", "input[0] (wait): a wait for a point without a node"},
        {R"({"kind": "wait", "node": "a", "seconds": 3})", "input[0] (wait a): a wait for a node and for game time"},
        {R"({"kind": "wait", "seconds": 3, "timeout": 4})", "input[0] (wait): a wait for game time has no timeout"},
        {R"(7)", "input[0]: a step is not an object"},
        {R"({"kind": "type"})", "input[0] (type): a type without a text"},
        {R"({"kind": "type", "text": 5})", "input[0] (type): a type without a text"},
        {R"({"kind": "type", "text": "a", "node": "b"})", "input[0] (type b): unknown key [node] for a type"},
        {R"({"kind": "back", "timeout": 3})", "input[0] (back): unknown key [timeout] for a back"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.steps);
        // A new reader for each case, so an error left by the one before cannot pass for this
        // one's.
        HostInputScript script;
        EXPECT_FALSE(script.read(scenario(c.steps)));
        EXPECT_EQ(script.error(), c.error);
        // The second step of the third case is at fault and the first is fine, but not even that
        // first one is kept.
        EXPECT_TRUE(script.steps().empty());
    }
}

TEST(HostInputScriptTest, ATextLongerThanAnyChatLineIsRefused) {
    HostInputScript script;
    // The length comes from the constant, while the error text below spells out 4096, so a change
    // of the limit has to touch both.
    const std::string longest(HostInputScript::kMaxTextBytes, 'a');
    EXPECT_TRUE(script.read(scenario(R"({"kind": "type", "text": ")" + longest + R"("})"))) << script.error();
    // The extra a before the closing quote makes the text one byte too long: 4096 bytes pass and
    // 4097 are refused.
    EXPECT_FALSE(script.read(scenario(R"({"kind": "type", "text": ")" + longest + R"(a"})")));
    // The refused text is not repeated in the step's name, which stays (type).
    EXPECT_EQ(script.error(), "input[0] (type): text is longer than 4096 bytes");
}

TEST(HostInputScriptTest, AnInputThatIsNoListOrNoJsonIsRefused) {
    HostInputScript script;
    EXPECT_FALSE(script.read(R"({"input": {"kind": "tap"}})"));
    // One message serves both a value that is no list and a list that is too long.
    EXPECT_EQ(script.error(), "input is not a list of at most 10000 steps");
    EXPECT_FALSE(script.read(R"({"input": [)"));
    // rfind() with position 0 can match only at the start, so this tests the prefix and leaves the
    // rest of the message open.
    EXPECT_EQ(script.error().rfind("the scenario is no JSON: ", 0), 0u) << script.error();
    // Valid JSON this time, but a list at the top where an object is needed, so it gets an error
    // of its own.
    EXPECT_FALSE(script.read(R"([])"));
    EXPECT_EQ(script.error(), "the scenario is not a JSON object");
}

} // namespace
