// The local level changes of a harbour's buildings and defence weapons, the commands
// that upgrade and finish them and move production into the depots, and the handlers
// of their replies.
#include "player/GamePlayer.h"

#include "foundation/Helper.h"
#include "foundation/KVLog.h"
#include "foundation/Zarezaduv.h"
#include "screens/harbour/MenuDefenceWeaponDetail.h"
#include "server/ServerReply.h"

#include <algorithm>

namespace {

// The map at index `type` - 1 of a captain list, null when there is none.
VariantMap* entryOfType(VariantVector* list, int type) {
    // Types count from 1 while the list counts from 0, so in a list of 8 entries type 8 reads
    // index 7, and types 0 and 9 give null. The range tests must stay ahead of the element access,
    // since || stops at the first one that holds.
    if (list == nullptr || type < 1 || static_cast<size_t>(type) > list->size() ||
        (*list)[type - 1].getType() != Variant::Type::MAP) {
        return nullptr;
    }
    return &(*list)[type - 1].asValueMap();
}

// The server's answer to a move of production into a depot: the producing building's
// state and the stock the depot now holds.
template <typename SetStock>
void applyDepotMove(GamePlayer& player, const VariantMap& reply, const char* command, const char* handler,
                    const char* key, SetStock setStock) {
    // Every check runs before the first write, so a reply that fails one of them changes neither
    // the building nor the stock.
    if (!player.checkCurrSlot(reply) || !ServerReply::hasKeys(command, reply, {"buildingState", key}) ||
        !ServerReply::hasNumbers(handler, reply, {key})) {
        return;
    }
    player.handleBuildingUpdateState(Helper::getMapMap(reply, "buildingState"), true);
    // The reply carries the resulting stock, not the moved amount, so it is set and not added. The
    // caller's lambda decides whether the number goes to steel or to fuel.
    setStock(Helper::getMapInt(reply, key));
}

} // namespace

// Looking up with find() leaves the map as it was when the key is missing, where operator[] would
// insert an empty entry. The result points into the map itself, so writes through it change the
// captain's data.
VariantVector* GamePlayer::childVector(VariantMap& map, const char* key) {
    auto it = map.find(key);
    if (it == map.end() || it->second.getType() != Variant::Type::VECTOR) {
        return nullptr;
    }
    return &it->second.asValueVector();
}

VariantMap* GamePlayer::childMap(VariantMap& map, const char* key) {
    auto it = map.find(key);
    if (it == map.end() || it->second.getType() != Variant::Type::MAP) {
        return nullptr;
    }
    return &it->second.asValueMap();
}

// Writable counterpart of getBuilding(): the setters and reply handlers here edit the captain
// through this pointer. A null captain is allowed and gives null.
VariantMap* GamePlayer::buildingOf(VariantMap* captain, int type) {
    return captain ? entryOfType(childVector(*captain, "Buildings"), type) : nullptr;
}

// Weapons lie one step deeper than buildings: captain, then "Defenders", then "Weapons", then
// index `type` - 1. A gap at any step gives null.
VariantMap* GamePlayer::weaponOf(VariantMap* captain, int type) {
    if (captain == nullptr) {
        return nullptr;
    }
    VariantMap* defenders = childMap(*captain, "Defenders");
    return defenders ? entryOfType(childVector(*defenders, "Weapons"), type) : nullptr;
}

// ---- Local level changes.

void GamePlayer::setBuildingLevel(EBuildingType type, int level) {
    if (getBuilding(type) == nullptr) {
        return;
    }
    updateActiveCaptain();
    // The pointer is taken after updateActiveCaptain(), so none is held across that call. The
    // writes below start the upgrade over: with level 3, getBuildingBuiltLevel() gives 2 until
    // "Built" turns true, and the time left is again the full build time.
    VariantMap* building = buildingOf(getCaptain(getSlot()), type);
    if (building == nullptr) {
        return;
    }
    (*building)["Produced"] = Helper::getMapInt(*building, "RealProduced");
    (*building)["ElapsedTime"] = 0;
    (*building)["Level"] = level;
    (*building)["Built"] = false;
}

