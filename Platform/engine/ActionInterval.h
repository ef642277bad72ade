// Actions that take time: the effect is spread over the duration, the last step
// lands exactly on the end value. Sequences, spawns, delays, moves, rotations,
// fades and scales; RepeatForever runs one of them again and again.
// Reference counted, autoreleased by create(); engine thread only.
#pragma once

#include "engine/Action.h"
#include "engine/Types.h"

#include <cstdint>
#include <initializer_list>
#include <vector>

namespace engine {

class ActionInterval : public FiniteTimeAction {
public:
    void startWithTarget(Node* target) override;
    float advance(float dt) override;
    bool isDone() const override { return _done; }
    float getElapsed() const { return _elapsed; }

protected:
    ActionInterval() = default;
    bool initWithDuration(float duration);

    float _elapsed = 0.0f;
    bool _done = false;
};

// Runs its steps one after the other on the same target. Time a step does not need
// goes on to the next in the same frame, so steps that take no time (calls,
// removals) run at once after the one before.
class Sequence : public ActionInterval {
public:
    // Null steps are skipped; null when none is left.
    static Sequence* create(std::initializer_list<FiniteTimeAction*> actions);
    static Sequence* create(const std::vector<FiniteTimeAction*>& actions);

    ~Sequence() override;

    void startWithTarget(Node* target) override;
    void stop() override;
    float advance(float dt) override;

private:
    Sequence() = default;

    std::vector<FiniteTimeAction*> _actions;
    size_t _current = 0;
    bool _currentStarted = false;
};

class DelayTime : public ActionInterval {
public:
    static DelayTime* create(float duration);

private:
    DelayTime() = default;
};

class MoveBy : public ActionInterval {
public:
    static MoveBy* create(float duration, const Vec2& delta);

    void startWithTarget(Node* target) override;
    void update(float progress) override;

protected:
    MoveBy() = default;

    Vec2 _delta;
    Vec2 _start;
};

class MoveTo : public MoveBy {
public:
    static MoveTo* create(float duration, const Vec2& position);

    void startWithTarget(Node* target) override;
    void update(float progress) override;

private:
    MoveTo() = default;

    Vec2 _end;
};

// From the opacity the target has when the action starts to `opacity`.
class FadeTo : public ActionInterval {
public:
    static FadeTo* create(float duration, uint8_t opacity);

    void startWithTarget(Node* target) override;
    void update(float progress) override;

protected:
    FadeTo() = default;

    uint8_t _to = 0;
    uint8_t _from = 0;
};

// To fully opaque.
class FadeIn : public FadeTo {
public:
    static FadeIn* create(float duration);

private:
    FadeIn() = default;
};

// To fully transparent.
class FadeOut : public FadeTo {
public:
    static FadeOut* create(float duration);

private:
    FadeOut() = default;
};

class ScaleTo : public ActionInterval {
public:
    static ScaleTo* create(float duration, float scale);
    static ScaleTo* create(float duration, float scaleX, float scaleY);

    void startWithTarget(Node* target) override;
    void update(float progress) override;

private:
    ScaleTo() = default;

    float _endX = 1.0f;
    float _endY = 1.0f;
    float _startX = 1.0f;
    float _startY = 1.0f;
};

// Turns the target by `degrees` (clockwise) from its rotation at the start.
class RotateBy : public ActionInterval {
public:
    static RotateBy* create(float duration, float degrees);

    void startWithTarget(Node* target) override;
    void update(float progress) override;

private:
    RotateBy() = default;

    float _delta = 0.0f;
    float _start = 0.0f;
};

// Turns the target to `degrees` the short way round from its rotation at the start
// (taken modulo 360), so it never turns by more than half a turn.
class RotateTo : public ActionInterval {
public:
    static RotateTo* create(float duration, float degrees);

    void startWithTarget(Node* target) override;
    void update(float progress) override;

private:
    RotateTo() = default;

    float _end = 0.0f;
    float _start = 0.0f;
    float _delta = 0.0f;
};

// Runs its actions side by side on the same target; it lasts as long as the
// longest of them.
class Spawn : public ActionInterval {
public:
    // Null actions are skipped; null when none is left.
    static Spawn* create(std::initializer_list<FiniteTimeAction*> actions);

    ~Spawn() override;

    void startWithTarget(Node* target) override;
    void stop() override;
    float advance(float dt) override;

private:
    Spawn() = default;

    std::vector<FiniteTimeAction*> _actions;
    std::vector<bool> _stopped;
};

// From the colour the target has when the action starts to `color`.
class TintTo : public ActionInterval {
public:
    static TintTo* create(float duration, const Color3B& color);

    void startWithTarget(Node* target) override;
    void update(float progress) override;

private:
    TintTo() = default;

    Color3B _to;
    Color3B _from;
};

} // namespace engine
