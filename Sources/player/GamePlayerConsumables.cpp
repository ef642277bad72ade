// The consumables, fuel and hull condition of the player's ships, what repairing and
// refuelling costs, and the service commands with the handlers of their replies.
#include "player/GamePlayer.h"

#include "foundation/Helper.h"
#include "foundation/KVLog.h"
#include "foundation/Zarezaduv.h"
#include "screens/fleet_development/MenuEquipment.h"
#include "server/ServerReply.h"

#include <algorithm>

namespace {

// Upper bound for both stored percentages. The local setters clamp to 0..100, so a value such as
// 120 from a reply ends up as 100 and one of -5 as 0.
constexpr int kFullPercent = 100;
constexpr int kPositionCount = 6;
// Ships at this condition or above are left out of the repair of all ships.
constexpr int kRepairAllMaxCondition = 74;
// Ships below this condition are left out of the refuel of all ships.
constexpr int kRefuelAllMinCondition = 20;
// Smoke screens and repair kits cost more gold than this.
constexpr int kConsumableMinGold = 9;

// A null ship reads as 0, so callers can pass the result of a failed lookup straight in. The price
// of this is that a missing ship and a stored 0 look the same, and code that must tell them apart
// has to test the pointer first.
int shipInt(const VariantMap* ship, const char* key) { return ship != nullptr ? Helper::getMapInt(*ship, key) : 0; }

// trunc(0.5 + missing × full) with the missing fraction of a percentage, clamped to 0..1;
// half a unit or more counts as a whole one.
int costOfMissing(int percent, int full) {
    // The clamp keeps a percentage above 100 from giving a negative cost and one below 0 from
    // costing more than the full price. With percent 75 and full 50 the missing share is 0.25, so
    // the cost is trunc(0.5 + 12.5) = 13. With full 1 the same share gives trunc(0.75) = 0, so a
    // small gap can cost nothing.
    const float missing = std::clamp(1.0f - static_cast<float>(percent) / 100.0f, 0.0f, 1.0f);
    return static_cast<int>(0.5f + missing * static_cast<float>(full)); // NOLINT(bugprone-incorrect-roundings)
}

// The instance pointer is null while there is no such screen, so handlers may call this at any
// time. The anonymous namespace gives this function internal linkage, which lets another source
// file define one with the same name.
void updateOpenEquipmentScreen() {
    if (MenuEquipment::_instance != nullptr) {
        MenuEquipment::_instance->updateInfo();
    }
}

using ShipCost = int (GamePlayer::*)(int shipID);

// Each ship's cost is rounded on its own before it is added, so the total can differ from a cost
// worked out on the sum. An id listed twice is counted twice, and an id without a ship adds 0
// because both cost methods return 0 for it.
int sumOfCosts(GamePlayer& player, const std::vector<int>& shipIDs, ShipCost cost) {
    int total = 0;
    for (int shipID : shipIDs) {
        total += (player.*cost)(shipID);
    }
    return total;
}

// Sums the cost over the player's ships that no service lock holds and that `selects`.
template <typename Selects> int sumOfServiceEnabledCosts(GamePlayer& player, ShipCost cost, Selects selects) {
    // The list can be null, which counts as a total of 0 here. Callers then compare their stock
    // with 0, so the stock check alone does not stop them from sending a command.
    const VariantVector* ships = player.getPlayerShips();
    if (ships == nullptr) {
        return 0;
    }
    int total = 0;
    for (const Variant& entry : *ships) {
        // Entries that are not maps are skipped before asValueMap() is called on them.
        if (entry.getType() != Variant::Type::MAP) {
            continue;
        }
        const VariantMap& ship = entry.asValueMap();
        // `selects` receives the condition even when fuel is being priced, since the choice of
        // ships depends on their hull and not on what is paid for. The lock test matches
        // isServiceLocked(): exactly 0 seconds means free. The cost method takes an id, so it
        // looks the ship up again.
        if (selects(shipInt(&ship, "Condition")) && shipInt(&ship, "TimeToServiceUnlock") == 0) {
            total += (player.*cost)(shipInt(&ship, "ID"));
        }
    }
    return total;
}

// A repair reply lists six ship ids for each fleet it changed; only the positions both
// have change.
void logOddPositionList(const char* listKey, const VariantVector& ids) {
    // Only reports the odd size and changes nothing. The two repair handlers hand this function to
    // applyFleetPositions(), which supplies the key and the list.
    if (ids.size() != static_cast<size_t>(kPositionCount)) {
        KVLog("GamePlayer::writePositionIDs() -> %s list of %d ids", listKey, static_cast<int>(ids.size()));
    }
}

// The parameters of the commands that name the account slot next to the ship. The key names are
// part of what is sent to the server, so they cannot be renamed here alone.
VariantMap slotAndShip(int slot, int shipID) {
    return VariantMap{{"slot", Variant(slot)}, {"shipID", Variant(shipID)}};
}

// The percent is passed on without a clamp; the range 0..100 is enforced later, when the value
// from the reply is stored.
VariantMap shipAndPercent(int shipID, int percent) {
    return VariantMap{{"shipID", Variant(shipID)}, {"percent", Variant(percent)}};
}

bool hasGoldForConsumable(const GamePlayer& player, const char* command) {
    // The limit itself is refused: 9 gold stops the command, 10 lets it through. Nothing is
    // deducted here; the gold changes when the reply brings the new amount.
    if (player.getGold() <= kConsumableMinGold) {
        KVLog("%s() -> insufficient gold", command);
        return false;
    }
    return true;
}

// False for a missing ship, and with `refusal` logged for one without the consumable.
bool hasConsumable(const VariantMap* ship, const char* shipKey, const char* refusal) {
    if (ship == nullptr) {
        return false;
    }
    // One item is enough. The count is not lowered here, so until the reply arrives the ship still
    // shows the old number.
    if (shipInt(ship, shipKey) < 1) {
        KVLog("%s", refusal);
        return false;
    }
    return true;
}

// A ship under a service lock refuses the command; the log names what it cannot have done.
bool isServiceLocked(const char* command, int shipID, int seconds, const char* done) {
    // Any value other than 0 counts as locked. The result is true when the command must be
    // refused, so callers return on true, the reverse of canPayService().
    if (seconds == 0) {
        return false;
    }
    KVLog("%s(shipID:%i) -> ship cannot be %s for %i seconds", command, shipID, done, seconds);
    return true;
}

// Whether a repair or refuel may be sent: the stock covers the cost and there is
// something to pay for.
bool canPayService(const char* command, int stock, int cost, const char* resource) {
    // A stock equal to the cost is enough. This test comes first, so with stock 5 and cost 8 the
    // shortage is logged, while with stock 5 and cost 0 the second test refuses because nothing is
    // missing.
    if (stock < cost) {
        KVLog("%s() -> insufficient %s", command, resource);
        return false;
    }
    if (cost < 1) {
        KVLog("%s() -> 0%% is nothing", command);
        return false;
    }
    return true;
}

// The count of smokes or repair kits the server now holds for the reply's ship.
void storeShipCount(GamePlayer& player, const VariantMap& reply, const char* replyKey, const char* shipKey) {
    // The count replaces the stored one and is not added to it, so handling the same reply twice
    // does no harm to the number. A reply for a ship the player does not have is dropped without a
    // log.
    if (VariantMap* ship = player.getPlayerShip(Helper::getMapInt(reply, "shipID"))) {
        (*ship)[shipKey] = Helper::getMapInt(reply, replyKey);
    }
}

void applyBoughtConsumable(GamePlayer& player, const VariantMap& reply, const char* command, const char* handler,
                           const char* replyKey, const char* shipKey) {
    // All checks run before the first write, so a reply that fails one of them changes neither the
    // count nor the gold. `replyKey` is the server's name for the count and `shipKey` the name in
    // the ship's map, for example "smokes" and "Smokes".
    if (!player.checkCurrSlot(reply) || !ServerReply::hasNumberKeys(command, handler, reply, {"gold", replyKey}) ||
        !ServerReply::hasNumbers(handler, reply, {"shipID"})) {
        return;
    }
    storeShipCount(player, reply, replyKey, shipKey);
    // The gold is stored even if the ship was not found, as it belongs to the account and not to
    // the ship.
    player.setGoldLocal(Helper::getMapInt(reply, "gold"));
    player.applyAchievementsFromParams(reply);
    // Comes last so that the screen reads the new count and gold.
    updateOpenEquipmentScreen();
}

void applyUsedConsumable(GamePlayer& player, const VariantMap& reply, const char* command, const char* handler,
                         const char* replyKey, const char* shipKey) {
    // Using an item costs no gold, so unlike a purchase the reply needs only the count and the
    // ship id.
    if (player.checkCurrSlot(reply) && ServerReply::hasNumberKeys(command, handler, reply, {replyKey}) &&
        ServerReply::hasNumbers(handler, reply, {"shipID"})) {
        storeShipCount(player, reply, replyKey, shipKey);
    }
}

void applyReducedPercent(GamePlayer& player, const VariantMap& reply, const char* command, const char* handler,
                         void (GamePlayer::*setLocal)(int shipID, int percent)) {
    // `setLocal` assigns the reply's percent as the ship's new value and does not subtract it. If
    // a ship at 80 gets a reply with percent 65, it holds 65 afterwards, not 15.
    if (player.checkCurrSlot(reply) && ServerReply::hasNumberKeys(command, handler, reply, {"percent"}) &&
        ServerReply::hasNumbers(handler, reply, {"shipID"})) {
        (player.*setLocal)(Helper::getMapInt(reply, "shipID"), Helper::getMapInt(reply, "percent"));
    }
}

void applyRefuelledShips(GamePlayer& player, const VariantMap& reply, const char* command, const char* handler) {
    if (player.checkCurrSlot(reply) && ServerReply::hasKeys(command, reply, {"shipsState", "fuel"}) &&
        ServerReply::hasNumbers(handler, reply, {"fuel"})) {
        // The reply carries the resulting ship states and the fuel left, so neither is computed
        // from the costs estimated before the command was sent.
        player.handleShipsUpdateState(Helper::getMapVector(reply, "shipsState"), true);
        player.setFuelLocal(Helper::getMapInt(reply, "fuel"));
    }
}

} // namespace

