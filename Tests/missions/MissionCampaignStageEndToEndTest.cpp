// Campaign missions played end to end, headless: the launcher's offline controller, the
// battle scene with its real HUD run by the director at 1/30 s, a finger on the rudder
// pad and a shot of the player's guns, then hits with the player's id and outright kills
// deciding the battle; the stage finishes once, reports to the account and its results
// reach the result screen. The same seed plays the same battle.
#include "../foundation/GameLogicTestAccess.h"
#include "CampaignFixture.h"
#include "LogCapture.h"
#include "PackageLines.h"
#include "TorpedoHit.h"
#include "battle/scene/BattleStateHash.h"
#include "battle/scene/GameController.h"
#include "battle/view/GuiLayer.h"
#include "battle/view/RudderPad.h"
#include "engine/Director.h"
#include "engine/Random.h"
#include "engine/Scene.h"
#include "engine/Touch.h"
#include "missions/MenuCampaignMission.h"
#include "screens/start/MenuResult.h"

#include <gtest/gtest.h>

#include <cmath>
#include <memory>
#include <regex>
#include <string>

namespace {

constexpr float kFrame = 1.0f / 30.0f;
constexpr uint32_t kSeed = 20261229u;
// The scene's game-over delay and the transition to the result screen, and a little.
constexpr int kFramesToResults = 90;
constexpr int kFramesOfTransition = 40;

class MissionCampaignStageEndToEndTest : public CampaignFixture {
protected:
    void TearDown() override {
        for (engine::Touch* touch : touches) {
            touch->release();
        }
        touches.clear();
        CampaignFixture::TearDown();
    }

    void launch(int mission) {
        // The wheel's click and the guns' sounds are not in the test resources.
        LogCapture::expect(std::regex(R"(preloadSound\(\) -> file 'sounds/[A-Za-z0-9_/]+\.ogg' not found)"));
        installResultLayout();
        // The harbour below the campaign screens is built without its resources.
        PackageLines::expectNoHarbourResources();
        LogCapture::expect("engine::FileUtils -> file not found [game_service.plist]");
        // The result screen's avatar frame and ship picture are not in the test resources.
        LogCapture::expect("Sprite::initWithSpriteFrameName() -> frame not found [menu_avatar_back.png]");
        LogCapture::expect("TextureCache::addImage() -> file not found [Image400.png]");
        LogCapture::expect("Sprite::initWithFile() -> image not found [Image400.png]");
        LogCapture::expect(std::regex(R"(createShipImage\(\) -> ship image not found for ship \(TRVQ:[0-9]+\))"));
        // The result screen of an earlier battle goes first.
        if (engine::Director::getInstance()->getRunningScene()) {
            engine::Director::getInstance()->replaceScene(engine::Scene::create());
            frames(1);
        }
        engine::Random::presentation().seed(kSeed);
        ASSERT_NE(startMission(mission), nullptr);
        ASSERT_NE(stage(), nullptr);
        ASSERT_NE(scene->guiLayer, nullptr);
        engine::Director* director = engine::Director::getInstance();
        if (director->getRunningScene()) {
            director->replaceScene(scene);
        } else {
            director->runWithScene(scene);
        }
        frames(1);
    }

    static void frames(int count) {
        for (int i = 0; i < count; ++i) {
            engine::Director::getInstance()->mainLoop(kFrame);
        }
    }

    engine::Touch* touchOn(const engine::Node* pad, const engine::Vec2& local) {
        const engine::Vec2 world = pad->convertToWorldSpace(local);
        engine::Touch* touch = engine::Touch::create(1, world, engine::Vec2(world.x, 720.0f - world.y));
        touch->retain();
        touches.push_back(touch);
        return touch;
    }

    // A finger turns the rudder wheel a quarter turn over half a second, and the guns fire.
    void steerAndFire() {
        RudderPad* pad = scene->guiLayer->rudderPad;
        ASSERT_NE(pad, nullptr);
        const float heading = player()->getDesiredAngle();
        engine::Touch* touch = touchOn(pad, engine::Vec2(100.0f, 0.0f));
        ASSERT_TRUE(pad->onTouchBegan(touch, nullptr));
        for (int i = 1; i <= 15; ++i) {
            const float a = -6.0f * static_cast<float>(i) * 3.14159265f / 180.0f;
            const engine::Vec2 world =
                pad->convertToWorldSpace(engine::Vec2(100.0f * std::cos(a), 100.0f * std::sin(a)));
            touch->moveTo(world, engine::Vec2(world.x, 720.0f - world.y));
            pad->onTouchMoved(touch, nullptr);
            frames(1);
        }
        pad->onTouchEnded(touch, nullptr);
        ASSERT_NE(GameController::_instance, nullptr);
        GameController::_instance->setTurretFire(0);
        frames(15);
        EXPECT_NE(player()->getDesiredAngle(), heading) << "the wheel steers the player's ship";
    }

