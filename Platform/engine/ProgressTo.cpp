/*
 * Changes a ProgressTimer's percentage linearly: startWithTarget() stores the starting value from
 * which update() interpolates.
 */
#include "engine/ProgressTo.h"

#include "engine/ProgressTimer.h"

#include <new>

namespace engine {

ProgressTo* ProgressTo::create(float duration, float percentage) {
    auto* action = new (std::nothrow) ProgressTo();
    if (!action) {
        return nullptr;
    }
    action->initWithDuration(duration);
    action->_to = percentage;
    action->autorelease();
    return action;
}

void ProgressTo::startWithTarget(Node* target) {
    ActionInterval::startWithTarget(target);
    auto* timer = dynamic_cast<ProgressTimer*>(target);
    _from = timer ? timer->getPercentage() : 0.0f;
}

void ProgressTo::update(float progress) {
    // Any other kind of node is left alone.
    if (auto* timer = dynamic_cast<ProgressTimer*>(_target)) {
        // From 20 to 80, a progress of 0.5 sets 50.
        timer->setPercentage(_from + (_to - _from) * progress);
    }
}

} // namespace engine
