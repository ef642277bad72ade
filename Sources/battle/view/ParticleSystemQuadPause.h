// The battle view's quad particle emitter: the engine's emitter that stands still
// while its battle is paused and whose particles take on the node's own opacity, so
// an opacity action on the node fades every particle (the funnel smoke leaving
// sight, the wakes). Reference counted node; engine thread.
#pragma once

#include "engine/ParticleSystem.h"

class BattleScene;

class ParticleSystemQuadPause : public engine::ParticleSystem {
public:
    // Autoreleased, or null. `scene` may be null: such an emitter never pauses.
    static ParticleSystemQuadPause* createWithTotalParticles(BattleScene* scene, int count);
    std::string getDescription() const override;
    void update(float dt) override;

    BattleScene* getScene() const { return _scene; }

protected:
    explicit ParticleSystemQuadPause(BattleScene* scene) : _scene(scene) {}
    void updateParticleQuads() override;

private:
    BattleScene* _scene;
};
