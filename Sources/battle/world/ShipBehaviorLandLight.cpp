#include "battle/world/ShipBehaviorLandLight.h"

void ShipBehaviorLandLight::update(float dt) {
    if (_active) {
        updateWeapons(dt);
    }
}

Ship* ShipBehaviorLandLight::findClosestEnemyShip(EWeaponClass weaponClass) {
    if (weaponClass == WEAPON_CLASS_HEDGEHOG) {
        return findClosestEnemyOfClasses({SHIP_CLASS_SS, SHIP_CLASS_SS_VARIANT});
    }
    Ship* target = findClosestEnemyOfClasses({SHIP_CLASS_DD, SHIP_CLASS_DD_VARIANT, SHIP_CLASS_CL,
                                              SHIP_CLASS_CL_VARIANT, SHIP_CLASS_SS, SHIP_CLASS_SS_VARIANT});
    return target ? target : ShipBehavior::findClosestEnemyShip(WEAPON_CLASS_NONE);
}
