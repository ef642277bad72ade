// The harbour defence weapons of a nation, 1 to 8; the value - 1 is the weapon's index
// in the "Weapons" list of the captain's "Defenders".
#pragma once

enum EDefenceWeaponType {
    DEFENCE_WEAPON_NONE = 0,
    DEFENCE_WEAPON_FIRST = 1,
    DEFENCE_WEAPON_LAST = 8,
};