// ---- Values of a ship.

VariantMap GamePlayer::getPlayerShipItems(int shipID) {
    // An unknown ship gives an empty map, while a known one always has both keys, even when it
    // holds none of either. Callers can therefore tell the two cases apart.
    const VariantMap* ship = getPlayerShip(shipID);
    if (ship == nullptr) {
        return VariantMap();
    }
    return VariantMap{{"Smokes", Variant(shipInt(ship, "Smokes"))}, {"Repairs", Variant(shipInt(ship, "Repairs"))}};
}

int GamePlayer::getShipFuelPercent(int shipID) { return shipInt(getPlayerShip(shipID), "Fuel"); }

int GamePlayer::getShipConditionPercent(int shipID) { return shipInt(getPlayerShip(shipID), "Condition"); }

int GamePlayer::getShipRepairTime(int shipID) { return shipInt(getPlayerShip(shipID), "RepairTime"); }

// An unknown ship also counts as repaired, because its repair time reads as 0. finishShipRepair()
// looks the ship up itself for this reason and logs the two cases separately.
bool GamePlayer::isShipRepaired(int shipID) { return getShipRepairTime(shipID) == 0; }

// 0 means that the ship is free for service, and it is also the answer for an unknown ship.
int GamePlayer::getShipTimeToServiceUnlock(int shipID) { return shipInt(getPlayerShip(shipID), "TimeToServiceUnlock"); }

