/*
 * Aims the main guns in one of two modes. In manual mode a tap on the sea sets the aim point and
 * touchAction fires; in automatic mode the tap picks a ship to target. touchActionLong flips only
 * the stored option, and setManualPrimaryGunMode is what brings manualMode, the mark and the fire
 * control into line with a new mode.
 */
#include "battle/view/UIWeaponButtonPrimaryGun.h"

#include "battle/scene/BattleScene.h"
#include "battle/view/GuiTargetShipIndicator.h"
#include "battle/world/ComponentFireControl.h"
#include "battle/world/Ship.h"
#include "battle/world/ShipCache.h"
#include "engine/Sprite.h"
#include "foundation/AudioManager.h"
#include "foundation/LocalizationSystem.h"
#include "foundation/Options.h"
#include "foundation/VoiceManager.h"

bool UIWeaponButtonPrimaryGun::init() {
    if (!UIWeaponButtonTurret::init(kIconFrame)) {
        return false;
    }
    // manualMode is a copy taken here; after init only setManualPrimaryGunMode changes it.
    manualMode = Options::GetInstance()->GetOptionBool(Options::STORE_MANUAL_GUN_MODE);
    createTargetPointIcon(kTargetPointFrame);
    autoMark->setVisible(!manualMode);
    return true;
}

bool UIWeaponButtonPrimaryGun::isAimingShip() const {
    const Ship* ship = getPlayerShip();
    return ship && !isSimpleMove(ship);
}

void UIWeaponButtonPrimaryGun::setTargetPoint(const engine::Vec2& point) {
    Ship* ship = getPlayerShip();
    if (!ship || !ship->getFireControl()) {
        return;
    }
    if (targetPointIcon) {
        targetPointIcon->setVisible(true);
    }
    if (manualMode) {
        ship->getFireControl()->setTargetPoint(WEAPON_CLASS_PRIMARY_GUN, point, false);
        return;
    }
    if (setTargetShipByTouch(point)) {
        VoiceManager::getInstance()->playVoice(kTargetVoice, kTargetVoiceGuard);
    }
}

void UIWeaponButtonPrimaryGun::touchAction() {
    Ship* ship = getPlayerShip();
    // With a target ship the guns fire on their own.
    if (isAimingShip() && ship->getFireControl() &&
        ship->getFireControl()->getTargetShipID(WEAPON_CLASS_PRIMARY_GUN) == -1) {
        ship->getFireControl()->setFire(WEAPON_CLASS_PRIMARY_GUN);
    }
}

void UIWeaponButtonPrimaryGun::touchActionLong() {
    if (!isAimingShip()) {
        return;
    }
    AudioManager::getInstance()->playEffect(kHeavyClickSound);
    Options* options = Options::GetInstance();
    options->SetOption(Options::STORE_MANUAL_GUN_MODE, !options->GetOptionBool(Options::STORE_MANUAL_GUN_MODE));
}

void UIWeaponButtonPrimaryGun::setManualPrimaryGunMode(bool manual) {
    Ship* ship = getPlayerShip();
    if (manual == manualMode || !ship || !ship->getFireControl()) {
        return;
    }
    manualMode = manual;
    autoMark->setVisible(!manual);
    ComponentFireControl* fire = ship->getFireControl();
    // -1 stands for no target ship. A switch to manual mode always sends it, and touchAction fires
    // only while the fire control reports it.
    int target = -1;
    if (!manual && scene->shipCache) {
        // Going automatic takes over the point last aimed at: a ship found there becomes the
        // target, but the player's own ship is turned down.
        target = scene->shipCache->findShipByTouch(fire->getTargetPoint(WEAPON_CLASS_PRIMARY_GUN));
        if (target == ship->getLocalID()) {
            target = -1;
        }
    }
    fire->setTargetShipID(WEAPON_CLASS_PRIMARY_GUN, target);
    showMessage(LocalizationSystem::getInstance()->getLocalizedString(manual ? "LS_SET_MANUAL_GUN_MODE"
                                                                             : "LS_SET_AUTO_GUN_MODE"));
}
