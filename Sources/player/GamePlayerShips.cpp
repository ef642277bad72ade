// The ships of the captains: the ship maps, their lookups, filters, construction state,
// availability and names.
#include "player/GamePlayer.h"

#include "fleets/ConquerManager.h"
#include "foundation/Helper.h"
#include "foundation/Zarezaduv.h"

#include <algorithm>
#include <cstdio>

namespace {

constexpr int kNewShipSmokes = 10;
constexpr int kNewShipRepairs = 2;
constexpr int kFullPercent = 100;

int intOf(const VariantMap& map, const char* key) { return Helper::getMapInt(map, key); }

// The pointer leads into the list's own entry, so a write through it changes the stored ship. An
// entry that is not a map gives null, which callers skip.
VariantMap* shipMapAt(Variant& entry) { return entry.getType() == Variant::Type::MAP ? &entry.asValueMap() : nullptr; }

// The first ship of a list whose `key` holds `value`.
VariantMap* findShip(VariantVector* ships, const char* key, int value) {
    // A value of 0 stands for no ship here, as in the result of getPlayerShipID(), so an entry
    // that holds 0 under the key is never returned.
    if (ships == nullptr || value == 0) {
        return nullptr;
    }
    for (Variant& entry : *ships) {
        VariantMap* ship = shipMapAt(entry);
        if (ship != nullptr && intOf(*ship, key) == value) {
            return ship;
        }
    }
    return nullptr;
}

// The position (0 to 5) of a ship in a captain's raid or defence list, -1 when none.
int positionIn(const VariantMap* captain, const char* listKey, int shipID) {
    // Without the test for 0, a position whose ID is 0 would count as a match for "no ship".
    if (captain == nullptr || shipID == 0) {
        return -1;
    }
    const VariantVector& positions = Helper::getMapVector(Helper::getMapMap(*captain, listKey), "Ships");
    // The smaller of the two sizes bounds the search: a short list is not read past its end, and
    // entries beyond the fleet's positions do not count.
    const size_t count = std::min(positions.size(), static_cast<size_t>(GamePlayer::kFleetPositionCount));
    for (size_t i = 0; i < count; ++i) {
        // An entry that is not a map still takes up its place, so the index stays the true
        // position: a ship that stands after one such entry is at 1, not 0.
        if (positions[i].getType() == Variant::Type::MAP && intOf(positions[i].asValueMap(), "ID") == shipID) {
            return static_cast<int>(i);
        }
    }
    return -1;
}

// Turns one crew row of the game data into a sailor at level 0, with no training under way.
VariantMap createSailor(const VariantMap& crewRow) {
    VariantMap sailor;
    // at() throws on a missing key, hence the count() test before it.
    sailor["Team"] = crewRow.count("TEAM") ? crewRow.at("TEAM") : Variant(0);
    // XPLevels and TimeLevels both have four entries but are shifted by one: XP1 sits at index 0
    // and TIME1 at index 1, with the spare place filled by 0.
    sailor["XPLevels"] = VariantVector{Variant(intOf(crewRow, "XP1")), Variant(intOf(crewRow, "XP2")),
                                       Variant(intOf(crewRow, "XP3")), Variant(0)};
    sailor["TimeLevels"] = VariantVector{Variant(0), Variant(intOf(crewRow, "TIME1")), Variant(intOf(crewRow, "TIME2")),
                                         Variant(intOf(crewRow, "TIME3"))};
    sailor["Level"] = 0;
    sailor["BattleXP"] = 0;
    sailor["Training"] = false;
    sailor["TimeLeft"] = 0;
    sailor["MasterTimeLeft"] = 0;
    return sailor;
}

} // namespace

std::string GamePlayer::getEquipmentLinePrefix(int line) {
    char prefix[16];
    std::snprintf(prefix, sizeof(prefix), "Upgrade%c", static_cast<char>('A' + line));
    return prefix;
}

// ---- Lookups.

VariantVector* GamePlayer::getShips(int slot) {
    // The result is the captain's own list. createShip() and deleteShip() change it, so do not
    // keep a ship pointer taken from it across those calls.
    VariantMap* captain = getCaptain(slot);
    return captain ? childVector(*captain, "Ships") : nullptr;
}

VariantVector* GamePlayer::getPlayerShips() { return getShips(getSlot()); }

int GamePlayer::getPlayerShipsCount() {
    const VariantVector* ships = getPlayerShips();
    return ships ? static_cast<int>(ships->size()) : 0;
}

VariantMap* GamePlayer::getCaptainShip(VariantMap& captain, int shipID) {
    return findShip(childVector(captain, "Ships"), "ID", shipID);
}

