/*
 * Runs PureSQLite on a fixture database placed in temporary package and writable folders, and
 * checks which file gets opened, when it is copied first, and what queries return. The constructor
 * already opens the database, so each test arranges files, search paths and the stored build
 * number before creating the object. An open looks the name up on the FileUtils search paths,
 * installs a copy under "temporary" where needed and then records the current build number in
 * Options. FileUtils, Options and PlatformHelper are shared by the whole process, which is why the
 * setup configures them anew for each test. Many failures show only as an empty result, so the log
 * lines are checked too.
 */
#include "foundation/PureSQLite.h"

#include "LogCapture.h"
#include "TempDir.h"
#include "engine/FileUtils.h"
#include "foundation/Options.h"
#include "foundation/PlatformHelper.h"

#include <gtest/gtest.h>

// The fixture database is built by Tools/dbase, which tells this program where it is.
#ifndef KVR_FIXTURE_DBASE_DIR
#define KVR_FIXTURE_DBASE_DIR ""
#endif

#include <filesystem>

namespace {

// Differs from 0, which the tests see when nothing has been recorded, and from the 3 and kBuild -
// 1 they store as other builds, so finding 7 proves that an open recorded it.
constexpr int kBuild = 7;
const char kName[] = "kvr_dbase.dbase";

std::string fixtureDatabase() { return std::string(KVR_FIXTURE_DBASE_DIR) + "/" + kName; }

// The package holds the fixture database in its "kvr_dbase" folder; the writable
// folder starts empty.
class PureSQLiteTest : public ::testing::Test {
protected:
    void SetUp() override {
        // A skip here leaves SetUp before files is assigned and the test body does not run, but
        // GoogleTest still calls TearDown, which therefore must not use files.
        if (std::string(KVR_FIXTURE_DBASE_DIR).empty()) {
            GTEST_SKIP() << "the fixture database is not built (Tools/dbase is not part of this build)";
        }
        // Drops the instance used by an earlier test, so that the stored build number starts at 0;
        // the resource pack and failed copy tests rely on that.
        Options::destroyInstance();
        files = engine::FileUtils::getInstance();
        files->setWritablePath(writable.path());
        files->setDefaultResourceRootPath(package.path());
        // A relative search path is taken from the resource root set above, so the lookup finds
        // the database in the package folder.
        files->setSearchPaths({"kvr_dbase/"});
        PlatformHelper::setBuildNumber(kBuild);
        packaged = package.file("kvr_dbase/") + kName;
        copy = writable.file("temporary/") + kName;
        putDatabase(packaged);
    }
    void TearDown() override { Options::destroyInstance(); }

    static void putDatabase(const std::string& path) {
        std::filesystem::create_directories(std::filesystem::path(path).parent_path());
        // Overwriting matters where a test puts the database at the same path twice, as the loop
        // over kept and replaced copies does; without it copy_file would throw on the second pass.
        std::filesystem::copy_file(fixtureDatabase(), path, std::filesystem::copy_options::overwrite_existing);
    }

    static int storedBuild() { return Options::GetInstance()->GetOption(Options::STORE_RESOURCES_VERSION).asInt(); }

    // The file SQLite has open, as it reports it.
    static std::string openedFile(PureSQLite& db) {
        std::vector<VariantMap> rows = db.executeQuery("PRAGMA database_list");
        return rows.empty() ? std::string() : rows[0]["file"].asString();
    }

