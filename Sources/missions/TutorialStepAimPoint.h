// Tutorial step that teaches manual aiming: a blinking mark on the sea at a point off
// the player's ship and a tapping finger beside it; over once any mount of the player's
// ship aims within 70 of the mark. Owned by its tutorial stage; engine thread.
#pragma once

#include "missions/TutorialStep.h"

namespace engine {
class Sprite;
}

class TutorialStepAimPoint : public TutorialStep {
public:
    static constexpr const char* kTargetImage = "tutorial/tutorial_target_point.png";
    static constexpr float kAimedDistance = 70.0f;

    TutorialStepAimPoint(BattleScene* scene, const std::string& textKey, const engine::Vec2& offset);

    void start() override;
    void stop() override;
    bool update(float dt) override;

    const engine::Vec2& getTargetPoint() const { return _targetPoint; }
    engine::Sprite* getTargetSprite() const { return _targetSprite; }

private:
    bool isAnyTurretAimed() const;

    engine::Vec2 _targetPoint;
    engine::Vec2 _offset;
    engine::Sprite* _targetSprite = nullptr;
};
