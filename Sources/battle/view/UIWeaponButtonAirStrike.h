// The air-strike button of the item row. For now only its weapon class: the charge,
// the timer, choosing and confirming the target and the strike order are not built.
// Owned by the weapon pad; engine thread.
#pragma once

#include "battle/view/UIWeaponButton.h"

class UIWeaponButtonAirStrike : public UIWeaponButton {
public:
    EWeaponClass getWeaponClass() const override { return WEAPON_CLASS_AIR_STRIKE; }

protected:
    friend class UIWeaponButton;
    UIWeaponButtonAirStrike() = default;
};
