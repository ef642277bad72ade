/*
 * Picks the concrete button for a weapon class and sets up what the kinds share. The template
 * create in the header hands the new button its scene before running init, so a subclass's init
 * can already use it. The shared init loads the toggle faces first, then lays the radial bar over
 * their centre and starts the per-frame updates.
 */
#include "battle/view/UIWeaponButton.h"

#include "battle/view/UIWeaponButtonAirStrike.h"
#include "battle/view/UIWeaponButtonAircraft.h"
#include "battle/view/UIWeaponButtonNuclear.h"
#include "battle/view/UIWeaponButtonRestore.h"

#include "engine/ProgressTimer.h"
#include "engine/Sprite.h"

UIWeaponButton* UIWeaponButton::create(BattleScene* scene, EWeaponClass weaponClass) {
    switch (weaponClass) {
    case WEAPON_CLASS_AIRCRAFT:
        return create<UIWeaponButtonAircraft>(scene);
    case WEAPON_CLASS_RESTORE:
        return create<UIWeaponButtonRestore>(scene);
    case WEAPON_CLASS_AIR_STRIKE:
        return create<UIWeaponButtonAirStrike>(scene);
    case WEAPON_CLASS_NUCLEAR:
        return create<UIWeaponButtonNuclear>(scene);
    default:
        return nullptr;
    }
}

bool UIWeaponButton::init() {
    if (!ButtonToggle::init("", "", kFrameOff, kFrameOn, engine::ui::TextureResType::PLIST)) {
        return false;
    }
    engine::Sprite* bar = engine::Sprite::createWithSpriteFrameName(kFrameBar);
    // A missing bar frame falls back to an empty sprite, so the timer always has one to work with.
    progressBar = engine::ProgressTimer::create(bar ? bar : engine::Sprite::create());
    progressBar->setType(engine::ProgressTimer::Type::RADIAL);
    progressBar->setMidpoint(engine::Vec2(0.5f, 0.5f));
    progressBar->setPercentage(100.0f);
    progressBar->setColor(engine::Color3B(255, 0, 0));
    progressBar->setAnchorPoint(engine::Vec2(0.5f, 0.5f));
    const engine::Size size = progressBar->getContentSize();
    // An empty fallback has no size. The button then keeps the size it already had, and the bar is
    // centred on that.
    if (size.width > 0.0f && size.height > 0.0f) {
        setContentSize(size);
    }
    progressBar->setPosition(engine::Vec2(getContentSize().width * 0.5f, getContentSize().height * 0.5f));
    addChild(progressBar);
    toggleOnTouch = false;
    scheduleUpdate();
    return true;
}