// Changes only the local copy and sends nothing. reduceShipFuelPercent() is the command; its reply
// handler ends here.
void GamePlayer::setShipFuelPercentLocal(int shipID, int percent) {
    if (VariantMap* ship = getPlayerShip(shipID)) {
        (*ship)["Fuel"] = std::clamp(percent, 0, kFullPercent);
    }
}

void GamePlayer::setShipConditionPercentLocal(int shipID, int percent) {
    if (VariantMap* ship = getPlayerShip(shipID)) {
        (*ship)["Condition"] = std::clamp(percent, 0, kFullPercent);
    }
}

// Stored as given, without the clamp of the percentage setters. Any value other than 0 blocks
// repair and refuelling and takes the ship out of the sums for all ships.
void GamePlayer::setShipTimeToServiceUnlockLocal(int shipID, int seconds) {
    if (VariantMap* ship = getPlayerShip(shipID)) {
        (*ship)["TimeToServiceUnlock"] = seconds;
    }
}

// ---- Costs.

int GamePlayer::getRepairCostForShip(int shipID) {
    const VariantMap* ship = getPlayerShip(shipID);
    if (ship == nullptr) {
        return 0;
    }
    // The price of a full repair comes from the game data by ship type, and the missing condition
    // scales it. A ship at 100 therefore costs 0.
    return costOfMissing(shipInt(ship, "Condition"),
                         Zarezaduv::getInstance()->getShipRepairCost(shipInt(ship, "Type")));
}

