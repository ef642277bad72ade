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

// These two names are the keys of the fleets in the captain's map. The getters read by them and
// the reply handlers write by them, so a changed value would cut off the fleets already stored.
constexpr const char* kMarauders = "Marauders";
constexpr const char* kDefenders = "Defenders";

GameServer* server() { return GameServer::getInstance(); }

// Moves a position outside the fleet to the nearest end: -1 becomes 0, and kFleetPositionCount
// becomes the last position. This serves reading; sendFleetShip() refuses such positions instead.
int clampPosition(int position) { return std::clamp(position, 0, GamePlayer::kFleetPositionCount - 1); }

VariantMap* fleetOf(VariantMap* captain, const char* key) {
    if (captain == nullptr) {
        return nullptr;
    }
    // find() is used rather than operator[], so that asking for a fleet does not add an empty
    // entry to the captain.
    auto found = captain->find(key);
    if (found == captain->end() || found->second.getType() != Variant::Type::MAP) {
        return nullptr;
    }
    return &found->second.asValueMap();
}

// Takes the null of fleetOf() and hands it on, which lets the getters nest these calls without
// tests of their own.
VariantMap* positionOf(VariantMap* fleet, int position) {
    if (fleet == nullptr) {
        return nullptr;
    }
    auto ships = fleet->find("Ships");
    if (ships == fleet->end() || ships->second.getType() != Variant::Type::VECTOR) {
        return nullptr;
    }
    VariantVector& positions = ships->second.asValueVector();
    // Clamping comes before the cast, as a negative position would otherwise turn into a huge
    // index.
    const size_t index = static_cast<size_t>(clampPosition(position));
    // The clamped index still needs this test, because the stored list may hold fewer entries than
    // kFleetPositionCount.
    if (index >= positions.size() || positions[index].getType() != Variant::Type::MAP) {
        return nullptr;
    }
    return &positions[index].asValueMap();
}

// 0 stands for a position without a ship and for a position that does not exist; the two cannot be
// told apart from the id.
int idOf(const VariantMap* position) { return position ? Helper::getMapInt(*position, "ID") : 0; }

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
    // A missing fleet is created here, and a value of another type is replaced by an empty map,
    // since asValueMap() follows. The same is done for "Ships" below.
    Variant& fleetValue = captain[key];
    if (fleetValue.getType() != Variant::Type::MAP) {
        fleetValue = Variant(VariantMap());
    }
    Variant& shipsValue = fleetValue.asValueMap()["Ships"];
    if (shipsValue.getType() != Variant::Type::VECTOR) {
        shipsValue = Variant(VariantVector());
    }
    VariantVector& positions = shipsValue.asValueVector();
    // The smaller of the two sizes limits the loop, so ids beyond the last fleet position are
    // ignored.
    const size_t count = std::min(ids.size(), static_cast<size_t>(GamePlayer::kFleetPositionCount));
    for (size_t i = 0; i < count; ++i) {
        // Earlier passes have filled every position below i, so the list is at most one entry
        // short here and a single emplace_back() makes positions[i] valid.
        if (i >= positions.size()) {
            positions.emplace_back(VariantMap{{"Type", Variant(0)}});
        }
        if (positions[i].getType() != Variant::Type::MAP) {
            positions[i] = Variant(VariantMap{{"Type", Variant(0)}});
        }
        // Only "ID" is overwritten. Other values of the position, such as its "Type", stay as they
        // are even when the ship changes.
        positions[i].asValueMap()["ID"] = Variant(ids[i].asInt());
    }
}

// The result has kFleetPositionCount entries even for a null fleet, with 0 for each empty
// position, so an index into it is the fleet position.
std::vector<int> shipIDsOf(VariantMap* fleet) {
    std::vector<int> ids;
    ids.reserve(GamePlayer::kFleetPositionCount);
    for (int position = 0; position < GamePlayer::kFleetPositionCount; ++position) {
        ids.push_back(idOf(positionOf(fleet, position)));
    }
    return ids;
}

// Counts the occupied positions and not the length of the list: 12, 0, 7 gives 2.
int countOf(const std::vector<int>& ids) {
    return static_cast<int>(std::count_if(ids.begin(), ids.end(), [](int id) { return id != 0; }));
}

// The raid and the defence fleet take their ships by the same command and reply; only
// the captain's key and the names in the server's protocol and the log differ.
struct FleetCommand {
    // Key in the captain's map under which the ids of the reply are written.
    const char* fleetKey;
    // Goes to the server as the command's name and is also the name under which the caller's
    // callback is registered, so it must match the protocol exactly.
    const char* command;
    // Appears in log lines and has no effect on the exchange with the server.
    const char* handler;
};