    // A torpedo hit of the player's ship big enough to sink `ship`; the next tick reports it.
    void sinkByPlayer(Ship* ship) {
        ASSERT_NE(ship, nullptr);
        hitByTorpedo(ship, player(), ship->getTotalHealth() * 10.0f);
        frames(4);
    }

    // Frames until the result screen is up; the results it was given.
    VariantMap runToResults() {
        for (int i = 0; i < kFramesToResults && !MenuResult::_instance; ++i) {
            frames(1);
        }
        EXPECT_NE(MenuResult::_instance, nullptr) << "the result screen shows";
        if (!MenuResult::_instance) {
            return VariantMap();
        }
        EXPECT_EQ(MenuResult::_instance->getBattleType(), GameLogic::Campaign);
        const VariantMap results = MenuResult::_instance->getResults();
        // The transition to it ends.
        frames(kFramesOfTransition);
        return results;
    }

    static void expectResultKeys(const VariantMap& results) {
        for (const char* key :
             {"playerShipID", "playerShipType", "victory", "reason", "playTime", "mapName", "totalDamage",
              "sunkenEnemyShips", "rewardGold", "rewardSteel", "rewardXP", "rewardSailorsXP", "extra"}) {
            EXPECT_TRUE(results.count(key)) << key;
        }
        EXPECT_EQ(Helper::getMapMap(results, "extra"),
                  (VariantMap{{"nation", kNation}, {"chapter", kChapter}, {"mission", 1}}));
    }

    void expectDefeat(const VariantMap& results, const std::string& reason) {
        expectResultKeys(results);
        EXPECT_FALSE(Helper::getMapBool(results, "victory"));
        EXPECT_EQ(Helper::getMapString(results, "reason"), reason);
        EXPECT_EQ(Helper::getMapInt(results, "rewardGold") + Helper::getMapInt(results, "rewardXP"), 0);
        EXPECT_TRUE(waitsFor("reduceShipConditionPercent"));
        EXPECT_TRUE(waitsFor("reduceShipFuelPercent"));
        EXPECT_FALSE(waitsFor("campaignMissionCompleted"));
        EXPECT_EQ(GamePlayer::getInstance()->getSaveProfileCount(), saves + 1);
    }

    // Sinks every enemy ship by the player's hand and returns the result screen's map.
    VariantMap winBySinkingTheEnemies() {
        saves = GamePlayer::getInstance()->getSaveProfileCount();
        for (int serial : {kPrimarySerial, 1001}) {
            sinkByPlayer(shipOf(serial));
        }
        for (int i = 0; i < 2 && !stage()->isFinished(); ++i) {
            for (const auto& state : stage()->getShipStates()) {
                if (state.ship->getTeam() == 1) {
                    sinkByPlayer(state.ship);
                    break;
                }
            }
        }
        return runToResults();
    }

