// The button of one class of the ship's mounts: how many of them have reloaded, a
// radial bar of the best aimed mount's reload, a marker where the class aims (it
// bounces when the aim jumps) and a turning cross on the class's target ship. The
// marker and the cross lie in the battle scene's world layer and leave it with the
// button. Created by the weapon pad through the factory; engine thread.
#pragma once

#include "battle/view/UIWeaponButton.h"

namespace engine {
class Label;
class Sprite;
} // namespace engine
class GuiTargetShipIndicator;

class UIWeaponButtonTurret : public UIWeaponButton {
public:
    // Marker and cross depths in the world layer.
    static constexpr int kTargetPointZ = 2;
    static constexpr int kTargetShipZ = 9;
    // The marker bounces when the aim moves further than this at once.
    static constexpr float kMarkerJump = 30.0f;
    static constexpr float kMarkerScale = 0.5f;
    static constexpr float kMarkerBounceSeconds = 0.5f;
    static constexpr int kMarkerBounceTag = 7;
    static constexpr uint8_t kMarkerDimOpacity = 120;
    static constexpr const char* kTargetPointFrame = "ui_target_point.png";
    static constexpr const char* kAutoFrame = "ui_weapon_auto.png";

    // What the class's mounts report in one frame.
    struct ReadyState {
        int count = 0;
        bool anyAimed = false;
        float bestReload = 0.0f;
    };

    ~UIWeaponButtonTurret() override;

    using UIWeaponButton::init;
    virtual bool init(const std::string& iconFrame);
    virtual void handleNewReadyCount(int count);

    void setVisible(bool visible) override;
    void setTargetPoint(const engine::Vec2& point) override;
    void touchAction() override;
    void update(float dt) override;

    ReadyState getReadyCount() const;
    void createTargetPointIcon(const std::string& frame);

    int getReadyCountShown() const { return readyCount; }
    engine::Label* getReadyLabel() const { return readyLabel; }
    engine::Sprite* getTargetPointIcon() const { return targetPointIcon; }
    engine::Sprite* getAutoMark() const { return autoMark; }
    GuiTargetShipIndicator* getTargetShipIndicator() const { return targetShipIndicator; }

protected:
    UIWeaponButtonTurret() = default;

    void updateTargetPointIcon();
    void updateTargetShip();
    void updateReadyState();
    // The class's voice line when its first mount has just reloaded.
    void playFirstReloadVoice(int voice) const;
    // A tap on the sea as the guns' automatic aim takes it: a tap on an enemy makes it
    // the target, a second tap on it lets it go, a tap on open sea without a target aims
    // at the point. True when the class had no target and now has one.
    bool setTargetShipByTouch(const engine::Vec2& point);
    // Flips a salvo option, shows it on the mark and says so on the HUD.
    void toggleSalvoMode(const std::string& optionKey, const std::string& messageKey);

    GuiTargetShipIndicator* targetShipIndicator = nullptr;
    engine::Sprite* targetPointIcon = nullptr;
    int readyCount = 0;
    bool anyAimed = false;
    float bestReload = 0.0f;
    engine::Label* readyLabel = nullptr;
    engine::Sprite* autoMark = nullptr;
};
