#include "battle/view/ParticleSystemQuadPause.h"

#include <new>

ParticleSystemQuadPause* ParticleSystemQuadPause::createWithTotalParticles(BattleScene* scene, int count) {
    auto* system = new (std::nothrow) ParticleSystemQuadPause(scene);
    if (system && system->init()) {
        system->setTotalParticles(count);
        system->autorelease();
        return system;
    }
    delete system;
    return nullptr;
}

std::string ParticleSystemQuadPause::getDescription() const { return "ParticleSystemQuadPause"; }
