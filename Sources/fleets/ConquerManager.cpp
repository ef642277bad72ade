/*
 * Keeps the client's copy of the conquest state and answers questions about countries, cities,
 * fleets, wars and pillages from it. A request leads to onConquerWarState(), which replaces the
 * copy; updateClan() and updateClans() change single fleets in between, and the mutable lookups at
 * the end give updates access to stored entries. The lookups skip entries that are not maps and
 * answer an unknown id with null or a default. Pointers and references they return lead into the
 * copy, so they must not be kept across the next reply. Id 0 stands for no city, fleet or player.
 */
#include "fleets/ConquerManager.h"

#include "engine/SingletonRegistry.h"
#include "foundation/Config.h"
#include "foundation/Helper.h"
#include "foundation/KVLog.h"
#include "foundation/Zarezaduv.h"
#include "player/ClanManager.h"
#include "player/GamePlayer.h"
#include "server/ServerReply.h"

#include <algorithm>
#include <string>

namespace {

// The "State" of a war or pillage whose battle soonestPending() still counts.
constexpr int kPendingState = 0;

GamePlayer* player() { return GamePlayer::getInstance(); }

int playerClanID() { return player()->getClanManager()->getClanID(); }

} // namespace

ConquerManager* ConquerManager::_instance = nullptr;

ConquerManager* ConquerManager::getInstance() {
    if (_instance == nullptr) {
        // `_instance` is still null while the constructor registers the handlers, so nothing
        // called from there may use getInstance(): it would start building a second manager.
        _instance = new ConquerManager();
        engine::SingletonRegistry::noteCreated(&ConquerManager::destroyInstance);
    }
    return _instance;
}

void ConquerManager::destroyInstance() {
    delete _instance;
    _instance = nullptr;
}

ConquerManager::ConquerManager() { registerResponseHandlers(); }

ConquerManager::~ConquerManager() {
    // Clears the pointer only when it names this object, so no dangling instance remains after a
    // delete that does not go through destroyInstance().
    if (_instance == this) {
        _instance = nullptr;
    }
}

// ---- The state.

void ConquerManager::requestConquerWarState(GameServerDelegate* owner, const Callback& callback) {
    GameServer* server = GameServer::getInstance();
    server->sendProfileCommand("requestConquerWarState", VariantMap(), this,
                               [this](const VariantMap& reply) { onConquerWarState(reply); });
    // The owner's handler is an extra beside the manager's own, which stores the reply in either
    // case. Without an owner or a callable callback the request just refreshes the copy.
    if (owner != nullptr && callback) {
        server->addResponseHandler("requestConquerWarState", owner, callback, false);
    }
}

void ConquerManager::onConquerWarState(const VariantMap& reply) {
    // A reply without "countries" is dropped before anything is written, so the previous state
    // stays whole.
    if (!ServerReply::hasKeys("requestConquerWarState", reply, {"countries"})) {
        return;
    }
    _countries = Helper::getMapVector(reply, "countries");
    // The other members are assigned whole, but this map is filled key by key, so locks missing
    // from the new reply would survive without the clear.
    _cityUnlockTimeForFleet.clear();
    for (const Variant& lock : Helper::getMapVector(reply, "citiesUnlockTimeForFleet")) {
        if (lock.getType() == Variant::Type::MAP) {
            // Turns the list into a lookup by city: an entry with "CityID" 12 and "UnlockTime"
            // 5000 becomes [12] = 5000. A later entry for the same city wins.
            _cityUnlockTimeForFleet[Helper::getMapInt(lock.asValueMap(), "CityID")] =
                Helper::getMapInt(lock.asValueMap(), "UnlockTime");
        }
    }
    _wars = Helper::getMapVector(reply, "wars");
    _pillages = Helper::getMapVector(reply, "pillages");
    _clans = Helper::getMapMap(reply, "clans");
}

// ---- Countries and cities.

const VariantMap* ConquerManager::findByInt(const VariantVector& maps, const char* key, int value) {
    // A linear search that returns the first match. The result points into `maps`, so the vector
    // must outlive it and stay unchanged while it is used.
    for (const Variant& entry : maps) {
        if (entry.getType() == Variant::Type::MAP && Helper::getMapInt(entry.asValueMap(), key) == value) {
            return &entry.asValueMap();
        }
    }
    return nullptr;
}