VariantMap* GamePlayer::getActiveCaptainShip(int shipID) { return findShip(getPlayerShips(), "ID", shipID); }

// The active captain's list is searched first and wins if an ID occurs twice; the other nations'
// ships come after it. The construction queries below use this lookup, so they also answer for
// ships of a nation that is not active.
VariantMap* GamePlayer::getPlayerShip(int shipID) {
    VariantMap* ship = getActiveCaptainShip(shipID);
    return ship ? ship : getShip(shipID);
}

// Nations are searched from slot 0 up, without preference for the active one. A slot without a
// list needs no test, as findShip() accepts null.
VariantMap* GamePlayer::getShip(int shipID) {
    for (int slot = 0; slot < kNationCount; ++slot) {
        if (VariantMap* ship = findShip(getShips(slot), "ID", shipID)) {
            return ship;
        }
    }
    return nullptr;
}

int GamePlayer::getShipType(int shipID) {
    const VariantMap* ship = getShip(shipID);
    return ship ? intOf(*ship, "Type") : 0;
}

std::string GamePlayer::getShipName(int shipID) {
    const VariantMap* ship = getShip(shipID);
    if (ship == nullptr) {
        return "";
    }
    return Zarezaduv::getInstance()->getNormalShipName(Helper::getMapString(*ship, "Name"), intOf(*ship, "Type"));
}

// Only the first ship of the type is found, by slot and then by place in the list, even when
// several captains own one.
VariantMap* GamePlayer::getShipByType(int type) {
    for (int slot = 0; slot < kNationCount; ++slot) {
        if (VariantMap* ship = findShip(getShips(slot), "Type", type)) {
            return ship;
        }
    }
    return nullptr;
}

// The 0 for "none" can be passed on to the lookups by ID, which treat it as no ship.
int GamePlayer::getPlayerShipID(int type) {
    const VariantMap* ship = findShip(getPlayerShips(), "Type", type);
    return ship ? intOf(*ship, "ID") : 0;
}

int GamePlayer::getPlayerShipType(int shipID) {
    const VariantMap* ship = getPlayerShip(shipID);
    return ship ? intOf(*ship, "Type") : 0;
}

// The pointers lead into the captains' lists and hold only until a ship is added or removed.
std::vector<VariantMap*> GamePlayer::getAllShips() {
    std::vector<VariantMap*> all;
    for (int slot = 0; slot < kNationCount; ++slot) {
        if (VariantVector* ships = getShips(slot)) {
            for (Variant& entry : *ships) {
                if (VariantMap* ship = shipMapAt(entry)) {
                    all.push_back(ship);
                }
            }
        }
    }
    return all;
}

VariantVector GamePlayer::getAllShips(const ShipFilter& filter) {
    VariantVector passed;
    for (VariantMap* ship : getAllShips()) {
        // The filter runs before the ship goes into the result, so a ship that isShipBuilt()
        // completes on the way is taken with "Built" already true.
        if (filter(*ship)) {
            passed.emplace_back(*ship);
        }
    }
    return passed;
}

VariantVector GamePlayer::getPlayerShips(const ShipFilter& filter) {
    VariantVector passed;
    if (VariantVector* ships = getPlayerShips()) {
        for (Variant& entry : *ships) {
            const VariantMap* ship = shipMapAt(entry);
            if (ship != nullptr && filter(*ship)) {
                passed.emplace_back(*ship);
            }
        }
    }
    return passed;
}

// Stops at the first ship that passes, so it answers without building the list that
// getPlayerShips() would return.
bool GamePlayer::hasPlayerShips(const ShipFilter& filter) {
    if (VariantVector* ships = getPlayerShips()) {
        for (Variant& entry : *ships) {
            const VariantMap* ship = shipMapAt(entry);
            if (ship != nullptr && filter(*ship)) {
                return true;
            }
        }
    }
    return false;
}

// ---- Filters.

GamePlayer::ShipFilter GamePlayer::freeShipsFilter() {
    // The filter keeps a pointer to the account and must not outlive it. It hands on only the ID,
    // and the check looks the ship up again by that.
    return [this](const VariantMap& ship) { return isPlayerShipFree(intOf(ship, "ID")); };
}

GamePlayer::ShipFilter GamePlayer::builtShipsFilter() {
    return [this](const VariantMap& ship) { return isShipBuilt(intOf(ship, "ID")); };
}

