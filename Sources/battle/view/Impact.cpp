/*
 * Plays a sprite animation through an action that the impact holds and steps itself. Each start
 * first clears the previous run, so one object can be reused at any moment. update advances the
 * action and a separate countdown, and it is the countdown running out that hides the sprite.
 */
#include "battle/view/Impact.h"

#include "engine/Animate.h"
#include "engine/Animation.h"
#include "engine/AnimationCache.h"
#include "engine/Repeat.h"
#include "engine/RepeatForever.h"
#include "engine/SpriteFrame.h"

#include <new>

namespace {

// The splash stands on the water a quarter of its height below its middle.
const engine::Vec2 kImpactAnchor(0.5f, 0.25f);

} // namespace

Impact* Impact::create() {
    auto* impact = new (std::nothrow) Impact();
    if (impact && impact->init()) {
        impact->autorelease();
        return impact;
    }
    delete impact;
    return nullptr;
}

Impact::~Impact() {
    if (_play) {
        _play->release();
    }
}

void Impact::startImpact(const std::string& name, int repeats) {
    // Assigning keeps the string's buffer once it has grown to the longest name.
    _name = name;
    // A name without an animation still clears the running impact, as the null check comes after
    // clearImpact.
    startImpactWithAnimation(engine::AnimationCache::getInstance()->getAnimation(name), repeats);
}

void Impact::startImpactWithAnimation(engine::Animation* animation, int repeats) {
    clearImpact();
    if (!animation || animation->getFrames().empty()) {
        return;
    }
    engine::Animate* animate = engine::Animate::create(animation);
    engine::Action* play = nullptr;
    if (repeats < 0) {
        play = engine::RepeatForever::create(animate);
        _remaining = kForeverSeconds;
    } else {
        play = engine::Repeat::create(animate, static_cast<unsigned int>(repeats));
        // An animation of 0.5 seconds played 3 times gives 1.5 seconds.
        _remaining = animation->getDuration() * static_cast<float>(repeats);
    }
    if (!play) {
        return;
    }
    // The action is stepped by hand and not given to runAction, so this reference is what keeps it
    // alive between frames; clearImpact or the destructor gives it back.
    play->retain();
    _play = play;
    engine::SpriteFrame* first = animation->getFrames().front();
    // Shows the first frame straight away, before any step of the action.
    setSpriteFrame(first);
    _play->startWithTarget(this);
    setAnchorPoint(kImpactAnchor);
    setContentSize(first->getRect().size);
    setVisible(true);
}

void Impact::clearImpact() {
    setVisible(false);
    stopAllActions();
    if (_play) {
        engine::Action* play = _play;
        // The field is emptied before the action is released, so it does not point at a freed
        // action.
        _play = nullptr;
        play->stop();
        play->release();
    }
}

void Impact::update(float dt) {
    if (_play && !_play->isDone()) {
        _play->step(dt);
    }
    _remaining -= dt;
    if (_remaining < 0.0f) {
        clearImpact();
    }
}
