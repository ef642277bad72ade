// The battle's effects at their busiest: the whole ring of 500 impacts playing, plus
// 20 explosions of 50 fragments each, stepped frame by frame at 60 frames a second
// for three seconds (every fragment has splashed by then). Beside it the ring alone,
// the least any frame of the blast visuals costs. Reported per frame, with the
// explosion systems still alive at the end: none for a limited "duration", all 20
// for "duration" -1, which stay in their parent until it goes, and the heap they hold.
#include "battle/scene/BlastCache.h"
#include "battle/view/ExplosionFragment.h"
#include "battle/view/ExplosionSystem.h"
#include "engine/Animation.h"
#include "engine/AnimationCache.h"
#include "engine/AutoreleasePool.h"
#include "engine/Director.h"
#include "engine/FileUtils.h"
#include "engine/Log.h"
#include "engine/Random.h"
#include "engine/Scene.h"
#include "engine/SpriteFrame.h"

#include <benchmark/benchmark.h>

#include <cstdlib>
#include <fstream>
#include <string>
#include <vector>

namespace {

constexpr int kExplosions = 20;
constexpr int kFragments = 50;
constexpr float kDt = 1.0f / 60.0f;
constexpr int kFrames = 180;
constexpr const char* kParameters = "bench_explosion.plist";

std::string folder() {
    static std::string made;
    if (made.empty()) {
        char pattern[] = "/tmp/kvr-effects-bench-XXXXXX";
        const char* path = mkdtemp(pattern);
        made = path ? std::string(path) + "/" : std::string("/tmp/");
        engine::FileUtils::getInstance()->addSearchPath(made, true);
        engine::setLogSink([](const std::string&) {});
    }
    return made;
}

void writeParameters(float duration) {
    std::ofstream out(folder() + kParameters, std::ios::trunc);
    out << "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n<plist version=\"1.0\">\n<dict>"
        << "<key>maxParticles</key><integer>" << kFragments << "</integer>"
        << "<key>duration</key><real>" << duration << "</real>"
        << "<key>fragment_animnames</key><array><string>anim_particletype1</string>"
           "<string>anim_particletype2</string></array>"
        << "<key>impact_animnames</key><array><string>anim_impact_small</string></array>"
        << "<key>angleVariance</key><real>40</real><key>speed</key><real>180</real>"
        << "<key>speedVariance</key><real>40</real><key>gravityz</key><real>-400</real>"
        << "<key>radialAcceleration</key><real>-20</real><key>sourcePositionVariancex</key><real>10</real>"
        << "<key>sourcePositionVariancey</key><real>10</real></dict>\n</plist>\n";
}

// Eight frames of 0.05 s for every animation the ring and the fragments play.
void cacheAnimations() {
    std::vector<engine::SpriteFrame*> frames;
    for (int i = 0; i < 8; ++i) {
        frames.push_back(engine::SpriteFrame::createWithTexture(nullptr, engine::Rect(8.0f * i, 0, 8, 8)));
    }
    for (const char* name : {"anim_impact_small", "anim_particletype1", "anim_particletype2"}) {
        engine::AnimationCache::getInstance()->addAnimation(engine::Animation::createWithSpriteFrames(frames, 0.05f),
                                                            name);
    }
}

int liveSystems(const BlastCache* blasts) {
    int live = 0;
    for (engine::Node* child : blasts->getChildren()) {
        live += dynamic_cast<ExplosionSystem*>(child) ? 1 : 0;
    }
    return live;
}

// range(0): 0 the ring alone; else the explosions' "duration" is 0.5 (1) or -1 (2).
void Effects(benchmark::State& state) {
    const int mode = static_cast<int>(state.range(0));
    int live = 0;
    for (auto _ : state) {
        state.PauseTiming();
        engine::Director::destroyInstance();
        engine::Random::presentation().seed(20240611);
        writeParameters(mode == 2 ? ExplosionSystem::kDurationInfinity : 0.5f);
        cacheAnimations();
        engine::Scene* scene = engine::Scene::create();
        BlastCache* blasts = BlastCache::create(nullptr);
        scene->addChild(blasts);
        engine::Director::getInstance()->runWithScene(scene);
        engine::Director::getInstance()->mainLoop(0.0f);
        for (int i = 0; i < BlastCache::kImpactCount; ++i) {
            blasts->createImpact("anim_impact_small", engine::Vec2(2.0f * i, 100.0f), -1);
        }
        for (int i = 0; mode != 0 && i < kExplosions; ++i) {
            ExplosionSystem* explosion = ExplosionSystem::create(nullptr, kParameters);
            explosion->setWorldPosition(engine::Vec3(50.0f * i, 300.0f, 5.0f));
            blasts->addChild(explosion);
        }
        state.ResumeTiming();
        for (int frame = 0; frame < kFrames; ++frame) {
            blasts->update(kDt);
            engine::Director::getInstance()->mainLoop(kDt);
        }
        state.PauseTiming();
        live = liveSystems(blasts);
        engine::Director::destroyInstance();
        engine::AutoreleasePool::getInstance()->clear();
        state.ResumeTiming();
    }
    // Seconds per frame, printed with its prefix (u: microseconds).
    state.counters["per_frame"] =
        benchmark::Counter(kFrames, benchmark::Counter::kIsIterationInvariantRate | benchmark::Counter::kInvert);
    state.counters["live_systems"] = live;
    // What one staying system holds: itself, its fragments and its lists.
    const double perSystem =
        sizeof(ExplosionSystem) + kFragments * (sizeof(ExplosionFragment) + sizeof(void*)) + 3 * sizeof(std::string);
    state.counters["live_bytes"] = live * perSystem;
}

} // namespace

BENCHMARK(Effects)->Arg(0)->Arg(1)->Arg(2)->Unit(benchmark::kMillisecond);
BENCHMARK_MAIN();
