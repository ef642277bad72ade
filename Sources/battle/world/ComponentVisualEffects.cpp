/*
 * Drives the particle effects attached to one ship: two wakes, a column of funnel smoke and the
 * fires of a badly damaged hull. The constructor builds the wakes and the smoke once, and each
 * update then reads the ship's speed, power, health and visibility and moves, tints, fades or
 * pauses the emitters to match. Fires come and go during updates as health crosses a threshold.
 * Positions are worked out in world space and pass through toScreen before they reach a node.
 * Every node kept here is retained on creation and released through removeAndRelease.
 */
#include "battle/world/ComponentVisualEffects.h"

#include "battle/scene/BattleScene.h"
#include "battle/view/GameCamera.h"
#include "battle/view/ParticleSystemQuadPause.h"
#include "battle/view/ParticleWake.h"
#include "battle/world/Ship.h"
#include "engine/ActionInterval.h"
#include "engine/ParticleSystem.h"

#include <algorithm>
#include <cmath>
#include <new>

namespace {

constexpr float kRadiansToDegrees = 180.0f / 3.14159265358979f;
// The front wake sits near the bow (or near the stern going astern), the back one a
// quarter of the length behind the middle.
constexpr float kFrontWakeReach = 0.8f;
constexpr float kBackWakeReach = 0.5f;
// The wakes spread this much wider than the hull.
constexpr float kWakeExtraWidth = 60.0f;
constexpr int kZWake = 2;
// The funnels stand this far behind the middle and the smoke leaves them this high.
constexpr float kFunnelBehind = 20.0f;
constexpr float kFunnelHeight = 20.0f;
// The wind carries the smoke sideways by this much of the hull's heading.
constexpr float kSmokeDrift = 30.0f;
constexpr int kSmokeParticles = 150;
constexpr int kZSmoke = 100;
constexpr int kZFires = 100;
// Fires burn a little above the waterline.
constexpr float kFireHeight = 10.0f;
constexpr uint8_t kOpaque = 255;
const char* const kSmokeTexture = "particles/particleTexture.png";
const engine::Color4F kSmokeColor(0.1f, 0.1f, 0.1f, 1.0f);
const engine::Color4F kSmokeColorVar(0.02f, 0.02f, 0.02f, 0.0f);
const engine::Color4F kSmokeEndColor(0.0f, 0.0f, 0.0f, 0.0f);

// Heavy hulls burn with a column of smoke and a big fire; the others with three
// smaller fires, none of which shows while the boat is under water.
const char* const kBigFires[] = {"pd_particle/ship_damaged_big_smoke.plist", "pd_particle/ship_damaged_big_fire.plist"};
const char* const kSmallFires[] = {"pd_particle/ship_damaged_3.plist", "pd_particle/ship_damaged_2.plist",
                                   "pd_particle/ship_damaged_1.plist"};

// The reference taken at creation keeps the node alive through removeFromParent, so release has to
// come second. The caller's pointer is not cleared.
void removeAndRelease(engine::Node* node) {
    if (node) {
        node->removeFromParent();
        node->release();
    }
}

// Stopping the running actions first keeps an unfinished fade from pulling the opacity the other
// way.
void fadeTo(engine::Node* node, uint8_t opacity) {
    if (node) {
        node->stopAllActions();
        node->runAction(engine::FadeTo::create(ComponentVisualEffects::kFadeSeconds, opacity));
    }
}

} // namespace

// Returns null when the allocation fails. The ship must not be null, since the constructor reads
// from it at once.
ComponentVisualEffects* ComponentVisualEffects::create(Ship* ship) {
    return new (std::nothrow) ComponentVisualEffects(ship);
}

// Scene, id and half length are read once here. Without a scene no emitter is built, and update
// then returns straight away.
ComponentVisualEffects::ComponentVisualEffects(Ship* ship)
    : _ship(ship), _scene(ship->getScene()), _shipID(ship->getLocalID()), _halfLength(ship->getLength() / 2.0f) {
    if (!_scene) {
        return;
    }
    createWakes();
    createFunnelSmoke();
}

ComponentVisualEffects::~ComponentVisualEffects() {
    removeAndRelease(_frontWake);
    removeAndRelease(_backWake);
    removeAndRelease(_funnelSmoke);
    deleteFires();
}

void ComponentVisualEffects::createWakes() {
    // A hull 20 wide gets wakes 80 wide.
    const float width = _ship->getBreadth() + kWakeExtraWidth;
    for (ParticleWake** wake : {&_frontWake, &_backWake}) {
        *wake = ParticleWake::create(_scene);
        if (*wake) {
            (*wake)->retain();
            (*wake)->setWidth(width);
            _scene->addToWake(*wake, kZWake);
        }
    }
}

