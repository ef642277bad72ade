// The conquest-war manager: the countries and cities of the conquest war with their
// owning fleets, the current wars and pillages, and its copy of the fleets they name.
// For now the parts the account model, the harbour and the shipyard ask: whether one
// of the player's ships defends a city and which city that is, whether a fleet or a
// city is at war or pillaging, how long until a fleet's next war battle, and the fleet
// copies the fleet model refreshes. Withdrawing the player's defender ship from a city
// is only remembered (getLastCityDefenderPlayerShip): the command, its checks and the
// answering push are missing. One instance, created on first use and kept to the end
// of the process. Engine thread only.
#pragma once

#include "foundation/GameServerDelegate.h"
#include "foundation/Variant.h"

#include <functional>

class ConquerManager : public GameServerDelegate {
public:
    static ConquerManager* getInstance();
    // Test only: destroys the instance.
    static void destroyInstance();

    // Whether one of the player's own ships defends a city of the war state held.
    bool isCityDefenderPlayerShip(int shipID) const;
    // The first country and city whose defenders hold any entry with that ship id;
    // false with both set to 0 when none does.
    bool findCityDefenderShipCountryAndCity(int shipID, int& countryID, int& cityID) const;

    // What setCityDefenderPlayerShip was last asked; all 0 before.
    struct CityDefenderRequest {
        int countryID = 0;
        int cityID = 0;
        int shipID = 0;
    };
    // Places the player's ship in a city's defence; ship 0 withdraws it.
    void setCityDefenderPlayerShip(int countryID, int cityID, int shipID);
    const CityDefenderRequest& getLastCityDefenderPlayerShip() const { return _lastCityDefenderRequest; }

    // Takes the war state the server sends: countries, wars, pillages and fleets.
    void onConquerWarState(const VariantMap& reply);

    // ---- Fleets, keyed by their id as decimal text.
    // Null when the fleet is not known.
    const VariantMap* getClan(int clanID) const;
    // Stores the fleet map under its "ID", inserting or replacing.
    void updateClan(const VariantMap& clan);

    // ---- Wars and pillages.
    // The fleet attacks in one, or owns a city one attacks.
    bool isClanInWar(int clanID) const;
    bool isClanInPillage(int clanID) const;
    // A war attacks that city.
    bool isCityInWar(int cityID) const;
    // Seconds to the soonest battle of the pending wars (state 0) the fleet attacks in
    // or defends a city against; 0 for fleet 0 and when there is none.
    int getTimeToSoonerWar(int clanID) const;

private:
    ConquerManager() = default;

    // The owning fleet of a city; 0 when no country holds it.
    int getCityClanID(int cityID) const;
    // The first city of any country held that `matches`; null when none does.
    const VariantMap* findCity(const std::function<bool(const VariantMap&)>& matches) const;
    bool isClanIn(const VariantVector& attacks, int clanID) const;
    static bool hasDefenderShip(const VariantMap& city, int shipID);

    static ConquerManager* _instance;

    VariantVector _countries;
    VariantVector _wars;
    VariantVector _pillages;
    VariantMap _clans;
    CityDefenderRequest _lastCityDefenderRequest;
};
