// Anti-air batteries on land: they never move and fire at whatever comes closest.
// Owned by its ship, engine thread.
#pragma once

#include "battle/world/ShipBehavior.h"

class ShipBehaviorLandAAW : public ShipBehavior {
public:
    ShipBehaviorLandAAW(BattleScene* scene, Ship* ship) : ShipBehavior(scene, ship) {}

    void update(float dt) override;
};
