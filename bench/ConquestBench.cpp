// The conquest-war queries on a full world: 10 countries of 50 cities with 20 defender
// ships each (10 000 entries) and 100 fleets, 50 of them in pending wars. Every query is
// a linear scan of the copy the server sent; the baseline is the same scan over a plain
// array of (player, ship) pairs, so the ratio is the cost of walking value maps. The
// shipyard's 0.5 s tick asks isCityDefenderPlayerShip once for each of its 60 pages.
#include "engine/FileUtils.h"
#include "engine/Log.h"
#include "fleets/ConquerManager.h"
#include "foundation/Variant.h"
#include "foundation/Zarezaduv.h"
#include "player/GamePlayer.h"
#include "server/GameServer.h"

#include <benchmark/benchmark.h>
#include <sqlite3.h>

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <string>
#include <utility>
#include <vector>

#ifndef KVR_FIXTURE_DBASE_DIR
#define KVR_FIXTURE_DBASE_DIR ""
#endif

namespace {

constexpr int kCountries = 10;
constexpr int kCitiesPerCountry = 50;
constexpr int kDefendersPerCity = 20;
constexpr int kFleets = 100;
constexpr int kWars = 50;
constexpr int kShipyardPages = 60;
constexpr int kPlayerID = 41;
constexpr int kFirstCountry = 101;
// The player's one guard stands in the very last city, so finding it walks everything.
constexpr int kPlayerShip = 999999;

int cityID(int country, int index) { return 10000 + (country - kFirstCountry) * kCitiesPerCountry + index; }

// The fixture database with the bench's countries and cities, opened by the game data.
void installGameData() {
    if (std::string(KVR_FIXTURE_DBASE_DIR).empty()) {
        std::fprintf(stderr, "ConquestBench: the fixture database is not built (Tools/dbase)\n");
        std::exit(1);
    }
    const std::filesystem::path root = std::filesystem::temp_directory_path() / "kvr-conquest-bench";
    std::filesystem::create_directories(root / "writable");
    std::filesystem::create_directories(root / "kvr_dbase");
    const std::filesystem::path database = root / "kvr_dbase" / "kvr_dbase.dbase";
    std::filesystem::copy_file(std::string(KVR_FIXTURE_DBASE_DIR) + "/kvr_dbase.dbase", database,
                               std::filesystem::copy_options::overwrite_existing);
    std::string sql = "BEGIN;";
    for (int country = kFirstCountry; country < kFirstCountry + kCountries; ++country) {
        sql += "INSERT INTO CW_COUNTRY VALUES (" + std::to_string(country) + ", 'C');";
        for (int index = 0; index < kCitiesPerCountry; ++index) {
            sql += "INSERT INTO CW_CITY VALUES (" + std::to_string(cityID(country, index)) + ", " +
                   std::to_string(country) + ", 1, 'N');";
        }
    }
    sql += "COMMIT;";
    sqlite3* db = nullptr;
    if (sqlite3_open(database.c_str(), &db) != SQLITE_OK || sqlite3_exec(db, sql.c_str(), nullptr, nullptr, nullptr)) {
        std::fprintf(stderr, "ConquestBench: cannot add the bench's cities\n");
        std::exit(1);
    }
    sqlite3_close(db);
    auto* files = engine::FileUtils::getInstance();
    files->setWritablePath((root / "writable").string() + "/");
    files->setDefaultResourceRootPath((root / "package").string() + "/");
    files->setSearchPaths({(root / "kvr_dbase").string() + "/"});
}

// Cities belong to the fleets in turn; each country's first city is its capital.
VariantMap world() {
    VariantVector countries;
    int nextShip = 1;
    for (int country = kFirstCountry; country < kFirstCountry + kCountries; ++country) {
        VariantVector cities;
        for (int index = 0; index < kCitiesPerCountry; ++index) {
            VariantVector defenders;
            for (int slot = 0; slot < kDefendersPerCity; ++slot) {
                defenders.emplace_back(VariantMap{{"PlayerID", 1000 + nextShip % 400},
                                                  {"ShipID", nextShip},
                                                  {"Stage", 1 + slot / 10},
                                                  {"Slot", slot}});
                ++nextShip;
            }
            cities.emplace_back(VariantMap{{"ID", cityID(country, index)},
                                           {"FleetID", 1 + (country * kCitiesPerCountry + index) % kFleets},
                                           {"Capital", index == 0},
                                           {"DefenderShips", defenders}});
        }
        countries.emplace_back(VariantMap{{"ID", country}, {"Cities", cities}});
    }
    VariantMap& last = countries.back().asValueMap()["Cities"].asValueVector().back().asValueMap();
    last["DefenderShips"].asValueVector().back().asValueMap()["PlayerID"] = kPlayerID;
    last["DefenderShips"].asValueVector().back().asValueMap()["ShipID"] = kPlayerShip;
    VariantVector wars;
    VariantMap clans;
    const int now = GameServer::getInstance()->getServerTime();
    for (int war = 0; war < kWars; ++war) {
        wars.emplace_back(VariantMap{{"ID", war + 1},
                                     {"AttackerClanID", 1 + (war * 7) % kFleets},
                                     {"DefenderCityID", cityID(kFirstCountry + war % kCountries, war)},
                                     {"State", 0},
                                     {"BattleTime", now + 600 + war}});
    }
    for (int fleet = 1; fleet <= kFleets; ++fleet) {
        clans[std::to_string(fleet)] = VariantMap{{"ID", fleet}, {"BattleHour", fleet % 24}};
    }
    return VariantMap{{"countries", countries}, {"wars", wars}, {"clans", clans}};
}

ConquerManager* conquest() {
    static ConquerManager* manager = [] {
        engine::setLogSink([](const std::string&) {});
        installGameData();
        Zarezaduv::getInstance();
        GamePlayer::getInstance()->getProfile()["ID"] = kPlayerID;
        ConquerManager* created = ConquerManager::getInstance();
        created->onConquerWarState(world());
        return created;
    }();
    return manager;
}

void BM_IsCityDefenderPlayerShip(benchmark::State& state) {
    ConquerManager* manager = conquest();
    for (auto _ : state) {
        benchmark::DoNotOptimize(manager->isCityDefenderPlayerShip(kPlayerShip));
    }
}
BENCHMARK(BM_IsCityDefenderPlayerShip);

// A ship that guards nowhere: every country and city is walked.
void BM_FindCityDefenderShipCountryAndCity(benchmark::State& state) {
    ConquerManager* manager = conquest();
    int country = 0;
    int city = 0;
    for (auto _ : state) {
        benchmark::DoNotOptimize(manager->findCityDefenderShipCountryAndCity(-1, country, city));
    }
}
BENCHMARK(BM_FindCityDefenderShipCountryAndCity);

void BM_GetCityTax(benchmark::State& state) {
    ConquerManager* manager = conquest();
    const int country = kFirstCountry + kCountries - 1;
    const int city = cityID(country, kCitiesPerCountry - 1);
    for (auto _ : state) {
        benchmark::DoNotOptimize(manager->getCityTax(country, city));
    }
}
BENCHMARK(BM_GetCityTax);

void BM_GetTimeToSoonerWar(benchmark::State& state) {
    ConquerManager* manager = conquest();
    for (auto _ : state) {
        benchmark::DoNotOptimize(manager->getTimeToSoonerWar(8));
    }
}
BENCHMARK(BM_GetTimeToSoonerWar);

// The conquest share of one shipyard tick: 60 pages of ships that guard no city.
void BM_ShipyardTickConquestQueries(benchmark::State& state) {
    ConquerManager* manager = conquest();
    for (auto _ : state) {
        for (int page = 0; page < kShipyardPages; ++page) {
            benchmark::DoNotOptimize(manager->isCityDefenderPlayerShip(-1 - page));
        }
    }
}
BENCHMARK(BM_ShipyardTickConquestQueries);

// Baseline: the 10 000 (player, ship) pairs of the world in a plain array, scanned for
// the player's guard as isCityDefenderPlayerShip scans the maps.
void BM_BaselinePlainScan(benchmark::State& state) {
    std::vector<std::pair<int, int>> entries;
    for (int ship = 1; ship < kCountries * kCitiesPerCountry * kDefendersPerCity; ++ship) {
        entries.emplace_back(1000 + ship % 400, ship);
    }
    entries.emplace_back(kPlayerID, kPlayerShip);
    for (auto _ : state) {
        bool found = false;
        for (const auto& entry : entries) {
            if (entry.second == kPlayerShip && entry.first == kPlayerID) {
                found = true;
                break;
            }
        }
        benchmark::DoNotOptimize(found);
    }
}
BENCHMARK(BM_BaselinePlainScan);

} // namespace

BENCHMARK_MAIN();