void GamePlayer::setDefenceWeaponLevel(EDefenceWeaponType type, int level) {
    if (getDefenceWeapon(type) == nullptr) {
        return;
    }
    updateActiveCaptain();
    VariantMap* weapon = weaponOf(getCaptain(getSlot()), type);
    if (weapon == nullptr) {
        return;
    }
    // Weapons store the time that remains, where buildings store the time elapsed, so the full
    // build time is copied in here. Below level 1 there is nothing to build, and the data row is
    // not looked up.
    const int buildTime =
        level < 1 ? 0 : Helper::getMapInt(Zarezaduv::getInstance()->getDefenceWeaponData(type, level), "BuildTime");
    (*weapon)["Level"] = level;
    (*weapon)["TimeLeft"] = buildTime;
    (*weapon)["Built"] = false;
}

void GamePlayer::resetProducedRangePoints() {
    VariantMap* range = buildingOf(getCaptain(getSlot()), BUILDING_RANGE);
    if (range == nullptr) {
        return;
    }
    (*range)["Produced"] = 0;
    (*range)["RealProduced"] = 0;
    // While an upgrade is running, "ElapsedTime" holds its progress, which getBuildingTimeLeft()
    // subtracts from the build time. Clearing it then would restart the upgrade, so it is cleared
    // only for a finished building.
    if (Helper::getMapBool(*range, "Built")) {
        (*range)["ElapsedTime"] = 0;
    }
}

// ---- Building commands.

void GamePlayer::upgradeBuilding(EBuildingType type) {
    const int level = getBuildingLevel(type);
    Zarezaduv* data = Zarezaduv::getInstance();
    // Building rows count from 0, so the row at index `level` belongs to the next level. With 10
    // rows, level 9 reads row 9 to reach level 10, and level 10 stops here before asking for row
    // 10.
    if (level >= data->getBuildingsDataCount(type)) {
        KVLog("upgradeBuilding() -> max upgrade level reached (%i)", level);
        return;
    }
    const int cost = Helper::getMapInt(data->getBuildingData(type, level), "CostSteel");
    if (getSteel() < cost) {
        KVLog("upgradeBuilding() -> insufficient resources (steel[%i < %i]", getSteel(), cost);
        return;
    }
    // Nothing is deducted or raised locally at this point. The new building state and steel stock
    // arrive with the reply, in handleUpgradeBuilding().
    sendAccountCommand("upgradeBuilding", VariantMap{{"buildingType", Variant(type)}},
                       &GamePlayer::handleUpgradeBuilding);
}

void GamePlayer::handleUpgradeBuilding(const VariantMap& reply) {
    if (!checkCurrSlot(reply) || !ServerReply::hasKeys("upgradeBuilding", reply, {"buildingState", "steel"}) ||
        !ServerReply::hasNumbers("GamePlayer::handleUpgradeBuilding()", reply, {"steel"})) {
        return;
    }
    handleBuildingUpdateState(Helper::getMapMap(reply, "buildingState"), true);
    setSteelLocal(Helper::getMapInt(reply, "steel"));
    applyAchievementsFromParams(reply);
}

void GamePlayer::finishBuildingUpgrade(EBuildingType type) {
    if (isBuildingUpgradeBuilt(type)) {
        KVLog("finishBuildingUpgrade() -> building already built");
        return;
    }
    sendAccountCommand("finishBuildingUpgrade",
                       VariantMap{{"slot", Variant(getSlot())}, {"buildingType", Variant(type)}},
                       &GamePlayer::handleFinishBuildingUpgrade);
}

