// Light coastal batteries: they never move and fire first at destroyers, light
// cruisers and submarines. Owned by its ship, engine thread.
#pragma once

#include "battle/world/ShipBehavior.h"

class ShipBehaviorLandLight : public ShipBehavior {
public:
    ShipBehaviorLandLight(BattleScene* scene, Ship* ship) : ShipBehavior(scene, ship) {}

    void update(float dt) override;
    Ship* findClosestEnemyShip(EWeaponClass weaponClass) override;
};
