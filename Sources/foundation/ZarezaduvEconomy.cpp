// Prices and progress: gold for time and resources, level experience, the gacha's
// grade chances, fixed price tables, harbour building and defence levels, quests,
// buffs, collections, rewards, products and achievements.
#include "foundation/Zarezaduv.h"

#include "engine/Random.h"
#include "foundation/Helper.h"
#include "foundation/KVLog.h"

#include <algorithm>
#include <cstdint>
#include <initializer_list>

namespace {

// Works out prices, gacha chances and harbour, quest and collection lookups from the service's
// tables. Gold prices for time and resources all run through interpolateGold, which walks a
// TIMECOST column; the gacha methods build on one another, from reachable grades with their raw
// ranges to normalized percentages. Building and defence lookups clamp type and level into range,
// while the fixed price tables give 0 outside theirs. Collection rows are reshaped by
// normalizeCollectionData before they are returned, and the completion count relies on that shape.
constexpr int kSecondsPerDay = 86400;
constexpr int kCollectionColumns = 10;

// ResourceType values that gold can buy, with their TIMECOST columns.
const struct {
    int type;
    const char* column;
} kGoldResources[] = {
    {2, "STEEL"},                  // Steel
    {3, "FUEL"},                   // Fuel
    {4, "DEBRIS"},      {7, "CP"}, // CrewPoints
    {8, "EXTRACREWXP"},            // CrewXP
};

// Null means gold cannot buy the resource; canBuyByGold and resourceToGold both decide by it, so a
// new entry in the table above is enough to put a resource on sale.
const char* timeCostColumn(int resourceType) {
    for (const auto& entry : kGoldResources) {
        if (entry.type == resourceType) {
            return entry.column;
        }
    }
    return nullptr;
}

// A value of a fixed table by index, 0 outside it.
template <size_t N> int tableValue(const int (&values)[N], int index) {
    // N comes from the array itself, so a table can grow without a bound to update here.
    return (index >= 0 && index < static_cast<int>(N)) ? values[index] : 0;
}

// Types count from 1: 0 and negative values read as type 1, too large ones as the last type.
int clampType(int type, int count) { return std::clamp(type, 1, count); }

// Levels count from 1 and are clamped: with 5 rows, level 0 gives the first row and level 9 the
// fifth. The result refers into `rows`, so it lives only as long as they do.
const VariantMap& levelRow(const std::vector<VariantMap>& rows, const char* method, int type, int level) {
    // Must precede the clamp, whose upper bound would otherwise be 0, below its lower bound of 1.
    if (rows.empty()) {
        KVLog("Zarezaduv::%s() -> no rows for type [%d]", method, type);
        return engine::ValueMapNull;
    }
    const int index = std::clamp(level, 1, static_cast<int>(rows.size())) - 1;
    return rows[static_cast<size_t>(index)];
}

// The classes each defence weapon type may guard.
bool defenceGuardsClass(int defenceType, int shipClass) {
    auto in = [shipClass](std::initializer_list<int> classes) {
        return std::find(classes.begin(), classes.end(), shipClass) != classes.end();
    };
    // Basic and variant classes are listed in pairs, so a new class has to be added in both forms.
    // An unknown weapon type guards nothing.
    switch (defenceType) {
    case 1: // mine
        return in({SHIP_CLASS_CA, SHIP_CLASS_BB, SHIP_CLASS_CV, SHIP_CLASS_CA_VARIANT, SHIP_CLASS_BB_VARIANT,
                   SHIP_CLASS_CV_VARIANT});
    case 2: // net
    case 7: // boats
        return in({SHIP_CLASS_SS, SHIP_CLASS_SS_VARIANT});
    case 3: // light gun
    case 6: // airfield
        return in({SHIP_CLASS_DD, SHIP_CLASS_CL, SHIP_CLASS_DD_VARIANT, SHIP_CLASS_CL_VARIANT});
    case 4: // heavy gun
        return in({SHIP_CLASS_CA, SHIP_CLASS_BB, SHIP_CLASS_CA_VARIANT, SHIP_CLASS_BB_VARIANT});
    case 5: // anti-air
        return in({SHIP_CLASS_CV, SHIP_CLASS_CV_VARIANT});
    default:
        return false;
    }
}

} // namespace

