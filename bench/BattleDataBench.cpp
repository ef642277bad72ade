// The battle data of a logged league battle as the league manager reads it: zlib
// inflation with the 16 MiB cap, then the binary value map, for a 1 MB and a 16 MB map
// of battle shape (two teams of players, a long kill log). This bounds the wait before
// a battle log popup opens.
#include "ProfileFixture.h"
#include "fleets/WofManager.h"
#include "foundation/DataConverter.h"

#include <benchmark/benchmark.h>
#include <zlib.h>

#include <algorithm>
#include <cstdint>
#include <string>
#include <vector>

namespace {

VariantMap makePlayer(int id, int team) {
    return VariantMap{{"shipID", id},
                      {"shipType", 100 + id % 90},
                      {"shipName", "Ship " + std::to_string(id)},
                      {"name", "Captain " + std::to_string(id)},
                      {"icon", id % 40},
                      {"paid", id % 3 == 0},
                      {"clanRole", id % 6},
                      {"team", team}};
}

VariantMap makeTeam(int team, int players) {
    VariantVector list;
    for (int i = 0; i < players; ++i) {
        list.push_back(Variant(makePlayer(team * 1000 + i, team)));
    }
    return VariantMap{{"players", list}, {"shipDamage", 123456 + team}, {"numKilledShips", players / 2}};
}

// About `bytes` of binary map: the teams, then kill events, each with a note of the
// server's that pads it (the decoder's lists stay below kMaxBinaryCount entries).
std::vector<unsigned char> makeBattle(size_t bytes) {
    VariantMap battle{{"time", 1700000000}, {"teamA", makeTeam(0, 12)}, {"teamB", makeTeam(1, 12)}};
    // A kill takes about 100 bytes without its note.
    const int events = static_cast<int>(std::min<size_t>(DataConverter::kMaxBinaryCount - 1, bytes / 100));
    const size_t perEvent = bytes / static_cast<size_t>(events);
    const std::string note(perEvent > 80 ? perEvent - 80 : 0, 'n');
    VariantVector log;
    for (int i = 0; i < events; ++i) {
        log.push_back(Variant(VariantMap{{"type", "shipKill"},
                                         {"time", i % 900},
                                         {"shipID", 1000 + i % 12},
                                         {"shipIDWho", i % 12},
                                         {"note", note}}));
    }
    battle["events"] = log;
    return bench::SfsEncoder().encode(battle);
}

struct Packed {
    std::vector<unsigned char> bytes;
    size_t inflatedSize = 0;
};

Packed pack(const std::vector<unsigned char>& plain) {
    uLongf size = compressBound(plain.size());
    Packed packed;
    packed.bytes.resize(size);
    compress(packed.bytes.data(), &size, plain.data(), plain.size());
    packed.bytes.resize(size);
    packed.inflatedSize = plain.size();
    return packed;
}

const Packed& packedBattle(int megabytes) {
    static const Packed small = pack(makeBattle(1000000));
    // Just under the cap.
    static const Packed large = pack(makeBattle(16000000));
    return megabytes == 1 ? small : large;
}

void BM_InflateAndDecodeBattleData(benchmark::State& state) {
    const Packed& packed = packedBattle(static_cast<int>(state.range(0)));
    for (auto _ : state) {
        engine::Data data =
            DataConverter::uncompressData(packed.bytes.data(), packed.bytes.size(), WofManager::kBattleDataMaxSize);
        VariantMap battle = DataConverter::binToValueMap(std::move(data));
        benchmark::DoNotOptimize(battle);
    }
    state.counters["inflated"] = static_cast<double>(packed.inflatedSize);
    state.counters["packed"] = static_cast<double>(packed.bytes.size());
    state.SetBytesProcessed(static_cast<int64_t>(state.iterations() * packed.inflatedSize));
}

void BM_InflateBattleData(benchmark::State& state) {
    const Packed& packed = packedBattle(static_cast<int>(state.range(0)));
    for (auto _ : state) {
        engine::Data data =
            DataConverter::uncompressData(packed.bytes.data(), packed.bytes.size(), WofManager::kBattleDataMaxSize);
        benchmark::DoNotOptimize(data);
    }
    state.SetBytesProcessed(static_cast<int64_t>(state.iterations() * packed.inflatedSize));
}

} // namespace

BENCHMARK(BM_InflateBattleData)->Arg(1)->Arg(16)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_InflateAndDecodeBattleData)->Arg(1)->Arg(16)->Unit(benchmark::kMillisecond);
BENCHMARK_MAIN();
