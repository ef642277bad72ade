/*
 * Turns touches into a chain of scale actions and holds the click listener back until the chain
 * has played. onTouchBegan swells the node, and onTouchEnded starts the elastic bounce whose last
 * step is touchAnimationEnd. That calls the listener and hands over to settle, which returns to
 * full scale and starts the idle loop shared with ButtonSimple. The steps share the node's action
 * list: each stops what is running before adding its own, so they do not compete for the scale.
 */
#include "ui/ButtonScale.h"

#include "engine/ActionEase.h"
#include "engine/ActionInstant.h"
#include "engine/ActionInterval.h"
#include "engine/Touch.h"
#include "foundation/AudioManager.h"
#include "ui/ButtonSimple.h"

#include <new>

ButtonScale::ButtonScale() = default;

ButtonScale* ButtonScale::create(const std::string& normal, const std::string& selected, const std::string& disabled,
                                 engine::ui::TextureResType type) {
    auto* button = new (std::nothrow) ButtonScale();
    if (button && button->init(normal, selected, disabled, type)) {
        button->autorelease();
        return button;
    }
    delete button;
    return nullptr;
}

bool ButtonScale::init(const std::string& normal, const std::string& selected, const std::string& disabled,
                       engine::ui::TextureResType type) {
    if (!Button::init(normal, selected, disabled, type)) {
        return false;
    }
    setTouchEnabled(true);
    // Without a pressed image the normal one stands in, so the button has something to draw while
    // held.
    if (!getRendererClicked() && !normal.empty()) {
        loadTexturePressed(normal, type);
    }
    // The touch handlers scale the node themselves, so the widget's own zoom is set to zero.
    setZoomScale(0.0f);
    setTitleFontName("Roboto-Bold");
    setTitleFontSize(kTitleFontSize);
    setCascadeColorEnabled(true);
    setCascadeOpacityEnabled(true);
    return true;
}

std::string ButtonScale::getDescription() const { return "ButtonScale"; }

bool ButtonScale::onTouchBegan(engine::Touch* touch, engine::Event* event) {
    const bool hit = Button::onTouchBegan(touch, event);
    if (hit && isEnabled()) {
        AudioManager::getInstance()->playEffect(kTouchSound);
        // Ends the idle loop and also a release still bouncing: a second touch inside the 0.8 s
        // drops the first tap instead of queuing it.
        stopAllActions();
        runAction(engine::ScaleTo::create(kTouchDuration, touchScale));
    }
    return hit;
}

void ButtonScale::onTouchMoved(engine::Touch* touch, engine::Event* event) {
    Button::onTouchMoved(touch, event);
    if (isEnabled() && !hitTest(touch->getLocation())) {
        settle();
    }
}

void ButtonScale::onTouchEnded(engine::Touch* touch, engine::Event* event) {
    if (isEnabled() && hitTest(touch->getLocation())) {
        AudioManager::getInstance()->playEffect(kReleaseSound);
        stopAllActions();
        runAction(engine::Sequence::create(
            {engine::EaseElasticOut::create(engine::ScaleTo::create(kReleaseDuration, releaseScale), kReleasePeriod),
             engine::CallFunc::create([this]() { touchAnimationEnd(); })}));
    }
    // The tap comes from the end of the release animation, not from the widget.
    const ClickCallback callback = getClickCallback();
    // With the listener in place one release could call it twice, here and from touchAnimationEnd.
    // It is put back straight after, because touchAnimationEnd reads it when the bounce ends.
    addClickEventListener(nullptr);
    Button::onTouchEnded(touch, event);
    addClickEventListener(callback);
}

void ButtonScale::onTouchCancelled(engine::Touch* touch, engine::Event* event) {
    Button::onTouchCancelled(touch, event);
}

void ButtonScale::touchAnimationEnd() {
    // Read now, not at release, so a listener replaced during the bounce is the one called.
    const ClickCallback callback = getClickCallback();
    if (callback && isEnabled()) {
        // Kept alive through the callback, which may take the button off the screen.
        retain();
        callback(this);
        release();
    }
    settle();
}

void ButtonScale::settle() {
    stopAllActions();
    runAction(engine::Sequence::create({engine::ScaleTo::create(kSettleDuration, 1.0f),
                                        engine::CallFunc::create([this]() { makeButtonAnimationIdle(); })}));
}

// Reaches the children through the colour cascade switched on in init.
void ButtonScale::setBackgroundColorNormal(const engine::Color3B& colour) { setColor(colour); }

void ButtonScale::setBackgroundColorPressed(const engine::Color3B& colour) {
    if (engine::Sprite* pressed = getRendererClicked()) {
        pressed->setColor(colour);
    }
}

void ButtonScale::setBackgroundColorDisabled(const engine::Color3B& colour) {
    if (engine::Sprite* disabled = getRendererDisabled()) {
        disabled->setColor(colour);
    }
}

void ButtonScale::makeButtonOpenAnimation(float delay, const std::string& soundPath) {
    ButtonSimple::runOpenAnimation(this, delay, soundPath);
}

void ButtonScale::makeButtonAnimationIdle() { ButtonSimple::runIdleAnimation(this); }
