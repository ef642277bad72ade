// The mine launchers' button: mines drop where the ship is, so a tap on the sea does
// nothing; a click on the selected button lays them. Owned by the weapon pad; engine
// thread.
#pragma once

#include "battle/view/UIWeaponButtonTurret.h"

class UIWeaponButtonSecondaryMine : public UIWeaponButtonTurret {
public:
    static constexpr const char* kIconFrame = "ui_weapon_mine.png";
    static constexpr int kReadyVoice = 29;

    EWeaponClass getWeaponClass() const override { return WEAPON_CLASS_MINE; }
    using UIWeaponButtonTurret::init;
    bool init() override { return UIWeaponButtonTurret::init(kIconFrame); }
    void setTargetPoint(const engine::Vec2& /*point*/) override {}
    void handleNewReadyCount(int /*count*/) override { playFirstReloadVoice(kReadyVoice); }

protected:
    friend class UIWeaponButton;
    UIWeaponButtonSecondaryMine() = default;
};
