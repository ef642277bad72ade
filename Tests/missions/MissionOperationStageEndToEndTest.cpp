// Operation stages played end to end, headless, from the details' start button: the
// director runs the loading, the launch and the fade into the battle at 1/30 s, a
// torpedo of the player's ship sinks the enemy's critical cruiser, and the result
// screen shows what the stage paid. The first win is sent to the account and answered;
// the same stage replayed from its earlier page pays nothing and sends nothing.
#include "../foundation/GameLogicTestAccess.h"
#include "LogCapture.h"
#include "OperationScreenFixture.h"
#include "TorpedoHit.h"
#include "engine/UIButton.h"
#include "engine/UIPageView.h"
#include "missions/MenuOperation.h"
#include "missions/MenuOperationDetails.h"
#include "screens/start/MenuResult.h"

#include <gtest/gtest.h>

#include <regex>
#include <string>

namespace {

// The launch's half second and the 1 s fade, and a little.
constexpr int kFramesToBattle = 60;
// The scene's game-over delay and the transition to the result screen, and a little.
constexpr int kFramesToResults = 90;

class MissionOperationStageEndToEndTest : public OperationScreenFixture {
protected:
    void SetUp() override {
        OperationScreenFixture::SetUp();
        installResultLayout();
        // The result screen's avatar frame and ship picture are not in the test resources,
        // nor the shipyard it leads to.
        LogCapture::expect("engine::FileUtils -> file not found [game_service.plist]");
        LogCapture::expect("Sprite::initWithSpriteFrameName() -> frame not found [menu_avatar_back.png]");
        LogCapture::expect("TextureCache::addImage() -> file not found [Image400.png]");
        LogCapture::expect("Sprite::initWithFile() -> image not found [Image400.png]");
        LogCapture::expect(std::regex(R"(createShipImage\(\) -> ship image not found for ship \(TRVQ:[0-9]+\))"));
        LogCapture::expect(std::regex(R"(preloadSound\(\) -> file 'sounds/[A-Za-z0-9_/]+\.ogg' not found)"));
    }

    // From the operations screen: the class's card, the page of `stage`, the start.
    void sail(int stageIndex) {
        engine::Director* director = engine::Director::getInstance();
        if (director->getRunningScene() != stageScene) {
            // Back from the battle as the controller switches scenes.
            stageScene = engine::Scene::create();
            GameLogic::getInstance()->transitionToScene(stageScene, 0.0f, engine::Color3B(0, 0, 0));
            frames(1);
        }
        MenuOperation* screen = openScreen();
        ASSERT_NE(screen, nullptr);
        screen->btnClassTouched(screen->getClassButton(kClass));
        MenuOperationDetails* details = nullptr;
        for (engine::Node* child : screen->getChildren()) {
            details = details ? details : dynamic_cast<MenuOperationDetails*>(child);
        }
        ASSERT_NE(details, nullptr);
        pagesShown = details->getPageView()->getPages().size();
        details->btnPageTapped(details->getPageIndicators()[static_cast<size_t>(stageIndex)]);
        details->btnStartTouched(details->getStartButton());
        for (int i = 0; i < kFramesToBattle && director->getRunningScene() == stageScene; ++i) {
            frames(1);
        }
        scene = dynamic_cast<BattleScene*>(director->getRunningScene());
        ASSERT_NE(scene, nullptr) << "the battle runs";
        scene->retain();
        ASSERT_NE(stage(), nullptr);
        EXPECT_EQ(stage()->getStage(), stageIndex);
    }

    // The enemy's critical cruiser sunk by the player's torpedo; the result screen's map.
    VariantMap winBySinkingTheTarget() {
        Ship* target = shipOf(kPrimarySerial);
        EXPECT_NE(target, nullptr);
        if (!target) {
            return VariantMap();
        }
        hitByTorpedo(target, player(), target->getTotalHealth() * 10.0f);
        // The result screen of this battle: the one before may still be alive.
        auto shown = [this]() {
            return MenuResult::_instance && stage()->isFinished() &&
                   MenuResult::_instance->getResults() == stage()->getResults();
        };
        for (int i = 0; i < kFramesToResults && !shown(); ++i) {
            frames(1);
        }
        EXPECT_TRUE(shown()) << "the result screen shows";
        if (!shown()) {
            return VariantMap();
        }
        EXPECT_EQ(MenuResult::_instance->getBattleType(), GameLogic::Operation);
        return MenuResult::_instance->getResults();
    }

    static void answerStageCompleted(int reached) {
        GameServer::getInstance()->onExtensionResponse(nullptr, "operationMissionCompleted",
                                                       VariantMap{{"slot", 0},
                                                                  {"mode", kClass},
                                                                  {"number", reached},
                                                                  {"shipID", kAccountShipID},
                                                                  {"gold", 700},
                                                                  {"steel", 300},
                                                                  {"fuel", 50},
                                                                  {"xp", 100},
                                                                  {"level", 1},
                                                                  {"achievements", VariantVector()}});
    }

    // The pages of the details the last sailing started from.
    size_t pagesShown = 0;
};

TEST_F(MissionOperationStageEndToEndTest, AStageWonPaysAndOpensTheNextAndItsReplayPaysNothing) {
    sail(0);
    EXPECT_EQ(pagesShown, 1u);
    const VariantMap first = winBySinkingTheTarget();
    EXPECT_TRUE(Helper::getMapBool(first, "victory"));
    EXPECT_EQ(Helper::getMapString(first, "reason"), "LS_MISSION_COMPLETED");
    EXPECT_EQ(Helper::getMapInt(first, "sunkenEnemyShips"), 1);
    EXPECT_EQ(Helper::getMapInt(first, "rewardXP"), 100);
    EXPECT_EQ(Helper::getMapInt(first, "rewardSteel"), 40);
    EXPECT_EQ(Helper::getMapInt(first, "rewardGold"), 6);
    EXPECT_EQ(Helper::getMapMap(first, "extra"), (VariantMap{{"shipClass", kClass}, {"stage", 0}, {"reward", true}}));
    ASSERT_TRUE(waitsFor("operationMissionCompleted"));
    answerStageCompleted(1);
    EXPECT_FALSE(waitsFor("operationMissionCompleted"));
    EXPECT_EQ(GamePlayer::getInstance()->getOperationMission(kClass), 1);

    // The next screen has a page for the new stage; the first page replays the won one.
    releaseScene();
    sail(0);
    EXPECT_EQ(pagesShown, 2u);
    const VariantMap replay = winBySinkingTheTarget();
    EXPECT_TRUE(Helper::getMapBool(replay, "victory"));
    for (const char* key : {"rewardXP", "rewardSteel", "rewardGold", "rewardSailorsXP"}) {
        EXPECT_EQ(Helper::getMapInt(replay, key), 0) << key;
    }
    EXPECT_FALSE(Helper::getMapBool(Helper::getMapMap(replay, "extra"), "reward"));
    EXPECT_FALSE(waitsFor("operationMissionCompleted")) << "a replay is not sent";
    EXPECT_TRUE(waitsFor("reduceShipFuelPercent"));
    EXPECT_EQ(GamePlayer::getInstance()->getOperationMission(kClass), 1);
}

} // namespace
