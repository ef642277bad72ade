/*
 * Supplies the nuclear charge, countdown and command to the inherited air-strike flow, whose
 * update and touchAction call these overrides.
 */
#include "battle/view/UIWeaponButtonNuclear.h"

#include "battle/scene/GameController.h"
#include "battle/world/ComponentFireControl.h"

float UIWeaponButtonNuclear::getChargeFraction(const ComponentFireControl* fire) const {
    return fire->getNuclearPercent();
}

float UIWeaponButtonNuclear::getSecondsLeft(const ComponentFireControl* fire) const { return fire->getNuclearTimer(); }

// touchAction has already checked the controller for null.
void UIWeaponButtonNuclear::sendStrike(const engine::Vec2& worldPoint) const {
    GameController::_instance->setUseNuclear(worldPoint);
}