// ---- Prices and time

int Zarezaduv::interpolateGold(const char* column, int value) const {
    // Finds the two rows around the value and prices it on the line between them. With low row 60
    // at 1 gold and high row 3600 at 20, a value of 1830 lies halfway: the fraction is 9.5,
    // int(1.0 + 9.5) is 10, and the price is 11.
    const std::vector<VariantMap>& rows = _timeCostData;
    if (rows.size() < 2) {
        return 0;
    }
    // Starting at 1 guarantees a row below. The walk stops at the first larger value, so the rows
    // must ascend in this column.
    size_t upper = 1;
    while (upper < rows.size() && value >= Helper::getMapInt(rows[upper], column)) {
        ++upper;
    }
    // Beyond the table the last two rows carry the curve on.
    upper = std::min(upper, rows.size() - 1);
    const VariantMap& low = rows[upper - 1];
    const VariantMap& high = rows[upper];
    // Held in 64 bits so that the subtractions below cannot overflow int.
    const int64_t lowValue = Helper::getMapInt(low, column);
    const int64_t highValue = Helper::getMapInt(high, column);
    const int lowGold = Helper::getMapInt(low, "GOLD");
    const int highGold = Helper::getMapInt(high, "GOLD");
    int price = 0;
    if (highValue == lowValue) {
        // Two rows of the same value leave no slope to walk; the upper row's price holds.
        price = highGold;
    } else {
        const float fraction = static_cast<float>(value - lowValue) / static_cast<float>(highValue - lowValue) *
                               static_cast<float>(highGold - lowGold);
        price = lowGold + static_cast<int>(1.0 + static_cast<double>(fraction));
    }
    // With a usable table the price is at least 1; 0 comes only from a table of fewer than two
    // rows.
    return price <= 1 ? 1 : price;
}

int Zarezaduv::timeToGold(int seconds) {
    // Nothing left to wait for costs nothing; without this the floor of 1 gold in interpolateGold
    // would apply.
    if (seconds == 0) {
        return 0;
    }
    return interpolateGold("TIME", seconds);
}

int Zarezaduv::resourceToGold(int resourceType, int amount) {
    const char* column = timeCostColumn(resourceType);
    if (amount == 0 || !column) {
        return 0;
    }
    return interpolateGold(column, amount);
}

bool Zarezaduv::canBuyByGold(int resourceType) { return timeCostColumn(resourceType) != nullptr; }

// The numbers here and below are the types of kGoldResources and must stay in step with it.
int Zarezaduv::steelToGold(int amount) { return resourceToGold(2, amount); }
int Zarezaduv::fuelToGold(int amount) { return resourceToGold(3, amount); }
int Zarezaduv::debrisToGold(int amount) { return resourceToGold(4, amount); }
int Zarezaduv::crewPointsToGold(int amount) { return resourceToGold(7, amount); }
int Zarezaduv::crewXPToGold(int amount) { return resourceToGold(8, amount); }

int Zarezaduv::getResouceTransferGold(int resourceType, int amount) {
    if (amount == 0) {
        return 0;
    }
    // A tenth of the purchase price, cut to whole gold but at least 1: a price of 57 gives 5, a
    // price of 4 gives 1.
    return std::max(1, resourceToGold(resourceType, amount) / 10);
}

int Zarezaduv::getDaysLeft(int seconds) {
    if (seconds < 1) {
        return 0;
    }
    // Rounds up to started days: 1 and 86400 seconds are 1 day, 86401 seconds are 2.
    return std::max(1, (seconds + kSecondsPerDay - 1) / kSecondsPerDay);
}

// ---- Progress

