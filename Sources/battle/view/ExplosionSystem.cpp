/*
 * Throws a burst of sprites from a source point, moves them under gravity and a radial pull, and
 * turns each into an impact when it falls below z 0. create reads the parameter file, and init
 * makes the whole pool of hidden fragments before the first frame. After that update drives
 * everything: it throws at the emission rate, moves what is visible, hands landed pieces to the
 * parent BlastCache and finally removes the system. _particleCount marks how much of the pool has
 * been thrown, _aliveCount how much is still in the air, and visibility tells update which pieces
 * to move.
 */
#include "battle/view/ExplosionSystem.h"

#include "battle/scene/BattleScene.h"
#include "battle/scene/BlastCache.h"
#include "battle/view/ExplosionFragment.h"
#include "battle/view/GameCamera.h"
#include "engine/Animate.h"
#include "engine/Animation.h"
#include "engine/AnimationCache.h"
#include "engine/Director.h"
#include "engine/FileUtils.h"
#include "engine/Random.h"
#include "engine/RepeatForever.h"
#include "engine/Value.h"
#include "foundation/KVLog.h"

#include <cmath>
#include <new>

namespace {

// The fragments fly above the impacts of the 2D world.
constexpr int kFragmentZ = 100;
constexpr float kPi = 3.14159265358979f;

// A number of the file; missing, or not a finite number, reads as 0.
float number(const engine::ValueMap& map, const char* key) {
    // The finite check matters because one NaN from the file would spread through every position
    // computed from it.
    auto found = map.find(key);
    const float value = found == map.end() ? 0.0f : found->second.asFloat();
    return std::isfinite(value) ? value : 0.0f;
}

// A missing key or a value that is not a list gives an empty list. Entries that are not strings
// are skipped, and names beyond kMaxAnimationNames are dropped.
std::vector<std::string> names(const engine::ValueMap& map, const char* key) {
    std::vector<std::string> list;
    auto found = map.find(key);
    if (found == map.end() || found->second.getType() != engine::Value::Type::VECTOR) {
        return list;
    }
    for (const engine::Value& name : found->second.asValueVector()) {
        if (name.getType() == engine::Value::Type::STRING && list.size() < ExplosionSystem::kMaxAnimationNames) {
            list.push_back(name.getString());
        }
    }
    return list;
}

float uniform01() { return engine::Random::presentation().nextFloat01(); }
// Maps 0 to 1 onto -1 to 1, for the variances that spread to both sides of a base value.
float uniformSigned() { return uniform01() * 2.0f - 1.0f; }

// A zero vector stays zero instead of being divided by zero, as for a fragment exactly at the
// emitter's point, which then gets no radial pull.
engine::Vec3 normalized(const engine::Vec3& v) {
    const float length = v.length();
    return length > 0.0f ? v * (1.0f / length) : engine::Vec3();
}

float contentScale() { return engine::Director::getInstance()->getContentScaleFactor(); }

} // namespace

// The file is read before anything is allocated; an empty map is logged and gives null.
ExplosionSystem* ExplosionSystem::create(BattleScene* scene, const std::string& file) {
    const engine::ValueMap parameters = engine::FileUtils::getInstance()->getValueMapFromFile(file);
    if (parameters.empty()) {
        KVLog("ExplosionSystem::create() -> parameters not found [%s]", file.c_str());
        return nullptr;
    }
    auto* system = new (std::nothrow) ExplosionSystem();
    if (system && system->init(scene, file, parameters)) {
        system->autorelease();
        return system;
    }
    delete system;
    return nullptr;
}

ExplosionSystem::~ExplosionSystem() {
    for (ExplosionFragment* fragment : _fragments) {
        // The fragments hang in the 2D world, not under this node, so they have to be taken out by
        // hand. Release comes second: for a fragment without a parent it may drop the last
        // reference.
        fragment->removeFromParent();
        fragment->release();
    }
}

bool ExplosionSystem::init(BattleScene* scene, const std::string& file, const engine::ValueMap& parameters) {
    if (!engine::Node::init()) {
        return false;
    }
    _scene = scene;
    _file = file;
    const float total = number(parameters, "maxParticles");
    // The limit is applied while the number is still a float, since converting one too large for
    // an int is undefined. Zero and negative totals give 0.
    _totalParticles = total > 0.0f ? static_cast<int>(std::fmin(total, static_cast<float>(kMaxFragments))) : 0;
    if (total > static_cast<float>(kMaxFragments)) {
        KVLog("ExplosionSystem::create() -> maxParticles out of range, kept %d [%s]", kMaxFragments, file.c_str());
    }
    scheduleUpdate();
    // Needs _totalParticles already set, because the emission rate is worked out from it.
    readParameters(parameters);
    if (_fragmentAnimNames.empty() && _totalParticles > 0) {
        KVLog("ExplosionSystem::create() -> no fragment animations, no fragments [%s]", file.c_str());
        _totalParticles = 0;
    }
    // May lower _totalParticles when a fragment cannot be made, so _isActive is decided only
    // afterwards.
    createFragments();
    _particleCount = 0;
    _aliveCount = 0;
    // Nothing to throw: finished at once, so the first update removes it.
    _isActive = _totalParticles > 0;
    return true;
}

