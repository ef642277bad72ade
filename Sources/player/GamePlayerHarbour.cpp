// The harbour step: once a second the active nation's buildings, production, defence
// weapons, ships (construction, repair, service, equipment lines and crew training)
// and game events advance by the device clock. The server's next snapshot overwrites
// everything written here; the step only keeps the screens moving in between.
#include "player/GamePlayer.h"

#include "foundation/Helper.h"
#include "foundation/Zarezaduv.h"

#include <algorithm>
#include <cmath>
#include <vector>

namespace {

constexpr double kSecondsPerHour = 3600.0;
// Range points are kept in hundredths of the building rows' whole points.
constexpr int kRangePointScale = 100;
// The booster that doubles oil production once more.
constexpr GamePlayer::ModifierType kOilBoost = static_cast<GamePlayer::ModifierType>(2);

VariantMap* mapAt(VariantVector& list, size_t index) {
    return list[index].getType() == Variant::Type::MAP ? &list[index].asValueMap() : nullptr;
}

// The amount produced after `seconds` at `perSecond` on top of the snapshot, within the
// store. The product stays in double precision until it is bounded, so a long absence
// cannot overflow the conversion.
int producedAmount(int store, int snapshot, double perSecond, int seconds) {
    const double base = std::min(store, snapshot);
    const double produced = std::min(static_cast<double>(store), base + std::trunc(perSecond * seconds));
    return static_cast<int>(produced);
}

// Counts a countdown key down by `seconds`, never below 0; returns the unclamped rest.
int countDown(VariantMap& map, const char* key, int seconds) {
    const int left = Helper::getMapInt(map, key) - seconds;
    map[key] = std::max(left, 0);
    return left;
}

} // namespace

bool GamePlayer::isPremium() const { return getPremiumDays() != 0; }

void GamePlayer::updateActiveCaptain() {
    VariantMap* captain = getCaptain(getSlot());
    if (captain == nullptr) {
        return;
    }
    const int now = Helper::GetCurrentTime();
    const int elapsed = now - Helper::getMapInt(*captain, "Time");
    (*captain)["Time"] = now;
    if (elapsed < 1) {
        return;
    }
    updateActiveCaptainBuildings(elapsed);
    updateActiveCaptainDefenceWeapons(elapsed);
    updateActiveCaptainShips();
    updateActiveCaptainGameEvents(elapsed);
}

// An upgrade that completes hands the rest of the time to production at the level it
// worked at before, so the row is read once, ahead of the completion.
void GamePlayer::updateActiveCaptainBuildings(int elapsed) {
    const int slot = getSlot();
    Zarezaduv* data = Zarezaduv::getInstance();
    for (int type = BUILDING_COMMAND_CENTER; type <= BUILDING_RESEARCH_CENTER; ++type) {
        VariantMap* building = buildingOf(getCaptain(slot), type);
        if (building == nullptr) {
            continue;
        }
        const EBuildingType buildingType = static_cast<EBuildingType>(type);
        int t = Helper::getMapInt(*building, "ElapsedTime") + elapsed;
        const VariantMap& row = data->getBuildingData(type, getBuildingBuiltLevel(slot, buildingType));
        const int buildTime = Helper::getMapInt(row, "BuildTime");
        const int store = Helper::getMapInt(row, "Store");
        const int produce = Helper::getMapInt(row, "Produce");
        bool completed = false;
        if (!Helper::getMapBool(*building, "Built")) {
            if (t < buildTime) {
                (*building)["ElapsedTime"] = t;
                continue;
            }
            (*building)["Built"] = true;
            completed = true;
            t -= buildTime;
        }
        const int snapshot = Helper::getMapInt(*building, "Produced");
        if (type == BUILDING_RANGE) {
            // Points the server wrote beyond the store leave no room rather than a
            // negative amount.
            const int room = std::max(0, store * kRangePointScale - getRangePoints(slot));
            const double rate = produce * kRangePointScale / kSecondsPerHour;
            (*building)["RealProduced"] = producedAmount(room, snapshot, rate, t);
        } else if (type == BUILDING_OIL_PRODUCTION || type == BUILDING_STEEL_PRODUCTION) {
            double rate = produce / kSecondsPerHour;
            if (isPremium()) {
                rate *= 2.0;
            }
            if (type == BUILDING_OIL_PRODUCTION && hasModifierBit(kOilBoost)) {
                rate *= 2.0;
            }
            (*building)["RealProduced"] = producedAmount(store, snapshot, rate, t);
        }
        (*building)["ElapsedTime"] = t;
        // Queued once the building is written, so the cache the event saves holds it.
        if (completed) {
            addBuildingLevelUpEvent(slot, buildingType, Helper::getMapInt(*building, "Level", 1));
        }
    }
}