int ConquerManager::timeLeft(int serverTime) { return GameServer::getInstance()->getTimeLeft(serverTime); }

const VariantMap* ConquerManager::getCountry(int countryID) const { return findByInt(_countries, "ID", countryID); }

int ConquerManager::getCountryInt(int countryID, const std::string& key, int defaultValue) const {
    // An unknown country and a missing key both give `defaultValue`, so callers that must tell
    // them apart need getCountry().
    const VariantMap* country = getCountry(countryID);
    return country ? Helper::getMapInt(*country, key, defaultValue) : defaultValue;
}

std::string ConquerManager::getCountryString(int countryID, const std::string& key,
                                             const std::string& defaultValue) const {
    const VariantMap* country = getCountry(countryID);
    return country ? Helper::getMapString(*country, key, defaultValue) : defaultValue;
}

int ConquerManager::getCountryConquerorID(int countryID) const { return getCountryInt(countryID, "ConquerorID", 0); }

const VariantVector* ConquerManager::getCities(int countryID) const {
    const VariantMap* country = getCountry(countryID);
    return country ? &Helper::getMapVector(*country, "Cities") : nullptr;
}

std::vector<int> ConquerManager::getCitiesIDs(int countryID) const {
    std::vector<int> ids;
    if (const VariantVector* cities = getCities(countryID)) {
        for (const Variant& city : *cities) {
            if (city.getType() == Variant::Type::MAP) {
                ids.push_back(Helper::getMapInt(city.asValueMap(), "ID"));
            }
        }
    }
    return ids;
}

// Gives the first city flagged "Capital", or 0 when the country is unknown or has none flagged;
// getCity() turns that 0 into null, so the result can be passed on unchecked.
int ConquerManager::getCapitalCityID(int countryID) const {
    if (const VariantVector* cities = getCities(countryID)) {
        for (const Variant& city : *cities) {
            if (city.getType() == Variant::Type::MAP && Helper::getMapBool(city.asValueMap(), "Capital")) {
                return Helper::getMapInt(city.asValueMap(), "ID");
            }
        }
    }
    return 0;
}

bool ConquerManager::isCityCapital(int countryID, int cityID) const {
    return getCityBool(countryID, cityID, "Capital", false);
}

// The fleet id is compared as given: 0 counts the cities whose "FleetID" is 0, those without an
// owner.
int ConquerManager::getConqueredCityCount(int countryID, int clanID) const {
    int count = 0;
    if (const VariantVector* cities = getCities(countryID)) {
        for (const Variant& city : *cities) {
            if (city.getType() == Variant::Type::MAP && Helper::getMapInt(city.asValueMap(), "FleetID") == clanID) {
                ++count;
            }
        }
    }
    return count;
}

const VariantMap* ConquerManager::getCity(int countryID, int cityID) const {
    // Stops the "no city" id before the search, so it cannot match an entry whose "ID" reads as 0.
    if (cityID == 0) {
        return nullptr;
    }
    const VariantVector* cities = getCities(countryID);
    return cities ? findByInt(*cities, "ID", cityID) : nullptr;
}

int ConquerManager::getCityInt(int countryID, int cityID, const std::string& key, int defaultValue) const {
    const VariantMap* city = getCity(countryID, cityID);
    return city ? Helper::getMapInt(*city, key, defaultValue) : defaultValue;
}

bool ConquerManager::getCityBool(int countryID, int cityID, const std::string& key, bool defaultValue) const {
    const VariantMap* city = getCity(countryID, cityID);
    return city ? Helper::getMapBool(*city, key, defaultValue) : defaultValue;
}

