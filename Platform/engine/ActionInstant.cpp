/*
 * Runs one-step actions by way of advance(), which calls the subclass's update() once per start
 * and then reports itself done. Subclasses put their whole effect in update() and ignore its
 * progress argument. Starting the action again rearms it.
 */
#include "engine/ActionInstant.h"

#include "engine/Node.h"

#include <new>

namespace engine {

namespace {

template <typename T> T* autoreleased(T* action) {
    if (action) {
        action->autorelease();
    }
    return action;
}

} // namespace

void ActionInstant::startWithTarget(Node* target) {
    FiniteTimeAction::startWithTarget(target);
    _done = false;
}

float ActionInstant::advance(float dt) {
    if (!_done) {
        // Set before update(), so a callback that steps this action again does not fire it twice.
        _done = true;
        update(1.0f);
    }
    // An instant uses no time: a step of 0.03 s hands all 0.03 s on.
    return dt;
}

CallFunc* CallFunc::create(std::function<void()> function) {
    auto* action = new (std::nothrow) CallFunc();
    if (action) {
        action->_function = std::move(function);
    }
    return autoreleased(action);
}

void CallFunc::update(float /*progress*/) {
    if (_function) {
        // A copy: the function may stop this very action and so destroy its own state.
        std::function<void()> function = _function;
        function();
    }
}

CallFuncN* CallFuncN::create(std::function<void(Node*)> function) {
    auto* action = new (std::nothrow) CallFuncN();
    if (action) {
        action->_function = std::move(function);
    }
    return autoreleased(action);
}

void CallFuncN::update(float /*progress*/) {
    if (_function) {
        // Copied for the same reason as in CallFunc. The target is read before the call, so a
        // stop() inside the function does not change its argument.
        std::function<void(Node*)> function = _function;
        function(_target);
    }
}

RemoveSelf* RemoveSelf::create(bool cleanup) {
    auto* action = new (std::nothrow) RemoveSelf();
    if (action) {
        action->_cleanup = cleanup;
    }
    return autoreleased(action);
}

void RemoveSelf::update(float /*progress*/) {
    // The target is null before a start and after stop(); update() then does nothing.
    if (_target) {
        _target->removeFromParentAndCleanup(_cleanup);
    }
}

Show* Show::create() { return autoreleased(new (std::nothrow) Show()); }

void Show::update(float /*progress*/) {
    if (_target) {
        _target->setVisible(true);
    }
}

Hide* Hide::create() { return autoreleased(new (std::nothrow) Hide()); }

void Hide::update(float /*progress*/) {
    if (_target) {
        _target->setVisible(false);
    }
}

} // namespace engine
