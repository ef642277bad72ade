// One weapon mount of a ship: a gun, a torpedo tube or a launcher, turning towards
// its aim. For now the aim as the controllers read it (target yaw relative to the
// hull, present elevation, target distance, anti-air mode) and a count of the shots
// fired at once; nothing turns, reloads or fires projectiles. Owned by its ship's
// fire control; engine thread.
#pragma once

#include "engine/Types.h"
#include "foundation/EWeaponClass.h"

class Ship;

class ComponentTurret {
public:
    ComponentTurret(Ship* ship, int index, EWeaponClass weaponClass);

    int getIndex() const { return _index; }
    EWeaponClass getWeaponClass() const { return _weaponClass; }
    // Aims at world angle `angle` (degrees) and `distance` from the ship.
    void setTarget(float angle, float distance);
    // The wanted yaw in world terms: the ship's heading plus the target yaw.
    float getTargetWorldYaw() const;
    float getElevation() const { return _elevation; }
    void setElevation(float degrees) { _elevation = degrees; }
    float getTargetDistance() const { return _targetDistance; }
    void setAAWMode(bool on) { _aawMode = on; }
    bool isAAWMode() const { return _aawMode; }
    void makeFireDirectly() { ++_directShots; }
    int getDirectShots() const { return _directShots; }

    // ---- What the computer's ships ask of a mount (bodies in PendingFireControl.cpp).
    bool isReloaded() const;
    bool isEnabled() const;
    bool isAimed() const;
    // Fires when reloaded; true when it did.
    bool setFire();
    float getReloadPercent() const;
    float getMuzzleSpeed() const;
    float getMaximumRange() const;
    engine::Vec2 getWorldPosition() const;
    engine::Vec2 getWorldDirection() const;
    // The stand-in's own state, set by whoever builds the mount.
    void setReloadPercent(float percent) { _reloadPercent = percent; }
    void setEnabled(bool enabled) { _enabled = enabled; }
    void setAimed(bool aimed) { _aimed = aimed; }
    void setBallistics(float muzzleSpeed, float maximumRange);
    int getFireCount() const { return _fireCount; }

private:
    Ship* _ship;
    int _index;
    EWeaponClass _weaponClass;
    float _targetYaw = 0.0f;
    float _elevation = 0.0f;
    float _targetDistance = 0.0f;
    bool _aawMode = false;
    int _directShots = 0;
    float _reloadPercent = 1.0f;
    bool _enabled = true;
    bool _aimed = true;
    float _muzzleSpeed = 0.0f;
    float _maximumRange = 0.0f;
    int _fireCount = 0;
};
