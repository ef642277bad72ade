/*
 * Exercises the Zarezaduv singleton against a SQLite fixture: which rows it caches while loading,
 * how it scales, keys and filters them, and what is left when a file is missing.
 * ZarezaduvTestAccess opens the service's members to the tests, and its cache readers go through
 * getInstance(), so the first read in a test triggers the whole load if nothing has yet.
 * ZarezaduvTest copies the database and the plist into a temporary package and points FileUtils at
 * it, which must be done before that first call. Tests that alter the package do so while no
 * instance exists.
 */
#include "foundation/Zarezaduv.h"

#include "LogCapture.h"
#include "TempDir.h"
#include "engine/FileUtils.h"
#include "foundation/Config.h"
#include "foundation/Options.h"
#include "foundation/PlatformHelper.h"

#include <gtest/gtest.h>

// The fixture database is built by Tools/dbase, which tells this program where it is.
#ifndef KVR_FIXTURE_DBASE_DIR
#define KVR_FIXTURE_DBASE_DIR ""
#endif

#include <filesystem>

// Reads the service's caches; the getters over them belong to the data families.
class ZarezaduvTestAccess {
public:
    // Builds the service on first use. References handed out by the accessors below point into the
    // current instance, so fetch them again after restart() or destroyInstance().
    static Zarezaduv& z() { return *Zarezaduv::getInstance(); }
    static const std::vector<float>& angles() { return z()._angles; }
    static const std::vector<std::string>& angleColumns() { return z()._angleColumns; }
    static const std::vector<VariantMap>& timeCosts() { return z()._timeCostData; }
    static const std::vector<VariantMap>& levels() { return z()._levelData; }
    static const std::vector<VariantMap>& ranks() { return z()._rankData; }
    static const std::vector<VariantMap>& nations() { return z()._nationsData; }
    static const VariantMap& sailorTypeInfo() { return z()._sailorTypeInfo; }
    // Goes through the service's own lookup and not the container behind it, so the tests also
    // cover keys outside the range.
    static const VariantMap& gacha(int grade) { return z().gachaRow(grade); }
    static const std::vector<VariantMap>& crew(int shipClass) { return z().crewRows(shipClass); }
    static const VariantIntMap& crewByTeam(int shipClass) { return z().crewRowsByTeam(shipClass); }
    static const std::vector<std::string>& abilityColumns() { return z()._abilityColumns; }
    static const std::vector<std::string>& abilityTextKeys() { return z()._abilityTextKeys; }
    static const std::vector<VariantMap>& buildings(int type) { return z().buildingRows(type); }
    static const std::vector<VariantMap>& defences(int type) { return z().defenceWeaponRows(type); }
    static const std::map<int, VariantMap>& quests() { return z()._quests; }
    static const std::map<int, VariantMap>& buffs() { return z()._buffs; }
    static const std::map<int, VariantMap>& clans() { return z()._clans; }
    static const std::map<int, VariantMap>& cwCountries() { return z()._cwCountries; }
    static const std::map<int, std::vector<VariantMap>>& cwCities() { return z()._cwCities; }
    static const std::map<int, VariantMap>& cwLevels() { return z()._cwLevels; }
    static const std::vector<VariantMap>& weather() { return z()._weatherData; }
    static const std::vector<VariantMap>& weatherStates() { return z()._weatherStateData; }
    static const VariantMap& rowAt(const std::vector<VariantMap>& rows, int index) {
        return Zarezaduv::rowAt(rows, index);
    }
    static std::vector<VariantMap> selectRows(const std::string& table, const std::vector<Zarezaduv::Condition>& c) {
        return z().selectRows(table, c);
    }
    static int countRows(const std::string& table, const char* column, const std::vector<Zarezaduv::Condition>& c) {
        return z().countRows(table, column, c);
    }
    static PureSQLite& db() { return *z()._db; }
};

