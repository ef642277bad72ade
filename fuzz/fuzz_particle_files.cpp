// The particle files a downloaded pack can replace, read from a property list and
// run for a few frames: the first byte picks the reader (even: the explosion
// parameters of the battle's debris, odd: the engine's particle emitter), the rest
// is the file. Any file gives a system within its bounds, or none, without a crash
// or a division by zero.
#include "FuzzSupport.h"
#include "battle/view/ExplosionSystem.h"
#include "engine/AutoreleasePool.h"
#include "engine/FileUtils.h"
#include "engine/Node.h"
#include "engine/ParticleSystem.h"

#include <cmath>
#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <string>

namespace {

constexpr const char* kFileName = "fuzz_particles.plist";
constexpr int kFrames = 4;
constexpr float kFrameSeconds = 0.1f;
std::string folder;

void runExplosion(engine::Node* root) {
    ExplosionSystem* system = ExplosionSystem::create(nullptr, kFileName);
    if (!system) {
        return;
    }
    FUZZ_CHECK(system->getTotalParticles() >= 0 && system->getTotalParticles() <= ExplosionSystem::kMaxFragments);
    FUZZ_CHECK(system->getFragments().size() == static_cast<size_t>(system->getTotalParticles()));
    FUZZ_CHECK(!std::isnan(system->getEmissionRate()) && !std::isinf(system->getEmissionRate()));
    system->retain();
    root->addChild(system);
    for (int frame = 0; frame < kFrames && system->getParent(); ++frame) {
        system->update(kFrameSeconds);
        FUZZ_CHECK(system->getParticleCount() <= system->getTotalParticles());
        FUZZ_CHECK(system->getAliveCount() >= 0 && system->getAliveCount() <= system->getParticleCount());
    }
    system->removeFromParent();
    system->release();
}

void runEmitter(engine::Node* root) {
    engine::ParticleSystem* system = engine::ParticleSystem::create(kFileName);
    if (!system) {
        return;
    }
    FUZZ_CHECK(system->getTotalParticles() >= 0 &&
               system->getTotalParticles() <= engine::ParticleSystem::kMaxParticles);
    system->retain();
    system->setAutoRemoveOnFinish(true);
    root->addChild(system);
    for (int frame = 0; frame < kFrames; ++frame) {
        system->update(kFrameSeconds);
    }
    system->removeFromParent();
    system->release();
}

} // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***) {
    silenceEngineLog();
    char pattern[] = "/tmp/fuzz_particles_XXXXXX";
    const char* made = mkdtemp(pattern);
    if (!made) {
        std::abort();
    }
    folder = made;
    engine::FileUtils::getInstance()->addSearchPath(folder + "/", true);
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    if (size < 1) {
        return 0;
    }
    {
        std::ofstream out(folder + "/" + kFileName, std::ios::binary | std::ios::trunc);
        out.write(reinterpret_cast<const char*>(data + 1), static_cast<std::streamsize>(size - 1));
    }
    engine::Node* root = engine::Node::create();
    root->retain();
    if (data[0] % 2 == 0) {
        runExplosion(root);
    } else {
        runEmitter(root);
    }
    root->release();
    engine::AutoreleasePool::getInstance()->clear();
    return 0;
}