int Zarezaduv::getLevelXP(int level) {
    // Level 1 reads the first row, and the last row is never read: with 100 rows, level 99 is the
    // highest answered and level 100 gives -1.
    if (level < 1 || level >= static_cast<int>(_levelData.size())) {
        return -1;
    }
    return Helper::getMapInt(_levelData[static_cast<size_t>(level - 1)], "XP");
}

// ---- Gacha

std::map<ShipGrade, VariantMap> Zarezaduv::getShipGradeProbabilityDatasByGacha(int steel, int fuel, int gold) {
    // The resources put in decide which grades can come up. With nothing put in these are E, D and
    // C; 30 gold alone gives D, C, B, A and S.
    std::vector<ShipGrade> grades;
    if (gold <= 29) {
        grades.push_back(SHIP_GRADE_E);
    }
    // D goes away only when all three resources reach 100; one below that keeps it.
    if (!(steel >= 100 && fuel >= 100 && gold >= 100)) {
        grades.push_back(SHIP_GRADE_D);
    }
    grades.push_back(SHIP_GRADE_C);
    if (steel > 0 || fuel > 0 || gold > 0) {
        grades.push_back(SHIP_GRADE_B);
    }
    if (gold > 0) {
        grades.push_back(SHIP_GRADE_A);
        grades.push_back(SHIP_GRADE_S);
    }

    std::map<ShipGrade, VariantMap> datas;
    for (ShipGrade grade : grades) {
        const VariantMap& row = gachaRow(grade);
        // Each resource adds its amount in hundreds times its K column in percent: 50 steel with
        // KSTEEL 40 adds 0.5 * 0.4 = 0.2.
        float alpha = (static_cast<float>(steel) / 100.0f) * Helper::getMapFloat(row, "KSTEEL") / 100.0f +
                      (static_cast<float>(fuel) / 100.0f) * Helper::getMapFloat(row, "KFUEL") / 100.0f +
                      (static_cast<float>(gold) / 100.0f) * Helper::getMapFloat(row, "KGOLD") / 100.0f;
        // Keeps the chance between the row's MIN and MAX however much is put in.
        alpha = std::clamp(alpha, 0.0f, 1.0f);
        VariantMap entry;
        entry["min"] = Variant(Helper::getMapFloat(row, "MIN") / 100.0f);
        entry["max"] = Variant(Helper::getMapFloat(row, "MAX") / 100.0f);
        entry["alpha"] = Variant(alpha);
        datas[grade] = std::move(entry);
    }
    return datas;
}

std::map<ShipGrade, VariantMap> Zarezaduv::getShipGradeProbabilitiesByGacha(int steel, int fuel, int gold) {
    std::map<ShipGrade, VariantMap> probabilities;
    float sum = 0.0f;
    for (const auto& grade : getShipGradeProbabilityDatasByGacha(steel, fuel, gold)) {
        const float min = Helper::getMapFloat(grade.second, "min");
        const float max = Helper::getMapFloat(grade.second, "max");
        // Alpha slides from min to max: 0.1 to 0.5 with alpha 0.25 gives 0.2.
        const float prob = min + Helper::getMapFloat(grade.second, "alpha") * (max - min);
        VariantMap entry;
        entry["prob"] = Variant(prob);
        // A row's MIN may exceed its MAX, for a grade that gets rarer as more is put in; the
        // bounds are sorted so that min is the lower one.
        entry["min"] = Variant(std::min(min, max));
        entry["max"] = Variant(std::max(min, max));
        probabilities[grade.first] = std::move(entry);
        sum += prob;
    }
    // A table whose reachable grades all have no chance gives no chances, not a division by 0.
    for (auto& grade : probabilities) {
        for (const char* key : {"prob", "min", "max"}) {
            const float value = Helper::getMapFloat(grade.second, key);
            grade.second[key] = Variant(sum > 0.0f ? 100.0f * (value / sum) : 0.0f);
        }
    }
    return probabilities;
}