namespace {

using Z = ZarezaduvTestAccess;

const char kName[] = "kvr_dbase.dbase";

// std::map iterates in ascending key order, so the result is sorted whatever the order of the
// table; comparing it checks which IDs exist, not when they were loaded.
std::vector<int> keysOf(const std::map<int, VariantMap>& map) {
    std::vector<int> keys;
    for (const auto& entry : map) {
        keys.push_back(entry.first);
    }
    return keys;
}

// Gives one value per row, so comparing the result also fixes the number of rows. A row without
// the column yields -12345 and not 0, because 0 is a real value in the fixture (the first TIME and
// the first XP).
std::vector<int> column(const std::vector<VariantMap>& rows, const char* name) {
    std::vector<int> values;
    for (const VariantMap& row : rows) {
        auto it = row.find(name);
        values.push_back(it == row.end() ? -12345 : it->second.asInt());
    }
    return values;
}

// The single-row form with the same -12345 marker. An empty map, as returned for an unknown grade,
// gives the marker too and cannot pass for a row holding 0.
int intOf(const VariantMap& row, const char* name) {
    auto it = row.find(name);
    return it == row.end() ? -12345 : it->second.asInt();
}

// The fixture database as the packaged one, sailor_type_info.plist from the fixtures.
class ZarezaduvTest : public ::testing::Test {
protected:
    void SetUp() override {
        // GTEST_SKIP returns from SetUp and the test body does not run, but TearDown still does,
        // so TearDown must work without anything set up below.
        if (std::string(KVR_FIXTURE_DBASE_DIR).empty()) {
            GTEST_SKIP() << "the fixture database is not built (Tools/dbase is not part of this build)";
        }
        // Singletons survive from one test to the next within a process. An instance left over
        // here would be returned by getInstance() with rows loaded from another test's folders.
        Zarezaduv::destroyInstance();
        Config::reset();
        Options::destroyInstance();
        auto* files = engine::FileUtils::getInstance();
        // The database is read from the package and installed into temporary/ under the writable
        // path. The search paths are relative to the resource root, which is how the bare file
        // names in the log lines resolve to the package.
        files->setWritablePath(writable.path());
        files->setDefaultResourceRootPath(package.path());
        files->setSearchPaths({"kvr_dbase/", "info/"});
        PlatformHelper::setBuildNumber(3);
        // copy_file does not create parent folders, so each folder comes first. Without an
        // error_code argument it throws when the source is missing, which fails the test here and
        // not later as an empty cache.
        std::filesystem::create_directories(package.file("kvr_dbase"));
        std::filesystem::copy_file(std::string(KVR_FIXTURE_DBASE_DIR) + "/" + kName,
                                   package.file("kvr_dbase/") + kName);
        std::filesystem::create_directories(package.file("info"));
        std::filesystem::copy_file(std::string(KVR_FIXTURES_DIR) + "/sailor_type_info.plist",
                                   package.file("info/sailor_type_info.plist"));
    }
    // Runs before the TempDir members are destroyed, so the service is gone before the folders it
    // loaded from.
    void TearDown() override {
        Zarezaduv::destroyInstance();
        Config::reset();
        Options::destroyInstance();
    }

