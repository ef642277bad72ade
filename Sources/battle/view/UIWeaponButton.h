// The common base of the weapon pad's round toggle buttons: the off and on faces,
// a radial bar, and the operations the pad and the battlefield tap call on the
// selected button. For now only the base, its factory for the aircraft, restore,
// air-strike and nuclear buttons and a do-nothing default of every operation; the
// turret family (guns, torpedoes, mines, hedgehog, anti-air) is not built and the
// factory gives null for those classes. Owned by the weapon pad; engine thread.
#pragma once

#include "foundation/EWeaponClass.h"
#include "ui/ButtonToggle.h"

#include <new>

namespace engine {
class ProgressTimer;
}

class BattleScene;

class UIWeaponButton : public ButtonToggle {
public:
    static constexpr const char* kFrameOff = "ui_weapon_off.png";
    static constexpr const char* kFrameOn = "ui_weapon_on.png";
    static constexpr const char* kFrameBar = "ui_weapon_bar.png";

    // The button of a weapon class, autoreleased; null for a class without one.
    static UIWeaponButton* create(BattleScene* scene, EWeaponClass weaponClass);
    // A given kind of button, autoreleased, or null.
    template <typename T> static T* create(BattleScene* scene) {
        auto* button = new (std::nothrow) T();
        if (button) {
            button->scene = scene;
        }
        if (button && button->init()) {
            button->autorelease();
            return button;
        }
        delete button;
        return nullptr;
    }

    void setToggleState(bool on) override { ButtonToggle::setToggleState(on); }
    virtual EWeaponClass getWeaponClass() const { return WEAPON_CLASS_LAND; }
    virtual void setTargetPoint(const engine::Vec2& /*worldPoint*/) {}
    virtual void touchAction() {}
    virtual void touchActionLong() {}
    void update(float /*dt*/) override {}

    BattleScene* getScene() const { return scene; }
    engine::ProgressTimer* getProgressBar() const { return progressBar; }

protected:
    using ButtonToggle::init;
    UIWeaponButton() = default;
    bool init() override;

    BattleScene* scene = nullptr;
    engine::ProgressTimer* progressBar = nullptr;
};