void ExplosionSystem::readParameters(const engine::ValueMap& parameters) {
    _fragmentAnimNames = names(parameters, "fragment_animnames");
    _impactAnimNames = names(parameters, "impact_animnames");
    _angleVar = number(parameters, "angleVariance");
    _duration = number(parameters, "duration");
    _posVar = engine::Vec3(number(parameters, "sourcePositionVariancex"), number(parameters, "sourcePositionVariancey"),
                           number(parameters, "sourcePositionVariancez"));
    _gravity =
        engine::Vec3(number(parameters, "gravityx"), number(parameters, "gravityy"), number(parameters, "gravityz"));
    _speed = number(parameters, "speed");
    _speedVar = number(parameters, "speedVariance");
    _radialAccel = number(parameters, "radialAcceleration");
    _radialAccelVar = number(parameters, "radialAccelVariance");
    // A duration of 0 throws every fragment at once, like one without a time limit:
    // a negative rate makes every update emit until all are out.
    const float total = static_cast<float>(_totalParticles);
    // 20 fragments over 2 seconds give 10 per second. With a duration of 0 the rate is -20 and the
    // interval -0.05, which the counter always exceeds, so the first update throws all 20.
    _emissionRate = _duration != 0.0f ? total / _duration : -total;
}

// Leaves _fragments with exactly _totalParticles entries, which lets the other methods index it by
// any number below that total.
void ExplosionSystem::createFragments() {
    engine::AnimationCache* animations = engine::AnimationCache::getInstance();
    _fragments.reserve(static_cast<size_t>(_totalParticles));
    for (int i = 0; i < _totalParticles; ++i) {
        ExplosionFragment* fragment = ExplosionFragment::create();
        if (!fragment) {
            // Keeps the pieces made so far and shrinks the burst to fit them.
            _totalParticles = i;
            break;
        }
        // The system holds its own reference, since create returns an autoreleased object and the
        // world may not be there to hold one.
        fragment->retain();
        _fragments.push_back(fragment);
        const std::string* name = pickName(_fragmentAnimNames);
        engine::Animation* animation = name ? animations->getAnimation(*name) : nullptr;
        if (animation && !animation->getFrames().empty()) {
            // Gives the sprite a picture even if no animation runs later; initParticle picks a
            // name afresh, so the two can differ.
            fragment->setSpriteFrame(animation->getFrames().front());
        }
        fragment->setVisible(false);
        if (_scene) {
            _scene->addToWorld2d(fragment, kFragmentZ);
        }
    }
}

// Index ⌊r × n⌋ mod n: r can reach 1 in the designer's random source.
const std::string* ExplosionSystem::pickName(const std::vector<std::string>& list) const {
    if (list.empty()) {
        return nullptr;
    }
    const size_t count = list.size();
    // With 4 names, 0.8 gives 3.2 and so index 3; 1.0 gives 4, which wraps to 0 instead of running
    // past the end.
    const auto index = static_cast<size_t>(std::floor(uniform01() * static_cast<float>(count))) % count;
    return &list[index];
}

// Fragments are used in pool order: those below _particleCount have been thrown, the next one sits
// at that index. Returns false once the pool is used up.
bool ExplosionSystem::addParticle() {
    if (_particleCount >= _totalParticles) {
        return false;
    }
    initParticle(_particleCount);
    ++_particleCount;
    ++_aliveCount;
    return true;
}

// Ends the throwing only. Pieces in the air fly on, and update removes the system after the last
// one lands.
void ExplosionSystem::stopSystem() {
    _isActive = false;
    _emitCounter = 0.0f;
    _elapsed = _duration;
}

void ExplosionSystem::resetSystem() {
    _elapsed = 0.0f;
    _isActive = true;
    for (int i = 0; i < _particleCount; ++i) {
        ExplosionFragment* fragment = _fragments[static_cast<size_t>(i)];
        fragment->stopAllActions();
        fragment->setVisible(false);
    }
}

