// A whole offline battle, headless, for the determinism test and the battle benchmark:
// the map "bench_sea" (3,200 x 2,000 pixels, a world of 3,200 x 4,000) with three
// islands in its collision image, spawn groups "team0" (west, heading east) and
// "team1" (east, heading west) of 40 points each and a "waypoints" group across the
// middle; ships of the battle fixture (1001 to 1006: a destroyer, light and heavy
// cruisers, a battleship, a carrier and a submarine) armed by
// kvr_dbase_offline_battle.sql, each with its class's behaviour; the director stepped
// at exactly 1/30 s. Needs no test framework, so the benchmark uses it too; the caller
// sets up the resource and writable folders, the game data and the 1280 x 720 window.
//
// The scene's frame can also be taken apart (takeFrameApart): its steps run one by one
// through the caller's hook, which the benchmark uses to time them and the
// determinism test to check that the frame taken apart is still the scene's frame.
#pragma once

#include "PngWriter.h"
#include "battle/scene/BattleScene.h"
#include "battle/scene/BlastCache.h"
#include "battle/scene/BulletCache.h"
#include "battle/view/GameCamera.h"
#include "battle/view/Weather.h"
#include "battle/world/LevelMap.h"
#include "battle/world/ShipCache.h"
#include "battle/world/SpawnPoint.h"
#include "engine/AutoreleasePool.h"
#include "engine/Director.h"
#include "engine/Random.h"
#include "engine/Scene.h"
#include "engine/Scheduler.h"

#include <algorithm>
#include <cstdint>
#include <fstream>
#include <string>
#include <vector>

