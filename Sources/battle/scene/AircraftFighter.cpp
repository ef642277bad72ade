/*
 * Steers a fighter against enemy planes and rolls the hits of its guns. While moving or circling,
 * a search for the closest enemy switches the plane to the Target state; updateSpecial then
 * re-aims at that enemy, picks another once it is gone, or falls back to a move order. The steps
 * share `_enemyAircraftID`, a local id that is looked up again on use, with -1 for none.
 * Searching, chasing and damage need `_clientSimulated`; the hit rolls and gun sounds run without
 * it.
 */
#include "battle/scene/AircraftFighter.h"

#include "battle/scene/BattleScene.h"
#include "battle/world/ShipCache.h"
#include "engine/Random.h"

#include <algorithm>
#include <cmath>
#include <string>

namespace {

constexpr float kEpsilon = 1.1920929e-7f;
// The fighter keeps one metre above the plane it chases.
constexpr float kChaseHeightOffset = 1.0f;

} // namespace

int AircraftFighter::getType() const { return AIRCRAFT_FIGHTER; }

// Without a scene this gives 0, which is not later than the initial hold-off of 0, so a fighter in
// Move does not search then.
float AircraftFighter::sceneFixedTime() const { return _scene ? _scene->fixedTime : 0.0f; }

int AircraftFighter::findClosestEnemyAircraft() const {
    const ShipCache* registry = getRegistry();
    if (!registry) {
        return -1;
    }
    int found = -1;
    // The limit is squared to spare a root: sight 300 gives 90000. The test below is strict, so a
    // plane exactly at sight range is not found, and of two equally close planes the first in the
    // registry stays.
    float best = _sightRange * _sightRange;
    for (const Aircraft* plane : registry->getAircrafts()) {
        if (plane == this || !isFlying(plane->getState()) || plane->getTeam() == _team ||
            plane->getType() == AIRCRAFT_TRANSPORT || plane->getType() == AIRCRAFT_HEAVY_BOMBER) {
            continue;
        }
        const engine::Vec3 v = plane->getPosition() - _position;
        const float squared = v.x * v.x + v.y * v.y + v.z * v.z;
        if (squared < best) {
            best = squared;
            found = plane->getLocalID();
        }
    }
    return found;
}

void AircraftFighter::checkEnemyAircraftAttack() {
    // The hold-off binds a fighter in Move alone; a circling one looks at once.
    const bool looking = (_state == AIR_STATE_MOVE && sceneFixedTime() > _holdOffTime) ||
                         _state == AIR_STATE_ROUTING_SHIP || _state == AIR_STATE_ROUTING_POINT;
    if (!looking) {
        return;
    }
    _enemyAircraftID = findClosestEnemyAircraft();
    if (_enemyAircraftID >= 0) {
        _state = AIR_STATE_TARGET;
    }
}

void AircraftFighter::setStateMoveTo(const engine::Vec2& point, bool force) {
    // A move order starts the hold-off just when it breaks off a chase: given at time 42, it keeps
    // a fighter in Move from searching until after 52.
    const bool chasing = _enemyAircraftID >= 0;
    Aircraft::setStateMoveTo(point, force);
    if (chasing) {
        _enemyAircraftID = -1;
        _holdOffTime = sceneFixedTime() + kHoldOffSeconds;
    }
}

void AircraftFighter::updateMove(float dt) {
    Aircraft::updateMove(dt);
    if (_clientSimulated) {
        checkEnemyAircraftAttack();
    }
}

void AircraftFighter::updateRoutingPoint(float dt) {
    Aircraft::updateRoutingPoint(dt);
    if (!_clientSimulated) {
        return;
    }
    checkEnemyAircraftAttack();
    const ShipCache* registry = getRegistry();
    const Aircraft* leader = registry && _leaderID >= 0 ? registry->getAircraftByID(_leaderID) : nullptr;
    // The cast gives null for a null leader, so no leader, a lost one and one of another kind all
    // fail the same test below.
    const auto* leadingFighter = dynamic_cast<const AircraftFighter*>(leader);
    if (leadingFighter && leadingFighter != this && leadingFighter->getEnemyAircraftID() >= 0) {
        const engine::Vec3& at = leader->getPosition();
        setStateMoveTo(engine::Vec2(at.x, at.y), false);
    }
}

