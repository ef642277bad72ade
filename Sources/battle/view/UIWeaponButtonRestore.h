// The repair ship's button of one restore slot. For now only its slot and weapon
// class: choosing the ship to restore, the target marker, the supply count and the stop
// are not built. Owned by the weapon pad; engine thread.
#pragma once

#include "battle/view/UIWeaponButton.h"

class UIWeaponButtonRestore : public UIWeaponButton {
public:
    EWeaponClass getWeaponClass() const override { return WEAPON_CLASS_RESTORE; }
    void setSlot(int index) { slot = index; }
    int getSlot() const { return slot; }

protected:
    friend class UIWeaponButton;
    UIWeaponButtonRestore() = default;

private:
    int slot = 0;
};
