/*
 * Checks what Config answers once Zarezaduv has loaded the fixture database, and what it answers
 * before that. The fixture drops the shared state of Zarezaduv, Config and Options around a test
 * and points FileUtils at two new temporary folders, one with a copy of the database and one for
 * writing. Loading is left to the test, which calls Zarezaduv::getInstance() when it needs the
 * table. The debug level is shared state too, so a test that depends on it sets it first.
 */
#include "foundation/Config.h"
#include "PackageLines.h"

#include "LogCapture.h"
#include "TempDir.h"
#include "engine/FileUtils.h"
#include "foundation/Options.h"
#include "foundation/PlatformHelper.h"
#include "foundation/Zarezaduv.h"

#include <gtest/gtest.h>

// The fixture database is built by Tools/dbase, which tells this program where it is.
#ifndef KVR_FIXTURE_DBASE_DIR
#define KVR_FIXTURE_DBASE_DIR ""
#endif

#include <climits>
#include <filesystem>

namespace {

// The fixture database installed as the packaged one, loaded through the game-data service.
class ConfigTest : public ::testing::Test {
protected:
    void SetUp() override {
        PackageLines::expectNoPackage();
        if (std::string(KVR_FIXTURE_DBASE_DIR).empty()) {
            // Returns from SetUp() and keeps the test body from running. TearDown() still runs, so
            // it has to cope with nothing having been created.
            GTEST_SKIP() << "the fixture database is not built (Tools/dbase is not part of this build)";
        }
        // Dropped before the paths change, so that the next getInstance() loads from the folders
        // of this test and not from state left by an earlier one.
        Zarezaduv::destroyInstance();
        Config::reset();
        Options::destroyInstance();
        auto* files = engine::FileUtils::getInstance();
        files->setWritablePath(writable.path());
        files->setDefaultResourceRootPath(package.path());
        files->setSearchPaths({"kvr_dbase/"});
        PlatformHelper::setBuildNumber(3);
        // copy_file() creates no folders and throws when the target exists; the folder is
        // therefore made first, and the package folder is new for every test.
        std::filesystem::create_directories(package.file("kvr_dbase"));
        std::filesystem::copy_file(std::string(KVR_FIXTURE_DBASE_DIR) + "/kvr_dbase.dbase",
                                   package.file("kvr_dbase/kvr_dbase.dbase"));
    }
    // Runs before the TempDir members are destroyed, so the services go while their folders are
    // still held.
    void TearDown() override {
        Zarezaduv::destroyInstance();
        Config::reset();
        Options::destroyInstance();
    }

