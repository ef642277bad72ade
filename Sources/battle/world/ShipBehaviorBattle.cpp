/*
 * Steers the ship first and then runs its weapons, and does neither while inactive.
 */
#include "battle/world/ShipBehaviorBattle.h"

void ShipBehaviorBattle::update(float dt) {
    if (!_active) {
        return;
    }
    updateMove(dt);
    updateWeapons(dt);
}
