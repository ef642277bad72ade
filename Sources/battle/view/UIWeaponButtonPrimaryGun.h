// The main guns' button. In automatic mode a tap on an enemy makes it the guns'
// target, which they then fire at on their own; in manual mode a tap aims them at the
// point. A long touch switches the mode through the options (battleships and carriers,
// or every ship when simple movement is off), which call back `setManualPrimaryGunMode`
// through the weapon pad. Owned by the weapon pad; engine thread.
#pragma once

#include "battle/view/UIWeaponButtonTurret.h"

class UIWeaponButtonPrimaryGun : public UIWeaponButtonTurret {
public:
    static constexpr const char* kIconFrame = "ui_weapon_gun1.png";
    // Said when the guns get a target, at most once in this long.
    static constexpr int kTargetVoice = 34;
    static constexpr float kTargetVoiceGuard = 30.0f;

    EWeaponClass getWeaponClass() const override { return WEAPON_CLASS_PRIMARY_GUN; }
    using UIWeaponButtonTurret::init;
    bool init() override;
    void setTargetPoint(const engine::Vec2& point) override;
    void touchAction() override;
    void touchActionLong() override;

    void setManualPrimaryGunMode(bool manual);
    bool isManualMode() const { return manualMode; }

protected:
    friend class UIWeaponButton;
    UIWeaponButtonPrimaryGun() = default;

private:
    // Battleships and carriers aim their guns by hand; other ships only without simple movement.
    bool isAimingShip() const;

    bool manualMode = false;
};
