#include "battle/world/ShipBehaviorLandHeavy.h"

void ShipBehaviorLandHeavy::update(float dt) {
    if (_active) {
        updateWeapons(dt);
    }
}

Ship* ShipBehaviorLandHeavy::findClosestEnemyShip(EWeaponClass weaponClass) {
    if (weaponClass == WEAPON_CLASS_HEDGEHOG) {
        return findClosestEnemyOfClasses({SHIP_CLASS_SS, SHIP_CLASS_SS_VARIANT});
    }
    Ship* target =
        findClosestEnemyOfClasses({SHIP_CLASS_CA, SHIP_CLASS_CA_VARIANT, SHIP_CLASS_BB, SHIP_CLASS_BB_VARIANT});
    return target ? target : ShipBehavior::findClosestEnemyShip(WEAPON_CLASS_NONE);
}
