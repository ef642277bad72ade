// One weapon mount of a ship: a gun, a torpedo tube or a launcher, turning towards
// its aim. For now the aim as the controllers read it (target yaw relative to the
// hull, present elevation, target distance, anti-air mode) and a count of the shots
// fired at once; nothing turns, reloads or fires projectiles. Owned by its ship's
// fire control; engine thread.
#pragma once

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

private:
    Ship* _ship;
    int _index;
    EWeaponClass _weaponClass;
    float _targetYaw = 0.0f;
    float _elevation = 0.0f;
    float _targetDistance = 0.0f;
    bool _aawMode = false;
    int _directShots = 0;
};
