/*
 * Turns a finger's position along the widget into a whole number from 0 to _maxPercent and reports
 * it to a callback. Pressing and moving both go through setPercentFromWorld; lifting and
 * cancelling only send their event, leaving the value from the last press or move. Setting the
 * percentage from code sends no event. Of the textures, the bar's is loaded to measure it, while
 * the others are kept as file names.
 */
#include "engine/UISlider.h"

#include "engine/Sprite.h"
#include "engine/Touch.h"

#include <algorithm>
#include <cmath>
#include <new>

namespace engine {
namespace ui {

Slider* Slider::create() {
    auto* slider = new (std::nothrow) Slider();
    if (slider && slider->init()) {
        slider->autorelease();
        return slider;
    }
    delete slider;
    return nullptr;
}

bool Slider::init() {
    if (!Widget::init()) {
        return false;
    }
    setTouchEnabled(true);
    return true;
}

std::string Slider::getDescription() const { return "Slider"; }

void Slider::loadBarTexture(const std::string& file, TextureResType type) {
    _barFile = file;
    // The bar's image gives the slider its size.
    Sprite* bar = file.empty()                    ? nullptr
                  : type == TextureResType::PLIST ? Sprite::createWithSpriteFrameName(file)
                                                  : Sprite::create(file);
    if (bar && _ignoreSize) {
        adaptContentSize(bar->getContentSize());
    }
}

void Slider::loadProgressBarTexture(const std::string& file, TextureResType /*type*/) { _progressBarFile = file; }

void Slider::loadSlidBallTextures(const std::string& normal, const std::string& pressed, const std::string& disabled,
                                  TextureResType /*type*/) {
    _ballNormalFile = normal;
    _ballPressedFile = pressed;
    _ballDisabledFile = disabled;
}

void Slider::loadSlidBallTextureNormal(const std::string& file, TextureResType /*type*/) { _ballNormalFile = file; }

void Slider::loadSlidBallTexturePressed(const std::string& file, TextureResType /*type*/) { _ballPressedFile = file; }

void Slider::loadSlidBallTextureDisabled(const std::string& file, TextureResType /*type*/) { _ballDisabledFile = file; }

void Slider::setPercent(int percent) { _percent = std::clamp(percent, 0, _maxPercent); }

void Slider::setMaxPercent(int maximum) {
    // Never negative, so the clamp in setPercent has valid bounds. The current value is then
    // fitted to the new range: 70 becomes 40 when the maximum drops to 40.
    _maxPercent = std::max(0, maximum);
    setPercent(_percent);
}

void Slider::notify(EventType type) {
    if (_callback) {
        // The copy keeps the function alive if the callback installs another one while it runs.
        Callback callback = _callback;
        callback(this, type);
    }
}

void Slider::setPercentFromWorld(const Vec2& worldPoint) {
    const float width = getContentSize().width;
    // A slider without width has no scale to read, and the division below would be by zero.
    if (width <= 0.0f) {
        return;
    }
    // Fingers beyond the ends count as the ends. On a slider 200 wide with a maximum of 100, x =
    // 50 gives 25 and x = -10 gives 0.
    const float x = std::clamp(convertToNodeSpace(worldPoint).x, 0.0f, width);
    const int percent = static_cast<int>(std::lround(x / width * static_cast<float>(_maxPercent)));
    // Small moves that round to the same value send no event.
    if (percent != _percent) {
        setPercent(percent);
        notify(EventType::ON_PERCENTAGE_CHANGED);
    }
}

bool Slider::onTouchBegan(Touch* touch, Event* event) {
    if (!Widget::onTouchBegan(touch, event)) {
        return false;
    }
    // The value is set before the press is reported, so a listener handling ON_SLIDEBALL_DOWN
    // reads the new percentage; if it changed, ON_PERCENTAGE_CHANGED has already arrived.
    setPercentFromWorld(touch->getLocation());
    notify(EventType::ON_SLIDEBALL_DOWN);
    return true;
}

void Slider::onTouchMoved(Touch* touch, Event* event) {
    Widget::onTouchMoved(touch, event);
    setPercentFromWorld(touch->getLocation());
}

void Slider::onTouchEnded(Touch* touch, Event* event) {
    Widget::onTouchEnded(touch, event);
    notify(EventType::ON_SLIDEBALL_UP);
}

void Slider::onTouchCancelled(Touch* touch, Event* event) {
    Widget::onTouchCancelled(touch, event);
    notify(EventType::ON_SLIDEBALL_CANCEL);
}

} // namespace ui
} // namespace engine
