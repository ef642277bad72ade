// The bow torpedo tubes' button: a tap on the sea aims them, a click on the selected
// button fires, a long touch switches the salvo mode (shown by the mode mark). The
// first reloaded tube is announced. Owned by the weapon pad; engine thread.
#pragma once

#include "battle/view/UIWeaponButtonTurret.h"

class UIWeaponButtonPrimaryTorpedo : public UIWeaponButtonTurret {
public:
    static constexpr const char* kIconFrame = "ui_weapon_torpedo.png";
    static constexpr int kReadyVoice = 54;

    EWeaponClass getWeaponClass() const override { return WEAPON_CLASS_PRIMARY_TORPEDO; }
    using UIWeaponButtonTurret::init;
    bool init() override;
    void touchActionLong() override;
    void handleNewReadyCount(int count) override;

protected:
    friend class UIWeaponButton;
    UIWeaponButtonPrimaryTorpedo() = default;
};
