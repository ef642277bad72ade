// Game-event detection: a copy of a nation taken before the server's data is applied,
// and the comparison afterwards that queues an event for every level finished meanwhile
// (captain level, ships built, equipment lines, crews, buildings, defence weapons).
#include "player/GamePlayer.h"

#include "foundation/Helper.h"

#include <algorithm>
#include <string>

namespace {

// The captain nests its weapons under "Defenders" and then "Weapons", whereas the snapshot keeps
// the same list flat under "DefWeapons". The comparison therefore uses this accessor for the
// captain's side only.
const VariantVector& defenceWeapons(const VariantMap& captain) {
    return Helper::getMapVector(Helper::getMapMap(captain, "Defenders"), "Weapons");
}

// Built now, and either higher than before or not built before.
bool isFinished(int newLevel, bool newBuilt, int oldLevel, bool oldBuilt) {
    // Level 3 built to level 4 built passes by the higher level; level 4 unbuilt to level 4 built
    // passes by the flag. Level 4 built to level 5 unbuilt fails, because that upgrade has only
    // started.
    return newBuilt && (newLevel > oldLevel || !oldBuilt);
}

// Serves buildings and weapons, whose maps use the plain keys. Equipment lines carry prefixed
// keys, so they call isFinished directly.
bool isLevelFinished(const VariantMap& now, const VariantMap& before) {
    return isFinished(Helper::getMapInt(now, "Level"), Helper::getMapBool(now, "Built"),
                      Helper::getMapInt(before, "Level"), Helper::getMapBool(before, "Built"));
}

// The pointer leads into `entries` and holds only while that vector is unchanged. With duplicate
// IDs the first entry wins, and entries that are not maps are passed over.
const VariantMap* findByID(const VariantVector& entries, int id) {
    for (const Variant& entry : entries) {
        if (entry.getType() == Variant::Type::MAP && Helper::getMapInt(entry.asValueMap(), "ID") == id) {
            return &entry.asValueMap();
        }
    }
    return nullptr;
}

// Pairs the map entries of two vectors by position, as far as both reach.
template <typename Visit> void forEachPair(const VariantVector& now, const VariantVector& before, Visit visit) {
    // Entries beyond the shorter list have no counterpart, so they are not visited and raise no
    // event.
    const size_t count = std::min(now.size(), before.size());
    for (size_t i = 0; i < count; ++i) {
        if (now[i].getType() == Variant::Type::MAP && before[i].getType() == Variant::Type::MAP) {
            visit(now[i].asValueMap(), before[i].asValueMap());
        }
    }
}

} // namespace

// Call this before the server's data is applied and hand the result to generateGameEvents
// afterwards. It holds just the keys read there, so a new comparison needs its key added here too.
VariantMap GamePlayer::getCaptainProfileForGameEvents(int slot) const {
    const VariantMap* captain = getCaptain(slot);
    if (!captain) {
        // The empty map marks a slot without captain; generateGameEvents stops on it, so a captain
        // that first arrives with the server's data raises no events.
        return VariantMap();
    }
    return VariantMap{
        {"ID", Variant(Helper::getMapInt(*captain, "ID"))},
        {"Level", Variant(Helper::getMapInt(*captain, "Level"))},
        {"Ships", Variant(Helper::getMapVector(*captain, "Ships"))},
        {"Buildings", Variant(Helper::getMapVector(*captain, "Buildings"))},
        {"DefWeapons", Variant(defenceWeapons(*captain))},
    };
}

void GamePlayer::generateGameEvents(int slot, const VariantMap& snapshot) {
    const VariantMap* found = getCaptain(slot);
    if (!found || snapshot.empty()) {
        return;
    }
    // Each producer ends in a save; the batch joins them into one for the whole comparison.
    SaveBatch batch(*this);
    // The producers write into the captain and save the cache: compare against a copy.
    const VariantMap captain = *found;
    // Another ID means the slot now holds a different captain, whose levels cannot be compared
    // with the snapshot's.
    if (Helper::getMapInt(captain, "ID") != Helper::getMapInt(snapshot, "ID")) {
        return;
    }
    const int level = Helper::getMapInt(captain, "Level");
    // Several levels gained at once give one event: from 4 to 6 only level 6 is queued.
    if (Helper::getMapInt(snapshot, "Level") < level) {
        addCaptainLevelUpEvent(slot, level);
    }

    // Ships are matched by ID, so a changed order in the list does not pair one ship with another.
    const VariantVector& oldShips = Helper::getMapVector(snapshot, "Ships");
    for (const Variant& entry : Helper::getMapVector(captain, "Ships")) {
        if (entry.getType() != Variant::Type::MAP) {
            continue;
        }
        const VariantMap& ship = entry.asValueMap();
        const int type = Helper::getMapInt(ship, "Type");
        const VariantMap* oldShip = findByID(oldShips, Helper::getMapInt(ship, "ID"));
        if (!oldShip) {
            // A ship missing from the snapshot has no earlier levels to compare, so it gets at
            // most this one event, and its equipment and crew are skipped.
            if (Helper::getMapBool(ship, "Built")) {
                addShipBuiltEvent(slot, type);
            }
            continue;
        }
        for (int line = 0; line < kEquipmentLineCount; ++line) {
            const std::string prefix = getEquipmentLinePrefix(line);
            const std::string built = prefix + "_Built";
            const int newLevel = Helper::getMapInt(ship, prefix);
            if (isFinished(newLevel, Helper::getMapBool(ship, built), Helper::getMapInt(*oldShip, prefix),
                           Helper::getMapBool(*oldShip, built))) {
                addEquipmentLevelUpEvent(slot, type, line, newLevel);
            }
        }
        forEachPair(Helper::getMapVector(ship, "Sailors"), Helper::getMapVector(*oldShip, "Sailors"),
                    [this, slot, type](const VariantMap& sailor, const VariantMap& before) {
                        const int newLevel = getSailorLevelWithMaster(&sailor);
                        // A sailor still in training is not reported. One that was training at
                        // level 2 and is now at level 2 without training is, although its level
                        // did not rise.
                        if (!Helper::getMapBool(sailor, "Training") &&
                            (newLevel > getSailorLevelWithMaster(&before) || Helper::getMapBool(before, "Training"))) {
                            addSailorLevelUpEvent(slot, type, Helper::getMapInt(sailor, "Team"), newLevel);
                        }
                    });
    }

    // Buildings and weapons are paired by position, which relies on both lists keeping the same
    // order.
    forEachPair(Helper::getMapVector(captain, "Buildings"), Helper::getMapVector(snapshot, "Buildings"),
                [this, slot](const VariantMap& building, const VariantMap& before) {
                    if (isLevelFinished(building, before)) {
                        addBuildingLevelUpEvent(slot, static_cast<EBuildingType>(Helper::getMapInt(building, "Type")),
                                                Helper::getMapInt(building, "Level"));
                    }
                });
    forEachPair(defenceWeapons(captain), Helper::getMapVector(snapshot, "DefWeapons"),
                [this, slot](const VariantMap& weapon, const VariantMap& before) {
                    if (isLevelFinished(weapon, before)) {
                        addDefWeaponLevelUpEvent(slot,
                                                 static_cast<EDefenceWeaponType>(Helper::getMapInt(weapon, "Type")),
                                                 Helper::getMapInt(weapon, "Level"));
                    }
                });
}
