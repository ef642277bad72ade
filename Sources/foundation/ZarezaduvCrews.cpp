// Crews, sailors and skills of the game data: the crew rows by class and team, the
// sailor level efficiencies, the sailor type icons and texts, and the SKILL rows with
// their equipment requirements and target classes.
#include "foundation/Zarezaduv.h"

#include "foundation/Helper.h"
#include "foundation/KVLog.h"

#include <algorithm>
#include <set>

namespace {

// Answers lookups on crew rows, sailor type lists and SKILL rows held by the service. Ability
// figures go through getSailorAbilityDefault, which turns one crew cell into a fraction;
// getShipAbilityFactorsMaximum sums those over the sailor types at the top level's efficiency.
// Skill lookups share the column list of getSkillEquipTypes, both to drop skills a ship has no
// equipment for and to compare upgrade levels. Bad indexes and missing rows yield an empty map, an
// empty string or 0, so callers test the result.
constexpr float kPercent = 0.01f;
// Highest valid sailor level, and the last index of the table in getSailorLevelEfficiency; the two
// must change together.
constexpr int kMasterLevel = 4;

// The list entry `index` of one of the sailor type info's lists; null when out of range.
const Variant* infoEntry(const VariantMap& info, const char* list, int index) {
    const VariantVector& entries = Helper::getMapVector(info, list);
    // The negative test comes first because the cast to size_t would turn -1 into a huge index.
    if (index < 0 || index >= static_cast<int>(entries.size())) {
        return nullptr;
    }
    return &entries[static_cast<size_t>(index)];
}

// SHIP_CLASS_MAX itself is refused, so an int that passes can be cast to EShipClass by the skill
// methods.
bool isShipClass(int shipClass) { return shipClass >= 0 && shipClass < SHIP_CLASS_MAX; }

// Exact, case-sensitive match, so the SKILL column names must be spelled like the ship's line type
// strings.
bool hasLineType(const std::vector<std::string>& lineTypes, const std::string& name) {
    return std::find(lineTypes.begin(), lineTypes.end(), name) != lineTypes.end();
}

} // namespace

// ---- Crews and sailors.

VariantMap Zarezaduv::getSailorData(int shipClass, int type) const {
    // Checked before crewRowsByTeam, which is then asked for valid classes only.
    if (!isShipClass(shipClass)) {
        return VariantMap();
    }
    const VariantIntMap& teams = crewRowsByTeam(shipClass);
    auto row = teams.find(type);
    // A cell that is not a map counts as a missing row, so asValueMap below is reached only for a
    // MAP.
    if (row == teams.end() || row->second.getType() != Variant::Type::MAP) {
        return VariantMap();
    }
    return row->second.asValueMap();
}

// Levels 0 to 4 give 0.5 to 2.5 in steps of 0.5. Any other level gives 0, which cancels whatever
// ability it is multiplied with.
float Zarezaduv::getSailorLevelEfficiency(int level) {
    static const float kEfficiency[] = {0.5f, 1.0f, 1.5f, 2.0f, 2.5f};
    if (level < 0 || level > kMasterLevel) {
        return 0.0f;
    }
    return kEfficiency[level];
}

float Zarezaduv::getSailorAbilityDefault(int shipClass, int type, int ability) const {
    // Only a bad ability is logged; a bad class or a team without a row quietly gives 0.
    if (ability < 0 || ability >= static_cast<int>(_abilityColumns.size())) {
        KVLog("Zarezaduv::getSailorAbilityDefault() -> ability out of range [%d]", ability);
        return 0.0f;
    }
    if (!isShipClass(shipClass)) {
        return 0.0f;
    }
    // Read in place: the battle asks for every team and ability of a ship at once.
    const VariantIntMap& teams = crewRowsByTeam(shipClass);
    auto row = teams.find(type);
    if (row == teams.end() || row->second.getType() != Variant::Type::MAP) {
        return 0.0f;
    }
    // Crew cells are in percent: a cell of 20 comes back as 0.2.
    return Helper::getMapFloat(row->second.asValueMap(), _abilityColumns[static_cast<size_t>(ability)]) * kPercent;
}

std::string Zarezaduv::getAbilityTextKey(int ability) const {
    // Bounded by the size of the text key list, separately from the column list that
    // getSailorAbilityDefault uses.
    if (ability < 0 || ability >= static_cast<int>(_abilityTextKeys.size())) {
        KVLog("Zarezaduv::getAbilityTextKey() -> ability out of range [%d]", ability);
        return std::string();
    }
    return _abilityTextKeys[static_cast<size_t>(ability)];
}