// 0 means a city without an owner as well as one the copy lacks.
int ConquerManager::getCityFleetID(int countryID, int cityID) const {
    return getCityInt(countryID, cityID, "FleetID", 0);
}
int ConquerManager::getCityLevel(int countryID, int cityID) const { return getCityInt(countryID, cityID, "Level", 0); }
int ConquerManager::getCityManagerID(int countryID, int cityID) const {
    return getCityInt(countryID, cityID, "ManagerID", 0);
}
// The stock getters give 0 for an unknown city too, so a 0 does not prove that the city is in the
// copy.
int ConquerManager::getCityGold(int countryID, int cityID) const { return getCityInt(countryID, cityID, "Gold", 0); }
int ConquerManager::getCitySteel(int countryID, int cityID) const { return getCityInt(countryID, cityID, "Steel", 0); }
int ConquerManager::getCityFuel(int countryID, int cityID) const { return getCityInt(countryID, cityID, "Fuel", 0); }
int ConquerManager::getCityDebris(int countryID, int cityID) const {
    return getCityInt(countryID, cityID, "Debris", 0);
}
int ConquerManager::getCityCrew(int countryID, int cityID) const { return getCityInt(countryID, cityID, "Crew", 0); }
int ConquerManager::getCityCrewPoints(int countryID, int cityID) const {
    return getCityInt(countryID, cityID, "CrewPoints", 0);
}
bool ConquerManager::getCityProduceDebris(int countryID, int cityID) const {
    return getCityBool(countryID, cityID, "ProdDebris", false);
}
bool ConquerManager::getCityProduceCrewPoints(int countryID, int cityID) const {
    return getCityBool(countryID, cityID, "ProdCrewPoints", false);
}

// The "Manager" map is separate from the "ManagerID" number: a city can have an id here and still
// give null when the map is absent or of another type.
const VariantMap* ConquerManager::getCityManager(int countryID, int cityID) const {
    const VariantMap* city = getCity(countryID, cityID);
    if (city == nullptr) {
        return nullptr;
    }
    auto it = city->find("Manager");
    return it == city->end() || it->second.getType() != Variant::Type::MAP ? nullptr : &it->second.asValueMap();
}

// The capital collects from the cities of other owners; a city of the capital's own
// owner neither pays nor gains.
int ConquerManager::getCityTax(int countryID, int cityID) const {
    const int capitalID = getCapitalCityID(countryID);
    // Without a known capital there is nobody to collect, so no city pays.
    if (capitalID == 0) {
        return 0;
    }
    if (cityID == capitalID) {
        return Config::cityCapitalTax;
    }
    // With a tax of 10, the capital shows 10, a city of another owner -10 and a city of the
    // capital's owner 0. The owners are compared by fleet id, so a city and a capital that are
    // both without an owner count as having the same one.
    return getCityFleetID(countryID, cityID) == getCityFleetID(countryID, capitalID) ? 0 : -Config::cityCapitalTax;
}

int ConquerManager::getCityTimeSinceConquest(int countryID, int cityID) const {
    const int conquest = getCityInt(countryID, cityID, "ConquestTime", 0);
    // A conquest at 400 gives 600 at server time 1000. One stamped 1005 would give -5 and is
    // raised to 0, while a missing time gives 0 instead of the whole server clock.
    return conquest == 0 ? 0 : std::max(0, GameServer::getInstance()->getServerTime() - conquest);
}

int ConquerManager::getCityTimeToUnlock(int countryID, int cityID) const {
    return timeLeft(getCityInt(countryID, cityID, "UnlockTime", 0));
}

int ConquerManager::getCityTimeToUnlockPillage(int countryID, int cityID) const {
    return timeLeft(getCityInt(countryID, cityID, "UnlockTimePillage", 0));
}

// This lock comes from the separate list in the reply, not from the city's own "UnlockTime", so
// both have to be asked to know whether a city is open. A city not listed has no wait.
int ConquerManager::getCityTimeToUnlockForFleet(int cityID) const {
    auto it = _cityUnlockTimeForFleet.find(cityID);
    return it == _cityUnlockTimeForFleet.end() ? 0 : timeLeft(it->second);
}

// ---- City defenders.

const VariantVector& ConquerManager::getCityDefenderShips(int countryID, int cityID) const {
    const VariantMap* city = getCity(countryID, cityID);
    // An unknown city gives the shared empty vector, so callers can loop over the returned
    // reference without a check.
    return city ? Helper::getMapVector(*city, "DefenderShips") : engine::ValueVectorNull;
}

