#include "battle/world/ShipCache.h"

#include "battle/scene/BattleScene.h"
#include "engine/SpriteBatchNode.h"
#include "foundation/Helper.h"
#include "foundation/KVLog.h"

#include <algorithm>
#include <iterator>

ShipCache* ShipCache::_instance = nullptr;

ShipCache::ShipCache(BattleScene* scene) : _scene(scene) { _instance = this; }

ShipCache::~ShipCache() {
    for (Ship* ship : _ships) {
        delete ship;
    }
    if (_instance == this) {
        _instance = nullptr;
    }
}

Ship* ShipCache::createShip(int trvq, int dbID, int team, const std::string& name, const std::string& playerName,
                            const Ship::InitData& initData) {
    KVLog("createShip() -> TRVQ:%i team:%i", trvq, team);
    const int localID = static_cast<int>(_shipsByID.size());
    Ship* ship = Ship::create(_scene, trvq, dbID, localID, team, name, playerName, initData);
    if (!ship) {
        return nullptr;
    }
    _shipsByID.push_back(ship);
    _ships.push_back(ship);
    return ship;
}

engine::SpriteBatchNode* ShipCache::getBatch(const std::string& name, int z) {
    if (engine::SpriteBatchNode* batch = _batchCache.getBatch(name)) {
        return batch;
    }
    engine::SpriteBatchNode* batch = _batchCache.createBatch(name);
    if (batch && _scene) {
        _scene->addToWorld2d(batch, z);
    }
    return batch;
}

// Positions come in hundredths of a unit, angles in thousandths of a degree.
Ship* ShipCache::createShipServer(const VariantMap& state) {
    Ship* ship = createShip(Helper::getMapInt(state, "TRVQ"), Helper::getMapInt(state, "DBID"),
                            Helper::getMapInt(state, "team"), Helper::getMapString(state, "shipName"),
                            Helper::getMapString(state, "playerName"), Ship::InitData());
    if (!ship) {
        return nullptr;
    }
    ship->setServerID(Helper::getMapInt(state, "ID", -1));
    ship->setUserID(Helper::getMapInt(state, "userID", -1));
    const float x = static_cast<float>(Helper::getMapInt(state, "x")) / 100.0f;
    const float y = static_cast<float>(Helper::getMapInt(state, "y")) / 100.0f;
    ship->setPosition(engine::Vec2(x, y));
    ship->setAngle(static_cast<float>(Helper::getMapInt(state, "angle")) / 1000.0f);
    if (ship->getUserID() >= 0) {
        _userShips[ship->getUserID()] = ship->getLocalID();
    }
    return ship;
}

void ShipCache::createAircraftServer(const VariantMap& /*state*/) { ++_aircraftCount; }

void ShipCache::createFloatingBoxServer(const VariantMap& /*state*/) { ++_floatingBoxCount; }

void ShipCache::createParachuteBoxServer(const VariantMap& /*state*/) { ++_parachuteBoxCount; }

void ShipCache::deleteShipByID(int shipID) {
    for (auto it = _userShips.begin(); it != _userShips.end();) {
        it = it->second == shipID ? _userShips.erase(it) : std::next(it);
    }
    Ship* ship = getShipByID(shipID);
    if (!ship) {
        return;
    }
    _shipsByID[static_cast<size_t>(shipID)] = nullptr;
    _ships.erase(std::remove(_ships.begin(), _ships.end(), ship), _ships.end());
    delete ship;
}

Ship* ShipCache::getShipByID(int shipID) const {
    if (shipID < 0 || static_cast<size_t>(shipID) >= _shipsByID.size()) {
        return nullptr;
    }
    return _shipsByID[static_cast<size_t>(shipID)];
}

Ship* ShipCache::getShipByServerID(int serverID) const {
    if (serverID < 0) {
        return nullptr;
    }
    for (Ship* ship : _ships) {
        if (ship->getServerID() == serverID) {
            return ship;
        }
    }
    return nullptr;
}

int ShipCache::getShipIDByServerID(int serverID) const {
    const Ship* ship = getShipByServerID(serverID);
    return ship ? ship->getLocalID() : -1;
}

int ShipCache::getShipIDByUserID(int userID) const {
    auto found = _userShips.find(userID);
    return found == _userShips.end() ? -1 : found->second;
}

Ship* ShipCache::findShipCollisionByBullet(engine::Vec3& hitPoint, const engine::Vec3& from,
                                           const engine::Vec3& to, int shooterID) const {
    for (Ship* ship : _ships) {
        if (ship->isAlive() && ship->getLocalID() != shooterID && ship->isIntersect(hitPoint, from, to)) {
            return ship;
        }
    }
    return nullptr;
}

void ShipCache::fixedUpdate(float /*dt*/, const VariantMap& frame, bool skipped) {
    TickRecord record;
    record.frameTick = frame.empty() ? -1 : Helper::getMapInt(frame, "tick");
    record.skipped = skipped;
    record.skippedTickCount = _scene ? _scene->skippedTickCount : 0;
    _ticks.push_back(record);
}

void ShipCache::update(float /*dt*/) { ++_updates; }

void ShipCache::lateUpdate(float /*dt*/) { ++_lateUpdates; }
