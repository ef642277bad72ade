// One restore slot of a repair ship, as a button of the weapon column: a tap on an
// allied ship gives the slot that ship to mend, a long touch stops it; the bar shows
// the slot's cycle in the slot's colour, the label the ship's supply, and a marker
// on the sea the ship being mended while the button is selected. Owned by the
// weapon pad; engine thread.
#pragma once

#include "battle/view/UIWeaponButton.h"

namespace engine {
class Label;
class Sprite;
} // namespace engine

class Ship;

class UIWeaponButtonRestore : public UIWeaponButton {
public:
    static constexpr const char* kIconFrame = "ui_weapon_restore.png";
    static constexpr const char* kMarkerFrame = "ui_ship_select.png";
    static constexpr int kZMarker = 9;

    EWeaponClass getWeaponClass() const override { return WEAPON_CLASS_RESTORE; }
    void setToggleState(bool on) override;
    void setTargetPoint(const engine::Vec2& worldPoint) override;
    void touchAction() override;
    void touchActionLong() override;
    void update(float dt) override;
    ~UIWeaponButtonRestore() override;

    void setSlot(int index) { slot = index; }
    int getSlot() const { return slot; }
    int getTargetShipID() const { return targetShipID; }
    engine::Sprite* getTargetMarker() const { return targetMarker; }
    engine::Label* getSupplyLabel() const { return supplyLabel; }

    // A marker of the world layer for a ship: a sprite of `frame` tinted `tint`,
    // hidden, retained (the caller releases it).
    static engine::Sprite* createShipMarker(BattleScene* scene, const char* frame, const engine::Color3B& tint);
    // Puts `marker` on the ship with `shipID` while `selected` and the ship is not
    // below the surface, else hides it; the ship, or null when it is gone.
    static Ship* placeShipMarker(BattleScene* scene, engine::Sprite* marker, int shipID, bool selected);
    static void releaseShipMarker(engine::Sprite* marker);

protected:
    friend class UIWeaponButton;
    using UIWeaponButton::init;
    UIWeaponButtonRestore() = default;
    bool init() override;

private:
    void updateTargetShip();
    void refreshPlayerShip();
    void showSupply(int supply);

    int slot = 0;
    engine::Sprite* targetMarker = nullptr;
    Ship* playerShip = nullptr;
    int shownSupply = -1;
    engine::Label* supplyLabel = nullptr;
    int targetShipID = -1;
};
