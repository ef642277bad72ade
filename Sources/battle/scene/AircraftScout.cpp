/*
 * Flies a scout's errands: circling a ship, fetching a floating box and dropping a charge.
 * updateSpecial drives the first two from `_targetShipID` and `_targetBoxID`; a ship that is gone
 * or out of the team's sight ends the circling with a move order. On a box run the scout first
 * sinks to skimming height, then takes the box and heads home. `_hasBox` is the lock between these
 * steps: while it is set, new move and box orders are ignored, and updateDown uses it to give the
 * box back.
 */
#include "battle/scene/AircraftScout.h"

#include "battle/scene/BattleScene.h"
#include "battle/scene/BulletCache.h"
#include "battle/scene/BulletZarezaduv.h"
#include "battle/world/BattleObject.h"
#include "battle/world/Ship.h"
#include "battle/world/ShipCache.h"
#include "foundation/Helper.h"
#include "foundation/KVLog.h"

#include <cmath>

namespace {

constexpr float kEpsilon = 1.1920929e-7f;
// The scout's charge is a torpedo-like shell.
constexpr int kShellTypeCharge = 1;
const char* const kReleaseSound = "sounds/air_bomb/OMSE_031_01.ogg";

} // namespace

int AircraftScout::getType() const { return AIRCRAFT_SCOUT; }

void AircraftScout::initAditional(VariantMap& row) {
    _torpedoHEDamage = Helper::getMapFloat(row, "TorpedoHEDamage");
    _torpedoCalibre = Helper::getMapInt(row, "TorpedoCalibre");
    _torpedoShellMass = Helper::getMapInt(row, "TorpedoShellMass");
}

void AircraftScout::setStateMoveTo(const engine::Vec2& point, bool force) {
    if (_hasBox) {
        return;
    }
    Aircraft::setStateMoveTo(point, force);
}

void AircraftScout::setStateTargetBox(int boxID) {
    if (_hasBox) {
        return;
    }
    // The id is stored even if the state stays as it is, and 0 clears an earlier box run.
    _targetBoxID = boxID;
    const ShipCache* registry = getRegistry();
    if (boxID != 0 && registry && registry->getFloatingBoxByID(boxID) && _state > AIR_STATE_LAUNCH) {
        _state = AIR_STATE_TARGET;
    }
}

void AircraftScout::updateSpecial(float dt) {
    // When updateSpotting has given a move order, the circling step is skipped, as there is no
    // ship left to circle.
    if (_targetShipID >= 0 && !updateSpotting()) {
        updateRoutingPoint(dt);
    }
    if (_targetBoxID >= 1) {
        updateBoxRun();
    }
}

bool AircraftScout::updateSpotting() {
    if (!_clientSimulated) {
        return false;
    }
    ShipCache* registry = getRegistry();
    const Ship* ship = registry ? registry->getShipByID(_targetShipID) : nullptr;
    if (!ship) {
        _targetShipID = -1;
        setStateMoveTo(engine::Vec2(_targetPoint.x, _targetPoint.y), false);
        return true;
    }
    if (!registry->isShipVisibleForTeam(_team, _targetShipID)) {
        _targetShipID = -1;
        // The id is already cleared, but `ship` still points to the ship, so the scout flies to
        // where it was lost from sight.
        setStateMoveTo(ship->getPosition(), false);
        return true;
    }
    // Set anew on each simulated pass, so the circle follows a moving ship; its radius is the
    // ship's length.
    _routingPoint = engine::Vec3(ship->getPosition().x, ship->getPosition().y, getMaxHeight());
    _routingRadius = ship->getLength();
    return false;
}

void AircraftScout::updateBoxRun() {
    if (!_clientSimulated || _hasBox) {
        return;
    }
    ShipCache* registry = getRegistry();
    BattleObject* box = registry ? registry->getFloatingBoxByID(_targetBoxID) : nullptr;
    if (!box || box->isRemoved() || !box->isEnabled()) {
        // A ship or another scout was there first.
        _targetBoxID = 0;
        setStateMoveTo(engine::Vec2(_targetPoint.x, _targetPoint.y), false);
        return;
    }
    const engine::Vec3& at = box->getWorldPosition();
    const engine::Vec2 v(at.x - _position.x, at.y - _position.y);
    const float distance = std::hypot(v.x, v.y);
    const float h = _position.z - kLowHeight;
    if (h > 1.0f) {
        KVLog("move low %d", static_cast<int>(h));
        const engine::Vec2 u = distance <= kEpsilon ? getDirection2D() : engine::Vec2(v.x / distance, v.y / distance);
        // The point lies as far ahead as the scout must sink, a 45 degree descent: at height 110,
        // h is 100 and the point is 100 ahead at height 10.
        setTargetPoint(engine::Vec3(_position.x + u.x * h, _position.y + u.y * h, kLowHeight));
        return;
    }
    setTargetPoint(engine::Vec3(at.x, at.y, kLowHeight));
    // Reached only within 1 of skimming height, so a scout passing high over the box does not take
    // it.
    if (distance >= kPickupDistance) {
        return;
    }
    if (Ship* carrier = getCarrier()) {
        carrier->pickupBox(_targetBoxID);
    }
    // `_targetBoxID` is kept so that updateDown can find the box again. Disabling the box makes
    // other scouts on their way to it give up in the check above.
    _hasBox = true;
    box->setEnabled(false);
    setStateReturn();
}

void AircraftScout::useCommandWeapon() {
    if (_commandWeapons <= 0 || isOverLand()) {
        return;
    }
    // One release spends all that is left, even if no shell could be created.
    _commandWeapons = 0;
    if (_scene && _scene->bulletCache) {
        Bullet* charge = _scene->bulletCache->createZarezaduv(_position, getDirection2D(), _speed, 0.0f,
                                                              _torpedoCalibre, static_cast<float>(_torpedoShellMass),
                                                              kShellTypeCharge, _torpedoHEDamage, _team, _shipID);
        if (charge) {
            charge->setFromAircraft(true);
        }
    }
    setStateReturn();
    useCommandWeaponOffline();
}

void AircraftScout::useCommandWeaponOffline() { playSoundHere(kReleaseSound); }

// A scout shot down with a box lets it fall back into the sea where it goes down.
void AircraftScout::updateDown() {
    // The base update runs first because `_toDelete` is read right after it: the box comes back
    // when the wreck is done with, not when the fall begins.
    Aircraft::updateDown();
    if (!_clientSimulated || !_hasBox || !_toDelete) {
        return;
    }
    // Cleared first, so the box is put back once even if this runs again.
    _hasBox = false;
    ShipCache* registry = getRegistry();
    if (BattleObject* box = registry ? registry->getFloatingBoxByID(_targetBoxID) : nullptr) {
        box->setWorldPosition(engine::Vec3(_position.x, _position.y, 0.0f));
        box->setEnabled(true);
    }
}
