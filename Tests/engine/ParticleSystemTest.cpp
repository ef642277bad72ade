// Emitters read from their description files: the life-cycle values they carry, and
// no emitter for a file that cannot be read.
#include "engine/ParticleSystem.h"

#include "LogCapture.h"
#include "TempDir.h"
#include "engine/Director.h"

#include <gtest/gtest.h>

namespace {

class ParticleSystemTest : public ::testing::Test {
protected:
    void TearDown() override { engine::Director::destroyInstance(); }

    TempDir folder;
};

TEST_F(ParticleSystemTest, ADescriptionFileGivesItsDurationAndEmitterValues) {
    folder.write("burst.plist", "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n<plist version=\"1.0\"><dict>"
                                "<key>duration</key><real>0.75</real>"
                                "<key>maxParticles</key><integer>40</integer>"
                                "<key>particleLifespan</key><real>0.5</real>"
                                "<key>angle</key><real>90</real>"
                                "<key>textureFileName</key><string>spark.png</string>"
                                "</dict></plist>\n");
    engine::ParticleSystem* system = engine::ParticleSystem::create(folder.file("burst.plist"));
    ASSERT_NE(system, nullptr);
    EXPECT_FLOAT_EQ(system->getDuration(), 0.75f);
    EXPECT_EQ(system->getTotalParticles(), 40);
    EXPECT_FLOAT_EQ(system->getLife(), 0.5f);
    EXPECT_FLOAT_EQ(system->getAngle(), 90.0f);
    EXPECT_EQ(system->getTextureFile(), "spark.png");
    EXPECT_TRUE(system->isActive());
    system->update(0.8f);
    EXPECT_FALSE(system->isActive()) << "finished after its duration";

    folder.write("forever.plist", "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n<plist version=\"1.0\"><dict>"
                                  "</dict></plist>\n");
    engine::ParticleSystem* endless = engine::ParticleSystem::create(folder.file("forever.plist"));
    ASSERT_NE(endless, nullptr);
    EXPECT_FLOAT_EQ(endless->getDuration(), engine::ParticleSystem::kDurationInfinity);
}

TEST_F(ParticleSystemTest, AFileThatCannotBeReadGivesNoEmitter) {
    LogCapture::expect(std::regex(".*not found.*missing\\.plist.*"));
    EXPECT_EQ(engine::ParticleSystem::create(folder.file("missing.plist")), nullptr);
    folder.write("broken.plist", "<plist><dict><key>duration");
    LogCapture::expect(std::regex(".*bad property list.*broken\\.plist.*"));
    EXPECT_EQ(engine::ParticleSystem::create(folder.file("broken.plist")), nullptr);
}

} // namespace