GamePlayer::ShipFilter GamePlayer::builtFreeShipsFilter() {
    return [this](const VariantMap& ship) {
        const int shipID = intOf(ship, "ID");
        // The construction test comes first, so a ship still being built never starts the search
        // through the fleets of all nations.
        return isShipBuilt(shipID) && isPlayerShipFree(shipID);
    };
}

GamePlayer::ShipFilter GamePlayer::builtFreeShipsClassFilter(EShipClass shipClass, bool withVariants) {
    // The inner filter is captured by value, because this local variable is gone by the time the
    // returned filter runs.
    ShipFilter builtFree = builtFreeShipsFilter();
    return [builtFree, shipClass, withVariants](const VariantMap& ship) {
        if (!builtFree(ship)) {
            return false;
        }
        EShipClass own = Zarezaduv::getInstance()->getShipClass(intOf(ship, "Type"));
        // Only the ship's own class is reduced to its basic one, and shipClass is compared as
        // given. With withVariants the caller should therefore pass a basic class.
        if (withVariants) {
            own = Zarezaduv::getShipClassBasic(own);
        }
        return own == shipClass;
    };
}

VariantVector GamePlayer::getPlayerBuiltFreeShipsByClass(EShipClass shipClass, bool withVariants) {
    return getPlayerShips(builtFreeShipsClassFilter(shipClass, withVariants));
}

bool GamePlayer::hasPlayerBuiltFreeShipsByClass(EShipClass shipClass, bool withVariants) {
    return hasPlayerShips(builtFreeShipsClassFilter(shipClass, withVariants));
}

// ---- Construction and availability.

bool GamePlayer::isShipBuilt(int shipID) {
    // This query may write to the ship, so the lookup is not const.
    VariantMap* ship = getPlayerShip(shipID);
    if (ship == nullptr) {
        return false;
    }
    if (Helper::getMapBool(*ship, "Built")) {
        return true;
    }
    // The harbour step may not have run since the time ran out: complete it now.
    if (intOf(*ship, "TimeLeft") == 0) {
        (*ship)["Built"] = true;
        return true;
    }
    return false;
}

int GamePlayer::getShipBuildTime(int shipID) {
    const VariantMap* ship = getPlayerShip(shipID);
    return ship ? intOf(*ship, "BuildTime") : 0;
}

int GamePlayer::getShipTimeLeft(int shipID) {
    const VariantMap* ship = getPlayerShip(shipID);
    return ship ? intOf(*ship, "TimeLeft") : 0;
}

float GamePlayer::getShipBuildPercent(int shipID) {
    const VariantMap* ship = getPlayerShip(shipID);
    if (ship == nullptr) {
        return 0.0f;
    }
    const int buildTime = intOf(*ship, "BuildTime");
    // Guards the division below against a build time of 0.
    if (buildTime < 1) {
        return 0.0f;
    }
    const int timeLeft = intOf(*ship, "TimeLeft");
    // With a BuildTime of 200 and a TimeLeft of 50 this gives 75. The casts come before the
    // division, since whole numbers would give 0 until the very end.
    return static_cast<float>(buildTime - timeLeft) / static_cast<float>(buildTime) * 100.0f;
}

// A ship is free when it defends no city and stands in no nation's raid or defence list. Neither
// its existence nor its construction or repair is looked at, so callers combine this with other
// checks.
bool GamePlayer::isPlayerShipFree(int shipID) {
    if (ConquerManager::getInstance()->isCityDefenderPlayerShip(shipID)) {
        return false;
    }
    for (int slot = 0; slot < kNationCount; ++slot) {
        if (isMarauderShip(slot, shipID) || isDefenderShip(slot, shipID)) {
            return false;
        }
    }
    return true;
}

// Position 0 is a valid place in the fleet, so the test is for 0 or more, not for a non-zero
// value.
bool GamePlayer::isMarauderShip(int slot, int shipID) { return getMarauderShipSlot(slot, shipID) >= 0; }

bool GamePlayer::isDefenderShip(int slot, int shipID) { return getDefenderShipSlot(slot, shipID) >= 0; }

// The slot passed in is the nation's, while the result is the place within that captain's list, or
// -1.
int GamePlayer::getMarauderShipSlot(int slot, int shipID) { return positionIn(getCaptain(slot), "Marauders", shipID); }

int GamePlayer::getDefenderShipSlot(int slot, int shipID) { return positionIn(getCaptain(slot), "Defenders", shipID); }