// Paying finishes the upgrade at once; a level-up is only told when the upgrade had
// started counting.
void GamePlayer::handleFinishBuildingUpgrade(const VariantMap& reply) {
    if (!checkCurrSlot(reply) || !ServerReply::hasKeys("finishBuildingUpgrade", reply, {"buildingType", "gold"}) ||
        !ServerReply::hasNumbers("GamePlayer::handleFinishBuildingUpgrade()", reply, {"buildingType", "gold"})) {
        return;
    }
    const int type = Helper::getMapInt(reply, "buildingType");
    // The type comes from the reply, and buildingOf() gives null when it is out of range. The
    // building is then skipped, but the gold below is still updated.
    if (VariantMap* building = buildingOf(getCaptain(getSlot()), type)) {
        // This has to be read before the writes below, which clear "ElapsedTime" and set "Built"
        // and would make it false every time. An unbuilt building with 40 elapsed counts, one with
        // 0 does not.
        const bool counting =
            !Helper::getMapBool(*building, "Built") && Helper::getMapInt(*building, "ElapsedTime") >= 1;
        // "Level" already holds the level being built, so the event gets it without adding one.
        const int level = Helper::getMapInt(*building, "Level", 1);
        (*building)["ElapsedTime"] = 0;
        (*building)["Built"] = true;
        if (counting) {
            addBuildingLevelUpEvent(getSlot(), static_cast<EBuildingType>(type), level);
        }
    }
    setGoldLocal(Helper::getMapInt(reply, "gold"));
}

// ---- Depots.

void GamePlayer::moveProducedSteelToDepot(int amount) {
    const int room = getSteelDepotCapacity(getSlot()) - getSteel();
    // A stock at or above the capacity ends here, so the minimum below never picks a zero or
    // negative room.
    if (room < 1) {
        KVLog("moveProducedSteelToDepot() -> steel depot is full. Please upgrade it");
        return;
    }
    // The smallest of the three limits wins: with capacity 1000, stock 900, 250 produced and 500
    // asked for, the room of 100 is sent.
    const int steel = std::min({room, getProducedSteel(), amount});
    sendAccountCommand("moveProducedSteelToDepot", VariantMap{{"steel", Variant(steel)}},
                       &GamePlayer::handleMoveProducedSteelToDepot);
}

void GamePlayer::handleMoveProducedSteelToDepot(const VariantMap& reply) {
    applyDepotMove(*this, reply, "moveProducedSteelToDepot", "GamePlayer::handleMoveProducedSteelToDepot()", "steel",
                   [this](int steel) { setSteelLocal(steel); });
}

void GamePlayer::moveProducedOilToDepot(int amount) {
    const int room = getFuelDepotCapacity(getSlot()) - getFuel();
    if (room < 1) {
        KVLog("moveProducedOilToDepot() -> oil depot is full. Please upgrade it");
        return;
    }
    const int fuel = std::min({room, getProducedOil(), amount});
    // The server's names for this command and its key say fuel, while the production side is
    // called oil here. The reply handler reads the same "fuel" key.
    sendAccountCommand("moveProducedFuelToDepot", VariantMap{{"fuel", Variant(fuel)}},
                       &GamePlayer::handleMoveProducedOilToDepot);
}

void GamePlayer::handleMoveProducedOilToDepot(const VariantMap& reply) {
    applyDepotMove(*this, reply, "moveProducedFuelToDepot", "GamePlayer::handleMoveProducedOilToDepot()", "fuel",
                   [this](int fuel) { setFuelLocal(fuel); });
}

// ---- Defence weapon commands.

