/*
 * Builds a rocket node, flies it under gravity and replaces it with a particle burst. init picks a
 * random launch velocity, starts the trail and the sound and schedules update, which moves the
 * rocket until it stops climbing or its time is up. The trail and the burst are placed in the
 * scene's 2D world beside the rocket, not under it, so both can outlast it.
 */
#include "battle/view/Fireworks.h"

#include "battle/scene/BattleScene.h"
#include "battle/view/GameCamera.h"
#include "engine/ParticleSystem.h"
#include "engine/Random.h"
#include "foundation/AudioManager.h"

#include <cmath>
#include <new>

namespace {

constexpr int kTopZ = 100;
constexpr float kPi = 3.14159265358979f;
// At most this far from the vertical, in degrees.
constexpr float kMaxTilt = 6.0f;
// The launch speed varies by a factor in [1, 1.3).
constexpr float kSpeedSpread = 0.3f;
constexpr const char* kTailFile = "pd_particle/fireworks_fire.plist";
constexpr const char* kLaunchSound = "sounds/ui/UISE_009.ogg";
const char* const kBurstFiles[] = {"pd_particle/fireworks_red.plist", "pd_particle/fireworks_green.plist",
                                   "pd_particle/fireworks_blue.plist"};

float uniform01() { return engine::Random::presentation().nextFloat01(); }

} // namespace

Fireworks* Fireworks::create(BattleScene* scene, const engine::Vec3& worldPoint) {
    auto* rocket = new (std::nothrow) Fireworks();
    if (rocket && rocket->init(scene, worldPoint)) {
        rocket->autorelease();
        return rocket;
    }
    delete rocket;
    return nullptr;
}

// Drops the reference held on the trail, for a rocket that goes before its burst.
Fireworks::~Fireworks() { setTail(nullptr); }

bool Fireworks::init(BattleScene* scene, const engine::Vec3& worldPoint) {
    if (!engine::Node::init()) {
        return false;
    }
    _scene = scene;
    _worldPosition = worldPoint;
    _screenPosition = toIsometry(worldPoint);
    setPosition(_screenPosition);
    _lifetime = kLifetime;
    _gravity = kGravity;
    const float k = 1.0f + kSpeedSpread * uniform01();
    const float a = uniform01() * 2.0f * kPi;
    const float t = uniform01() * kMaxTilt * kPi / 180.0f;
    // A unit vector tilted t from the vertical and turned by a around it, so the speed depends on
    // k alone: 450 to just under 585. At 500 per second squared the climb ends after about 0.9 to
    // 1.2 seconds, well before kLifetime.
    const engine::Vec3 direction(-std::sin(a) * std::sin(t), std::sin(t) * std::cos(a), std::cos(t));
    _velocity = direction * (k * kLaunchSpeed);
    if (engine::ParticleSystem* tail = engine::ParticleSystem::create(kTailFile)) {
        tail->setPositionType(engine::ParticleSystem::PositionType::RELATIVE);
        tail->setPosition(engine::Vec2());
        tail->setAutoRemoveOnFinish(true);
        // The trail is retained because _tail is used until the burst, even if the world drops the
        // particle system earlier.
        setTail(tail);
        addToWorld(tail);
    }
    AudioManager::getInstance()->playSound3D(kLaunchSound, engine::Vec2(worldPoint.x, worldPoint.y));
    scheduleUpdate();
    return true;
}

void Fireworks::setTail(engine::ParticleSystem* tail) {
    if (tail) {
        tail->retain();
    }
    if (_tail) {
        _tail->release();
    }
    _tail = tail;
}

void Fireworks::update(float dt) {
    _elapsed += dt;
    // The test comes before the step, so the update that turns the velocity negative still moves
    // the rocket and the next one bursts it.
    if (_elapsed < _lifetime && _velocity.z >= 0.0f) {
        _velocity.z += _gravity * dt;
        _worldPosition = _worldPosition + _velocity * dt;
        _screenPosition = toIsometry(_worldPosition);
        setPosition(_screenPosition);
        if (_tail) {
            // The trail is not a child of the rocket, so it must be moved by hand.
            _tail->setPosition(_screenPosition);
        }
        return;
    }
    blastFireworks();
    // Must stay last: leaving the parent can destroy the rocket.
    removeFromParent();
}

void Fireworks::blastFireworks() {
    const size_t count = sizeof(kBurstFiles) / sizeof(kBurstFiles[0]);
    // A draw of 0.5 gives 1.5 and so index 1. The remainder keeps the index in the table should
    // the product round up to 3.
    const auto pick = static_cast<size_t>(uniform01() * static_cast<float>(count)) % count;
    if (engine::ParticleSystem* burst = engine::ParticleSystem::create(kBurstFiles[pick])) {
        burst->setPositionType(engine::ParticleSystem::PositionType::RELATIVE);
        burst->setAutoRemoveOnFinish(true);
        burst->setPosition(_screenPosition);
        addToWorld(burst);
    }
    if (_tail) {
        // Stopping ends the emission only; the particles already out fade by themselves. It must
        // come before setTail(nullptr), which clears the pointer.
        _tail->stopSystem();
    }
    setTail(nullptr);
}

engine::Vec2 Fireworks::toIsometry(const engine::Vec3& point) const {
    const GameCamera* camera = _scene ? _scene->camera : nullptr;
    return camera ? camera->worldToIsometry(point) : engine::Vec2(point.x, point.y);
}

void Fireworks::addToWorld(engine::Node* node) {
    if (_scene) {
        _scene->addToWorld2d(node, kTopZ);
    }
}
