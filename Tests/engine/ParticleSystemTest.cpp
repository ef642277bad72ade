#include "engine/ParticleSystem.h"

#include "LogCapture.h"
#include "TempDir.h"
#include "engine/Director.h"
#include "engine/FileUtils.h"

#include <gtest/gtest.h>

namespace {

class ParticleSystemTest : public ::testing::Test {
protected:
    void SetUp() override {
        engine::FileUtils::getInstance()->setDefaultResourceRootPath(KVR_FIXTURES_DIR);
        engine::FileUtils::getInstance()->setSearchPaths({});
    }
};

TEST_F(ParticleSystemTest, AParticleFileGivesTheEmittersParameters) {
    engine::ParticleSystem* system = engine::ParticleSystem::create("engine/particle.plist");
    ASSERT_NE(system, nullptr);
    EXPECT_EQ(system->getFile(), "engine/particle.plist");
    EXPECT_EQ(system->getTotalParticles(), 60);
    EXPECT_FLOAT_EQ(system->getDuration(), 0.2f);
    EXPECT_FLOAT_EQ(system->getLife(), 1.5f);
    EXPECT_FLOAT_EQ(system->getEmissionRate(), 40.0f) << "the pool kept full over one life";
    EXPECT_FLOAT_EQ(system->getAngle(), 90.0f);
    EXPECT_FLOAT_EQ(system->getAngleVar(), 15.0f);
    EXPECT_FLOAT_EQ(system->getSpeed(), 40.0f);
    EXPECT_FLOAT_EQ(system->getStartSize(), 12.0f);
    EXPECT_FLOAT_EQ(system->getEndSize(), 3.0f);
    EXPECT_FLOAT_EQ(system->getStartColor().g, 0.5f);
    EXPECT_FLOAT_EQ(system->getStartColorVar().r, 0.1f);
    EXPECT_FLOAT_EQ(system->getEndColor().a, 0.0f);
    EXPECT_EQ(system->getGravity(), engine::Vec2(5, -10));
    EXPECT_TRUE(system->isBlendAdditive());
    EXPECT_EQ(system->getTextureFile(), "spark.png");
    EXPECT_TRUE(system->isActive());
}

TEST_F(ParticleSystemTest, AMissingFileGivesNoEmitter) {
    LogCapture log;
    EXPECT_EQ(engine::ParticleSystem::create("engine/none.plist"), nullptr);
    EXPECT_TRUE(log.contains("ParticleSystem::initWithFile() -> file not found [engine/none.plist]"));
}

TEST_F(ParticleSystemTest, APausedEmitterKeepsItsDurationAndAdvancesByHand) {
    engine::ParticleSystem* system = engine::ParticleSystem::create("engine/particle.plist");
    ASSERT_NE(system, nullptr);
    system->pauseEmissions();
    system->advance(1.0f);
    EXPECT_TRUE(system->isActive()) << "paused: the 0.2 s do not run";
    EXPECT_FLOAT_EQ(system->getEmittedTime(), 0.0f);
    system->resumeEmissions();
    system->advance(0.15f);
    EXPECT_TRUE(system->isActive());
    EXPECT_FLOAT_EQ(system->getEmittedTime(), 0.15f);
    system->advance(0.1f);
    EXPECT_FALSE(system->isActive()) << "the duration ran out";
}

TEST_F(ParticleSystemTest, ABrokenFileGivesNoEmitter) {
    TempDir folder;
    folder.write("broken.plist", "<plist><dict><key>duration");
    LogCapture::expect(std::regex(".*bad property list.*broken\\.plist.*"));
    LogCapture log;
    EXPECT_EQ(engine::ParticleSystem::create(folder.file("broken.plist")), nullptr);
    EXPECT_TRUE(log.contains("ParticleSystem::initWithFile() -> file not found [" + folder.file("broken.plist") + "]"));
}

} // namespace
