#include "engine/ParticleSystem.h"

#include "engine/FileUtils.h"
#include "engine/Log.h"
#include "engine/Sprite.h"
#include "engine/Value.h"

#include <cstdint>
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
    auto* system = new (std::nothrow) ParticleSystem();
    if (system && system->initWithFile(plistFile)) {
        system->autorelease();
        return system;
    }
    delete system;
    return nullptr;
}

namespace {

float number(const ValueMap& map, const char* key, float fallback = 0.0f) {
    auto found = map.find(key);
    return found == map.end() ? fallback : found->second.asFloat();
}

// A whole count of a particle file within [0, max]; anything else (negative, huge,
// not a number) reads as 0, so a pack's file cannot size the emitter unbounded.
int boundedCount(const ValueMap& map, const char* key, int max) {
    const float value = number(map, key);
    return value >= 0.0f && value <= static_cast<float>(max) ? static_cast<int>(value) : 0;
}

Color4F color(const ValueMap& map, const std::string& prefix) {
    return Color4F(number(map, (prefix + "Red").c_str()), number(map, (prefix + "Green").c_str()),
                   number(map, (prefix + "Blue").c_str()), number(map, (prefix + "Alpha").c_str()));
}

} // namespace

bool ParticleSystem::initWithFile(const std::string& plistFile) {
    FileUtils* files = FileUtils::getInstance();
    const ValueMap map = files->isFileExist(plistFile) ? files->getValueMapFromFile(plistFile) : ValueMap();
    if (map.empty()) {
        log("ParticleSystem::initWithFile() -> file not found [%s]", plistFile.c_str());
        return false;
    }
    if (!init()) {
        return false;
    }
    _file = plistFile;
    _totalParticles = boundedCount(map, "maxParticles", kMaxTotalParticles);
    _duration = number(map, "duration", kDurationInfinity);
    _life = number(map, "particleLifespan");
    // Files of the designer give no rate: it keeps the pool full over one life.
    _emissionRate = number(map, "emissionRate", _life > 0.0f ? static_cast<float>(_totalParticles) / _life : 0.0f);
    _angle = number(map, "angle");
    _angleVar = number(map, "angleVariance");
    _speed = number(map, "speed");
    _startSize = number(map, "startParticleSize");
    _endSize = number(map, "finishParticleSize");
    _startColor = color(map, "startColor");
    _startColorVar = color(map, "startColorVariance");
    _endColor = color(map, "finishColor");
    _gravity = Vec2(number(map, "gravityx"), number(map, "gravityy"));
    _blendAdditive = boundedCount(map, "blendFuncDestination", INT32_MAX / 2) == static_cast<int>(BlendFunc::ONE);
    auto texture = map.find("textureFileName");
    if (texture != map.end()) {
        _textureFile = texture->second.asString();
    }
    return true;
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
    if (!_active || _emissionPaused) {
        return;
    }
    _elapsed += dt;
    _emittedTime += dt;
    if (_duration != kDurationInfinity && _elapsed > _duration) {
        stopSystem();
        if (_autoRemoveOnFinish) {
            removeFromParent();
        }
    }
}

} // namespace engine