int GamePlayer::getRepairCostForShips(const std::vector<int>& shipIDs) {
    return sumOfCosts(*this, shipIDs, &GamePlayer::getRepairCostForShip);
}

int GamePlayer::getRepairCostForAllServiceEnabledShips() {
    // A ship at 74 is included and one at 75 is not, even though getRepairCostForShip() may give a
    // cost for the latter. The sum can thus be lower than that of the single repairs.
    return sumOfServiceEnabledCosts(*this, &GamePlayer::getRepairCostForShip,
                                    [](int condition) { return condition <= kRepairAllMaxCondition; });
}

int GamePlayer::getRefuelCostForShip(int shipID) {
    const VariantMap* ship = getPlayerShip(shipID);
    if (ship == nullptr) {
        return 0;
    }
    // Here the full amount is the tank of the ship type, so the cost is the fuel needed to fill
    // it. An empty tank of 40 costs 40, and one at 50 percent costs 20.
    return costOfMissing(shipInt(ship, "Fuel"), Zarezaduv::getInstance()->getShipFuel(shipInt(ship, "Type")));
}

int GamePlayer::getRefuelCostForShips(const std::vector<int>& shipIDs) {
    return sumOfCosts(*this, shipIDs, &GamePlayer::getRefuelCostForShip);
}

int GamePlayer::getRefuelCostForAllServiceEnabledShips() {
    // The condition, not the fuel, selects: a badly damaged ship is not refuelled with the others.
    return sumOfServiceEnabledCosts(*this, &GamePlayer::getRefuelCostForShip,
                                    [](int condition) { return condition >= kRefuelAllMinCondition; });
}

// ---- Consumables.

void GamePlayer::buyShipSmokes(int shipID) {
    // Gold and count stay as they are until handleBuyShipSmokes() applies the reply. A second call
    // before that passes the same gold check again.
    if (hasGoldForConsumable(*this, "buyShipSmokes")) {
        sendAccountCommand("buyShipSmokes", slotAndShip(getSlot(), shipID), &GamePlayer::handleBuyShipSmokes);
    }
}

void GamePlayer::handleBuyShipSmokes(const VariantMap& reply) {
    applyBoughtConsumable(*this, reply, "buyShipSmokes", "GamePlayer::handleBuyShipSmokes()", "smokes", "Smokes");
}

void GamePlayer::buyShipRepairs(int shipID) {
    if (hasGoldForConsumable(*this, "buyShipRepairs")) {
        sendAccountCommand("buyShipRepairs", slotAndShip(getSlot(), shipID), &GamePlayer::handleBuyShipRepairs);
    }
}

void GamePlayer::handleBuyShipRepairs(const VariantMap& reply) {
    applyBoughtConsumable(*this, reply, "buyShipRepairs", "GamePlayer::handleBuyShipRepairs()", "repairs", "Repairs");
}

void GamePlayer::useShipSmoke(int shipID) {
    // The ship's own stock is tested before anything is sent; a missing ship ends here silently,
    // one without smokes with a log line.
    if (hasConsumable(getPlayerShip(shipID), "Smokes", "useShipSmoke() -> no smokes")) {
        sendAccountCommand("useShipSmoke", VariantMap{{"shipID", Variant(shipID)}}, &GamePlayer::handleUseShipSmoke);
    }
}

void GamePlayer::handleUseShipSmoke(const VariantMap& reply) {
    applyUsedConsumable(*this, reply, "useShipSmoke", "GamePlayer::handleUseShipSmoke()", "smokes", "Smokes");
}

void GamePlayer::useShipRepair(int shipID) {
    if (hasConsumable(getPlayerShip(shipID), "Repairs", "GamePlayer::useShipRepair() -> no repairs")) {
        sendAccountCommand("useShipRepair", VariantMap{{"shipID", Variant(shipID)}}, &GamePlayer::handleUseShipRepair);
    }
}

void GamePlayer::handleUseShipRepair(const VariantMap& reply) {
    applyUsedConsumable(*this, reply, "useShipRepair", "GamePlayer::handleUseShipRepair()", "repairs", "Repairs");
}

// ---- Fuel and condition spent in offline battles.

