// What the input player and the pictures need of the product's engine: where a touch
// on a named node lands, the phone's touch, soft keyboard and key entries and a
// picture of the running scene.
// HostActivityLink reaches them through the engine's Java activity; tests give their
// own. Engine thread only.
#pragma once

#include "HostInputStep.h"

#include <string>

class HostSceneLink {
public:
    enum class TouchPhase { BEGAN, MOVED, ENDED, CANCELLED };

    virtual ~HostSceneLink() = default;

    // The window point in frame pixels (origin upper left) of a touch on the target;
    // false when no drawn node matches.
    virtual bool locate(const HostInputTarget& target, float& x, float& y) = 0;
    // One finger's touch, in frame pixels; false when it could not be delivered.
    virtual bool touch(TouchPhase phase, int finger, float x, float y) = 0;
    // Text the soft keyboard types into the entry that has it; false when no entry has
    // the keyboard or the text was not delivered.
    virtual bool typeText(const std::string& text) = 0;
    // The soft keyboard goes away; false when that was not delivered.
    virtual bool hideKeyboard() = 0;
    // The device's back key goes down (pressed) or up; false when not delivered.
    virtual bool backKey(bool pressed) = 0;
    // A PNG of the running scene at the window's size; false when none was written.
    virtual bool writePicture(const std::string& path) = 0;
};
