/*
 * Plans and flies the torpedo run of a plane that the client simulates. On each update the plane
 * first checks its target and then waits out a timer; when that has run down, planAttack() makes
 * one decision: turn away, descend, drop or steer on. Each decision leaves a target point and
 * usually a new timer value, so the timer is what ties one step to the next. The drop empties the
 * weapon count, which sends the plane home.
 */
#include "battle/scene/AircraftTorpedoBomber.h"

#include "battle/scene/BattleScene.h"
#include "battle/scene/BulletCache.h"
#include "battle/scene/BulletTorpedo.h"
#include "battle/world/Ship.h"
#include "battle/world/ShipCache.h"
#include "engine/Random.h"
#include "foundation/Helper.h"

#include <cmath>

namespace {

constexpr float kDegrees = 57.29578f;
// A vector no longer than this counts as zero and is not divided by its length.
constexpr float kEpsilon = 1.1920929e-7f;
// Out of sight, the plane lets go of its target only this close to its last aim point.
constexpr float kLostSightDistance = 250.0f;
constexpr float kCirclingRadius = 150.0f;
// The heading must lie this close to the lead for a deck order to drop.
constexpr float kOrderAimDegrees = 4.0f;
constexpr float kReleaseAimDegrees = 5.0f;
constexpr float kDropHeightLimit = 20.0f;
// Seconds of a sideways break-off and between two aim checks at attack height.
constexpr float kBreakOffSeconds = 3.0f;
constexpr float kAimCheckSeconds = 0.5f;
// Drops while the lead lies within these shares of the torpedo's running time.
constexpr float kLeadShare = 0.8f;
constexpr float kHitShare = 0.9f;
const char* const kReleaseSound = "sounds/air_bomb/OMSE_033_01.ogg";

// Both vectors must have length 1. The clamp catches rounding: a dot product of 1.0000001 would
// make acos return NaN, and each angle test on it would then fail.
float angleBetween(const engine::Vec2& a, const engine::Vec2& b) {
    return std::acos(std::max(-1.0f, std::min(1.0f, a.x * b.x + a.y * b.y))) * kDegrees;
}

} // namespace

int AircraftTorpedoBomber::getType() const { return AIRCRAFT_TORPEDO_BOMBER; }

void AircraftTorpedoBomber::initAditional(VariantMap& row) {
    _torpedoRange = Helper::getMapFloat(row, "Crusing_Range_SpeedLo");
    // The factors come to 1.25, so a row value of 40 gives a speed of 50.
    _torpedoSpeed = Helper::getMapFloat(row, "SpeedLo") * 10.0f * 25.0f / 200.0f;
    _torpedoDamage = Helper::getMapFloat(row, "TorpedoHEDamage");
}

float AircraftTorpedoBomber::getTorpedoRunTime() const {
    // A range of 5000 at speed 50 runs for 100 s. The 0 for a speedless torpedo makes
    // canUseCommandWeapon() refuse, as no lead time lies below it.
    return _torpedoSpeed > 0.0f ? _torpedoRange / _torpedoSpeed : 0.0f;
}

void AircraftTorpedoBomber::setStateTargetShip(int shipID) {
    // Cleared so that a new target is planned for at once instead of after the old manoeuvre.
    _attackTimer = 0.0f;
    Aircraft::setStateTargetShip(shipID);
}

bool AircraftTorpedoBomber::keepTarget() {
    ShipCache* registry = getRegistry();
    const Ship* ship = registry ? registry->getShipByID(_targetShipID) : nullptr;
    if (!ship) {
        _attackTimer = 0.0f;
        _targetShipID = -1;
        setStateRoutingPoint(engine::Vec2(_position.x, _position.y), kCirclingRadius);
        return false;
    }
    if (!registry->isShipVisibleForTeam(_team, _targetShipID)) {
        // While the hidden ship's last aim point is 250 or more away, the plane keeps the target
        // and flies on, but the false below still holds back any new planning.
        if (std::hypot(_targetPoint.x - _position.x, _targetPoint.y - _position.y) < kLostSightDistance) {
            _attackTimer = 0.0f;
            _targetShipID = -1;
            setStateMoveTo(ship->getPosition(), false);
        }
        return false;
    }
    return true;
}

void AircraftTorpedoBomber::updateSpecial(float dt) {
    if (!_clientSimulated) {
        return;
    }
    if (_commandWeapons <= 0) {
        setStateReturn();
        _attackTimer = 0.0f;
        return;
    }
    if (!keepTarget()) {
        return;
    }
    // planAttack() and descend() set this timer to the length of the manoeuvre they ordered.
    _attackTimer -= dt;
    if (_attackTimer > 0.0f) {
        return;
    }
    planAttack();
}