void ComponentVisualEffects::createFunnelSmoke() {
    // For these ships _funnelSmoke stays null, so later uses have to test it.
    if (!Ship::isRealShipClass(_ship->getShipClass()) || _ship->isSubmarine()) {
        return;
    }
    _funnelSmoke = ParticleSystemQuadPause::createWithTotalParticles(_scene, kSmokeParticles);
    if (!_funnelSmoke) {
        return;
    }
    _funnelSmoke->retain();
    _funnelSmoke->setTextureFile(kSmokeTexture);
    _funnelSmoke->setStartColor(kSmokeColor);
    _funnelSmoke->setStartColorVar(kSmokeColorVar);
    _funnelSmoke->setEndColor(kSmokeEndColor);
    // Starts silent; updateFunnelSmoke resumes emission once the power is high enough.
    _funnelSmoke->pauseEmissions();
    _scene->addToWorld2d(_funnelSmoke, kZSmoke);
}

// Switches node visibility, while updateShown fades opacity, so neither overwrites the other's
// setting. Fires are not affected.
void ComponentVisualEffects::setEnabled(bool enabled) {
    _enabled = enabled;
    for (engine::Node* node : {static_cast<engine::Node*>(_funnelSmoke), static_cast<engine::Node*>(_frontWake),
                               static_cast<engine::Node*>(_backWake)}) {
        if (node) {
            node->setVisible(enabled);
        }
    }
}

// Without a scene or a camera the world point is returned unprojected.
engine::Vec2 ComponentVisualEffects::toScreen(const engine::Vec2& world) const {
    return _scene && _scene->camera ? _scene->camera->worldToIsometry(world) : world;
}

engine::Vec2 ComponentVisualEffects::getWakeFrontPosition() const {
    // With a half length of 100 the wake sits 80 ahead of the middle when moving forward and 80
    // behind it otherwise. A speed of zero counts as astern here, but update then gives the wake a
    // fully transparent start colour.
    const float side = _ship->getSpeed() > 0.0f ? 1.0f : -1.0f;
    return toScreen(_ship->getPosition() + _ship->getDirection() * (side * kFrontWakeReach * _halfLength));
}

engine::Vec2 ComponentVisualEffects::getWakeBackPosition() const {
    return toScreen(_ship->getPosition() - _ship->getDirection() * (_halfLength * kBackWakeReach));
}

engine::Vec2 ComponentVisualEffects::getSmokePosition() const {
    const engine::Vec2 funnel = toScreen(_ship->getPosition() - _ship->getDirection() * kFunnelBehind);
    // The height is added after projection, so the smoke starts straight above the funnel on
    // screen whatever the heading.
    return funnel + engine::Vec2(0.0f, kFunnelHeight);
}

// Particles stream against the motion: heading (1, 0) gives 180 degrees going ahead and 360, the
// same as 0, going astern.
float ComponentVisualEffects::getWakeAngle(float speed) const {
    const engine::Vec2 dir = _ship->getDirection();
    const float angle = std::atan2(dir.y, dir.x) * kRadiansToDegrees + 180.0f;
    return speed < 0.0f ? angle + 180.0f : angle;
}

void ComponentVisualEffects::update(float /*dt*/) {
    // Both wakes are needed for anything below, smoke and fires included; updateShown relies on
    // this check and dereferences them untested.
    if (!_frontWake || !_backWake) {
        return;
    }
    const float speed = _ship->getSpeed();
    // Brightness grows linearly with speed, ahead or astern alike: half of kFullIntensitySpeed
    // gives 0.5, and faster than the full value stays at 1.
    const float i = std::min(1.0f, std::fabs(speed) / kFullIntensitySpeed);
    const float angle = getWakeAngle(speed);
    updateShown();

    _frontWake->setPosition(getWakeFrontPosition());
    _frontWake->getParticles()->setStartColor(engine::Color4F(i, i, i, i));
    _frontWake->getParticles()->setAngle(angle);
    _backWake->setPosition(getWakeBackPosition());
    _backWake->getParticles()->setEndColor(engine::Color4F(i, i, i, 0.0f));
    _backWake->getParticles()->setAngle(angle);

    updateFunnelSmoke();

    // Below the threshold fires start, above it they go out, and at exactly the threshold the
    // present state is kept.
    const bool burning = _ship->getHealth() < kFireHealthFraction * _ship->getTotalHealth();
    if (burning && !_burning) {
        createFires();
    } else if (!burning && _burning && _ship->getHealth() > kFireHealthFraction * _ship->getTotalHealth()) {
        deleteFires();
    }
    updateFires();
}

