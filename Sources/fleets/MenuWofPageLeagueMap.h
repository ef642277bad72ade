// The small conquest map of the league screen's Conqueror chapter: the default
// country's cities in their owners' colours with the owners' emblems and names, the
// capital, war and pillage marks, and the button that opens the full conquest map
// (MenuCWCountry) once the Conqueror league has started. Building the page asks the
// server for the conquest-war state; the button stays disabled until that reply has
// arrived. The page follows the conquest war (ConquerManagerDelegate) also while it
// is hidden. Owned by its chapter. Engine thread only.
#pragma once

#include "fleets/ConquerManagerDelegate.h"
#include "fleets/MenuWofPage.h"
#include "foundation/Variant.h"

#include <string>
#include <vector>

namespace engine {
class Ref;
}
class ButtonSimple;

class MenuWofPageLeagueMap : public MenuWofPage, public ConquerManagerDelegate {
public:
    static constexpr const char* kButtonCw = "#button_cw";

    MenuWofPageLeagueMap(MenuWofChapter* chapter, engine::Node* node, ButtonToggle* toggle);

    void prepare() override;
    void cwCountryChanged(int countryID, const std::string& reason, int senderID) override;
    void cwWarChanged(const VariantMap& war, const std::string& reason, int senderID) override;
    void cwPillageChanged(const VariantMap& pillage, const std::string& reason, int senderID) override;

    void btnCwTapped(engine::Ref* sender);
    // Copies the country's city rows again and redraws every city.
    void updateInfo();
    void updateCityWarStatus(int cityID);

    // Null for city 0 or a city without row in the country.
    engine::Node* getCityNode(int cityID) const;
    engine::Node* getCityAreaNode(int cityID) const;
    engine::Node* getCityBorderNode(int cityID) const;
    const VariantMap* getCityData(int cityID) const;

    int getCountryID() const { return _countryID; }
    const std::vector<VariantMap>& getCities() const { return _cities; }
    ButtonSimple* getButtonCw() const { return _btnCw; }

private:
    void handleConquerWarState(const VariantMap& reply);

    int _countryID;
    std::vector<VariantMap> _cities;
    ButtonSimple* _btnCw = nullptr;
};
