/*
 * Sets a blinking mark at an offset from where the player's ship stands on start, then keeps the
 * finger and bubble beside it on screen until a turret aims close enough. The mark lives in the
 * world and the finger on the HUD, so update converts the mark's position through the camera every
 * frame. The aim test works on world coordinates, against _targetPoint rather than the sprite.
 */
#include "missions/TutorialStepAimPoint.h"

#include "battle/scene/BattleScene.h"
#include "battle/view/GameCamera.h"
#include "battle/world/ComponentFireControl.h"
#include "battle/world/ComponentTurret.h"
#include "battle/world/Ship.h"
#include "engine/ActionInterval.h"
#include "engine/RepeatForever.h"
#include "engine/Sprite.h"
#include "missions/HintFingerTouch.h"
#include "missions/TutorialHud.h"
#include "ui/MenuBubbleText.h"

namespace {

constexpr int kTargetZ = 10;

} // namespace

TutorialStepAimPoint::TutorialStepAimPoint(BattleScene* scene, const std::string& textKey, const engine::Vec2& offset)
    : TutorialStep(scene, textKey), _offset(offset) {}

void TutorialStepAimPoint::start() {
    TutorialStep::start();
    Ship* player = TutorialHud::playerShip(_scene);
    if (!player) {
        // Set after the base start, which clears the flag; the next update then ends the step.
        _done = true;
        return;
    }
    _targetPoint = player->getPosition() + _offset;
    _targetSprite = engine::Sprite::create(kTargetImage);
    if (_targetSprite) {
        _targetSprite->setPosition(_scene->camera->worldToIsometry(_targetPoint));
        _targetSprite->runAction(engine::RepeatForever::create(
            engine::Sequence::create({engine::FadeIn::create(0.1f), engine::DelayTime::create(0.3f),
                                      engine::FadeOut::create(0.1f), engine::DelayTime::create(0.3f)})));
        _scene->addToWorld2d(_targetSprite, kTargetZ);
    }
    HintFingerTouch* finger = TutorialHud::createTappingFinger(true);
    setHintNode(finger);
    if (_bubble && finger) {
        // The anchor is the middle of the right edge, so the text spreads to the left, away from
        // the finger.
        _bubble->setAnchorPoint(engine::Vec2(1.0f, 0.5f));
        _bubble->setPosition(finger->getPosition() - engine::Vec2(60.0f, 0.0f));
    }
}

void TutorialStepAimPoint::stop() {
    if (_targetSprite) {
        _targetSprite->removeFromParent();
        // The step takes no reference of its own to the mark, so the pointer must not outlive its
        // removal.
        _targetSprite = nullptr;
    }
    TutorialStep::stop();
}

bool TutorialStepAimPoint::update(float dt) {
    if (!TutorialStep::update(dt)) {
        return false;
    }
    if (!_started) {
        return true;
    }
    if (_hintNode && _targetSprite) {
        _hintNode->setPosition(_scene->camera->isometryToScreen(_targetSprite->getPosition()) +
                               engine::Vec2(80.0f, -50.0f));
        if (_bubble) {
            _bubble->setPosition(_hintNode->getPosition() + engine::Vec2(-50.0f, -50.0f));
        }
    }
    return !isAnyTurretAimed();
}

bool TutorialStepAimPoint::isAnyTurretAimed() const {
    const ComponentFireControl* fire = TutorialHud::fireControl(_scene);
    if (!fire) {
        // Nothing is left to aim: the tutorial goes on.
        return true;
    }
    for (const ComponentTurret* turret : fire->getTurrets()) {
        // The mount's height is added to y, so the aim line begins at the raised point.
        const engine::Vec2 mount = turret->getWorldPosition() + engine::Vec2(0.0f, turret->getLocalPosition().z);
        const engine::Vec2 aim = mount + turret->getWorldDirection() * turret->getTargetDistance();
        // Squared lengths avoid a root: a miss of (42, 55) gives 4789, below 4900, and counts as
        // aimed, while (42, 56) gives exactly 4900 and does not.
        if ((aim - _targetPoint).lengthSquared() < kAimedDistance * kAimedDistance) {
            return true;
        }
    }
    return false;
}