void GamePlayer::upgradeDefenceWeapon(EDefenceWeaponType type, GameServerDelegate* owner,
                                      const CommandCallback& callback) {
    const int level = getDefenceWeaponLevel(type);
    Zarezaduv* data = Zarezaduv::getInstance();
    // Weapon levels start at 0 and the row has the same number as its level. With a count of 5,
    // level 4 reads row 5, and level 5 is refused.
    if (level >= data->getDefenceWeaponsDataCount(type)) {
        KVLog("upgradeDefenceWeapon() -> max upgrade level reached (%i)", level);
        return;
    }
    // A weapon's row tells what reaching its level costs, so the next level's row counts.
    const VariantMap& row = data->getDefenceWeaponData(type, level + 1);
    const int steelCost = Helper::getMapInt(row, "CostSteel");
    const int oilCost = Helper::getMapInt(row, "CostOil");
    if (getSteel() < steelCost || getFuel() < oilCost) {
        KVLog("upgradeDefenceWeapon() -> insufficient resources (steel[%i < %i]  oil[%i < %i]", getSteel(), steelCost,
              getFuel(), oilCost);
        return;
    }
    // The owner and callback are only handed on with the command. When one of the checks above
    // returns early, the callback is not called, so a caller can't rely on it to learn of a
    // refusal.
    sendAccountCommand("upgradeDefenceWeapon", VariantMap{{"weaponType", Variant(type)}},
                       &GamePlayer::handleUpgradeDefenceWeapon, owner, callback);
}

void GamePlayer::handleUpgradeDefenceWeapon(const VariantMap& reply) {
    if (!checkCurrSlot(reply) ||
        !ServerReply::hasKeys("upgradeDefenceWeapon", reply, {"weaponState", "steel", "fuel"}) ||
        !ServerReply::hasNumbers("GamePlayer::handleUpgradeDefenceWeapon()", reply, {"steel", "fuel"})) {
        return;
    }
    // Weapon state and both stocks are written before the menu is touched, so whatever
    // updateBottomBar() reads from the player is already current.
    handleDefenceWeaponUpdateState(Helper::getMapMap(reply, "weaponState"), true);
    setSteelLocal(Helper::getMapInt(reply, "steel"));
    setFuelLocal(Helper::getMapInt(reply, "fuel"));
    applyAchievementsFromParams(reply);
    // The detail menu may not exist when the reply arrives, so its instance is tested first.
    if (MenuDefenceWeaponDetail::_instance != nullptr) {
        MenuDefenceWeaponDetail::_instance->updateBottomBar();
    }
}

void GamePlayer::finishDefenceWeaponUpgrade(EDefenceWeaponType type) {
    if (isDefenceWeaponUpgradeBuilt(type)) {
        KVLog("finishDefenceWeaponUpgrade() -> weapon already built");
        return;
    }
    sendAccountCommand("finishDefenceWeaponUpgrade",
                       VariantMap{{"slot", Variant(getSlot())}, {"weaponType", Variant(type)}},
                       &GamePlayer::handleFinishDefenceWeaponUpgrade);
}

void GamePlayer::handleFinishDefenceWeaponUpgrade(const VariantMap& reply) {
    if (!checkCurrSlot(reply) || !ServerReply::hasKeys("finishDefenceWeaponUpgrade", reply, {"weaponType", "gold"}) ||
        !ServerReply::hasNumbers("GamePlayer::handleFinishDefenceWeaponUpgrade()", reply, {"weaponType", "gold"})) {
        return;
    }
    const int type = Helper::getMapInt(reply, "weaponType");
    if (VariantMap* weapon = weaponOf(getCaptain(getSlot()), type)) {
        // Same rule as for buildings, but on a countdown: an unbuilt weapon with at least 1 left
        // was still counting. It is read before "TimeLeft" and "Built" are overwritten.
        const bool counting = !Helper::getMapBool(*weapon, "Built") && Helper::getMapInt(*weapon, "TimeLeft") >= 1;
        const int level = Helper::getMapInt(*weapon, "Level");
        (*weapon)["TimeLeft"] = 0;
        (*weapon)["Built"] = true;
        if (counting) {
            addDefWeaponLevelUpEvent(getSlot(), static_cast<EDefenceWeaponType>(type), level);
        }
    }
    // Set outside the weapon branch, so the gold follows the reply even when no weapon entry
    // matches its type.
    setGoldLocal(Helper::getMapInt(reply, "gold"));
}
