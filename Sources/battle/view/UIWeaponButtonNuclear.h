// The nuclear button of the weapon pad's item row: the air-strike button's charge,
// target and confirm steps with the nuclear charge, three circles (1000, 500 and 50
// units) about the marker and the nuclear command; it stays shown while the ship is
// below the surface. Owned by the weapon pad; engine thread.
#pragma once

#include "battle/view/UIWeaponButtonAirStrike.h"

class UIWeaponButtonNuclear : public UIWeaponButtonAirStrike {
public:
    static constexpr const char* kIconFrame = "ui_weapon_nuclear.png";

    EWeaponClass getWeaponClass() const override { return WEAPON_CLASS_NUCLEAR; }

protected:
    friend class UIWeaponButton;
    UIWeaponButtonNuclear() = default;

    const char* getIconFrame() const override { return kIconFrame; }
    float getChargeFraction(const ComponentFireControl* fire) const override;
    float getSecondsLeft(const ComponentFireControl* fire) const override;
    std::vector<float> getRadii() const override { return {1000.0f, 500.0f, 50.0f}; }
    bool isHiddenWhenSubmerged() const override { return false; }
    void sendStrike(const engine::Vec2& worldPoint) const override;
};
