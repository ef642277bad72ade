/*
 * Blends linearly between two floats and passes each value, with the key, to the delegate that
 * startWithTarget() found in the target; update() does nothing without one.
 */
#include "engine/ActionTween.h"

#include "engine/Log.h"
#include "engine/Node.h"

#include <new>

namespace engine {

ActionTween* ActionTween::create(float duration, const std::string& key, float from, float to) {
    auto* action = new (std::nothrow) ActionTween();
    if (!action) {
        return nullptr;
    }
    action->initWithDuration(duration);
    action->_key = key;
    action->_from = from;
    action->_to = to;
    action->autorelease();
    return action;
}

void ActionTween::startWithTarget(Node* target) {
    ActionInterval::startWithTarget(target);
    // The cast reaches across from Node to the delegate interface of the same object. It also
    // gives null for a null target, so the log below checks the target first.
    _delegate = dynamic_cast<ActionTweenDelegate*>(target);
    if (target && !_delegate) {
        log("ActionTween::startWithTarget() -> target ignored, it takes no tweens [%s]", _key.c_str());
    }
}

void ActionTween::update(float progress) {
    if (!_delegate) {
        return;
    }
    // The end value lands exactly, whatever the rounding of the steps before it.
    const float value = progress >= 1.0f ? _to : _from + (_to - _from) * progress;
    // From 10 to 20, a progress of 0.25 hands over 12.5.
    _delegate->updateTweenAction(value, _key);
}

} // namespace engine
