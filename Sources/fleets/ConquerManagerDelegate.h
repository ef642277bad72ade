// The observer base of the conquest war: a screen that shows countries, cities, their
// defenders, wars or pillages derives from it and overrides the changes it shows. It
// is registered with ConquerManager from its construction to its destruction, so the
// manager never calls one that is gone. Each change names its reason (the command or
// push that caused it) and its sender (the acting player, 0 for the server). No data
// of its own. Engine thread only.
#pragma once

#include "foundation/Variant.h"

#include <string>

class ConquerManagerDelegate {
public:
    virtual ~ConquerManagerDelegate();

    virtual void cwCountryChanged(int countryID, const std::string& reason, int senderID);
    virtual void cwCityChanged(int countryID, int cityID, const std::string& reason, int senderID);
    virtual void cwCityDefenderShipChanged(int countryID, int cityID, int playerID, const VariantMap& defenderShip,
                                           const std::string& reason, int senderID);
    virtual void cwCityDefenderShipsChanged(int countryID, int cityID, const VariantVector& defenderShips,
                                            const std::string& reason, int senderID);
    virtual void cwWarChanged(const VariantMap& war, const std::string& reason, int senderID);
    virtual void cwPillageChanged(const VariantMap& pillage, const std::string& reason, int senderID);

protected:
    ConquerManagerDelegate();
    ConquerManagerDelegate(const ConquerManagerDelegate& other);
    ConquerManagerDelegate& operator=(const ConquerManagerDelegate&) { return *this; }
};
