// The static game-data service: the one connection to the read-only game database
// "kvr_dbase.dbase". The small, often-read tables are loaded when the service is
// created and never change while it lives; every other table is queried per call.
// Rows come back as VariantMaps keyed by column name; a missing row is an empty map,
// 0 or an empty string, never an error. One instance, created on first use and
// replaced whole by restart() (references into the old caches die with it); engine
// thread only. It also keeps the guns' ballistics tables, built on first use per gun
// and per anti-aircraft height bucket and kept until the service is replaced.
#pragma once

#include "foundation/EShipClass.h"
#include "foundation/ESkillType.h"
#include "foundation/PureSQLite.h"
#include "foundation/Variant.h"
#include "foundation/ZarezaduvBallisticsTypes.h"
#include "foundation/ZarezaduvTypes.h"

#include <array>
#include <map>
#include <memory>
#include <set>
#include <string>
#include <utility>
#include <vector>

namespace engine {
class Sprite;
}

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

    // ---- Ships and equipment (ZarezaduvShips.cpp). Serials are Serial_TRVQ values;
    // a serial without a row gives an empty map, 0 or an empty string.
    VariantMap getFCSData(int serial);
    VariantMap getOxygenData(int serial);
    VariantMap getFlightDeckData(int serial);
    VariantMap getEngineData(int serial);
    VariantMap getLauncherData(int serial);
    VariantMap getAircraftData(int serial);
    VariantMap getShieldData(int serial);
    VariantMap getRestoreData(int serial);
    VariantMap getGunData(int serial);
    VariantMap getShipData(int serial);
    VariantMap getEquipmentData(int serial);
    // The row of the item's table for a kind; an empty map for kind 0 or above 22.
    VariantMap getEquipmentItemData(int serial, int kind);
    // Callers pass the basic class.
    VariantMap getAccuracyData(int shipClass);

    // The kind the serial range tells (ships 1..999, FCS 2000s ... flight decks 9000s).
    static EquipmentItemType getEquipmentItemTypeCommonFromTRVQ(int serial);
    // The exact kind, from the item's own row where the range is not enough.
    EquipmentItemType getEquipmentItemTypeFromTRVQ(int serial);
    EquipmentItemType getEquipmentItemTypeGunFromTRVQ(int serial);
    EquipmentItemType getEquipmentItemTypeLauncherFromTRVQ(int serial);
    EquipmentItemType getEquipmentItemTypeAircraftFromTRVQ(int serial);
    EquipmentItemType getEquipmentItemTypeShieldFromTRVQ(int serial);
    static EquipmentItemType shieldTypeToEquipItemType(int shieldType);
    // An equipment line's type text ("FCS", "Gun" ...); exact, case-sensitive.
    static EquipmentItemType getEquipmentItemTypeCommonFromString(const std::string& name);
    // The SKILL requirement column of a kind; empty for kinds skills do not name.
    static std::string getEquipmentItemSkillDBName(int kind);

    // The six lines A to F: {"Type", "Equipments": up to three item maps with
    // "ItemType", "TRVQ", "BuildTime", "Steel", "Gold"}.
    VariantVector getEquipmentItemLines(int serial);
    std::vector<EquipmentItemType> getEquipmentItemLineTypes(int serial);
    std::vector<std::string> getEquipmentItemLineTypeStrings(int serial);
    // Line type text to the level at the same position of `levels`.
    VariantMap getEquipmentUpgradesByType(int serial, const std::vector<int>& levels);
    // Position of the first line of a kind, or -1.
    static int getEquipmentItemTypeIndex(const VariantVector& lines, int kind);
    // The item installed at `level` (1 to 3) on line `line`; an empty map (and a log
    // line) when the line has no item at that level.
    static VariantMap getEquipmentItemFromLines(const VariantVector& lines, int line, int level);
    int getEquipmentItemTRVQ(const VariantMap& shipRow, const VariantVector& lines, const std::vector<int>& levels,
                             int kind);
    int getDefaultEquipmentItemTRVQ(const VariantMap& shipRow, int kind);
    static int getDefaultPrimaryWeaponTRVQ(const VariantMap& shipRow);
    static int getDefaultSecondaryWeaponTRVQ(const VariantMap& shipRow);
    std::vector<int> getShipUpgradesMaximum(int serial);

    int getShipNation(int serial);
    EShipClass getShipClass(int serial);
    static EShipClass getShipClass(const VariantMap& shipRow);
    // Two forms: of a ship's serial, and of a class value (variants 13 to 18 fold
    // onto 0 to 5, other classes stay).
    EShipClass getShipClassBasic(int serial);
    static EShipClass getShipClassBasic(EShipClass shipClass);
    ShipGrade getShipGrade(int serial);
    // The name is a text key.
    std::string getShipName(int serial);
    int getShipLevel(int serial);
    static int getShipCapLevel(const VariantMap& shipRow);
    int getShipFuel(int serial);
    int getShipCost(int serial);
    bool isShipPremium(int serial);
    bool isShipGacha(int serial);
    int getShipRepairCost(int serial);
    int getShipRepairTime(int serial);
    float getShipCrewTrainPercent(int serial);
    // The crew rows of a ship class in table order, times and experience in seconds.
    const std::vector<VariantMap>& getCrewData(EShipClass shipClass) const { return crewRows(shipClass); }
    int getShipDP(int serial);
    // The localised `name`, or the ship's own name when `name` is empty.
    std::string getNormalShipName(const std::string& name, int serial);
    VariantMap getShipDataFields(int serial, const std::vector<std::string>& columns);
    VariantMap getShipDataShort(int serial);
    std::vector<VariantMap> getShipsData();
    int getShipTRVQ(int nation, int shipClass);
    // Shop ships by captain level, table order kept among equals.
    std::vector<int> getShipListByNation(int nation, int shipClass);
    std::vector<int> getShipListByNationForMissionNotInShop(int nation, int shipClass);
    std::vector<int> getShipListByNationForMission(int nation, int shipClass);
    std::vector<VariantMap> getShipsInfoByNation(int nation);
    std::vector<VariantMap> getShipsInfoByCommandCenterLevel(int nation, int level);
    std::vector<VariantMap> getShipsInfoByNationForViewer(int nation);
    static bool isNuclearAvailable(int shipClass, int grade);
    static bool isAirstrikeAvailable(int shipClass, int grade);

    // The battle parameter map of a ship: its row with mounts, default items, the
    // installed upgrades (six levels) and the 18 ability factors (or none) applied;
    // `strength` is the hull-strength bonus in percent.
    VariantMap getShipDataFull(int serial, int strength, const std::vector<int>& levels,
                               const std::vector<float>& factors);
    void checkShipDataWeapons(VariantMap& data);
    void applyEngineData(VariantMap& data, int serial);
    void applyFCSData(VariantMap& data, int serial);
    void applyOxygenData(VariantMap& data, int serial);
    void applyFlightDeckData(VariantMap& data, int serial);
    void applyRestoreData(VariantMap& data, int serial);
    void applyShieldData(VariantMap& data, int serial);
    void applyUpgrades(VariantMap& data, const VariantVector& lines, const std::vector<int>& levels);

    // ---- Economy and progression (ZarezaduvEconomy.cpp).
    int timeToGold(int seconds);
    int resourceToGold(int resourceType, int amount);
    static bool canBuyByGold(int resourceType);
    int steelToGold(int amount);
    int fuelToGold(int amount);
    int debrisToGold(int amount);
    int crewPointsToGold(int amount);
    int crewXPToGold(int amount);
    int getResouceTransferGold(int resourceType, int amount);
    static int getDaysLeft(int seconds);
    // -1 below level 1 and from the last LEVEL row on.
    int getLevelXP(int level);

    // Grade to {"min", "max", "alpha"} (fractions) for the grades the inputs reach.
    std::map<ShipGrade, VariantMap> getShipGradeProbabilityDatasByGacha(int steel, int fuel, int gold);
    // Grade to {"prob", "min", "max"} in percent; the probs add up to 100.
    std::map<ShipGrade, VariantMap> getShipGradeProbabilitiesByGacha(int steel, int fuel, int gold);
    std::map<ShipGrade, float> getShipGradeProbabilityFactorsByGacha(int steel, int fuel, int gold);

    static int getShipGradeSellCost(int grade);
    static int getStrengthUpgradeShipCardCount(int grade);
    static int getStrengthUpgradeCostGold(int grade);
    static int getEquipmentExtraSlotsBlueprintCount(int slot);
    static int getEquipmentExtraSlotCost(int shipClass, int slot);

    // Level rows of a building or defence weapon type (clamped to 1..8); a type
    // without rows gives the shared empty row.
    const std::vector<VariantMap>& getBuildingsData(int buildingType) const;
    int getBuildingsDataCount(int buildingType) const;
    const VariantMap& getBuildingData(int buildingType, int level) const;
    const std::vector<VariantMap>& getDefenceWeaponsData(int defenceType) const;
    int getDefenceWeaponsDataCount(int defenceType) const;
    const VariantMap& getDefenceWeaponData(int defenceType, int level) const;
    bool isDefenceWeaponApplicableToShip(int defenceType, int level, int serial, int shipClass, int shipLevel) const;

    // Cached rows, or null.
    const VariantMap* getQuestData(int id) const;
    const VariantMap* getBuffData(int id) const;
    int getRandomBuffID() const;
    std::vector<VariantMap> getCollectionsData(int nation);
    VariantMap getCollectionData(int id);
    // Replaces TRVQ0..TRVQ9 by "ShipTypes", their non-zero serials in column order.
    static void normalizeCollectionData(VariantMap& row);
    static void getCollectionCompletedShipCount(const VariantMap& collection, const std::set<int>& owned,
                                                int& completed, int& total);
    std::vector<VariantMap> getRatingRewardData(int ratingType);
    std::vector<VariantMap> getProductsDataTable();
    std::vector<VariantMap> getAchievementData();

    // ---- Names, icons and nation data (ZarezaduvNames.cpp). Text keys unless said.
    static std::string getShipClassName(int shipClass);
    static std::string getShipClassNameShort(int shipClass);
    // Localised.
    static std::string getGradeName(int grade);
    std::string getShipGradeName(int serial);
    // Localised; "UNKNOWN" for a value without a text.
    static std::string getSignalLampMessageName(int message);
    static std::string getModifierTypeName(int modifierType);
    static std::string getModifierIconName(int modifierType);
    static std::string getClanTypeText(int clanType);
    static std::string getClanRoleText(int clanRole);
    static std::string getClanRoleFrameName(int clanRole);
    static std::string clanResultToString(int clanResult);
    static int ratingTypeToLeague(int ratingType);
    static int leagueToRatingType(int league);
    static std::string getEquipmentItemTypeName(int kind);
    static std::string getEquipmentItemTypeIconSuffix(int kind);
    static std::string getDefenceWeaponIcon(int defenceType);
    static std::string getResearchNationFlagName(int nation);

    // Folder names with "/" appended; a ship folder that is empty or "NO" is "".
    std::string getAssetShipUIFolder(int serial);
    std::string getAssetShipQVFolder(int serial);
    std::string getAssetShipQVBasicFolder(int serial);
    std::string getAssetGunQVFolder(int serial);
    std::string getAssetAirQVFolder(int serial);

    // Nations count from 1 and are clamped to the cached NATION rows.
    std::string getNationName(int nation) const; // localised
    std::string getNationMusicFileName(int nation) const;
    std::string getNationAdmiralFileName(int nation) const;
    int getNationEnemy(int nation) const;
    VariantMap getNationData(int id);
    std::string getNationButtonFlag(int id);
    // The flag frame of the cached NATION row at a captain slot (from 0); empty for a
    // slot outside the table.
    std::string getNationButtonFlagAtSlot(int slot) const;
    // An autoreleased sprite, or null.
    engine::Sprite* createNationFlag(int nation, float scale);
    std::vector<VariantMap> getVoiceData(int nation);
    // An autoreleased sprite of a BUILDING row's picture, or null.
    engine::Sprite* createBuildingIcon(const VariantMap& buildingRow, int nation);

    std::string getAvatarFileName(int id);
    std::string getClanMarkFileName(int id);
    std::vector<VariantMap> getAvatarListByGender(int gender);
    std::vector<VariantMap> getClanMarkPubicList();
    // Position of the highest RANK row reached by a rating; 0 when none.
    int getRankType(int rating) const;
    std::string getRankName(int index) const;
    std::string getRankIcon(int index) const;
    std::string getRatingIconByRating(int rating) const;

    // ---- Fleet levels (cached): the CLAN row of a level, the shared empty row when none.
    const VariantMap& getClanData(int level) const;

    // ---- Missions, conquest war, weather and maps (ZarezaduvMissions.cpp). Mission
    // getters give the first matching row (an empty map when none) or a count (0 when
    // none); the conquest-war getters return references into the caches, or shared
    // empty ones that stay valid for the life of the process.
    VariantMap getMissionTableData(const std::string& table, int type, int mission);
    VariantMap getMissionSurvivalData(int type, int mission);
    int getSurvivalCount(int type);
    int getCampaignChapterCount(int nation);
    VariantMap getCampaignChapterData(int nation, int chapter);
    VariantMap getCampaignMissionData(int nation, int chapter, int mission);
    int getCampaignMissionsCount(int nation, int chapter);
    std::vector<VariantMap> getCampaignMissionsData(int nation, int chapter);
    std::vector<VariantMap> getCampaignShipsData(int nation, int chapter, int mission);
    // An operation is numbered by a ship class; its stages are the Mission values.
    int getOperationStageCount(int shipClass);
    VariantMap getOperationData(int shipClass, int stage);
    std::vector<VariantMap> getOperationShips(int shipClass, int stage);
    const VariantMap& getCWCountryData(int id) const;
    // The conquest-war country IDs, ascending.
    std::vector<int> getCWCountryIDs() const;
    const std::vector<VariantMap>& getCWCitiesData(int country) const;
    // A city row without an ID column answers city 0.
    const VariantMap& getCWCityData(int country, int city) const;
    const VariantMap& getCWLevelData(int id) const;
    // The lowest country ID holding the city; 0 for city 0 or when none holds it.
    int getCWCountryIDByCityID(int city) const;
    const std::vector<VariantMap>& getWeatherData() const { return _weatherData; }
    const std::vector<VariantMap>& getWeatherStateData() const { return _weatherStateData; }
    // The file name is bound as a parameter, so any character in it is safe.
    VariantMap getMapData(int battleType, const std::string& file);

    // ---- Gun ballistics (ZarezaduvBallistics.cpp). Path units are 19 per world unit and
    // a path step is 1/20 s; angles are degrees.
    static constexpr float kPathUnitsPerWorldUnit = 19.0f;
    static constexpr float kPathStepsPerSecond = 20.0f;
    // Where a shell leaves the barrel when its caller names no height (world units).
    static constexpr float kDefaultPathStartHeight = 0.1f;
    // A real shell lands within a minute; a path or climb that runs longer comes from
    // broken gun data and is cut here, so no path grows without end.
    static constexpr int kMaxPathPoints = 20 * 60 * 5;

    // One integration step in place; `calibreFactor` is the calibre x 0.254.
    static void updateZarezaduvPoint(SZarezaduvPoint& point, float calibreFactor, float mass);
    // The same step into a new point, with the air density of the height before it.
    static SZarezaduvPoint calculateNextZarezaduvPoint(const SZarezaduvPoint& point, float calibreFactor, float mass);
    // Replaces `points` by the path of a shell fired at `angle` from `startHeight` until it
    // first reaches the surface; returns the number of points. The list keeps its storage
    // between calls.
    static int getZarezaduvPath(std::vector<SZarezaduvPoint>& points, float angle, float speed, float calibre,
                                float mass, float startHeight = kDefaultPathStartHeight);
    // The rising part of a path from the surface, up to the first point that falls or
    // passes `height` (world units).
    static int getZarezaduvPathAAW(std::vector<SZarezaduvPoint>& points, float angle, float speed, float calibre,
                                   float mass, float height);

    // Null for a serial that is not a main gun.
    const SZarezaduvGunData* getZarezaduvGunData(int serial);
    float getAngleFromDistances(float distance, int serial);
    // Seconds.
    float getTimeFromDistance(float distance, int serial);
    // The table of the height's bucket of 10 units; null for a serial that is not a main gun.
    const SZarezaduvAAWGunData* getZarezaduvAAWGunData(int serial, int height);
    static float getAngleFromDistancesAAW(const SZarezaduvAAWGunData* data, float distance);
    // The elevation of the i-th DIST column; 0 outside the list.
    float getAngleFromIndex(int index) const;

    // ---- Crews, sailors and skills (ZarezaduvCrews.cpp). Sailor types (crew teams) run
    // 0 to 6, sailor levels 0 to 4 (4: master); skill types 0 to 11, a type above 11
    // meaning all of them.
    static constexpr int kSailorTypeCount = 7;
    static constexpr int kSkillTypeCount = SKILL_TYPE_COUNT;
    // A copy of the crew row of a class below 19 and a team; empty when there is none.
    VariantMap getSailorData(int shipClass, int type) const;
    // 0.5, 1.0, 1.5, 2.0, 2.5 for levels 0 to 4; 0 for any other level.
    static float getSailorLevelEfficiency(int level);
    // The crew team's default ability value as a fraction.
    float getSailorAbilityDefault(int shipClass, int type, int ability) const;
    // The localisation key of a ship ability's name; empty outside 0 to 17.
    std::string getAbilityTextKey(int ability) const;
    // The factors of a crew whose every team is at the highest level.
    std::vector<float> getShipAbilityFactorsMaximum(int serial);
    // The icon of a sailor type in the NATION row at position `nation` (from 0).
    std::string getSailorTypeIcon(int nation, int type) const;
    VariantMap getSailorTypeResourceInfo(int type) const;
    std::string getSailorLevelName(int level) const;

    // The SKILL requirement columns, which are equipment line type texts.
    static const std::vector<std::string>& getSkillEquipTypes();
    // The skills of the ship's basic class, less every type one of whose rows needs a
    // kind of line the ship lacks.
    std::vector<VariantMap> getAllShipSkills(int serial, int type);
    // Twelve lists, index = skill type.
    std::vector<std::vector<VariantMap>> getShipSkillsByTypes(int serial);
    // The first skill of the highest level that the line levels (by type text) unlock.
    VariantMap getSkillByEquipUpgrades(int shipClass, const VariantMap& upgrades);
    static VariantMap getSkillEquipUpgrades(const VariantMap& skill);
    static bool isSkillSatisfiedEquipUpgrades(const VariantMap& skill, const VariantMap& upgrades);
    static bool isSkillTargetShipClass(const VariantMap& skill, int shipClass);
    static const std::vector<int>& getSkillOrderedTargetShipClasses();
    static std::vector<int> getSkillTargetShipClasses(const VariantMap& skill);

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
    SZarezaduvGunData createZarezaduvGunData(int serial);
    void addZarezaduvDataDistanceTimesFromDB(SZarezaduvGunData& data);
    SZarezaduvAAWGunData createZarezaduvAAWGunData(int serial, int bucketHeight);
    // The elevation of an entry of a gun's table; a second DIST row repeats the columns.
    float angleOfEntry(size_t entry) const;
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

    // The gold price of `value` on the TIMECOST curve of `column`.
    int interpolateGold(const char* column, int value) const;
    const VariantMap& nationRow(int nation) const;
    std::string assetShipFolder(int serial, const char* column);
    std::vector<int> shipSerials(const std::vector<Condition>& conditions);

    static Zarezaduv* _instance;

    std::unique_ptr<PureSQLite> _db;
    std::vector<float> _angles;
    std::vector<std::string> _angleColumns;
    std::map<int, SZarezaduvGunData> _zarezaduvGunData;
    // Gun serial to height bucket to table.
    std::map<int, std::map<int, SZarezaduvAAWGunData>> _zarezaduvAAWGunData;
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
