// The carrier's button of one aircraft deck slot. For now only its slot and weapon
// class: the plane types menu, launching, routing and recalling a squadron, the state
// colours and the badge are not built. Owned by the weapon pad; engine thread.
#pragma once

#include "battle/view/UIWeaponButton.h"

class UIWeaponButtonAircraft : public UIWeaponButton {
public:
    EWeaponClass getWeaponClass() const override { return WEAPON_CLASS_AIRCRAFT; }
    void setSlot(int index) { slot = index; }
    int getSlot() const { return slot; }

protected:
    friend class UIWeaponButton;
    UIWeaponButtonAircraft() = default;

private:
    int slot = 0;
};
