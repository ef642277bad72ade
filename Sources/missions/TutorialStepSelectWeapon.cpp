/*
 * Points a tapping finger at the button of one weapon class and keeps the step going, by returning
 * true from update(), until the weapon pad reports that class as selected.
 */
#include "missions/TutorialStepSelectWeapon.h"

#include "battle/view/GuiWeaponPad.h"
#include "battle/world/ComponentFireControl.h"
#include "missions/HintFingerTouch.h"
#include "missions/TutorialHud.h"
#include "ui/MenuBubbleText.h"

TutorialStepSelectWeapon::TutorialStepSelectWeapon(BattleScene* scene, EWeaponClass weaponClass,
                                                   const std::string& textKey)
    : TutorialStep(scene, textKey), _weaponClass(weaponClass) {}

void TutorialStepSelectWeapon::start() {
    TutorialStep::start();
    engine::Node* button = TutorialHud::revealWeaponButton(_scene, _weaponClass);
    if (!button) {
        _done = true;
        return;
    }
    HintFingerTouch* finger =
        TutorialHud::createTappingFinger(false, TutorialHud::worldPositionOf(button) + engine::Vec2(-90.0f, -40.0f));
    setHintNode(finger);
    // Anchored at the middle of its right edge, the bubble ends 40 points left of the finger and
    // grows away from the button, however long the text is.
    if (finger && _bubble) {
        _bubble->setAnchorPoint(engine::Vec2(1.0f, 0.5f));
        _bubble->setPosition(finger->getPosition() - engine::Vec2(40.0f, 0.0f));
    }
    if (ComponentFireControl* fire = TutorialHud::fireControl(_scene)) {
        fire->setTargetShipID(_weaponClass, -1);
    }
}

bool TutorialStepSelectWeapon::update(float dt) {
    if (!TutorialStep::update(dt)) {
        return false;
    }
    if (!_started) {
        return true;
    }
    GuiWeaponPad* pad = TutorialHud::weaponPad(_scene);
    // Without a pad the step ends, as the selection it waits for could not be read.
    return pad && pad->getSelectedWeaponClass() != _weaponClass;
}
