// A whole offline battle headless on the map "bench_sea": 6, 12, 20 and 40 ships a
// side (destroyers, light and heavy cruisers, battleships, carriers and submarines,
// each with its behaviour), 3,000 ticks of 0.1 s after a warm-up of 300.
//
// BM_OfflineBattle drives the director at exactly 1/30 s, as the host does: ticks per
// second, the time of 0.1 s of battle (a tick and three frames), the heap allocations
// per tick and the checksum of the final state (the label).
//
// BM_OfflineBattlePhases runs the same battle with the scene's frame taken apart
// (offline_battle::takeFrameApart): the scene's steps in its order and in the
// scheduler's update pass where the scene's update runs (ship ticks, aircraft ticks;
// the registry's frame update with the team contacts; the late update with fire
// control and turrets; the projectile pool; the blasts), the rest of the director's
// frame (fog of war, trails, scheduled jobs, camera) after it. Each phase is timed in
// the thread's CPU time (on a shared machine wall time also counts the other
// programs) and its allocations counted (the counting allocator, in this
// program only); "tick" is the ship and aircraft ticks together, what a catch-up runs
// again. Both benchmarks end with the same checksum (the determinism test checks it at
// a small size), so the frame taken apart is the scene's frame. The live and peak
// projectiles per kind are sampled after every frame.
#include "BattleBenchSetup.h"
#include "CountingAllocator.h"
#include "battle/scene/BattleScene.h"
#include "battle/scene/BattleStateHash.h"
#include "battle/scene/Bullet.h"
#include "battle/scene/BulletCache.h"
#include "battle/view/Water3D.h"
#include "battle/world/ShipCache.h"
#include "engine/Director.h"

#include <benchmark/benchmark.h>

#include <array>
#include <atomic>
#include <chrono>
#include <cinttypes>
#include <cstdio>
#include <cstdlib>
#include <new>
#include <string>
#include <vector>

namespace {

constexpr int kMeasuredTicks = 3000;

using battle_bench::startBattle;
using battle_bench::threadSeconds;

std::string checksumLabel(const BattleScene* battle) {
    char text[40];
    std::snprintf(text, sizeof(text), "checksum %016" PRIx64, BattleStateHash::compute(battle));
    return text;
}

void BM_OfflineBattle(benchmark::State& state) {
    const int shipsPerTeam = static_cast<int>(state.range(0));
    BattleScene* battle = startBattle(shipsPerTeam);
    if (!battle) {
        state.SkipWithError("the battle scene cannot be made");
        return;
    }
    const int32_t firstTick = battle->currentTick;
    const uint64_t allocationsBefore = gAllocations.load();
    const auto start = std::chrono::steady_clock::now();
    const double cpuStart = threadSeconds();
    for (auto _ : state) {
        offline_battle::runTicks(battle, firstTick + kMeasuredTicks);
    }
    const double cpuSeconds = threadSeconds() - cpuStart;
    const double seconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
    const double ticks = static_cast<double>(battle->currentTick - firstTick);
    state.counters["ticks_per_s"] = ticks / seconds;
    // A tick and its three frames, in wall and in CPU time.
    state.counters["battle_0.1s_us"] = seconds * 1e6 / ticks;
    state.counters["battle_0.1s_cpu_us"] = cpuSeconds * 1e6 / ticks;
    state.counters["allocs_per_tick"] = static_cast<double>(gAllocations.load() - allocationsBefore) / ticks;
    state.counters["ships_left"] = static_cast<double>(battle->shipCache->getShips().size());
    state.SetLabel(checksumLabel(battle));
    offline_battle::endBattle(battle);
}
BENCHMARK(BM_OfflineBattle)->Arg(6)->Arg(12)->Arg(20)->Arg(40)->Iterations(1)->Unit(benchmark::kMillisecond);

// ---- The frame taken apart.

enum Phase { kShips, kAircraft, kRegistry, kLate, kBullets, kBlasts, kRest, kPhaseCount };
const char* const kPhaseNames[kPhaseCount] = {"ships", "aircraft", "registry", "late", "bullets", "blasts", "rest"};

struct PhaseTotals {
    std::array<double, kPhaseCount> seconds{};
    std::array<uint64_t, kPhaseCount> allocations{};
};

class PhaseTimer {
public:
    PhaseTimer(PhaseTotals& totals, Phase phase)
        : _totals(totals), _phase(phase), _allocations(gAllocations.load(std::memory_order_relaxed)),
          _start(threadSeconds()) {}
    ~PhaseTimer() {
        _totals.seconds[_phase] += threadSeconds() - _start;
        _totals.allocations[_phase] += gAllocations.load(std::memory_order_relaxed) - _allocations;
    }
    PhaseTimer(const PhaseTimer&) = delete;
    PhaseTimer& operator=(const PhaseTimer&) = delete;

private:
    PhaseTotals& _totals;
    Phase _phase;
    uint64_t _allocations;
    double _start;
};

Phase phaseOf(offline_battle::Step step) {
    switch (step) {
    case offline_battle::Step::Ships:
        return kShips;
    case offline_battle::Step::Aircraft:
        return kAircraft;
    case offline_battle::Step::Registry:
        return kRegistry;
    case offline_battle::Step::Late:
        return kLate;
    case offline_battle::Step::Bullets:
        return kBullets;
    case offline_battle::Step::Blasts:
        return kBlasts;
    case offline_battle::Step::Weather:
    case offline_battle::Step::Camera:
    case offline_battle::Step::Rest:
        break;
    }
    return kRest;
}

// Times each step of the frame taken apart into its phase.
struct PhaseClock {
    PhaseTotals& totals;

