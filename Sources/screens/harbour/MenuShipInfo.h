// The popup about a ship the store sells, laid out from "menu_psd/menu_ship_info.xml":
// its picture, name, class, grade and nation, what buying it requires (a captain of
// its nation with the captain level and command-centre level the ship asks for), its
// battle figures, and a buy button that hands the store product to GamePayment once
// the preconditions hold. Opened by the store's ship buttons; keeps a copy of the
// product. Engine thread; reference-counted node owned by the scene graph.
#pragma once

#include "foundation/Variant.h"
#include "ui/MenuPopupPsd.h"

#include <string>

class MenuShipInfo : public MenuPopupPsd {
public:
    static constexpr const char* kLayout = "menu_psd/menu_ship_info.xml";
    static constexpr const char* kBuyButtonName = "#button_buy";
    // Each shows the ship's own integer value of the key it is named after.
    static constexpr const char* kFigureKeys[] = {"XPBonus",
                                                  "PRIMARY_WEAPON_COUNT",
                                                  "SECONDARY_COUNT",
                                                  "DP_Default",
                                                  "AA_Def",
                                                  "OXYGEN_DIVE_TIME",
                                                  "FLIGHTDECK_SCOUTS",
                                                  "FLIGHTDECK_FIGHTERS",
                                                  "FLIGHTDECK_TBOMBERS",
                                                  "FLIGHTDECK_DBOMBERS",
                                                  "FLIGHTDECK_SLOTS",
                                                  "FCS_VIEW_DISTANCE",
                                                  "FCS_CRITICAL_BONUS",
                                                  "FCS_RADAR_RANGE",
                                                  "FCS_SONAR_RANGE",
                                                  "ENGINE_MAX_SPEED",
                                                  "ENGINE_OVER_SPEED",
                                                  "ENGINE_OVER_SPEED_TIME"};
    // The same from the ship's main gun.
    static constexpr const char* kGunKeys[] = {"GameMaxDist", "HEDamage", "TurretType", "ReloadTime"};

    // Autoreleased, or null when the layout cannot be loaded.
    static MenuShipInfo* create(int shipType, const VariantMap& product);
    ~MenuShipInfo() override;
    std::string getDescription() const override;

    using MenuPopupPsd::init;
    virtual bool init(int shipType, const VariantMap& product);
    // "#button_buy" buys; the base handles the rest.
    void buttonPsdTapped(engine::Ref* sender) override;
    // Buys the product when the billing sells it and the account may own the ship;
    // otherwise says why (a message box or a log line) and stays open.
    void btnBuyTapped(engine::Ref* sender);
    static void showShipFlagLayer(engine::Node* node, int nation);

    const VariantMap& getProduct() const { return _product; }

private:
    MenuShipInfo();

    void showRequirements(const VariantMap& ship, int nation);
    void showFigures(const VariantMap& ship);

    VariantMap _product;
};
