/*
 * Plays the hand's gestures as looping action sequences on two sprites of the same frame, the
 * lower one tinted black as the shadow. Each gesture first stops whatever the sprites were
 * running, so the latest call wins. The moves go to fixed rest and pressed points inside this
 * node, which leaves the node's own position free for the caller to change while a gesture plays.
 */
#include "missions/HintFingerTouch.h"

#include "engine/ActionEase.h"
#include "engine/ActionInterval.h"
#include "engine/RepeatForever.h"
#include "engine/Sprite.h"
#include "engine/SpriteFrameCache.h"

#include <new>

namespace {

// MoveTo has an absolute goal, so a repeated cycle starts from wherever the last one ended and
// cannot drift.
engine::ActionInterval* easedMove(const engine::Vec2& to) {
    return engine::EaseInOut::create(engine::MoveTo::create(HintFingerTouch::kStepSeconds, to),
                                     HintFingerTouch::kEaseRate);
}

void runForever(engine::Sprite* sprite, engine::FiniteTimeAction* cycle) {
    sprite->runAction(engine::RepeatForever::create(cycle));
}

} // namespace

HintFingerTouch* HintFingerTouch::create() {
    auto* hint = new (std::nothrow) HintFingerTouch();
    if (hint && hint->init()) {
        hint->autorelease();
        return hint;
    }
    delete hint;
    return nullptr;
}

bool HintFingerTouch::init() {
    if (!engine::Node::init()) {
        return false;
    }
    setCascadeOpacityEnabled(true);
    engine::SpriteFrameCache* frames = engine::SpriteFrameCache::getInstance();
    // The atlas is loaded only when the frame is not in the cache yet; both sprites below are made
    // from that frame by name.
    if (!frames->findSpriteFrame(kFrame)) {
        frames->addSpriteFramesWithFile(kAtlas);
    }
    shadow = engine::Sprite::createWithSpriteFrameName(kFrame);
    finger = engine::Sprite::createWithSpriteFrameName(kFrame);
    if (!shadow || !finger) {
        return false;
    }
    shadow->setColor(engine::Color3B(0, 0, 0));
    shadow->setOpacity(kShadowOpacity);
    shadow->setPosition(shadowRest());
    addChild(shadow);
    finger->setPosition(fingerRest());
    addChild(finger);
    return true;
}

// The sprites start invisible but are not put back to rest, so the press begins wherever they
// stand. From the second round on they are already shown and at the pressed point, so the loop
// holds them there.
void HintFingerTouch::touch() {
    for (engine::Sprite* sprite : {finger, shadow}) {
        sprite->stopAllActions();
        sprite->setOpacity(0);
    }
    runForever(finger, engine::Sequence::create({engine::FadeIn::create(kStepSeconds), easedMove(fingerPressed())}));
    runForever(shadow, engine::Sequence::create({engine::FadeIn::create(kStepSeconds), easedMove(shadowPressed())}));
}

// Opacity is left alone here, because the lift has to start from the hand as it is seen. Later
// rounds move from rest to rest and fade what is already faded, so the hand stays hidden.
void HintFingerTouch::untouch() {
    for (engine::Sprite* sprite : {finger, shadow}) {
        sprite->stopAllActions();
    }
    runForever(finger, engine::Sequence::create({easedMove(fingerRest()), engine::FadeOut::create(kStepSeconds)}));
    runForever(shadow, engine::Sequence::create({easedMove(shadowRest()), engine::FadeOut::create(kStepSeconds)}));
}

void HintFingerTouch::touchForever() {
    for (engine::Sprite* sprite : {finger, shadow}) {
        sprite->stopAllActions();
        sprite->setOpacity(0);
    }
    // Pressing takes the finger from (0, 0) to (0, -20) and the shadow from (20, 10) to (0, -10),
    // so the gap between them shrinks from (20, 10) to (0, 10) and the finger seems to come down
    // on the surface.
    const engine::Vec2 pairs[2][2] = {{fingerRest(), fingerPressed()}, {shadowRest(), shadowPressed()}};
    engine::Sprite* sprites[2] = {finger, shadow};
    for (int i = 0; i < 2; ++i) {
        // Fade in until 0.2 s, down until 0.4, up until 0.6, fade out until 0.8, then the pause
        // until 1.1. The cycle ends hidden and at rest, where it began, so the repeat shows no
        // jump. Each sprite needs its own sequence, and equal lengths keep the two in step.
        runForever(sprites[i], engine::Sequence::create({engine::FadeIn::create(kStepSeconds), easedMove(pairs[i][1]),
                                                         easedMove(pairs[i][0]), engine::FadeOut::create(kStepSeconds),
                                                         engine::DelayTime::create(kTapPauseSeconds)}));
    }
}

void HintFingerTouch::setRightHand() {
    rightHand = true;
    setHandScale();
}

void HintFingerTouch::setLeftHand() {
    rightHand = false;
    setHandScale();
}

void HintFingerTouch::setHandScale() {
    // A right hand is the left one mirrored.
    const float scaleX = rightHand ? -1.0f : 1.0f;
    // Only the pictures are flipped; the rest and pressed points stay the same for both hands. No
    // gesture animates the scale, so the hand may be switched while one is playing.
    finger->setScale(scaleX, 1.0f);
    shadow->setScale(scaleX, 1.0f);
}
