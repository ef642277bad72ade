/*
 * Enables the target ship and the automatic guns on start, then picks the hint afresh each frame
 * from the weapon selected on the pad. Ships, pad and fire control are looked up again on every
 * update instead of being stored, so one that has gone ends the step rather than leaving a stale
 * pointer. The rudder hint runs beside the finger and is cleared on stop.
 */
#include "missions/TutorialStepKillShipByGuns.h"

#include "battle/scene/BattleScene.h"
#include "battle/view/GuiLayer.h"
#include "battle/view/GuiWeaponPad.h"
#include "battle/view/RudderPad.h"
#include "battle/world/ComponentFireControl.h"
#include "battle/world/Ship.h"
#include "missions/HintFingerTouch.h"
#include "missions/TutorialHud.h"
#include "ui/MenuBubbleText.h"

#include <cmath>

namespace {

RudderPad* rudderPad(const BattleScene* scene) {
    return scene && scene->guiLayer ? scene->guiLayer->rudderPad : nullptr;
}

} // namespace

TutorialStepKillShipByGuns::TutorialStepKillShipByGuns(BattleScene* scene, int targetShipID, const std::string& textKey)
    : TutorialStep(scene, textKey), _targetShipID(targetShipID) {}

void TutorialStepKillShipByGuns::start() {
    TutorialStep::start();
    if (ComponentFireControl* fire = TutorialHud::fireControl(_scene)) {
        fire->setDisableAutoGuns(false);
    }
    Ship* target = TutorialHud::ship(_scene, _targetShipID);
    if (!target) {
        if (_bubble) {
            _bubble->setVisible(false);
        }
        // No hint node has been set at this point, so the first update finds no finger and ends
        // the step.
        return;
    }
    target->setEnabled(true);
    HintFingerTouch* finger = TutorialHud::createTappingFinger(true);
    if (finger) {
        // Hidden until update has worked out where it should point.
        finger->setVisible(false);
    }
    setHintNode(finger);
}

bool TutorialStepKillShipByGuns::update(float dt) {
    if (!TutorialStep::update(dt)) {
        return false;
    }
    if (!_started) {
        return true;
    }
    Ship* target = TutorialHud::ship(_scene, _targetShipID);
    Ship* player = TutorialHud::playerShip(_scene);
    // The cast gives null for a missing hint node too, so the check below covers both cases.
    auto* finger = dynamic_cast<HintFingerTouch*>(_hintNode);
    GuiWeaponPad* pad = TutorialHud::weaponPad(_scene);
    const ComponentFireControl* fire = TutorialHud::fireControl(_scene);
    if (!target || !player || !finger || !pad || !fire) {
        return false;
    }
    if (pad->getSelectedWeaponClass() == WEAPON_CLASS_PRIMARY_GUN) {
        // Once the guns are set on this ship the finger has nothing more to ask for and is not
        // shown; it returns if they change target.
        const bool targeted = fire->getTargetShipID(WEAPON_CLASS_PRIMARY_GUN) == _targetShipID;
        TutorialHud::pointFinger(finger, true, !targeted,
                                 TutorialHud::screenPosition(_scene, target->getPosition()) +
                                     engine::Vec2(70.0f, -40.0f));
    } else {
        engine::Node* button = TutorialHud::weaponButton(_scene, WEAPON_CLASS_PRIMARY_GUN);
        if (!button) {
            return false;
        }
        TutorialHud::pointFinger(finger, false, true,
                                 TutorialHud::worldPositionOf(button) + engine::Vec2(-90.0f, -40.0f));
        TutorialHud::showButton(button);
    }
    hintRudder(player, target);
    return true;
}

void TutorialStepKillShipByGuns::hintRudder(const Ship* player, const Ship* target) const {
    RudderPad* rudder = rudderPad(_scene);
    const engine::Vec2 toTarget = target->getPosition() - player->getPosition();
    // Past this check the vector is longer than 500, so it can be normalized without dividing by
    // 0.
    if (!rudder || toTarget.length() <= kHintDistance) {
        return;
    }
    const engine::Vec2 d = toTarget.getNormalized();
    const engine::Vec2 course = rudder->getDirectionTarget().getNormalized();
    // Above 90 degrees apart: the course leads away from the target.
    if (d.dot(course) < 0.0f) {
        // With the target along (1, 0), a course of (-0.6, 0.8) gives -0.6 and sets the hint,
        // while (0, 1) gives 0 and does not.
        rudder->setHintDirection(d);
    }
}

void TutorialStepKillShipByGuns::stop() {
    // The hint sits on the HUD's rudder and not on the step's own nodes, so the base stop would
    // leave it there.
    if (RudderPad* rudder = rudderPad(_scene)) {
        rudder->resetHintDirection();
    }
    TutorialStep::stop();
}
