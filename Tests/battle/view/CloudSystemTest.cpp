/*
 * Checks the clouds a CloudSystem makes for a map: how many there are, where they start, how they
 * move, and how rain and a dull sun change their sprites. The fixture builds the scene, and a test
 * that wants clouds writes the atlas before it constructs the system, because the clouds are made
 * in the constructor. Their starting values are random, so the tests check ranges or work out the
 * expected result from the cloud's own getters.
 */
#include "battle/view/CloudSystem.h"

#include "../BattleFixture.h"
#include "../MapFiles.h"
#include "LogCapture.h"
#include "battle/view/Cloud.h"
#include "battle/view/GameCamera.h"
#include "engine/Random.h"
#include "engine/Sprite.h"

#include <gtest/gtest.h>

#include <string>

namespace {

using engine::Vec2;

class CloudSystemTest : public BattleFixture {
protected:
    void SetUp() override {
        BattleFixture::SetUp();
        ASSERT_NE(makeScene(), nullptr);
    }

    void writeClouds() {
        map_files::png(resources, std::string(CloudSystem::kAtlas) + ".png", 6, 2);
        resources.write(std::string(CloudSystem::kAtlas) + ".plist", map_files::atlas({"c1", "c2", "c3"}));
    }
};

TEST_F(CloudSystemTest, AMapAllowsACloudASquareKilometreAndStartsWithMostOfThem) {
    writeClouds();
    // The area in square kilometres is cut to a whole number: 4096 by 4096 is about 16.8 and gives
    // 16, while 900 by 900 is 0.81 and gives none.
    EXPECT_EQ(CloudSystem::getMaximumClouds(engine::Size(2000, 2000)), 4);
    EXPECT_EQ(CloudSystem::getMaximumClouds(engine::Size(4096, 4096)), 16);
    EXPECT_EQ(CloudSystem::getMaximumClouds(engine::Size(900, 900)), 0);
    for (uint32_t seed : {1u, 7u, 42u, 1000u}) {
        engine::Random::presentation().seed(seed);
        // A new capture for each seed, so a message logged for an earlier seed cannot satisfy the
        // checks below.
        LogCapture log;
        CloudSystem clouds(scene, engine::Size(2000, 2000));
        const size_t count = clouds.getClouds().size();
        EXPECT_TRUE(count == 2u || count == 3u) << count;
        EXPECT_TRUE(log.contains("size 2000 2000"));
        EXPECT_TRUE(log.contains("maximum clouds 4 current " + std::to_string(count)));
        for (const auto& cloud : clouds.getClouds()) {
            EXPECT_LE(std::abs(cloud->getPosition().x), 800.0f);
            EXPECT_GE(cloud->getHeight(), 1.1f);
            EXPECT_LE(cloud->getHeight(), 1.8f);
            EXPECT_GE(cloud->getBrightness(), 200);
            EXPECT_GE(cloud->getSpeed(), 2.0f);
            EXPECT_LE(cloud->getSpeed(), 10.0f);
            EXPECT_EQ(cloud->getShadowSprite()->getParent(), scene->worldLayer2d);
            EXPECT_EQ(cloud->getShadowSprite()->getLocalZOrder(), 101);
            EXPECT_EQ(cloud->getCloudSprite()->getParent(), scene->skyLayer2d);
            // Higher clouds are drawn over lower ones: height 1.1 gives 70 + 100 = 170 and height
            // 1.8 gives 115 + 100 = 215.
            EXPECT_EQ(cloud->getCloudSprite()->getLocalZOrder(), static_cast<int>(64.0f * cloud->getHeight()) + 100);
        }
    }
}

TEST_F(CloudSystemTest, ACloudDriftsWrapsAndShiftsAgainstTheView) {
    writeClouds();
    CloudSystem clouds(scene, engine::Size(2000, 2000));
    ASSERT_FALSE(clouds.getClouds().empty());
    Cloud& cloud = *clouds.getClouds()[0];
    const Vec2 start = cloud.getPosition();
    scene->camera->setDesiredPosition(Vec2(0, 0));
    // One step moves the cloud at most 10 * 10 = 100 units from a start within 800 in x, so it
    // cannot wrap there and plain addition predicts the result.
    cloud.update(10.0f);
    const Vec2 drift = cloud.getVelocityDir() * (cloud.getSpeed() * 10.0f);
    EXPECT_NEAR(cloud.getPosition().x, start.x + drift.x, 1e-3);
    EXPECT_NEAR(cloud.getPosition().y, start.y + drift.y, 1e-3);
    EXPECT_EQ(cloud.getShadowSprite()->getPosition(), cloud.getPosition());
    const Vec2 view = scene->camera->getDesiredPosition();
    const float h = cloud.getHeight();
    // The sprite is pushed away from the view centre in proportion to its height above 1. At
    // height 1.5 it moves by half its distance from the view, plus a fixed shift of (-600, 450).
    const Vec2 expected =
        cloud.getPosition() + (cloud.getPosition() - view) * (h - 1.0f) + Vec2(-400.0f * h, 300.0f * h);
    EXPECT_NEAR(cloud.getCloudPosition().x, expected.x, 1e-2);
    EXPECT_NEAR(cloud.getCloudPosition().y, expected.y, 1e-2);
    // Far enough to leave the rectangle (x -1400 .. 1800) at least once.
    for (int i = 0; i < 200; ++i) {
        // 200 steps of ten seconds carry even a cloud of speed 2 over 4000 units, against a
        // rectangle 3200 wide.
        cloud.update(10.0f);
        EXPECT_GE(cloud.getPosition().x, cloud.getAreaMin().x);
        EXPECT_LE(cloud.getPosition().x, cloud.getAreaMax().x);
        EXPECT_GE(cloud.getPosition().y, cloud.getAreaMin().y);
        EXPECT_LE(cloud.getPosition().y, cloud.getAreaMax().y);
    }
}

TEST_F(CloudSystemTest, RainDarkensTheCloudsAndADullSunPalesTheShadows) {
    writeClouds();
    CloudSystem clouds(scene, engine::Size(2000, 2000));
    ASSERT_FALSE(clouds.getClouds().empty());
    const Cloud& cloud = *clouds.getClouds()[0];
    // The factors reach existing clouds at once, with no update in between. Full rain gives a
    // fixed grey of 100, no rain gives back the cloud's own brightness.
    clouds.setRainFactor(1.0f);
    EXPECT_EQ(cloud.getCloudSprite()->getColor(), engine::Color3B(100, 100, 100));
    clouds.setRainFactor(0.0f);
    const auto grey = static_cast<uint8_t>(cloud.getBrightness());
    EXPECT_EQ(cloud.getCloudSprite()->getColor(), engine::Color3B(grey, grey, grey));
    clouds.setShadowFactor(0.5f);
    // The opacity is 80 times the factor: 0.5 gives 40 and 0.4 gives 32.
    EXPECT_EQ(cloud.getShadowSprite()->getOpacity(), 40);
    clouds.setShadowFactor(0.4f);
    EXPECT_EQ(cloud.getShadowSprite()->getOpacity(), 32);
}

TEST_F(CloudSystemTest, WithoutTheCloudAtlasTheSkyStaysClear) {
    // This size would allow 16 clouds, so the empty list comes from the atlas that was not
    // written.
    CloudSystem clouds(scene, engine::Size(4000, 4000));
    EXPECT_TRUE(clouds.getClouds().empty());
    clouds.update(1.0f);
}

} // namespace
