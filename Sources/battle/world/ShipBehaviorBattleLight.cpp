/*
 * Gives primary guns the closest light hull, with the base choice as fallback, and sets the
 * distances at which threats push and sonar contacts pull. Sonar distances use the ship's sonar
 * range, or the gun range when that is 0.
 */
#include "battle/world/ShipBehaviorBattleLight.h"

#include "battle/world/Ship.h"

#include <set>

Ship* ShipBehaviorBattleLight::findClosestEnemyShip(EWeaponClass weaponClass) {
    if (weaponClass == WEAPON_CLASS_PRIMARY_GUN) {
        // Light guns do their work on light hulls.
        static const std::set<EShipClass> kLightHulls = {SHIP_CLASS_DD, SHIP_CLASS_DD_VARIANT, SHIP_CLASS_CL,
                                                         SHIP_CLASS_CL_VARIANT, SHIP_CLASS_LGL};
        Ship* target = findClosestEnemyOfClasses(kLightHulls);
        if (target) {
            return target;
        }
    }
    return ShipBehavior::findClosestEnemyShip(weaponClass);
}

float ShipBehaviorBattleLight::getRepulseContactThreatsDistance() {
    // The distance factor scales this distance alone: range 10000 and factor 0.5 give 4500.
    return 0.9f * getPrimaryGunRange() * _distanceFactor;
}

float ShipBehaviorBattleLight::getRepulseSonarThreatsDistance() {
    const float sonar = _ship->getSonarRange();
    return 0.9f * (sonar > 0.0f ? sonar : getPrimaryGunRange());
}

float ShipBehaviorBattleLight::getAttractionSonarDistance() {
    const float sonar = _ship->getSonarRange();
    // Without sonar the pull uses a smaller part of the gun range than the push: 7000 against 9000
    // at range 10000.
    return sonar > 0.0f ? 0.9f * sonar : 0.7f * getPrimaryGunRange();
}
