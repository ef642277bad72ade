// The static game-data service: the one connection to the read-only game database
// "kvr_dbase.dbase". The small, often-read tables are loaded when the service is
// created and never change while it lives; every other table is queried per call.
// Rows come back as VariantMaps keyed by column name; a missing row is an empty map,
// 0 or an empty string, never an error. One instance, created on first use and
// replaced whole by restart() (references into the old caches die with it); engine
// thread only.
#pragma once

#include "battle/world/EShipClass.h"
#include "foundation/PureSQLite.h"
#include "foundation/Variant.h"

#include <array>
#include <map>
#include <memory>
#include <string>
#include <utility>
#include <vector>

class Zarezaduv {
public:
    static constexpr const char* kDatabaseName = "kvr_dbase.dbase";
    static constexpr const char* kSailorTypeInfoFile = "sailor_type_info.plist";

    static constexpr int kShipGradeCount = 7; // grades F to S
    static constexpr int kShipClassCount = SHIP_CLASS_MAX;
    static constexpr int kBuildingTypeCount = 8;      // building types 1 to 8
    static constexpr int kDefenceWeaponTypeCount = 8; // defence weapon types 1 to 8
    static constexpr int kAbilityCount = 18;
    // The steepest elevation the ballistics tables hold, as its DIST column.
    static constexpr const char* kLastAngleColumn = "a9000";

    static Zarezaduv* getInstance();
    // Replaces the instance with a new one (database reopened, caches reloaded) when
    // one exists; returns null and creates nothing otherwise.
    static Zarezaduv* restart();
    // Test only: destroys the instance, so the next getInstance() builds a new one.
    static void destroyInstance();

    // The tables the program reads; no other name ever reaches SQL.
    static const std::vector<std::string>& getTableCatalogue();
    static bool isCatalogueTable(const std::string& table);

    std::vector<VariantMap> getConfigData();
    std::vector<VariantMap> getTimeCostData();
    std::vector<VariantMap> getLevelData();
    std::vector<VariantMap> getRankData();
    std::vector<VariantMap> getNationsData();

private:
    friend class ZarezaduvTestAccess;

    // An integer column and the value it must equal.
    using Condition = std::pair<const char*, int>;

    Zarezaduv();
    ~Zarezaduv();
    Zarezaduv(const Zarezaduv&) = delete;
    Zarezaduv& operator=(const Zarezaduv&) = delete;

    std::vector<VariantMap> selectAll(const std::string& table);
    std::vector<VariantMap> selectRows(const std::string& table, const std::vector<Condition>& conditions);
    int countRows(const std::string& table, const char* column, const std::vector<Condition>& conditions);
    static std::string whereClause(const std::vector<Condition>& conditions);

    void createArrayZarezaduvAnglesFromTable();
    void loadSailorTypeInfo();
    void loadGachaData();
    void loadCrewData();
    void loadAbilityData();
    void loadBuildingsData();
    void loadDefenceWeaponsData();
    void loadQuestsData();
    void loadBuffsData();
    void loadClansData();
    void loadCWData();
    void loadWeatherData();

    // Bound-checked views of the cached vectors: an index outside them reads as empty.
    static const VariantMap& rowAt(const std::vector<VariantMap>& rows, int index);
    const VariantMap& gachaRow(int grade) const;
    const std::vector<VariantMap>& crewRows(int shipClass) const;
    const VariantIntMap& crewRowsByTeam(int shipClass) const;
    const std::vector<VariantMap>& buildingRows(int buildingType) const;
    const std::vector<VariantMap>& defenceWeaponRows(int defenceType) const;

    static Zarezaduv* _instance;

    std::unique_ptr<PureSQLite> _db;
    std::vector<float> _angles;
    std::vector<std::string> _angleColumns;
    std::vector<VariantMap> _timeCostData;
    std::vector<VariantMap> _levelData;
    std::vector<VariantMap> _rankData;
    std::vector<VariantMap> _nationsData;
    VariantMap _sailorTypeInfo;
    std::array<VariantMap, kShipGradeCount> _gachaData;
    std::array<std::vector<VariantMap>, kShipClassCount> _crewData;
    std::array<VariantIntMap, kShipClassCount> _crewDataByTeam;
    std::vector<std::string> _abilityColumns;
    std::vector<std::string> _abilityTextKeys;
    std::array<std::vector<VariantMap>, kBuildingTypeCount> _buildingsData;
    std::array<std::vector<VariantMap>, kDefenceWeaponTypeCount> _defenceWeaponsData;
    std::map<int, VariantMap> _quests;
    std::map<int, VariantMap> _buffs;
    std::map<int, VariantMap> _clans;
    std::map<int, VariantMap> _cwCountries;
    std::map<int, std::vector<VariantMap>> _cwCities;
    std::map<int, VariantMap> _cwLevels;
    std::vector<VariantMap> _weatherData;
    std::vector<VariantMap> _weatherStateData;
};