// Walks from the end of the list, where createShip() appends, and returns the newest ship that is
// built, free and not under repair. The ship passed in is left out; 0 means no other ship
// qualifies.
int GamePlayer::getPlayerLastBuiltFreeShipID(int shipID) {
    VariantVector* ships = getPlayerShips();
    if (ships == nullptr) {
        return 0;
    }
    const ShipFilter builtFree = builtFreeShipsFilter();
    // The index is unsigned, so it is tested before it is lowered: three ships are visited as 2,
    // 1, 0, and an empty list ends at once.
    for (size_t i = ships->size(); i-- > 0;) {
        // The filter may complete a ship, so read the entry again on every turn.
        const VariantMap* ship = shipMapAt((*ships)[i]);
        if (ship == nullptr) {
            continue;
        }
        const int candidate = intOf(*ship, "ID");
        if (candidate != shipID && builtFree(*ship) && intOf(*ship, "RepairTime") == 0) {
            return candidate;
        }
    }
    return 0;
}

// ---- Names.

std::string GamePlayer::getPlayerShipCustomName(int shipID) {
    // Unlike getShipName(), this asks the active captain first, which matters only if an ID occurs
    // in two lists.
    const VariantMap* ship = getPlayerShip(shipID);
    if (ship == nullptr) {
        return "";
    }
    return Zarezaduv::getInstance()->getNormalShipName(Helper::getMapString(*ship, "Name"), intOf(*ship, "Type"));
}

std::string GamePlayer::getActiveShipName() { return getPlayerShipCustomName(getActiveShipID()); }

bool GamePlayer::isActiveShipRenamed() {
    const VariantMap* ship = getActiveShip();
    return ship ? Helper::getMapBool(*ship, "Renamed") : false;
}

// ---- Changes to the model.

void GamePlayer::createShip(int slot, int shipID, int type, const std::string& name, int buildTime) {
    VariantVector* ships = getShips(slot);
    if (ships == nullptr) {
        return;
    }
    VariantMap ship;
    ship["ID"] = shipID;
    ship["Type"] = type;
    ship["Name"] = name;
    ship["BuildTime"] = buildTime;
    // A new ship is unbuilt with its full time left. With a buildTime of 0 the first isShipBuilt()
    // call completes it.
    ship["Built"] = false;
    ship["Smokes"] = kNewShipSmokes;
    ship["Repairs"] = kNewShipRepairs;
    ship["Fuel"] = kFullPercent;
    ship["Condition"] = kFullPercent;
    ship["Time"] = Helper::GetCurrentTime();
    ship["TimeLeft"] = buildTime;
    ship["RepairTime"] = 0;
    ship["TimeToServiceUnlock"] = 0;
    // Lines start at level 0 and marked as built, meaning that no work is under way on them.
    for (int line = 0; line < kEquipmentLineCount; ++line) {
        const std::string prefix = getEquipmentLinePrefix(line);
        ship[prefix] = 0;
        ship[prefix + "_Current"] = 0;
        ship[prefix + "_BuildTime"] = 0;
        ship[prefix + "_TimeLeft"] = 0;
        ship[prefix + "_Built"] = true;
    }
    Zarezaduv* data = Zarezaduv::getInstance();
    VariantVector sailors;
    // Each crew row of the ship's class gives one sailor, in the order of the rows.
    for (const VariantMap& row : data->getCrewData(data->getShipClass(type))) {
        sailors.emplace_back(createSailor(row));
    }
    ship["Sailors"] = sailors;
    // The ship joins the list only once it is complete, so no lookup meets a half-filled one.
    ships->emplace_back(ship);
}

void GamePlayer::deleteShip(int slot, int shipID) {
    VariantVector* ships = getShips(slot);
    if (ships == nullptr) {
        return;
    }
    // Goes on to the end, so each entry with this ID is removed. erase() returns the next entry,
    // and advancing after it as well would skip one.
    for (auto it = ships->begin(); it != ships->end();) {
        const VariantMap* ship = shipMapAt(*it);
        if (ship != nullptr && intOf(*ship, "ID") == shipID) {
            it = ships->erase(it);
        } else {
            ++it;
        }
    }
}

VariantVector* GamePlayer::getShipCards() {
    VariantMap* captain = getCaptain(getSlot());
    return captain ? childVector(*captain, "ShipCards") : nullptr;
}

void GamePlayer::deleteShipCardByID(int cardID) {
    VariantVector* cards = getShipCards();
    if (cards == nullptr) {
        return;
    }
    // Removes only the first matching card and leaves at once, because the iterator is no longer
    // valid after erase().
    for (auto it = cards->begin(); it != cards->end(); ++it) {
        const VariantMap* card = shipMapAt(*it);
        if (card != nullptr && intOf(*card, "ID") == cardID) {
            cards->erase(it);
            return;
        }
    }
}
