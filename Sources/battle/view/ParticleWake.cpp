#include "battle/view/ParticleWake.h"

#include <new>

ParticleWake* ParticleWake::create(BattleScene* scene) {
    auto* wake = new (std::nothrow) ParticleWake();
    if (wake && wake->initWake(scene)) {
        wake->autorelease();
        return wake;
    }
    delete wake;
    return nullptr;
}

bool ParticleWake::initWake(BattleScene* /*scene*/) {
    if (!engine::ParticleSystem::init()) {
        return false;
    }
    setTotalParticles(kTotalParticles);
    setTextureFile(kTexture);
    return true;
}
