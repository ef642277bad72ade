#include "battle/world/ComponentTurret.h"

#include "battle/world/Ship.h"

ComponentTurret::ComponentTurret(Ship* ship, int index, EWeaponClass weaponClass)
    : _ship(ship), _index(index), _weaponClass(weaponClass) {}

void ComponentTurret::setTarget(float angle, float distance) {
    _targetYaw = Ship::wrapAngle(angle - (_ship ? _ship->getAngle() : 0.0f));
    _targetDistance = distance;
}

float ComponentTurret::getTargetWorldYaw() const {
    return Ship::wrapAngle((_ship ? _ship->getAngle() : 0.0f) + _targetYaw);
}
