/*
 * Runs only the weapons, and narrows their targets by class before falling back to the base
 * choice. The heavy hulls come first for every weapon class except hedgehogs.
 */
#include "battle/world/ShipBehaviorLandHeavy.h"

#include <set>

void ShipBehaviorLandHeavy::update(float dt) {
    if (_active) {
        updateWeapons(dt);
    }
}

Ship* ShipBehaviorLandHeavy::findClosestEnemyShip(EWeaponClass weaponClass) {
    // Built once: the battery asks every tick.
    static const std::set<EShipClass> kSubmarines = {SHIP_CLASS_SS, SHIP_CLASS_SS_VARIANT};
    static const std::set<EShipClass> kHeavyHulls = {SHIP_CLASS_CA, SHIP_CLASS_CA_VARIANT, SHIP_CLASS_BB,
                                                     SHIP_CLASS_BB_VARIANT};
    // Hedgehogs have no fallback: without a submarine the result is null, even if other enemies
    // are near.
    if (weaponClass == WEAPON_CLASS_HEDGEHOG) {
        return findClosestEnemyOfClasses(kSubmarines);
    }
    Ship* target = findClosestEnemyOfClasses(kHeavyHulls);
    return target ? target : ShipBehavior::findClosestEnemyShip(WEAPON_CLASS_NONE);
}
