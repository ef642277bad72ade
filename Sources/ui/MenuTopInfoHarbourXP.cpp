/*
 * Shows the player's experience against the amount for the current level on the shared bar. init()
 * takes a first reading and updateXP() repeats it every second, comparing with the stored numbers
 * so that texts and fill change only when needed. At the last level the bar is filled and the
 * experience is not read again until the level drops below it.
 */
#include "ui/MenuTopInfoHarbourXP.h"

#include "engine/Label.h"
#include "foundation/Helper.h"
#include "foundation/Zarezaduv.h"
#include "player/GamePlayer.h"
#include "ui/ButtonSimple.h"
#include "ui/MenuTadaEffect.h"

#include <new>

MenuTopInfoHarbourXP* MenuTopInfoHarbourXP::create() {
    auto* widget = new (std::nothrow) MenuTopInfoHarbourXP();
    if (widget && widget->init()) {
        widget->autorelease();
        return widget;
    }
    delete widget;
    return nullptr;
}

bool MenuTopInfoHarbourXP::init() {
    // The pointers in _bar are null until build() has succeeded, so nothing may use them earlier.
    if (!engine::Node::init() || !_bar.build()) {
        return false;
    }
    setAnchorPoint(engine::Vec2(0.5f, 0.5f));
    const engine::Size size = _bar.button->getContentSize();
    setContentSize(size);
    _bar.button->setPosition(engine::Vec2(size.width / 2.0f, size.height / 2.0f));
    addChild(_bar.button);
    _levelRows = static_cast<int>(Zarezaduv::getInstance()->getLevelData().size());
    _maxLevel = readMaxLevel();
    _xp = GamePlayer::getInstance()->getXP();
    _levelXP = readLevelXP();
    _bar.amountText->setString(Helper::IntToThousandString(_xp));
    _bar.wholeText->setString(Helper::IntToThousandString(_levelXP));
    if (_maxLevel) {
        showMaxLevel();
        _bar.wholeText->setVisible(false);
    } else {
        moveBar();
    }
    schedule([this](float) { updateXP(); }, kUpdateInterval, "updateXP");
    return true;
}

std::string MenuTopInfoHarbourXP::getDescription() const { return "MenuTopInfoHarbourXP"; }

// The number of level rows, read once in init(), serves as the last level: with 30 rows, level 30
// counts as the last and 29 does not.
bool MenuTopInfoHarbourXP::readMaxLevel() const { return GamePlayer::getInstance()->getLevel() >= _levelRows; }

int MenuTopInfoHarbourXP::readLevelXP() const {
    return Zarezaduv::getInstance()->getLevelXP(GamePlayer::getInstance()->getLevel());
}

void MenuTopInfoHarbourXP::showMaxLevel() {
    _bar.setFull();
    _bar.amountText->setVisible(false);
}

// Works from the stored fields, so they have to be updated before the call: 150 of 600 slides the
// fill to 25.
void MenuTopInfoHarbourXP::moveBar() { _bar.moveTo(MenuTopInfoBarBack::percentOf(_xp, _levelXP)); }

void MenuTopInfoHarbourXP::updateXP() {
    const bool maxLevel = readMaxLevel();
    if (maxLevel != _maxLevel) {
        _maxLevel = maxLevel;
        if (maxLevel) {
            showMaxLevel();
        } else {
            _bar.amountText->setVisible(true);
            _bar.wholeText->setVisible(true);
            // The stored numbers may be old at this point; the comparisons below correct them in
            // the same tick, and their slide replaces this one.
            moveBar();
        }
    }
    // Going on would let moveBar() pull the full bar back to a ratio.
    if (_maxLevel) {
        return;
    }
    const int xp = GamePlayer::getInstance()->getXP();
    if (xp != _xp) {
        if (xp > _xp) {
            MenuTadaEffect::addTo(_bar.amountText);
        }
        _xp = xp;
        _bar.amountText->setString(Helper::IntToThousandString(xp));
        moveBar();
    }
    // The level's amount can change while the experience stays the same, so it is compared on its
    // own.
    const int levelXP = readLevelXP();
    if (levelXP != _levelXP) {
        _levelXP = levelXP;
        _bar.wholeText->setString(Helper::IntToThousandString(levelXP));
        moveBar();
    }
}
