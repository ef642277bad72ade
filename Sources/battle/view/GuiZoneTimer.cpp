/*
 * Builds the title, bar and digit plate once from a style, then counts a float of seconds down in
 * update. Derived classes supply the style and decide in `finished` what follows zero. start and
 * stop only set the remaining time and the total; update does nothing while either is used up, and
 * showDigits turns the two numbers into the bar and the texts.
 */
#include "battle/view/GuiZoneTimer.h"

#include "engine/ActionInterval.h"
#include "engine/Label.h"
#include "engine/Layer.h"
#include "engine/ProgressTimer.h"
#include "engine/RepeatForever.h"
#include "foundation/Helper.h"
#include "foundation/LocalizationSystem.h"
#include "ui/MenuLayoutBoxHorizontal.h"
#include "ui/MenuLayoutBoxVertical.h"

#include <cstdio>

namespace {

constexpr engine::Color4B kOutline(0, 0, 0, 255);
constexpr engine::Color4B kPlateColour(0, 0, 0, 100);
constexpr float kTitleFadeIn = 1.0f;
constexpr float kTitleFadeOut = 0.5f;

engine::Label* digitsLabel(const char* text, const engine::Color3B& colour, bool outlined) {
    engine::Label* label = engine::Label::createWithSystemFont(text, "Roboto-Bold", GuiZoneTimer::kDigitsFontSize);
    label->setColor(colour);
    if (outlined) {
        label->enableOutline(kOutline, 1);
    }
    return label;
}

} // namespace

bool GuiZoneTimer::initWithStyle(const Style& style) {
    if (!engine::ui::Widget::init()) {
        return false;
    }
    setCascadeOpacityEnabled(true);
    MenuLayoutBoxVertical* box = MenuLayoutBoxVertical::create(kBoxSpacing);
    _titleLabel = engine::Label::createWithSystemFont(
        LocalizationSystem::getInstance()->getLocalizedString(style.titleKey), "Roboto-Bold", kTitleFontSize);
    _titleLabel->setColor(style.titleColour);
    _titleLabel->enableOutline(kOutline, 1);
    // One blink lasts 1.5 seconds, 1 fading in and 0.5 fading out, and runs on whether or not the
    // countdown does.
    _titleLabel->runAction(engine::RepeatForever::create(
        engine::Sequence::create({engine::FadeIn::create(kTitleFadeIn), engine::FadeOut::create(kTitleFadeOut)})));
    _progress = Helper::createProgress128(100.0f, style.barColour);
    engine::LayerColor* plate = engine::LayerColor::create(kPlateColour, kPlateWidth, kPlateHeight);
    MenuLayoutBoxHorizontal* digits = MenuLayoutBoxHorizontal::create(0.0f);
    _secondsLabel = digitsLabel("00:", style.digitsColour, style.digitsOutlined);
    // Seconds and fraction are separate labels, so the fraction can change many times a second
    // without setting the seconds' text again.
    _fractionLabel = digitsLabel("00", style.digitsColour, style.digitsOutlined);
    digits->addChild(_secondsLabel);
    digits->addChild(_fractionLabel);
    digits->setPosition(engine::Vec2(kPlateWidth * 0.5f, kPlateHeight * 0.5f));
    plate->addChild(digits);
    // A column's first child is its bottom one: the plate, then the bar, the title on top.
    box->addChild(plate);
    if (_progress) {
        box->addChild(_progress);
    }
    box->addChild(_titleLabel);
    addChild(box);
    scheduleUpdate();
    return true;
}

void GuiZoneTimer::start(int seconds) {
    _remaining = static_cast<float>(seconds);
    _total = seconds;
    // Shows the full time at once instead of waiting for the next update; start(0) shows "00:" and
    // "00" with an empty bar.
    showDigits();
}

void GuiZoneTimer::stop() {
    _remaining = 0.0f;
    _total = 0;
}

void GuiZoneTimer::update(float dt) {
    if (_remaining <= 0.0f || _total == 0) {
        return;
    }
    _remaining -= dt;
    if (_remaining < 0.0f) {
        // The result replaces whatever start or stop put into the remaining time inside
        // `finished`, so the returned value decides how the count goes on. The total they set is
        // kept, and a total of 0 ends the countdown.
        _remaining = finished(_remaining);
    }
    showDigits();
}

void GuiZoneTimer::showDigits() {
    if (_progress) {
        // The total can be 0 here, after start(0) or a stop from within `finished`, hence the test
        // before dividing.
        _progress->setPercentage(_total != 0 ? _remaining / static_cast<float>(_total) * 100.0f : 0.0f);
    }
    const int seconds = static_cast<int>(_remaining);
    char text[16];
    if (seconds != _shownSeconds) {
        _shownSeconds = seconds;
        std::snprintf(text, sizeof(text), "%2.2d:", seconds);
        _secondsLabel->setString(text);
    }
    // At 12.5 seconds left, 12.5 * 60 - 12 * 60 gives 30, shown as "12:" and "30".
    const int fraction = static_cast<int>(_remaining * kFractionsPerSecond - seconds * kFractionsPerSecond);
    if (fraction != _shownFraction) {
        _shownFraction = fraction;
        std::snprintf(text, sizeof(text), "%2.2d", fraction);
        _fractionLabel->setString(text);
    }
}
