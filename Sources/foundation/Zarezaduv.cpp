/*
 * Loads game tables into memory while the single instance is being built, and answers row lookups
 * from those caches. selectRows checks the table name and appends the conditions; the loaders then
 * convert minutes to seconds where needed and file the rows by position, ID, level or team. The
 * row getters return references into the caches, or to a shared empty object when the key is out
 * of range. Such a reference must not outlive the instance, which restart() and destroyInstance()
 * delete.
 */
#include "foundation/Zarezaduv.h"

#include "engine/FileUtils.h"
#include "engine/SingletonRegistry.h"
#include "foundation/Config.h"
#include "foundation/KVLog.h"

#include <algorithm>
#include <climits>
#include <cstdint>
#include <cstdlib>

Zarezaduv* Zarezaduv::_instance = nullptr;

namespace {

// clang-format off
const char* const kTableCatalogue[] = {
    "ACCURACY",   "ACHIEVEMENT", "AIRCRAFT",   "ASSET_AIR",        "ASSET_GUN",        "ASSET_SHIP",
    "AVATAR",     "BUFF",        "BUILDING",   "CAMPAIGN_CHAPTER", "CAMPAIGN_MISSION", "CAMPAIGN_SHIP",
    "CLAN",       "CLANMARK",    "COLLECTION", "CONFIG",           "CREW",             "CW_CITY",
    "CW_COUNTRY", "CW_LEVEL",    "DEFENCE",    "DIST",             "ENGINE",           "EQUIPMENT",
    "FCS",        "FLIGHTDECK",  "GACHA",      "GUN",              "LAUNCHER",         "LEVEL",
    "MAP",        "NATION",      "OPERATION",  "OPERATION_SHIPS",  "OXYGEN",           "PRODUCT",
    "QUEST",      "RANK",        "RESTORE",    "REWARD",           "SHIELD",           "SHIP",
    "SKILL",      "SURVIVAL",    "TIMECOST",   "VOICE",            "WEATHER",          "WEATHER_STATE",
};
// clang-format on

// clang-format off
const char* const kAbilityNames[Zarezaduv::kAbilityCount] = {
    "HEALTH",        "AAW",            "TURN",            "DIVE_TIME", "ACCURANCY", "SIGHT_RANGE",
    "GUN_RELOAD",    "TORPEDO_RELOAD", "SPEED",           "OVERHEAT",  "OVERHEAT_TIME", "REPAIR",
    "REDUCE_DAMAGE", "SKILL_COOLTIME", "AIR_LAUNCH_TIME", "AIR_SPEED", "AIR_FUEL",  "AIR_SIGHT_RANGE",
};
// clang-format on

// The CREW, BUILDING and DEFENCE tables hold durations in minutes; the caches hold seconds.
constexpr int kSecondsPerMinute = 60;
// The XP columns take the same factor of 60 as the TIME columns.
const char* const kCrewScaledColumns[] = {"XP1", "XP2", "XP3", "TIME1", "TIME2", "TIME3"};

// Shared empty results: the getters return references, so an out-of-range key needs an object that
// outlives the call.
const std::vector<VariantMap> kNoRows;
const VariantIntMap kNoTeams;

// The fallback covers a column absent from the row; a column that is present is converted with
// asInt().
int intValue(const VariantMap& row, const char* column, int fallback) {
    auto it = row.find(column);
    return it == row.end() ? fallback : it->second.asInt();
}

// Multiplies a cached column in place, keeping its kind; an integer that would leave
// the 32-bit range stays at its limit.
void scaleColumn(VariantMap& row, const char* column, int factor) {
    auto it = row.find(column);
    if (it == row.end()) {
        return;
    }
    Variant& value = it->second;
    if (value.getType() == Variant::Type::DOUBLE || value.getType() == Variant::Type::FLOAT) {
        value = Variant(value.asDouble() * factor);
        return;
    }
    // The product is formed in 64 bits so that it can be compared with the limits before
    // narrowing: 40,000,000 minutes would be 2,400,000,000 seconds and is stored as 2,147,483,647.
    // The row is changed in place, so a second pass over the same row would multiply it again.
    const int64_t scaled = static_cast<int64_t>(value.asInt()) * factor;
    value = Variant(static_cast<int>(std::clamp<int64_t>(scaled, INT_MIN, INT_MAX)));
}

// The angle a DIST column stands for ("a" and the angle times 100), or a negative
// value when the column is not an angle column.
float angleOfColumn(const std::string& name) {
    if (name.size() < 2 || name[0] != 'a') {
        return -1.0f;
    }
    // The digits are checked first because atoi would read "a12b" as 12. At most six digits pass,
    // which always fit an int: "a4500" gives 45.0 and "a50" gives 0.5. Digits alone cannot form a
    // negative number, so -1 stays free as the "not an angle" answer.
    if (!std::all_of(name.begin() + 1, name.end(), [](char c) { return c >= '0' && c <= '9'; }) || name.size() > 7) {
        return -1.0f;
    }
    return static_cast<float>(std::atoi(name.c_str() + 1)) / 100.0f;
}

} // namespace

