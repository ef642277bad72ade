// The weapon classes that group a ship's mounts and name its weapon buttons, shared by
// the battle, the HUD and the mission stages.
#pragma once

enum EWeaponClass {
    WEAPON_CLASS_LAND = 0,
    WEAPON_CLASS_PRIMARY_GUN = 1,
    WEAPON_CLASS_PRIMARY_TORPEDO = 2,
    WEAPON_CLASS_SECONDARY_TORPEDO = 3,
    WEAPON_CLASS_MINE = 4,
    WEAPON_CLASS_HEDGEHOG = 5,
    WEAPON_CLASS_STERN_TORPEDO = 6,
    WEAPON_CLASS_SECONDARY_GUN = 7,
    WEAPON_CLASS_AIRCRAFT = 8,
    WEAPON_CLASS_ANTI_AIR = 9,
    WEAPON_CLASS_RESTORE = 10,
    WEAPON_CLASS_AIR_STRIKE = 11,
    WEAPON_CLASS_NUCLEAR = 12,
    WEAPON_CLASS_NONE = 13,
};

// Per-class arrays hold the classes 0 to 12.
constexpr int kWeaponClassCount = 13;

inline bool isWeaponClassIndex(int weaponClass) { return weaponClass >= 0 && weaponClass < kWeaponClassCount; }
