// Tutorial step that teaches steering by touching the sea: a tapping finger over an
// area of the map and, every 10 s, a dotted course from the player's bow to it; over
// once the player's ship is inside the area or has a move target inside it. Owned by
// its tutorial stage, which also owns the area; engine thread.
#pragma once

#include "missions/TutorialStep.h"

class Shape;

class TutorialStepTouchToArea : public TutorialStep {
public:
    static constexpr float kLineSeconds = 10.0f;
    // The course starts this far ahead of the ship's centre.
    static constexpr float kBowDistance = 100.0f;

    TutorialStepTouchToArea(BattleScene* scene, const std::string& textKey, const Shape* area);

    void start() override;
    bool update(float dt) override;

    const engine::Vec2& getTargetPoint() const { return _targetPoint; }
    float getLineTimer() const { return _lineTimer; }

private:
    engine::Vec2 _targetPoint;
    const Shape* _area;
    float _lineTimer = 0.0f;
};