namespace offline_battle {

constexpr int kMapWidth = 3200;
constexpr int kMapHeight = 2000;
constexpr int kTile = 100;
constexpr int kSpawnPointsPerTeam = 40;
constexpr float kFrameSeconds = 1.0f / 30.0f;
// One of each class in every six ships of a team.
constexpr int kShipMix[] = {1001, 1002, 1003, 1004, 1005, 1006};

// The game data the battle reads, in the order they are applied over the fixture.
inline std::vector<std::string> gameDataFiles() {
    return {"kvr_dbase_battle.sql", "kvr_dbase_ballistics.sql", "kvr_dbase_turrets.sql", "kvr_dbase_behaviours.sql",
            "kvr_dbase_offline_battle.sql"};
}

// Team 0 in five columns on the west side, team 1 mirrored on the east; eight rows.
inline std::string spawnGroup(int team, int mapWidth = kMapWidth) {
    std::string text = " <objectgroup name=\"team" + std::to_string(team) + "\">\n";
    for (int i = 0; i < kSpawnPointsPerTeam; ++i) {
        const int column = i % 5;
        const int row = i / 5;
        const int x = team == 0 ? 300 + column * 80 : mapWidth - 300 - column * 80;
        const int y = 250 + row * 215;
        text += "  <object name=\"t" + std::to_string(team) + "_" + std::to_string(i) + "\" x=\"" + std::to_string(x) +
                "\" y=\"" + std::to_string(y) + "\"><properties><property name=\"rot\" value=\"" +
                (team == 0 ? "0" : "180") + "\"/></properties></object>\n";
    }
    return text + " </objectgroup>\n";
}

inline std::string mapText(int mapWidth = kMapWidth, int mapHeight = kMapHeight, int tile = kTile) {
    const int columns = mapWidth / tile;
    const int rows = mapHeight / tile;
    std::string text = "<?xml version=\"1.0\"?>\n<map width=\"" + std::to_string(columns) + "\" height=\"" +
                       std::to_string(rows) + "\" tilewidth=\"" + std::to_string(tile) + "\" tileheight=\"" +
                       std::to_string(tile) + "\">\n";
    text += " <layer name=\"islands\" width=\"1\" height=\"1\"><data encoding=\"csv\">0</data></layer>\n";
    text += spawnGroup(0, mapWidth) + spawnGroup(1, mapWidth);
    text += " <objectgroup name=\"waypoints\">\n";
    const int waypoints[][2] = {{1000, 400}, {1600, 300}, {2200, 400}, {1000, 1600}, {1600, 1700}, {2200, 1600}};
    int index = 0;
    for (const auto& point : waypoints) {
        text += "  <object name=\"w" + std::to_string(index++) + "\" x=\"" + std::to_string(point[0]) + "\" y=\"" +
                std::to_string(point[1]) + "\"/>\n";
    }
    return text + " </objectgroup>\n</map>\n";
}

// Three islands between the fleets, in collision-image pixels (x0, y0, x1, y1), ends
// included: one in the middle and two smaller ones off it. A larger map keeps them
// where they are, in its north-west.
inline std::vector<unsigned char> collisionImage(int mapWidth = kMapWidth, int mapHeight = kMapHeight) {
    const int collisionWidth = mapWidth / 50;
    const int collisionHeight = mapHeight / 50;
    const int islands[][4] = {{29, 16, 34, 23}, {20, 6, 23, 10}, {40, 28, 44, 32}};
    std::vector<uint16_t> samples(static_cast<size_t>(collisionWidth * collisionHeight * 4), 0);
    for (const auto& island : islands) {
        for (int y = island[1]; y <= island[3]; ++y) {
            for (int x = island[0]; x <= island[2]; ++x) {
                for (int c = 0; c < 4; ++c) {
                    samples[static_cast<size_t>((y * collisionWidth + x) * 4 + c)] = 0xFF;
                }
            }
        }
    }
    return writeRgbaPng(collisionWidth, collisionHeight, samples);
}

// Writes "<name>.tmx" and "<name>_collision.png" into `folder` (ending in "/"), a map
// of the size given in pixels (whole tiles of `tile` pixels, at least 1000 wide and
// 1800 high for the spawn points); the battle's world is as wide and twice as high.
inline bool writeMapFiles(const std::string& folder, const std::string& name = "bench_sea", int mapWidth = kMapWidth,
                          int mapHeight = kMapHeight, int tile = kTile) {
    std::ofstream map(folder + name + ".tmx", std::ios::binary);
    map << mapText(mapWidth, mapHeight, tile);
    map.close();
    return static_cast<bool>(map) && writeFile(folder + name + "_collision.png", collisionImage(mapWidth, mapHeight));
}

// The ship of spawn point `index` of a team.
inline int shipSerial(int index) { return kShipMix[static_cast<size_t>(index) % (sizeof(kShipMix) / sizeof(int))]; }

// A running battle on the map `name` (written by writeMapFiles) without ships yet, the
// simulation and presentation streams restarted with `seed`; the caller holds the one
// reference and ends it with endBattle. Null when the scene cannot be made.
inline BattleScene* createBattle(uint32_t seed, const std::string& name = "bench_sea") {
    BattleScene* scene = BattleScene::create("", VariantMap(), false, false);
    if (!scene) {
        return nullptr;
    }
    scene->retain();
    engine::Director::getInstance()->runWithScene(scene);
    scene->createMap(name, false);
    engine::Random::simulation().seed(seed);
    engine::Random::presentation().seed(seed);
    engine::AutoreleasePool::getInstance()->clear();
    return scene;
}

// `shipsPerTeam` ships a side (at most 40) on the first spawn points of each team.
inline void spawnFleets(BattleScene* scene, int shipsPerTeam) {
    const int count = std::min(std::max(shipsPerTeam, 0), kSpawnPointsPerTeam);
    for (int team = 0; team < 2; ++team) {
        const std::vector<SpawnPoint>& points = scene->levelMap->getTeamSpawnPoints(team);
        for (int i = 0; i < count && i < static_cast<int>(points.size()); ++i) {
            scene->createShip(shipSerial(i), team, "ship_" + std::to_string(team) + "_" + std::to_string(i),
                              points[static_cast<size_t>(i)]);
        }
    }
    engine::AutoreleasePool::getInstance()->clear();
}

inline void runFrames(int frames) {
    engine::Director* director = engine::Director::getInstance();
    for (int i = 0; i < frames; ++i) {
        director->mainLoop(kFrameSeconds);
    }
}

// Frames until the battle has run `ticks` fixed ticks of 0.1 s; a clock that stands
// still gives up after as many frames as the ticks would take, and a few.
inline void runTicks(BattleScene* scene, int ticks) {
    engine::Director* director = engine::Director::getInstance();
    for (int frame = 0; scene->currentTick < ticks && frame < ticks * 3 + 30; ++frame) {
        director->mainLoop(kFrameSeconds);
    }
}

// The steps of the scene's frame, in its order; "tick" is the ship and aircraft ticks
// together, what a catch-up runs again. Rest is the map's own update.
enum class Step { Ships, Aircraft, Registry, Late, Bullets, Blasts, Weather, Camera, Rest };

// The scene's frame for an offline battle (no server frames, no mission stage, not
// paused), step by step, each step as `runStep(step, fn)`; the clock fields are the
// scene's own, and the tick loop is flagged as the scene flags it (the ships'
// anti-aircraft fire and the fighters' hit rolls run only inside it). The registry's
// box and smoke-cloud steps of the tick are left out: these battles have neither.
template <typename RunStep> void phasedFrame(BattleScene* scene, float dt, RunStep& runStep) {
    ShipCache* registry = scene->shipCache;
    scene->runTime += dt;
    scene->clockTime += dt;
    static const VariantMap kNoFrame;
    scene->tickLoopActive = true;
    while (scene->fixedTime + BattleScene::kTickSeconds < scene->clockTime) {
        ++scene->loopTickCount;
        ++scene->currentTick;
        scene->fixedTime += BattleScene::kTickSeconds;
        runStep(Step::Ships, [&] { registry->fixedUpdateShips(BattleScene::kTickSeconds, kNoFrame, false); });
        runStep(Step::Aircraft, [&] { registry->fixedUpdateAircrafts(BattleScene::kTickSeconds, kNoFrame, false); });
    }
    scene->tickLoopActive = false;
    runStep(Step::Registry, [&] { registry->update(dt); });
    runStep(Step::Late, [&] { registry->lateUpdate(dt); });
    runStep(Step::Bullets, [&] { scene->bulletCache->update(dt); });
    runStep(Step::Blasts, [&] { scene->blastCache->update(dt); });
    runStep(Step::Weather, [&] {
        if (scene->weather) {
            scene->weather->update(dt);
        }
    });
    runStep(Step::Camera, [&] { scene->camera->update(dt); });
    runStep(Step::Rest, [&] {
        if (scene->levelMap) {
            scene->levelMap->update(dt);
        }
    });
}

// From the next frame on the scene's own update is replaced by phasedFrame, run in the
// scheduler's update pass where the scene's update runs (so that what its steps
// schedule waits for the end of the pass, as in the scene's frame). `runStep` must
// outlive the battle's frames.
template <typename RunStep> void takeFrameApart(BattleScene* scene, RunStep& runStep) {
    // The scene's update runs before every other update of its frame: the nodes that
    // scheduled theirs before it (fog of war, HUD) only draw.
    engine::Director::getInstance()->getScheduler()->scheduleUpdate(
        scene, -1, false, [scene, &runStep](float dt) { phasedFrame(scene, dt, runStep); });
}

// Stops the battle: an empty scene takes its place and the caller's reference goes.
inline void endBattle(BattleScene* scene) {
    if (!scene) {
        return;
    }
    engine::Director* director = engine::Director::getInstance();
    director->replaceScene(engine::Scene::create());
    director->mainLoop(0.0f);
    scene->release();
    engine::AutoreleasePool::getInstance()->clear();
}

} // namespace offline_battle