    template <typename Run> void operator()(offline_battle::Step step, Run&& run) {
        PhaseTimer timer(totals, phaseOf(step));
        run();
    }
};

double secondsSum(const PhaseTotals& totals) {
    double sum = 0.0;
    for (double seconds : totals.seconds) {
        sum += seconds;
    }
    return sum;
}

uint64_t allocationsSum(const PhaseTotals& totals) {
    uint64_t sum = 0;
    for (uint64_t count : totals.allocations) {
        sum += count;
    }
    return sum;
}

// One frame of the director; what its steps leave of the frame's time and
// allocations counts as the rest.
void phasedFrame(PhaseTotals& totals) {
    const double seconds = secondsSum(totals);
    const uint64_t allocations = allocationsSum(totals);
    const uint64_t allocationsStart = gAllocations.load(std::memory_order_relaxed);
    const double start = threadSeconds();
    engine::Director::getInstance()->mainLoop(offline_battle::kFrameSeconds);
    const double frame = threadSeconds() - start;
    const uint64_t frameAllocations = gAllocations.load(std::memory_order_relaxed) - allocationsStart;
    totals.seconds[kRest] += frame - (secondsSum(totals) - seconds);
    totals.allocations[kRest] += frameAllocations - (allocationsSum(totals) - allocations);
}

struct BulletCounts {
    std::array<int, Bullet::BULLET_BEHAVIOUR_COUNT> live{};
    std::array<int, Bullet::BULLET_BEHAVIOUR_COUNT> peak{};
    std::array<double, Bullet::BULLET_BEHAVIOUR_COUNT> liveSum{};
    int samples = 0;

