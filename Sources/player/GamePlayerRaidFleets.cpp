// The raid ("Marauders") and defence ("Defenders") fleets of the captains: the position
// getters, the commands that place a ship into a position, the harbour locks and the
// harbour battle log with the count of battles not yet seen.
#include "player/GamePlayer.h"

#include "engine/Log.h"
#include "foundation/Helper.h"
#include "foundation/KVLog.h"
#include "server/GameServer.h"
#include "server/ServerReply.h"

#include <algorithm>

namespace {

constexpr const char* kMarauders = "Marauders";
constexpr const char* kDefenders = "Defenders";

GameServer* server() {
    return GameServer::getInstance();
}

int clampPosition(int position) {
    return std::clamp(position, 0, GamePlayer::kFleetPositionCount - 1);
}

VariantMap* fleetOf(VariantMap* captain, const char* key) {
    if (captain == nullptr) {
        return nullptr;
    }
    auto found = captain->find(key);
    if (found == captain->end() || found->second.getType() != Variant::Type::MAP) {
        return nullptr;
    }
    return &found->second.asValueMap();
}

VariantMap* positionOf(VariantMap* fleet, int position) {
    if (fleet == nullptr) {
        return nullptr;
    }
    auto ships = fleet->find("Ships");
    if (ships == fleet->end() || ships->second.getType() != Variant::Type::VECTOR) {
        return nullptr;
    }
    VariantVector& positions = ships->second.asValueVector();
    const size_t index = static_cast<size_t>(clampPosition(position));
    if (index >= positions.size() || positions[index].getType() != Variant::Type::MAP) {
        return nullptr;
    }
    return &positions[index].asValueMap();
}

int idOf(const VariantMap* position) {
    return position ? Helper::getMapInt(*position, "ID") : 0;
}

// The caller's callback waits under the same name, after the account's own handler.
// Nothing waits when the session dropped the request.
void addCallerHandler(const std::string& command, GameServerDelegate* owner,
                      const GamePlayer::ReplyCallback& callback) {
    if (server()->_loggedIn) {
        server()->addResponseHandler(command, owner, callback, false);
    }
}

// Writes the server's ids in order into the positions of a fleet; positions the list
// does not reach keep their ship.
void writeFleetIDs(VariantMap& captain, const char* key, const VariantVector& ids) {
    Variant& fleetValue = captain[key];
    if (fleetValue.getType() != Variant::Type::MAP) {
        fleetValue = Variant(VariantMap());
    }
    Variant& shipsValue = fleetValue.asValueMap()["Ships"];
    if (shipsValue.getType() != Variant::Type::VECTOR) {
        shipsValue = Variant(VariantVector());
    }
    VariantVector& positions = shipsValue.asValueVector();
    const size_t count = std::min(ids.size(), static_cast<size_t>(GamePlayer::kFleetPositionCount));
    for (size_t i = 0; i < count; ++i) {
        if (i >= positions.size()) {
            positions.emplace_back(VariantMap{{"Type", Variant(0)}});
        }
        if (positions[i].getType() != Variant::Type::MAP) {
            positions[i] = Variant(VariantMap{{"Type", Variant(0)}});
        }
        positions[i].asValueMap()["ID"] = Variant(ids[i].asInt());
    }
}

} // namespace

// ---- Getters.

VariantMap* GamePlayer::getMarauders(int slot) {
    return fleetOf(getCaptain(slot), kMarauders);
}

VariantMap* GamePlayer::getDefenders(int slot) {
    return fleetOf(getCaptain(slot), kDefenders);
}

VariantMap* GamePlayer::getMarauderShip(int slot, int position) {
    return positionOf(getMarauders(slot), position);
}

VariantMap* GamePlayer::getDefenderShip(int slot, int position) {
    return positionOf(getDefenders(slot), position);
}

int GamePlayer::getMarauderShipID(int slot, int position) {
    return idOf(getMarauderShip(slot, position));
}

int GamePlayer::getDefenderShipID(int slot, int position) {
    return idOf(getDefenderShip(slot, position));
}

std::vector<int> GamePlayer::getMarauderShipIDs(int slot) {
    std::vector<int> ids;
    for (int position = 0; position < kFleetPositionCount; ++position) {
        ids.push_back(getMarauderShipID(slot, position));
    }
    return ids;
}

std::vector<int> GamePlayer::getDefenderShipIDs(int slot) {
    std::vector<int> ids;
    for (int position = 0; position < kFleetPositionCount; ++position) {
        ids.push_back(getDefenderShipID(slot, position));
    }
    return ids;
}

int GamePlayer::getMaraudersCount(int slot) {
    const std::vector<int> ids = getMarauderShipIDs(slot);
    return static_cast<int>(std::count_if(ids.begin(), ids.end(), [](int id) { return id != 0; }));
}

int GamePlayer::getDefendersCount(int slot) {
    const std::vector<int> ids = getDefenderShipIDs(slot);
    return static_cast<int>(std::count_if(ids.begin(), ids.end(), [](int id) { return id != 0; }));
}

bool GamePlayer::hasMarauders(int slot) {
    return getMaraudersCount(slot) > 0;
}

int GamePlayer::getHANewBattles() const {
    const VariantMap* captain = getCaptain(getSlot());
    return captain ? Helper::getMapInt(*captain, "HANewBattles") : 0;
}

void GamePlayer::setHANewBattlesLocal(int count) {
    if (VariantMap* captain = getCaptain(getSlot())) {
        (*captain)["HANewBattles"] = Variant(count);
    }
}

// ---- Fleet positions.

