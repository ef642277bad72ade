// The presentation side of a battle frame: a headless battle on a 4096 x 4096 world
// with 5, 15 and 30 ships a side (eight mounts each, kvr_dbase_battle_frame.sql), the
// player's ship steered by taps through the rudder with the whole HUD (pads, top bar,
// radar, ship indicators), the weather held in rain (clouds, drops and streaks), the
// wavy sea (21 x 16 vertices) and one wake behind every ship, driven at 1/30 s.
//
// Only the presentation work is timed, frame by frame in the thread's CPU time: the
// HUD's updates (every node of the HUD that steps itself; the rudder pad, which
// rebuilds its predicted path every frame, apart), the camera, the water's
// vertices, the wakes' emitters, the wake pass (the wakes drawn into the wake
// texture and the sea's commands), the rasterising of that pass (the texture read
// once a frame, as the sea's shader samples it), the weather with its clouds and rain,
// and the blast visuals. The simulation runs as in the scene's frame, untimed
// (OfflineBattleBench measures it). Reported: the mean and the 99th percentile of the
// timed work per frame, each phase's mean time and heap allocations per frame, and
// the render commands per frame (water uploads, wake passes, mesh commands).
#include "BattleBenchSetup.h"
#include "CountingAllocator.h"
#include "HudLayouts.h"
#include "MapFiles.h"
#include "battle/scene/BattleScene.h"
#include "battle/scene/BlastCache.h"
#include "battle/view/CloudSystem.h"
#include "battle/view/GuiLayer.h"
#include "battle/view/ParticleWake.h"
#include "battle/view/RudderPad.h"
#include "battle/view/UIPolyPath.h"
#include "battle/view/Water3D.h"
#include "battle/view/Weather.h"
#include "battle/world/ComponentFireControl.h"
#include "battle/world/Ship.h"
#include "battle/world/ShipCache.h"
#include "engine/Director.h"
#include "engine/FileUtils.h"
#include "engine/RenderTexture.h"
#include "engine/Renderer.h"
#include "engine/Scheduler.h"

#include <benchmark/benchmark.h>

#include <algorithm>
#include <array>
#include <cmath>
#include <cstdint>
#include <filesystem>
#include <fstream>
#include <map>
#include <string>
#include <vector>

namespace {

constexpr const char* kMap = "bench_sea_4096";
// The world is as wide as the map and twice as high: 4096 x 4096.
constexpr int kMapSide = 4096;
constexpr int kMapTile = 128;
constexpr int kMeasuredFrames = 600;
// A new steering tap every two seconds, between two points ahead of the fleet.
constexpr int kTapFrames = 60;

enum Phase { kHud, kRudder, kCamera, kWater, kWakeEmit, kWakePass, kWakeRaster, kWeather, kEffects, kPhaseCount };
const char* const kPhaseNames[kPhaseCount] = {"hud",       "rudder",      "camera",  "water",  "wake_emit",
                                              "wake_pass", "wake_raster", "weather", "effects"};

// Time and allocations of every phase in the current frame, and their sums over the run.
struct FrameClock {
    std::array<double, kPhaseCount> frame{};
    std::array<double, kPhaseCount> seconds{};
    std::array<uint64_t, kPhaseCount> allocations{};
    std::vector<double> frameTotals;

