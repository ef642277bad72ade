#include "engine/ParticleSystem.h"

#include <new>

namespace engine {

ParticleSystem* ParticleSystem::create() { return createWithTotalParticles(0); }

ParticleSystem* ParticleSystem::createWithTotalParticles(int total) {
    auto* system = new (std::nothrow) ParticleSystem();
    if (system && system->init()) {
        system->_totalParticles = total;
        system->autorelease();
        return system;
    }
    delete system;
    return nullptr;
}

bool ParticleSystem::init() {
    if (!Node::init()) {
        return false;
    }
    setAnchorPoint(Vec2(0.5f, 0.5f));
    scheduleUpdate();
    return true;
}

std::string ParticleSystem::getDescription() const { return "ParticleSystem"; }

void ParticleSystem::resetSystem() {
    _active = true;
    _elapsed = 0.0f;
    ++_resetCount;
}

void ParticleSystem::stopSystem() {
    _active = false;
    _elapsed = 0.0f;
}

void ParticleSystem::update(float dt) {
    if (!_active) {
        return;
    }
    _elapsed += dt;
    if (_duration != kDurationInfinity && _elapsed > _duration) {
        stopSystem();
        if (_autoRemoveOnFinish) {
            removeFromParent();
        }
    }
}

} // namespace engine
