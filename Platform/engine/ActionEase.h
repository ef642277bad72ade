// Easings: wrappers that run an interval action with its progress bent by a curve
// (the wrapped action's own clock is not used). Reference counted, autoreleased by
// create(); engine thread only.
#pragma once

#include "engine/ActionInterval.h"

#include <new>

namespace engine {

class ActionEase : public ActionInterval {
public:
    ~ActionEase() override;

    void startWithTarget(Node* target) override;
    void stop() override;
    void update(float progress) override;
    ActionInterval* getInnerAction() const { return _inner; }

protected:
    ActionEase() = default;
    bool initWithAction(ActionInterval* action);
    // Initialises a newly allocated ease around `inner` and autoreleases it; deletes
    // it and returns null when there is nothing to wrap.
    static ActionEase* finishCreate(ActionEase* ease, ActionInterval* inner);
    // The curve: progress 0..1 in, bent progress out (it may overshoot).
    virtual float ease(float progress) const = 0;

private:
    ActionInterval* _inner = nullptr;
};

// Falls onto the end and bounces three times, smaller each time.
class EaseBounceOut : public ActionEase {
public:
    static EaseBounceOut* create(ActionInterval* action);

protected:
    float ease(float progress) const override;

private:
    EaseBounceOut() = default;
};

// Bounces off the start, then falls onto the end and bounces there: the bounce-out
// curve on each half, mirrored on the first.
class EaseBounceInOut : public ActionEase {
public:
    static EaseBounceInOut* create(ActionInterval* action);

protected:
    float ease(float progress) const override;

private:
    EaseBounceInOut() = default;
};

// Draws back a little before it sets off.
class EaseBackIn : public ActionEase {
public:
    static EaseBackIn* create(ActionInterval* action);

protected:
    float ease(float progress) const override;

private:
    EaseBackIn() = default;
};

// Overshoots the end a little and settles back.
class EaseBackOut : public ActionEase {
public:
    static EaseBackOut* create(ActionInterval* action);

protected:
    float ease(float progress) const override;

private:
    EaseBackOut() = default;
};

// Starts slowly and speeds up: progress to the power of `rate`.
class EaseIn : public ActionEase {
public:
    static EaseIn* create(ActionInterval* action, float rate);

protected:
    float ease(float progress) const override;

private:
    EaseIn() = default;

    float _rate = 1.0f;
};

// Starts fast and slows down: progress to the power of 1 / `rate`.
class EaseOut : public ActionEase {
public:
    static EaseOut* create(ActionInterval* action, float rate);

protected:
    float ease(float progress) const override;

private:
    EaseOut() = default;

    float _rate = 1.0f;
};

// The elastic curves: `period` is the length of one swing as a fraction of the
// duration.
class EaseElastic : public ActionEase {
public:
    float getPeriod() const { return _period; }

protected:
    EaseElastic() = default;
    template <class Ease> static Ease* createElastic(ActionInterval* action, float period) {
        auto* ease = static_cast<Ease*>(finishCreate(new (std::nothrow) Ease(), action));
        if (ease) {
            ease->_period = period;
        }
        return ease;
    }
    // The curve's swing at `t` of 0..1: 2^(-10 t) sin((t - period / 4) 2 pi / period).
    float swing(float t) const;

    float _period = 0.3f;
};

// Shoots past the end and swings back and forth around it, dying away.
class EaseElasticOut : public EaseElastic {
public:
    static EaseElasticOut* create(ActionInterval* action, float period = 0.3f);

protected:
    float ease(float progress) const override;

private:
    friend class EaseElastic;
    EaseElasticOut() = default;
};

// Swings back and forth around the start, growing, and snaps onto the end: the
// elastic-out curve run backwards.
class EaseElasticIn : public EaseElastic {
public:
    static EaseElasticIn* create(ActionInterval* action, float period = 0.3f);

protected:
    float ease(float progress) const override;

private:
    friend class EaseElastic;
    EaseElasticIn() = default;
};

// Starts slowly, speeds up to the middle and slows down onto the end: the ease-in
// curve of `rate` on the first half, mirrored on the second.
class EaseInOut : public ActionEase {
public:
    static EaseInOut* create(ActionInterval* action, float rate);

protected:
    float ease(float progress) const override;

private:
    EaseInOut() = default;

    float _rate = 1.0f;
};

} // namespace engine
