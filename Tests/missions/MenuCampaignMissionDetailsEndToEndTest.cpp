// A campaign mission started from its details panel on the chapter's mission map and
// played to its result, headless: the loading dialog, half a second, the offline
// controller and the battle scene of the mission, a one-second black fade and the
// alarm; the player sinks every enemy, the server confirms the stars, and leaving the
// result screen opens a new mission map of the account's nation on the chapter of
// that battle, with the stars won and the mission they unlock.
#include "missions/MenuCampaignMissionDetails.h"

#include "../foundation/GameLogicTestAccess.h"
#include "CampaignFixture.h"
#include "EffectsPlaying.h"
#include "LogCapture.h"
#include "PackageLines.h"
#include "TorpedoHit.h"
#include "battle/scene/GameControllerClient.h"
#include "battle/world/ShipCache.h"
#include "engine/Director.h"
#include "engine/Layer.h"
#include "engine/Scene.h"
#include "engine/Sprite.h"
#include "engine/SpriteFrame.h"
#include "engine/SpriteFrameCache.h"
#include "engine/Texture2D.h"
#include "engine/TextureCache.h"
#include "engine/UIButton.h"
#include "missions/MenuCampaignMission.h"
#include "screens/start/MenuResult.h"
#include "ui/ButtonStart.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <regex>
#include <string>
#include <vector>

namespace {

constexpr float kFrame = 1.0f / 30.0f;
// The scene's game-over delay and the transition to the result screen, and a little.
constexpr int kFramesToResults = 90;
constexpr int kFramesOfTransition = 40;

class MenuCampaignMissionDetailsEndToEndTest : public CampaignFixture {
protected:
    void SetUp() override {
        CampaignFixture::SetUp();
        if (IsSkipped()) {
            return;
        }
        // The chapter's mission map; the screens' patterns, the battle's sounds and
        // the harbour below the campaign screens are not in the test resources.
        std::filesystem::create_directories(resources.file("Campaign_CSB"));
        std::filesystem::copy_file(std::string(KVR_FIXTURES_DIR) + "/ui/Campaign_CSB/missions.csb",
                                   resources.file("Campaign_CSB/local_5.csb"));
        resources.write(MenuCampaignMissionDetails::kAlarmSound, "OggS");
        PackageLines::expectNoCampaignScreenResources();
        LogCapture::expect(std::regex(R"(preloadSound\(\) -> file 'sounds/[A-Za-z0-9_/]+\.ogg' not found)"));
        installResultLayout();
        PackageLines::expectNoHarbourResources();
        // The mode screen below the campaign screens.
        PackageLines::expectNoModeScreenResources();
        LogCapture::expect("engine::FileUtils -> file not found [game_service.plist]");
        LogCapture::expect("Sprite::initWithSpriteFrameName() -> frame not found [menu_avatar_back.png]");
        LogCapture::expect("TextureCache::addImage() -> file not found [Image400.png]");
        LogCapture::expect("Sprite::initWithFile() -> image not found [Image400.png]");
        LogCapture::expect(std::regex(R"(createShipImage\(\) -> ship image not found for ship \(TRVQ:[0-9]+\))"));
        LogCapture::expect(std::regex(R"(.* -> .*not found \[menu/ui_shadow_gradient_64\.png\])"));
        addMapFrames();
        GamePlayer::getInstance()->getProfile()["TutorialStep"] = 20;
        engine::Scene* menu = engine::Scene::create();
        engine::Director::getInstance()->runWithScene(menu);
        GameLogic::getInstance()->replaceScene(menu);
        frames(1);
    }

    void TearDown() override {
        MissionCampaignStage::_lastChapter = 0;
        CampaignFixture::TearDown();
    }

    // The map's buttons and stars pictures, each 40 x 30.
    void addMapFrames() {
        const std::string picture = resources.file("picture.png");
        std::filesystem::copy_file(std::string(KVR_FIXTURES_DIR) + "/engine/picture.png", picture,
                                   std::filesystem::copy_options::overwrite_existing);
        engine::Texture2D* texture = engine::Director::getInstance()->getTextureCache()->addImage(picture);
        ASSERT_NE(texture, nullptr);
        for (const char* name :
             {"menu_campaign_mission_button_on.png", "menu_campaign_mission_button_off.png",
              "menu_campaign_stars_1.png", "menu_campaign_stars_2.png", "menu_campaign_stars_3.png"}) {
            engine::SpriteFrameCache::getInstance()->addSpriteFrame(
                engine::SpriteFrame::createWithTexture(texture, engine::Rect(0, 0, 40, 30)), name);
        }
    }

    static void frames(int count) {
        for (int i = 0; i < count; ++i) {
            engine::Director::getInstance()->mainLoop(kFrame);
        }
    }

    static engine::ui::Button* button(MenuCampaignMission* map, int mission) {
        return map->getMissionButtons().at(static_cast<size_t>(mission - 1));
    }

    static bool showsStars(engine::ui::Button* b, int stars) {
        auto* picture = dynamic_cast<engine::Sprite*>(b->getChildByName(MenuCampaignMission::kStarsName));
        return picture && picture->getSpriteFrame() == engine::SpriteFrameCache::getInstance()->getSpriteFrameByName(
                                                           "menu_campaign_stars_" + std::to_string(stars) + ".png");
    }

