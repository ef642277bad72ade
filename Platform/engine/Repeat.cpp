/*
 * Plays an inner action for a fixed number of rounds, restarting it inside advance() and handing
 * back the time left after the last round.
 */
#include "engine/Repeat.h"

#include <new>

namespace engine {

Repeat* Repeat::create(FiniteTimeAction* action, unsigned int times) {
    if (!action) {
        return nullptr;
    }
    auto* repeat = new (std::nothrow) Repeat();
    if (!repeat) {
        return nullptr;
    }
    action->retain();
    repeat->_inner = action;
    repeat->_times = times < 1 ? 1 : times;
    // Uses the clamped count: an inner action of 2 seconds with times 0 lasts 2 seconds, not 0.
    repeat->_duration = action->getDuration() * static_cast<float>(repeat->_times);
    repeat->autorelease();
    return repeat;
}

Repeat::~Repeat() {
    if (_inner) {
        _inner->release();
    }
}

void Repeat::startWithTarget(Node* target) {
    FiniteTimeAction::startWithTarget(target);
    _rounds = 0;
    _done = false;
    _inner->startWithTarget(target);
}

void Repeat::stop() {
    // advance() has already stopped the inner action when the last round ended, so it is not
    // stopped twice.
    if (!_done) {
        _inner->stop();
    }
    FiniteTimeAction::stop();
}

// A round that takes no time ends at once, so the loop ends after `_times` rounds
// whatever the step.
float Repeat::advance(float dt) {
    if (_done) {
        return dt;
    }
    // With a 1-second inner action, two rounds and a step of 2.5, the first round leaves 1.5, the
    // second 0.5, and 0.5 is returned.
    float left = _inner->advance(dt);
    while (_inner->isDone()) {
        _inner->stop();
        ++_rounds;
        if (_rounds >= _times || !_target) {
            _done = true;
            return left;
        }
        _inner->startWithTarget(_target);
        left = _inner->advance(left);
    }
    return 0.0f;
}

} // namespace engine
