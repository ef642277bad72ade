// Destroyers and light cruisers: their guns go first for light ships, they keep
// threats near the range of their guns and hunt by sonar when they have one. Owned
// by its ship, engine thread.
#pragma once

#include "battle/world/ShipBehaviorBattle.h"

class ShipBehaviorBattleLight : public ShipBehaviorBattle {
public:
    ShipBehaviorBattleLight(BattleScene* scene, Ship* ship) : ShipBehaviorBattle(scene, ship) {}

    Ship* findClosestEnemyShip(EWeaponClass weaponClass) override;
    float getRepulseContactThreatsDistance() override;
    float getRepulseSonarThreatsDistance() override;
    float getAttractionSonarDistance() override;
};
