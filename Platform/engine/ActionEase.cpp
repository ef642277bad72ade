/*
 * Bends the progress of a wrapped interval action. The create functions allocate a curve and pass
 * it to finishCreate, which ties it to the inner action and takes over its duration. From then on
 * start and stop are forwarded, and update() sends the inner action the value of the subclass's
 * ease() instead of plain progress. The inner action is retained until the wrapper is destroyed.
 */
#include "engine/ActionEase.h"

#include <cmath>
#include <new>

namespace engine {

namespace {

// The overshoot of the back curves: about 10 % beyond the end.
constexpr float kBackOvershoot = 1.70158f;

// Four parabolas: the fall, then three bounces of 1/4, 1/16 and 1/64 of its height.
float bounceOut(float t) {
    // 2.75 squared, so the first parabola reaches exactly 1 at t = 1/2.75.
    constexpr float k = 7.5625f;
    if (t < 1.0f / 2.75f) {
        return k * t * t;
    }
    if (t < 2.0f / 2.75f) {
        // Centres the parabola on its bounce: 0.75 at t = 1.5/2.75, rising to 1 at both edges,
        // where it meets its neighbours.
        t -= 1.5f / 2.75f;
        return k * t * t + 0.75f;
    }
    if (t < 2.5f / 2.75f) {
        t -= 2.25f / 2.75f;
        return k * t * t + 0.9375f;
    }
    t -= 2.625f / 2.75f;
    return k * t * t + 0.984375f;
}

} // namespace

ActionEase* ActionEase::finishCreate(ActionEase* ease, ActionInterval* inner) {
    if (!ease) {
        return nullptr;
    }
    if (!ease->initWithAction(inner)) {
        // Not yet autoreleased, so a direct delete is right; the destructor copes with a null
        // _inner.
        delete ease;
        return nullptr;
    }
    ease->autorelease();
    return ease;
}

bool ActionEase::initWithAction(ActionInterval* action) {
    if (!action) {
        return false;
    }
    // Retained before the duration is set, so the destructor's release has its match even if
    // initWithDuration fails.
    action->retain();
    _inner = action;
    return initWithDuration(action->getDuration());
}

ActionEase::~ActionEase() {
    if (_inner) {
        _inner->release();
    }
}

void ActionEase::startWithTarget(Node* target) {
    ActionInterval::startWithTarget(target);
    _inner->startWithTarget(target);
}

void ActionEase::stop() {
    _inner->stop();
    ActionInterval::stop();
}

// The end bypasses the curve, so the inner action finishes on exactly 1 whatever rounding does.
// Before that it may receive values below 0 or above 1.
void ActionEase::update(float progress) { _inner->update(progress >= 1.0f ? 1.0f : ease(progress)); }

EaseBounceOut* EaseBounceOut::create(ActionInterval* action) {
    return static_cast<EaseBounceOut*>(finishCreate(new (std::nothrow) EaseBounceOut(), action));
}

float EaseBounceOut::ease(float t) const { return bounceOut(t); }

EaseBounceInOut* EaseBounceInOut::create(ActionInterval* action) {
    return static_cast<EaseBounceInOut*>(finishCreate(new (std::nothrow) EaseBounceInOut(), action));
}

float EaseBounceInOut::ease(float t) const {
    if (t < 0.5f) {
        // At t = 0.25, bounceOut(0.5) is about 0.766, giving (1 - 0.766) / 2, about 0.117.
        return (1.0f - bounceOut(1.0f - t * 2.0f)) * 0.5f;
    }
    return bounceOut(t * 2.0f - 1.0f) * 0.5f + 0.5f;
}

EaseBackIn* EaseBackIn::create(ActionInterval* action) {
    return static_cast<EaseBackIn*>(finishCreate(new (std::nothrow) EaseBackIn(), action));
}

// Negative early on: t = 0.5 gives about -0.088.
float EaseBackIn::ease(float t) const { return t * t * ((kBackOvershoot + 1.0f) * t - kBackOvershoot); }

EaseBackOut* EaseBackOut::create(ActionInterval* action) {
    return static_cast<EaseBackOut*>(finishCreate(new (std::nothrow) EaseBackOut(), action));
}

float EaseBackOut::ease(float t) const {
    // Shifted to -1..0, which mirrors EaseBackIn: t = 0.5 gives about 1.088.
    t -= 1.0f;
    return t * t * ((kBackOvershoot + 1.0f) * t + kBackOvershoot) + 1.0f;
}

EaseIn* EaseIn::create(ActionInterval* action, float rate) {
    auto* ease = static_cast<EaseIn*>(finishCreate(new (std::nothrow) EaseIn(), action));
    if (ease) {
        ease->_rate = rate;
    }
    return ease;
}

float EaseIn::ease(float t) const { return std::pow(t, _rate); }

EaseOut* EaseOut::create(ActionInterval* action, float rate) {
    auto* ease = static_cast<EaseOut*>(finishCreate(new (std::nothrow) EaseOut(), action));
    if (ease) {
        ease->_rate = rate;
    }
    return ease;
}

// With rate 2, t = 0.25 gives 0.5. A rate of zero or less has no usable root and leaves progress
// unbent.
float EaseOut::ease(float t) const { return _rate > 0.0f ? std::pow(t, 1.0f / _rate) : t; }

EaseInOut* EaseInOut::create(ActionInterval* action, float rate) {
    auto* ease = static_cast<EaseInOut*>(finishCreate(new (std::nothrow) EaseInOut(), action));
    if (ease) {
        ease->_rate = rate;
    }
    return ease;
}

float EaseInOut::ease(float t) const {
    const float doubled = t * 2.0f;
    if (doubled < 1.0f) {
        return 0.5f * std::pow(doubled, _rate);
    }
    // With rate 2, t = 0.75 gives 1 - 0.5 * 0.25 = 0.875, matching 0.125 at t = 0.25.
    return 1.0f - 0.5f * std::pow(2.0f - doubled, _rate);
}

float EaseElastic::swing(float t) const {
    constexpr float kTwoPi = 6.28318530718f;
    return std::pow(2.0f, -10.0f * t) * std::sin((t - _period / 4.0f) * kTwoPi / _period);
}

EaseElasticOut* EaseElasticOut::create(ActionInterval* action, float period) {
    return createElastic<EaseElasticOut>(action, period);
}

float EaseElasticOut::ease(float t) const {
    // The ends are pinned because the swing has not fully died away at 1. The period test keeps
    // swing() from dividing by zero; such an ease jumps to the end once t passes 0.
    if (t <= 0.0f || t >= 1.0f || _period <= 0.0f) {
        return t <= 0.0f ? 0.0f : 1.0f;
    }
    return swing(t) + 1.0f;
}

EaseElasticIn* EaseElasticIn::create(ActionInterval* action, float period) {
    return createElastic<EaseElasticIn>(action, period);
}

// The out curve turned about the middle: 1 - out(1 - t) = -2^(10 (t - 1)) sin(...).
float EaseElasticIn::ease(float t) const {
    if (t <= 0.0f || t >= 1.0f || _period <= 0.0f) {
        return t <= 0.0f ? 0.0f : 1.0f;
    }
    return -swing(1.0f - t);
}

} // namespace engine
