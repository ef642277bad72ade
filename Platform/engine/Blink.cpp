/*
 * Cuts the progress into one equal slice per blink and sets the visibility from the position
 * within the slice. At full progress and in stop() the visibility noted by startWithTarget() comes
 * back.
 */
#include "engine/Blink.h"

#include "engine/Node.h"

#include <algorithm>
#include <cmath>
#include <new>

namespace engine {

Blink* Blink::create(float duration, int blinks) {
    auto* action = new (std::nothrow) Blink();
    if (!action) {
        return nullptr;
    }
    action->initWithDuration(duration);
    // At least 1, because update() divides by it.
    action->_blinks = std::max(1, blinks);
    action->autorelease();
    return action;
}

void Blink::startWithTarget(Node* target) {
    ActionInterval::startWithTarget(target);
    _originalVisible = target ? target->isVisible() : true;
}

void Blink::stop() {
    if (_target) {
        _target->setVisible(_originalVisible);
    }
    ActionInterval::stop();
}

void Blink::update(float progress) {
    if (!_target) {
        return;
    }
    if (progress >= 1.0f) {
        _target->setVisible(_originalVisible);
        return;
    }
    const float slice = 1.0f / static_cast<float>(_blinks);
    // With 2 blinks a slice is 0.5: progress 0.6 lies 0.1 into the second slice and hides the
    // target, 0.8 lies 0.3 into it, past the half at 0.25, and shows it.
    const float within = std::fmod(std::max(0.0f, progress), slice);
    _target->setVisible(within >= slice * 0.5f);
}

} // namespace engine