void ComponentVisualEffects::updateShown() {
    const bool shown = _ship->isVisible() && !_ship->isSubmerged();
    // Fades start only on a change; restarting them on every update would keep them from running
    // their course.
    if (shown == _shown) {
        return;
    }
    _shown = shown;
    const uint8_t opacity = shown ? kOpaque : 0;
    fadeTo(_frontWake->getParticles(), opacity);
    fadeTo(_backWake->getParticles(), opacity);
    fadeTo(_funnelSmoke, opacity);
}

void ComponentVisualEffects::updateFunnelSmoke() {
    if (!_funnelSmoke) {
        return;
    }
    const int power = _ship->getPower();
    if (power < kMinSmokePower) {
        _funnelSmoke->pauseEmissions();
        return;
    }
    if (_funnelSmoke->isEmissionPaused()) {
        _funnelSmoke->resumeEmissions();
    }
    _funnelSmoke->setPosition(getSmokePosition());
    // The drift follows the y part of the heading: 30 for (0, 1), -30 for (0, -1) and none for (1,
    // 0).
    _funnelSmoke->setGravity(engine::Vec2(kSmokeDrift * _ship->getDirection().y, 0.0f));
    _funnelSmoke->setEmissionRate(static_cast<float>(power) * kSmokeRatePerPower);
    _funnelSmoke->setStartSize(static_cast<float>(power) * kSmokeSizePerPower);
    _funnelSmoke->setStartColor(kSmokeColor);
}

bool ComponentVisualEffects::hasBigFires() const {
    switch (_ship->getShipClass()) {
    case SHIP_CLASS_CA:
    case SHIP_CLASS_BB:
    case SHIP_CLASS_CV:
    case SHIP_CLASS_CA_VARIANT:
    case SHIP_CLASS_BB_VARIANT:
    case SHIP_CLASS_CV_VARIANT:
        return true;
    default:
        return false;
    }
}

void ComponentVisualEffects::createFires() {
    if (!_scene) {
        return;
    }
    std::vector<const char*> files;
    if (hasBigFires()) {
        files.assign(std::begin(kBigFires), std::end(kBigFires));
    } else if (!_ship->isSubmerged()) {
        files.assign(std::begin(kSmallFires), std::end(kSmallFires));
    }
    if (files.empty()) {
        // A boat under water shows no fire; it may once it surfaces.
        return;
    }
    // Set before loading, so an effect that fails to load is not tried again on every update. The
    // early return above leaves it false, which makes update ask again until the boat surfaces.
    _burning = true;
    for (const char* file : files) {
        if (engine::ParticleSystem* fire = engine::ParticleSystem::create(file)) {
            fire->retain();
            _scene->addToWorld2d(fire, kZFires);
            _fires.push_back(fire);
        }
    }
}

// Clearing the list drops the released pointers, and resetting _burning lets a later drop in
// health light new fires.
void ComponentVisualEffects::deleteFires() {
    for (engine::ParticleSystem* fire : _fires) {
        removeAndRelease(fire);
    }
    _fires.clear();
    _burning = false;
}

void ComponentVisualEffects::updateFires() {
    if (_fires.empty()) {
        return;
    }
    const engine::Vec2 point = toScreen(_ship->getPosition()) + engine::Vec2(0.0f, kFireHeight);
    for (engine::ParticleSystem* fire : _fires) {
        fire->setPosition(point);
    }
}

// Lays down a wake as if the ship had already been sailing, by moving the front emitter along the
// past track and advancing its simulation at each stop.
void ComponentVisualEffects::createWakeInPastTimeWithSpeed(float speed) {
    if (!_frontWake) {
        return;
    }
    _frontWake->getParticles()->setAngle(getWakeAngle(speed));
    _frontWake->getParticles()->setStartColor(engine::Color4F(1.0f, 1.0f, 1.0f, 1.0f));
    const engine::Vec2 dir = _ship->getDirection();
    // At speed 5 the track starts 50 behind the bow wake point and reaches it at t = 10.
    const engine::Vec2 start = _ship->getPosition() + dir * (kFrontWakeReach * _halfLength) - dir * (speed * 10.0f);
    // The extra step accounts for the stop at t = 0.
    const int steps = static_cast<int>(kPastWakeSeconds / kPastWakeStep) + 1;
    for (int step = 0; step < steps; ++step) {
        const float t = static_cast<float>(step) * kPastWakeStep;
        // The emitter moves before it advances, so each slice of particles is born at its own
        // point of the track.
        _frontWake->setPosition(toScreen(start + dir * (speed * t)));
        _frontWake->getParticles()->advance(kPastWakeStep);
    }
}
