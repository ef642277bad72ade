// The harbour step: once a second the active nation's buildings, production, defence
// weapons, ships (construction, repair, service, equipment lines and crew training)
// and game events advance by the device clock. The server's next snapshot overwrites
// everything written here; the step only keeps the screens moving in between.
#include "player/GamePlayer.h"

#include "foundation/Helper.h"
#include "foundation/Zarezaduv.h"

#include <algorithm>
#include <array>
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

// The keys the step reads every second, built once: a lookup by one of them builds no
// temporary string (several are too long for the short-string buffer).
struct HarbourKeys {
    const std::string time = "Time";
    const std::string id = "ID";
    const std::string type = "Type";
    const std::string timeLeft = "TimeLeft";
    const std::string built = "Built";
    const std::string serviceUnlock = "TimeToServiceUnlock";
    const std::string repairTime = "RepairTime";
    const std::string sailors = "Sailors";
    const std::string training = "Training";
    const std::string masterTimeLeft = "MasterTimeLeft";
    const std::string team = "Team";
    const std::string level = "Level";
    const std::string elapsedTime = "ElapsedTime";
    const std::string produced = "Produced";
    const std::string realProduced = "RealProduced";
    const std::string buildTime = "BuildTime";
    const std::string store = "Store";
    const std::string produce = "Produce";
    struct Line {
        std::string level;
        std::string built;
        std::string timeLeft;
        std::string current;
    };
    std::array<Line, GamePlayer::kEquipmentLineCount> lines;

    HarbourKeys() {
        for (int line = 0; line < GamePlayer::kEquipmentLineCount; ++line) {
            const std::string prefix = GamePlayer::getEquipmentLinePrefix(line);
            lines[line] = Line{prefix, prefix + "_Built", prefix + "_TimeLeft", prefix + "_Current"};
        }
    }
};

const HarbourKeys& keys() {
    static const HarbourKeys instance;
    return instance;
}

Variant* find(VariantMap& map, const std::string& key) {
    auto it = map.find(key);
    return it == map.end() ? nullptr : &it->second;
}

// The amount produced after `seconds` at `perSecond` on top of the snapshot, within the
// store. The product stays in double precision until it is bounded, so a long absence
// cannot overflow the conversion.
int producedAmount(int store, int snapshot, double perSecond, int seconds) {
    const double base = std::min(store, snapshot);
    const double produced = std::min(static_cast<double>(store), base + std::trunc(perSecond * seconds));
    return static_cast<int>(produced);
}

// Counts a countdown down by `seconds`, never below 0; returns the unclamped rest.
int countDown(Variant& value, int seconds) {
    const int left = value.asInt() - seconds;
    value = std::max(left, 0);
    return left;
}

// A missing key counts from 0 and is written, as a read with its default and a write.
int countDown(VariantMap& map, const std::string& key, int seconds) { return countDown(map[key], seconds); }

} // namespace

bool GamePlayer::isPremium() const { return getPremiumDays() != 0; }

void GamePlayer::updateActiveCaptain() {
    VariantMap* captain = getCaptain(getSlot());
    if (captain == nullptr) {
        return;
    }
    const int now = Helper::GetCurrentTime();
    Variant& stamp = (*captain)[keys().time];
    const int elapsed = now - stamp.asInt();
    stamp = now;
    if (elapsed < 1) {
        return;
    }
    // The events of the step save the cache once, after everything is written.
    SaveBatch batch(*this);
    updateActiveCaptainBuildings(elapsed);
    updateActiveCaptainDefenceWeapons(elapsed);
    updateActiveCaptainShips();
    updateActiveCaptainGameEvents(elapsed);
}

// An upgrade that completes hands the rest of the time to production at the level it
// worked at before, so the row is read once, ahead of the completion.
void GamePlayer::updateActiveCaptainBuildings(int elapsed) {
    const HarbourKeys& k = keys();
    const int slot = getSlot();
    Zarezaduv* data = Zarezaduv::getInstance();
    for (int type = BUILDING_COMMAND_CENTER; type <= BUILDING_RESEARCH_CENTER; ++type) {
        VariantMap* building = buildingOf(getCaptain(slot), type);
        if (building == nullptr) {
            continue;
        }
        const EBuildingType buildingType = static_cast<EBuildingType>(type);
        int t = Helper::getMapInt(*building, k.elapsedTime) + elapsed;
        const VariantMap& row = data->getBuildingData(type, getBuildingBuiltLevel(slot, buildingType));
        const int buildTime = Helper::getMapInt(row, k.buildTime);
        const int store = Helper::getMapInt(row, k.store);
        const int produce = Helper::getMapInt(row, k.produce);
        bool completed = false;
        if (!Helper::getMapBool(*building, k.built)) {
            if (t < buildTime) {
                (*building)[k.elapsedTime] = t;
                continue;
            }
            (*building)[k.built] = true;
            completed = true;
            t -= buildTime;
        }
        const int snapshot = Helper::getMapInt(*building, k.produced);
        if (type == BUILDING_RANGE) {
            // Points the server wrote beyond the store leave no room rather than a
            // negative amount.
            const int room = std::max(0, store * kRangePointScale - getRangePoints(slot));
            const double rate = produce * kRangePointScale / kSecondsPerHour;
            (*building)[k.realProduced] = producedAmount(room, snapshot, rate, t);
        } else if (type == BUILDING_OIL_PRODUCTION || type == BUILDING_STEEL_PRODUCTION) {
            double rate = produce / kSecondsPerHour;
            if (isPremium()) {
                rate *= 2.0;
            }
            if (type == BUILDING_OIL_PRODUCTION && hasModifierBit(kOilBoost)) {
                rate *= 2.0;
            }
            (*building)[k.realProduced] = producedAmount(store, snapshot, rate, t);
        }
        (*building)[k.elapsedTime] = t;
        // Queued once the building is written.
        if (completed) {
            addBuildingLevelUpEvent(slot, buildingType, Helper::getMapInt(*building, k.level, 1));
        }
    }
}

