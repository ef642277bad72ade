// Actions that do their work in one step: on the target's next action step when
// run alone, at once after the step before when in a sequence. Reference counted,
// autoreleased by create(); engine thread only.
#pragma once

#include "engine/Action.h"

#include <functional>

namespace engine {

class ActionInstant : public FiniteTimeAction {
public:
    void startWithTarget(Node* target) override;
    float advance(float dt) override;
    bool isDone() const override { return _done; }

protected:
    ActionInstant() = default;

private:
    bool _done = false;
};

class CallFunc : public ActionInstant {
public:
    static CallFunc* create(std::function<void()> function);

    void update(float progress) override;

private:
    CallFunc() = default;

    std::function<void()> _function;
};

// The same, handing the target to the function.
class CallFuncN : public ActionInstant {
public:
    static CallFuncN* create(std::function<void(Node*)> function);

    void update(float progress) override;

private:
    CallFuncN() = default;

    std::function<void(Node*)> _function;
};

// Removes the target from its parent (with clean-up unless told otherwise).
class RemoveSelf : public ActionInstant {
public:
    static RemoveSelf* create(bool cleanup = true);

    void update(float progress) override;

private:
    RemoveSelf() = default;

    bool _cleanup = true;
};

class Show : public ActionInstant {
public:
    static Show* create();
    void update(float progress) override;

private:
    Show() = default;
};

class Hide : public ActionInstant {
public:
    static Hide* create();
    void update(float progress) override;

private:
    Hide() = default;
};

} // namespace engine