void GamePlayer::reduceShipFuelPercent(int shipID, int percent) {
    // Sent without a local check, and the local fuel is left alone until the reply brings the
    // ship's resulting percent.
    sendAccountCommand("reduceShipFuelPercent", shipAndPercent(shipID, percent),
                       &GamePlayer::handleReduceShipFuelPercent);
}

void GamePlayer::handleReduceShipFuelPercent(const VariantMap& reply) {
    applyReducedPercent(*this, reply, "reduceShipFuelPercent", "GamePlayer::handleReduceShipFuelPercent()",
                        &GamePlayer::setShipFuelPercentLocal);
}

void GamePlayer::reduceShipConditionPercent(int shipID, int percent) {
    sendAccountCommand("reduceShipConditionPercent", shipAndPercent(shipID, percent),
                       &GamePlayer::handleReduceShipConditionPercent);
}

void GamePlayer::handleReduceShipConditionPercent(const VariantMap& reply) {
    applyReducedPercent(*this, reply, "reduceShipConditionPercent", "GamePlayer::handleReduceShipConditionPercent()",
                        &GamePlayer::setShipConditionPercentLocal);
}

// ---- Repair.

void GamePlayer::repairShip(int shipID, int steelCost, GameServerDelegate* owner, const ServiceCallback& callback) {
    // The ship is looked up first because a missing one would read as unlocked. The lock comes
    // before the price, so a locked ship is reported as locked even when the steel is short too.
    const VariantMap* ship = getPlayerShip(shipID);
    if (ship == nullptr) {
        KVLog("repairShip(shipID:%i) -> ship not found", shipID);
        return;
    }
    if (isServiceLocked("repairShip", shipID, shipInt(ship, "TimeToServiceUnlock"), "repaired")) {
        return;
    }
    // `steelCost` is the caller's figure and is not recomputed here. It should come from
    // getRepairCostForShip(), since a cost below 1 is refused as nothing to repair.
    if (canPayService("repairShip", getSteel(), steelCost, "steel")) {
        sendAccountCommand("repairShip", VariantMap{{"shipID", Variant(shipID)}}, &GamePlayer::handleRepairShip, owner,
                           callback);
    }
}

void GamePlayer::repairAllShips(GameServerDelegate* owner, const ServiceCallback& callback) {
    // The estimate covers the ships the sum selects. The command itself carries no ship ids, so
    // which ships are repaired is settled by the server and comes back in "shipsState".
    if (getSteel() < getRepairCostForAllServiceEnabledShips()) {
        KVLog("repairAllShips() -> insufficient steel");
        return;
    }
    sendAccountCommand("repairAllShips", VariantMap(), &GamePlayer::handleRepairAllShips, owner, callback);
}

void GamePlayer::handleRepairShip(const VariantMap& reply) {
    if (!checkCurrSlot(reply) || !ServerReply::hasKeys("repairShip", reply, {"shipState", "steel"}) ||
        !ServerReply::hasNumbers("GamePlayer::handleRepairShip()", reply, {"steel"})) {
        return;
    }
    // A single repair returns one map under "shipState", the repair of all ships a list under
    // "shipsState"; the two keys and their update methods are not interchangeable.
    handleShipUpdateState(Helper::getMapMap(reply, "shipState"), true);
    setSteelLocal(Helper::getMapInt(reply, "steel"));
    applyFleetPositions(reply, logOddPositionList);
}

void GamePlayer::handleRepairAllShips(const VariantMap& reply) {
    if (!checkCurrSlot(reply) || !ServerReply::hasKeys("repairAllShips", reply, {"shipsState", "steel"}) ||
        !ServerReply::hasNumbers("GamePlayer::handleRepairAllShips()", reply, {"steel"})) {
        return;
    }
    handleShipsUpdateState(Helper::getMapVector(reply, "shipsState"), true);
    setSteelLocal(Helper::getMapInt(reply, "steel"));
    applyFleetPositions(reply, logOddPositionList);
}

void GamePlayer::finishShipRepair(int shipID, GameServerDelegate* owner, const ServiceCallback& callback) {
    VariantMap* ship = getPlayerShip(shipID);
    if (ship == nullptr) {
        KVLog("finishShipRepair(shipID:%i) -> ship not found", shipID);
        return;
    }
    // Since the repair time is set to 0 before the command is sent, a second call made before the
    // reply stops here and does not order the paid finish twice. The gold is left for the reply to
    // change.
    if (shipInt(ship, "RepairTime") == 0) {
        KVLog("finishShipRepair() -> ship already reapired");
        return;
    }
    // The screens show the ship repaired at once; the server's next ship state corrects a refusal.
    (*ship)["RepairTime"] = 0;
    sendAccountCommand("finishShipRepair", slotAndShip(getSlot(), shipID), &GamePlayer::handleFinishShipRepair, owner,
                       callback);
}

