// A short label over a point of the battle (a damage or heal number, a short note)
// that jumps up, falls back to where it started and fades out within a second, then
// removes itself; it stands still while the battle is paused. FlyingNumber and
// FlyingText make its label. The blast visuals (BlastCache) add it to the 2D world.
// Engine thread.
#pragma once

#include "engine/Node.h"
#include "engine/Types.h"

class BattleScene;

namespace engine {
class Label;
}

class FlyingNode : public engine::Node {
public:
    static constexpr float kLifetime = 1.0f;
    // Points per second squared, pulling the label back down.
    static constexpr float kAcceleration = -1000.0f;
    // The jump's start speed: this, plus up to kSpeedSpread, in points per second.
    static constexpr float kSpeed = 500.0f;
    static constexpr float kSpeedSpread = 15.0f;
    // Seconds of the fade-in at the start, and of the fade-out at the end.
    static constexpr float kFadeIn = 0.1f;
    static constexpr float kFadeOut = 0.5f;

    // At `layerPoint` with `label` (may be null) as its child, scheduled.
    bool initWith(const engine::Vec2& layerPoint, engine::Label* label);
    void update(float dt) override;

    engine::Label* getLabel() const { return _label; }
    float getElapsed() const { return _elapsed; }
    float getSpeed() const { return _speed; }

protected:
    explicit FlyingNode(BattleScene* scene) : _scene(scene) {}
    // Makes the node of a creator: initialised with its label and autoreleased, or
    // null (and deleted).
    static FlyingNode* finishCreate(FlyingNode* node, const engine::Vec2& layerPoint, engine::Label* label);

private:
    using engine::Node::init;

    BattleScene* _scene = nullptr;
    engine::Label* _label = nullptr;
    float _elapsed = 0.0f;
    float _lifetime = kLifetime;
    float _speed = 0.0f;
    float _acceleration = kAcceleration;
};
