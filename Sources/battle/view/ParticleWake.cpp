#include "battle/view/ParticleWake.h"

#include <new>

ParticleWake* ParticleWake::create(BattleScene* scene) {
    auto* wake = new (std::nothrow) ParticleWake(scene);
    if (wake && wake->init()) {
        wake->setTotalParticles(kTotalParticles);
        wake->setTextureFile("water/wake.png");
        wake->autorelease();
        return wake;
    }
    delete wake;
    return nullptr;
}

std::string ParticleWake::getDescription() const { return "ParticleWake"; }
