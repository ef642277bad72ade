// What the battle benchmarks share: the resource and writable folders of a headless
// battle (the fixture database with the battle's game data, the map files, the wave
// maps of the wavy sea), made once per run of a benchmark program in a folder of its
// own and removed at its exit, a battle started on them, and the thread's CPU clock.
// Include it in one source file of a program.
#pragma once

#include "OfflineBattle.h"
#include "PngWriter.h"
#include "battle/scene/BattleScene.h"
#include "engine/Director.h"
#include "engine/FileUtils.h"
#include "engine/GLView.h"
#include "engine/Log.h"

#include <sqlite3.h>
#include <unistd.h>

#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <ctime>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#ifndef KVR_FIXTURE_DBASE_DIR
#define KVR_FIXTURE_DBASE_DIR ""
#endif
#ifndef KVR_FIXTURES_DIR
#define KVR_FIXTURES_DIR ""
#endif

namespace battle_bench {

constexpr int kWarmUpTicks = 300;
constexpr uint32_t kSeed = 20240611u;

inline std::filesystem::path rootFolder() {
    return std::filesystem::temp_directory_path() / ("kvr-battle-bench-" + std::to_string(getpid()));
}

inline bool applySql(const std::string& database, const std::string& sqlFile) {
    std::ifstream in(std::string(KVR_FIXTURES_DIR) + "/" + sqlFile, std::ios::binary);
    std::stringstream sql;
    sql << in.rdbuf();
    sqlite3* db = nullptr;
    bool ok = sqlite3_open(database.c_str(), &db) == SQLITE_OK;
    char* error = nullptr;
    ok = ok && sqlite3_exec(db, sql.str().c_str(), nullptr, nullptr, &error) == SQLITE_OK;
    if (!ok) {
        std::fprintf(stderr, "battle bench: %s: %s\n", sqlFile.c_str(), error ? error : "cannot open");
    }
    sqlite3_free(error);
    sqlite3_close(db);
    return ok;
}

// The resource root (ending in "/") after the first call; the program stops when the
// fixture database is missing or a file cannot be written.
inline std::string prepareFolders() {
    static std::string resources;
    if (!resources.empty()) {
        return resources;
    }
    if (std::string(KVR_FIXTURE_DBASE_DIR).empty() || std::string(KVR_FIXTURES_DIR).empty()) {
        std::fprintf(stderr, "battle bench: the fixture database is not built (Tools/dbase)\n");
        std::exit(1);
    }
    const std::filesystem::path root = rootFolder();
    std::filesystem::create_directories(root / "writable");
    std::filesystem::create_directories(root / "resources");
    resources = (root / "resources").string() + "/";
    std::filesystem::copy_file(std::string(KVR_FIXTURE_DBASE_DIR) + "/kvr_dbase.dbase", resources + "kvr_dbase.dbase",
                               std::filesystem::copy_options::overwrite_existing);
    for (const std::string& file : offline_battle::gameDataFiles()) {
        if (!applySql(resources + "kvr_dbase.dbase", file)) {
            std::exit(1);
        }
    }
    if (!offline_battle::writeMapFiles(resources)) {
        std::fprintf(stderr, "battle bench: cannot write the map files\n");
        std::exit(1);
    }
    // The battle's own log lines would be timed otherwise.
    engine::setLogSink([](const std::string&) {});
    engine::FileUtils* files = engine::FileUtils::getInstance();
    files->setWritablePath((root / "writable").string() + "/");
    files->setDefaultResourceRootPath(resources);
    files->setSearchPaths({});
    files->setPopupNotify(false);
    std::atexit([] {
        std::error_code error;
        std::filesystem::remove_all(rootFolder(), error);
    });
    return resources;
}

// A battle on the map `map` with `shipsPerTeam` ships a side, after the warm-up.
inline BattleScene* startBattle(int shipsPerTeam, const std::string& map = "bench_sea") {
    prepareFolders();
    engine::Director::getInstance()->setOpenGLView(
        engine::GLView::createWithRect("bench", engine::Rect(0, 0, 1280, 720)));
    BattleScene* battle = offline_battle::createBattle(kSeed, map);
    if (battle) {
        offline_battle::spawnFleets(battle, shipsPerTeam);
        offline_battle::runTicks(battle, kWarmUpTicks);
    }
    return battle;
}

// The height and normal maps of the wavy sea, 64 x 64.
inline void writeWaveMaps() {
    const std::string folder = engine::FileUtils::getInstance()->getDefaultResourceRootPath() + "water/";
    std::filesystem::create_directories(folder);
    std::vector<uint16_t> heights;
    std::vector<uint16_t> normals;
    for (int i = 0; i < 64 * 64; ++i) {
        heights.insert(heights.end(), {0, 0, static_cast<uint16_t>((i * 37) % 256), 255});
        normals.insert(normals.end(), {static_cast<uint16_t>(100 + i % 50), 128, 240, 255});
    }
    writeFile(folder + "heightMap5.png", writeRgbaPng(64, 64, heights));
    writeFile(folder + "normalMap5.png", writeRgbaPng(64, 64, normals));
}

// Seconds of CPU time this thread has used.
inline double threadSeconds() {
    timespec now{};
    clock_gettime(CLOCK_THREAD_CPUTIME_ID, &now);
    return static_cast<double>(now.tv_sec) + static_cast<double>(now.tv_nsec) * 1e-9;
}

} // namespace battle_bench
