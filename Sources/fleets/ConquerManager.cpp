#include "fleets/ConquerManager.h"

#include "engine/SingletonRegistry.h"
#include "foundation/Helper.h"
#include "player/GamePlayer.h"
#include "server/GameServer.h"

#include <string>

ConquerManager* ConquerManager::_instance = nullptr;

ConquerManager* ConquerManager::getInstance() {
    if (_instance == nullptr) {
        _instance = new ConquerManager();
        engine::SingletonRegistry::noteCreated(&ConquerManager::destroyInstance);
    }
    return _instance;
}

void ConquerManager::destroyInstance() {
    delete _instance;
    _instance = nullptr;
}

// Only the player's own defender entries count: another member's ship may carry the
// same id in that member's account.
bool ConquerManager::isCityDefenderPlayerShip(int shipID) const {
    if (shipID == 0) {
        return false;
    }
    const int playerID = GamePlayer::getInstance()->getPlayerID();
    return findCity([shipID, playerID](const VariantMap& city) {
               for (const Variant& defender : Helper::getMapVector(city, "DefenderShips")) {
                   if (defender.getType() != Variant::Type::MAP) {
                       continue;
                   }
                   const VariantMap& entry = defender.asValueMap();
                   if (Helper::getMapInt(entry, "ShipID") == shipID &&
                       Helper::getMapInt(entry, "PlayerID") == playerID) {
                       return true;
                   }
               }
               return false;
           }) != nullptr;
}

// Any entry counts here, not only the player's own: the caller asks where a ship id
// stands guard. Countries are walked in the order the war state lists them.
bool ConquerManager::findCityDefenderShipCountryAndCity(int shipID, int& countryID, int& cityID) const {
    countryID = 0;
    cityID = 0;
    for (const Variant& country : _countries) {
        if (country.getType() != Variant::Type::MAP) {
            continue;
        }
        for (const Variant& city : Helper::getMapVector(country.asValueMap(), "Cities")) {
            if (city.getType() != Variant::Type::MAP || !hasDefenderShip(city.asValueMap(), shipID)) {
                continue;
            }
            countryID = Helper::getMapInt(country.asValueMap(), "ID");
            cityID = Helper::getMapInt(city.asValueMap(), "ID");
            return true;
        }
    }
    return false;
}

bool ConquerManager::hasDefenderShip(const VariantMap& city, int shipID) {
    for (const Variant& defender : Helper::getMapVector(city, "DefenderShips")) {
        if (defender.getType() == Variant::Type::MAP && Helper::getMapInt(defender.asValueMap(), "ShipID") == shipID) {
            return true;
        }
    }
    return false;
}

void ConquerManager::setCityDefenderPlayerShip(int countryID, int cityID, int shipID) {
    _lastCityDefenderRequest = CityDefenderRequest{countryID, cityID, shipID};
}

void ConquerManager::onConquerWarState(const VariantMap& reply) {
    _countries = Helper::getMapVector(reply, "countries");
    _wars = Helper::getMapVector(reply, "wars");
    _pillages = Helper::getMapVector(reply, "pillages");
    _clans = Helper::getMapMap(reply, "clans");
}

const VariantMap* ConquerManager::getClan(int clanID) const {
    auto it = _clans.find(std::to_string(clanID));
    if (it == _clans.end() || it->second.getType() != Variant::Type::MAP) {
        return nullptr;
    }
    return &it->second.asValueMap();
}

void ConquerManager::updateClan(const VariantMap& clan) {
    _clans[std::to_string(Helper::getMapInt(clan, "ID"))] = Variant(clan);
}

bool ConquerManager::isClanInWar(int clanID) const { return isClanIn(_wars, clanID); }

bool ConquerManager::isClanInPillage(int clanID) const { return isClanIn(_pillages, clanID); }

bool ConquerManager::isCityInWar(int cityID) const {
    if (cityID == 0) {
        return false;
    }
    for (const Variant& war : _wars) {
        if (war.getType() == Variant::Type::MAP && Helper::getMapInt(war.asValueMap(), "DefenderCityID") == cityID) {
            return true;
        }
    }
    return false;
}

int ConquerManager::getTimeToSoonerWar(int clanID) const {
    if (clanID == 0) {
        return 0;
    }
    constexpr int kPendingState = 0;
    int soonest = -1;
    for (const Variant& war : _wars) {
        if (war.getType() != Variant::Type::MAP) {
            continue;
        }
        const VariantMap& map = war.asValueMap();
        const bool fights = Helper::getMapInt(map, "AttackerClanID") == clanID ||
                            getCityClanID(Helper::getMapInt(map, "DefenderCityID")) == clanID;
        if (!fights || Helper::getMapInt(map, "State") != kPendingState) {
            continue;
        }
        const int left = GameServer::getInstance()->getTimeLeft(Helper::getMapInt(map, "BattleTime"));
        if (soonest < 0 || left < soonest) {
            soonest = left;
        }
    }
    return soonest < 0 ? 0 : soonest;
}

// Fleet 0 is nobody, not the owner of every city without one.
bool ConquerManager::isClanIn(const VariantVector& attacks, int clanID) const {
    if (clanID == 0) {
        return false;
    }
    for (const Variant& attack : attacks) {
        const VariantMap& map = attack.asValueMap();
        if (Helper::getMapInt(map, "AttackerClanID") == clanID ||
            getCityClanID(Helper::getMapInt(map, "DefenderCityID")) == clanID) {
            return true;
        }
    }
    return false;
}

int ConquerManager::getCityClanID(int cityID) const {
    if (cityID == 0) {
        return 0;
    }
    const VariantMap* city =
        findCity([cityID](const VariantMap& candidate) { return Helper::getMapInt(candidate, "ID") == cityID; });
    return city ? Helper::getMapInt(*city, "FleetID") : 0;
}

const VariantMap* ConquerManager::findCity(const std::function<bool(const VariantMap&)>& matches) const {
    for (const Variant& country : _countries) {
        if (country.getType() != Variant::Type::MAP) {
            continue;
        }
        for (const Variant& city : Helper::getMapVector(country.asValueMap(), "Cities")) {
            if (city.getType() == Variant::Type::MAP && matches(city.asValueMap())) {
                return &city.asValueMap();
            }
        }
    }
    return nullptr;
}
