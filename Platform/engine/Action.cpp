/*
 * Supplies the defaults: no effect, done at once, and stop() forgetting only the current target.
 */
#include "engine/Action.h"

namespace engine {

void Action::startWithTarget(Node* target) {
    _originalTarget = target;
    _target = target;
}

void Action::stop() { _target = nullptr; }

void Action::update(float /*progress*/) {}

bool Action::isDone() const { return true; }

} // namespace engine
