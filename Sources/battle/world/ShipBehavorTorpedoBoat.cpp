/*
 * Runs the bow tubes on every active tick, but the movement only after the start delay.
 */
#include "battle/world/ShipBehavorTorpedoBoat.h"

void ShipBehavorTorpedoBoat::update(float dt) {
    if (!_active) {
        return;
    }
    _elapsed += dt;
    if (_elapsed > kStartDelaySeconds) {
        updateMove(dt);
    }
    updateTorpedoFront(dt);
}

void ShipBehavorTorpedoBoat::updateMoveWithPath(float /*dt*/) { followPath(kPathPull, true); }
