/*
 * Moves the submarine, then lets it surface, go to periscope depth or launch torpedoes depending
 * on whether a torpedo target is found. Readiness to attack, made up of loaded primary tubes and
 * enough air, switches the steering distances between approaching and keeping away. Guns and
 * anti-air run only on the surface.
 */
#include "battle/world/ShipBehaviorSubmarine.h"

#include "battle/scene/BattleScene.h"
#include "battle/scene/BulletCache.h"
#include "battle/world/ComponentFireControl.h"
#include "battle/world/Ship.h"
#include "battle/world/ShipCache.h"

void ShipBehaviorSubmarine::update(float dt) {
    if (!_active) {
        return;
    }
    updateMove(dt);
    checkGuns(dt);
    updateAAW(dt);
    // With the way ahead blocked, the depth state stays as it is and no torpedo step or attack
    // course follows.
    if (_ship->isBlockedAhead()) {
        return;
    }
    const Ship* target = findEnemyShip(WEAPON_CLASS_SECONDARY_TORPEDO);
    if (!target) {
        _ship->setSubmarineState(SUBMARINE_SURFACED);
        return;
    }
    // A submarine touching a net is not sent down. The order is given only from the surfaced
    // state, so any other state is left alone.
    const bool netted = _scene && _scene->bulletCache && _scene->bulletCache->isShipCollideNet(_ship);
    if (_ship->getSubState() == SUBMARINE_SURFACED && !netted) {
        _ship->setSubmarineState(SUBMARINE_PERISCOPE);
    }
    updateTorpedoBack(dt);
    updateTorpedoFront(dt);
    // A path that still has points takes precedence over the attack course. The readiness check
    // also ensures that the fire control used below is not null.
    if (_path.empty() && isReadyToAttack()) {
        // Without a lead the query gives the target's present place, so the move
        // target stays a real point.
        const float speed = _ship->getFireControl()->getMuzzleSpeed(WEAPON_CLASS_PRIMARY_TORPEDO);
        const SLeadingResult lead = ShipCache::getLeadingTargetPoint(_ship->getPosition(), speed, target, 0.0f);
        _ship->setTargetMove(lead.point);
        _ship->setPower(kCruisePower);
    }
}

bool ShipBehaviorSubmarine::isReadyToAttack() const {
    const ComponentFireControl* fireControl = _ship->getFireControl();
    // The dive time is tested before the division, so a ship with none is never ready. Oxygen 45
    // with a dive time of 90 gives a fraction of 0.5 to compare.
    const float diveTime = _ship->getDiveTime();
    return fireControl && fireControl->getReadyReloadPercentToFire(WEAPON_CLASS_PRIMARY_TORPEDO) >= 1.0f &&
           diveTime > 0.0f && _ship->getOxygen() / diveTime >= kAttackAirFraction;
}

void ShipBehaviorSubmarine::checkGuns(float dt) {
    // Both the state and the submerged check must agree, so the guns stay silent while either
    // still says otherwise.
    if (_ship->getSubState() == SUBMARINE_SURFACED && !_ship->isSubmerged()) {
        ShipBehavior::checkGuns(dt);
    }
}

void ShipBehaviorSubmarine::updateAAW(float dt) {
    if (_ship->getSubState() == SUBMARINE_SURFACED && !_ship->isSubmerged()) {
        ShipBehavior::updateAAW(dt);
    }
}

float ShipBehaviorSubmarine::getAttractionFloatingBoxDistance() {
    return _ship->isSubmerged() ? 0.0f : ShipBehavior::getAttractionFloatingBoxDistance();
}

float ShipBehaviorSubmarine::getRepulseContactThreatsDistance() {
    // Readiness flips the pair: a ready boat has threat distance 0 and contact distance equal to
    // its view, an unready one has its radar range and 0. The sonar pair below works alike with
    // the sonar range.
    return isReadyToAttack() ? 0.0f : _ship->getRadarRange();
}

float ShipBehaviorSubmarine::getAttractionContactDistance() {
    return isReadyToAttack() ? _ship->getViewDistance() : 0.0f;
}

float ShipBehaviorSubmarine::getRepulseSonarThreatsDistance() {
    return isReadyToAttack() ? 0.0f : _ship->getSonarRange();
}

float ShipBehaviorSubmarine::getAttractionSonarDistance() { return isReadyToAttack() ? _ship->getSonarRange() : 0.0f; }
