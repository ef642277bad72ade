// One harbour step of a large account (seven captains, 60 ships each with six equipment
// lines under upgrade and seven sailors in training) beside a bare walk that reads the
// same ship keys; and a step in which a defence weapon finishes, which saves the whole
// account cache, beside the cache save alone (on the engine thread, and until the file
// is on disk), its load, and a bare write of as many bytes. The
// ratios are the cost of the step's rules over reading the account, and of the value
// encoding over the file write.
#include "engine/Clock.h"
#include "engine/FileUtils.h"
#include "engine/Log.h"
#include "foundation/GameLogic.h"
#include "foundation/Helper.h"
#include "player/GamePlayer.h"
#include "screens/start/MenuResult.h"
#include "server/GameServer.h"

#include <benchmark/benchmark.h>
#include <unistd.h>

#include <cstdint>
#include <cstdio>
#include <filesystem>
#include <memory>
#include <string>
#include <vector>

// Tools/dbase tells the programs that read the fixture database where it is; without
// that the bench looks beside its own folder, and runs on empty rows if it is not there.
#ifndef KVR_FIXTURE_DBASE_DIR
#define KVR_FIXTURE_DBASE_DIR ""
#endif

namespace {

constexpr int kShipsPerCaptain = 60;
constexpr int kSailorsPerShip = 7;
constexpr int64_t kStart = 1700000000;
// Long enough never to finish within a run.
constexpr int kFarAway = 1000000000;

int64_t gNow = kStart;

std::string fixtureDatabaseFolder() {
    std::string folder = KVR_FIXTURE_DBASE_DIR;
    if (folder.empty()) {
        std::error_code error;
        const std::filesystem::path exe = std::filesystem::read_symlink("/proc/self/exe", error);
        folder = (exe.parent_path().parent_path() / "fixtures" / "kvr_dbase").string();
    }
    return folder + "/";
}

VariantMap makeShip(int id) {
    VariantMap ship;
    ship["ID"] = id;
    ship["Type"] = 1;
    ship["Built"] = true;
    ship["Time"] = static_cast<int>(kStart);
    ship["TimeLeft"] = 0;
    ship["RepairTime"] = kFarAway;
    ship["TimeToServiceUnlock"] = kFarAway;
    for (int line = 0; line < GamePlayer::kEquipmentLineCount; ++line) {
        const std::string prefix = GamePlayer::getEquipmentLinePrefix(line);
        ship[prefix] = 2;
        ship[prefix + "_Current"] = 1;
        ship[prefix + "_BuildTime"] = kFarAway;
        ship[prefix + "_TimeLeft"] = kFarAway;
        ship[prefix + "_Built"] = false;
    }
    VariantVector sailors;
    for (int team = 0; team < kSailorsPerShip; ++team) {
        sailors.emplace_back(VariantMap{{"Team", Variant(team)},
                                        {"Level", Variant(1)},
                                        {"Training", Variant(true)},
                                        {"TimeLeft", Variant(kFarAway)},
                                        {"MasterTimeLeft", Variant(kFarAway)}});
    }
    ship["Sailors"] = sailors;
    return ship;
}

// The account, in a writable folder of its own, with the clock in the bench's hand and
// the dispatcher held back by a result screen, so that the events stay in the queue.
class Account {
public:
    Account() {
        const std::filesystem::path root =
            std::filesystem::temp_directory_path() / ("kvr-harbour-bench-" + std::to_string(getpid()));
        std::filesystem::create_directories(root / "writable");
        _root = root.string();
        engine::setLogSink([](const std::string&) {});
        engine::Clock::setSource([] { return gNow * 1000000; });
        auto* files = engine::FileUtils::getInstance();
        files->setWritablePath((root / "writable").string() + "/");
        files->setDefaultResourceRootPath((root / "package").string() + "/");
        files->setSearchPaths({fixtureDatabaseFolder()});

        GamePlayer* player = GamePlayer::getInstance();
        VariantMap caps;
        for (int slot = 0; slot < GamePlayer::kNationCount; ++slot) {
            VariantMap captain = GamePlayer::createCaptainImp(slot);
            VariantVector ships;
            for (int i = 0; i < kShipsPerCaptain; ++i) {
                ships.emplace_back(makeShip(slot * 1000 + i + 1));
            }
            captain["Ships"] = ships;
            caps[std::to_string(slot)] = captain;
        }
        player->getProfile()["Caps"] = caps;
        player->getProfile()["TerminalID"] = "device_0123456789abcdef_1700000000";
        player->getProfile()["Password"] = "0123456789abcdef";
        player->setActiveCaptain(0);
        GameLogic::getInstance();
    }

    ~Account() {
        _result.reset();
        GameLogic::destroyInstance();
        GamePlayer::destroyInstance();
        GameServer::end();
        engine::Clock::setSource({});
        std::error_code error;
        std::filesystem::remove_all(_root, error);
    }

