// The weapon classes of turret groups, weapon buttons and the aim orders, numbered as
// the game data and the server number them.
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
    WEAPON_CLASS_AAW = 9,
    WEAPON_CLASS_RESTORE = 10,
    WEAPON_CLASS_AIRSTRIKE = 11,
    WEAPON_CLASS_NUCLEAR = 12,
    WEAPON_CLASS_NONE = 13,
};