std::map<ShipGrade, float> Zarezaduv::getShipGradeProbabilityFactorsByGacha(int steel, int fuel, int gold) {
    std::map<ShipGrade, float> factors;
    for (const auto& grade : getShipGradeProbabilityDatasByGacha(steel, fuel, gold)) {
        // Alpha alone as a percentage: how far the resources push each grade from MIN to MAX,
        // without weighing the grades against each other.
        factors[grade.first] = Helper::getMapFloat(grade.second, "alpha") * 100.0f;
    }
    return factors;
}

// ---- Fixed price tables

int Zarezaduv::getShipGradeSellCost(int grade) {
    // Indexed by grade, as are the two tables after it; a grade outside 0 to 6 gives 0.
    static const int kCosts[] = {0, 5, 10, 20, 40, 80, 100};
    return tableValue(kCosts, grade);
}

int Zarezaduv::getStrengthUpgradeShipCardCount(int grade) {
    static const int kCards[] = {10, 10, 10, 10, 10, 5, 1};
    return tableValue(kCards, grade);
}

int Zarezaduv::getStrengthUpgradeCostGold(int grade) {
    static const int kGold[] = {10, 10, 25, 50, 100, 250, 500};
    return tableValue(kGold, grade);
}

int Zarezaduv::getEquipmentExtraSlotsBlueprintCount(int slot) {
    if (slot < 1) {
        return 1;
    }
    // Slots count from 0 and need 1, 2, then 3 blueprints, with 3 for any later slot as well.
    return slot == 1 ? 2 : 3;
}

int Zarezaduv::getEquipmentExtraSlotCost(int shipClass, int slot) {
    // By basic class: DD, CL, CA, BB, CV, SS.
    static const int kBase[] = {100, 200, 500, 2500, 2000, 1500};
    // Maps a variant onto its basic class by offset, which holds only while the variants are
    // declared in the same order as the basic classes.
    int basic = shipClass;
    if (shipClass >= SHIP_CLASS_DD_VARIANT && shipClass <= SHIP_CLASS_SS_VARIANT) {
        basic = shipClass - SHIP_CLASS_DD_VARIANT;
    }
    // The price doubles twice and then stays: a BB pays 2500 for slot 0, 5000 for slot 1 and 10000
    // from slot 2 on.
    const int multiplier = slot < 1 ? 1 : (slot == 1 ? 2 : 4);
    return tableValue(kBase, basic) * multiplier;
}

// ---- Harbour buildings and defence weapons

const std::vector<VariantMap>& Zarezaduv::getBuildingsData(int buildingType) const {
    return buildingRows(clampType(buildingType, kBuildingTypeCount));
}

int Zarezaduv::getBuildingsDataCount(int buildingType) const {
    // Also the highest level that getBuildingData answers without clamping.
    return static_cast<int>(getBuildingsData(buildingType).size());
}

const VariantMap& Zarezaduv::getBuildingData(int buildingType, int level) const {
    return levelRow(getBuildingsData(buildingType), "getBuildingData", buildingType, level);
}

const std::vector<VariantMap>& Zarezaduv::getDefenceWeaponsData(int defenceType) const {
    return defenceWeaponRows(clampType(defenceType, kDefenceWeaponTypeCount));
}

int Zarezaduv::getDefenceWeaponsDataCount(int defenceType) const {
    return static_cast<int>(getDefenceWeaponsData(defenceType).size());
}

const VariantMap& Zarezaduv::getDefenceWeaponData(int defenceType, int level) const {
    return levelRow(getDefenceWeaponsData(defenceType), "getDefenceWeaponData", defenceType, level);
}

