// One deck slot of a carrier, as a button of the weapon column: it launches a
// squadron of a chosen plane kind (a fan of choices when the deck holds several),
// sends it to a ship, a point or a floating box, recalls it on a long touch, and
// shows the slot's state by the bar's colour, the planes by a badge and the target
// ship by a marker on the sea. Scouts, fighters, torpedo and dive bombers have a
// picture and a squadron size; transports and heavy bombers have neither and get no
// button. Owned by the weapon pad; engine thread.
#pragma once

#include "battle/view/UIWeaponButton.h"

#include <vector>

namespace engine {
class Label;
class Sprite;
} // namespace engine

class Ship;

class UIWeaponButtonAircraft : public UIWeaponButton {
public:
    static constexpr int kEmptySlot = 11;
    // The kinds with a picture and a squadron size.
    static constexpr int kShownTypes = 4;
    static constexpr const char* kEmptyFrame = "ui_aircraft_empty.png";
    static constexpr const char* kMarkerFrame = "ui_ship_select.png";
    static constexpr const char* kBadgeFrame = "menu_button_label.png";
    static constexpr const char* kMenuName = "layout";
    static constexpr const char* kBadgeName = "label";
    static constexpr float kMenuStep = 100.0f;
    static constexpr float kMenuSeconds = 0.5f;

    // The picture of a plane kind; null for a kind without one.
    static const char* getTypeFrame(int type);

    EWeaponClass getWeaponClass() const override { return WEAPON_CLASS_AIRCRAFT; }
    void setToggleState(bool on) override;
    void setTargetPoint(const engine::Vec2& worldPoint) override;
    void touchAction() override;
    void touchActionLong() override;
    void update(float dt) override;
    ~UIWeaponButtonAircraft() override;

    void setSlot(int index);
    int getSlot() const { return slot; }
    void createAircrafts(int type);
    void createAdditionalTypesMenu(const std::vector<int>& types);
    void hideAdditionalTypesMenu();
    void touchAdditional(engine::Ref* button);
    void setCountNumber(int count);
    void clearCountNumber();
    void btnCommandWeaponTapped(engine::Ref* sender);

    int getAircraftType() const { return aircraftType; }
    int getAircraftCount() const { return aircraftCount; }
    int getSlotState() const { return slotState; }
    int getTargetShipID() const { return targetShipID; }
    int getTargetBoxID() const { return targetBoxID; }
    int getShownCount() const { return shownCount; }
    engine::Sprite* getTypeIcon() const { return typeIcon; }
    engine::Sprite* getTargetMarker() const { return targetMarker; }
    engine::Label* getSlotLabel() const { return slotLabel; }

protected:
    friend class UIWeaponButton;
    using UIWeaponButton::init;
    UIWeaponButtonAircraft() = default;
    bool init() override;

private:
    void createAircraftTypeEmpty();
    void setTypeIcon(const char* frame);
    void updateTargetShip();
    void slotStateChanged(int state);
    bool isAirborne() const;
    Ship* findPlayerShip() const;
    std::vector<int> getAvailableTypes(const Ship* ship);

    int slot = 0;
    engine::Sprite* typeIcon = nullptr;
    int aircraftCount = 0;
    engine::Label* slotLabel = nullptr;
    int aircraftType = 0;
    int slotState = kEmptySlot;
    int targetShipID = -1;
    int targetBoxID = -1;
    engine::Sprite* targetMarker = nullptr;
    Ship* playerShip = nullptr;
    int shownCount = 0;
    engine::Color3B badgeColour{0, 0, 0};
    // The kinds on deck without a button have been logged.
    bool hiddenTypesLogged = false;
};