constexpr FleetCommand kMarauderCommand{kMarauders, "setMarauderShip", "handleSetMarauderShip"};
constexpr FleetCommand kDefenderCommand{kDefenders, "setDefenderShip", "handleSetDefenderShip"};

// Both fleet setters run through here. The stored fleet does not change until the reply arrives,
// and each early return below also leaves the caller's callback unregistered, so a caller must not
// wait for it without a time limit.
void sendFleetShip(GamePlayer& player, const FleetCommand& fleet, int slot, int position, int shipID,
                   const GamePlayer::ReplyCallback& onReply, GameServerDelegate* owner,
                   const GamePlayer::ReplyCallback& callback) {
    // A wrong position is refused and not clamped, because clamping would put the ship into a
    // place nobody chose.
    if (position < 0 || position >= GamePlayer::kFleetPositionCount) {
        KVLog("%s() -> invalid ship slot[%i] for shipID[%i]", fleet.command, position, shipID);
        return;
    }
    // The command carries no captain slot, so it can be sent for the current captain alone; a
    // request for another slot ends here without a log line.
    if (slot != player.getSlot()) {
        return;
    }
    // The active ship cannot sail out with the fleet: another one takes its place first.
    if (shipID != 0 && shipID == player.getActiveShipID()) {
        // This runs before the fleet command is handed over. An id of 0 names no ship and is kept
        // out of the comparison above, so emptying a position does not change the active ship.
        player.setActiveShip(player.getPlayerLastBuiltFreeShipID(shipID));
    }
    server()->sendProfileCommand(
        fleet.command, VariantMap{{"shipSlot", Variant(position)}, {"shipID", Variant(shipID)}}, &player, onReply);
    // Has to follow the send, which registers the account's handler first. The caller's callback
    // can then read the fleet with the reply already written into it.
    addCallerHandler(fleet.command, owner, callback);
}

// The reply brings the whole fleet, so every position it lists is rewritten and not just the one
// the command named.
void applyFleetShipReply(GamePlayer& player, const FleetCommand& fleet, int slot, const VariantMap& reply) {
    if (!player.checkCurrSlot(reply) || !ServerReply::hasKeys(fleet.command, reply, {"shipIDs"})) {
        return;
    }
    // The slot is the one captured when the command was sent. It is looked up afresh because the
    // captain may be gone by the time the reply arrives.
    VariantMap* captain = player.getCaptain(slot);
    if (captain == nullptr) {
        return;
    }
    const VariantVector& ids = Helper::getMapVector(reply, "shipIDs");
    // A short list is logged and then still used: its ids are written, and the positions after
    // them keep theirs.
    if (ids.size() < static_cast<size_t>(GamePlayer::kFleetPositionCount)) {
        KVLog("%s() -> shipIDs of %i entries", fleet.handler, static_cast<int>(ids.size()));
    }
    writeFleetIDs(*captain, fleet.fleetKey, ids);
}

// Taking a harbour lock and renewing it answer alike, with the captain's range points.
void applyHarbourLockReply(GamePlayer& player, const char* command, const char* handler, const char* logLine,
                           const VariantMap& reply) {
    if (!player.checkCurrSlot(reply)) {
        return;
    }
    // Logged ahead of the key test, so a reply lacking usable range points leaves its trace too.
    engine::log("%s", logLine);
    if (!ServerReply::hasNumberKeys(command, handler, reply, {"rangePoints"})) {
        return;
    }
    // The two calls belong together: the points from the reply are stored first, then the produced
    // ones are reset. A reply rejected above changes neither.
    player.setRangePointsLocal(Helper::getMapInt(reply, "rangePoints"));
    player.resetProducedRangePoints();
}

} // namespace

// ---- Getters.

VariantMap* GamePlayer::getMarauders(int slot) { return fleetOf(getCaptain(slot), kMarauders); }

VariantMap* GamePlayer::getDefenders(int slot) { return fleetOf(getCaptain(slot), kDefenders); }

// The position is clamped, and a missing captain, fleet or entry gives null, so the result must be
// tested before use. The pointer leads into the captain's data, and writing through it changes the
// stored fleet.
VariantMap* GamePlayer::getMarauderShip(int slot, int position) { return positionOf(getMarauders(slot), position); }

VariantMap* GamePlayer::getDefenderShip(int slot, int position) { return positionOf(getDefenders(slot), position); }

int GamePlayer::getMarauderShipID(int slot, int position) { return idOf(getMarauderShip(slot, position)); }

int GamePlayer::getDefenderShipID(int slot, int position) { return idOf(getDefenderShip(slot, position)); }

std::vector<int> GamePlayer::getMarauderShipIDs(int slot) { return shipIDsOf(getMarauders(slot)); }

std::vector<int> GamePlayer::getDefenderShipIDs(int slot) { return shipIDsOf(getDefenders(slot)); }

