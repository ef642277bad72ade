/*
 * Shows an icon and a number in a horizontal row and polls for a new number. initCounter() gets
 * the first value and its text through the derived class's readValue() and format(), then a timer
 * runs updateCounter(), which rewrites the label only when the value differs.
 */
#include "ui/MenuTopInfoCounter.h"

#include "engine/Label.h"
#include "engine/Sprite.h"
#include "ui/MenuLabelStyle.h"
#include "ui/MenuTadaEffect.h"

namespace {

constexpr int kIconZ = 1;
constexpr int kAmountZ = 2;

} // namespace

std::string MenuTopInfoCounter::getDescription() const { return "MenuTopInfoCounter"; }

bool MenuTopInfoCounter::initCounter(const std::string& iconFrame, const std::string& timerKey) {
    if (!MenuLayoutBox::init(Horizontal, kSpacing)) {
        return false;
    }
    if (engine::Sprite* icon = engine::Sprite::createWithSpriteFrameName(iconFrame)) {
        addChild(icon, kIconZ);
    }
    // Stored before the timer starts, so the first amount appears without a burst.
    _shown = readValue();
    MenuLabelStyle::Style style;
    _amount = MenuLabelStyle::createLabel(format(_shown), style);
    _amount->setAnchorPoint(engine::Vec2(1.0f, 0.5f));
    addChild(_amount, kAmountZ);
    schedule([this](float) { updateCounter(); }, kUpdateInterval, timerKey);
    return true;
}

void MenuTopInfoCounter::updateCounter() {
    const int value = readValue();
    if (value == _shown) {
        return;
    }
    if (value > _shown) {
        MenuTadaEffect::addTo(_amount);
    }
    _shown = value;
    _amount->setString(format(value));
    // A new text can change the label's width, so the row has to be laid out again.
    forceDoLayout();
}
