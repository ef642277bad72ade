/*
 * Sets the enabled and visible state of one weapon button in start() and ends at its first
 * update().
 */
#include "missions/TutorialStepWeaponButtonControl.h"

#include "engine/UIWidget.h"
#include "missions/TutorialHud.h"

TutorialStepWeaponButtonControl::TutorialStepWeaponButtonControl(BattleScene* scene, EWeaponClass weaponClass,
                                                                 bool enabled, bool visible)
    : TutorialStep(scene, std::string()), _weaponClass(weaponClass), _enabled(enabled), _visible(visible) {}

void TutorialStepWeaponButtonControl::start() {
    // No bubble and no timer: the step only sets the button.
    auto* button = dynamic_cast<engine::ui::Widget*>(TutorialHud::weaponButton(_scene, _weaponClass));
    // The cast gives null both for a missing button and for a node that is no widget; the step
    // then passes without effect.
    if (button) {
        button->setEnabled(_enabled);
        button->setVisible(_visible);
    }
}

bool TutorialStepWeaponButtonControl::update(float /*dt*/) { return false; }