// Counted from the ids, so a position that exists but has ID 0 is left out.
int GamePlayer::getMaraudersCount(int slot) { return countOf(getMarauderShipIDs(slot)); }

int GamePlayer::getDefendersCount(int slot) { return countOf(getDefenderShipIDs(slot)); }

bool GamePlayer::hasMarauders(int slot) { return getMaraudersCount(slot) > 0; }

int GamePlayer::getHANewBattles() const {
    const VariantMap* captain = getCaptain(getSlot());
    return captain ? Helper::getMapInt(*captain, "HANewBattles") : 0;
}

// Changes the local count and sends nothing; resetHANewBattles() adds the command. Without a
// captain the call does nothing.
void GamePlayer::setHANewBattlesLocal(int count) {
    if (VariantMap* captain = getCaptain(getSlot())) {
        (*captain)["HANewBattles"] = Variant(count);
    }
}

// ---- Fleet positions.

void GamePlayer::setMarauderShip(int slot, int position, int shipID, GameServerDelegate* owner,
                                 const ReplyCallback& callback) {
    // The slot is captured with the handler, so the reply is written for the captain the command
    // was meant for.
    sendFleetShip(
        *this, kMarauderCommand, slot, position, shipID,
        [this, slot](const VariantMap& reply) { handleSetMarauderShip(slot, reply); }, owner, callback);
}

void GamePlayer::setDefenderShip(int slot, int position, int shipID, GameServerDelegate* owner,
                                 const ReplyCallback& callback) {
    sendFleetShip(
        *this, kDefenderCommand, slot, position, shipID,
        [this, slot](const VariantMap& reply) { handleSetDefenderShip(slot, reply); }, owner, callback);
}

void GamePlayer::handleSetMarauderShip(int slot, const VariantMap& reply) {
    applyFleetShipReply(*this, kMarauderCommand, slot, reply);
}

void GamePlayer::handleSetDefenderShip(int slot, const VariantMap& reply) {
    applyFleetShipReply(*this, kDefenderCommand, slot, reply);
}

// ---- Harbour locks and the harbour battle log.

void GamePlayer::requestHarbourLocks(GameServerDelegate* owner, const ReplyCallback& callback) {
    // The caller's callback is the sole handler registered here, so the account keeps none of the
    // answer; the same goes for deleteHarbourLock() and requestHarbourBattles().
    server()->sendProfileCommand("requestHarbourLocks", VariantMap(), owner, callback);
}

// Two handlers wait for this reply: the account's own takes over the range points, then the
// caller's callback runs.
void GamePlayer::lockHarbour(GameServerDelegate* owner, const ReplyCallback& callback) {
    server()->sendProfileCommand("lockHarbour", VariantMap(), this,
                                 [this](const VariantMap& reply) { handleLockHarbour(reply); });
    addCallerHandler("lockHarbour", owner, callback);
}

void GamePlayer::updateHarbourLock(int harbourCharID, GameServerDelegate* owner, const ReplyCallback& callback) {
    server()->sendProfileCommand("updateHarbourLock", VariantMap{{"harbourCharID", Variant(harbourCharID)}}, this,
                                 [this](const VariantMap& reply) { handleUpdateHarbourLock(reply); });
    addCallerHandler("updateHarbourLock", owner, callback);
}

void GamePlayer::deleteHarbourLock(int harbourCharID, GameServerDelegate* owner, const ReplyCallback& callback) {
    // No account handler is registered, unlike for taking or renewing a lock, so the captain's
    // range points stay untouched by this reply.
    server()->sendProfileCommand("deleteHarbourLock", VariantMap{{"harbourCharID", Variant(harbourCharID)}}, owner,
                                 callback);
}

void GamePlayer::requestHarbourBattles(GameServerDelegate* owner, const ReplyCallback& callback) {
    KVLog("GameServer::requestHarbourBattles");
    server()->sendProfileCommand("requestHarbourBattles", VariantMap{{"slot", Variant(getSlot())}}, owner, callback);
}

void GamePlayer::resetHANewBattles() {
    // Without a captain there is no count to clear, and the command is not sent either.
    if (getCaptain(getSlot()) == nullptr) {
        return;
    }
    // Cleared before the server confirms: the screen that asked shows the log already.
    setHANewBattlesLocal(0);
    server()->sendProfileCommand("resetHANewBattles", VariantMap());
}

void GamePlayer::handleLockHarbour(const VariantMap& reply) {
    applyHarbourLockReply(*this, "lockHarbour", "GamePlayer::handleLockHarbour()", "handleLockHarbour()", reply);
}

void GamePlayer::handleUpdateHarbourLock(const VariantMap& reply) {
    applyHarbourLockReply(*this, "updateHarbourLock", "GamePlayer::handleUpdateHarbourLock()",
                          "handleUpdateHarbourLock()", reply);
}