// A weapon fits ships up to its own ShipLevel and only of the classes its type guards. The serial
// plays no part in the decision; it is there for the log.
bool Zarezaduv::isDefenceWeaponApplicableToShip(int defenceType, int level, int serial, int shipClass,
                                                int shipLevel) const {
    const int weaponShipLevel = Helper::getMapInt(getDefenceWeaponData(defenceType, level), "ShipLevel");
    const bool levelFits = weaponShipLevel >= shipLevel;
    if (levelFits && defenceGuardsClass(defenceType, shipClass)) {
        return true;
    }
    KVLog("def weapon (type[%i] level[%i]) not applicable to ship (TRVQ:[%i] class[%i] level[%i])", defenceType, level,
          serial, shipClass, shipLevel);
    // When level and class both fail, only the level is logged as the reason.
    if (!levelFits) {
        KVLog("reason shipLevel[%i] > weaponShipLevel[%i]", shipLevel, weaponShipLevel);
    } else {
        KVLog("reason: incopatible shipClass");
    }
    return false;
}

// ---- Quests, buffs, collections, rewards

const VariantMap* Zarezaduv::getQuestData(int id) const {
    // Null for an unknown ID. The pointer leads into the cached map, so callers neither free nor
    // change it; getBuffData works alike.
    auto it = _quests.find(id);
    return it == _quests.end() ? nullptr : &it->second;
}

const VariantMap* Zarezaduv::getBuffData(int id) const {
    auto it = _buffs.find(id);
    return it == _buffs.end() ? nullptr : &it->second;
}

int Zarezaduv::getRandomBuffID() const {
    // Without buffs the ends of the map must not be read. This path also leaves the random stream
    // untouched.
    if (_buffs.empty()) {
        return 0;
    }
    // Client-simulated ships pick their reward buff here, so it draws from the battle's stream.
    return engine::Random::simulation().nextInt(_buffs.begin()->first, _buffs.rbegin()->first);
}

std::vector<VariantMap> Zarezaduv::getCollectionsData(int nation) {
    std::vector<VariantMap> rows = selectRows("COLLECTION", {{"Nation", nation}});
    for (VariantMap& row : rows) {
        normalizeCollectionData(row);
    }
    return rows;
}

VariantMap Zarezaduv::getCollectionData(int id) {
    VariantMap row = _db->getTableDataByID("COLLECTION", id);
    normalizeCollectionData(row);
    return row;
}

void Zarezaduv::normalizeCollectionData(VariantMap& row) {
    // A row that was not found stays empty, so getCollectionData's callers can still recognise it.
    if (row.empty()) {
        return;
    }
    VariantVector shipTypes;
    // Gathers the numbered columns into one list and skips empty slots: 101, 0 and 305 become
    // {101, 305}.
    for (int i = 0; i < kCollectionColumns; ++i) {
        const std::string column = "TRVQ" + std::to_string(i);
        auto it = row.find(column);
        if (it == row.end()) {
            continue;
        }
        const int serial = it->second.asInt();
        if (serial != 0) {
            shipTypes.push_back(Variant(serial));
        }
        // Comes after the serial is read, as erasing invalidates the iterator.
        row.erase(it);
    }
    // Set even when no ship was found. Run this once per row: a second run would find the columns
    // gone and replace the list with an empty one.
    row["ShipTypes"] = Variant(std::move(shipTypes));
}

void Zarezaduv::getCollectionCompletedShipCount(const VariantMap& collection, const std::set<int>& owned,
                                                int& completed, int& total) {
    // Expects a normalized row, since the ships are read from "ShipTypes". With {101, 305} and
    // only 101 owned, completed is 1 and total 2.
    const VariantVector& shipTypes = Helper::getMapVector(collection, "ShipTypes");
    total = static_cast<int>(shipTypes.size());
    completed = static_cast<int>(std::count_if(shipTypes.begin(), shipTypes.end(), [&owned](const Variant& serial) {
        return owned.count(serial.asInt()) > 0;
    }));
}

std::vector<VariantMap> Zarezaduv::getRatingRewardData(int ratingType) {
    return selectRows("REWARD", {{"Type", ratingType}});
}

std::vector<VariantMap> Zarezaduv::getProductsDataTable() { return selectAll("PRODUCT"); }

std::vector<VariantMap> Zarezaduv::getAchievementData() { return selectAll("ACHIEVEMENT"); }
