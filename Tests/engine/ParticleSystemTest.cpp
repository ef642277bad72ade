/*
 * Checks the particle emitter in two parts: reading its parameters from a property list, and
 * simulating particles from birth to death. The tests mostly call advance() directly with chosen
 * time steps, so neither a running scene nor a director frame is involved. An advance moves the
 * emission clock, gives birth at the emission rate up to the pool size, and ages the living
 * particles. Loading failures return null and leave a log line, which the tests capture.
 */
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
        // FileUtils is a shared instance, so the root is set and the search paths emptied before
        // each test; paths left by another test could otherwise make a name resolve to a different
        // file.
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
    // Not a plain copy of one value: 60 particles over a life of 1.5 s make 40 a second, the rate
    // at which births replace deaths.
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

// The emitter stays active until its emission clock passes the duration of 0.2 s. Pausing stops
// that clock, so even a step of 1.0 s uses up nothing.
TEST_F(ParticleSystemTest, APausedEmitterKeepsItsDurationAndAdvancesByHand) {
    engine::ParticleSystem* system = engine::ParticleSystem::create("engine/particle.plist");
    ASSERT_NE(system, nullptr);
    system->pauseEmissions();
    system->advance(1.0f);
    EXPECT_TRUE(system->isActive()) << "paused: the 0.2 s do not run";
    EXPECT_FLOAT_EQ(system->getEmittedTime(), 0.0f);
    system->resumeEmissions();
    // Still below 0.2 s. The next step of 0.1 brings the clock to 0.25 and ends the emission.
    system->advance(0.15f);
    EXPECT_TRUE(system->isActive());
    EXPECT_FLOAT_EQ(system->getEmittedTime(), 0.15f);
    system->advance(0.1f);
    EXPECT_FALSE(system->isActive()) << "the duration ran out";
}

TEST_F(ParticleSystemTest, ABrokenFileGivesNoEmitter) {
    TempDir folder;
    // Cut off inside an open key, so the file exists but cannot be parsed.
    folder.write("broken.plist", "<plist><dict><key>duration");
    LogCapture::expect(std::regex(".*bad property list.*broken\\.plist.*"));
    LogCapture log;
    EXPECT_EQ(engine::ParticleSystem::create(folder.file("broken.plist")), nullptr);
    // A file that cannot be parsed ends in the same "file not found" line as one that is missing;
    // the parser's own message, expected above, is what tells them apart.
    EXPECT_TRUE(log.contains("ParticleSystem::initWithFile() -> file not found [" + folder.file("broken.plist") + "]"));
}

} // namespace