    // GoogleTest makes a new fixture object for each test, so a test may delete or rewrite files
    // in these folders without affecting the next.
    TempDir package;
    TempDir writable;
};

// indexOf() gives the position of a line in the log and -1 when it is absent, so the test can
// check the order of the loading steps as well as their presence.
TEST_F(ZarezaduvTest, OneInstanceAndRestartOnlyReplacesAnExistingOne) {
    LogCapture log;
    // Has to precede any getInstance(): SetUp left no service, so there is nothing to replace and
    // nothing may be created.
    EXPECT_EQ(Zarezaduv::restart(), nullptr);
    EXPECT_EQ(log.indexOf("Zarezaduv new"), -1);

    Zarezaduv* first = Zarezaduv::getInstance();
    EXPECT_EQ(Zarezaduv::getInstance(), first);
    // The database opens first; the caches load after the service is registered.
    const int opened = log.indexOf("loading DB path [" + package.file("kvr_dbase/") + kName + "]");
    const int created = log.indexOf("Zarezaduv new");
    const int crews = log.indexOf("Zarezaduv gacha and crew data");
    const int buildings = log.indexOf("Zarezaduv building and defweapon data");
    const int loaded = log.indexOf("Zarezaduv loaded");
    // An absent line would give -1, which is less than any position and would pass the next check.
    // Once this one holds, each later position must exceed the one before it, so none of them can
    // be -1.
    ASSERT_GE(opened, 0);
    EXPECT_LT(opened, created);
    EXPECT_LT(created, crews);
    EXPECT_LT(crews, buildings);
    EXPECT_LT(buildings, loaded);

    // Without this, the lines of the first construction would satisfy the checks on the second.
    log.clear();
    Zarezaduv* second = Zarezaduv::restart();
    // The new pointer is not compared with the old one, since the allocator may reuse the address;
    // the log shows that a new instance was made.
    ASSERT_NE(second, nullptr);
    EXPECT_EQ(Zarezaduv::getInstance(), second);
    EXPECT_TRUE(log.contains("Zarezaduv new"));
    // The database is installed again by the new connection.
    EXPECT_TRUE(log.contains("PureSQLite::open() -> copying database file 'kvr_dbase.dbase' to '" +
                             writable.file("temporary/") + kName + "'"));
}

TEST_F(ZarezaduvTest, ElevationAnglesComeFromTheDistColumnsUpToNinetyDegrees) {
    // Columns: Serial_TRVQ, altitude, a10, a20, t10, t20, then the pairs a500/t500 to
    // a7500/t7500, a9000, t9000, a9500, t9500.
    EXPECT_EQ(Z::angleColumns(), (std::vector<std::string>{"a10", "a20", "a500", "a1000", "a1500", "a2000", "a3000",
                                                           "a4500", "a6000", "a7500", "a9000"}));
    // The number after the "a" is the angle in hundredths of a degree: a10 is 0.1, a4500 is 45 and
    // a9000 is 90. a9500 would be 95 and is left out, as are altitude, which also starts with an
    // "a", and the t columns.
    const std::vector<float> expected = {0.1f, 0.2f, 5.0f, 10.0f, 15.0f, 20.0f, 30.0f, 45.0f, 60.0f, 75.0f, 90.0f};
    ASSERT_EQ(Z::angles().size(), expected.size());
    for (size_t i = 0; i < expected.size(); ++i) {
        EXPECT_FLOAT_EQ(Z::angles()[i], expected[i]) << "column " << i;
        EXPECT_FLOAT_EQ(Z::z().getAngleFromIndex(static_cast<int>(i)), expected[i]) << "column " << i;
    }
    // Eleven angles make 0 to 10 the valid indices; -1 and 11 read as 0 without failing.
    EXPECT_EQ(Z::z().getAngleFromIndex(-1), 0.0f);
    EXPECT_EQ(Z::z().getAngleFromIndex(static_cast<int>(expected.size())), 0.0f);
}

TEST_F(ZarezaduvTest, SmallTablesAreCachedInTableOrder) {
    EXPECT_EQ(column(Z::timeCosts(), "TIME"), (std::vector<int>{0, 3600, 86400}));
    EXPECT_EQ(column(Z::levels(), "XP"), (std::vector<int>{0, 100, 300, 600, 1000}));
    EXPECT_EQ(column(Z::ranks(), "Rank"), (std::vector<int>{0, 100, 500}));
    EXPECT_EQ(column(Z::nations(), "ID"), (std::vector<int>{1, 2}));
    EXPECT_EQ(column(Z::weather(), "ID"), (std::vector<int>{1, 2}));
    EXPECT_EQ(column(Z::weatherStates(), "Probability"), (std::vector<int>{70, 30}));
    // The getters query again rather than hand out the cache.
    EXPECT_EQ(Z::z().getNationsData().size(), 2u);
    EXPECT_EQ(Z::z().getRankData()[2]["Icon"].asString(), "menu_rank_3.png");
}

TEST_F(ZarezaduvTest, GachaKeepsOneRowPerGradeAndTheLaterOfTwo) {
    // Rows in table order: 0, 1, 2, 3 (MIN 30), 9, 4, 3 (MIN 31), 5, -1, 6.
    const int expectedMin[Zarezaduv::kShipGradeCount] = {0, 10, 20, 31, 40, 50, 60};
    for (int grade = 0; grade < Zarezaduv::kShipGradeCount; ++grade) {
        SCOPED_TRACE(grade);
        EXPECT_EQ(intOf(Z::gacha(grade), "Grade"), grade);
        EXPECT_EQ(intOf(Z::gacha(grade), "MIN"), expectedMin[grade]);
    }
    // Both grades have a row in the table, but they lie outside 0 to 6, so the rows are dropped on
    // loading and the lookup gives an empty map.
    EXPECT_TRUE(Z::gacha(9).empty());
    EXPECT_TRUE(Z::gacha(-1).empty());
}

TEST_F(ZarezaduvTest, CrewTimesAndExperienceAreCachedTimesSixty) {
    // Class 0, team 0 holds XP 2, 4, 8 and TIME 5, 10, 20.
    ASSERT_EQ(Z::crew(0).size(), 2u);
    const VariantMap& row = Z::crew(0)[0];
    // The factor of 60 applies to all three steps of both columns: XP 2, 4, 8 becomes 120, 240,
    // 480 and TIME 5, 10, 20 becomes 300, 600, 1200.
    EXPECT_EQ(intOf(row, "XP1"), 120);
    EXPECT_EQ(intOf(row, "XP2"), 240);
    EXPECT_EQ(intOf(row, "XP3"), 480);
    EXPECT_EQ(intOf(row, "TIME1"), 300);
    EXPECT_EQ(intOf(row, "TIME2"), 600);
    EXPECT_EQ(intOf(row, "TIME3"), 1200);
    // Other columns stay as they are.
    EXPECT_EQ(intOf(row, "PromotionCost"), 100);
    // Read as a double because the fraction would be lost in an integer.
    EXPECT_DOUBLE_EQ(row.at("HEALTH").asDouble(), 0.05);

    // The team map holds the same scaled row; of two rows of one team the later wins.
    EXPECT_EQ(Z::crewByTeam(0).at(1).asValueMap().at("TIME1").asInt(), 360);
    // Class 5 has two rows for team 1. The vector keeps both, while the map has room for one and
    // ends with the later, whose XP of 9 gives 540.
    ASSERT_EQ(Z::crew(5).size(), 2u);
    EXPECT_EQ(Z::crewByTeam(5).size(), 1u);
    EXPECT_EQ(Z::crewByTeam(5).at(1).asValueMap().at("XP1").asInt(), 540);

    EXPECT_EQ(Z::crew(3).size(), 1u);
    // 18 is the last class that is loaded, so this and the check on 19 below mark the upper limit
    // from both sides.
    EXPECT_EQ(Z::crew(18).size(), 1u);
    EXPECT_TRUE(Z::crew(1).empty());
    // Class 19 is in the table but outside the classes; indices outside read as empty.
    EXPECT_TRUE(Z::crew(19).empty());
    EXPECT_TRUE(Z::crew(-1).empty());
    EXPECT_TRUE(Z::crewByTeam(19).empty());
}

TEST_F(ZarezaduvTest, AbilityColumnsAndTextKeysFollowTheAbilityOrder) {
    // Asserted, not merely expected, because the cases below index up to 17 and would read past a
    // shorter vector.
    ASSERT_EQ(Z::abilityColumns().size(), 18u);
    ASSERT_EQ(Z::abilityTextKeys().size(), 18u);
    const struct {
        int index;
        const char* column;
    } cases[] = {{0, "HEALTH"}, {4, "ACCURANCY"}, {8, "SPEED"}, {13, "SKILL_COOLTIME"}, {17, "AIR_SIGHT_RANGE"}};
    for (const auto& row : cases) {
        SCOPED_TRACE(row.column);
        EXPECT_EQ(Z::abilityColumns()[row.index], row.column);
        // A text key is the prefix plus the column name letter for letter, so index 4 gives
        // LS_ABILITY_ACCURANCY. Both vectors must keep the same order for one index to serve both.
        EXPECT_EQ(Z::abilityTextKeys()[row.index], std::string("LS_ABILITY_") + row.column);
    }
}

TEST_F(ZarezaduvTest, BuildingAndDefenceTimesAreCachedInSecondsPerType) {
    EXPECT_EQ(column(Z::buildings(1), "BuildTime"), (std::vector<int>{600, 1200, 1800}));
    EXPECT_EQ(column(Z::buildings(7), "Store"), (std::vector<int>{5000, 10000, 20000}));
    EXPECT_EQ(column(Z::buildings(8), "BuildTime"), (std::vector<int>{300}));
    EXPECT_EQ(column(Z::defences(1), "BuildTime"), (std::vector<int>{120, 240}));
    EXPECT_EQ(column(Z::defences(3), "ShipLevel"), (std::vector<int>{5}));
    // Types 0 and 9 are in the tables but never loaded.
    for (int type : {0, 9, -1}) {
        SCOPED_TRACE(type);
        EXPECT_TRUE(Z::buildings(type).empty());
        EXPECT_TRUE(Z::defences(type).empty());
    }
}

TEST_F(ZarezaduvTest, RestartReloadsFreshRowsSoTimesAreScaledOnce) {
    // Needed first, because restart() without an instance builds nothing. The reads below would
    // then load the service for the first time and show nothing about reloading.
    Zarezaduv::getInstance();
    Zarezaduv::restart();
    EXPECT_EQ(column(Z::buildings(1), "BuildTime"), (std::vector<int>{600, 1200, 1800}));
    EXPECT_EQ(column(Z::defences(1), "BuildTime"), (std::vector<int>{120, 240}));
    // Scaling the cached rows a second time would turn 300 into 18000.
    EXPECT_EQ(intOf(Z::crew(0)[0], "TIME1"), 300);
}

TEST_F(ZarezaduvTest, RowsByIDKeepTheLastOfADuplicate) {
    EXPECT_EQ(keysOf(Z::quests()), (std::vector<int>{1, 2}));
    // The key list looks the same whichever duplicate is kept, so a value from the later row is
    // checked as well; the clan with ID 2 is treated likewise.
    EXPECT_EQ(intOf(Z::quests().at(2), "Value"), 25);
    EXPECT_EQ(keysOf(Z::buffs()), (std::vector<int>{1, 2, 5}));
    EXPECT_EQ(keysOf(Z::clans()), (std::vector<int>{1, 2, 3}));
    EXPECT_EQ(intOf(Z::clans().at(2), "CostGold"), 500);
}

TEST_F(ZarezaduvTest, ConquestCitiesLoadPerKnownCountry) {
    EXPECT_EQ(keysOf(Z::cwCountries()), (std::vector<int>{1, 2, 5}));
    // Cities are grouped by country, with one list for each of the countries 1, 2 and 5 found
    // above.
    ASSERT_EQ(Z::cwCities().size(), 3u);
    EXPECT_EQ(column(Z::cwCities().at(1), "ID"), (std::vector<int>{1, 2}));
    EXPECT_EQ(column(Z::cwCities().at(2), "ID"), (std::vector<int>{8}));
    EXPECT_EQ(column(Z::cwCities().at(5), "ID"), (std::vector<int>{29}));
    // 4 is not among the countries, so it has no entry at all, not even an empty list.
    EXPECT_EQ(Z::cwCities().count(4), 0u);
    EXPECT_EQ(keysOf(Z::cwLevels()), (std::vector<int>{1, 2}));
}

TEST_F(ZarezaduvTest, SailorTypeInfoIsReadAtConstruction) {
    const VariantMap& info = Z::sailorTypeInfo();
    // at() throws on a missing key and indexing past the end of a vector is undefined, so the
    // presence of Types and its size are asserted before use.
    ASSERT_EQ(info.count("Types"), 1u);
    const VariantVector& types = info.at("Types").asValueVector();
    ASSERT_EQ(types.size(), 7u);
    EXPECT_EQ(types[6].asValueMap().at("IconType").asString(), "SailorIcon6");
    EXPECT_EQ(info.at("LevelNames").asValueVector().size(), 4u);
}

TEST_F(ZarezaduvTest, AMissingOrMalformedSailorTypeInfoLeavesItEmpty) {
    LogCapture::expect("engine::FileUtils -> file not found [sailor_type_info.plist]");
    struct Case {
        const char* what;
        const char* content; // nullptr: no file
        // A std::string and not a literal, because the second line contains the path of the
        // temporary package, known only at run time.
        std::string line;
    } cases[] = {
        {"missing", nullptr, "Zarezaduv::loadSailorTypeInfo() -> file not found [sailor_type_info.plist]"},
        {"without Types", "<plist version=\"1.0\"><dict><key>LevelNames</key><array/></dict></plist>",
         "Zarezaduv::loadSailorTypeInfo() -> no Types or LevelNames [" + package.file("info/") +
             "sailor_type_info.plist]"},
    };
    for (const Case& row : cases) {
        SCOPED_TRACE(row.what);
        // The plist is read during construction, so the old instance has to go before a changed
        // file can have any effect.
        Zarezaduv::destroyInstance();
        // remove() merely returns false when the file is already gone. The cached lookups are
        // purged next, or FileUtils could still resolve the name to its earlier result.
        std::filesystem::remove(package.file("info/sailor_type_info.plist"));
        engine::FileUtils::getInstance()->purgeCachedEntries();
        if (row.content) {
            package.write("info/sailor_type_info.plist", row.content);
        }
        LogCapture log;
        Zarezaduv::getInstance();
        EXPECT_TRUE(log.contains(row.line));
        // A partial file counts as none: the second plist does have LevelNames, yet nothing of it
        // is kept.
        EXPECT_TRUE(Z::sailorTypeInfo().empty());
        // The rest of the service is unaffected.
        EXPECT_EQ(Z::levels().size(), 5u);
    }
}

TEST_F(ZarezaduvTest, WithoutADatabaseEveryCacheIsEmpty) {
    LogCapture::expect("engine::FileUtils -> file not found [kvr_dbase.dbase]");
    LogCapture::expect("Config::get(CWBattleCostGold) -> key not found");
    // SetUp has not created the service, so the file can still be taken away before anything opens
    // it.
    std::filesystem::remove(package.file("kvr_dbase/") + kName);
    LogCapture log;
    Zarezaduv::getInstance();
    EXPECT_TRUE(log.contains("PureSQLite::open() -> database not found [kvr_dbase.dbase]"));
    // Construction runs to its end without a database; the caches are merely empty and the lookups
    // below still answer.
    EXPECT_TRUE(log.contains("Zarezaduv loaded"));
    EXPECT_TRUE(Z::angles().empty());
    EXPECT_TRUE(Z::levels().empty());
    EXPECT_TRUE(Z::gacha(0).empty());
    EXPECT_TRUE(Z::crew(0).empty());
    EXPECT_TRUE(Z::buildings(1).empty());
    EXPECT_TRUE(Z::quests().empty());
    EXPECT_TRUE(Z::cwCities().empty());
    EXPECT_TRUE(Z::rowAt(Z::levels(), 0).empty());
    // A key that was never loaded reads as 0 and logs the line announced above.
    EXPECT_EQ(Config::get("CWBattleCostGold"), 0);
}

TEST_F(ZarezaduvTest, QueriesUseOnlyCatalogueTablesAndIntegerConditions) {
    LogCapture::expect("Zarezaduv::selectRows() -> unknown table [sqlite_master]");
    LogCapture::expect("Zarezaduv::countRows() -> unknown table [SHIP; DROP TABLE SHIP]");
    EXPECT_EQ(Z::selectRows("CAMPAIGN_MISSION", {{"Nation", 1}, {"Chapter", 1}}).size(), 2u);
    // Conditions are combined, each one narrowing the result: nation 1, chapter 1 has two
    // missions, and adding mission 2 leaves the row with ID 102.
    EXPECT_EQ(Z::selectRows("CAMPAIGN_MISSION", {{"Nation", 1}, {"Chapter", 1}, {"Mission", 2}})[0]["ID"].asInt(), 102);
    EXPECT_EQ(Z::countRows("SURVIVAL", "Mission", {{"Type", 1}}), 3);
    EXPECT_EQ(Z::countRows("SURVIVAL", "Mission", {{"Type", 2}}), 0);

    // Capturing starts after the valid queries, and the whole log is compared below. A refused
    // name must therefore leave exactly one line, with no database error beside it.
    LogCapture log;
    EXPECT_TRUE(Z::selectRows("sqlite_master", {}).empty());
    EXPECT_EQ(Z::countRows("SHIP; DROP TABLE SHIP", "Serial_TRVQ", {}), 0);
    EXPECT_EQ(log.lines(), (std::vector<std::string>{
                               "Zarezaduv::selectRows() -> unknown table [sqlite_master]",
                               "Zarezaduv::countRows() -> unknown table [SHIP; DROP TABLE SHIP]",
                           }));
}

TEST_F(ZarezaduvTest, RowIndexOutsideTheCachedRowsReadsAsTheEmptyMap) {
    const std::vector<VariantMap>& levels = Z::levels();
    EXPECT_EQ(intOf(Z::rowAt(levels, 4), "XP"), 1000);
    // Addresses are compared, not contents: an index outside the rows gives the one shared empty
    // map. With five levels, 4 is the last valid index and 5 the first beyond it.
    EXPECT_EQ(&Z::rowAt(levels, 5), &engine::ValueMapNull);
    EXPECT_EQ(&Z::rowAt(levels, -1), &engine::ValueMapNull);
    // The braces make a temporary vector that dies with this statement, so the result may not
    // refer into it.
    EXPECT_EQ(&Z::rowAt({}, 0), &engine::ValueMapNull);
}

TEST_F(ZarezaduvTest, TheFixtureHoldsEveryCatalogueTable) {
    ASSERT_EQ(Zarezaduv::getTableCatalogue().size(), 48u);
    std::vector<std::string> present;
    // The names come sorted and are compared as a whole with the catalogue, so the catalogue must
    // be kept in the same order. A table too many in the fixture fails the test just like one too
    // few.
    for (VariantMap& row : Z::db().executeQuery("SELECT name FROM sqlite_master WHERE type = 'table' ORDER BY name")) {
        present.push_back(row["name"].asString());
    }
    EXPECT_EQ(present, Zarezaduv::getTableCatalogue());
    EXPECT_FALSE(Zarezaduv::isCatalogueTable("sqlite_master"));
}

TEST_F(ZarezaduvTest, TheGameConstantsLoadWithTheService) {
    Zarezaduv::getInstance();
    // SetUp reset Config, so the 100 can only come from loading the service; without a database
    // the same key reads as 0.
    EXPECT_EQ(Config::get("CWBattleCostGold"), 100);
}

} // namespace