    void sample(const BulletCache* pool) {
        for (int kind = 0; kind < Bullet::BULLET_BEHAVIOUR_COUNT; ++kind) {
            int count = 0;
            for (const Bullet* bullet : pool->getBulletsWithBehaviour(kind)) {
                count += bullet->isInUse() ? 1 : 0;
            }
            live[static_cast<size_t>(kind)] = count;
            peak[static_cast<size_t>(kind)] = std::max(peak[static_cast<size_t>(kind)], count);
            liveSum[static_cast<size_t>(kind)] += count;
        }
        ++samples;
    }
};

const char* const kKindNames[Bullet::BULLET_BEHAVIOUR_COUNT] = {"torpedo", "mine",   "shell",  "flak",
                                                                "net",     "strike", "nuclear"};

void BM_OfflineBattlePhases(benchmark::State& state) {
    const int shipsPerTeam = static_cast<int>(state.range(0));
    BattleScene* battle = startBattle(shipsPerTeam);
    if (!battle) {
        state.SkipWithError("the battle scene cannot be made");
        return;
    }
    const int32_t firstTick = battle->currentTick;
    PhaseTotals totals;
    PhaseClock clock{totals};
    offline_battle::takeFrameApart(battle, clock);
    BulletCounts bullets;
    for (auto _ : state) {
        while (battle->currentTick < firstTick + kMeasuredTicks) {
            phasedFrame(totals);
            bullets.sample(battle->bulletCache);
        }
    }
    const double ticks = static_cast<double>(battle->currentTick - firstTick);
    for (int phase = 0; phase < kPhaseCount; ++phase) {
        const std::string name = kPhaseNames[phase];
        state.counters[name + "_us"] = totals.seconds[static_cast<size_t>(phase)] * 1e6 / ticks;
        state.counters[name + "_allocs"] = static_cast<double>(totals.allocations[static_cast<size_t>(phase)]) / ticks;
    }
    state.counters["tick_us"] = (totals.seconds[kShips] + totals.seconds[kAircraft]) * 1e6 / ticks;
    for (int kind = 0; kind < Bullet::BULLET_BEHAVIOUR_COUNT; ++kind) {
        if (bullets.peak[static_cast<size_t>(kind)] == 0) {
            continue;
        }
        const std::string name = kKindNames[kind];
        state.counters[name + "_live"] = bullets.liveSum[static_cast<size_t>(kind)] / bullets.samples;
        state.counters[name + "_peak"] = bullets.peak[static_cast<size_t>(kind)];
    }
    state.counters["aircraft_left"] = static_cast<double>(battle->shipCache->getAircrafts().size());
    state.SetLabel(checksumLabel(battle));
    offline_battle::endBattle(battle);
}
BENCHMARK(BM_OfflineBattlePhases)->Arg(6)->Arg(12)->Arg(20)->Arg(40)->Iterations(1)->Unit(benchmark::kMillisecond);

// The battle water's grid laid under the view, alone: the flat sea (2 x 2 vertices)
// and the wavy one (21 x 16, sampled from a 64 x 64 wave map), on a battle without
// ships, under the camera's start view. Counts the heap allocations (goal 0)
// and vertex uploads (goal 1) per update.
void BM_Water3DUpdateVertices(benchmark::State& state) {
    const bool wavy = state.range(0) != 0;
    BattleScene* battle = startBattle(0);
    if (!battle) {
        state.SkipWithError("no battle");
        return;
    }
    battle_bench::writeWaveMaps();
    Water3D* water = Water3D::create(battle, engine::Size(1280, 720), wavy, Water3D::MODE_SIMPLE);
    water->retain();
    if (wavy && !water->getWave()) {
        state.SkipWithError("no wave");
    }
    const int uploadsBefore = water->getVertexBuffer()->getUploads();
    const uint64_t allocationsBefore = gAllocations.load();
    int64_t updates = 0;
    for (auto _ : state) {
        water->updateVertices();
        benchmark::DoNotOptimize(water->getVertices().data());
        ++updates;
    }
    state.counters["allocs_per_update"] =
        static_cast<double>(gAllocations.load() - allocationsBefore) / static_cast<double>(updates);
    state.counters["uploads_per_update"] =
        static_cast<double>(water->getVertexBuffer()->getUploads() - uploadsBefore) / static_cast<double>(updates);
    state.SetLabel(wavy ? "wavy 21 x 16" : "flat 2 x 2");
    water->release();
    offline_battle::endBattle(battle);
}
BENCHMARK(BM_Water3DUpdateVertices)->Arg(0)->Arg(1)->Unit(benchmark::kMicrosecond);

} // namespace

BENCHMARK_MAIN();