namespace {

// An emitter with round numbers: at 10 births a second and a life of 1 s, about 10 particles are
// out at a time if the pool allows it. Size runs from 4 to 8 and alpha from 1 to 0, so both follow
// directly from a particle's age.
engine::ParticleSystem* steadyEmitter(int total) {
    engine::ParticleSystem* system = engine::ParticleSystem::createWithTotalParticles(total);
    system->setLife(1.0f);
    system->setEmissionRate(10.0f);
    system->setStartSize(4.0f);
    system->setEndSize(8.0f);
    system->setStartColor(engine::Color4F(1.0f, 1.0f, 1.0f, 1.0f));
    system->setEndColor(engine::Color4F(1.0f, 1.0f, 1.0f, 0.0f));
    return system;
}

TEST_F(ParticleSystemTest, ParticlesAreBornAtTheRateAndDieAfterTheirLife) {
    engine::ParticleSystem* system = steadyEmitter(100);
    // 0.55 s at 10 a second makes 5.5 births, of which 5 are complete. The half keeps the count
    // away from a whole number, where rounding could tip it.
    system->advance(0.55f);
    EXPECT_EQ(system->getParticleCount(), 5);
    // Two more seconds, twice the life, so the first particles have died and births and deaths
    // balance. A birth or death may fall on either side of a step, hence the tolerance of 1.
    for (int i = 0; i < 20; ++i) {
        system->advance(0.1f);
    }
    EXPECT_NEAR(system->getParticleCount(), 10, 1) << "one life's worth stays out";
    engine::ParticleSystem* small = steadyEmitter(3);
    // Five births would be due, but the pool has only three places.
    small->advance(0.5f);
    EXPECT_EQ(small->getParticleCount(), 3) << "never more than the pool";
}

TEST_F(ParticleSystemTest, AParticleMovesGrowsAndFadesOverItsLife) {
    engine::ParticleSystem* system = steadyEmitter(1);
    system->setSpeed(10.0f);
    system->setAngle(90.0f);
    system->setGravity(engine::Vec2(2.0f, 0.0f));
    // 1.1 births are due, so exactly one particle appears.
    system->advance(0.11f);
    ASSERT_EQ(system->getParticleCount(), 1);
    // Stops further births. Otherwise the single place in the pool would be filled again once this
    // particle dies, and the final count would not be 0.
    system->setEmissionRate(0.0f);
    system->advance(0.5f);
    const engine::Particle& p = system->getParticle(0);
    // Born in the first step and moved with it: 0.61 s old.
    const float age = 1.0f - p.timeToLive;
    EXPECT_NEAR(age, 0.61f, 1e-4);
    EXPECT_NEAR(p.pos.y, 10.0f * age, 1e-3) << "10 a second straight up";
    EXPECT_GT(p.pos.x, 0.0f) << "pushed along by the gravity";
    EXPECT_NEAR(p.size, 4.0f + 4.0f * age, 1e-3);
    EXPECT_NEAR(p.color.a, 1.0f - age, 1e-3);
    // The quad: a square of the particle's size around it.
    const engine::V3F_C4B_T2F_Quad& quad = system->getQuad(0);
    EXPECT_NEAR(quad.tr.vertices.x - quad.bl.vertices.x, p.size, 1e-3);
    EXPECT_NEAR(quad.tr.vertices.y - quad.bl.vertices.y, p.size, 1e-3);
    EXPECT_NEAR((quad.tr.vertices.x + quad.bl.vertices.x) / 2.0f, p.pos.x, 1e-3);
    // The quad stores colours as bytes: 0.39 * 255 is about 99.5, and the tolerance of 1 allows
    // for rounding either way.
    EXPECT_NEAR(quad.tl.colors.a, (1.0f - age) * 255.0f, 1);
    // Takes the age to 1.21 s, past the life of 1 s.
    system->advance(0.6f);
    EXPECT_EQ(system->getParticleCount(), 0);
}

// The end of emission and the removal are two separate moments: the emitter turns inactive when
// its duration is over, but leaves its parent only when no particle is left.
TEST_F(ParticleSystemTest, AFinishedEmitterGoesOnceItsLastParticleDies) {
    engine::Node* parent = engine::Node::create();
    parent->retain();
    engine::ParticleSystem* system = steadyEmitter(10);
    system->setDuration(0.25f);
    system->setAutoRemoveOnFinish(true);
    parent->addChild(system);
    system->advance(0.3f);
    EXPECT_FALSE(system->isActive());
    EXPECT_EQ(system->getParent(), parent) << "its particles are still out";
    // Longer than any remaining life, so the last particles die and the emitter removes itself
    // within this call. Afterwards only the parent is asked, since the emitter may have been
    // released.
    system->advance(1.0f);
    EXPECT_EQ(parent->getChildrenCount(), 0u);
    parent->release();
}

TEST_F(ParticleSystemTest, APoolBeyondTheBoundIsClampedWithALine) {
    LogCapture log;
    engine::ParticleSystem* system = engine::ParticleSystem::createWithTotalParticles(1 << 30);
    EXPECT_EQ(system->getTotalParticles(), engine::ParticleSystem::kMaxParticles);
    // The line carries the number asked for, 1 << 30, and not the bound it was reduced to.
    EXPECT_TRUE(log.contains("ParticleSystem::setTotalParticles() -> too many particles, clamped [1073741824]"));
}

} // namespace