void GamePlayer::setMarauderShip(int slot, int position, int shipID, GameServerDelegate* owner,
                                 const ReplyCallback& callback) {
    if (position < 0 || position >= kFleetPositionCount) {
        KVLog("setMarauderShip() -> invalid ship slot[%i] for shipID[%i]", position, shipID);
        return;
    }
    if (slot != getSlot()) {
        return;
    }
    // The active ship cannot sail out with the raid: another one takes its place first.
    if (shipID != 0 && shipID == getActiveShipID()) {
        setActiveShip(getPlayerLastBuiltFreeShipID(shipID));
    }
    server()->sendProfileCommand(
        "setMarauderShip", VariantMap{{"shipSlot", Variant(position)}, {"shipID", Variant(shipID)}}, this,
        [this, slot](const VariantMap& reply) { handleSetMarauderShip(slot, reply); });
    addCallerHandler("setMarauderShip", owner, callback);
}

void GamePlayer::setDefenderShip(int slot, int position, int shipID, GameServerDelegate* owner,
                                 const ReplyCallback& callback) {
    if (position < 0 || position >= kFleetPositionCount) {
        KVLog("setDefenderShip() -> invalid ship slot[%i] for shipID[%i]", position, shipID);
        return;
    }
    if (slot != getSlot()) {
        return;
    }
    if (shipID != 0 && shipID == getActiveShipID()) {
        setActiveShip(getPlayerLastBuiltFreeShipID(shipID));
    }
    server()->sendProfileCommand(
        "setDefenderShip", VariantMap{{"shipSlot", Variant(position)}, {"shipID", Variant(shipID)}}, this,
        [this, slot](const VariantMap& reply) { handleSetDefenderShip(slot, reply); });
    addCallerHandler("setDefenderShip", owner, callback);
}

void GamePlayer::handleSetMarauderShip(int slot, const VariantMap& reply) {
    if (!checkCurrSlot(reply) || !ServerReply::hasKeys("setMarauderShip", reply, {"shipIDs"})) {
        return;
    }
    VariantMap* captain = getCaptain(slot);
    if (captain == nullptr) {
        return;
    }
    const VariantVector& ids = Helper::getMapVector(reply, "shipIDs");
    if (ids.size() < static_cast<size_t>(kFleetPositionCount)) {
        KVLog("handleSetMarauderShip() -> shipIDs of %i entries", static_cast<int>(ids.size()));
    }
    writeFleetIDs(*captain, kMarauders, ids);
}

void GamePlayer::handleSetDefenderShip(int slot, const VariantMap& reply) {
    if (!checkCurrSlot(reply) || !ServerReply::hasKeys("setDefenderShip", reply, {"shipIDs"})) {
        return;
    }
    VariantMap* captain = getCaptain(slot);
    if (captain == nullptr) {
        return;
    }
    const VariantVector& ids = Helper::getMapVector(reply, "shipIDs");
    if (ids.size() < static_cast<size_t>(kFleetPositionCount)) {
        KVLog("handleSetDefenderShip() -> shipIDs of %i entries", static_cast<int>(ids.size()));
    }
    writeFleetIDs(*captain, kDefenders, ids);
}

// ---- Harbour locks and the harbour battle log.

void GamePlayer::requestHarbourLocks(GameServerDelegate* owner, const ReplyCallback& callback) {
    server()->sendProfileCommand("requestHarbourLocks", VariantMap(), owner, callback);
}

void GamePlayer::lockHarbour(GameServerDelegate* owner, const ReplyCallback& callback) {
    server()->sendProfileCommand("lockHarbour", VariantMap(), this,
                                 [this](const VariantMap& reply) { handleLockHarbour(reply); });
    addCallerHandler("lockHarbour", owner, callback);
}

void GamePlayer::updateHarbourLock(int harbourCharID, GameServerDelegate* owner,
                                   const ReplyCallback& callback) {
    server()->sendProfileCommand("updateHarbourLock", VariantMap{{"harbourCharID", Variant(harbourCharID)}},
                                 this, [this](const VariantMap& reply) { handleUpdateHarbourLock(reply); });
    addCallerHandler("updateHarbourLock", owner, callback);
}

void GamePlayer::deleteHarbourLock(int harbourCharID, GameServerDelegate* owner,
                                   const ReplyCallback& callback) {
    server()->sendProfileCommand("deleteHarbourLock", VariantMap{{"harbourCharID", Variant(harbourCharID)}},
                                 owner, callback);
}

void GamePlayer::requestHarbourBattles(GameServerDelegate* owner, const ReplyCallback& callback) {
    KVLog("GameServer::requestHarbourBattles");
    server()->sendProfileCommand("requestHarbourBattles", VariantMap{{"slot", Variant(getSlot())}}, owner,
                                 callback);
}

void GamePlayer::resetHANewBattles() {
    if (getCaptain(getSlot()) == nullptr) {
        return;
    }
    // Cleared before the server confirms: the screen that asked shows the log already.
    setHANewBattlesLocal(0);
    server()->sendProfileCommand("resetHANewBattles", VariantMap());
}

void GamePlayer::handleLockHarbour(const VariantMap& reply) {
    if (!checkCurrSlot(reply)) {
        return;
    }
    engine::log("handleLockHarbour()");
    if (!ServerReply::hasKeys("lockHarbour", reply, {"rangePoints"})) {
        return;
    }
    setRangePointsLocal(Helper::getMapInt(reply, "rangePoints"));
    resetProducedRangePoints();
}

void GamePlayer::handleUpdateHarbourLock(const VariantMap& reply) {
    if (!checkCurrSlot(reply)) {
        return;
    }
    engine::log("handleUpdateHarbourLock()");
    if (!ServerReply::hasKeys("updateHarbourLock", reply, {"rangePoints"})) {
        return;
    }
    setRangePointsLocal(Helper::getMapInt(reply, "rangePoints"));
    resetProducedRangePoints();
}