    std::vector<engine::Touch*> touches;
    int saves = 0;
};

TEST_F(MissionCampaignStageEndToEndTest, SinkingTheEnemiesWinsThreeStarsAndPaysAFirstWin) {
    PackageLines::expectNoModeScreenResources();
    PackageLines::expectNoCampaignMaps();
    launch(1);
    steerAndFire();
    const VariantMap results = winBySinkingTheEnemies();
    expectResultKeys(results);
    EXPECT_TRUE(Helper::getMapBool(results, "victory"));
    EXPECT_EQ(Helper::getMapInt(results, "sunkenEnemyShips"), 3);
    EXPECT_GT(Helper::getMapInt(results, "totalDamage"), 0);
    EXPECT_EQ(Helper::getMapInt(results, "rewardXP"), 100);
    EXPECT_EQ(Helper::getMapInt(results, "rewardSteel"), 40);
    EXPECT_EQ(Helper::getMapInt(results, "rewardGold"), 6);
    EXPECT_EQ(Helper::getMapInt(results, "rewardSailorsXP"), 15);
    EXPECT_EQ(Helper::getMapInt(results, "playerShipType"), kPlayerSerial);
    EXPECT_TRUE(waitsFor("campaignMissionCompleted"));
    EXPECT_TRUE(waitsFor("reduceShipFuelPercent"));
    EXPECT_FALSE(waitsFor("reduceShipConditionPercent"));
    EXPECT_EQ(GamePlayer::getInstance()->getSaveProfileCount(), saves + 1);

    // Leaving the result screen twice opens the chapter's mission map once.
    MenuResult* screen = MenuResult::_instance;
    ASSERT_NE(screen, nullptr);
    GameLogic* logic = GameLogic::getInstance();
    screen->close();
    MenuSceneLayer* next = GameLogicTestAccess::sceneLayerNext(logic);
    screen->close();
    EXPECT_EQ(GameLogicTestAccess::sceneLayerNext(logic), next);
    frames(kFramesOfTransition);
    auto* missions = dynamic_cast<MenuCampaignMission*>(logic->getTopSceneLayer());
    ASSERT_NE(missions, nullptr);
    EXPECT_EQ(missions, next);
    EXPECT_EQ(missions->getChapter(), kChapter);
}

TEST_F(MissionCampaignStageEndToEndTest, AWinAfterTwoStarsPaysOnlyTheGold) {
    GamePlayer::getInstance()->setCampaignMissionProgress(kChapter, 1, 2);
    launch(1);
    const VariantMap results = winBySinkingTheEnemies();
    EXPECT_TRUE(Helper::getMapBool(results, "victory"));
    EXPECT_EQ(Helper::getMapInt(results, "rewardGold"), 6);
    EXPECT_EQ(Helper::getMapInt(results, "rewardSteel"), 0);
    EXPECT_EQ(Helper::getMapInt(results, "rewardXP"), 0);
    EXPECT_EQ(Helper::getMapInt(results, "rewardSailorsXP"), 0);
}

TEST_F(MissionCampaignStageEndToEndTest, ThePlayerSunkIsADefeat) {
    launch(1);
    steerAndFire();
    saves = GamePlayer::getInstance()->getSaveProfileCount();
    player()->kill();
    expectDefeat(runToResults(), "LS_PLAYER_SUNK");
}

TEST_F(MissionCampaignStageEndToEndTest, TheTimeRunningOutIsADefeat) {
    launch(2);
    saves = GamePlayer::getInstance()->getSaveProfileCount();
    frames(30 * 11);
    const VariantMap results = runToResults();
    EXPECT_FALSE(Helper::getMapBool(results, "victory"));
    EXPECT_EQ(Helper::getMapString(results, "reason"), "LS_TIME_IS_UP");
    EXPECT_EQ(Helper::getMapInt(results, "playTime"), 10);
}

TEST_F(MissionCampaignStageEndToEndTest, TheEscortedAllySunkIsADefeat) {
    launch(1);
    saves = GamePlayer::getInstance()->getSaveProfileCount();
    shipOf(1002)->kill();
    expectDefeat(runToResults(), "LS_PLAYER_CRITICAL_SHIP_SUNK");
}

TEST_F(MissionCampaignStageEndToEndTest, ThePrimaryEnemyReachingTheEscapeZoneIsADefeat) {
    launch(1);
    saves = GamePlayer::getInstance()->getSaveProfileCount();
    Ship* primary = shipOf(kPrimarySerial);
    const engine::Vec2 zone = stage()->getEscapeTrigger()->getShape()->getPosition();
    // It comes out of the zone's edge the next moment.
    primary->setWorldPosition(zone);
    frames(2);
    EXPECT_TRUE(stage()->isFinished());
    expectDefeat(runToResults(), "LS_PLAYER_ENEMY_RETREATED");
}

TEST_F(MissionCampaignStageEndToEndTest, OneSeedPlaysTheSameBattle) {
    VariantMap first;
    uint64_t firstHash = 0;
    for (int run = 0; run < 2; ++run) {
        launch(1);
        steerAndFire();
        frames(60);
        const uint64_t hash = BattleStateHash::compute(scene);
        const VariantMap results = winBySinkingTheEnemies();
        if (run == 0) {
            first = results;
            firstHash = hash;
            continue;
        }
        EXPECT_EQ(hash, firstHash);
        VariantMap again = results;
        EXPECT_EQ(again, first);
    }
}

} // namespace