    TempDir package;
    TempDir writable;
};

TEST_F(ConfigTest, EachDebugLevelReadsItsOwnColumn) {
    Zarezaduv::getInstance();
    struct Case {
        const char* key;
        int normal;
        int test;
        int deepTest;
    } cases[] = {
        {"CWBattleCostGold", 100, 10, 1},
        {"ExpertRatingForMasterJoin", 1500, 150, 15},
        // Two rows of one key: the later one.
        {"HAMinSteelPercent", 10, 20, 30},
        // A NULL column reads as 0.
        {"RatingsPeriodUpdate", 3600, 0, 60},
    };
    // The table is loaded once and read at three levels, so changing the level must take effect
    // without a reload. A NULL gives 0 and does not fall back to the normal column:
    // RatingsPeriodUpdate is 0 at Test, not 3600.
    for (const Case& row : cases) {
        SCOPED_TRACE(row.key);
        Config::setDebugLevel(Config::Normal);
        EXPECT_EQ(Config::get(row.key), row.normal);
        Config::setDebugLevel(Config::Test);
        EXPECT_EQ(Config::get(row.key), row.test);
        Config::setDebugLevel(Config::DeepTest);
        EXPECT_EQ(Config::get(row.key), row.deepTest);
    }
    Config::setDebugLevel(Config::Test);
    EXPECT_EQ(Config::get(ConfigKey::CWBattleCostGold), 10);
}

TEST_F(ConfigTest, AMissingKeyIsZeroWithOneLinePerLookup) {
    LogCapture::expect("Config::get(WOFSeasonDuration) -> key not found");
    Zarezaduv::getInstance();
    // The second lookup must log again: a missing key is not remembered as already reported.
    LogCapture log;
    EXPECT_EQ(Config::get(ConfigKey::WOFSeasonDuration), 0);
    EXPECT_EQ(Config::get(ConfigKey::WOFSeasonDuration), 0);
    EXPECT_EQ(log.lines(), (std::vector<std::string>{
                               "Config::get(WOFSeasonDuration) -> key not found",
                               "Config::get(WOFSeasonDuration) -> key not found",
                           }));
}

TEST_F(ConfigTest, BeforeTheGameDataServiceEveryKeyIsZero) {
    LogCapture::expect("Config::get(CWBattleCostGold) -> key not found");
    LogCapture::expect("Config::get(BattleInviteTimeout) -> key not found");
    // The database file is in place, but getInstance() has not been called, so even
    // CWBattleCostGold, 100 at the normal level once loaded, reads 0.
    LogCapture log;
    EXPECT_EQ(Config::get(ConfigKey::CWBattleCostGold), 0);
    EXPECT_EQ(Config::get(ConfigKey::BattleInviteTimeout), 0);
    EXPECT_EQ(log.lines().size(), 2u);
}

TEST_F(ConfigTest, SettingTheLevelIsLoggedAndAnUnknownLevelReadsNormal) {
    LogCapture::expect("Config::setDebugLevel() -> unknown level [7], normal used");
    LogCapture::expect("Config::setDebugLevel() -> unknown level [-1], normal used");
    Zarezaduv::getInstance();
    LogCapture log;
    // Starting from DeepTest makes the fall back to Normal visible; from Normal, an ignored call
    // would look the same. An unknown level logs two lines, the request and the replacement, hence
    // five lines for three calls.
    Config::setDebugLevel(2);
    EXPECT_EQ(Config::getDebugLevel(), Config::DeepTest);
    Config::setDebugLevel(7);
    EXPECT_EQ(Config::getDebugLevel(), Config::Normal);
    EXPECT_EQ(Config::get(ConfigKey::CWBattleCostGold), 100);
    Config::setDebugLevel(-1);
    EXPECT_EQ(Config::getDebugLevel(), Config::Normal);
    EXPECT_EQ(log.lines(), (std::vector<std::string>{
                               "Config::setDebugLevel() -> 2",
                               "Config::setDebugLevel() -> 7",
                               "Config::setDebugLevel() -> unknown level [7], normal used",
                               "Config::setDebugLevel() -> -1",
                               "Config::setDebugLevel() -> unknown level [-1], normal used",
                           }));
}

TEST_F(ConfigTest, ARestartedServiceReloadsTheConstants) {
    Zarezaduv::getInstance();
    Config::setDebugLevel(Config::Test);
    // The 10 below needs both a loaded table and the Test level: without the table the value would
    // be 0, at the normal level 100.
    Zarezaduv::restart();
    // The level is the server's, not the table's: it survives the reload.
    EXPECT_EQ(Config::get(ConfigKey::CWBattleCostGold), 10);
}

TEST_F(ConfigTest, FleetRoleAndPillageClassLimits) {
    Zarezaduv::getInstance();
    // Roles: none, Ensign, Member, Officer, CoLeader, Head.
    EXPECT_EQ(Config::_clanRoleCountMax,
              (std::array<int, Config::kClanRoleCount>{INT_MAX, INT_MAX, INT_MAX, 20, 4, INT_MAX}));
    // Walks through all the classes, so those without a limit of their own are checked for
    // INT_MAX, which no int count can exceed. A 0 is a real limit and must not be taken for "not
    // set".
    for (int shipClass = 0; shipClass < SHIP_CLASS_MAX; ++shipClass) {
        SCOPED_TRACE(shipClass);
        const int expected = shipClass == SHIP_CLASS_BB || shipClass == SHIP_CLASS_CV ? 0
                             : shipClass == SHIP_CLASS_SS                             ? 2
                                                                                      : INT_MAX;
        EXPECT_EQ(Config::_cwPillageShipClassCountMax[shipClass], expected);
    }
}

} // namespace