    // GoogleTest builds a new fixture object for each test, so both folders are new each time. The
    // path in copy is only where an installed database would go; SetUp creates nothing there.
    TempDir package;
    TempDir writable;
    engine::FileUtils* files = nullptr;
    std::string packaged;
    std::string copy;
};

TEST_F(PureSQLiteTest, APackagedDatabaseIsCopiedIntoTemporaryAtEveryOpen) {
    LogCapture log;
    PureSQLite db(kName);
    ASSERT_TRUE(db.isOpen());
    EXPECT_EQ(openedFile(db), copy);
    EXPECT_EQ(storedBuild(), kBuild);
    // The path logged is the one the lookup found, in the package, while the file opened is the
    // copy.
    EXPECT_TRUE(log.contains("loading DB path [" + packaged + "]"));
    EXPECT_TRUE(log.contains("PureSQLite::open() -> copying database file 'kvr_dbase.dbase' to '" + copy + "'"));
    // The copy is first written under a ".part" name, and that name must be gone once the install
    // has succeeded.
    EXPECT_FALSE(writable.exists(std::string("temporary/") + kName + ".part"));

    // The second open writes the copy again and stores the build number again.
    db.close();
    // Text in place of the database and a foreign build number make a skipped install visible: the
    // open would fail on the text, or the 3 would remain. Closing first releases the file before
    // it is overwritten.
    writable.write(std::string("temporary/") + kName, "left over from an earlier run");
    Options::GetInstance()->SetOption(Options::STORE_RESOURCES_VERSION, 3);
    log.clear();
    ASSERT_TRUE(db.open(kName));
    EXPECT_EQ(openedFile(db), copy);
    EXPECT_EQ(storedBuild(), kBuild);
    EXPECT_TRUE(log.contains("PureSQLite::open() -> copying database file 'kvr_dbase.dbase' to '" + copy + "'"));
    EXPECT_EQ(writable.read(std::string("temporary/") + kName), package.read(std::string("kvr_dbase/") + kName));
}

TEST_F(PureSQLiteTest, ACopyOnTheSearchPathsIsKeptOnlyForTheBuildItWasMadeFor) {
    struct Case {
        const char* what;
        int installedFor;
        bool copiedAgain;
    } cases[] = {
        {"copy of this build: opened in place", kBuild, false},
        {"copy of another build: deleted, installed anew", kBuild - 1, true},
    };
    for (const Case& row : cases) {
        SCOPED_TRACE(row.what);
        // With "temporary" searched first, the lookup finds the installed copy before the packaged
        // file. The stored number then decides: 7 equals the current build and the copy stays, 6
        // does not, so it is deleted and copied again from the package.
        files->setSearchPaths({writable.file("temporary/"), "kvr_dbase/"});
        putDatabase(copy);
        Options::GetInstance()->SetOption(Options::STORE_RESOURCES_VERSION, row.installedFor);
        const auto copyTime = std::filesystem::last_write_time(copy);

        LogCapture log;
        PureSQLite db(kName);
        ASSERT_TRUE(db.isOpen());
        EXPECT_EQ(openedFile(db), copy);
        EXPECT_EQ(storedBuild(), kBuild);
        EXPECT_EQ(log.indexOfPrefix("PureSQLite::open() -> copying database file") >= 0, row.copiedAgain);
        EXPECT_TRUE(log.contains("loading DB path [" + copy + "]"));
        // Only a kept copy has a definite expectation here. A new copy could carry the same time
        // on a file system with coarse time stamps, so that row relies on the log line instead.
        if (!row.copiedAgain) {
            EXPECT_EQ(std::filesystem::last_write_time(copy), copyTime);
        }
    }
}

// Where the file is found decides whether it is installed. One in the writable "kvr_dbase" folder
// is used where it lies, so no "temporary" folder appears and the stored build number stays 0.
TEST_F(PureSQLiteTest, AResourcePackCopyIsOpenedInPlaceWithoutInstalling) {
    const std::string pack = writable.file("kvr_dbase/") + kName;
    putDatabase(pack);
    files->setSearchPaths({writable.file("kvr_dbase/"), "kvr_dbase/"});
    LogCapture log;
    PureSQLite db(kName);
    ASSERT_TRUE(db.isOpen());
    EXPECT_EQ(openedFile(db), pack);
    EXPECT_FALSE(writable.exists("temporary"));
    EXPECT_EQ(storedBuild(), 0);
    EXPECT_EQ(log.indexOfPrefix("PureSQLite::open() -> copying"), -1);
}

TEST_F(PureSQLiteTest, AnOldDatabaseLeftInTheWritableFolderIsRemoved) {
    // This file lies directly in the writable folder, which is not on the search paths. It is not
    // a database either, so the successful open shows that the packaged one was used.
    writable.write(kName, "old database");
    LogCapture log;
    PureSQLite db(kName);
    EXPECT_TRUE(db.isOpen());
    EXPECT_FALSE(writable.exists(kName));
    EXPECT_TRUE(log.contains("Found old writable database [" + writable.file(kName) + "] removing..."));
}

TEST_F(PureSQLiteTest, AFailedCopyIsNotRecordedAsInstalled) {
    LogCapture::expect(
        std::regex(R"re(engine::FileUtils::createDirectory\(\) \-> cannot create \S*kvr-test-\w+/temporary\])re"));
    LogCapture::expect(std::regex(
        R"re(engine::FileUtils::writeToFile\(\) \-> cannot open \S*kvr-test-\w+/temporary/kvr_dbase\.dbase\.part\.tmp\])re"));
    // A file where the install folder should be: neither the folder nor the copy can be made.
    writable.write("temporary", "not a folder");
    LogCapture log;
    PureSQLite db(kName);
    EXPECT_FALSE(db.isOpen());
    // The number may be stored only after the copy has succeeded. Stored earlier, it would let a
    // later open take a missing or broken copy for one that belongs to this build.
    EXPECT_EQ(storedBuild(), 0);
    EXPECT_TRUE(log.contains("PureSQLite::open() -> cannot install database [" + copy + "]"));
    EXPECT_TRUE(db.executeQuery("SELECT * FROM LEVEL").empty());
}

TEST_F(PureSQLiteTest, AMissingDatabaseIsNeverCreated) {
    LogCapture::expect("engine::FileUtils -> file not found [kvr_dbase.dbase]");
    // SQLite by default creates a database file that does not exist, so the checks below look for
    // a new file both in "temporary" and in the writable folder itself.
    std::filesystem::remove(packaged);
    LogCapture log;
    PureSQLite db(kName);
    EXPECT_FALSE(db.isOpen());
    EXPECT_TRUE(log.contains("PureSQLite::open() -> database not found [kvr_dbase.dbase]"));
    EXPECT_FALSE(writable.exists("temporary"));
    EXPECT_FALSE(writable.exists(kName));

    // Queries on it give nothing, and do not bury the line above under one line each.
    log.clear();
    EXPECT_TRUE(db.executeQuery("SELECT * FROM LEVEL").empty());
    EXPECT_TRUE(db.getTableData("SHIP", 1).empty());
    EXPECT_TRUE(log.lines().empty());
}

TEST_F(PureSQLiteTest, AFileThatIsNotADatabaseFailsTheOpen) {
    package.write(std::string("kvr_dbase/") + kName, "SQLite format 2? no, just text");
    // The copy itself succeeds, as the path in the log line shows. SQLite reads the file header
    // only on first access, so a bad file comes to light when it is read; 26 is SQLITE_NOTADB.
    LogCapture log;
    PureSQLite db(kName);
    EXPECT_FALSE(db.isOpen());
    EXPECT_TRUE(log.contains("PureSQLite::open() -> not a readable database [" + copy + "] [file is not a database]"));
    EXPECT_TRUE(log.contains("PureSQLite error opening!: 26"));
}

TEST_F(PureSQLiteTest, ColumnsConvertByTheirStorageClass) {
    PureSQLite db(kName);
    VariantMap row = db.getTableDataByID("ACHIEVEMENT", 33);
    ASSERT_FALSE(row.empty());
    // NULL: present, as an empty string.
    ASSERT_EQ(row.count("DESC"), 1u);
    EXPECT_EQ(row["DESC"].getType(), Variant::Type::STRING);
    EXPECT_EQ(row["DESC"].asString(), "");
    // 4294967297 = 0x1'0000'0001: the low 32 bits remain.
    EXPECT_EQ(row["VALUE1"].getType(), Variant::Type::INTEGER);
    EXPECT_EQ(row["VALUE1"].asInt(), 1);
    EXPECT_EQ(row["NAME"].asString(), "LS_ACH_BIG");

    std::vector<VariantMap> rows = db.executeQuery("SELECT * FROM ACCURACY WHERE CLASS = 3");
    ASSERT_EQ(rows.size(), 1u);
    EXPECT_EQ(rows[0]["Near"].getType(), Variant::Type::DOUBLE);
    EXPECT_DOUBLE_EQ(rows[0]["Near"].asDouble(), 0.8);

    // A blob: bytes 'A' 'B' 0x00 'C', kept whole.
    rows = db.executeQuery("SELECT X'41420043' AS blob");
    ASSERT_EQ(rows.size(), 1u);
    // The length is given because a string built from the literal alone would end at the zero
    // byte, as "AB".
    EXPECT_EQ(rows[0]["blob"].asString(), std::string("AB\0C", 4));
}

TEST_F(PureSQLiteTest, RowsAreKeyedByColumnNameAndTheFirstOfTwoNamesWins) {
    PureSQLite db(kName);
    // A column without an alias is keyed by the text of its expression, so callers must spell the
    // key exactly as in the SQL.
    std::vector<VariantMap> rows = db.executeQuery("SELECT COUNT(Mission) FROM SURVIVAL WHERE Type = 1");
    ASSERT_EQ(rows.size(), 1u);
    EXPECT_EQ(rows[0]["COUNT(Mission)"].asInt(), 3);

    // Both columns map to the key "x": the row has one entry, and it holds 1, not 2.
    rows = db.executeQuery("SELECT 1 AS x, 2 AS x");
    ASSERT_EQ(rows.size(), 1u);
    EXPECT_EQ(rows[0].size(), 1u);
    EXPECT_EQ(rows[0]["x"].asInt(), 1);
}

TEST_F(PureSQLiteTest, TablesAndRowsBySerialAndID) {
    PureSQLite db(kName);
    std::vector<VariantMap> levels = db.getTable("LEVEL");
    ASSERT_EQ(levels.size(), 5u);
    EXPECT_EQ(levels[0]["XP"].asInt(), 0);
    EXPECT_EQ(levels[4]["XP"].asInt(), 1000);

    EXPECT_EQ(db.getTableData("SHIP", 40)["FrameName"].asString(), "ship_bb_40");
    EXPECT_EQ(db.getTableDataByID("ACHIEVEMENT", 10)["NAME"].asString(), "LS_ACH_WINS");
    // A number that matches no row gives an empty map and is not an error, so callers must test
    // for empty before they use fields.
    EXPECT_TRUE(db.getTableData("SHIP", 999).empty());
    EXPECT_TRUE(db.getTableDataByID("ACHIEVEMENT", 2).empty());
    EXPECT_TRUE(db.executeQuery("SELECT * FROM SHIP WHERE Serial_TRVQ = 999").empty());
}

// SQL cannot bind a table name as a parameter, so the name has to become part of the statement
// text. A name with anything beyond a plain identifier is refused before that.
TEST_F(PureSQLiteTest, OnlyPlainTableNamesReachSQL) {
    LogCapture::expect("PureSQLite::getTable() -> bad table name [SHIP; DROP TABLE SHIP]");
    LogCapture::expect("PureSQLite::getTableData() -> bad table name [SHIP WHERE 1 = 1 --]");
    PureSQLite db(kName);
    LogCapture log;
    EXPECT_TRUE(db.getTable("SHIP; DROP TABLE SHIP").empty());
    EXPECT_TRUE(db.getTableData("SHIP WHERE 1 = 1 --", 1).empty());
    // Comparing the whole log shows that each refused call writes its one line and nothing else,
    // such as an SQL error from a statement that was run after all.
    EXPECT_EQ(log.lines(), (std::vector<std::string>{
                               "PureSQLite::getTable() -> bad table name [SHIP; DROP TABLE SHIP]",
                               "PureSQLite::getTableData() -> bad table name [SHIP WHERE 1 = 1 --]",
                           }));
    EXPECT_EQ(db.getTable("SHIP").size(), 5u);
}

TEST_F(PureSQLiteTest, BoundTextsAreValuesNeverSQL) {
    PureSQLite db(kName);
    const std::string sql = "SELECT Name FROM MAP WHERE Battle = ? AND File = ?";
    // The apostrophe would end a quoted literal if the text were pasted into the statement; as a
    // bound value it needs no escaping.
    std::vector<VariantMap> rows = db.executeQuery(sql, {"1", "o'brien_strait.tmx"});
    ASSERT_EQ(rows.size(), 1u);
    EXPECT_EQ(rows[0]["Name"].asString(), "LS_MAP_STRAIT");
    // Pasted in, this text would make the condition true for every row. Bound, it is just a file
    // name that no row has.
    EXPECT_TRUE(db.executeQuery(sql, {"1", "x' OR '1'='1"}).empty());
}

TEST_F(PureSQLiteTest, ASyntaxErrorGivesNoRowsAndTwoLinesQuotingTheSQL) {
    LogCapture::expect("DB Error: 1 \"near \"SELEC\": syntax error\"");
    PureSQLite db(kName);
    LogCapture log;
    EXPECT_TRUE(db.executeQuery("SELEC * FROM SHIP").empty());
    // The statement fails while it is prepared, before any row is read. The error comes first and
    // the SQL second, so the two lines can be read together.
    EXPECT_EQ(log.lines(), (std::vector<std::string>{
                               "DB Error: 1 \"near \"SELEC\": syntax error\"",
                               "DB Query: SELEC * FROM SHIP",
                           }));
}

TEST_F(PureSQLiteTest, AFailingStepEndsTheRowsAndKeepsThoseReadBefore) {
    LogCapture::expect("Error calling sqlite3_step (1: integer overflow) rs");
    PureSQLite db(kName);
    LogCapture log;
    // The second row overflows abs() while stepping.
    std::vector<VariantMap> rows =
        db.executeQuery("SELECT abs(x) AS v FROM (SELECT 1 AS x UNION ALL SELECT -9223372036854775808)");
    ASSERT_EQ(rows.size(), 1u);
    EXPECT_EQ(rows[0]["v"].asInt(), 1);
    EXPECT_EQ(log.lines(), (std::vector<std::string>{"Error calling sqlite3_step (1: integer overflow) rs"}));
}

TEST_F(PureSQLiteTest, TheDatabaseIsOpenedReadOnly) {
    LogCapture::expect("Unknown error calling sqlite3_step (8: attempt to write a readonly database) rs");
    PureSQLite db(kName);
    const std::string before = writable.read(std::string("temporary/") + kName);
    LogCapture log;
    // The INSERT can be prepared, and SQLite refuses it only when it is stepped, with code 8,
    // SQLITE_READONLY. That is why the line names sqlite3_step and not a query error.
    EXPECT_TRUE(db.executeQuery("INSERT INTO LEVEL VALUES (5000)").empty());
    EXPECT_EQ(log.lines(), (std::vector<std::string>{
                               "Unknown error calling sqlite3_step (8: attempt to write a readonly database) rs",
                           }));
    EXPECT_EQ(db.getTable("LEVEL").size(), 5u);
    EXPECT_EQ(writable.read(std::string("temporary/") + kName), before);
}

TEST_F(PureSQLiteTest, CloseAlwaysReturnsZero) {
    PureSQLite db(kName);
    EXPECT_EQ(db.close(), 0);
    EXPECT_FALSE(db.isOpen());
    // Closing a database that is already closed is allowed and gives the same result.
    EXPECT_EQ(db.close(), 0);
}

TEST_F(PureSQLiteTest, FileNameAndFolderOfAPath) {
    struct Case {
        const char* path;
        const char* fileName;
        const char* folder;
    } cases[] = {
        {"data/kvr_dbase/kvr_dbase.dbase", "kvr_dbase.dbase", "data/kvr_dbase"},
        {"/abs/temporary/x.dbase", "x.dbase", "/abs/temporary"},
        {"kvr_dbase.dbase", "kvr_dbase.dbase", "kvr_dbase.dbase"},
    };
    for (const Case& row : cases) {
        SCOPED_TRACE(row.path);
        EXPECT_EQ(PureSQLite::getFileName(row.path), row.fileName);
        EXPECT_EQ(PureSQLite::getFolderPath(row.path), row.folder);
    }
}

} // namespace