void GamePlayer::updateActiveCaptainDefenceWeapons(int elapsed) {
    const int slot = getSlot();
    for (int type = DEFENCE_WEAPON_FIRST; type <= DEFENCE_WEAPON_LAST; ++type) {
        VariantMap* weapon = weaponOf(getCaptain(slot), type);
        if (weapon == nullptr || Helper::getMapBool(*weapon, "Built")) {
            continue;
        }
        if (countDown(*weapon, "TimeLeft", elapsed) <= 0) {
            (*weapon)["Built"] = true;
            addDefWeaponLevelUpEvent(slot, static_cast<EDefenceWeaponType>(type), Helper::getMapInt(*weapon, "Level"));
        }
    }
}

// Each ship keeps its own stamp: a ship added or updated by the server since the last
// step counts from then, not from the captain's stamp.
void GamePlayer::updateActiveCaptainShips() {
    const int slot = getSlot();
    VariantVector* ships = getPlayerShips();
    const size_t count = ships ? ships->size() : 0;
    for (size_t index = 0; index < count; ++index) {
        ships = getPlayerShips();
        if (ships == nullptr || index >= ships->size()) {
            return;
        }
        VariantMap* ship = mapAt(*ships, index);
        if (ship == nullptr) {
            continue;
        }
        const int now = Helper::GetCurrentTime();
        const int stamp = Helper::getMapInt(*ship, "Time");
        const int d = stamp > 0 ? now - stamp : 0;
        (*ship)["Time"] = now;
        if (d < 1) {
            continue;
        }
        const int shipID = Helper::getMapInt(*ship, "ID");
        const int type = Helper::getMapInt(*ship, "Type");
        const int timeLeft = Helper::getMapInt(*ship, "TimeLeft");
        const bool built = Helper::getMapBool(*ship, "Built");
        if (Helper::getMapInt(*ship, "TimeToServiceUnlock") >= 1) {
            countDown(*ship, "TimeToServiceUnlock", d);
        }
        if (built) {
            if (Helper::getMapInt(*ship, "RepairTime") > 0) {
                countDown(*ship, "RepairTime", d);
            }
            for (int line = 0; line < kEquipmentLineCount; ++line) {
                const std::string prefix = getEquipmentLinePrefix(line);
                // A line without the key has no upgrade under way.
                if (Helper::getMapBool(*ship, (prefix + "_Built").c_str(), true)) {
                    continue;
                }
                if (countDown(*ship, (prefix + "_TimeLeft").c_str(), d) <= 0) {
                    (*ship)[prefix + "_Built"] = true;
                    (*ship)[prefix + "_Current"] = Helper::getMapInt(*ship, prefix.c_str());
                }
            }
            std::vector<int> trained;
            if (VariantVector* sailors = childVector(*ship, "Sailors")) {
                for (size_t s = 0; s < sailors->size(); ++s) {
                    VariantMap* sailor = mapAt(*sailors, s);
                    if (sailor == nullptr) {
                        continue;
                    }
                    if (Helper::getMapBool(*sailor, "Training") && countDown(*sailor, "TimeLeft", d) <= 0) {
                        trained.push_back(Helper::getMapInt(*sailor, "Team"));
                    }
                    if (Helper::getMapInt(*sailor, "MasterTimeLeft") != 0) {
                        countDown(*sailor, "MasterTimeLeft", d);
                    }
                }
            }
            // The server finishes a training; until its reply clears "Training", every
            // step of this ship asks again.
            for (int sailorType : trained) {
                finishSailorUpgrade(shipID, sailorType);
            }
        } else if (timeLeft >= 1 && countDown(*ship, "TimeLeft", d) <= 0) {
            (*ship)["Built"] = true;
            addShipBuiltEvent(slot, type);
        }
    }
}