    template <typename Run> void time(Phase phase, Run&& run) {
        const uint64_t allocationsStart = gAllocations.load(std::memory_order_relaxed);
        const double start = battle_bench::threadSeconds();
        run();
        const double spent = battle_bench::threadSeconds() - start;
        frame[phase] += spent;
        seconds[phase] += spent;
        allocations[phase] += gAllocations.load(std::memory_order_relaxed) - allocationsStart;
    }
    void endFrame() {
        double total = 0.0;
        for (double& spent : frame) {
            total += spent;
            spent = 0.0;
        }
        frameTotals.push_back(total);
    }
    // The steps of the scene's frame that are presentation; the others run untimed.
    template <typename Run> void operator()(offline_battle::Step step, Run&& run) {
        switch (step) {
        case offline_battle::Step::Weather:
            time(kWeather, run);
            return;
        case offline_battle::Step::Camera:
            time(kCamera, run);
            return;
        case offline_battle::Step::Blasts:
            time(kEffects, run);
            return;
        default:
            run();
        }
    }
};

// The node's own update and those of every node under it that steps itself run timed
// into `phase`, at the priority each had (`priority` for the node itself, 0 under it).
void timeUpdates(engine::Node* node, int priority, Phase phase, FrameClock& clock) {
    engine::Scheduler* scheduler = engine::Director::getInstance()->getScheduler();
    if (scheduler->isUpdateScheduled(node)) {
        scheduler->scheduleUpdate(node, priority, false,
                                  [node, phase, &clock](float dt) { clock.time(phase, [&] { node->update(dt); }); });
    }
    for (engine::Node* child : node->getChildren()) {
        timeUpdates(child, 0, phase, clock);
    }
}

// The files the presentation loads beyond the battle's: the water's programs and wave
// maps, the wake particle, the cloud atlas, the HUD's layouts and the big map.
void writePresentationFiles(const std::string& resources) {
    battle_bench::writeWaveMaps();
    for (const char* folder : {"Shaders", "menu"}) {
        std::filesystem::create_directories(resources + folder);
    }
    for (const char* name : {"water3DSimple", "water3DAdvanced", "water3DAnimNormal", "water3DGrid"}) {
        for (const char* extension : {".vsh", ".fsh"}) {
            std::ofstream(resources + "Shaders/" + name + extension) << "void main() {}\n";
        }
    }
    writeFile(resources + "water/wavemap.png", writeRgbaPng(16, 16, std::vector<uint16_t>(16 * 16 * 4, 128)));
    writeFile(resources + ParticleWake::kTexture, writeRgbaPng(16, 16, std::vector<uint16_t>(16 * 16 * 4, 200)));
    writeFile(resources + CloudSystem::kAtlas + ".png", writeRgbaPng(8, 2, std::vector<uint16_t>(8 * 2 * 4, 230)));
    std::ofstream(resources + CloudSystem::kAtlas + ".plist") << map_files::atlas({"c0", "c1", "c2", "c3"});
    installHudLayouts(resources);
    offline_battle::writeMapFiles(resources, kMap, kMapSide, kMapSide / 2, kMapTile);
}

// The scene's flat sea gives way to the wavy one.
Water3D* makeWavySea(BattleScene* battle) {
    Water3D* wavy = Water3D::create(battle, engine::Director::getInstance()->getWinSize(), true, Water3D::MODE_SIMPLE);
    if (!wavy) {
        return nullptr;
    }
    if (battle->water) {
        battle->water->removeFromParent();
    }
    battle->water = wavy;
    battle->addToWorld3d(wavy, 0, true);
    wavy->setWakeTexture(battle->worldBounds.size);
    return wavy;
}

// The player's ship is the first of team 0; the HUD gets its radar, top bar and an
// indicator for every ship.
Ship* makePlayer(BattleScene* battle) {
    Ship* player = nullptr;
    for (Ship* ship : battle->shipCache->getShips()) {
        if (ship->getTeam() == 0) {
            player = ship;
            break;
        }
    }
    battle->setPlayerTeam(0);
    if (player) {
        battle->setPlayerShipID(player->getLocalID());
    }
    battle->guiLayer->createRadarPad();
    battle->guiLayer->createGuiTopInfo();
    battle->guiLayer->createShipIndicators();
    battle->guiLayer->setVisibleUI(true);
    return player;
}

// One wake per ship, behind it; a sunk ship's wake goes with it.
struct Wakes {
    std::map<int, ParticleWake*> byShip;