// The matching entries are collected in a new vector, which stays valid after the next reply,
// unlike the reference from getCityDefenderShips().
VariantVector ConquerManager::getCityDefenderShipsForStage(int countryID, int cityID, int stage) const {
    VariantVector found;
    for (const Variant& defender : getCityDefenderShips(countryID, cityID)) {
        if (defender.getType() == Variant::Type::MAP && getCityDefenderStage(defender.asValueMap()) == stage) {
            found.push_back(defender);
        }
    }
    return found;
}

const VariantMap* ConquerManager::getCityDefenderShip(int countryID, int cityID, int shipID) const {
    return findByInt(getCityDefenderShips(countryID, cityID), "ShipID", shipID);
}

const VariantMap* ConquerManager::getCityDefenderPlayerShip(int countryID, int cityID) const {
    const int playerID = player()->getPlayerID();
    // Player id 0 means there is no player to look for; searching for it could match a defender
    // entry whose "PlayerID" reads as 0.
    return playerID == 0 ? nullptr : findByInt(getCityDefenderShips(countryID, cityID), "PlayerID", playerID);
}

// Only the player's own defender entries count: another member's ship may carry the
// same id in that member's account.
bool ConquerManager::isCityDefenderPlayerShip(int shipID) const {
    if (shipID == 0) {
        return false;
    }
    const int playerID = player()->getPlayerID();
    // Walks the whole copy, since the ship may guard a city in any country, and stops at the first
    // entry where both the ship id and the player id match.
    for (const Variant& country : _countries) {
        if (country.getType() != Variant::Type::MAP) {
            continue;
        }
        for (const Variant& city : Helper::getMapVector(country.asValueMap(), "Cities")) {
            if (city.getType() != Variant::Type::MAP) {
                continue;
            }
            for (const Variant& defender : Helper::getMapVector(city.asValueMap(), "DefenderShips")) {
                if (defender.getType() == Variant::Type::MAP &&
                    getCityDefenderShipID(defender.asValueMap()) == shipID &&
                    getCityDefenderPlayerID(defender.asValueMap()) == playerID) {
                    return true;
                }
            }
        }
    }
    return false;
}

// Any entry counts here, not only the player's own: the caller asks where a ship id
// stands guard. Countries are walked in the game data's order.
bool ConquerManager::findCityDefenderShipCountryAndCity(int shipID, int& countryID, int& cityID) const {
    // Both results are reset first, so after a false return they hold 0 and not what the caller
    // had in them.
    countryID = 0;
    cityID = 0;
    // Only countries listed in the game data are searched; one the copy does not have yet is
    // passed over. If the id occurs in several cities, this order decides which is returned.
    for (int id : Zarezaduv::getInstance()->getCWCountryIDs()) {
        const VariantVector* cities = getCities(id);
        if (cities == nullptr) {
            continue;
        }
        for (const Variant& city : *cities) {
            if (city.getType() != Variant::Type::MAP ||
                findByInt(Helper::getMapVector(city.asValueMap(), "DefenderShips"), "ShipID", shipID) == nullptr) {
                continue;
            }
            countryID = id;
            cityID = Helper::getMapInt(city.asValueMap(), "ID");
            return true;
        }
    }
    return false;
}

int ConquerManager::getCityDefenderShipID(const VariantMap& defender) { return Helper::getMapInt(defender, "ShipID"); }
int ConquerManager::getCityDefenderPlayerID(const VariantMap& defender) {
    return Helper::getMapInt(defender, "PlayerID");
}
int ConquerManager::getCityDefenderShipType(const VariantMap& defender) { return Helper::getMapInt(defender, "Type"); }
std::string ConquerManager::getCityDefenderShipName(const VariantMap& defender) {
    return Helper::getMapString(defender, "Name");
}
int ConquerManager::getCityDefenderShipClass(const VariantMap& defender) {
    return Helper::getMapInt(defender, "Class");
}
int ConquerManager::getCityDefenderStage(const VariantMap& defender) { return Helper::getMapInt(defender, "Stage"); }
int ConquerManager::getCityDefenderSlot(const VariantMap& defender) { return Helper::getMapInt(defender, "Slot"); }