// The result holds kAbilityCount entries whatever the input, so callers can index it by ability;
// serial 0 or a ship without a class leaves them at 0.
std::vector<float> Zarezaduv::getShipAbilityFactorsMaximum(int serial) {
    std::vector<float> factors(kAbilityCount, 0.0f);
    if (serial == 0) {
        return factors;
    }
    const EShipClass shipClass = getShipClass(serial);
    if (shipClass == SHIP_CLASS_MAX) {
        return factors;
    }
    const float highest = getSailorLevelEfficiency(kMasterLevel);
    for (int ability = 0; ability < kAbilityCount; ++ability) {
        for (int type = 0; type < kSailorTypeCount; ++type) {
            // Sailor types add up. If two types have 10 and 20 percent for an ability and the
            // others nothing, its factor is 0.1 * 2.5 + 0.2 * 2.5 = 0.75.
            factors[static_cast<size_t>(ability)] += getSailorAbilityDefault(shipClass, type, ability) * highest;
        }
    }
    return factors;
}

// Two lookups in a row: the sailor type's "IconType" names a column, and the nation's row holds
// the icon under that column.
std::string Zarezaduv::getSailorTypeIcon(int nation, int type) const {
    const Variant* entry = infoEntry(_sailorTypeInfo, "Types", type);
    if (entry == nullptr || entry->getType() != Variant::Type::MAP) {
        KVLog("Zarezaduv::getSailorTypeIcon() -> sailor type out of range [%d]", type);
        return std::string();
    }
    // A negative nation falls back to the first nation's icons; one past the end is an error and
    // gives an empty string.
    const int position = std::max(nation, 0);
    if (position >= static_cast<int>(_nationsData.size())) {
        KVLog("Zarezaduv::getSailorTypeIcon() -> nation out of range [%d]", nation);
        return std::string();
    }
    const std::string column = Helper::getMapString(entry->asValueMap(), "IconType");
    return Helper::getMapString(_nationsData[static_cast<size_t>(position)], column);
}

VariantMap Zarezaduv::getSailorTypeResourceInfo(int type) const {
    const Variant* entry = infoEntry(_sailorTypeInfo, "Types", type);
    if (entry == nullptr || entry->getType() != Variant::Type::MAP) {
        KVLog("Zarezaduv::getSailorTypeResourceInfo() -> sailor type out of range [%d]", type);
        return VariantMap();
    }
    return entry->asValueMap();
}

std::string Zarezaduv::getSailorLevelName(int level) const {
    const Variant* entry = infoEntry(_sailorTypeInfo, "LevelNames", level);
    // No MAP test here, unlike for "Types", since the entry is read as a plain string.
    if (entry == nullptr) {
        KVLog("Zarezaduv::getSailorLevelName() -> level out of range [%d]", level);
        return std::string();
    }
    return entry->asString();
}

// ---- Skills.

const std::vector<std::string>& Zarezaduv::getSkillEquipTypes() {
    // Each name serves twice: as a column of the SKILL rows and of the upgrades map, and as a line
    // type reported by getEquipmentItemLineTypeStrings. A changed name must match in both places.
    static const std::vector<std::string> kTypes = {"FCS", "Gun", "AutoGun", "Engine", "Armor", "Launcher", "Aircraft"};
    return kTypes;
}

std::vector<VariantMap> Zarezaduv::getAllShipSkills(int serial, int type) {
    std::vector<Condition> conditions = {{"Class", static_cast<int>(getShipClassBasic(serial))}};
    // kSkillTypeCount or more means every type, which is how getShipSkillsByTypes calls it; a
    // smaller value narrows the query to that type.
    if (type < kSkillTypeCount) {
        conditions.emplace_back("Type", type);
    }
    std::vector<VariantMap> rows = selectRows("SKILL", conditions);
    const std::vector<std::string> lineTypes = getEquipmentItemLineTypeStrings(serial);
    // One row that needs a kind of line the ship lacks drops its whole type.
    std::set<int> excluded;
    // Types are collected in a pass of their own, because the row that rules a type out may come
    // after other rows of it. If only level 3 of type 2 needs a Launcher, a ship without one loses
    // levels 1 and 2 as well.
    for (const VariantMap& row : rows) {
        for (const std::string& column : getSkillEquipTypes()) {
            if (Helper::getMapInt(row, column) > 0 && !hasLineType(lineTypes, column)) {
                excluded.insert(Helper::getMapInt(row, "Type"));
            }
        }
    }
    rows.erase(std::remove_if(
                   rows.begin(), rows.end(),
                   [&excluded](const VariantMap& row) { return excluded.count(Helper::getMapInt(row, "Type")) != 0; }),
               rows.end());
    return rows;
}

