// The HUD's weapon panel, built for the player's current ship: a column of weapon
// buttons at the lower right (one per weapon class the ship carries, the repair ship's
// restore slots, a submarine's depth pad, a carrier's deck slots) and a row of item
// buttons at the lower left (smoke, repair, fireworks, and the air and nuclear strikes
// when the ship has them). Exactly one weapon button is selected; a tap on the sea goes
// to it. It also draws an aim line on the sea from every mount of the ship, coloured by
// aim and reload. Rebuilt from scratch whenever the player's ship changes; child of the
// HUD; engine thread.
#pragma once

#include "engine/Node.h"
#include "foundation/EWeaponClass.h"

#include <array>
#include <string>
#include <vector>

namespace engine {
class Sprite;
class Texture2D;
} // namespace engine
class BattleScene;
class ButtonSimple;
class ComponentFireControl;
class ComponentTurret;
class DeepPad;
class MenuLayoutBox;
class Ship;
class UIWeaponButton;
class UIWeaponButtonAircraft;

class GuiWeaponPad : public engine::Node {
public:
    static constexpr float kBoxSpacing = -20.0f;
    static constexpr int kAimLineZ = 2;
    static constexpr float kLineHeight = 8.0f;
    static constexpr const char* kAimLineTexture = "menu/menu_aim_line_texture.png";
    // Smoke, repair and fireworks wait for their cooldown to be over.
    static constexpr float kReadyPercent = 100.0f;
    // The crew repairs only a ship below this share of its health.
    static constexpr float kRepairBelowHealth = 0.75f;
    static constexpr uint8_t kTransparentOpacity = 50;
    static constexpr uint8_t kSelectedLineOpacity = 205;
    static constexpr uint8_t kOtherLineOpacity = 77;

    static GuiWeaponPad* create(BattleScene* scene);
    ~GuiWeaponPad() override;

    // Rebuilds the panel for the current player's ship; hidden while there is none.
    void setPlayerShip();
    // Every frame from the HUD: the aim lines, a rebuild when the ship changed, the items.
    void updateWeapons();
    // A tap on the sea for the selected button, when it is shown.
    void setTargetPoint(const engine::Vec2& point);
    // The selected button's class; 0 when none is selected.
    int getSelectedWeaponClass() const;
    UIWeaponButton* getSelectedButton() const { return selectedButton; }

    // Click and long-touch handlers of every weapon button.
    void touchWeapon(UIWeaponButton* button);
    void touchWeaponLong(UIWeaponButton* button);
    void touchSmoke();
    void touchRepair();
    void touchFireworks();

    void setTransparent(bool on);
    bool isTransparent() const { return transparent; }
    void setVisible(bool visible) override;
    void showWeaponButtons(bool visible);
    void showAirButtons(bool visible);
    void showToolButtons(bool visible);
    // The tutorial keeps the item buttons hidden while this is off.
    void setToolsEnabled(bool enabled) { toolsEnabled = enabled; }
    bool isToolsEnabled() const { return toolsEnabled; }

    // The options' switches, passed to the main gun and anti-air buttons.
    void setManualPrimaryGunMode(bool manual);
    void setManualAAWMode(bool manual);
    // The main gun and anti-air buttons' modes; false without the button.
    bool isManualPrimaryGunMode() const;
    bool isManualAAWMode() const;

    int getShipID() const { return shipID; }
    // The submarine's depth dial; null for other ships.
    DeepPad* getDeepPad() const { return deepPad; }
    // The button of a class 0 to 12, or null.
    UIWeaponButton* getWeaponButton(int weaponClass) const;
    const std::vector<UIWeaponButtonAircraft*>& getAircraftButtons() const { return aircraftButtons; }
    ButtonSimple* getSmokeButton() const { return smokeButton; }
    ButtonSimple* getRepairButton() const { return repairButton; }
    ButtonSimple* getFireworksButton() const { return fireworksButton; }
    MenuLayoutBox* getItemBox() const { return itemBox; }
    MenuLayoutBox* getWeaponBox() const { return weaponBox; }
    const std::vector<engine::Sprite*>& getTurretLines() const { return turretLines; }

    // The building steps of `setPlayerShip`.
    void createWeaponButtons();
    void createRestoreButtons();
    void createAirplaneButtons();
    ButtonSimple* createItemButton(const std::string& iconFrame);
    UIWeaponButton* createWeaponButton(EWeaponClass weaponClass);
    UIWeaponButton* createWeaponButtonTurret(EWeaponClass weaponClass);
    void createTurretLines();
    void deleteTurretLines();
    void updateTurretLines();

    // A line texture that repeats along its width, or null when it is missing; and a
    // line sprite of it, 100 long, anchored at its left end, green.
    static engine::Texture2D* loadLineTexture(const std::string& path);
    static engine::Sprite* createLineSprite(engine::Texture2D* texture);

protected:
    GuiWeaponPad() = default;
    bool init() override;

private:
    Ship* getPlayerShip() const;
    // A submarine below the surface uses no items.
    static bool isSubmerged(const Ship* ship);
    void wireWeaponButton(UIWeaponButton* button);
    ButtonSimple* addItemButton(const char* icon, void (GuiWeaponPad::*handler)(), const char* sound);
    void updateItemButton(ButtonSimple* button, bool shown, float percent, int count);
    void updateItemButtons(const Ship* ship);
    void selectDefaultButton();
    void placeBoxes();
    void updateTurretLine(engine::Sprite* line, const ComponentTurret* turret, const ComponentFireControl* fire,
                          bool simpleMove);

    BattleScene* scene = nullptr;
    MenuLayoutBox* itemBox = nullptr;
    MenuLayoutBox* weaponBox = nullptr;
    UIWeaponButton* selectedButton = nullptr;
    std::array<UIWeaponButton*, kWeaponClassCount> weaponButtons{};
    std::vector<UIWeaponButtonAircraft*> aircraftButtons;
    ButtonSimple* smokeButton = nullptr;
    ButtonSimple* repairButton = nullptr;
    ButtonSimple* fireworksButton = nullptr;
    int shipID = -1;
    std::vector<engine::Sprite*> turretLines;
    bool toolsEnabled = true;
    bool transparent = false;
    DeepPad* deepPad = nullptr;
};
