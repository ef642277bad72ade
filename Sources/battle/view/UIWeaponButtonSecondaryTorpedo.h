// The side torpedo tubes' button: a tap on an enemy makes it their target (a second
// tap lets it go, a tap on open sea aims at the point), a click on the selected
// button fires. Its cross is blue and turns the other way. Owned by the weapon pad;
// engine thread.
#pragma once

#include "battle/view/UIWeaponButtonTurret.h"

class UIWeaponButtonSecondaryTorpedo : public UIWeaponButtonTurret {
public:
    static constexpr const char* kIconFrame = "ui_weapon_torpedo.png";
    static constexpr int kReadyVoice = 54;
    static constexpr int kFireVoice = 2;
    static constexpr float kFireVoiceGuard = 10.0f;

    EWeaponClass getWeaponClass() const override { return WEAPON_CLASS_SECONDARY_TORPEDO; }
    using UIWeaponButtonTurret::init;
    bool init() override;
    void setTargetPoint(const engine::Vec2& point) override;
    void touchAction() override;
    void handleNewReadyCount(int count) override;

protected:
    friend class UIWeaponButton;
    UIWeaponButtonSecondaryTorpedo() = default;
};
