/*
 * Shows a count against its maximum on the shared bar, with an optional icon in front. init() has
 * to succeed before a number is set, since the texts and the fill belong to the bar it builds.
 * Both setters ignore an unchanged number; a new one is stored, written out and used to slide the
 * fill.
 */
#include "ui/MenuTopInfoResourceFull.h"

#include "engine/Label.h"
#include "engine/Sprite.h"
#include "foundation/Helper.h"
#include "ui/ButtonSimple.h"
#include "ui/MenuTadaEffect.h"

#include <new>

MenuTopInfoResourceFull* MenuTopInfoResourceFull::create(const std::string& iconFrame) {
    auto* widget = new (std::nothrow) MenuTopInfoResourceFull();
    if (widget && widget->init(iconFrame)) {
        widget->autorelease();
        return widget;
    }
    delete widget;
    return nullptr;
}

bool MenuTopInfoResourceFull::init(const std::string& iconFrame) {
    if (!MenuLayoutBox::init(Horizontal, kSpacing) || !_bar.build()) {
        return false;
    }
    setAnchorPoint(engine::Vec2(0.5f, 0.5f));
    if (!iconFrame.empty()) {
        if (engine::Sprite* icon = engine::Sprite::createWithSpriteFrameName(iconFrame)) {
            addChild(icon);
        }
    }
    addChild(_bar.button);
    return true;
}

std::string MenuTopInfoResourceFull::getDescription() const { return "MenuTopInfoResourceFull"; }

void MenuTopInfoResourceFull::setCount(int count) {
    if (count == _count) {
        return;
    }
    if (count > _count) {
        MenuTadaEffect::addTo(_bar.amountText);
    }
    // startCount() overwrites _count without comparing, so the burst has to be decided before this
    // call.
    startCount(count);
}

void MenuTopInfoResourceFull::startCount(int count) {
    _count = count;
    _bar.amountText->setString(Helper::IntToThousandString(count));
    moveBar();
}

void MenuTopInfoResourceFull::setMaximumCount(int maximum) {
    // A first maximum of 0 equals the starting value and changes nothing; the label already reads
    // 0 from build().
    if (maximum == _maximum) {
        return;
    }
    _maximum = maximum;
    _bar.wholeText->setString(Helper::IntToThousandString(maximum));
    moveBar();
}

// 300 of 1200 slides the fill to 25.
void MenuTopInfoResourceFull::moveBar() { _bar.moveTo(MenuTopInfoBarBack::percentOf(_count, _maximum)); }
