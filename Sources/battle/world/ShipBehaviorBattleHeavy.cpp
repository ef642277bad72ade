/*
 * Chooses primary gun targets among the heavy classes before all others, and derives the contact
 * and sonar distances from the primary gun range. Other weapon classes, and primary guns without a
 * heavy enemy, fall back to the base choice.
 */
#include "battle/world/ShipBehaviorBattleHeavy.h"

#include "battle/world/Ship.h"

#include <set>

Ship* ShipBehaviorBattleHeavy::findClosestEnemyShip(EWeaponClass weaponClass) {
    if (weaponClass == WEAPON_CLASS_PRIMARY_GUN) {
        // Heavy guns are wasted on small ships: the heaviest targets first.
        static const std::set<EShipClass> kHeavyHulls = {
            SHIP_CLASS_BB, SHIP_CLASS_BB_VARIANT, SHIP_CLASS_CA, SHIP_CLASS_CA_VARIANT,
            SHIP_CLASS_CV, SHIP_CLASS_CV_VARIANT, SHIP_CLASS_LGA};
        Ship* target = findClosestEnemyOfClasses(kHeavyHulls);
        if (target) {
            return target;
        }
    }
    return ShipBehavior::findClosestEnemyShip(weaponClass);
}

// Threats and contacts share one distance: a gun range of 10000 gives 8000 for both, and a ship
// without primary guns gets 0.
float ShipBehaviorBattleHeavy::getRepulseContactThreatsDistance() { return 0.8f * getPrimaryGunRange(); }

float ShipBehaviorBattleHeavy::getAttractionContactDistance() { return 0.8f * getPrimaryGunRange(); }

float ShipBehaviorBattleHeavy::getRepulseSonarThreatsDistance() { return 0.7f * getPrimaryGunRange(); }

float ShipBehaviorBattleHeavy::getAttractionSonarDistance() { return 0.7f * getPrimaryGunRange(); }
