// A slow, wide, additive trail of foam particles on "water/wake.png", drawn into the
// water's wake layer: the wakes behind ships and, re-tuned by the blast service,
// splash rings, shell holes, surfacing submarines and sinking ships. The node itself
// stays at its parent's origin with half vertical scale (the oblique view); its
// particle child is the emitter, placed so that it shows at the point given. When
// the child goes (a finite emitter removing itself) the wake goes with it. Added to
// the wake layer by its creator; engine thread.
#pragma once

#include "engine/Node.h"
#include "engine/Types.h"

#include <string>

class BattleScene;
class ParticleSystemQuadPause;

class ParticleWake : public engine::Node {
public:
    static constexpr int kTotalParticles = 50;
    static constexpr const char* kTexture = "water/wake.png";

    // Autoreleased, or null.
    static ParticleWake* create(BattleScene* scene);
    std::string getDescription() const override;
    BattleScene* getScene() const { return _scene; }
    // The emitter; callers tune its settings.
    ParticleSystemQuadPause* getParticles() const { return _particles; }

    // The emitter goes to (x, 2y), so that under the half scale it shows at `point`.
    void setPosition(const engine::Vec2& point) override;
    // Turns the emitter.
    void setRotation(float degrees) override;
    float getRotation() const;
    void removeChild(engine::Node* child, bool cleanup = true) override;

    // The breadth of the trail its ship leaves.
    void setWidth(float width) { _width = width; }
    float getWidth() const { return _width; }

protected:
    using engine::Node::init;
    ParticleWake() = default;
    bool initWithTotalParticles(BattleScene* scene, int count);

private:
    BattleScene* _scene = nullptr;
    ParticleSystemQuadPause* _particles = nullptr;
    float _width = 0.0f;
};
