// A wake emitter: particles drawn into the water's wake texture behind a moving
// hull or over a splash. The caller sets its width, angle, colours and position
// and advances it every step. For now it keeps what it is told on top of the
// engine's emitter state; nothing is drawn into the wake texture. Reference
// counted node, placed in the scene's wake layer by its owner; engine thread.
#pragma once

#include "engine/ParticleSystem.h"

class BattleScene;

class ParticleWake : public engine::ParticleSystem {
public:
    // Particles a wake emitter keeps.
    static constexpr int kTotalParticles = 50;

    // Autoreleased, or null.
    static ParticleWake* create(BattleScene* scene);
    std::string getDescription() const override;

    // Across the emitter's line, in world units.
    void setWidth(float width) { _width = width; }
    float getWidth() const { return _width; }
    BattleScene* getScene() const { return _scene; }

protected:
    explicit ParticleWake(BattleScene* scene) : _scene(scene) {}

private:
    BattleScene* _scene;
    float _width = 0.0f;
};
