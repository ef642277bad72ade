// The Bismarck chase played end to end, headless, launched by the history briefing of
// the active mission's first stage (no messages: it launches after the first 4 s step,
// then half a second of the loading screen, the offline controller, the battle scene of
// "MissionBismarkStage" and a one-second white fade), then the director at 1/30 s with
// the real HUD. The camera pans over the
// battle and back while the fleet sails; the player's torpedoes wear the Bismarck down
// until it sinks (a victory that advances the history), or the player leaves through the
// battle's exit (a defeat that leaves it). Either way the result screen shows the stage's
// historical results.
#include "../foundation/GameLogicTestAccess.h"
#include "BismarkFixture.h"
#include "LogCapture.h"
#include "PackageLines.h"
#include "TorpedoHit.h"
#include "battle/scene/Bullet.h"
#include "battle/scene/BulletCache.h"
#include "battle/scene/GameController.h"
#include "battle/scene/GameControllerClient.h"
#include "battle/view/GameCamera.h"
#include "battle/world/ComponentFireControl.h"
#include "battle/world/Ship.h"
#include "battle/world/ShipCache.h"
#include "engine/Director.h"
#include "engine/FileUtils.h"
#include "engine/Random.h"
#include "engine/Scene.h"
#include "foundation/EWeaponClass.h"
#include "foundation/GameLogic.h"
#include "foundation/Helper.h"
#include "missions/MenuHistoryBriefing.h"
#include "missions/MissionBismarkStage.h"
#include "screens/start/MenuResult.h"

#include <gtest/gtest.h>

#include <regex>
#include <string>
#include <vector>

namespace {

constexpr float kFrame = 1.0f / 30.0f;
constexpr uint32_t kSeed = 20261230u;
// The scene's game-over delay and the transition to the result screen, and a little.
constexpr int kFramesToResults = 90;
constexpr int kFramesOfTransition = 40;
// The briefing's first 4 s step, the half second before the launch, and a little.
constexpr int kFramesToLaunch = 150;
// More torpedoes than the Bismarck can take, each keeping a fifth of its health.
constexpr int kMaxTorpedoes = 20;

class MissionBismarkStageEndToEndTest : public BismarkFixture {
protected:
    void SetUp() override {
        BismarkFixture::SetUp();
        // The battle's and the guns' sounds are not in the test resources.
        LogCapture::expect(std::regex(R"(preloadSound\(\) -> file 'sounds/[A-Za-z0-9_/]+\.ogg' not found)"));
        installResultLayout();
        // The briefing's picture is not in the test resources.
        LogCapture::expect(
            std::regex(R"(.* -> (file not found|briefing unreadable) \[(briefings/)?MissionBismarkStage(\.ccb)?\])"));
        // The result screen's avatar frame and ship picture are not in the test resources.
        LogCapture::expect("Sprite::initWithSpriteFrameName() -> frame not found [menu_avatar_back.png]");
        LogCapture::expect("TextureCache::addImage() -> file not found [Image400.png]");
        LogCapture::expect("Sprite::initWithFile() -> image not found [Image400.png]");
        LogCapture::expect(std::regex(R"(createShipImage\(\) -> ship image not found for ship \(TRVQ:[0-9]+\))"));
        engine::Scene* menu = engine::Scene::create();
        engine::Director::getInstance()->runWithScene(menu);
        GameLogic::getInstance()->replaceScene(menu);
        frames(1);
    }

    // The briefing on the controller's stack, played until its battle is on screen.
    void launch() {
        engine::Random::presentation().seed(kSeed);
        engine::Random::simulation().seed(kSeed);
        GameLogic* logic = GameLogic::getInstance();
        MenuHistoryBriefing* briefing = MenuHistoryBriefing::create();
        ASSERT_NE(briefing, nullptr);
        logic->pushSceneLayer(briefing, false, false);
        frames(1);
        ASSERT_EQ(briefing->getStageIndex(), 0);
        for (int i = 0; i < kFramesToLaunch && !scene; ++i) {
            frames(1);
            scene = dynamic_cast<BattleScene*>(GameLogicTestAccess::shownOrPendingScene(logic));
        }
        ASSERT_NE(scene, nullptr) << "the briefing launches the battle";
        scene->retain();
        ASSERT_NE(dynamic_cast<GameControllerClient*>(GameController::_instance), nullptr) << "the offline controller";
        frames(45);
        ASSERT_EQ(engine::Director::getInstance()->getRunningScene(), scene) << "the fade has ended";
        ASSERT_NE(stage(), nullptr);
        ASSERT_NE(stage()->getBismarck(), nullptr);
    }

    static void frames(int count) {
        for (int i = 0; i < count; ++i) {
            engine::Director::getInstance()->mainLoop(kFrame);
        }
    }

