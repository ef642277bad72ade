// Torpedo boats: they lie still for the first seconds, then run their path hard
// and stop at its end; their bow tubes fire whenever an enemy lies on the line.
// Owned by its ship, engine thread.
#pragma once

#include "battle/world/ShipBehavior.h"

class ShipBehavorTorpedoBoat : public ShipBehavior {
public:
    ShipBehavorTorpedoBoat(BattleScene* scene, Ship* ship) : ShipBehavior(scene, ship) {}

    // The boats wait this long before they start to sail.
    static constexpr float kStartDelaySeconds = 3.0f;
    static constexpr float kPathPull = 10.0f;

    void update(float dt) override;
    void updateMoveWithPath(float dt) override;
};
