// The harbour fleet screen: the player sets up the raid fleet ("marauders") and the
// harbour's defence fleet ("defenders") of the active captain on their six positions,
// with the ship models standing on them over animated water, picks ships for a position
// from a sliding row of his free ships, refuels the shown fleet, opens the harbour
// battle log and the defence weapons, and sails with three marauders or more to the
// located-harbours list. The models live in a battle scene of its own on the map
// "menu_ha", whose 3D world, fog of war and HUD are hidden. The picker and its ship
// buttons are built in MenuHarbourFleetPicker.cpp.
// Engine thread; reference-counted node owned by the scene graph.
#pragma once

#include "foundation/Variant.h"
#include "screens/harbour/FleetPage.h"
#include "ui/MenuSceneLayer.h"

#include <vector>

namespace engine {
class Label;
class Node;
class Sprite;
namespace ui {
class ScrollView;
}
} // namespace engine

class BattleScene;
class ButtonSimple;
class ButtonStart;
class ButtonToggle;
class MenuLayoutBoxHorizontal;
class Ship;

class MenuHarbourFleet : public MenuSceneLayer {
public:
    static constexpr Type kType = 19;
    static constexpr const char* kBattleMap = "menu_ha";
    static constexpr const char* kBattleLogName = "battleLog";
    static constexpr const char* kRefuelPopupName = "refuelPopup";
    // Dialogs sit above the screen's furniture, the picker above the fleets.
    static constexpr int kDialogZ = 15;
    static constexpr int kPickerZ = 10;
    // Sailing takes at least this many marauders.
    static constexpr int kMinMaraudersToSail = 3;
    // A marauder below this much fuel, or worn this far, keeps the fleet in harbour.
    static constexpr int kSailFuelPercent = 5;
    static constexpr int kSailConditionPercent = 19;
    // Refuelling all is offered from this cost on.
    static constexpr int kMinRefuelCost = 10;
    // The picker's band stands this high over the work area's bottom edge.
    static constexpr float kPickerBandHeight = 240.0f;
    static constexpr float kPickerSlideSeconds = 1.0f;
    static constexpr float kPickerInPeriod = 10.0f;
    static constexpr float kPickerOutPeriod = 1.0f;

    // The open harbour fleet screen, or null.
    static MenuHarbourFleet* _instance;

    // Autoreleased, or null.
    static MenuHarbourFleet* create();
    // Without init(): what the account and the session need of an open screen.
    MenuHarbourFleet();
    ~MenuHarbourFleet() override;
    std::string getDescription() const override;
    MenuHarbourFleet(const MenuHarbourFleet&) = delete;
    MenuHarbourFleet& operator=(const MenuHarbourFleet&) = delete;

    bool init() override;
    bool backButtonPressed() override;
    bool onTouchBegan(engine::Touch* touch, engine::Event* event) override;

    // Shows the count of harbour battles not yet seen on the battle-log button.
    void handleFinishHarbourOnlineBattle();

    // ---- The fleets.
    void updateFleetSlots(FleetType type);
    void setCurrentFleetPage(FleetType type);
    void updateBtnRefuelAll();
    void setMarauderShip(int position, int shipID);
    void setDefenderShip(int position, int shipID);
    void setBtnSlotSelected(ButtonSimple* button);
    FleetPage* getPage(FleetType type) const;

    // ---- The ship picker (MenuHarbourFleetPicker.cpp).
    void showScrollWithShips();
    void hideScrollWithShips();
    // The shown picker's panel stands at the work area's bottom edge.
    bool isScrollWithShipsShown() const;
    void updateShipsInScroll(int line);
    void createShipsInScroll(const std::vector<int>& classes);
    ButtonSimple* createShipButton(int shipID, const std::string& name);
    // The skill icon of an account ship with its level, or null when its class has
    // no skills or its equipment unlocks none with an icon. Autoreleased.
    static engine::Sprite* createPlayerShipSkillIcon(int shipID);
    // The ship classes the picker offers for a line (clamped to 1..3).
    static const std::vector<int>& getLineShipClasses(int line);

    // ---- Taps.
    void btnSailTouched(engine::Ref* sender);
    void btnBattleLogTouched(engine::Ref* sender);
    void btnDefenceWeaponsTouched(engine::Ref* sender);
    void btnRefuelAllTouched(engine::Ref* sender);
    void btnDoRefuelAllTouched();
    void btnFleetTouched(engine::Ref* sender);
    void btnFleetSlotTouched(engine::Ref* sender);
    void btnShipInScrollTouched(engine::Ref* sender);
    void btnFleetShipTouched(Ship* ship);

    // What the pages place themselves by.
    BattleScene* getBattleScene() const { return battleScene; }
    const engine::Vec2& getLayerCentre() const { return _centre; }
    float getScreenScale() const { return _scale; }
    const engine::Rect& getWorkArea() const { return _workArea; }

    std::vector<FleetPage*> pages;
    FleetPage* currentPage = nullptr;
    ButtonSimple* selectedSlotButton = nullptr;
    BattleScene* battleScene = nullptr;
    engine::Label* titleLabel = nullptr;
    engine::Node* shipPanel = nullptr;
    engine::ui::ScrollView* shipScroll = nullptr;
    MenuLayoutBoxHorizontal* shipBox = nullptr;
    ButtonToggle* attackToggle = nullptr;
    ButtonToggle* defenceToggle = nullptr;
    ButtonSimple* defenceWeaponsButton = nullptr;
    ButtonSimple* battleLogButton = nullptr;
    engine::Node* refuelHolder = nullptr;
    ButtonSimple* refuelButton = nullptr;
    engine::Label* refuelLabel = nullptr;
    ButtonStart* sailButton = nullptr;

private:
    friend class MenuSceneLayer;

    void createBattleScene();
    void createFleetPages();
    void createScrollWithShips();
    void createTopBar();
    void createLeftColumn();
    void createRefuelHolder();
    void createFleetToggles();
    bool canMaraudersSail() const;
    void handleRequestHarbourLocks(const VariantMap& reply);
    void handleRequestHarbourBattles(const VariantMap& reply);
};
