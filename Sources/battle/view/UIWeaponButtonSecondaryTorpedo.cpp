/*
 * Aims the side tubes at a ship rather than just a point: a tap goes through setTargetShipByTouch,
 * and firing adds a voice line to the base action.
 */
#include "battle/view/UIWeaponButtonSecondaryTorpedo.h"

#include "battle/view/GuiTargetShipIndicator.h"
#include "engine/Sprite.h"
#include "foundation/VoiceManager.h"

bool UIWeaponButtonSecondaryTorpedo::init() {
    if (!UIWeaponButtonTurret::init(kIconFrame)) {
        return false;
    }
    // Needs the base init before it, which also creates the cross recoloured below.
    createTargetPointIcon(kTargetPointFrame);
    if (targetShipIndicator) {
        targetShipIndicator->setColor(engine::Color3B(50, 150, 255));
        targetShipIndicator->setAnimationRotate(false);
    }
    return true;
}

void UIWeaponButtonSecondaryTorpedo::setTargetPoint(const engine::Vec2& point) {
    if (!getPlayerShip()) {
        return;
    }
    if (targetPointIcon) {
        targetPointIcon->setVisible(true);
    }
    setTargetShipByTouch(point);
}

void UIWeaponButtonSecondaryTorpedo::touchAction() {
    // Checked before the voice, so no order is heard when there is no ship to fire.
    if (!getPlayerShip()) {
        return;
    }
    VoiceManager::getInstance()->playVoice(kFireVoice, kFireVoiceGuard);
    UIWeaponButtonTurret::touchAction();
}

void UIWeaponButtonSecondaryTorpedo::handleNewReadyCount(int /*count*/) { playFirstReloadVoice(kReadyVoice); }
