// The stern torpedo tubes' button: as the bow tubes' one, with its own salvo mode.
// Owned by the weapon pad; engine thread.
#pragma once

#include "battle/view/UIWeaponButtonTurret.h"

class UIWeaponButtonSecondaryTorpedoBack : public UIWeaponButtonTurret {
public:
    static constexpr const char* kIconFrame = "ui_weapon_torpedo_back.png";
    static constexpr int kReadyVoice = 54;

    EWeaponClass getWeaponClass() const override { return WEAPON_CLASS_STERN_TORPEDO; }
    using UIWeaponButtonTurret::init;
    bool init() override;
    void touchActionLong() override;
    void handleNewReadyCount(int count) override;

protected:
    friend class UIWeaponButton;
    UIWeaponButtonSecondaryTorpedoBack() = default;
};