std::map<int, int> ConquerManager::getCityDefenderShipsCountsClass(const VariantVector& defenders) {
    std::map<int, int> counts;
    for (const Variant& defender : defenders) {
        if (defender.getType() == Variant::Type::MAP) {
            const EShipClass shipClass = static_cast<EShipClass>(getCityDefenderShipClass(defender.asValueMap()));
            // Classes with the same basic class share one count: three defenders, two of which
            // reduce to the same basic class, give one entry of 2 and one of 1. A class without
            // ships has no entry, so callers should use find() or expect a missing key.
            ++counts[static_cast<int>(Zarezaduv::getShipClassBasic(shipClass))];
        }
    }
    return counts;
}

// ---- Fleets.

const VariantMap* ConquerManager::getClan(int clanID) const {
    // Fleets are keyed by the id as decimal text, so fleet 42 is under "42"; updateClan() builds
    // its key the same way.
    auto it = _clans.find(std::to_string(clanID));
    if (it == _clans.end() || it->second.getType() != Variant::Type::MAP) {
        return nullptr;
    }
    return &it->second.asValueMap();
}

int ConquerManager::getClanInt(int clanID, const std::string& key, int defaultValue) const {
    const VariantMap* clan = getClan(clanID);
    return clan ? Helper::getMapInt(*clan, key, defaultValue) : defaultValue;
}

std::string ConquerManager::getClanString(int clanID, const std::string& key, const std::string& defaultValue) const {
    const VariantMap* clan = getClan(clanID);
    return clan ? Helper::getMapString(*clan, key, defaultValue) : defaultValue;
}

std::string ConquerManager::getClanName(int clanID) const { return getClanString(clanID, "Name", std::string()); }
int ConquerManager::getClanIcon(int clanID) const { return getClanInt(clanID, "Icon", 0); }
int ConquerManager::getClanBattleHour(int clanID) const { return getClanInt(clanID, "BattleHour", 0); }

void ConquerManager::updateClan(const VariantMap& clan) {
    // Replaces the fleet's whole entry and does not merge fields: a key absent from `clan` is gone
    // afterwards.
    _clans[std::to_string(Helper::getMapInt(clan, "ID"))] = Variant(clan);
}

void ConquerManager::updateClans(const VariantMap& clans) {
    // Adds or replaces the fleets given and keeps the others, unlike a state reply, which replaces
    // the whole map. The keys must already be ids as text, or getClan() will not find the entries.
    for (const auto& entry : clans) {
        _clans[entry.first] = entry.second;
    }
}

// ---- Wars and pillages.

const VariantMap* ConquerManager::getWar(int warID) const { return findByInt(_wars, "ID", warID); }
// These lookups return the first match and take the id as it is, without treating 0 specially; the
// yes-or-no questions further down do that check themselves.
const VariantMap* ConquerManager::getWarByAttackerClanID(int clanID) const {
    return findByInt(_wars, "AttackerClanID", clanID);
}
const VariantMap* ConquerManager::getWarByDefenderCityID(int cityID) const {
    return findByInt(_wars, "DefenderCityID", cityID);
}
const VariantMap* ConquerManager::getPillage(int pillageID) const { return findByInt(_pillages, "ID", pillageID); }
const VariantMap* ConquerManager::getPillageByAttackerClanID(int clanID) const {
    return findByInt(_pillages, "AttackerClanID", clanID);
}
const VariantMap* ConquerManager::getPillageByDefenderCityID(int cityID) const {
    return findByInt(_pillages, "DefenderCityID", cityID);
}

