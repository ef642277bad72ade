// One weapon of the player's ship as a round toggle button of the weapon pad: the
// base of the turret, aircraft, restore and strike buttons, and their factory. The
// pad alone sets the toggle state (a tap does not flip it); a tap on the sea reaches
// the selected button's `setTargetPoint`, a click on it its `touchAction`, a long
// touch its `touchActionLong`. Created and owned by the weapon pad, rebuilt with it;
// engine thread.
#pragma once

#include "foundation/EWeaponClass.h"
#include "ui/ButtonToggle.h"

#include <new>
#include <string>

namespace engine {
class ProgressTimer;
class Sprite;
} // namespace engine
class BattleScene;
class Ship;

class UIWeaponButton : public ButtonToggle {
public:
    static constexpr const char* kOffFrame = "ui_weapon_off.png";
    static constexpr const char* kOnFrame = "ui_weapon_on.png";
    static constexpr const char* kBarFrame = "ui_weapon_bar.png";
    static constexpr const char* kHeavyClickSound = "sounds/ui/heavy_button_click.ogg";
    // Mode messages are shown in white at this size.
    static constexpr int kMessageFontSize = 18;

    // The button of a weapon class, autoreleased, or null for a class without one.
    static UIWeaponButton* create(BattleScene* scene, EWeaponClass weaponClass);
    // A given kind of button, autoreleased, or null when its init fails.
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

    void setToggleState(bool on) override;
    virtual EWeaponClass getWeaponClass() const = 0;
    virtual void setTargetPoint(const engine::Vec2& point);
    virtual void touchAction();
    virtual void touchActionLong();

    using ButtonToggle::init;
    bool init() override;
    void update(float dt) override;

    engine::ProgressTimer* getProgressBar() const { return progressBar; }

    // Whether a tap on the sea steers the ship instead of aiming: battleships and
    // carriers always aim, other ships unless the player switched simple movement off.
    static bool isSimpleMove(const Ship* ship);
    // The frame's sprite, or an empty one when the atlas lacks the frame.
    static engine::Sprite* createFrameSprite(const std::string& frame);
    // The red radial bar of a weapon or item button, full to `percent`.
    static engine::ProgressTimer* createRadialBar(float percent);

protected:
    UIWeaponButton() = default;

    // The player's ship, or null.
    Ship* getPlayerShip() const;
    // A mode line on the HUD's message ribbons.
    void showMessage(const std::string& text) const;

    BattleScene* scene = nullptr;
    engine::ProgressTimer* progressBar = nullptr;
};
