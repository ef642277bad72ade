// Runs one finite action a given number of times on the same target, one round after
// the other, with the time a round did not need carried into the next; done after
// the last round. Its duration is the inner one times the count. Reference counted,
// autoreleased by create(); engine thread only.
#pragma once

#include "engine/Action.h"

namespace engine {

class Repeat : public FiniteTimeAction {
public:
    // Null when `action` is null; a count below 1 runs it once.
    static Repeat* create(FiniteTimeAction* action, unsigned int times);

    ~Repeat() override;

    void startWithTarget(Node* target) override;
    void stop() override;
    float advance(float dt) override;
    bool isDone() const override { return _done; }

    FiniteTimeAction* getInnerAction() const { return _inner; }
    unsigned int getTimes() const { return _times; }
    // Rounds ended so far.
    unsigned int getRounds() const { return _rounds; }

private:
    Repeat() = default;

    FiniteTimeAction* _inner = nullptr;
    unsigned int _times = 1;
    unsigned int _rounds = 0;
    bool _done = false;
};

} // namespace engine
