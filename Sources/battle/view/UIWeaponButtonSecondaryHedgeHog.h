// The hedgehog mortars' button: a tap on the sea aims them, a click on the selected
// button fires. Owned by the weapon pad; engine thread.
#pragma once

#include "battle/view/UIWeaponButtonTurret.h"

class UIWeaponButtonSecondaryHedgeHog : public UIWeaponButtonTurret {
public:
    static constexpr const char* kIconFrame = "ui_weapon_hedgehog.png";
    static constexpr int kReadyVoice = 28;

    EWeaponClass getWeaponClass() const override { return WEAPON_CLASS_HEDGEHOG; }
    using UIWeaponButtonTurret::init;
    bool init() override {
        if (!UIWeaponButtonTurret::init(kIconFrame)) {
            return false;
        }
        createTargetPointIcon(kTargetPointFrame);
        return true;
    }
    void handleNewReadyCount(int /*count*/) override { playFirstReloadVoice(kReadyVoice); }

protected:
    friend class UIWeaponButton;
    UIWeaponButtonSecondaryHedgeHog() = default;
};