Zarezaduv* Zarezaduv::getInstance() {
    if (!_instance) {
        // The result is not stored here because the constructor sets _instance itself.
        new Zarezaduv();
        engine::SingletonRegistry::noteCreated(&Zarezaduv::destroyInstance);
    }
    return _instance;
}

Zarezaduv* Zarezaduv::restart() {
    if (!_instance) {
        return nullptr;
    }
    // The destructor clears _instance, which is what makes getInstance() build a new object and
    // load all the caches again. Without an existing instance nothing is created and the answer is
    // null.
    delete _instance;
    return getInstance();
}

void Zarezaduv::destroyInstance() { delete _instance; }

const std::vector<std::string>& Zarezaduv::getTableCatalogue() {
    static const std::vector<std::string> catalogue(std::begin(kTableCatalogue), std::end(kTableCatalogue));
    return catalogue;
}

// The comparison is exact, so "ship" does not match "SHIP". A table has to be in the list above
// before selectRows or countRows will read it.
bool Zarezaduv::isCatalogueTable(const std::string& table) {
    const auto& catalogue = getTableCatalogue();
    return std::find(catalogue.begin(), catalogue.end(), table) != catalogue.end();
}

Zarezaduv::Zarezaduv() : _db(new PureSQLite(kDatabaseName)) {
    KVLog("Zarezaduv new");
    // Registered before the caches load: Config::init reaches the service through getInstance().
    _instance = this;
    Config::init();
    createArrayZarezaduvAnglesFromTable();
    _timeCostData = getTimeCostData();
    _levelData = getLevelData();
    _rankData = getRankData();
    _nationsData = getNationsData();
    loadSailorTypeInfo();
    KVLog("Zarezaduv gacha and crew data");
    loadGachaData();
    loadCrewData();
    loadAbilityData();
    KVLog("Zarezaduv building and defweapon data");
    loadBuildingsData();
    loadDefenceWeaponsData();
    loadQuestsData();
    loadBuffsData();
    loadClansData();
    loadCWData();
    loadWeatherData();
    KVLog("Zarezaduv loaded");
}

Zarezaduv::~Zarezaduv() {
    // Only the registered object clears the pointer; destroying another one leaves the current
    // instance reachable.
    if (_instance == this) {
        _instance = nullptr;
    }
}

// These five run a new query on every call and return their own copy of the rows. The constructor
// keeps the results of the last four as caches.
std::vector<VariantMap> Zarezaduv::getConfigData() { return selectAll("CONFIG"); }
std::vector<VariantMap> Zarezaduv::getTimeCostData() { return selectAll("TIMECOST"); }
std::vector<VariantMap> Zarezaduv::getLevelData() { return selectAll("LEVEL"); }
std::vector<VariantMap> Zarezaduv::getRankData() { return selectAll("RANK"); }
std::vector<VariantMap> Zarezaduv::getNationsData() { return selectAll("NATION"); }

std::vector<VariantMap> Zarezaduv::selectAll(const std::string& table) { return selectRows(table, {}); }

std::vector<VariantMap> Zarezaduv::selectRows(const std::string& table, const std::vector<Condition>& conditions) {
    // SQL cannot bind a table name as a parameter, so the name becomes part of the statement text
    // and must be a catalogue entry. An unknown name is logged and gives no rows, which a caller
    // cannot tell from an empty table.
    if (!isCatalogueTable(table)) {
        KVLog("Zarezaduv::selectRows() -> unknown table [%s]", table.c_str());
        return {};
    }
    return _db->executeQuery("SELECT * FROM " + table + whereClause(conditions));
}

// The column is pasted into the text as it stands, so it must be a fixed name. In SQL, COUNT of a
// column skips rows where it is NULL, while COUNT(*) counts them all. An unknown table or a query
// without a result counts as 0.
int Zarezaduv::countRows(const std::string& table, const char* column, const std::vector<Condition>& conditions) {
    if (!isCatalogueTable(table)) {
        KVLog("Zarezaduv::countRows() -> unknown table [%s]", table.c_str());
        return 0;
    }
    const std::string sql = std::string("SELECT COUNT(") + column + ") FROM " + table + whereClause(conditions);
    const std::vector<VariantMap> rows = _db->executeQuery(sql);
    if (rows.empty() || rows.front().empty()) {
        return 0;
    }
    // The single result column is named after the COUNT expression, so it is read by position and
    // not by name.
    return rows.front().begin()->second.asInt();
}

