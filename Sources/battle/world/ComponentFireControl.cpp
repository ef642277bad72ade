#include "battle/world/ComponentFireControl.h"

#include "battle/world/ComponentTurret.h"

#include <new>

ComponentFireControl* ComponentFireControl::create(Ship* ship, const VariantMap& shipData) {
    return new (std::nothrow) ComponentFireControl(ship, shipData);
}

ComponentFireControl::ComponentFireControl(Ship* ship, const VariantMap& shipData) : _ship(ship), _shipData(shipData) {}

ComponentFireControl::~ComponentFireControl() = default;

namespace {

bool isWeaponClass(EWeaponClass weaponClass) {
    return weaponClass >= 0 && weaponClass < ComponentFireControl::kWeaponClasses;
}

} // namespace

void ComponentFireControl::setTarget(EWeaponClass weaponClass, float angle, float distance, bool /*fromServer*/) {
    if (!isWeaponClass(weaponClass)) {
        return;
    }
    _targetAngles[static_cast<size_t>(weaponClass)] = angle;
    _targetDistances[static_cast<size_t>(weaponClass)] = distance;
}

float ComponentFireControl::getTargetAngle(EWeaponClass weaponClass) const {
    return isWeaponClass(weaponClass) ? _targetAngles[static_cast<size_t>(weaponClass)] : 0.0f;
}

float ComponentFireControl::getTargetDistance(EWeaponClass weaponClass) const {
    return isWeaponClass(weaponClass) ? _targetDistances[static_cast<size_t>(weaponClass)] : 0.0f;
}

ComponentTurret* ComponentFireControl::getTurret(int index) const {
    if (index < 0 || index >= static_cast<int>(_turrets.size())) {
        return nullptr;
    }
    return _turrets[static_cast<size_t>(index)].get();
}

void ComponentFireControl::addTurret(ComponentTurret* turret) {
    if (turret) {
        _turrets.emplace_back(turret);
    }
}
