// The reader of a scenario's input script: the "input" list of the scenario file,
// beside the keys the scripted game server reads (gameserver.ScenarioLoader documents
// the whole file). The host and the JVM tests read it through HostScenario, so both
// play the same steps. The list, in order:
//
//   "input": [
//     {"kind": "tap", "node": "#button_sail"},
//     {"kind": "tap", "node": ["MenuPopup", "#button_ok"], "timeout": 60},
//     {"kind": "tap", "node": "button_mission", "tag": 2},
//     {"kind": "hold", "node": "map", "point": [120, 40], "seconds": 1.5},
//     {"kind": "drag", "node": "rudder", "by": [0, 200], "seconds": 0.5},
//     {"kind": "drag", "node": "ship_card", "to": {"node": "slot", "tag": 3}},
//     {"kind": "wait", "node": "MenuResult", "timeout": 180},
//     {"kind": "wait", "seconds": 5},
//     {"kind": "type", "text": "ahoy"},
//     {"kind": "back"}
//   ]
//
// "node" is a name, or a list of names where a name repeats (the node's own last, its
// ancestors' before it in order); "tag" the node's tag, alone or with a name; "point"
// a point of the node's own space (default: its content box's centre); a "point" alone,
// {"kind": "tap", "point": [640, 292]}, is a point of the running scene's own space,
// for a button that has no named node above it. "by" is in
// window pixels, x to the right and y up. Times are game seconds: "seconds" is a hold's
// or a drag's length (defaults 1.5 and 0.5) or a wait's time; "timeout" (default 30)
// is how long a step waits for its node. A "type" step types its "text" into the
// text entry that has the soft keyboard, as the phone's keyboard delivers it, and a
// frame later the keyboard goes away; it fails when no entry has the keyboard. A
// "back" step presses the device's back key and releases it a frame later. Neither
// touches a node. Every key belongs to the kinds shown with it; an unknown key or kind, a negative time or a drag
// without an end is an error naming the step. Plain reader; any thread.
#pragma once

#include "HostInputStep.h"

#include <string>
#include <vector>

class HostInputScript {
public:
    // More is a broken file, not a session.
    static constexpr size_t kMaxSteps = 10000;
    static constexpr size_t kMaxPathNames = 64;
    // Far more than a chat line; more is a broken file.
    static constexpr size_t kMaxTextBytes = 4096;

    // Reads the "input" list of the scenario's JSON text; a scenario without one has
    // no steps. False with error() naming the step on a fault, and no steps then.
    bool read(const std::string& json);

    const std::vector<HostInputStep>& steps() const { return _steps; }
    const std::string& error() const { return _error; }

private:
    std::vector<HostInputStep> _steps;
    std::string _error;
};
