/*
 * Moves and fires only while active; its steering distances make contacts and sonar threats repel
 * it out to the view distance, while nothing attracts it.
 */
#include "battle/world/ShipBehaviorTransport.h"

#include "battle/world/Ship.h"

void ShipBehaviorTransport::update(float dt) {
    if (!_active) {
        return;
    }
    updateMove(dt);
    updateWeapons(dt);
}

// A transport keeps to its course: it has nothing to look for.
void ShipBehaviorTransport::setMoveRandomTarget() {}

float ShipBehaviorTransport::getRepulseContactThreatsDistance() { return _ship->getViewDistance(); }

float ShipBehaviorTransport::getAttractionContactDistance() { return 0.0f; }

// Sonar threats use the view distance too, not a sonar range.
float ShipBehaviorTransport::getRepulseSonarThreatsDistance() { return _ship->getViewDistance(); }

float ShipBehaviorTransport::getAttractionSonarDistance() { return 0.0f; }