// Only fixed column names and integers are ever formatted into the text.
std::string Zarezaduv::whereClause(const std::vector<Condition>& conditions) {
    // CLASS 2 and TEAM 1 become " WHERE CLASS = 2 AND TEAM = 1". The leading space separates the
    // clause from the table name, and an empty list gives an empty text, which selects the whole
    // table.
    std::string clause;
    for (const Condition& condition : conditions) {
        clause += clause.empty() ? " WHERE " : " AND ";
        clause += condition.first;
        clause += " = ";
        clause += std::to_string(condition.second);
    }
    return clause;
}

void Zarezaduv::createArrayZarezaduvAnglesFromTable() {
    for (const VariantMap& column : _db->executeQuery("PRAGMA table_info(DIST)")) {
        auto name = column.find("name");
        if (name == column.end()) {
            continue;
        }
        const std::string columnName = name->second.asString();
        const float angle = angleOfColumn(columnName);
        if (angle < 0.0f) {
            continue;
        }
        // Both lists grow together, so one index gives an angle and the column that holds its
        // values. They are not cleared first, so this must run once per object.
        _angles.push_back(angle);
        _angleColumns.push_back(columnName);
        if (columnName == kLastAngleColumn) {
            break;
        }
    }
}

void Zarezaduv::loadSailorTypeInfo() {
    auto* files = engine::FileUtils::getInstance();
    const std::string path = files->fullPathForFilename(kSailorTypeInfoFile);
    if (path.empty() || !files->isFileExist(path)) {
        KVLog("Zarezaduv::loadSailorTypeInfo() -> file not found [%s]", kSailorTypeInfoFile);
        return;
    }
    VariantMap info = files->getValueMapFromFile(path);
    auto types = info.find("Types");
    auto levelNames = info.find("LevelNames");
    // Both entries must be lists before the file is accepted; otherwise the member keeps its
    // earlier content and no half-usable description is stored.
    if (types == info.end() || types->second.getType() != Variant::Type::VECTOR || levelNames == info.end() ||
        levelNames->second.getType() != Variant::Type::VECTOR) {
        KVLog("Zarezaduv::loadSailorTypeInfo() -> no Types or LevelNames [%s]", path.c_str());
        return;
    }
    _sailorTypeInfo = std::move(info);
}

void Zarezaduv::loadGachaData() {
    for (VariantMap& row : selectAll("GACHA")) {
        const int grade = intValue(row, "Grade", -1);
        // The grade is the array index, so rows without a grade or with one outside the range are
        // dropped. If two rows share a grade, the later one stays.
        if (grade >= 0 && grade < kShipGradeCount) {
            _gachaData[static_cast<size_t>(grade)] = std::move(row);
        }
    }
}

void Zarezaduv::loadCrewData() {
    for (int shipClass = 0; shipClass < kShipClassCount; ++shipClass) {
        std::vector<VariantMap> rows = selectRows("CREW", {{"CLASS", shipClass}});
        VariantIntMap& byTeam = _crewDataByTeam[static_cast<size_t>(shipClass)];
        for (VariantMap& row : rows) {
            // Scaling comes before the row is copied into the team map, so that both caches hold
            // seconds.
            for (const char* column : kCrewScaledColumns) {
                scaleColumn(row, column, kSecondsPerMinute);
            }
            // The map gets its own copy, which leaves the row intact for the list moved into
            // _crewData below. A row without TEAM goes under 0, and a repeated team keeps the
            // later row.
            byTeam[intValue(row, "TEAM", 0)] = Variant(row);
        }
        _crewData[static_cast<size_t>(shipClass)] = std::move(rows);
    }
}

void Zarezaduv::loadAbilityData() {
    _abilityColumns.assign(std::begin(kAbilityNames), std::end(kAbilityNames));
    _abilityTextKeys.clear();
    for (const char* name : kAbilityNames) {
        // Keys such as "LS_ABILITY_HEALTH" stand at the same index as their column name, so both
        // lists must keep the order of kAbilityNames.
        _abilityTextKeys.push_back(std::string("LS_ABILITY_") + name);
    }
}