void AircraftTorpedoBomber::planAttack() {
    // Registry and ship are used unchecked, so this may run only right after keepTarget() has
    // returned true.
    const Ship* ship = getRegistry()->getShipByID(_targetShipID);
    const engine::Vec2 p(_position.x, _position.y);
    const engine::Vec2 d = getDirection2D();
    const float runTime = getTorpedoRunTime();
    // Slot 0 passes 0 and slot 2 passes -1.0, so the planes of a group work out different lead
    // points.
    SLeadingResult l1 =
        ShipCache::getLeadingTargetPoint(p, _torpedoSpeed, ship, -0.5f * static_cast<float>(_slotIndex));
    // Right above its aim point the plane keeps its heading as the attack line.
    auto unitTowards = [&](const engine::Vec2& point) {
        const engine::Vec2 v = point - p;
        const float length = std::hypot(v.x, v.y);
        return length <= kEpsilon ? d : engine::Vec2(v.x / length, v.y / length);
    };
    engine::Vec2 u = unitTowards(l1.point);
    if (l1.time <= kMinAttackSeconds) {
        // Four seconds of flight straight away from the lead: at speed 60 the point lies 240 units
        // off.
        const engine::Vec2 away = p - u * (kTurnAwaySeconds * _speed);
        setTargetPoint(engine::Vec3(away.x, away.y, kAttackHeight));
        _attackTimer = kTurnAwaySeconds;
        return;
    }
    if (l1.time >= runTime) {
        // No torpedo would get there: aim at where the ship is now.
        l1.point = ship->getPosition();
        u = unitTowards(l1.point);
    }
    // Height still to lose; one unit or less counts as being at attack height.
    const float h = _position.z - kAttackHeight;
    if (h > 1.0f) {
        descend(p, u, d, h, ship);
        return;
    }
    // With a run time of 100 s the lead must be under 80 s away and the heading within 5 degrees
    // of it.
    if (l1.time < kLeadShare * runTime && angleBetween(d, u) < kReleaseAimDegrees) {
        useCommandWeapon();
        return;
    }
    // Even off the lead line, the present heading may cross the ship's path; that is good enough
    // below 90 of 100 s.
    const SLeadingResult hit = ShipCache::getHitPointForTorpedo(p, d, _torpedoSpeed, runTime, ship);
    if (hit.found && hit.time < kHitShare * runTime) {
        useCommandWeapon();
        return;
    }
    setTargetPoint(engine::Vec3(l1.point.x, l1.point.y, kAttackHeight));
    _attackTimer = kAimCheckSeconds;
}

// Down to the attack height at 45 degrees along the attack line, or aside when the
// ship would be too close by the time the plane gets there.
void AircraftTorpedoBomber::descend(const engine::Vec2& p, const engine::Vec2& u, const engine::Vec2& d, float h,
                                    const Ship* ship) {
    // At 45 degrees the plane covers h forward while it sinks h. With h = 120 and speed 60 that
    // takes 2 s and ends 120 units ahead, at q.
    _attackTimer = _speed > 0.0f ? h / _speed : 0.0f;
    const engine::Vec2 q = p + u * h;
    const SLeadingResult l2 = ShipCache::getLeadingTargetPoint(q, _torpedoSpeed, ship, _attackTimer);
    if (l2.time > kMinAttackSeconds) {
        setTargetPoint(engine::Vec3(q.x, q.y, kAttackHeight));
        return;
    }
    _attackTimer = kBreakOffSeconds;
    // The sign tells on which side of the attack line the nose points, and the plane breaks off
    // further to that side. For u = (1, 0) and d = (0.8, 0.6), c is 0.6 and side is (-0.6, 0.8).
    const float c = u.x * d.y - u.y * d.x;
    const engine::Vec2 side = c > 0.0f ? engine::Vec2(-d.y, d.x) : engine::Vec2(d.y, -d.x);
    const engine::Vec2 target = p + side * (kBreakOffSeconds * _speed);
    setTargetPoint(engine::Vec3(target.x, target.y, kAttackHeight));
}

bool AircraftTorpedoBomber::canUseCommandWeapon() const {
    const ShipCache* registry = getRegistry();
    // A running timer means a manoeuvre is still under way, so an order has to wait for it.
    if (_state != AIR_STATE_TARGET || _commandWeapons <= 0 || !registry || _attackTimer > 0.0f) {
        return false;
    }
    const Ship* ship = registry->getShipByID(_targetShipID);
    if (!ship || !registry->isShipVisibleForTeam(_team, _targetShipID)) {
        return false;
    }
    const engine::Vec2 p(_position.x, _position.y);
    const SLeadingResult lead = ShipCache::getLeadingTargetPoint(p, _torpedoSpeed, ship, 0.0f);
    if (lead.time <= kMinAttackSeconds || lead.time >= getTorpedoRunTime() || _position.z > kDropHeightLimit) {
        return false;
    }
    const engine::Vec2 v = lead.point - p;
    const float length = std::hypot(v.x, v.y);
    if (length <= kEpsilon) {
        return false;
    }
    return angleBetween(getDirection2D(), engine::Vec2(v.x / length, v.y / length)) <= kOrderAimDegrees;
}

void AircraftTorpedoBomber::useCommandWeapon() {
    // Over land nothing is spent, so the torpedo stays available for a later try.
    if (_commandWeapons <= 0 || isOverLand()) {
        return;
    }
    _commandWeapons = 0;
    // Drawn before the pool is checked, so the simulation's random stream moves on by one number
    // either way. A draw of 0.75 turns the torpedo by 2.5 degrees.
    const float jitter = (engine::Random::simulation().nextFloat01() * 2.0f - 1.0f) * kReleaseJitterDegrees;
    if (_scene && _scene->bulletCache) {
        Bullet* torpedo = _scene->bulletCache->createTorpedo(engine::Vec3(_position.x, _position.y, 1.0f),
                                                             Ship::getDirection(_angle + jitter), _torpedoSpeed,
                                                             _torpedoRange, _torpedoDamage, _team, _shipID);
        if (torpedo) {
            torpedo->setFromAircraft(true);
        }
    }
    setStateReturn();
    useCommandWeaponOffline();
}

void AircraftTorpedoBomber::useCommandWeaponOffline() { playSoundHere(kReleaseSound); }
