// One step of a scenario's input script, as HostInputScript reads it and
// HostInputPlayer plays it: a tap, a hold or a drag on a node found by name, a wait
// for a node or for some game time, text typed on the soft keyboard (which then goes
// away) or the back key. Plain data.
#pragma once

#include <string>
#include <vector>

// A node as the script names it: its name last in `path` (earlier names are its
// ancestors', in order), or a tag, or both; optionally a point of its own space
// (without one, its content box's centre). A point alone is a point of the running
// scene's own space, for a node without a named node above it.
struct HostInputTarget {
    std::vector<std::string> path;
    bool hasTag = false;
    int tag = -1;
    bool hasPoint = false;
    float x = 0.0f;
    float y = 0.0f;

    bool isEmpty() const { return path.empty() && !hasTag && !hasPoint; }
    // "#button_sail", "menu/#button_ok", "button_mission tag 2", "map at (120, 40)",
    // "at (640, 292)".
    std::string describe() const;
};

struct HostInputStep {
    enum class Kind { TAP, HOLD, DRAG, WAIT, TYPE, BACK };

    // A step waits this long in game time for its node unless it says otherwise.
    static constexpr double kDefaultTimeoutSeconds = 30.0;
    // Longer than the one second after which a held button counts as a long press.
    static constexpr double kDefaultHoldSeconds = 1.5;
    static constexpr double kDefaultDragSeconds = 0.5;

    Kind kind = Kind::TAP;
    // Empty for a wait for game time only.
    HostInputTarget node;
    // A drag ends on this node (dragToNode) or `byX`, `byY` window pixels from its
    // start (x to the right, y up).
    bool dragToNode = false;
    HostInputTarget to;
    float byX = 0.0f;
    float byY = 0.0f;
    // A hold's or a drag's length, or the game time a wait lasts.
    double seconds = 0.0;
    double timeout = kDefaultTimeoutSeconds;
    // What a type step types (UTF-8).
    std::string text;

    static const char* kindName(Kind kind);
    // "tap #button_sail", "drag map to port_2", "wait 5 s", "type \"ahoy\"", "back".
    std::string describe() const;
};