void GamePlayer::updateActiveCaptainDefenceWeapons(int elapsed) {
    const HarbourKeys& k = keys();
    const int slot = getSlot();
    for (int type = DEFENCE_WEAPON_FIRST; type <= DEFENCE_WEAPON_LAST; ++type) {
        VariantMap* weapon = weaponOf(getCaptain(slot), type);
        if (weapon == nullptr || Helper::getMapBool(*weapon, k.built)) {
            continue;
        }
        if (countDown(*weapon, k.timeLeft, elapsed) <= 0) {
            (*weapon)[k.built] = true;
            addDefWeaponLevelUpEvent(slot, static_cast<EDefenceWeaponType>(type), Helper::getMapInt(*weapon, k.level));
        }
    }
}

// Each ship keeps its own stamp: a ship added or updated by the server since the last
// step counts from then, not from the captain's stamp. The list is fetched again only
// after a call that leaves the step (an event, a command), which might replace it.
void GamePlayer::updateActiveCaptainShips() {
    const HarbourKeys& k = keys();
    VariantVector* ships = getPlayerShips();
    const size_t count = ships ? ships->size() : 0;
    for (size_t index = 0; index < count; ++index) {
        if (ships == nullptr || index >= ships->size()) {
            return;
        }
        VariantMap* ship = mapAt(*ships, index);
        if (ship == nullptr) {
            continue;
        }
        const int now = Helper::GetCurrentTime();
        Variant& stamp = (*ship)[k.time];
        const int d = stamp.asInt() > 0 ? now - stamp.asInt() : 0;
        stamp = now;
        if (d < 1) {
            continue;
        }
        if (updateShipTimers(*ship, d)) {
            ships = getPlayerShips();
        }
    }
}

// One ship's countdowns over `d` seconds; true when it called out of the step.
bool GamePlayer::updateShipTimers(VariantMap& ship, int d) {
    const HarbourKeys& k = keys();
    const int shipID = Helper::getMapInt(ship, k.id);
    const int type = Helper::getMapInt(ship, k.type);
    const int timeLeft = Helper::getMapInt(ship, k.timeLeft);
    const bool built = Helper::getMapBool(ship, k.built);
    if (Variant* service = find(ship, k.serviceUnlock); service != nullptr && service->asInt() >= 1) {
        countDown(*service, d);
    }
    if (!built) {
        if (timeLeft >= 1 && countDown(ship, k.timeLeft, d) <= 0) {
            ship[k.built] = true;
            addShipBuiltEvent(getSlot(), type);
            return true;
        }
        return false;
    }
    if (Variant* repair = find(ship, k.repairTime); repair != nullptr && repair->asInt() > 0) {
        countDown(*repair, d);
    }
    for (const HarbourKeys::Line& line : k.lines) {
        // A line without the key has no upgrade under way.
        Variant* lineBuilt = find(ship, line.built);
        if (lineBuilt == nullptr || lineBuilt->asBool()) {
            continue;
        }
        if (countDown(ship, line.timeLeft, d) <= 0) {
            *lineBuilt = true;
            ship[line.current] = Helper::getMapInt(ship, line.level);
        }
    }
    std::vector<int> trained;
    if (VariantVector* sailors = childVector(ship, k.sailors.c_str())) {
        for (size_t s = 0; s < sailors->size(); ++s) {
            VariantMap* sailor = mapAt(*sailors, s);
            if (sailor == nullptr) {
                continue;
            }
            if (Helper::getMapBool(*sailor, k.training) && countDown(*sailor, k.timeLeft, d) <= 0) {
                trained.push_back(Helper::getMapInt(*sailor, k.team));
            }
            if (Variant* master = find(*sailor, k.masterTimeLeft); master != nullptr && master->asInt() != 0) {
                countDown(*master, d);
            }
        }
    }
    // The server finishes a training; until its reply clears "Training", every step of
    // this ship asks again.
    for (int sailorType : trained) {
        finishSailorUpgrade(shipID, sailorType);
    }
    return !trained.empty();
}
