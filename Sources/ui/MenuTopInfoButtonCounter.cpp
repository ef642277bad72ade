/*
 * Drives a number drawn on an icon button. initCounter() builds the button and label and starts
 * the timer; a tick calls refresh(), which compares readValue() with the number shown and touches
 * the label only on a change. A derived class calls initCounter() first and then shows its first
 * value, as the label starts empty.
 */
#include "ui/MenuTopInfoButtonCounter.h"

#include "engine/ActionInterval.h"
#include "engine/Label.h"
#include "engine/RepeatForever.h"
#include "ui/ButtonSimple.h"
#include "ui/MenuLabelStyle.h"
#include "ui/MenuTadaEffect.h"

#include <string>

namespace {

const engine::Color4B kWhite(255, 255, 255, 255);
const engine::Color4B kRed(255, 0, 0, 255);
// The counter keeps clear of its neighbours in a row.
constexpr float kExtraWidth = 20.0f;

} // namespace

std::string MenuTopInfoButtonCounter::getDescription() const { return "MenuTopInfoButtonCounter"; }

bool MenuTopInfoButtonCounter::initCounter(const std::string& iconFrame, const engine::Vec2& textPosition,
                                           const std::string& timerKey) {
    if (!engine::Node::init()) {
        return false;
    }
    _button = ButtonSimple::create(iconFrame, "", "", engine::ui::TextureResType::PLIST);
    if (!_button) {
        return false;
    }
    const engine::Size buttonSize = _button->getContentSize();
    setContentSize(engine::Size(buttonSize.width + kExtraWidth, buttonSize.height));
    setAnchorPoint(engine::Vec2(0.5f, 0.5f));
    _button->setPosition(engine::Vec2(getContentSize().width / 2.0f, buttonSize.height / 2.0f));
    addChild(_button);
    MenuLabelStyle::Style style;
    style.size = 22.0f;
    style.shadow = engine::Size(2.0f, -2.0f);
    _label = MenuLabelStyle::createLabel("", style);
    _label->setPositionNormalized(textPosition);
    _button->addChild(_label, kLabelZ);
    // refresh() is virtual, so a derived class's own version runs from this same timer.
    schedule([this](float) { refresh(); }, kUpdateInterval, timerKey);
    return true;
}

// warnBelow() plays no part in the first value: with a limit of 20, a first 5 stays white, while a
// later change from 5 to 6 turns the number red.
void MenuTopInfoButtonCounter::startValue() {
    _shown = readValue();
    _label->setString(std::to_string(_shown));
    setWarning(_shown == 0);
}

void MenuTopInfoButtonCounter::refresh() {
    const int value = readValue();
    if (value == _shown) {
        return;
    }
    // Has to be decided before _shown is overwritten, while it still holds the previous number.
    if (value > _shown) {
        MenuTadaEffect::addTo(_label);
    }
    _shown = value;
    _label->setString(std::to_string(value));
    setWarning(value < warnBelow());
}

void MenuTopInfoButtonCounter::setWarning(bool warning) {
    // Leaving on an unchanged state lets a running blink go on instead of starting again with each
    // new number.
    if (warning == _warning) {
        return;
    }
    _warning = warning;
    _label->stopActionByTag(kBlinkActionTag);
    if (!warning) {
        // The blink may have been stopped in the middle of a fade, so the opacity is put back to
        // full.
        _label->setOpacity(255);
        _label->setTextColor(kWhite);
        return;
    }
    _label->setTextColor(kRed);
    engine::Action* blink = engine::RepeatForever::create(
        engine::Sequence::create({engine::FadeIn::create(kBlinkHalf), engine::FadeOut::create(kBlinkHalf)}));
    blink->setTag(kBlinkActionTag);
    _label->runAction(blink);
}