void GamePlayer::handleFinishShipRepair(const VariantMap& reply) {
    if (!checkCurrSlot(reply) || !ServerReply::hasKeys("finishShipRepair", reply, {"gold"}) ||
        !ServerReply::hasNumbers("GamePlayer::handleFinishShipRepair()", reply, {"gold", "shipID"})) {
        return;
    }
    // Writes the 0 again, which also covers a repair time that was stored between the command and
    // this reply. The gold below is stored even if the ship is gone.
    if (VariantMap* ship = getPlayerShip(Helper::getMapInt(reply, "shipID"))) {
        (*ship)["RepairTime"] = 0;
    }
    setGoldLocal(Helper::getMapInt(reply, "gold"));
}

// ---- Refuel.

void GamePlayer::refuelShip(int shipID, int fuelCost, GameServerDelegate* owner, const ServiceCallback& callback) {
    // Takes the lock through the getter and the cost from the caller, whereas refuelShips() works
    // out its cost itself from the ids.
    if (isServiceLocked("refuelShip", shipID, getShipTimeToServiceUnlock(shipID), "refuled")) {
        return;
    }
    if (canPayService("refuelShip", getFuel(), fuelCost, "fuel")) {
        sendAccountCommand("refuelShip", VariantMap{{"shipID", Variant(shipID)}}, &GamePlayer::handleRefuelShip, owner,
                           callback);
    }
}

void GamePlayer::refuelShips(const std::vector<int>& shipIDs, GameServerDelegate* owner,
                             const ServiceCallback& callback) {
    if (shipIDs.empty()) {
        return;
    }
    // One locked ship refuses the whole list. In the loop the call has to stand left of `||
    // locked`, or the short circuit would skip it after the first hit. With ships 3, 5 and 8, of
    // which 3 and 8 are locked, two lines are logged and nothing is sent.
    bool locked = false;
    for (int shipID : shipIDs) {
        // Every locked ship is logged before the command is refused.
        locked = isServiceLocked("refuelShips", shipID, getShipTimeToServiceUnlock(shipID), "refuled") || locked;
    }
    if (locked) {
        return;
    }
    // Fuel equal to the total is enough. The total is taken after the lock check, so it only
    // covers ships that are free for service.
    if (getFuel() < getRefuelCostForShips(shipIDs)) {
        KVLog("refuelShips() -> insufficient fuel");
        return;
    }
    sendAccountCommand("refuelShips", VariantMap{{"shipIDs", Variant(Helper::toValueVector(shipIDs))}},
                       &GamePlayer::handleRefuelShips, owner, callback);
}

void GamePlayer::refuelAllShips(GameServerDelegate* owner, const ServiceCallback& callback) {
    if (getFuel() < getRefuelCostForAllServiceEnabledShips()) {
        KVLog("refuelAllShips() -> insufficient fuel");
        return;
    }
    sendAccountCommand("refuelAllShips", VariantMap(), &GamePlayer::handleRefuelAllShips, owner, callback);
}

void GamePlayer::handleRefuelShip(const VariantMap& reply) {
    if (!checkCurrSlot(reply) || !ServerReply::hasKeys("refuelShip", reply, {"shipState", "fuel"}) ||
        !ServerReply::hasNumbers("GamePlayer::handleRefuelShip()", reply, {"fuel"})) {
        return;
    }
    // Ship state and fuel come from the same reply and are applied together; the checks above make
    // sure that neither is changed when the fuel is not usable.
    handleShipUpdateState(Helper::getMapMap(reply, "shipState"), true);
    setFuelLocal(Helper::getMapInt(reply, "fuel"));
}

void GamePlayer::handleRefuelShips(const VariantMap& reply) {
    applyRefuelledShips(*this, reply, "refuelShips", "GamePlayer::handleRefuelShips()");
}

void GamePlayer::handleRefuelAllShips(const VariantMap& reply) {
    applyRefuelledShips(*this, reply, "refuelAllShips", "GamePlayer::handleRefuelAllShips()");
}
