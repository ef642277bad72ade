#include "battle/view/UIWeaponButton.h"

#include "battle/scene/BattleScene.h"
#include "battle/view/GuiLayer.h"
#include "battle/view/UIWeaponButtonAAW.h"
#include "battle/view/UIWeaponButtonAirStrike.h"
#include "battle/view/UIWeaponButtonAircraft.h"
#include "battle/view/UIWeaponButtonNuclear.h"
#include "battle/view/UIWeaponButtonPrimaryGun.h"
#include "battle/view/UIWeaponButtonPrimaryTorpedo.h"
#include "battle/view/UIWeaponButtonRestore.h"
#include "battle/view/UIWeaponButtonSecondaryHedgeHog.h"
#include "battle/view/UIWeaponButtonSecondaryMine.h"
#include "battle/view/UIWeaponButtonSecondaryTorpedo.h"
#include "battle/view/UIWeaponButtonSecondaryTorpedoBack.h"
#include "battle/world/Ship.h"
#include "battle/world/ShipCache.h"
#include "engine/ProgressTimer.h"
#include "engine/Sprite.h"
#include "foundation/Options.h"

UIWeaponButton* UIWeaponButton::create(BattleScene* scene, EWeaponClass weaponClass) {
    switch (weaponClass) {
    case WEAPON_CLASS_PRIMARY_GUN:
        return create<UIWeaponButtonPrimaryGun>(scene);
    case WEAPON_CLASS_PRIMARY_TORPEDO:
        return create<UIWeaponButtonPrimaryTorpedo>(scene);
    case WEAPON_CLASS_SECONDARY_TORPEDO:
        return create<UIWeaponButtonSecondaryTorpedo>(scene);
    case WEAPON_CLASS_MINE:
        return create<UIWeaponButtonSecondaryMine>(scene);
    case WEAPON_CLASS_HEDGEHOG:
        return create<UIWeaponButtonSecondaryHedgeHog>(scene);
    case WEAPON_CLASS_STERN_TORPEDO:
        return create<UIWeaponButtonSecondaryTorpedoBack>(scene);
    case WEAPON_CLASS_AIRCRAFT:
        return create<UIWeaponButtonAircraft>(scene);
    case WEAPON_CLASS_ANTI_AIR:
        return create<UIWeaponButtonAAW>(scene);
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
    if (!ButtonToggle::init("", "", kOffFrame, kOnFrame, engine::ui::TextureResType::PLIST)) {
        return false;
    }
    progressBar = createRadialBar(100.0f);
    const engine::Size size = progressBar->getContentSize();
    progressBar->setAnchorPoint(engine::Vec2(0.5f, 0.5f));
    progressBar->setPosition(engine::Vec2(size.width / 2.0f, size.height / 2.0f));
    addChild(progressBar);
    setContentSize(size);
    // The weapon pad alone decides which button is on.
    toggleOnTouch = false;
    scheduleUpdate();
    return true;
}

engine::Sprite* UIWeaponButton::createFrameSprite(const std::string& frame) {
    engine::Sprite* sprite = engine::Sprite::createWithSpriteFrameName(frame);
    return sprite ? sprite : engine::Sprite::create();
}

engine::ProgressTimer* UIWeaponButton::createRadialBar(float percent) {
    engine::ProgressTimer* bar = engine::ProgressTimer::create(createFrameSprite(kBarFrame));
    bar->setType(engine::ProgressTimer::Type::RADIAL);
    bar->setMidpoint(engine::Vec2(0.5f, 0.5f));
    bar->setPercentage(percent);
    bar->setColor(engine::Color3B(255, 0, 0));
    return bar;
}

void UIWeaponButton::setToggleState(bool on) { ButtonToggle::setToggleState(on); }

void UIWeaponButton::setTargetPoint(const engine::Vec2& /*point*/) {}

void UIWeaponButton::touchAction() {}

void UIWeaponButton::touchActionLong() {}

void UIWeaponButton::update(float /*dt*/) {}

bool UIWeaponButton::isSimpleMove(const Ship* ship) {
    const EShipClass basic = ship->getBasicClass();
    return basic != SHIP_CLASS_BB && basic != SHIP_CLASS_CV &&
           !Options::GetInstance()->GetOptionBool(Options::STORE_DISABLE_SIMPLE_MOVE);
}

Ship* UIWeaponButton::getPlayerShip() const {
    return scene && scene->shipCache ? scene->shipCache->getPlayerShip() : nullptr;
}

void UIWeaponButton::showMessage(const std::string& text) const {
    if (scene && scene->guiLayer) {
        scene->guiLayer->showScreenMessage(text, engine::Color3B(255, 255, 255), kMessageFontSize);
    }
}