    // The map's details panel of a mission, opened by its button.
    static MenuCampaignMissionDetails* openDetails(MenuCampaignMission* map, int mission) {
        engine::ui::Button* b = button(map, mission);
        b->getClickCallback()(b);
        for (engine::Node* child : map->getChildren()) {
            if (auto* details = dynamic_cast<MenuCampaignMissionDetails*>(child)) {
                return details;
            }
        }
        return nullptr;
    }

    static engine::Scene* shownOrPending() {
        return GameLogicTestAccess::shownOrPendingScene(GameLogic::getInstance());
    }
};

TEST_F(MenuCampaignMissionDetailsEndToEndTest, AMissionStartedFromItsDetailsIsPlayedAndItsMapShowsTheNewStars) {
    GameLogic* logic = GameLogic::getInstance();
    MenuCampaignMission* map = MenuCampaignMission::create(kNation, kChapter);
    ASSERT_NE(map, nullptr);
    logic->pushSceneLayer(map, false, false);
    frames(1);
    EXPECT_FALSE(button(map, 2)->isEnabled()) << "mission 2 follows mission 1";
    MenuCampaignMissionDetails* details = openDetails(map, 1);
    ASSERT_NE(details, nullptr);
    frames(16);

    // The launch: the loading dialog at once, the battle after half a second.
    details->btnStartTapped(details->getStartButton());
    EXPECT_NE(logic->getTopmost()->getChildByName(GameLogic::kLoadingName), nullptr);
    frames(13);
    EXPECT_EQ(GameController::_instance, nullptr);
    EXPECT_EQ(dynamic_cast<BattleScene*>(shownOrPending()), nullptr);
    frames(2);
    EXPECT_NE(dynamic_cast<GameControllerClient*>(GameController::_instance), nullptr) << "the offline controller";
    auto* battle = dynamic_cast<BattleScene*>(GameLogicTestAccess::pendingScene(logic));
    ASSERT_NE(battle, nullptr);
    ASSERT_NE(dynamic_cast<MissionCampaignStage*>(battle->missionStage), nullptr);
    EXPECT_TRUE(GameLogicTestAccess::inTransition(logic));
    EXPECT_EQ(effectsPlaying(MenuCampaignMissionDetails::kAlarmSound), 1);
    engine::Node* overlay =
        engine::Director::getInstance()->getRunningScene()->getChildByTag(GameLogic::kTransitionOverlayTag);
    ASSERT_NE(overlay, nullptr);
    EXPECT_EQ(overlay->getColor(), engine::Color3B(0, 0, 0));
    // Half the fade darkens the map, the other half shows the battle.
    frames(13);
    EXPECT_EQ(GameLogicTestAccess::pendingScene(logic), battle);
    frames(4);
    EXPECT_EQ(GameLogicTestAccess::currentScene(logic), battle);

    // The battle: every enemy sunk by the player.
    scene = battle;
    scene->retain();
    frames(2);
    // Sunk ships are deleted by the ship cache while the frames run: each is looked up by id.
    std::vector<int> enemies;
    for (const auto& state : stage()->getShipStates()) {
        if (state.ship->getTeam() == 1) {
            enemies.push_back(state.ship->getLocalID());
        }
    }
    for (int round = 0; round < 4 && !stage()->isFinished(); ++round) {
        for (int id : enemies) {
            Ship* ship = ShipCache::_instance ? ShipCache::_instance->getShipByID(id) : nullptr;
            if (ship && ship->isAlive()) {
                hitByTorpedo(ship, player(), ship->getTotalHealth() * 10.0f);
                frames(4);
            }
        }
    }
    for (int i = 0; i < kFramesToResults && !MenuResult::_instance; ++i) {
        frames(1);
    }
    ASSERT_NE(MenuResult::_instance, nullptr);
    const VariantMap results = MenuResult::_instance->getResults();
    EXPECT_TRUE(Helper::getMapBool(results, "victory"));
    EXPECT_EQ(Helper::getMapMap(results, "extra"),
              (VariantMap{{"nation", kNation}, {"chapter", kChapter}, {"mission", 1}}));
    frames(kFramesOfTransition);

    // The server confirms three stars (without achievements to add).
    LogCapture::expect("applyAchievements() -> achievements not found");
    const auto responses = GameServer::getInstance()->getResponses("campaignMissionCompleted");
    ASSERT_EQ(responses.size(), 1u);
    responses[0].callback(VariantMap{{"slot", 0},
                                     {"chapter", kChapter},
                                     {"mission", 1},
                                     {"progress", 3},
                                     {"shipID", kAccountShipID},
                                     {"gold", 6},
                                     {"steel", 40},
                                     {"fuel", 95},
                                     {"xp", 100},
                                     {"level", 1}});

    // The battle emptied the frame cache; the map's atlas is back for the next screen.
    addMapFrames();
    MenuResult::_instance->close();
    frames(kFramesOfTransition);
    auto* next = dynamic_cast<MenuCampaignMission*>(logic->getTopSceneLayer());
    ASSERT_NE(next, nullptr);
    EXPECT_EQ(next->getNation(), GamePlayer::getInstance()->getSlot() + 1);
    EXPECT_EQ(next->getChapter(), MissionCampaignStage::_lastChapter);
    EXPECT_EQ(next->getChapter(), kChapter);
    EXPECT_TRUE(showsStars(button(next, 1), 3));
    EXPECT_TRUE(button(next, 2)->isEnabled()) << "unlocked by the win";
    EXPECT_TRUE(button(next, 4)->isEnabled());
    EXPECT_FALSE(button(next, 3)->isEnabled()) << "its parent is still to be won";
}

} // namespace
