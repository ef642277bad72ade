// The fighting order of the sea-going warships: sail, then guns, anti-air,
// secondary torpedoes and hedgehogs. The base of the heavy and the light kind;
// owned by its ship, engine thread.
#pragma once

#include "battle/world/ShipBehavior.h"

class ShipBehaviorBattle : public ShipBehavior {
public:
    ShipBehaviorBattle(BattleScene* scene, Ship* ship) : ShipBehavior(scene, ship) {}

    void update(float dt) override;
};
