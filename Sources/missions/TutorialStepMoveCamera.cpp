/*
 * Teaches dragging the view by looping a finger that presses off centre, on the target's side, and
 * slides to the middle. The step lasts until the target's screen position falls inside the view
 * shrunk by the margin. Its update replaces the base one without calling it, so the timer,
 * _started and _done have no say in when it ends.
 */
#include "missions/TutorialStepMoveCamera.h"

#include "battle/scene/BattleScene.h"
#include "battle/view/GameCamera.h"
#include "engine/ActionEase.h"
#include "engine/ActionInstant.h"
#include "engine/ActionInterval.h"
#include "engine/RepeatForever.h"
#include "foundation/GameLogic.h"
#include "missions/HintFingerTouch.h"
#include "ui/MenuBubbleText.h"

namespace {

constexpr float kMinDirection = 0.001f;

} // namespace

TutorialStepMoveCamera::TutorialStepMoveCamera(BattleScene* scene, const std::string& textKey,
                                               const engine::Vec2& target, float margin)
    : TutorialStep(scene, textKey), _target(target), _margin(margin) {}

// The static cast relies on start setting nothing but a HintFingerTouch as the hint node.
HintFingerTouch* TutorialStepMoveCamera::getFinger() const { return static_cast<HintFingerTouch*>(_hintNode); }

void TutorialStepMoveCamera::start() {
    TutorialStep::start();
    if (_scene && _scene->camera) {
        _cameraStart = _scene->camera->getDesiredPosition();
    }
    if (_bubble) {
        const engine::Rect workArea = GameLogic::getScreenWorkArea();
        _bubble->setAnchorPoint(engine::Vec2(0.5f, 0.5f));
        _bubble->setPosition(engine::Vec2(workArea.getMidX(), workArea.getMinY() + kBubbleLift));
    }
    if (HintFingerTouch* finger = HintFingerTouch::create()) {
        finger->setPosition(engine::Vec2(_screenSize.width * 0.5f, _screenSize.height * 0.5f));
        finger->setRightHand();
        setHintNode(finger);
    }
    // Has to come after setHintNode, because the animation finds its finger through _hintNode.
    updateAnimation();
}

void TutorialStepMoveCamera::updateAnimation() {
    HintFingerTouch* finger = getFinger();
    if (!finger) {
        return;
    }
    // Clears an earlier loop first, since two endless loops would both move the finger.
    finger->stopAllActions();
    const engine::Vec2 centre(_screenSize.width * 0.5f, _screenSize.height * 0.5f);
    finger->runAction(engine::RepeatForever::create(engine::Sequence::create(
        {engine::CallFunc::create([this, finger] {
             // Worked out again on every round, so the drag follows the target's direction as the
             // camera moves.
             finger->setPosition(getTouchPoint());
             finger->touch();
         }),
         engine::DelayTime::create(kPressSeconds),
         engine::EaseInOut::create(engine::MoveTo::create(kDragSeconds, centre), kEaseRate),
         engine::CallFunc::create([finger] { finger->untouch(); }), engine::DelayTime::create(kPressSeconds)})));
}

// A view of 1000 by 600 with margin 100 gives a rectangle from (100, 100) to (900, 500), so a
// target at (950, 300) keeps the step going.
engine::Rect TutorialStepMoveCamera::getInnerRect() const {
    const engine::Size view = _scene && _scene->camera ? _scene->camera->getViewSize() : _screenSize;
    return engine::Rect(engine::Vec2(_margin, _margin),
                        engine::Size(view.width - 2.0f * _margin, view.height - 2.0f * _margin));
}

engine::Vec2 TutorialStepMoveCamera::getTouchPoint() const {
    const engine::Rect inner = getInnerRect();
    const engine::Vec2 centre(inner.getMidX(), inner.getMidY());
    if (!_scene || !_scene->camera) {
        return centre;
    }
    engine::Vec2 direction = _scene->camera->worldToScreen(_target) - centre;
    const float length = direction.length();
    // A target almost at the centre has no usable direction; its tiny offset is left as it is,
    // which avoids dividing by nearly 0 and presses close to the centre.
    if (length > kMinDirection) {
        direction = direction / length;
    }
    return centre + direction * kDragLength;
}

bool TutorialStepMoveCamera::update(float /*dt*/) {
    if (!_scene || !_scene->camera) {
        return false;
    }
    return !getInnerRect().containsPoint(_scene->camera->worldToScreen(_target));
}
