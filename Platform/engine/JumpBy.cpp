/*
 * Each update places the target at an absolute position computed from the start saved in
 * startWithTarget, so steps don't accumulate error and startWithTarget must run before update.
 */
#include "engine/JumpBy.h"

#include "engine/Node.h"

#include <algorithm>
#include <cmath>
#include <new>

namespace engine {

JumpBy* JumpBy::create(float duration, const Vec2& delta, float height, int jumps) {
    auto* action = new (std::nothrow) JumpBy();
    if (!action) {
        return nullptr;
    }
    action->initWithDuration(duration);
    action->_delta = delta;
    action->_height = height;
    // Fewer than one hop would never land.
    action->_jumps = std::max(1, jumps);
    action->autorelease();
    return action;
}

void JumpBy::startWithTarget(Node* target) {
    ActionInterval::startWithTarget(target);
    _start = target ? target->getPosition() : Vec2();
}

void JumpBy::update(float progress) {
    if (!_target) {
        return;
    }
    // The phase within the current hop: 0 at take-off, 1 on landing.
    const float hops = progress * static_cast<float>(_jumps);
    const float phase = hops - std::floor(hops);
    // 4p(1 - p) peaks at 1 in mid-hop: with two jumps, progress 0.25 gives phase 0.5 and the full
    // height. From progress 1 on, lift is zero.
    const float lift = progress >= 1.0f ? 0.0f : _height * 4.0f * phase * (1.0f - phase);
    _target->setPosition(_start + Vec2(_delta.x * progress, _delta.y * progress + lift));
}

} // namespace engine
