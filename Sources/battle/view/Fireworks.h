// A firework rocket: it climbs from a world point of the battle with a fire trail,
// slowed by gravity, and bursts into a shower of one of three colours at its apex
// (or after four seconds), with a positioned launch sound. The blast visuals
// (BlastCache) create it and add it to the 2D world; it runs on while the battle is
// paused and removes itself at the burst, whose particle systems remove themselves
// when done. Engine thread.
#pragma once

#include "engine/Node.h"
#include "engine/Types.h"

class BattleScene;

namespace engine {
class ParticleSystem;
}

class Fireworks : public engine::Node {
public:
    // Bursts no later than this.
    static constexpr float kLifetime = 4.0f;
    // Pulls the rocket down along z, per second squared.
    static constexpr float kGravity = -500.0f;
    static constexpr float kLaunchSpeed = 450.0f;

    // Null when the node cannot be made.
    static Fireworks* create(BattleScene* scene, const engine::Vec3& worldPoint);
    ~Fireworks() override;

    void update(float dt) override;

    const engine::Vec3& getWorldPosition() const { return _worldPosition; }
    const engine::Vec3& getVelocity() const { return _velocity; }
    const engine::Vec2& getScreenPosition() const { return _screenPosition; }
    engine::ParticleSystem* getTail() const { return _tail; }
    // Retains the new trail before releasing the old.
    void setTail(engine::ParticleSystem* tail);

protected:
    Fireworks() = default;
    bool init(BattleScene* scene, const engine::Vec3& worldPoint);

private:
    using engine::Node::init;
    void blastFireworks();
    engine::Vec2 toIsometry(const engine::Vec3& point) const;
    void addToWorld(engine::Node* node);

    BattleScene* _scene = nullptr;
    float _elapsed = 0.0f;
    float _lifetime = kLifetime;
    engine::Vec3 _velocity;
    engine::Vec2 _screenPosition;
    float _gravity = kGravity;
    engine::Vec3 _worldPosition;
    engine::ParticleSystem* _tail = nullptr;
};
