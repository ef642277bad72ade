#include "engine/ParticleSystem.h"

#include "engine/FileUtils.h"
#include "engine/Log.h"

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

ParticleSystem* ParticleSystem::createWithFile(const std::string& plist) {
    const ValueMap list = FileUtils::getInstance()->getValueMapFromFile(plist);
    if (list.empty()) {
        log("ParticleSystem::createWithFile() -> particle list not found [%s]", plist.c_str());
        return nullptr;
    }
    auto number = [&list](const char* key, float fallback) {
        auto it = list.find(key);
        return it == list.end() ? fallback : it->second.asFloat();
    };
    ParticleSystem* system = createWithTotalParticles(static_cast<int>(number("maxParticles", 0.0f)));
    if (!system) {
        return nullptr;
    }
    system->setDuration(number("duration", kDurationInfinity));
    system->setLife(number("particleLifespan", 0.0f));
    system->setStartSize(number("startParticleSize", 0.0f));
    system->setEndSize(number("finishParticleSize", 0.0f));
    system->setAngle(number("angle", 0.0f));
    system->setAngleVar(number("angleVariance", 0.0f));
    system->setSpeed(number("speed", 0.0f));
    if (system->getLife() > 0.0f) {
        system->setEmissionRate(static_cast<float>(system->getTotalParticles()) / system->getLife());
    }
    auto texture = list.find("textureFileName");
    if (texture != list.end()) {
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
