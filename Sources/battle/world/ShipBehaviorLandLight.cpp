/*
 * Runs only the weapons, and offers them light hulls and submarines before the base choice.
 * Hedgehogs are limited to submarines and get null when there is none.
 */
#include "battle/world/ShipBehaviorLandLight.h"

#include <set>

void ShipBehaviorLandLight::update(float dt) {
    if (_active) {
        updateWeapons(dt);
    }
}

Ship* ShipBehaviorLandLight::findClosestEnemyShip(EWeaponClass weaponClass) {
    // Built once: the battery asks every tick.
    static const std::set<EShipClass> kSubmarines = {SHIP_CLASS_SS, SHIP_CLASS_SS_VARIANT};
    // Submarines compete here with destroyers and light cruisers by distance alone: a submarine at
    // 2000 is chosen over a destroyer at 3000.
    static const std::set<EShipClass> kLightHulls = {SHIP_CLASS_DD, SHIP_CLASS_DD_VARIANT,
                                                     SHIP_CLASS_CL, SHIP_CLASS_CL_VARIANT,
                                                     SHIP_CLASS_SS, SHIP_CLASS_SS_VARIANT};
    if (weaponClass == WEAPON_CLASS_HEDGEHOG) {
        return findClosestEnemyOfClasses(kSubmarines);
    }
    Ship* target = findClosestEnemyOfClasses(kLightHulls);
    return target ? target : ShipBehavior::findClosestEnemyShip(WEAPON_CLASS_NONE);
}
