/*
 * Enables the target ship and shows the weapon pad, then keeps the finger and the bubble beside
 * the ship until the player's fire control holds a target for the weapon class; true from update()
 * means that the step goes on.
 */
#include "missions/TutorialStepSetTargetShip.h"

#include "battle/view/GuiWeaponPad.h"
#include "battle/world/ComponentFireControl.h"
#include "battle/world/Ship.h"
#include "missions/HintFingerTouch.h"
#include "missions/TutorialHud.h"
#include "ui/MenuBubbleText.h"

TutorialStepSetTargetShip::TutorialStepSetTargetShip(BattleScene* scene, EWeaponClass weaponClass, int targetShipID,
                                                     const std::string& textKey)
    : TutorialStep(scene, textKey), _targetShipID(targetShipID), _weaponClass(weaponClass) {}

void TutorialStepSetTargetShip::start() {
    TutorialStep::start();
    if (Ship* target = TutorialHud::ship(_scene, _targetShipID)) {
        target->setEnabled(true);
    }
    if (GuiWeaponPad* pad = TutorialHud::weaponPad(_scene)) {
        pad->setVisible(true);
    }
    setHintNode(TutorialHud::createTappingFinger(true));
}

bool TutorialStepSetTargetShip::update(float dt) {
    if (!TutorialStep::update(dt)) {
        return false;
    }
    if (!_started) {
        return true;
    }
    Ship* target = TutorialHud::ship(_scene, _targetShipID);
    const ComponentFireControl* fire = TutorialHud::fireControl(_scene);
    if (!target || !fire) {
        return false;
    }
    // The place is worked out anew in each running update, because the ship and the camera can
    // both move while the finger is placed in screen points.
    if (_hintNode) {
        _hintNode->setPosition(TutorialHud::screenPosition(_scene, target->getPosition()) +
                               engine::Vec2(70.0f, -40.0f));
        if (_bubble) {
            _bubble->setAnchorPoint(engine::Vec2(0.5f, 0.5f));
            _bubble->setPosition(_hintNode->getPosition() + engine::Vec2(50.0f, 100.0f));
            // Clamping has to come last, since it corrects the position just set; for a ship near
            // the edge the bubble could otherwise leave the screen.
            clampNodePositionByScreen(_bubble, 50.0f, 50.0f);
        }
    }
    // Any target of the class will do, not only the ship the finger points at.
    return fire->getTargetShipID(_weaponClass) == -1;
}
