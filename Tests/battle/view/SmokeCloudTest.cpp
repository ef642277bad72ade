/*
 * Steps a smoke cloud through its life by hand and asks at each stage whether it hides a ship. The
 * cloud sits at the origin with a radius of 300, and the fixture's ship starts 100 away, so it is
 * inside until a test moves it. `update` is the cloud's only clock here; fading ends the hiding,
 * and finishing comes later.
 */
#include "battle/view/SmokeCloud.h"

#include "../BattleFixture.h"
#include "LogCapture.h"
#include "battle/world/ShipCache.h"
#include "engine/Sprite.h"

#include <gtest/gtest.h>

#include <memory>

namespace {

using engine::Vec2;

class SmokeCloudTest : public BattleFixture {
protected:
    void SetUp() override {
        BattleFixture::SetUp();
        // The scene has to exist first, because the ship comes from its `shipCache` and the clouds
        // are built on it.
        ASSERT_NE(makeScene(), nullptr);
        ship = scene->shipCache->createShip(1001, 0, 0, std::string(), std::string(), Ship::InitData());
        ship->setWorldPosition(Vec2(100, 0));
    }

    std::unique_ptr<SmokeCloud> cloud(int lifetime) {
        auto made = std::make_unique<SmokeCloud>(scene, Vec2(), 300, lifetime);
        EXPECT_TRUE(
            log.contains("SpriteFrameCache::addSpriteFramesWithFile() -> file not found [menu/ui_battle.plist]"));
        return made;
    }

    // As a member, the capture starts before `SetUp` runs, so it is already listening when `cloud`
    // looks for the missing frame list.
    LogCapture log;
    Ship* ship = nullptr;
};

TEST_F(SmokeCloudTest, ACloudHidesUntilItFadesTwoSecondsBeforeItsEnd) {
    std::unique_ptr<SmokeCloud> smoke = cloud(20);
    EXPECT_TRUE(smoke->isShipIn(ship));
    // 179 steps of 0.1 s reach 17.9 s, just short of the fade at 20 - 2 = 18 s.
    for (int i = 0; i < 179; ++i) {
        smoke->update(0.1f);
    }
    EXPECT_FALSE(smoke->isFading()) << "17.9 s";
    EXPECT_TRUE(smoke->isShipIn(ship));
    smoke->update(0.1f);
    EXPECT_TRUE(smoke->isFading()) << "18 s";
    EXPECT_FALSE(smoke->isShipIn(ship)) << "a fading cloud hides nothing";
    EXPECT_FALSE(smoke->isFinished());
    for (int i = 0; i < 19; ++i) {
        smoke->update(0.1f);
    }
    EXPECT_FALSE(smoke->isFinished()) << "19.9 s";
    // The extra hundredth takes the total to 20.01 s, so rounding in the summed steps cannot leave
    // it just below 20.
    smoke->update(0.11f);
    EXPECT_TRUE(smoke->isFinished());
    EXPECT_FALSE(smoke->getCloudSprite()->isVisible());
}

// The fade would start at 1 - 2 = -1 s, which has already passed at the first update.
TEST_F(SmokeCloudTest, AOneSecondCloudFadesOnItsFirstUpdate) {
    std::unique_ptr<SmokeCloud> smoke = cloud(1);
    smoke->update(0.1f);
    EXPECT_TRUE(smoke->isFading());
    EXPECT_FALSE(smoke->isFinished());
}

TEST_F(SmokeCloudTest, OnlyShipsStrictlyWithinTheRadiusAreInside) {
    std::unique_ptr<SmokeCloud> smoke = cloud(20);
    ship->setWorldPosition(Vec2(299.9f, 0));
    EXPECT_TRUE(smoke->isShipIn(ship));
    ship->setWorldPosition(Vec2(0, 300));
    EXPECT_FALSE(smoke->isShipIn(ship));
    EXPECT_FALSE(smoke->isShipIn(nullptr));
    EXPECT_EQ(smoke->getShadowSprite()->getColor(), engine::Color3B(0, 0, 0)) << "a dark shadow";
    EXPECT_EQ(smoke->getShadowSprite()->getParent(), scene->worldLayer2d);
}

} // namespace
