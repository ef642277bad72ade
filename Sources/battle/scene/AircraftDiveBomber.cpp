/*
 * Decides when a client-simulated dive bomber aims, dives, releases its bomb and turns for home.
 * While the plane has a target ship, updateSpecial keeps steering at a point ahead of it and
 * rechecks the distance on a timer, then sets _diving and aims at sea level. From then on only
 * height matters: useCommandWeapon fires below kReleaseHeight, spends the load and orders the
 * return. _commandWeapons and _diving carry this sequence from tick to tick.
 */
#include "battle/scene/AircraftDiveBomber.h"

#include "battle/scene/BattleScene.h"
#include "battle/scene/BulletCache.h"
#include "battle/scene/BulletZarezaduv.h"
#include "battle/world/Ship.h"
#include "battle/world/ShipCache.h"
#include "foundation/Helper.h"

#include <cmath>

namespace {

constexpr float kCirclingRadius = 150.0f;
// The aim point leads the ship's centre by 30 % of its length and half a second of its run.
constexpr float kAimLengthShare = 0.5f * 0.6f;
constexpr float kAimLeadSeconds = 0.5f;
// The bomb leaves at twice the plane's cruise speed, as a plain high-explosive shell.
constexpr float kBombSpeedFactor = 2.0f;
constexpr int kShellTypeHE = 0;
const char* const kReleaseSound = "sounds/air_bomb/OMSE_031_01.ogg";
const char* const kDiveSound = "sounds/air_bomb/OMSE_032_01.ogg";

} // namespace

int AircraftDiveBomber::getType() const { return AIRCRAFT_DIVE_BOMBER; }

void AircraftDiveBomber::initAditional(VariantMap& row) {
    _heDamage = Helper::getMapFloat(row, "HEDamage");
    _calibre = Helper::getMapInt(row, "Calibre");
    _shellMass = Helper::getMapInt(row, "ShellMass");
}

// With the timer at zero, the next updateSpecial works out an aim at once instead of sitting out a
// wait left from an earlier target.
void AircraftDiveBomber::setStateTargetShip(int shipID) {
    _diveTimer = 0.0f;
    Aircraft::setStateTargetShip(shipID);
}

void AircraftDiveBomber::updateSpecial(float dt) {
    if (!_clientSimulated) {
        return;
    }
    if (_commandWeapons <= 0) {
        setStateReturn();
        return;
    }
    ShipCache* registry = getRegistry();
    // A null registry also ends in the null-ship branch, so the visibility check below can use the
    // registry unchecked.
    const Ship* ship = registry ? registry->getShipByID(_targetShipID) : nullptr;
    if (!ship) {
        _targetShipID = -1;
        setStateRoutingPoint(engine::Vec2(_position.x, _position.y), kCirclingRadius);
        return;
    }
    if (!registry->isShipVisibleForTeam(_team, _targetShipID)) {
        _targetShipID = -1;
        setStateMoveTo(ship->getPosition(), false);
        return;
    }
    // The aim is not refreshed during a dive, so the plane holds the point fixed when the dive
    // began even if the ship turns.
    if (_diving) {
        if (_position.z < kReleaseHeight) {
            useCommandWeapon();
        }
        return;
    }
    _diveTimer -= dt;
    if (_diveTimer > 0.0f) {
        return;
    }
    // A ship 200 long at speed 20 is aimed at 200 * 0.3 + 20 * 0.5 = 70 units ahead of its centre.
    const engine::Vec2 aim = ship->getPosition() + ship->getDirection() * (ship->getLength() * kAimLengthShare +
                                                                           ship->getSpeed() * kAimLeadSeconds);
    // Flat distance only, height ignored. A plane with no speed gets 0, which counts as close
    // enough to dive.
    const float t = _speed > 0.0f ? std::hypot(aim.x - _position.x, aim.y - _position.y) / _speed : 0.0f;
    // Each wait is shorter than the time it must not overrun: 3 s when over 4 s away, 0.5 s
    // against the 0.6 s dive window. With a steady aim and speed, the window is not skipped.
    if (t > kFarSeconds) {
        _diveTimer = kFarCheckSeconds;
        setTargetPoint(engine::Vec3(aim.x, aim.y, getMaxHeight()));
    } else if (t < kDiveSeconds) {
        setTargetPoint(engine::Vec3(aim.x, aim.y, 0.0f));
        diveOffline();
        _diveTimer = 0.0f;
        _diving = true;
    } else {
        setTargetPoint(engine::Vec3(aim.x, aim.y, getMaxHeight()));
        _diveTimer = kNearCheckSeconds;
    }
}

bool AircraftDiveBomber::canUseCommandWeapon() const {
    const ShipCache* registry = getRegistry();
    return _state == AIR_STATE_TARGET && _commandWeapons > 0 && _diving && registry &&
           registry->getShipByID(_targetShipID) && registry->isShipVisibleForTeam(_team, _targetShipID);
}

void AircraftDiveBomber::useCommandWeapon() {
    _diving = false;
    if (_commandWeapons <= 0) {
        return;
    }
    // Spent even when no bomb can be created, so the plane still goes home and cannot release
    // twice.
    _commandWeapons = 0;
    const float angle = pitchTowards(_position, _targetPoint);
    if (_scene && _scene->bulletCache) {
        Bullet* bomb = _scene->bulletCache->createZarezaduv(_position, getDirection2D(), kBombSpeedFactor * _baseSpeed,
                                                            angle, _calibre, static_cast<float>(_shellMass),
                                                            kShellTypeHE, _heDamage, _team, _shipID);
        if (bomb) {
            bomb->setFromAircraft(true);
        }
    }
    setStateReturn();
    useCommandWeaponOffline();
}

void AircraftDiveBomber::useCommandWeaponOffline() { playSoundHere(kReleaseSound); }

void AircraftDiveBomber::diveOffline() { playSoundHere(kDiveSound); }