    static VariantMap& captain() { return *GamePlayer::getInstance()->getCaptain(0); }

private:
    std::string _root;
    std::unique_ptr<MenuResult> _result = std::make_unique<MenuResult>();
};

void BM_HarbourStep(benchmark::State& state) {
    Account account;
    GamePlayer* player = GamePlayer::getInstance();
    for (auto _ : state) {
        ++gNow;
        player->updateActiveCaptain();
    }
    state.SetItemsProcessed(state.iterations() * kShipsPerCaptain);
}
BENCHMARK(BM_HarbourStep);

// The same ship keys read, and nothing decided or written.
void BM_BaselineShipKeysWalk(benchmark::State& state) {
    Account account;
    std::vector<std::string> lineKeys;
    for (int line = 0; line < GamePlayer::kEquipmentLineCount; ++line) {
        const std::string prefix = GamePlayer::getEquipmentLinePrefix(line);
        lineKeys.push_back(prefix + "_Built");
        lineKeys.push_back(prefix + "_TimeLeft");
    }
    for (auto _ : state) {
        for (const Variant& entry : Helper::getMapVector(Account::captain(), "Ships")) {
            const VariantMap& ship = entry.asValueMap();
            for (const char* key : {"Time", "ID", "Type", "TimeLeft", "Built", "TimeToServiceUnlock", "RepairTime"}) {
                benchmark::DoNotOptimize(Helper::getMapInt(ship, key));
            }
            for (const std::string& key : lineKeys) {
                benchmark::DoNotOptimize(Helper::getMapInt(ship, key));
            }
            for (const Variant& sailor : Helper::getMapVector(ship, "Sailors")) {
                for (const char* key : {"Training", "TimeLeft", "MasterTimeLeft"}) {
                    benchmark::DoNotOptimize(Helper::getMapInt(sailor.asValueMap(), key));
                }
            }
        }
    }
    state.SetItemsProcessed(state.iterations() * kShipsPerCaptain);
}
BENCHMARK(BM_BaselineShipKeysWalk);

// A defence weapon finishes in every step: one game event, so one whole cache save.
void BM_HarbourStepWithEventSave(benchmark::State& state) {
    Account account;
    GamePlayer* player = GamePlayer::getInstance();
    for (auto _ : state) {
        VariantMap& captain = Account::captain();
        VariantMap& gun = captain["Defenders"].asValueMap()["Weapons"].asValueVector()[0].asValueMap();
        gun["Built"] = false;
        gun["TimeLeft"] = 1;
        captain["GameEvents"] = VariantVector();
        ++gNow;
        player->updateActiveCaptain();
    }
}
BENCHMARK(BM_HarbourStepWithEventSave)->Unit(benchmark::kMillisecond);

// Three defence weapons finish in the same step: three game events.
void BM_HarbourStepWithThreeEvents(benchmark::State& state) {
    Account account;
    GamePlayer* player = GamePlayer::getInstance();
    for (auto _ : state) {
        VariantMap& captain = Account::captain();
        VariantVector& guns = captain["Defenders"].asValueMap()["Weapons"].asValueVector();
        for (size_t i = 0; i < 3; ++i) {
            VariantMap& gun = guns[i].asValueMap();
            gun["Built"] = false;
            gun["TimeLeft"] = 1;
        }
        captain["GameEvents"] = VariantVector();
        ++gNow;
        player->updateActiveCaptain();
    }
}
BENCHMARK(BM_HarbourStepWithThreeEvents)->Unit(benchmark::kMillisecond);

// What the engine thread pays: the encode and the hand-over; the writer's thread does
// the rest in the background.
void BM_AccountCacheSave(benchmark::State& state) {
    Account account;
    GamePlayer* player = GamePlayer::getInstance();
    for (auto _ : state) {
        benchmark::DoNotOptimize(player->saveProfile());
    }
    player->flushProfile();
    state.SetBytesProcessed(state.iterations() *
                            static_cast<int64_t>(std::filesystem::file_size(GamePlayer::getCacheFilePath())));
}
BENCHMARK(BM_AccountCacheSave)->Unit(benchmark::kMillisecond);

// The whole save, until the file is on disk.
void BM_AccountCacheSaveAndFlush(benchmark::State& state) {
    Account account;
    GamePlayer* player = GamePlayer::getInstance();
    for (auto _ : state) {
        player->saveProfile();
        benchmark::DoNotOptimize(player->flushProfile());
    }
}
BENCHMARK(BM_AccountCacheSaveAndFlush)->Unit(benchmark::kMillisecond);

void BM_AccountCacheLoad(benchmark::State& state) {
    Account account;
    GamePlayer* player = GamePlayer::getInstance();
    player->saveProfile();
    player->flushProfile();
    for (auto _ : state) {
        player->loadProfile();
        benchmark::DoNotOptimize(player->getProfile());
    }
}
BENCHMARK(BM_AccountCacheLoad)->Unit(benchmark::kMillisecond);

// As many bytes as the cache file, written to a temporary file and renamed over it.
void BM_BaselineFileWrite(benchmark::State& state) {
    Account account;
    GamePlayer::getInstance()->saveProfile();
    GamePlayer::getInstance()->flushProfile();
    const std::string path = GamePlayer::getCacheFilePath();
    const std::vector<char> bytes(std::filesystem::file_size(path), 'x');
    const std::string temporary = path + ".bench";
    for (auto _ : state) {
        std::FILE* file = std::fopen(temporary.c_str(), "wb");
        if (file == nullptr) {
            state.SkipWithError("cannot write the temporary file");
            break;
        }
        std::fwrite(bytes.data(), 1, bytes.size(), file);
        std::fclose(file);
        std::rename(temporary.c_str(), path.c_str());
    }
    state.SetBytesProcessed(state.iterations() * static_cast<int64_t>(bytes.size()));
}
BENCHMARK(BM_BaselineFileWrite)->Unit(benchmark::kMillisecond);

} // namespace

BENCHMARK_MAIN();