    // Frames until the result screen is up; the results it was given.
    static VariantMap runToResults() {
        for (int i = 0; i < kFramesToResults && !MenuResult::_instance; ++i) {
            frames(1);
        }
        EXPECT_NE(MenuResult::_instance, nullptr) << "the result screen shows";
        if (!MenuResult::_instance) {
            return VariantMap();
        }
        EXPECT_EQ(MenuResult::_instance->getBattleType(), GameLogic::Historical);
        const VariantMap results = MenuResult::_instance->getResults();
        frames(kFramesOfTransition);
        return results;
    }
};

TEST_F(MissionBismarkStageEndToEndTest, TorpedoesSinkTheBismarckAndTheHistoryAdvances) {
    launch();
    const engine::Vec2 start = player()->getPosition();
    // The fleet sails while the camera pans out to the battle and back.
    frames(60);
    EXPECT_NEAR(scene->camera->getDesiredPosition().x, 65.0f, 1.0f);
    EXPECT_NEAR(scene->camera->getDesiredPosition().y, 132.0f, 1.0f);
    frames(120);
    EXPECT_GT(player()->getPosition().distance(start), 10.0f) << "the player's ship sails";
    for (const Ship* escort : stage()->getEscorts()) {
        EXPECT_TRUE(escort->hasTargetMove()) << escort->getName();
    }

    Ship* bismarck = stage()->getBismarck();
    const float full = bismarck->getTotalHealth();
    // A shell changes nothing; each torpedo takes four fifths of what it strikes.
    for (int i = 0; i < kMaxTorpedoes && !stage()->isFinished(); ++i) {
        hitByTorpedo(stage()->getBismarck(), player(), full * 10.0f);
        frames(4);
    }
    ASSERT_TRUE(stage()->isFinished()) << "the Bismarck sank";
    EXPECT_EQ(stage()->getBismarck(), nullptr);
    const VariantMap results = runToResults();
    EXPECT_TRUE(Helper::getMapBool(results, "victory"));
    EXPECT_EQ(Helper::getMapString(results, "reason"), "LS_ENEMY_SHIPS_SUNK");
    EXPECT_EQ(Helper::getMapInt(results, "playerShipType"), MissionBismarkStage::kPlayerSerial);
    EXPECT_EQ(Helper::getMapString(results, "mapName"), "bismark_stage");
    EXPECT_EQ(Helper::getMapInt(results, "sunkenEnemyShips"), 1);
    EXPECT_GT(Helper::getMapInt(results, "totalDamage"), 0);
    EXPECT_GE(Helper::getMapInt(results, "playTime"), 6);
    EXPECT_EQ(historyStage(), 1);
    // The progress is on disk for the history screen.
    const VariantMap stored = engine::FileUtils::getInstance()->getValueMapFromFile(
        engine::FileUtils::getInstance()->getWritablePath() + GameLogic::kHistoryFileName);
    const VariantVector missions = Helper::getMapVector(stored, "Missions");
    ASSERT_FALSE(missions.empty());
    EXPECT_EQ(Helper::getMapInt(missions.front().asValueMap(), "Stage"), 1);
}

TEST_F(MissionBismarkStageEndToEndTest, LeavingTheBattleIsADefeatThatLeavesTheHistory) {
    launch();
    frames(200);
    EXPECT_FALSE(stage()->isFinished()) << "hits on the fleet are undone";
    ASSERT_NE(GameController::_instance, nullptr);
    GameController::_instance->exit();
    ASSERT_TRUE(stage()->isFinished());
    const VariantMap results = runToResults();
    EXPECT_FALSE(Helper::getMapBool(results, "victory"));
    EXPECT_EQ(Helper::getMapString(results, "reason"), "LS_PLAY_BATTLE_CANCEL");
    EXPECT_EQ(Helper::getMapInt(results, "sunkenEnemyShips"), 0);
    EXPECT_EQ(historyStage(), 0);
}

TEST_F(MissionBismarkStageEndToEndTest, EscortsFiringOnASeenBismarckDoItNoHarm) {
    launch();
    frames(30);
    Ship* escort = stage()->getEscorts().front();
    Ship* bismarck = stage()->getBismarck();
    const float health = bismarck->getHealth();
    // The Bismarck comes out of the distance, close ahead of the escort.
    bismarck->setWorldPosition(escort->getPosition() + escort->getDirection() * 400.0f);
    bool fired = false;
    for (int i = 0; i < 150 && !fired; ++i) {
        frames(1);
        for (const Bullet* bullet : scene->bulletCache->getBulletsInUse()) {
            fired = fired || bullet->getShooterID() == escort->getLocalID();
        }
    }
    EXPECT_TRUE(fired) << "the escort fires at the Bismarck";
    EXPECT_EQ(escort->getFireControl()->getTargetShipID(WEAPON_CLASS_PRIMARY_GUN), bismarck->getLocalID());
    frames(90);
    EXPECT_FLOAT_EQ(bismarck->getHealth(), health) << "shells do it no harm";
    EXPECT_FALSE(stage()->isFinished());
}

} // namespace
