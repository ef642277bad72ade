// The management screen of a city the player's fleet owns (screen type 25): its
// level, tax, manager and owner, the time it stays protected, the fleet's daily battle
// window in the device's hours, its stores with their production, its defender ships
// by class and the player's own defender ship. The fleet head appoints the manager;
// the manager upgrades the city, moves its stores to the fleet, switches the
// conversion into debris or crew points and opens the defence screen; every member
// picks his own defender ship. All it shows comes from ConquerManager's copy and every
// change is one of its commands, whose answers come back through the observer calls.
// The tax amount and the store rows are static rules that need no node. Engine
// thread; reference-counted node owned by the scene graph.
#pragma once

#include "engine/Types.h"
#include "fleets/ConquerManagerDelegate.h"
#include "foundation/Variant.h"
#include "ui/MenuPsdSceneLayer.h"

#include <string>
#include <vector>

namespace engine {
class Node;
namespace ui {
class Widget;
}
} // namespace engine

class MenuCWManagement : public MenuPsdSceneLayer, public ConquerManagerDelegate {
public:
    static constexpr Type kType = 25;
    static constexpr const char* kLayout = "menu_psd/menu_cw_management.xml";
    static constexpr const char* kUnlockScheduleKey = "updateTimeToUnlockCity";
    static constexpr float kUnlockSeconds = 1.0f;
    static constexpr int kPopupZ = 15;
    static constexpr float kIconSize = 48.0f;
    static constexpr float kStoreSpacing = 5.0f;
    static constexpr const char* kButtonManager = "#button_manager";
    static constexpr const char* kButtonUpgrade = "#button_upgrade";
    static constexpr const char* kButtonDistribution = "#button_distribution";
    static constexpr const char* kButtonConversion = "#button_conversion";
    static constexpr const char* kButtonShip = "#button_ship";
    static constexpr const char* kButtonDefence = "#button_defence";
    static const engine::Color4B kGain;
    static const engine::Color4B kLoss;

    // The screen that is open, or null.
    static MenuCWManagement* _instance;
    // The country and city shown last, which a rebuilt stack reopens.
    static int _lastCountryID;
    static int _lastCityID;

    // The part of a production the tax adds (positive) or takes (negative), truncated
    // toward zero.
    static int getTaxAmount(int production, int taxPercent);

    // What one store node shows.
    struct StoreRow {
        std::string node;
        int stored;
        int capacity;
        int production;
    };
    // The six stores of a city (its map in the war state) at the level row's
    // capacities and production; debris and crew points produce only while the city
    // converts into them.
    static std::vector<StoreRow> getStoreRows(const VariantMap& city, const VariantMap& levelRow);
    // Every one of the fleet's six resources is at or above its capacity in the fleet
    // level row.
    static bool isClanStoreFull(const VariantMap& clan, const VariantMap& clanLevelRow);
    static bool isCityStoreEmpty(const VariantMap& city);

    // Fills a store node: stored and capacity, the production with the tax's part
    // and the fill bar.
    static void setStoreItemParams(engine::Node* node, int stored, int capacity, int production, int taxPercent);
    // Shows a defender entry on a ship button, or its "NOTSELECTED" face without one.
    static void setMemberButtonShip(engine::Node* button, const VariantMap* entry);

    // Autoreleased, or null when the layout cannot be loaded.
    static MenuCWManagement* create(int countryID, int cityID);
    ~MenuCWManagement() override;
    std::string getDescription() const override;

    using MenuPsdSceneLayer::init;
    bool init() override;
    void buttonPsdTapped(engine::Ref* sender) override;
    void cwCityChanged(int countryID, int cityID, const std::string& reason, int senderID) override;
    void cwCityDefenderShipsChanged(int countryID, int cityID, const VariantVector& defenderShips,
                                    const std::string& reason, int senderID) override;

    void updateInfo();
    void updateTopInfo();
    void updateTimeToUnlockCity();
    void updateTimeZone();
    void updateStore();
    void updateCityDefenderShips();
    void updateButtons();

    int getCountryID() const { return _countryID; }
    int getCityID() const { return _cityID; }
    int getCityLevel() const { return _cityLevel; }

private:
    friend class MenuSceneLayer;
    explicit MenuCWManagement(int countryID, int cityID);

    engine::Node* findNode(const std::string& name) const;
    engine::ui::Widget* findButton(const std::string& name) const;
    void updateTopManager(engine::Node* button);
    void updateTopFleet(engine::Node* button);
    void updateTopCity(engine::Node* top);
    // Adds a popup at z 15 on the topmost node.
    static void openOnTopmost(engine::Node* popup);
    void btnManagerTapped();
    void btnUpgradeTapped();
    void btnDistributionTapped();
    void btnConversionTapped();
    void btnShipTapped();
    void btnDefenceTapped();

    int _countryID;
    int _cityID;
    int _cityLevel = 1;
    VariantMap _levelData;
    engine::Node* _level = nullptr;
    engine::Node* _tax = nullptr;
    engine::Node* _timeAttack = nullptr;
    engine::Node* _time = nullptr;
    engine::ui::Widget* _buttonManager = nullptr;
    engine::ui::Widget* _buttonUpgrade = nullptr;
    engine::ui::Widget* _buttonDistribution = nullptr;
    engine::ui::Widget* _buttonConversion = nullptr;
    engine::ui::Widget* _buttonShip = nullptr;
    engine::ui::Widget* _buttonDefence = nullptr;
};
