/*
 * Turns the enemy found each tick into a remembered attack target and drives the aircraft slots
 * from it. The target's ID is valid only while the enemy is found, whereas its position and the
 * target flag outlive it for the memory time. The slot pass launches ready planes, redirects
 * scouts and bombers, and then tops up the slots by the counts it has just taken.
 */
#include "battle/world/ShipBehaviorCarrier.h"

#include "battle/world/ComponentAircraftControl.h"
#include "battle/world/Ship.h"

#include <algorithm>

ShipBehaviorCarrier::ShipBehaviorCarrier(BattleScene* scene, Ship* ship)
    : ShipBehavior(scene, ship), _aircraftControl(ship->getAircraftControl()) {}

void ShipBehaviorCarrier::update(float dt) {
    if (!_active) {
        return;
    }
    const EShipClass shipClass = _ship->getShipClass();
    // Other classes that use this behaviour skip the movement but still run their guns and planes.
    if (shipClass == SHIP_CLASS_CV || shipClass == SHIP_CLASS_CV_VARIANT) {
        updateMove(dt);
    }
    _elapsed += dt;
    checkGuns(dt);
    updateAAW(dt);
    const Ship* target = findEnemyShip(WEAPON_CLASS_AIRCRAFT);
    if (target && target != _ship) {
        _attackTargetID = target->getLocalID();
        _attackPosition = target->getPosition();
        _hasAttackTarget = true;
        _attackSeenTime = _elapsed;
    } else {
        // The ID goes at once, so later orders use the stored position. A target last seen at 100
        // s keeps its flag up to 120 s, and finding an enemy again restarts the time.
        _attackTargetID = -1;
        if (_elapsed - _attackSeenTime > kTargetMemorySeconds) {
            _hasAttackTarget = false;
        }
    }
    // Comes last so that the slots act on this tick's target.
    updateSlots();
}

void ShipBehaviorCarrier::updateSlots() {
    if (!_aircraftControl) {
        return;
    }
    int searching = 0;
    int attacking = 0;
    const int slots = _aircraftControl->getAircraftSlots();
    for (int slot = 0; slot < slots; ++slot) {
        const int type = _aircraftControl->getSlot(slot).type;
        // Empty slots and slots without planes are not counted below, so they do not hold back a
        // replacement.
        if (type == kSlotEmpty || _aircraftControl->getSlotCount(slot) == 0) {
            continue;
        }
        const bool bomber = type == kSlotTorpedoBomber || type == kSlotDiveBomber;
        // Scouts take off at once, while every other type waits on deck until there is a target.
        if (_aircraftControl->getSlotState(slot) == kStateReady && (_hasAttackTarget || type == kSlotScout)) {
            _aircraftControl->setSlotTakeoff(slot);
        }
        if (type == kSlotScout) {
            updateSearchBehavior(slot);
            ++searching;
        } else if (bomber) {
            updateAttackBehavior(slot);
            ++attacking;
        }
    }
    if (_hasAttackTarget) {
        // With a target, two bomber slots are kept up. At most one is added per tick, and the new
        // one is counted from the next pass on.
        if (attacking <= 1) {
            createAttackSlot();
        }
        return;
    }
    // Without a target one bomber slot is still prepared, ready for the next contact. It is
    // requested before the scouts, so it gets the first free slot.
    if (attacking == 0) {
        createAttackSlot();
    }
    if (searching <= 1) {
        createSearchSlot();
    }
}

void ShipBehaviorCarrier::createSearchSlot() {
    if (!_aircraftControl || _aircraftControl->getAircraftStock(kSlotScout) <= 0) {
        return;
    }
    const int slot = _aircraftControl->getFirstFreeSlot();
    if (slot >= 0) {
        _aircraftControl->setSlotStart(slot, kSlotScout, 1, {}, -1);
    }
}

void ShipBehaviorCarrier::createAttackSlot() {
    if (!_aircraftControl) {
        return;
    }
    // Dive bombers are preferred, and torpedo bombers step in when their stock is out. A stock of
    // 2 starts 2 planes, a stock of 5 starts 3.
    int type = kSlotDiveBomber;
    if (_aircraftControl->getAircraftStock(type) <= 0) {
        type = kSlotTorpedoBomber;
    }
    const int stock = _aircraftControl->getAircraftStock(type);
    const int slot = _aircraftControl->getFirstFreeSlot();
    if (stock > 0 && slot >= 0) {
        _aircraftControl->setSlotStart(slot, type, std::min(stock, kMaxAttackPlanes), {}, -1);
    }
}

void ShipBehaviorCarrier::sendAtTarget(int slot) {
    // A found ship is followed by its ID; during the memory time the planes go to its last
    // position.
    if (_attackTargetID >= 0) {
        _aircraftControl->setSlotTargetShip(slot, _attackTargetID);
    } else {
        _aircraftControl->setSlotTargetPoint(slot, _attackPosition);
    }
}

void ShipBehaviorCarrier::updateSearchBehavior(int slot) {
    // A target overrides the search in whatever state the scout is. Otherwise a new random point
    // is given only once the scout circles, so that a flight under way is not diverted every tick.
    if (_hasAttackTarget) {
        sendAtTarget(slot);
        return;
    }
    const int state = _aircraftControl->getSlotState(slot);
    if ((state == kStateCirclingShip || state == kStateCirclingPoint) && _scene) {
        _aircraftControl->setSlotTargetPoint(slot, randomMapPoint());
    }
}

void ShipBehaviorCarrier::updateAttackBehavior(int slot) {
    const int state = _aircraftControl->getSlotState(slot);
    if (state == kStateCirclingShip || state == kStateCirclingPoint) {
        if (_hasAttackTarget) {
            sendAtTarget(slot);
        } else {
            // The bombers are called back only when they circle and the target memory has run out.
            _aircraftControl->setSlotReturn(slot);
        }
    } else if (state == kStateMoving && _attackTargetID >= 0) {
        // Repeated while the enemy is found, so bombers on their way switch to a newly chosen
        // ship. Once it is lost they keep their last order until they circle.
        _aircraftControl->setSlotTargetShip(slot, _attackTargetID);
    }
}

float ShipBehaviorCarrier::getRepulseContactThreatsDistance() { return _ship->getViewDistance(); }

float ShipBehaviorCarrier::getAttractionContactDistance() { return _ship->getViewDistance(); }

float ShipBehaviorCarrier::getRepulseSonarThreatsDistance() { return 2.0f * _ship->getViewDistance(); }

float ShipBehaviorCarrier::getAttractionSonarDistance() { return 0.0f; }
