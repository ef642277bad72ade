// The game-data service against bare SQLite on the fixture database: building the
// service (open, every start query, the caches) beside opening the file and stepping
// the same queries, and one row by serial beside one prepare/step/finalize of its SQL.
// The ratio of each pair is the cost of the service's rows as value maps.
#include "engine/FileUtils.h"
#include "engine/Log.h"
#include "foundation/PureSQLite.h"
#include "foundation/Zarezaduv.h"

#include <benchmark/benchmark.h>
#include <sqlite3.h>

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <string>
#include <vector>

// The fixture database is built by Tools/dbase, which tells this program where it is.
#ifndef KVR_FIXTURE_DBASE_DIR
#define KVR_FIXTURE_DBASE_DIR ""
#endif

namespace {

std::string databaseFolder() {
    static const std::string folder = [] {
        if (std::string(KVR_FIXTURE_DBASE_DIR).empty()) {
            std::fprintf(stderr, "ZarezaduvBench: the fixture database is not built (Tools/dbase)\n");
            std::exit(1);
        }
        // A resource-pack folder: the service opens it in place, so no copy is timed.
        const std::filesystem::path root = std::filesystem::temp_directory_path() / "kvr-zarezaduv-bench";
        std::filesystem::create_directories(root / "writable");
        std::filesystem::create_directories(root / "kvr_dbase");
        std::filesystem::copy_file(std::string(KVR_FIXTURE_DBASE_DIR) + "/kvr_dbase.dbase",
                                   root / "kvr_dbase" / "kvr_dbase.dbase",
                                   std::filesystem::copy_options::overwrite_existing);
        auto* files = engine::FileUtils::getInstance();
        files->setWritablePath((root / "writable").string() + "/");
        files->setDefaultResourceRootPath((root / "package").string() + "/");
        files->setSearchPaths({(root / "kvr_dbase").string() + "/"});
        // The service's own log lines would be timed otherwise.
        engine::setLogSink([](const std::string&) {});
        return (root / "kvr_dbase").string() + "/";
    }();
    return folder;
}

// The statements the service runs while it is built, in its order.
std::vector<std::string> constructionQueries() {
    std::vector<std::string> sql = {"SELECT * FROM CONFIG", "PRAGMA table_info(DIST)", "SELECT * FROM TIMECOST",
                                    "SELECT * FROM LEVEL",  "SELECT * FROM RANK",      "SELECT * FROM NATION",
                                    "SELECT * FROM GACHA"};
    for (int shipClass = 0; shipClass < Zarezaduv::kShipClassCount; ++shipClass) {
        sql.push_back("SELECT * FROM CREW WHERE CLASS = " + std::to_string(shipClass));
    }
    for (int type = 1; type <= Zarezaduv::kBuildingTypeCount; ++type) {
        sql.push_back("SELECT * FROM BUILDING WHERE Type = " + std::to_string(type));
    }
    for (int type = 1; type <= Zarezaduv::kDefenceWeaponTypeCount; ++type) {
        sql.push_back("SELECT * FROM DEFENCE WHERE Type = " + std::to_string(type));
    }
    for (const char* table : {"QUEST", "BUFF", "CLAN", "CW_COUNTRY"}) {
        sql.push_back(std::string("SELECT * FROM ") + table);
    }
    for (int country : {1, 2, 5}) {
        sql.push_back("SELECT * FROM CW_CITY WHERE Country = " + std::to_string(country));
    }
    for (const char* table : {"CW_LEVEL", "WEATHER", "WEATHER_STATE"}) {
        sql.push_back(std::string("SELECT * FROM ") + table);
    }
    return sql;
}

// Steps one statement and touches every value, as a caller of bare SQLite would.
void stepAll(sqlite3* database, const std::string& sql) {
    sqlite3_stmt* statement = nullptr;
    if (sqlite3_prepare_v2(database, sql.c_str(), -1, &statement, nullptr) != SQLITE_OK) {
        std::abort();
    }
    const int columns = sqlite3_column_count(statement);
    while (sqlite3_step(statement) == SQLITE_ROW) {
        for (int i = 0; i < columns; ++i) {
            benchmark::DoNotOptimize(sqlite3_column_name(statement, i));
            switch (sqlite3_column_type(statement, i)) {
            case SQLITE_INTEGER:
                benchmark::DoNotOptimize(sqlite3_column_int64(statement, i));
                break;
            case SQLITE_FLOAT:
                benchmark::DoNotOptimize(sqlite3_column_double(statement, i));
                break;
            default:
                benchmark::DoNotOptimize(sqlite3_column_text(statement, i));
                break;
            }
        }
    }
    sqlite3_finalize(statement);
}

void BM_ZarezaduvConstruction(benchmark::State& state) {
    databaseFolder();
    for (auto _ : state) {
        Zarezaduv::destroyInstance();
        benchmark::DoNotOptimize(Zarezaduv::getInstance());
    }
    Zarezaduv::destroyInstance();
}
BENCHMARK(BM_ZarezaduvConstruction);

void BM_SQLiteConstructionQueries(benchmark::State& state) {
    const std::string path = databaseFolder() + "kvr_dbase.dbase";
    const std::vector<std::string> queries = constructionQueries();
    for (auto _ : state) {
        sqlite3* database = nullptr;
        sqlite3_open_v2(path.c_str(), &database, SQLITE_OPEN_READONLY, nullptr);
        for (const std::string& sql : queries) {
            stepAll(database, sql);
        }
        sqlite3_close(database);
    }
}
BENCHMARK(BM_SQLiteConstructionQueries);

void BM_PureSQLiteRowBySerial(benchmark::State& state) {
    databaseFolder();
    PureSQLite db(Zarezaduv::kDatabaseName);
    for (auto _ : state) {
        benchmark::DoNotOptimize(db.getTableData("SHIP", 40));
    }
}
BENCHMARK(BM_PureSQLiteRowBySerial);

void BM_SQLiteRowBySerial(benchmark::State& state) {
    const std::string path = databaseFolder() + "kvr_dbase.dbase";
    sqlite3* database = nullptr;
    sqlite3_open_v2(path.c_str(), &database, SQLITE_OPEN_READONLY, nullptr);
    const std::string sql = "SELECT * FROM SHIP WHERE Serial_TRVQ = '40' LIMIT 1";
    for (auto _ : state) {
        stepAll(database, sql);
    }
    sqlite3_close(database);
}
BENCHMARK(BM_SQLiteRowBySerial);

} // namespace

BENCHMARK_MAIN();
