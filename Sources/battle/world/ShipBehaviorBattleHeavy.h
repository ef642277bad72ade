// Heavy and battle cruisers and battleships: their guns go first for the heaviest
// ships, and they keep their distances by the range of their main guns. Owned by
// its ship, engine thread.
#pragma once

#include "battle/world/ShipBehaviorBattle.h"

class ShipBehaviorBattleHeavy : public ShipBehaviorBattle {
public:
    ShipBehaviorBattleHeavy(BattleScene* scene, Ship* ship) : ShipBehaviorBattle(scene, ship) {}

    Ship* findClosestEnemyShip(EWeaponClass weaponClass) override;
    float getRepulseContactThreatsDistance() override;
    float getAttractionContactDistance() override;
    float getRepulseSonarThreatsDistance() override;
    float getAttractionSonarDistance() override;
};