int ConquerManager::getWarID(const VariantMap& war) { return Helper::getMapInt(war, "ID"); }
int ConquerManager::getWarAttackerClanID(const VariantMap& war) { return Helper::getMapInt(war, "AttackerClanID"); }
int ConquerManager::getWarDefenderCityID(const VariantMap& war) { return Helper::getMapInt(war, "DefenderCityID"); }
int ConquerManager::getWarBattleTime(const VariantMap& war) { return Helper::getMapInt(war, "BattleTime"); }
int ConquerManager::getWarState(const VariantMap& war) { return Helper::getMapInt(war, "State"); }
const VariantVector& ConquerManager::getWarBattles(const VariantMap& war) {
    return Helper::getMapVector(war, "Battles");
}
const VariantVector& ConquerManager::getWarAttackers(const VariantMap& war) {
    return Helper::getMapVector(war, "Attackers");
}
const VariantVector& ConquerManager::getWarDefenders(const VariantMap& war) {
    return Helper::getMapVector(war, "Defenders");
}
int ConquerManager::getWarTimeToBattle(const VariantMap& war) { return timeLeft(getWarBattleTime(war)); }
// The war map names only the city under attack, so the defending fleet is whoever owns that city
// in the copy now. The answer changes when the city changes hands, and is 0 for a city without an
// owner.
int ConquerManager::getWarDefenderClanID(const VariantMap& war) const {
    return getCityClanID(getWarDefenderCityID(war));
}

// A pillage map has the keys of a war map, "Defenders" apart.
int ConquerManager::getPillageID(const VariantMap& pillage) { return getWarID(pillage); }
int ConquerManager::getPillageAttackerClanID(const VariantMap& pillage) { return getWarAttackerClanID(pillage); }
int ConquerManager::getPillageDefenderCityID(const VariantMap& pillage) { return getWarDefenderCityID(pillage); }
int ConquerManager::getPillageBattleTime(const VariantMap& pillage) { return getWarBattleTime(pillage); }
int ConquerManager::getPillageState(const VariantMap& pillage) { return getWarState(pillage); }
const VariantVector& ConquerManager::getPillageBattles(const VariantMap& pillage) { return getWarBattles(pillage); }
const VariantVector& ConquerManager::getPillageAttackers(const VariantMap& pillage) { return getWarAttackers(pillage); }
int ConquerManager::getPillageTimeToBattle(const VariantMap& pillage) { return getWarTimeToBattle(pillage); }
int ConquerManager::getPillageDefenderClanID(const VariantMap& pillage) const { return getWarDefenderClanID(pillage); }

bool ConquerManager::isClanInWar(int clanID) const { return isClanIn(_wars, clanID); }
bool ConquerManager::isClanInPillage(int clanID) const { return isClanIn(_pillages, clanID); }

bool ConquerManager::isClanInWarAttack(int clanID) const {
    // The check for 0 keeps "no fleet" from matching an attack whose attacker id reads as 0.
    return clanID != 0 && getWarByAttackerClanID(clanID) != nullptr;
}
bool ConquerManager::isClanInPillageAttack(int clanID) const {
    return clanID != 0 && getPillageByAttackerClanID(clanID) != nullptr;
}
bool ConquerManager::isCityInWar(int cityID) const { return cityID != 0 && getWarByDefenderCityID(cityID) != nullptr; }
bool ConquerManager::isCityInPillage(int cityID) const {
    return cityID != 0 && getPillageByDefenderCityID(cityID) != nullptr;
}

// Finds the shortest wait among the pending attacks that `counts` accepts. It reads wars and
// pillages alike, as both use the same keys for state and battle time.
template <typename Counts> int ConquerManager::soonestPending(const VariantVector& attacks, const Counts& counts) {
    // -1 marks that nothing was found yet, since 0 is a real wait. Waits of 300 and 120 take it
    // from -1 to 300 to 120.
    int soonest = -1;
    for (const Variant& attack : attacks) {
        if (attack.getType() != Variant::Type::MAP) {
            continue;
        }
        const VariantMap& map = attack.asValueMap();
        if (getWarState(map) != kPendingState || !counts(map)) {
            continue;
        }
        const int left = getWarTimeToBattle(map);
        if (soonest < 0 || left < soonest) {
            soonest = left;
        }
    }
    // 0 is returned both for no matching attack and for a battle due now; a caller that must tell
    // them apart has to ask isClanInWar() or look at the attacks.
    return soonest < 0 ? 0 : soonest;
}

int ConquerManager::getTimeToSoonerWar(int clanID) const {
    if (clanID == 0) {
        return 0;
    }
    return soonestPending(_wars, [this, clanID](const VariantMap& war) {
        // A war counts for both sides. The attacker is compared first because it is a plain read,
        // while finding the defender searches the cities of all countries.
        return getWarAttackerClanID(war) == clanID || getWarDefenderClanID(war) == clanID;
    });
}

