/*
 * Drives actions that spread an effect over a duration. A caller starts an action on a node, then
 * calls advance() with frame time; advance() turns elapsed time into a progress value, passes it
 * to update(), and returns the time it did not need. The leaf actions record the node's state in
 * startWithTarget() and compute each step from that record, so starting has to come before
 * advancing. Sequence and Spawn override advance() to hand the time to retained child actions
 * instead.
 */
#include "engine/ActionInterval.h"

#include "engine/Node.h"

#include <algorithm>
#include <cmath>
#include <new>

namespace engine {

namespace {

// Accepts null so that a create() can pass on the result of a failed nothrow allocation unchecked.
// A caller that wants to keep the action must retain it.
template <typename T> T* autoreleased(T* action) {
    if (action) {
        action->autorelease();
    }
    return action;
}

// The cast drops the fraction: 255 to 0 at progress 0.5 gives 127.5 and so 127. The clamp matters
// when progress lies outside 0 to 1, because converting a float that does not fit into uint8_t is
// undefined.
uint8_t lerpOpacity(uint8_t from, uint8_t to, float progress) {
    const float value = static_cast<float>(from) + (static_cast<float>(to) - static_cast<float>(from)) * progress;
    return static_cast<uint8_t>(std::clamp(value, 0.0f, 255.0f));
}

} // namespace

bool ActionInterval::initWithDuration(float duration) {
    // A negative duration becomes 0, and so does NaN, since max() keeps its first argument when
    // the comparison fails.
    _duration = std::max(0.0f, duration);
    return true;
}

// Clearing the clock and the done flag lets the same action object run again after it has
// finished.
void ActionInterval::startWithTarget(Node* target) {
    FiniteTimeAction::startWithTarget(target);
    _elapsed = 0.0f;
    _done = false;
}

// Returns the part of dt left over after the end, which Sequence gives to its next step. With
// duration 1.0, elapsed 0.75 and dt 0.5, remaining is 0.25 and 0.25 is returned. A finished action
// returns dt whole.
float ActionInterval::advance(float dt) {
    if (_done) {
        return dt;
    }
    const float remaining = _duration - _elapsed;
    // A zero duration ends here on the first call with update(1), so the division further down is
    // not reached with a zero divisor.
    if (dt >= remaining) {
        _elapsed = _duration;
        _done = true;
        update(1.0f);
        return dt - std::max(0.0f, remaining);
    }
    _elapsed += dt;
    // Steps that add up to the duration end it, whatever the rounding of the sum.
    if (_elapsed >= _duration) {
        _elapsed = _duration;
        _done = true;
        update(1.0f);
        return 0.0f;
    }
    update(_elapsed / _duration);
    return 0.0f;
}

Sequence* Sequence::create(std::initializer_list<FiniteTimeAction*> actions) {
    return create(std::vector<FiniteTimeAction*>(actions));
}

Sequence* Sequence::create(const std::vector<FiniteTimeAction*>& actions) {
    auto* sequence = new (std::nothrow) Sequence();
    if (!sequence) {
        return nullptr;
    }
    float duration = 0.0f;
    for (FiniteTimeAction* action : actions) {
        if (action) {
            action->retain();
            sequence->_actions.push_back(action);
            duration += action->getDuration();
        }
    }
    // Deleted directly because it has not been autoreleased yet; the destructor finds an empty
    // list and releases nothing.
    if (sequence->_actions.empty()) {
        delete sequence;
        return nullptr;
    }
    sequence->initWithDuration(duration);
    return autoreleased(sequence);
}

// Balances the retain made for each step in create().
Sequence::~Sequence() {
    for (FiniteTimeAction* action : _actions) {
        action->release();
    }
}

// Only rewinds. Each step is started by advance() when its turn comes, so that it reads the node
// as the step before left it; a MoveTo after a MoveBy measures from the moved position.
void Sequence::startWithTarget(Node* target) {
    ActionInterval::startWithTarget(target);
    _current = 0;
    _currentStarted = false;
}

// Only the current step can need stopping: earlier ones were stopped as they finished and later
// ones have not started.
void Sequence::stop() {
    if (_currentStarted && _current < _actions.size()) {
        _actions[_current]->stop();
    }
    _currentStarted = false;
    ActionInterval::stop();
}

// Passes the leftover of each step to the next. With a delay of 0.25 followed by a move of 1.0, a
// dt of 0.5 finishes the delay, and the move starts and takes the other 0.25 in the same call. The
// leftover of the last step is returned, so nested sequences lose no time either.
float Sequence::advance(float dt) {
    if (_done) {
        return dt;
    }
    // The target may be stopped by one of the steps (a step that removes it), so
    // it is read again before each step.
    float left = dt;
    while (_current < _actions.size()) {
        FiniteTimeAction* action = _actions[_current];
        if (!_currentStarted) {
            if (!_target) {
                return 0.0f;
            }
            action->startWithTarget(_target);
            _currentStarted = true;
        }
        left = action->advance(left);
        if (!action->isDone()) {
            // The difference dt - left is what this call used up; the cap keeps rounding from
            // pushing the elapsed time past the duration.
            _elapsed = std::min(_duration, _elapsed + (dt - left));
            return 0.0f;
        }
        action->stop();
        _currentStarted = false;
        ++_current;
    }
    _elapsed = _duration;
    _done = true;
    return left;
}

// Has no update() of its own; the clock in ActionInterval::advance() does all the work.
DelayTime* DelayTime::create(float duration) {
    auto* action = new (std::nothrow) DelayTime();
    if (action) {
        action->initWithDuration(duration);
    }
    return autoreleased(action);
}

MoveBy* MoveBy::create(float duration, const Vec2& delta) {
    auto* action = new (std::nothrow) MoveBy();
    if (action) {
        action->initWithDuration(duration);
        action->_delta = delta;
    }
    return autoreleased(action);
}

void MoveBy::startWithTarget(Node* target) {
    ActionInterval::startWithTarget(target);
    _start = target ? target->getPosition() : Vec2();
}

// Sets an absolute position from the recorded start, so errors do not build up from frame to
// frame. It also overwrites a position set by other code meanwhile: two MoveBy actions running on
// one node do not add up.
void MoveBy::update(float progress) {
    if (_target) {
        _target->setPosition(_start + _delta * progress);
    }
}

MoveTo* MoveTo::create(float duration, const Vec2& position) {
    auto* action = new (std::nothrow) MoveTo();
    if (action) {
        action->initWithDuration(duration);
        action->_end = position;
    }
    return autoreleased(action);
}

void MoveTo::startWithTarget(Node* target) {
    // Has to come first, since it fills the _start that the difference is taken from.
    MoveBy::startWithTarget(target);
    _delta = _end - _start;
}

void MoveTo::update(float progress) {
    if (!_target) {
        return;
    }
    // The last step lands on the end, not on start + delta with its rounding.
    _target->setPosition(progress >= 1.0f ? _end : _start + _delta * progress);
}

FadeTo* FadeTo::create(float duration, uint8_t opacity) {
    auto* action = new (std::nothrow) FadeTo();
    if (action) {
        action->initWithDuration(duration);
        action->_to = opacity;
    }
    return autoreleased(action);
}

// Also serves FadeIn and FadeOut, which differ only in _to. A FadeIn on a half transparent node
// therefore goes on from there and does not jump to 0 first.
void FadeTo::startWithTarget(Node* target) {
    ActionInterval::startWithTarget(target);
    _from = target ? target->getOpacity() : 0;
}

void FadeTo::update(float progress) {
    if (_target) {
        _target->setOpacity(lerpOpacity(_from, _to, progress));
    }
}

FadeIn* FadeIn::create(float duration) {
    auto* action = new (std::nothrow) FadeIn();
    if (action) {
        action->initWithDuration(duration);
        action->_to = 255;
    }
    return autoreleased(action);
}

FadeOut* FadeOut::create(float duration) {
    auto* action = new (std::nothrow) FadeOut();
    if (action) {
        action->initWithDuration(duration);
        action->_to = 0;
    }
    return autoreleased(action);
}

ScaleTo* ScaleTo::create(float duration, float scale) { return create(duration, scale, scale); }

ScaleTo* ScaleTo::create(float duration, float scaleX, float scaleY) {
    auto* action = new (std::nothrow) ScaleTo();
    if (action) {
        action->initWithDuration(duration);
        action->_endX = scaleX;
        action->_endY = scaleY;
    }
    return autoreleased(action);
}

void ScaleTo::startWithTarget(Node* target) {
    ActionInterval::startWithTarget(target);
    _startX = target ? target->getScaleX() : 1.0f;
    _startY = target ? target->getScaleY() : 1.0f;
}

void ScaleTo::update(float progress) {
    if (!_target) {
        return;
    }
    // Sets the end values themselves, as start + (end - start) may be off by a rounding error.
    if (progress >= 1.0f) {
        _target->setScale(_endX, _endY);
        return;
    }
    _target->setScale(_startX + (_endX - _startX) * progress, _startY + (_endY - _startY) * progress);
}

RotateBy* RotateBy::create(float duration, float degrees) {
    auto* action = new (std::nothrow) RotateBy();
    if (action) {
        action->initWithDuration(duration);
        action->_delta = degrees;
    }
    return autoreleased(action);
}

void RotateBy::startWithTarget(Node* target) {
    ActionInterval::startWithTarget(target);
    _start = target ? target->getRotation() : 0.0f;
}

// The angle is not wrapped: 720 degrees makes two full turns and leaves the rotation 720 above its
// start.
void RotateBy::update(float progress) {
    if (_target) {
        _target->setRotation(_start + _delta * progress);
    }
}

RotateTo* RotateTo::create(float duration, float degrees) {
    auto* action = new (std::nothrow) RotateTo();
    if (action) {
        action->initWithDuration(duration);
        action->_end = degrees;
    }
    return autoreleased(action);
}

// Picks the direction by correcting the difference by one turn. From 350 to 10 it is -340, which
// becomes +20, so the node ends at 370, the same direction as 10. A difference of exactly 180
// either way is left as it is.
void RotateTo::startWithTarget(Node* target) {
    ActionInterval::startWithTarget(target);
    _start = target ? std::fmod(target->getRotation(), 360.0f) : 0.0f;
    _delta = _end - _start;
    if (_delta > 180.0f) {
        _delta -= 360.0f;
    } else if (_delta < -180.0f) {
        _delta += 360.0f;
    }
}

void RotateTo::update(float progress) {
    if (_target) {
        _target->setRotation(_start + _delta * progress);
    }
}

Spawn* Spawn::create(std::initializer_list<FiniteTimeAction*> actions) {
    auto* spawn = new (std::nothrow) Spawn();
    if (!spawn) {
        return nullptr;
    }
    float duration = 0.0f;
    for (FiniteTimeAction* action : actions) {
        if (action) {
            action->retain();
            spawn->_actions.push_back(action);
            // The longest child sets the duration, as they all start together.
            duration = std::max(duration, action->getDuration());
        }
    }
    if (spawn->_actions.empty()) {
        delete spawn;
        return nullptr;
    }
    spawn->initWithDuration(duration);
    return autoreleased(spawn);
}

Spawn::~Spawn() {
    for (FiniteTimeAction* action : _actions) {
        action->release();
    }
}

// Sizes _stopped to match _actions, which advance() relies on when it indexes without a check.
// Until the first start it is empty, hence the bounds test in stop().
void Spawn::startWithTarget(Node* target) {
    ActionInterval::startWithTarget(target);
    _stopped.assign(_actions.size(), false);
    for (FiniteTimeAction* action : _actions) {
        action->startWithTarget(target);
    }
}

void Spawn::stop() {
    for (size_t i = 0; i < _actions.size(); ++i) {
        if (i < _stopped.size() && !_stopped[i]) {
            _actions[i]->stop();
            _stopped[i] = true;
        }
    }
    ActionInterval::stop();
}

// Gives every unfinished child the full dt and keeps the smallest leftover, that of the child that
// ended last. Children needing 0.25 and 0.5 more with a dt of 1.0 leave 0.75 and 0.5, so 0.5 is
// returned. While a child still runs, nothing is left over.
float Spawn::advance(float dt) {
    if (_done) {
        return dt;
    }
    float left = dt;
    bool allDone = true;
    for (size_t i = 0; i < _actions.size(); ++i) {
        if (_stopped[i]) {
            continue;
        }
        left = std::min(left, _actions[i]->advance(dt));
        if (_actions[i]->isDone()) {
            // Finished children are stopped at once and flagged, so that neither later frames nor
            // stop() touch them again.
            _actions[i]->stop();
            _stopped[i] = true;
        } else {
            allDone = false;
        }
    }
    if (!allDone) {
        _elapsed = std::min(_duration, _elapsed + dt);
        return 0.0f;
    }
    _elapsed = _duration;
    _done = true;
    return left;
}

TintTo* TintTo::create(float duration, const Color3B& color) {
    auto* action = new (std::nothrow) TintTo();
    if (action) {
        action->initWithDuration(duration);
        action->_to = color;
    }
    return autoreleased(action);
}

void TintTo::startWithTarget(Node* target) {
    ActionInterval::startWithTarget(target);
    _from = target ? target->getColor() : Color3B();
}

// Blends each colour channel on its own with the same truncating helper as the fades.
void TintTo::update(float progress) {
    if (_target) {
        _target->setColor(Color3B(lerpOpacity(_from.r, _to.r, progress), lerpOpacity(_from.g, _to.g, progress),
                                  lerpOpacity(_from.b, _to.b, progress)));
    }
}

} // namespace engine