void AircraftFighter::updateSpecial(float /*dt*/) {
    if (!_clientSimulated) {
        return;
    }
    if (const Aircraft* enemy = getFlyingAircraft(_enemyAircraftID)) {
        const engine::Vec3& at = enemy->getPosition();
        const engine::Vec2 toFighter(_position.x - at.x, _position.y - at.y);
        const float distance = std::hypot(toFighter.x, toFighter.y);
        engine::Vec2 target(at.x, at.y);
        // With radius 50 and the enemy 30 away, the target lies 50 from the enemy. At zero
        // distance there is no side to take, so the own heading stands in and nothing is divided
        // by zero.
        if (distance <= _radius) {
            // Stay one turning radius off it, on this fighter's side.
            const engine::Vec2 u =
                distance <= kEpsilon ? getDirection2D() : engine::Vec2(toFighter.x / distance, toFighter.y / distance);
            target = target + u * _radius;
        }
        setTargetPoint(engine::Vec3(target.x, target.y, at.z + kChaseHeightOffset));
        return;
    }
    _enemyAircraftID = findClosestEnemyAircraft();
    if (_enemyAircraftID >= 0) {
        return;
    }
    const ShipCache* registry = getRegistry();
    const Aircraft* leader = registry && _leaderID >= 0 ? registry->getAircraftByID(_leaderID) : nullptr;
    const engine::Vec3& home = leader && leader != this ? leader->getPosition() : _targetPoint;
    // The enemy id is -1 here, so this order starts no hold-off and the search can resume from
    // Move.
    setStateMoveTo(engine::Vec2(home.x, home.y), false);
}

void AircraftFighter::fixedUpdate(float dt) {
    Aircraft::fixedUpdate(dt);
    // Hits are rolled in the regular ticks only, so late frames simulated again roll none.
    if (_state >= AIR_STATE_MOVE && _scene && _scene->tickLoopActive && _scene->loopTickCount % 2 == 0) {
        updateAAW(dt);
    }
}

void AircraftFighter::updateAAW(float dt) {
    // Runs down without an enemy too, so after a long pause the first shot sounds at once.
    _gunSoundTimer -= dt;
    Aircraft* enemy = getFlyingAircraft(_enemyAircraftID);
    if (!enemy) {
        return;
    }
    const engine::Vec3& at = enemy->getPosition();
    const float d2 = (at.x - _position.x) * (at.x - _position.x) + (at.y - _position.y) * (at.y - _position.y);
    const float dz = at.z - _position.z;
    const float range = _sightRange;
    if (range <= 0.0f || d2 + dz * dz > range * range) {
        return;
    }
    // Height counts double. Range 1000, 300 across and 200 up give a root of 500 and (1000 - 300)
    // * 180 / 1000 = 126. An enemy straight above at full range would come out negative, hence the
    // clamp.
    const float chance = std::max(0.0f, (range - 3.0f * std::sqrt(d2 + 4.0f * dz * dz) / 5.0f) * 180.0f / range);
    const float enemyMax = enemy->getMaxHeight();
    // From 100 at sea level down to 30 at the enemy's top height; halfway up it is 65, which turns
    // 126 into p = 81.9.
    const float heightFactor = enemyMax > 0.0f ? (enemyMax - at.z) * 70.0f / enemyMax + 30.0f : 30.0f;
    const float p = chance * heightFactor / 100.0f;
    bool hit = false;
    engine::Random& random = engine::Random::simulation();
    if (random.nextFloat01() * 100.0f < p) {
        // `p` is both the hit chance in percent and the scale of the damage. A hit the armour
        // swallows whole counts as a miss and makes no hit sound.
        const float damage = std::max(0.0f, p * (_attack / 3.0f) / 100.0f - enemy->getDefenceAP());
        if (damage > 0.0f) {
            hit = true;
            if (_clientSimulated) {
                const float share = random.nextFloat01();
                enemy->addDamage(damage * share, _id);
            }
        }
    }
    // Sounds draw from their own generator, so choosing one does not shift the numbers the
    // simulation gets.
    engine::Random& sounds = engine::Random::presentation();
    if (_gunSoundTimer <= 0.0f) {
        playSoundHere("sounds/air_gun/OMSE_018_0" + std::to_string(sounds.nextInt(1, 3)) + ".ogg");
        _gunSoundTimer = kGunSoundSeconds;
    }
    if (hit) {
        playSoundHere("sounds/air_hit/OMSE_019_0" + std::to_string(sounds.nextInt(1, 4)) + ".ogg");
    }
}
