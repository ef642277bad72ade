/*
 * Reveals the torpedo button on start, then chooses the finger's place each frame from the current
 * state: button, ship, button again. No stage is remembered, so a player who picks another weapon
 * or loses the target is led back to the matching hint. The step ends as soon as the target, the
 * player's ship or a needed HUD part can no longer be found.
 */
#include "missions/TutorialStepKillShipByTorpedoes.h"

#include "battle/view/GuiWeaponPad.h"
#include "battle/world/ComponentFireControl.h"
#include "battle/world/ComponentTurret.h"
#include "battle/world/Ship.h"
#include "missions/HintFingerTouch.h"
#include "missions/TutorialHud.h"

namespace {

const engine::Vec2 kButtonOffsetStart(-80.0f, -50.0f);
const engine::Vec2 kButtonOffset(-90.0f, -40.0f);
const engine::Vec2 kShipOffset(70.0f, -40.0f);

} // namespace

TutorialStepKillShipByTorpedoes::TutorialStepKillShipByTorpedoes(BattleScene* scene, int targetShipID)
    : TutorialStep(scene, std::string()), _targetShipID(targetShipID) {}

void TutorialStepKillShipByTorpedoes::start() {
    TutorialStep::start();
    engine::Node* button = TutorialHud::revealWeaponButton(_scene, WEAPON_CLASS_SECONDARY_TORPEDO);
    if (!button) {
        // Must follow the base start, which resets the flag.
        _done = true;
        return;
    }
    setHintNode(TutorialHud::createTappingFinger(false, TutorialHud::worldPositionOf(button) + kButtonOffsetStart));
}

bool TutorialStepKillShipByTorpedoes::update(float dt) {
    if (!TutorialStep::update(dt)) {
        return false;
    }
    if (!_started) {
        return true;
    }
    auto* finger = dynamic_cast<HintFingerTouch*>(_hintNode);
    Ship* target = TutorialHud::ship(_scene, _targetShipID);
    engine::Node* button = TutorialHud::weaponButton(_scene, WEAPON_CLASS_SECONDARY_TORPEDO);
    GuiWeaponPad* pad = TutorialHud::weaponPad(_scene);
    if (!target || !TutorialHud::playerShip(_scene) || !finger || !button || !pad) {
        return false;
    }
    const engine::Vec2 onButton = TutorialHud::worldPositionOf(button) + kButtonOffset;
    // The order of the tests is the order of the lesson: the weapon has to be selected before its
    // target matters, and the target set before the shot does.
    if (pad->getSelectedWeaponClass() != WEAPON_CLASS_SECONDARY_TORPEDO) {
        TutorialHud::pointFinger(finger, false, true, onButton);
    } else if (!isTorpedoesAimed()) {
        TutorialHud::pointFinger(finger, true, true,
                                 TutorialHud::screenPosition(_scene, target->getPosition()) + kShipOffset);
    } else {
        // Aimed: the finger asks for the shot while a launcher can take it.
        TutorialHud::pointFinger(finger, false, isTorpedoesAimedAndReady(), onButton);
    }
    return true;
}

bool TutorialStepKillShipByTorpedoes::isTorpedoesAimed() const {
    const ComponentFireControl* fire = TutorialHud::fireControl(_scene);
    // Without fire control this answers true, so update moves on to the button instead of asking
    // for a target that cannot be set.
    return !fire || fire->getTargetShipID(WEAPON_CLASS_SECONDARY_TORPEDO) == _targetShipID;
}

bool TutorialStepKillShipByTorpedoes::isTorpedoesAimedAndReady() const {
    const ComponentFireControl* fire = TutorialHud::fireControl(_scene);
    if (!fire) {
        return true;
    }
    if (fire->getTargetShipID(WEAPON_CLASS_SECONDARY_TORPEDO) != _targetShipID) {
        return false;
    }
    for (const ComponentTurret* turret : fire->getTurretGroup(WEAPON_CLASS_SECONDARY_TORPEDO)) {
        // One launcher has to meet both conditions: if one is aimed but reloading and another is
        // loaded but still turning, the answer stays false.
        if (turret->isAimed() && turret->isReloaded()) {
            return true;
        }
    }
    return false;
}
