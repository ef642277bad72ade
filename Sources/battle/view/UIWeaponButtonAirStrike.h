// The air-strike button of the weapon pad's item row: a one-shot support weapon
// with a cooldown. While charging it shows the time left; once charged a tap on the
// sea marks the target (a marker with the strike's radius on the sea) and a tap on
// the button sends the strike to the controller. The nuclear button shares all of
// it with its own charge, circles and command. Owned by the weapon pad; engine
// thread.
#pragma once

#include "battle/view/UIWeaponButton.h"

#include <vector>

namespace engine {
class Label;
class Sprite;
} // namespace engine

class ComponentFireControl;
class Ship;

class UIWeaponButtonAirStrike : public UIWeaponButton {
public:
    // 0 not available, 1 charging, 2 charged (choose a target), 3 target chosen.
    enum State { STATE_IDLE = 0, STATE_CHARGING = 1, STATE_CHARGED = 2, STATE_TARGET = 3 };

    static constexpr const char* kIconFrame = "ui_weapon_air_strike.png";
    static constexpr const char* kTargetFrame = "ui_target_point.png";
    static constexpr int kVoiceCharged = 13;
    static constexpr int kVoiceConfirm = 31;
    // The marker bounces when the target jumps further than this.
    static constexpr float kMarkerJump = 30.0f;
    static constexpr int kCircleSegments = 36;
    static constexpr int kZMarker = 2;

    EWeaponClass getWeaponClass() const override { return WEAPON_CLASS_AIR_STRIKE; }
    void setToggleState(bool on) override;
    void setVisible(bool visible) override;
    void setTargetPoint(const engine::Vec2& worldPoint) override;
    void touchAction() override;
    void update(float dt) override;
    ~UIWeaponButtonAirStrike() override;

    State getState() const { return state; }
    void setState(State next);
    const engine::Vec2& getTargetPoint() const { return targetPoint; }
    engine::Sprite* getTargetPointIcon() const { return targetPointIcon; }
    engine::Label* getTimerLabel() const { return timerLabel; }
    engine::Label* getSelectTargetLabel() const { return selectTargetLabel; }
    engine::Label* getConfirmLabel() const { return confirmLabel; }

protected:
    friend class UIWeaponButton;
    using UIWeaponButton::init;
    UIWeaponButtonAirStrike() = default;
    bool init() override;

    // What tells this kind of strike apart.
    virtual const char* getIconFrame() const { return kIconFrame; }
    virtual float getChargeFraction(const ComponentFireControl* fire) const;
    virtual float getSecondsLeft(const ComponentFireControl* fire) const;
    virtual std::vector<float> getRadii() const { return {500.0f}; }
    virtual bool isHiddenWhenSubmerged() const { return true; }
    virtual void sendStrike(const engine::Vec2& worldPoint) const;

private:
    void createTargetPointIcon(const char* frame);
    void updateTargetPointIcon();
    void showTimer(float seconds);
    Ship* getPlayerShip() const;

    engine::Sprite* targetPointIcon = nullptr;
    engine::Label* timerLabel = nullptr;
    engine::Label* selectTargetLabel = nullptr;
    engine::Label* confirmLabel = nullptr;
    State state = STATE_IDLE;
    engine::Vec2 targetPoint;
};
