// A quad particle emitter of the battle view whose emission can be paused and
// resumed while its particles go on (funnel smoke that stops with the engine).
// For now it is the engine's emitter state with the scene it belongs to; nothing is
// drawn. Reference counted node; engine thread.
#pragma once

#include "engine/ParticleSystem.h"

class BattleScene;

class ParticleSystemQuadPause : public engine::ParticleSystem {
public:
    // Autoreleased, or null.
    static ParticleSystemQuadPause* createWithTotalParticles(BattleScene* scene, int count);
    std::string getDescription() const override;

    BattleScene* getScene() const { return _scene; }

protected:
    explicit ParticleSystemQuadPause(BattleScene* scene) : _scene(scene) {}

private:
    BattleScene* _scene;
};
