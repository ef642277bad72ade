#include "battle/world/ShipCache.h"

#include <iterator>

ShipCache* ShipCache::_instance = nullptr;

ShipCache::ShipCache() { _instance = this; }

ShipCache::~ShipCache() {
    if (_instance == this) {
        _instance = nullptr;
    }
}

int ShipCache::getShipIDByUserID(int userID) const {
    auto found = _shipByUser.find(userID);
    return found == _shipByUser.end() ? -1 : found->second;
}

void ShipCache::deleteShipByID(int shipID) {
    for (auto it = _shipByUser.begin(); it != _shipByUser.end();) {
        it = it->second == shipID ? _shipByUser.erase(it) : std::next(it);
    }
}
