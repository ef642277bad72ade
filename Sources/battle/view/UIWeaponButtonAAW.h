// The anti-aircraft guns' button. Selecting it switches the ship's guns to anti-air
// fire (through the game controller) and shows, for every anti-air mount, a line from
// its sea point up to the height it bursts its shells at, with a marker at each end.
// In manual mode a tap on the sea aims the guns and a click fires them; a long touch
// switches the mode through the options, which call back `setManualAAWMode` through the
// weapon pad. Owned by the weapon pad; engine thread.
#pragma once

#include "battle/view/UIWeaponButtonTurret.h"

#include <vector>

class UIWeaponButtonAAW : public UIWeaponButtonTurret {
public:
    static constexpr const char* kIconFrame = "ui_weapon_aaw.png";
    static constexpr const char* kLineTexture = "menu/menu_air_line_texture.png";
    static constexpr const char* kMarkerFrame = "ui_air_target.png";
    static constexpr int kHeightsZ = 100;
    static constexpr uint8_t kHeightsOpacity = 180;

    ~UIWeaponButtonAAW() override;

    EWeaponClass getWeaponClass() const override { return WEAPON_CLASS_ANTI_AIR; }
    using UIWeaponButtonTurret::init;
    bool init() override;
    void setVisible(bool visible) override;
    void setToggleState(bool on) override;
    void setTargetPoint(const engine::Vec2& point) override;
    void touchAction() override;
    void touchActionLong() override;
    void update(float dt) override;

    void setManualAAWMode(bool manual);
    bool isManualMode() const { return manualMode; }

    void createTurretHeights();
    void updateTurretHeights();
    const std::vector<engine::Sprite*>& getHeightLines() const { return heightLines; }
    const std::vector<engine::Sprite*>& getAirMarkers() const { return airMarkers; }
    const std::vector<engine::Sprite*>& getSeaMarkers() const { return seaMarkers; }

protected:
    friend class UIWeaponButton;
    UIWeaponButtonAAW() = default;

private:
    void deleteTurretHeights();
    void showTurretHeights(bool visible);

    std::vector<engine::Sprite*> heightLines;
    std::vector<engine::Sprite*> airMarkers;
    std::vector<engine::Sprite*> seaMarkers;
    bool manualMode = false;
};