// A pillage of the fleet's own cities is fought by their defender ships alone, so it
// is no battle the fleet's players wait for.
int ConquerManager::getTimeToSoonerPillage(int clanID) const {
    if (clanID == 0) {
        return 0;
    }
    return soonestPending(_pillages,
                          [clanID](const VariantMap& pillage) { return getPillageAttackerClanID(pillage) == clanID; });
}

// Fleet 0 is nobody, not the owner of every city without one.
bool ConquerManager::isClanIn(const VariantVector& attacks, int clanID) const {
    if (clanID == 0) {
        return false;
    }
    for (const Variant& attack : attacks) {
        if (attack.getType() != Variant::Type::MAP) {
            continue;
        }
        const VariantMap& map = attack.asValueMap();
        // Attackers and defenders both count, so a fleet is "in" an attack as soon as one of its
        // cities is the target. Finished or running attacks still in the list count too, as the
        // state is not looked at.
        if (getWarAttackerClanID(map) == clanID || getWarDefenderClanID(map) == clanID) {
            return true;
        }
    }
    return false;
}

// City ids are unique over all countries, so the copy itself says whose a city is, even
// for a city the game data do not list yet.
int ConquerManager::getCityClanID(int cityID) const {
    if (cityID == 0) {
        return 0;
    }
    for (const Variant& country : _countries) {
        if (country.getType() != Variant::Type::MAP) {
            continue;
        }
        if (const VariantMap* city = findByInt(Helper::getMapVector(country.asValueMap(), "Cities"), "ID", cityID)) {
            // The first city with the id decides, even when its fleet is 0; the search does not go
            // on to other countries.
            return Helper::getMapInt(*city, "FleetID");
        }
    }
    return 0;
}

// ---- The player's role in a city.

bool ConquerManager::isPlayerCityClanHead(int countryID, int cityID) const {
    const int clanID = playerClanID();
    // The comparison is strict, so a co-leader does not pass, only roles above that. The player's
    // fleet must own the city as well.
    return clanID != 0 && getCityFleetID(countryID, cityID) == clanID && player()->getClanRole() > CLAN_ROLE_CO_LEADER;
}

bool ConquerManager::isPlayerCityManager(int countryID, int cityID) const {
    const int clanID = playerClanID();
    // Both ids must be set, or a player without a fleet could pass for the manager of a city whose
    // owner and manager are 0.
    const int playerID = player()->getPlayerID();
    return clanID != 0 && playerID != 0 && getCityFleetID(countryID, cityID) == clanID &&
           getCityManagerID(countryID, cityID) == playerID;
}

// ---- Lookups for the updates.

VariantMap* ConquerManager::findCountryMutable(int countryID) {
    for (Variant& country : _countries) {
        if (country.getType() == Variant::Type::MAP && Helper::getMapInt(country.asValueMap(), "ID") == countryID) {
            return &country.asValueMap();
        }
    }
    return nullptr;
}

VariantMap* ConquerManager::findCityMutable(int countryID, int cityID) {
    VariantMap* country = cityID == 0 ? nullptr : findCountryMutable(countryID);
    if (country == nullptr) {
        return nullptr;
    }
    // find() is used so that a lookup never adds an empty "Cities" key to the stored country, and
    // the type is checked before the value is opened as a vector.
    auto cities = country->find("Cities");
    if (cities == country->end() || cities->second.getType() != Variant::Type::VECTOR) {
        return nullptr;
    }
    for (Variant& city : cities->second.asValueVector()) {
        if (city.getType() == Variant::Type::MAP && Helper::getMapInt(city.asValueMap(), "ID") == cityID) {
            return &city.asValueMap();
        }
    }
    return nullptr;
}

VariantMap* ConquerManager::findCityByIDMutable(int cityID, int& countryID) {
    // The country comes from the game data and not from the copy, unlike in getCityClanID().
    // `countryID` is written even when the city is not found, so callers must test the returned
    // pointer.
    countryID = Zarezaduv::getInstance()->getCWCountryIDByCityID(cityID);
    return findCityMutable(countryID, cityID);
}
