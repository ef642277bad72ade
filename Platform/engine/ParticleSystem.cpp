#include "engine/ParticleSystem.h"

#include "engine/FileUtils.h"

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

ParticleSystem* ParticleSystem::create(const std::string& plistFile) {
    bool ok = false;
    const ValueMap description = FileUtils::getInstance()->getValueMapFromFile(plistFile, &ok);
    if (!ok) {
        return nullptr;
    }
    auto number = [&description](const char* key, float fallback) {
        const auto found = description.find(key);
        return found == description.end() ? fallback : found->second.asFloat();
    };
    ParticleSystem* system = createWithTotalParticles(static_cast<int>(number("maxParticles", 0.0f)));
    if (!system) {
        return nullptr;
    }
    system->setDuration(number("duration", kDurationInfinity));
    system->setLife(number("particleLifespan", 0.0f));
    system->setAngle(number("angle", 0.0f));
    system->setAngleVar(number("angleVariance", 0.0f));
    system->setSpeed(number("speed", 0.0f));
    const auto texture = description.find("textureFileName");
    if (texture != description.end()) {
        system->setTextureFile(texture->second.asString());
    }
    return system;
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
