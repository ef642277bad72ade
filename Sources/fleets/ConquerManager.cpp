#include "fleets/ConquerManager.h"

#include "foundation/Helper.h"
#include "engine/SingletonRegistry.h"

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

// No city defences are known until the war state arrives from the server.
bool ConquerManager::isCityDefenderPlayerShip(int /*shipID*/) const {
    return false;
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
    for (const Variant& country : _countries) {
        for (const Variant& city : Helper::getMapVector(country.asValueMap(), "Cities")) {
            if (Helper::getMapInt(city.asValueMap(), "ID") == cityID) {
                return Helper::getMapInt(city.asValueMap(), "FleetID");
            }
        }
    }
    return 0;
}