std::vector<std::vector<VariantMap>> Zarezaduv::getShipSkillsByTypes(int serial) {
    // The outer index is the skill type; a type without rows keeps an empty list, so the size
    // never varies.
    std::vector<std::vector<VariantMap>> byTypes(kSkillTypeCount);
    for (VariantMap& row : getAllShipSkills(serial, kSkillTypeCount)) {
        // Read before the row is moved away below. The range check keeps a stray type in the data
        // from indexing outside byTypes.
        const int type = Helper::getMapInt(row, "Type");
        if (type < 0 || type >= kSkillTypeCount) {
            KVLog("Zarezaduv::getShipSkillsByTypes() -> skill type out of range [%d]", type);
            continue;
        }
        byTypes[static_cast<size_t>(type)].push_back(std::move(row));
    }
    return byTypes;
}

VariantMap Zarezaduv::getSkillByEquipUpgrades(int shipClass, const VariantMap& upgrades) {
    // With no upgrades there is no skill, even if some row asks for nothing.
    if (upgrades.empty() || !isShipClass(shipClass)) {
        return VariantMap();
    }
    // SKILL rows are looked up by basic class, so a variant class shares the skills of its basic
    // one.
    const int basic = static_cast<int>(getShipClassBasic(static_cast<EShipClass>(shipClass)));
    std::vector<VariantMap> rows = selectRows("SKILL", {{"Class", basic}});
    rows.erase(
        std::remove_if(rows.begin(), rows.end(),
                       [&upgrades](const VariantMap& row) { return !isSkillSatisfiedEquipUpgrades(row, upgrades); }),
        rows.end());
    if (rows.empty()) {
        return VariantMap();
    }
    // The first of the highest level; the first row when none has a level above 0.
    size_t best = 0;
    int bestLevel = 0;
    for (size_t i = 0; i < rows.size(); ++i) {
        const int level = Helper::getMapInt(rows[i], "Level");
        // Strictly greater keeps the earlier row on a tie: levels 1, 3, 3 pick the second row.
        if (level > bestLevel) {
            best = i;
            bestLevel = level;
        }
    }
    return rows[best];
}

// Reduces a skill to its equipment columns, the form isSkillSatisfiedEquipUpgrades takes as
// upgrades. A skill meets its own result, since each column is then compared with itself.
VariantMap Zarezaduv::getSkillEquipUpgrades(const VariantMap& skill) {
    VariantMap upgrades;
    if (skill.empty()) {
        return upgrades;
    }
    for (const std::string& column : getSkillEquipTypes()) {
        upgrades[column] = Helper::getMapInt(skill, column);
    }
    return upgrades;
}

// Every column must reach the skill's level, and equal is enough. A skill with Gun 2 and Engine 1
// accepts Gun 3 and Engine 1 but refuses Gun 1, however high the rest is.
bool Zarezaduv::isSkillSatisfiedEquipUpgrades(const VariantMap& skill, const VariantMap& upgrades) {
    if (skill.empty()) {
        return false;
    }
    for (const std::string& column : getSkillEquipTypes()) {
        if (Helper::getMapInt(upgrades, column) < Helper::getMapInt(skill, column)) {
            return false;
        }
    }
    return true;
}

bool Zarezaduv::isSkillTargetShipClass(const VariantMap& skill, int shipClass) {
    if (!isShipClass(shipClass)) {
        return false;
    }
    const EShipClass basic = getShipClassBasic(static_cast<EShipClass>(shipClass));
    // The column name is put together from the abbreviation, as "Target" plus the basic class, so
    // a variant gets the same answer as its basic class.
    return Helper::getMapInt(skill, std::string("Target") + shipClassAbbreviation(basic)) > 0;
}

const std::vector<int>& Zarezaduv::getSkillOrderedTargetShipClasses() {
    // This order is also the order of getSkillTargetShipClasses: the basic classes first, then
    // their variants in the same sequence.
    static const std::vector<int> kClasses = {SHIP_CLASS_DD,         SHIP_CLASS_CL,         SHIP_CLASS_CA,
                                              SHIP_CLASS_BB,         SHIP_CLASS_CV,         SHIP_CLASS_SS,
                                              SHIP_CLASS_DD_VARIANT, SHIP_CLASS_CL_VARIANT, SHIP_CLASS_CA_VARIANT,
                                              SHIP_CLASS_BB_VARIANT, SHIP_CLASS_CV_VARIANT, SHIP_CLASS_SS_VARIANT};
    return kClasses;
}

std::vector<int> Zarezaduv::getSkillTargetShipClasses(const VariantMap& skill) {
    std::vector<int> classes;
    for (int shipClass : getSkillOrderedTargetShipClasses()) {
        // A variant is judged by its basic class, so a skill aimed at CA alone lists both
        // SHIP_CLASS_CA and SHIP_CLASS_CA_VARIANT.
        if (isSkillTargetShipClass(skill, shipClass)) {
            classes.push_back(shipClass);
        }
    }
    return classes;
}