void Zarezaduv::loadBuildingsData() {
    // Types count from 1 and array slots from 0, so type 1 is kept in slot 0. buildingRows()
    // applies the same shift, as do the defence weapon loader and its getter.
    for (int type = 1; type <= kBuildingTypeCount; ++type) {
        std::vector<VariantMap> rows = selectRows("BUILDING", {{"Type", type}});
        for (VariantMap& row : rows) {
            scaleColumn(row, "BuildTime", kSecondsPerMinute);
        }
        _buildingsData[static_cast<size_t>(type - 1)] = std::move(rows);
    }
}

void Zarezaduv::loadDefenceWeaponsData() {
    for (int type = 1; type <= kDefenceWeaponTypeCount; ++type) {
        std::vector<VariantMap> rows = selectRows("DEFENCE", {{"Type", type}});
        for (VariantMap& row : rows) {
            scaleColumn(row, "BuildTime", kSecondsPerMinute);
        }
        _defenceWeaponsData[static_cast<size_t>(type - 1)] = std::move(rows);
    }
}

void Zarezaduv::loadQuestsData() {
    for (VariantMap& row : selectAll("QUEST")) {
        // The key is read before the row is moved, since a moved-from map can no longer be relied
        // on to hold it. Rows without an ID share key 0, where the last one stays.
        const int id = intValue(row, "ID", 0);
        _quests[id] = std::move(row);
    }
}

void Zarezaduv::loadBuffsData() {
    for (VariantMap& row : selectAll("BUFF")) {
        const int id = intValue(row, "ID", 0);
        _buffs[id] = std::move(row);
    }
}

void Zarezaduv::loadClansData() {
    for (VariantMap& row : selectAll("CLAN")) {
        const int level = intValue(row, "Level", 0);
        _clans[level] = std::move(row);
    }
}

const VariantMap& Zarezaduv::getClanData(int level) const {
    auto it = _clans.find(level);
    return it == _clans.end() ? engine::ValueMapNull : it->second;
}

void Zarezaduv::loadCWData() {
    for (VariantMap& row : selectAll("CW_COUNTRY")) {
        const int id = intValue(row, "ID", 0);
        _cwCountries[id] = std::move(row);
    }
    // The countries must be loaded first, as their IDs drive the city queries. A country without
    // cities still gets an empty list, and cities of an unlisted country are not loaded.
    for (const auto& country : _cwCountries) {
        _cwCities[country.first] = selectRows("CW_CITY", {{"Country", country.first}});
    }
    for (VariantMap& row : selectAll("CW_LEVEL")) {
        const int id = intValue(row, "ID", 0);
        _cwLevels[id] = std::move(row);
    }
}

void Zarezaduv::loadWeatherData() {
    _weatherData = selectAll("WEATHER");
    _weatherStateData = selectAll("WEATHER_STATE");
}

// The index is a position in the list, not an ID. A negative index or one past the end gives the
// shared empty row, so callers can test for an empty map.
const VariantMap& Zarezaduv::rowAt(const std::vector<VariantMap>& rows, int index) {
    if (index < 0 || index >= static_cast<int>(rows.size())) {
        return engine::ValueMapNull;
    }
    return rows[static_cast<size_t>(index)];
}

const VariantMap& Zarezaduv::gachaRow(int grade) const {
    if (grade < 0 || grade >= kShipGradeCount) {
        return engine::ValueMapNull;
    }
    // A valid grade that had no row in the table gives an empty map too.
    return _gachaData[static_cast<size_t>(grade)];
}

const std::vector<VariantMap>& Zarezaduv::crewRows(int shipClass) const {
    if (shipClass < 0 || shipClass >= kShipClassCount) {
        return kNoRows;
    }
    return _crewData[static_cast<size_t>(shipClass)];
}

const VariantIntMap& Zarezaduv::crewRowsByTeam(int shipClass) const {
    if (shipClass < 0 || shipClass >= kShipClassCount) {
        return kNoTeams;
    }
    return _crewDataByTeam[static_cast<size_t>(shipClass)];
}

const std::vector<VariantMap>& Zarezaduv::buildingRows(int buildingType) const {
    if (buildingType < 1 || buildingType > kBuildingTypeCount) {
        return kNoRows;
    }
    return _buildingsData[static_cast<size_t>(buildingType - 1)];
}

const std::vector<VariantMap>& Zarezaduv::defenceWeaponRows(int defenceType) const {
    if (defenceType < 1 || defenceType > kDefenceWeaponTypeCount) {
        return kNoRows;
    }
    return _defenceWeaponsData[static_cast<size_t>(defenceType - 1)];
}
