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

std::string ParticleWake::getDescription() const { return "ParticleWake"; }

bool ParticleWake::initWake(BattleScene* scene) {
    if (!engine::ParticleSystem::init()) {
        return false;
    }
    _scene = scene;
    setTotalParticles(kTotalParticles);
    setTextureFile(kTexture);
    return true;
}