    void follow(BattleScene* battle) {
        for (auto it = byShip.begin(); it != byShip.end();) {
            if (!battle->shipCache->getShipByID(it->first)) {
                it->second->removeFromParent();
                it->second->release();
                it = byShip.erase(it);
            } else {
                ++it;
            }
        }
        for (Ship* ship : battle->shipCache->getShips()) {
            ParticleWake*& wake = byShip[ship->getLocalID()];
            if (!wake) {
                wake = ParticleWake::create(battle);
                if (!wake) {
                    continue;
                }
                wake->retain();
                battle->addToWake(wake, 0);
            }
            wake->setPosition(ship->getPosition());
            wake->setRotation(ship->getAngle());
        }
    }
    void clear() {
        for (auto& entry : byShip) {
            if (entry.second) {
                entry.second->removeFromParent();
                entry.second->release();
            }
        }
        byShip.clear();
    }
};

double percentile(std::vector<double> values, double fraction) {
    if (values.empty()) {
        return 0.0;
    }
    std::sort(values.begin(), values.end());
    const size_t index = std::min(values.size() - 1, static_cast<size_t>(std::ceil(fraction * values.size())) - 1);
    return values[index];
}

// Turrets on the ships still afloat.
size_t turretCount(const BattleScene* battle) {
    size_t count = 0;
    for (const Ship* ship : battle->shipCache->getShips()) {
        count += ship->getFireControl() ? ship->getFireControl()->getTurrets().size() : 0;
    }
    return count;
}

// Taps alternately north-east and south-east of the player's ship, in the map.
void steer(BattleScene* battle, const Ship* player, int frame) {
    if (!player || frame % kTapFrames != 0 || !battle->shipCache->getShipByID(player->getLocalID())) {
        return;
    }
    const float side = (frame / kTapFrames) % 2 == 0 ? 1.0f : -1.0f;
    const engine::Vec2 target = player->getPosition() + engine::Vec2(400.0f, 300.0f * side);
    const float limit = kMapSide / 2.0f - 200.0f;
    battle->guiLayer->doSimpleMoveShip(
        engine::Vec2(std::max(-limit, std::min(limit, target.x)), std::max(-limit, std::min(limit, target.y))));
}

struct RenderCounts {
    int64_t waterUploads = 0;
    int64_t wakePasses = 0;
    int64_t meshes = 0;
};

// The wake pass and the sea's commands, as the sea's draw queues them, then the pass
// rasterised by reading the texture.
void drawSea(Water3D* water, FrameClock& clock, RenderCounts& counts) {
    engine::Renderer* renderer = engine::Renderer::getInstance();
    renderer->clearJournal();
    renderer->clearMeshCommands();
    renderer->clearTrianglesCommands();
    renderer->clearPrimitiveCommands();
    clock.time(kWakePass, [&] { water->draw(renderer, engine::AffineTransform::identity(), 0); });
    for (const engine::Renderer::JournalEntry& entry : renderer->getJournal()) {
        counts.wakePasses +=
            entry.kind == engine::Renderer::JournalEntry::Kind::TARGET_CLEAR && entry.subject == water->getWakeTexture()
                ? 1
                : 0;
    }
    counts.meshes += static_cast<int64_t>(renderer->getMeshCommands().size());
    if (engine::RenderTexture* wakes = water->getWakeTexture()) {
        clock.time(kWakeRaster, [&] { benchmark::DoNotOptimize(wakes->pixels().data()); });
    }
}

void BM_BattleFrame(benchmark::State& state) {
    const int shipsPerTeam = static_cast<int>(state.range(0));
    const std::string resources = battle_bench::prepareFolders();
    static const bool eightMounts = battle_bench::applySql(resources + "kvr_dbase.dbase", "kvr_dbase_battle_frame.sql");
    if (!eightMounts) {
        state.SkipWithError("the eight mounts cannot be added");
        return;
    }
    writePresentationFiles(resources);
    BattleScene* battle = battle_bench::startBattle(shipsPerTeam, kMap);
    Water3D* water = battle ? makeWavySea(battle) : nullptr;
    if (!battle || !water || !water->getWave() || !battle->guiLayer || !battle->weather) {
        state.SkipWithError("the battle, its wavy sea, HUD or weather cannot be made");
        offline_battle::endBattle(battle);
        return;
    }
    battle->weather->loadServerState(VariantMap{{"state", Variant(Weather::STATE_RAIN)}});
    Ship* player = makePlayer(battle);
    Wakes wakes;
    wakes.follow(battle);
    // Ten seconds for the rain to set in and the wakes to fill.
    offline_battle::runFrames(300);

    FrameClock clock;
    clock.frameTotals.reserve(kMeasuredFrames);
    offline_battle::takeFrameApart(battle, clock);
    timeUpdates(battle->guiLayer, GuiLayer::kUpdatePriority, kHud, clock);
    // The rudder pad apart: its predicted path is the HUD's one shape rebuilt every frame.
    if (battle->guiLayer->rudderPad) {
        timeUpdates(battle->guiLayer->rudderPad, 0, kRudder, clock);
    }
    timeUpdates(battle->weather, 0, kWeather, clock);
    engine::Director::getInstance()->getScheduler()->unscheduleUpdate(water);
    for (auto& entry : wakes.byShip) {
        timeUpdates(entry.second, 0, kWakeEmit, clock);
    }
    RenderCounts counts;
    const int uploadsBefore = water->getVertexBuffer()->getUploads();
    const UIPolyPath* path = battle->guiLayer->rudderPad ? battle->guiLayer->rudderPad->getPath() : nullptr;
    const int pathUploadsBefore = path ? path->getVertexBuffer()->getUploads() : 0;
    int frames = 0;
    for (auto _ : state) {
        for (; frames < kMeasuredFrames; ++frames) {
            steer(battle, player, frames);
            engine::Director::getInstance()->mainLoop(offline_battle::kFrameSeconds);
            // After the HUD and the camera, as its own priority orders it.
            clock.time(kWater, [&] { water->update(offline_battle::kFrameSeconds); });
            wakes.follow(battle);
            drawSea(water, clock, counts);
            clock.endFrame();
        }
    }
    counts.waterUploads = water->getVertexBuffer()->getUploads() - uploadsBefore;
    const int pathUploads = path ? path->getVertexBuffer()->getUploads() - pathUploadsBefore : 0;

    double sum = 0.0;
    for (double total : clock.frameTotals) {
        sum += total;
    }
    state.counters["frame_mean_us"] = sum * 1e6 / frames;
    state.counters["frame_p99_us"] = percentile(clock.frameTotals, 0.99) * 1e6;
    for (int phase = 0; phase < kPhaseCount; ++phase) {
        const std::string name = kPhaseNames[phase];
        state.counters[name + "_us"] = clock.seconds[static_cast<size_t>(phase)] * 1e6 / frames;
        state.counters[name + "_allocs"] = static_cast<double>(clock.allocations[static_cast<size_t>(phase)]) / frames;
    }
    state.counters["water_uploads"] = static_cast<double>(counts.waterUploads) / frames;
    state.counters["path_uploads"] = static_cast<double>(pathUploads) / frames;
    state.counters["wake_passes"] = static_cast<double>(counts.wakePasses) / frames;
    state.counters["mesh_cmds"] = static_cast<double>(counts.meshes) / frames;
    state.counters["turrets"] = static_cast<double>(turretCount(battle)) /
                                static_cast<double>(std::max<size_t>(battle->shipCache->getShips().size(), 1));
    state.counters["ships_left"] = static_cast<double>(battle->shipCache->getShips().size());
    state.counters["rain_state"] = battle->weather->getState();
    state.counters["rain_drops"] = battle->weather->getCurrent().drops;
    state.counters["rain_streaks"] = battle->weather->getCurrent().streaks;
    state.counters["clouds"] =
        battle->weather->getClouds() ? static_cast<double>(battle->weather->getClouds()->getClouds().size()) : 0.0;
    wakes.clear();
    offline_battle::endBattle(battle);
}
BENCHMARK(BM_BattleFrame)->Arg(5)->Arg(15)->Arg(30)->Iterations(1)->Unit(benchmark::kMillisecond);

} // namespace

BENCHMARK_MAIN();
