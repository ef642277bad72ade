/*
 * Keeps a finger and its bubble beside the area's centre, draws a course line there on a timer,
 * and ends by returning false from update() once the ship or its move target is in the area.
 */
#include "missions/TutorialStepTouchToArea.h"

#include "battle/world/Shape.h"
#include "battle/world/Ship.h"
#include "missions/HintFingerTouch.h"
#include "missions/TutorialHud.h"
#include "ui/MenuBubbleText.h"

TutorialStepTouchToArea::TutorialStepTouchToArea(BattleScene* scene, const std::string& textKey, const Shape* area)
    : TutorialStep(scene, textKey), _area(area) {}

void TutorialStepTouchToArea::start() {
    TutorialStep::start();
    if (_area) {
        _targetPoint = _area->getPosition() + _area->getCenter();
    }
    setHintNode(TutorialHud::createTappingFinger(true));
}

bool TutorialStepTouchToArea::update(float dt) {
    if (!TutorialStep::update(dt)) {
        return false;
    }
    if (!_started) {
        return true;
    }
    Ship* player = TutorialHud::playerShip(_scene);
    if (!player || !_area) {
        return false;
    }
    if (_hintNode) {
        _hintNode->setPosition(TutorialHud::screenPosition(_scene, _targetPoint) + engine::Vec2(110.0f, -40.0f));
        if (_bubble) {
            _bubble->setPosition(_hintNode->getPosition() + engine::Vec2(0.0f, -120.0f));
        }
    }
    // The timer starts at 0, so the first course is drawn in the first running update and the next
    // one about 10 s later.
    _lineTimer -= dt;
    if (_lineTimer <= 0.0f) {
        const engine::Vec2 direction = player->getDirection();
        createLineOfPath(player->getPosition() + direction * kBowDistance, direction, _targetPoint);
        _lineTimer = kLineSeconds;
    }
    if (_area->contains(player->getPosition())) {
        return false;
    }
    // The move target counts only while a move is set; a point left without a move must not end
    // the step.
    return !(player->hasTargetMove() && _area->contains(player->getTargetMovePoint()));
}
