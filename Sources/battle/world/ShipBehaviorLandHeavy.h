// Heavy coastal batteries: they never move and fire first at cruisers and
// battleships. Owned by its ship, engine thread.
#pragma once

#include "battle/world/ShipBehavior.h"

class ShipBehaviorLandHeavy : public ShipBehavior {
public:
    ShipBehaviorLandHeavy(BattleScene* scene, Ship* ship) : ShipBehavior(scene, ship) {}

    void update(float dt) override;
    Ship* findClosestEnemyShip(EWeaponClass weaponClass) override;
};
