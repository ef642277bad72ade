/*
 * Restarts an inner action each time it ends, passing leftover time on within the same step, up to
 * a limit on rounds.
 */
#include "engine/RepeatForever.h"

#include "engine/Action.h"

#include <new>

namespace engine {

namespace {

// A round that takes no time would otherwise restart without end within one step.
constexpr int kMaxRoundsPerStep = 64;

} // namespace

RepeatForever* RepeatForever::create(FiniteTimeAction* action) {
    if (!action) {
        return nullptr;
    }
    auto* repeat = new (std::nothrow) RepeatForever();
    if (!repeat) {
        return nullptr;
    }
    action->retain();
    repeat->_inner = action;
    repeat->autorelease();
    return repeat;
}

RepeatForever::~RepeatForever() {
    if (_inner) {
        _inner->release();
    }
}

void RepeatForever::startWithTarget(Node* target) {
    Action::startWithTarget(target);
    _rounds = 0;
    _inner->startWithTarget(target);
}

void RepeatForever::stop() {
    _inner->stop();
    Action::stop();
}

void RepeatForever::step(float dt) {
    float left = _inner->advance(dt);
    // At the cap, remaining time is dropped: a 0.01-second action in a 1-second step ends 64
    // rounds, not 100.
    for (int round = 0; _inner->isDone() && _target && round < kMaxRoundsPerStep; ++round) {
        _inner->stop();
        ++_rounds;
        _inner->startWithTarget(_target);
        // The inner action is already restarted here, so it is ready for the next step. A
        // zero-length action thus ends one round per step.
        if (left <= 0.0f || _inner->getDuration() <= 0.0f) {
            break;
        }
        left = _inner->advance(left);
    }
}

} // namespace engine