void ExplosionSystem::initParticle(int index) {
    ExplosionFragment* fragment = _fragments[static_cast<size_t>(index)];
    const float s = contentScale();
    const float u1 = uniformSigned();
    const float u2 = uniformSigned();
    const float u3 = uniformSigned();
    // The offset from the emitter, spread evenly within plus or minus the variance on each axis
    // and scaled to the world's points.
    fragment->position = engine::Vec3(_posVar.x * u1, _posVar.y * u2, _posVar.z * u3) * s;
    fragment->startPosition = _sourcePosition * s;
    // The angle above the horizontal. A variance of 0 throws straight up; one of 60 gives 30 to 90
    // degrees.
    const float b = (90.0f - _angleVar * uniform01()) * kPi / 180.0f;
    // The compass direction, drawn evenly from the full circle.
    const float a = uniform01() * 2.0f * kPi;
    const engine::Vec3 direction =
        normalized(engine::Vec3(-std::cos(b) * std::sin(a), std::cos(b) * std::cos(a), std::sin(b)));
    fragment->velocity = direction * (s * (_speed + _speedVar * uniformSigned()));
    fragment->radialAccel = s * (_radialAccel + _radialAccelVar * uniformSigned());
    fragment->setPosition(toIsometry(fragment->position));
    fragment->stopAllActions();
    const std::string* name = pickName(_fragmentAnimNames);
    engine::Animation* animation = name ? engine::AnimationCache::getInstance()->getAnimation(*name) : nullptr;
    if (animation && !animation->getFrames().empty()) {
        // Loops for the whole flight; switchToImpact stops it.
        fragment->runAction(engine::RepeatForever::create(engine::Animate::create(animation)));
    }
    fragment->setVisible(true);
}

void ExplosionSystem::update(float dt) {
    if (_isActive && _emissionRate != 0.0f) {
        _emitCounter += dt;
        const float interval = 1.0f / _emissionRate;
        // Catches up after a long frame and keeps the remainder: at 10 per second a step of 0.25
        // throws two pieces and leaves 0.05. For a negative interval the pool's limit is what ends
        // the loop.
        while (_emitCounter > interval && _particleCount < _totalParticles) {
            addParticle();
            _emitCounter -= interval;
        }
        _elapsed += dt;
        // Without a time limit the system stays active, and so in place, until stopSystem is
        // called.
        if (_duration != kDurationInfinity && _elapsed > _duration) {
            _emitCounter = 0.0f;
            _elapsed = _duration;
            _isActive = false;
        }
    }
    const engine::Vec3 scaledSource = _sourcePosition * contentScale();
    for (int i = 0; i < _particleCount; ++i) {
        ExplosionFragment* fragment = _fragments[static_cast<size_t>(i)];
        // A hidden piece has already landed; skipping it keeps it from being counted out twice.
        if (!fragment->isVisible()) {
            continue;
        }
        updateFlying(i, dt, scaledSource);
        if (fragment->position.z < 0.0f) {
            switchToImpact(i, scaledSource);
        }
    }
    if (_aliveCount == 0 && !_isActive) {
        // Kept last because leaving the parent may free this object, after which no member may be
        // touched.
        removeFromParent();
    }
}

// The velocity is updated first and the new value moves the piece. Without a radial pull, a z
// velocity of 20 under a gravity of -100 becomes 10 after 0.1 seconds, and the piece rises by 1.
void ExplosionSystem::updateFlying(int index, float dt, const engine::Vec3& scaledSource) {
    ExplosionFragment* fragment = _fragments[static_cast<size_t>(index)];
    // Points away from the emitter, so a negative radialAccel pulls the piece back.
    const engine::Vec3 radial = normalized(fragment->position) * fragment->radialAccel;
    fragment->velocity = fragment->velocity + (radial + _gravity) * dt;
    fragment->position = fragment->position + fragment->velocity * dt;
    fragment->setPosition(toIsometry(drawnPoint(fragment, scaledSource)));
}

// With a scale of 1: the fragment's offset from the source as it stood when the
// fragment was thrown.
engine::Vec3 ExplosionSystem::drawnPoint(const ExplosionFragment* fragment, const engine::Vec3& scaledSource) const {
    // Cancels any movement of the source since the throw. At a scale of 1, a piece thrown from x
    // 100 with offset 5 is drawn at 5 - (130 - 100) + 130 = 105 after the source has moved to 130.
    return fragment->position - (scaledSource - fragment->startPosition) + _sourcePosition;
}

void ExplosionSystem::switchToImpact(int index, const engine::Vec3& scaledSource) {
    ExplosionFragment* fragment = _fragments[static_cast<size_t>(index)];
    fragment->stopAllActions();
    fragment->setVisible(false);
    const std::string* name = pickName(_impactAnimNames);
    // Impacts appear only while the system is a direct child of a BlastCache; under another parent
    // the piece just vanishes.
    auto* blasts = dynamic_cast<BlastCache*>(getParent());
    if (name && blasts) {
        blasts->createImpact(*name, toIsometry(drawnPoint(fragment, scaledSource)), 1);
    }
    // Counted down with or without an impact, otherwise update would never find the burst
    // finished.
    --_aliveCount;
}

// Without a scene or camera the point is used flat, with its height ignored.
engine::Vec2 ExplosionSystem::toIsometry(const engine::Vec3& point) const {
    const GameCamera* camera = _scene ? _scene->camera : nullptr;
    return camera ? camera->worldToIsometry(point) : engine::Vec2(point.x, point.y);
}
