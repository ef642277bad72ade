// A tutorial step that teaches panning: a finger drags from the side of a world point
// towards the middle of the view, again and again, until the point lies inside the
// view less a margin on every side, however the player got it there. Owned by its
// tutorial stage; engine thread.
#pragma once

#include "missions/TutorialStep.h"

class HintFingerTouch;

class TutorialStepMoveCamera : public TutorialStep {
public:
    // The drag starts this far from the view's middle, towards the point.
    static constexpr float kDragLength = 300.0f;
    static constexpr float kBubbleLift = 80.0f;
    static constexpr float kPressSeconds = 0.5f;
    static constexpr float kDragSeconds = 1.5f;
    static constexpr float kEaseRate = 2.0f;

    TutorialStepMoveCamera(BattleScene* scene, const std::string& textKey, const engine::Vec2& target, float margin);

    void start() override;
    bool update(float dt) override;

    // Restarts the finger's drag gesture from the current touch point.
    void updateAnimation();
    // Where the drag begins: the view's inner middle moved towards the point's screen
    // position.
    engine::Vec2 getTouchPoint() const;
    // The view less the margin on every side, in screen points.
    engine::Rect getInnerRect() const;

    const engine::Vec2& getTarget() const { return _target; }
    float getMargin() const { return _margin; }
    const engine::Vec2& getCameraStart() const { return _cameraStart; }
    HintFingerTouch* getFinger() const;

private:
    engine::Vec2 _target;
    float _margin;
    engine::Vec2 _cameraStart;
};
