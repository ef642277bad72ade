/*
 * Shows one boost as a half-size icon with the days left written on it. init draws the first state
 * and starts a timer; each tick recounts the days and, only when the count differs from _days,
 * rebuilds the content and has the parent box lay itself out again. The timer runs on after
 * expiry, so a renewed boost reappears.
 */
#include "ui/MenuPlayerBooster.h"

#include "engine/Label.h"
#include "engine/Sprite.h"
#include "foundation/Zarezaduv.h"
#include "ui/MenuLabelStyle.h"
#include "ui/MenuLayoutBox.h"

#include <new>

MenuPlayerBooster* MenuPlayerBooster::create(GamePlayer::ModifierType type) {
    auto* booster = new (std::nothrow) MenuPlayerBooster();
    if (booster && booster->init(type)) {
        booster->autorelease();
        return booster;
    }
    delete booster;
    return nullptr;
}

bool MenuPlayerBooster::init(GamePlayer::ModifierType type) {
    if (!ButtonSimple::init("", "", "", engine::ui::TextureResType::PLIST)) {
        return false;
    }
    setScale9Enabled(true);
    _type = type;
    _days = daysLeft();
    createContent(_days);
    schedule([this](float) { updateBooster(); }, kUpdateInterval, "updateBooster");
    return true;
}

std::string MenuPlayerBooster::getDescription() const { return "MenuPlayerBooster"; }

int MenuPlayerBooster::daysLeft() const {
    return Zarezaduv::getDaysLeft(
        GamePlayer::getInstance()->getModifierTimeLeft(static_cast<GamePlayer::ModifierType>(_type)));
}

void MenuPlayerBooster::createContent(int days) {
    removeAllChildren();
    // removeAllChildren has just dropped the old icon, so the pointer is cleared before any early
    // return.
    _icon = nullptr;
    engine::Sprite* icon =
        days > 0 ? engine::Sprite::createWithSpriteFrameName(Zarezaduv::getModifierIconName(_type)) : nullptr;
    if (!icon) {
        // With zero days, or no sprite, the size becomes zero and the booster takes up no width of
        // its own.
        setContentSize(engine::Size());
        return;
    }
    // The node takes the scaled size: a 100 by 80 icon gives 50 by 40, with the icon placed at
    // (25, 20).
    const engine::Size size = icon->getContentSize() * kIconScale;
    setContentSize(size);
    icon->setScale(kIconScale);
    icon->setPosition(engine::Vec2(size.width / 2.0f, size.height / 2.0f));
    addChild(icon);
    MenuLabelStyle::Style style;
    style.size = 34.0f;
    style.shadow = engine::Size(1.0f, -1.0f);
    engine::Label* label = MenuLabelStyle::createLabel(std::to_string(days), style);
    label->setPositionNormalized(engine::Vec2(0.5f, 0.2f));
    // As a child of the icon the label shares its 0.5 scale, so size 34 shows as 17.
    icon->addChild(label);
    _icon = icon;
}

void MenuPlayerBooster::updateBooster() {
    const int days = daysLeft();
    if (days == _days) {
        return;
    }
    _days = days;
    createContent(days);
    // The size may have changed between zero and the icon's, which moves the neighbours. A parent
    // of another type is left alone.
    if (auto* box = dynamic_cast<MenuLayoutBox*>(getParent())) {
        box->forceDoLayout();
    }
}
