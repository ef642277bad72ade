/*
 * Runs the weapons while active and has no movement step.
 */
#include "battle/world/ShipBehaviorLandAAW.h"

void ShipBehaviorLandAAW::update(float dt) {
    if (_active) {
        updateWeapons(dt);
    }
}
