// The base of everything a node can be told to do over time (move, fade, wait,
// call back, play a timeline). An action is run on one target node through
// Node::runAction, stepped once per frame by the ActionManager with the frame's
// time step, and dropped when it is done or stopped. Reference counted; the
// manager retains running actions (and their targets). Engine thread only.
//
// Kinds: FiniteTimeAction has a duration and can be a step of a sequence;
// ActionInterval spreads its effect over the duration (update() gets the progress
// 0..1); ActionInstant does its work in one step. Easings wrap an interval action
// and bend its progress. Actions that never end (repeats, timelines) derive from
// Action directly.
#pragma once

#include "engine/Ref.h"

namespace engine {

class Node;

class Action : public Ref {
public:
    static constexpr int kInvalidTag = -1;

    // Called once when the action starts on its target.
    virtual void startWithTarget(Node* target);
    // Called once when the action ends (done or stopped); the target is cleared.
    virtual void stop();
    // One frame of `dt` seconds.
    virtual void step(float dt) = 0;
    // The effect at `progress` 0..1 of the action.
    virtual void update(float progress);
    virtual bool isDone() const;

    Node* getTarget() const { return _target; }
    // The node the action was run on (a sequence's steps share it).
    Node* getOriginalTarget() const { return _originalTarget; }
    int getTag() const { return _tag; }
    void setTag(int tag) { _tag = tag; }

protected:
    Action() = default;

    Node* _target = nullptr;
    Node* _originalTarget = nullptr;

private:
    int _tag = kInvalidTag;
};

// An action of known length, in seconds.
class FiniteTimeAction : public Action {
public:
    float getDuration() const { return _duration; }
    void setDuration(float duration) { _duration = duration; }

    void step(float dt) final { advance(dt); }
    // Moves the action on by up to `dt` seconds and returns the part of `dt` it did
    // not need because it finished (a sequence hands that to its next step).
    virtual float advance(float dt) = 0;

protected:
    FiniteTimeAction() = default;

    float _duration = 0.0f;
};

} // namespace engine
