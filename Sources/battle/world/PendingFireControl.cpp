// The fire control's and the mounts' orders that the computer's ships give, in their
// least form: groups are the mounts of a class in mount order, a mount fires when it
// is reloaded, and a target point only becomes the class's aim.
// Replaced when the real operation lands.
#include "battle/world/ComponentFireControl.h"
#include "battle/world/ComponentTurret.h"
#include "battle/world/Ship.h"

#include <algorithm>
#include <cmath>

namespace {

// 180 divided by pi: multiplying turns radians into degrees, dividing turns degrees into radians.
constexpr float kRadiansToDegrees = 57.29578f;

// Guards the index into _targetShipIDs: a negative class cast to size_t would become a huge index.
bool isKnownClass(EWeaponClass weaponClass) {
    return weaponClass >= 0 && weaponClass < ComponentFireControl::kWeaponClasses;
}

} // namespace

bool ComponentFireControl::hasTurretGroup(EWeaponClass weaponClass) const {
    return !getTurretGroup(weaponClass).empty();
}

// The list is built anew on each call and its pointers are borrowed from _turrets, so they must
// not be deleted or kept beyond the mounts' life.
std::vector<ComponentTurret*> ComponentFireControl::getTurretGroup(EWeaponClass weaponClass) const {
    std::vector<ComponentTurret*> group;
    for (const auto& turret : _turrets) {
        if (turret->getWeaponClass() == weaponClass) {
            group.push_back(turret.get());
        }
    }
    return group;
}

// The highest reload level in the group: mounts at 0.4 and 0.9 give 0.9. A class without mounts
// gives -1, which keeps it apart from a group still at 0.
float ComponentFireControl::getReadyReloadPercentToFire(EWeaponClass weaponClass) const {
    float best = -1.0f;
    for (const ComponentTurret* turret : getTurretGroup(weaponClass)) {
        best = std::max(best, turret->getReloadPercent());
    }
    return best;
}

// The first mount in order speaks for the whole group; 0 means the class has no mounts.
float ComponentFireControl::getMuzzleSpeed(EWeaponClass weaponClass) const {
    const auto group = getTurretGroup(weaponClass);
    return group.empty() ? 0.0f : group.front()->getMuzzleSpeed();
}

float ComponentFireControl::getMaximumRange(EWeaponClass weaponClass) const {
    const auto group = getTurretGroup(weaponClass);
    return group.empty() ? 0.0f : group.front()->getMaximumRange();
}

void ComponentFireControl::setTargetShipID(EWeaponClass weaponClass, int id) {
    if (isKnownClass(weaponClass)) {
        _targetShipIDs[static_cast<size_t>(weaponClass)] = id;
    }
}

int ComponentFireControl::getTargetShipID(EWeaponClass weaponClass) const {
    return isKnownClass(weaponClass) ? _targetShipIDs[static_cast<size_t>(weaponClass)] : -1;
}

// Turns the point into an angle and a distance from the ship. Zero degrees is +y and angles grow
// counter-clockwise, hence the 90 taken off: an offset of (0, 100) gives 0 degrees at 100, and
// (100, 0) gives -90 at 100. The ship's own heading is not subtracted here.
void ComponentFireControl::setTargetPoint(EWeaponClass weaponClass, const engine::Vec2& point, bool fromServer) {
    const engine::Vec2 offset = point - (_ship ? _ship->getPosition() : engine::Vec2());
    // Less than one unit away the direction means little, so a fixed aim of 0 degrees at distance
    // 1 is used.
    if (offset.length() < 1.0f) {
        setTarget(weaponClass, 0.0f, 1.0f, fromServer);
        return;
    }
    setTarget(weaponClass, offset.getAngle() * kRadiansToDegrees - 90.0f, offset.length(), fromServer);
}

bool ComponentTurret::isReloaded() const { return _reloadPercent >= 1.0f; }

bool ComponentTurret::isEnabled() const { return _enabled; }

bool ComponentTurret::isAimed() const { return _aimed; }

// The answer depends on the reload level alone, not on isEnabled or isAimed; a refused call leaves
// the count untouched.
bool ComponentTurret::setFire() {
    if (!isReloaded()) {
        return false;
    }
    ++_fireCount;
    return true;
}

float ComponentTurret::getReloadPercent() const { return _reloadPercent; }

float ComponentTurret::getMuzzleSpeed() const { return _muzzleSpeed; }

float ComponentTurret::getMaximumRange() const { return _maximumRange; }

void ComponentTurret::setBallistics(float muzzleSpeed, float maximumRange) {
    _muzzleSpeed = muzzleSpeed;
    _maximumRange = maximumRange;
}

engine::Vec2 ComponentTurret::getWorldPosition() const { return _ship ? _ship->getPosition() : engine::Vec2(); }

// Uses the ship's heading alone, in the same convention as setTargetPoint: 0 degrees gives (0, 1)
// and 90 gives (-1, 0).
engine::Vec2 ComponentTurret::getWorldDirection() const {
    const float heading = (_ship ? _ship->getAngle() : 0.0f) / kRadiansToDegrees;
    return engine::Vec2(-std::sin(heading), std::cos(heading));
}
