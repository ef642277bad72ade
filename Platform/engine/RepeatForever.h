// Runs one finite action over and over until it is stopped: each time it ends it
// starts again on the same target, with the time it did not need carried into the
// next round. Never done. Reference counted, autoreleased by create(); engine
// thread only.
#pragma once

#include "engine/Action.h"

namespace engine {

class FiniteTimeAction;

class RepeatForever : public Action {
public:
    // Null when `action` is null.
    static RepeatForever* create(FiniteTimeAction* action);

    ~RepeatForever() override;

    void startWithTarget(Node* target) override;
    void stop() override;
    void step(float dt) override;
    bool isDone() const override { return false; }

    FiniteTimeAction* getInnerAction() const { return _inner; }
    // How many rounds have ended so far.
    int getRounds() const { return _rounds; }

private:
    RepeatForever() = default;

    FiniteTimeAction* _inner = nullptr;
    int _rounds = 0;
};

} // namespace engine
