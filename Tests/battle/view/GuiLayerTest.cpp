#include "battle/view/GuiLayer.h"

#include "../HudMessages.h"
#include "LogCapture.h"
#include "RunningBattleFixture.h"
#include "battle/scene/GameControllerClient.h"
#include "battle/scene/GameControllerServer.h"
#include "battle/view/DeepPad.h"
#include "battle/view/GameCamera.h"
#include "battle/view/GuiBuffPad.h"
#include "battle/view/GuiHealthPad.h"
#include "battle/view/GuiTopInfo.h"
#include "battle/view/GuiWeaponPad.h"
#include "battle/view/RadarPad.h"
#include "battle/view/RudderPad.h"
#include "battle/view/UISignalLamp.h"
#include "battle/world/Ship.h"
#include "battle/world/ShipCache.h"
#include "battle/world/SpawnPoint.h"
#include "engine/ActionManager.h"
#include "engine/Director.h"
#include "engine/Label.h"
#include "engine/Layer.h"
#include "engine/SpriteFrame.h"
#include "engine/SpriteFrameCache.h"
#include "engine/Touch.h"
#include "foundation/GameLogic.h"
#include "foundation/LocalizationSystem.h"
#include "foundation/Options.h"
#include "missions/MissionStage.h"
#include "player/GamePlayer.h"
#include "server/GameServer.h"
#include "ui/ButtonChat.h"
#include "ui/ButtonSimple.h"
#include "ui/MenuLayoutBox.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <limits>
#include <string>
#include <vector>

namespace {

using engine::Vec2;

// The offline controller with the headings it was sent recorded.
class HeadingController : public GameControllerClient {
public:
    void setShipAngle(float angle) override { angles.push_back(angle); }
    std::vector<float> angles;
};

// A stage that notes the drawing layers it was asked to draw on.
class MarkingStage : public MissionStage {
public:
    explicit MarkingStage(BattleScene* owner) : MissionStage(owner) {}
    void drawOnGui(engine::DrawNode* drawNode) override { drawnOn.push_back(drawNode); }
    void aircraftDamaged(int, float, int) override {}
    void aircraftKilled(int, int) override {}
    std::vector<engine::DrawNode*> drawnOn;
};

class GuiLayerTest : public RunningBattleFixture {
protected:
    void SetUp() override {
        RunningBattleFixture::SetUp();
        // The radar's pictures are not in the test resources; without its ray there is
        // no radar.
        EXPECT_EQ(hud()->radarPad, nullptr);
        for (const char* frame : {"ui_radar_back.png", "ui_radar_ray.png"}) {
            engine::SpriteFrameCache::getInstance()->addSpriteFrame(
                engine::SpriteFrame::createWithTexture(nullptr, engine::Rect(0, 0, 160, 160)), frame);
        }
        hud()->createRadarPad();
        ASSERT_NE(hud()->radarPad, nullptr);
        hud()->optionChanged(Options::STORE_RADAR_RIGHT_SIDE);
    }

    GuiLayer* hud() { return scene->guiLayer; }

    Ship* playerShip() {
        Ship* ship = scene->createShip(101, 0, "Ajax", SpawnPoint(Vec2(0, 0), 0));
        scene->setPlayerShipID(ship->getLocalID());
        return ship;
    }

    static std::vector<std::string> rowTexts(engine::Node* ribbon) {
        std::vector<std::string> texts;
        for (engine::Node* child : ribbon->getChildren()) {
            if (auto* row = dynamic_cast<MenuLayoutBox*>(child)) {
                for (engine::Node* part : row->getChildren()) {
                    texts.push_back(static_cast<engine::Label*>(part)->getString());
                }
            }
        }
        return texts;
    }

    engine::Node* lastRibbon() { return hud()->getMessageList()->getChildren().back(); }
};

TEST_F(GuiLayerTest, VisibleAlertsStackDownFromTheTopInTheirOrder) {
    hud()->showAlert(GUI_ALERT_NO_FUEL, true);
    hud()->showAlert(GUI_ALERT_PROXIMITY, true);
    hud()->showAlert(GUI_ALERT_RETURN, true);
    const struct {
        int alert;
        float y;
    } stacked[] = {{GUI_ALERT_PROXIMITY, 720 - 60}, {GUI_ALERT_RETURN, 720 - 100}, {GUI_ALERT_NO_FUEL, 720 - 140}};
    for (const auto& row : stacked) {
        EXPECT_TRUE(hud()->getAlertLabel(row.alert)->isVisible()) << row.alert;
        EXPECT_FLOAT_EQ(hud()->getAlertLabel(row.alert)->getPositionY(), row.y) << row.alert;
        EXPECT_FLOAT_EQ(hud()->getAlertLabel(row.alert)->getPositionX(), 640.0f) << row.alert;
    }
    hud()->showAlert(GUI_ALERT_PROXIMITY, false);
    EXPECT_FLOAT_EQ(hud()->getAlertLabel(GUI_ALERT_RETURN)->getPositionY(), 720 - 60.0f);
    EXPECT_FLOAT_EQ(hud()->getAlertLabel(GUI_ALERT_NO_FUEL)->getPositionY(), 720 - 100.0f);
    EXPECT_EQ(GuiLayer::getAlertString(7), "UNKNOWN ALERT");
    EXPECT_EQ(hud()->getAlertLabel(GUI_ALERT_MINE)->getString(), "LS_ALERT_MINE_PROXIMITY");

    hud()->update(kFrame);
    for (int alert = 0; alert < GUI_ALERT_COUNT; ++alert) {
        EXPECT_FALSE(hud()->getAlertLabel(alert)->isVisible()) << "no player's ship, no alerts: " << alert;
    }
}

TEST_F(GuiLayerTest, NewMessagesAppearUnderTheTopPushOlderOnesUpAndFadeAfterTwoSeconds) {
    hud()->showScreenMessage("First", engine::Color3B(255, 0, 0), 20);
    engine::Node* first = lastRibbon();
    EXPECT_FLOAT_EQ(first->getPositionY(), 720 - 150.0f);
    step(1.0f);
    const std::string wide(300, 'W');
    hud()->showScreenMessage(wide, engine::Color3B(255, 255, 255), 20);
    engine::Node* second = lastRibbon();
    EXPECT_FLOAT_EQ(second->getPositionY(), 720 - 150.0f);
    EXPECT_FLOAT_EQ(first->getPositionY(), 720 - 150.0f + second->getContentSize().height);
    auto* label = static_cast<engine::Label*>(second->getChildren().front());
    EXPECT_FLOAT_EQ(label->getContentSize().width, 1280.0f - 200.0f) << "a wide message wraps";
    EXPECT_FLOAT_EQ(second->getContentSize().width, 1280.0f - 200.0f + 80.0f);
    const auto messages = hud_messages::screenMessages(hud());
    ASSERT_EQ(messages.size(), 2u);
    EXPECT_EQ(messages[0].text, "First");
    EXPECT_EQ(messages[0].colour, engine::Color3B(255, 0, 0));
    EXPECT_EQ(messages[0].size, 20);

    first->retain();
    second->retain();
    step(1.5f);
    EXPECT_EQ(first->getOpacity(), 127) << "fading over 1 s from 2 s after it came";
    EXPECT_EQ(second->getOpacity(), 255);
    step(0.6f);
    EXPECT_EQ(first->getParent(), nullptr);
    step(1.0f);
    EXPECT_EQ(second->getParent(), nullptr);
    first->release();
    second->release();
}

TEST_F(GuiLayerTest, AKillLineNamesTheKillerOnlyWhenThereIsOneOutsideRoyalBattles) {
    hud()->createKilledMessage(false, "Hood", "Bismarck", true);
    EXPECT_TRUE(hud()->getMessageList()->getChildren().empty());
    hud()->createKilledMessage(true, "Hood", "Bismarck", true);
    EXPECT_EQ(rowTexts(lastRibbon()),
              (std::vector<std::string>{"LS_MESS_ALLY_SHIP", "Hood", "LS_MESS_SUNK_BY", "Bismarck"}));
    hud()->createKilledMessage(true, "Tirpitz", "", false);
    EXPECT_EQ(rowTexts(lastRibbon()), (std::vector<std::string>{"LS_MESS_ENEMY_SHIP", "Tirpitz", "LS_MESS_SUNK"}));

    GameLogic::getInstance()->createGameController(1);
    auto* online = dynamic_cast<GameControllerServer*>(GameController::_instance);
    ASSERT_NE(online, nullptr);
    online->onlineBattleType = GameControllerServer::kBattleTypeRoyal;
    hud()->createKilledMessage(true, "Hood", "Bismarck", true);
    EXPECT_EQ(rowTexts(lastRibbon()), (std::vector<std::string>{"LS_MESS_ALLY_SHIP", "Hood", "LS_MESS_SUNK"}));
    GameLogic::getInstance()->deleteGameController();
}

TEST_F(GuiLayerTest, InARoyalBattleChatAndSignalLampStayHidden) {
    GameLogic::getInstance()->createGameController(1);
    auto* online = dynamic_cast<GameControllerServer*>(GameController::_instance);
    ASSERT_NE(online, nullptr);
    hud()->setVisibleUI(true);
    EXPECT_TRUE(hud()->signalLampButton->isVisible()) << "another online battle";
    online->onlineBattleType = GameControllerServer::kBattleTypeRoyal;
    hud()->setVisibleUI(false);
    hud()->setVisibleUI(true);
    EXPECT_FALSE(hud()->signalLampButton->isVisible());
    if (hud()->chatButton) {
        EXPECT_FALSE(hud()->chatButton->isVisible());
    }
    EXPECT_TRUE(hud()->rudderPad->isVisible());
    GameLogic::getInstance()->deleteGameController();
}

TEST_F(GuiLayerTest, TheRudderHeadingGoesToTheControllerOnlyWhileSteeringToAPoint) {
    Ship* ship = playerShip();
    HeadingController* controller = new HeadingController();
    hud()->update(kFrame);
    EXPECT_TRUE(controller->angles.empty()) << "an idle rudder sends nothing";

    // Steering to a point far ahead: the wheel is no longer idle.
    hud()->rudderPad->setTargetPoint(ship->getPosition() + ship->getDirection() * 1000.0f);
    ASSERT_FALSE(hud()->rudderPad->isIdle());
    hud()->rudderPad->setRotationTarget(-45.0f);
    hud()->update(kFrame);
    hud()->update(kFrame);
    // Every frame, in degrees; the wheel keeps the target within half a turn of the
    // ship's heading, so it may come a whole turn on.
    ASSERT_EQ(controller->angles.size(), 2u);
    for (float angle : controller->angles) {
        EXPECT_NEAR(std::fmod(angle + 720.0f, 360.0f), 45.0f, 1e-3f) << angle;
    }
    delete controller;
    hud()->update(kFrame);
    EXPECT_EQ(GameController::_instance, nullptr) << "no controller, nothing sent and nothing broken";
    EXPECT_FLOAT_EQ(hud()->rudderPad->getRotationCurrent(), -ship->getAngle() * 10.0f);
}

TEST_F(GuiLayerTest, AHeadingThatIsNoNumberIsNeverRelayed) {
    Ship* ship = playerShip();
    HeadingController* controller = new HeadingController();
    hud()->rudderPad->setTargetPoint(ship->getPosition() + ship->getDirection() * 1000.0f);
    hud()->rudderPad->setRotationTarget(std::numeric_limits<float>::quiet_NaN());
    hud()->update(kFrame);
    EXPECT_TRUE(controller->angles.empty());
    delete controller;
}

TEST_F(GuiLayerTest, ThePlayersShipShowsItsPadsTurnsTheWheelAndSchedulesTheStartVoice) {
    EXPECT_FALSE(hud()->healthPad->isVisible());
    EXPECT_FALSE(hud()->buffPad->isVisible());
    Ship* ship = scene->createShip(101, 0, "Ajax", SpawnPoint(Vec2(0, 0), 90));
    scene->setPlayerShipID(ship->getLocalID());
    EXPECT_TRUE(hud()->healthPad->isVisible());
    EXPECT_TRUE(hud()->buffPad->isVisible());
    EXPECT_TRUE(hud()->radarPad->isVisible());
    EXPECT_FLOAT_EQ(hud()->rudderPad->getRotationTarget(), -ship->getAngle() * 10.0f);
    EXPECT_FLOAT_EQ(hud()->rudderPad->getRotationCurrent(), -ship->getAngle() * 10.0f);
    EXPECT_TRUE(scene->isScheduled("BattleStartVoice"));
    hud()->setEngineState(GuiLayer::ENGINE_FULL_SPEED);
    EXPECT_EQ(hud()->enginePad->getState(), EnginePadSimple::ENGINE_FULL_SPEED);
    hud()->update(kFrame);
    EXPECT_FALSE(hud()->getAlertLabel(GUI_ALERT_NO_FUEL)->isVisible()) << "the ship has fuel";
    EXPECT_FLOAT_EQ(hud()->getHudTime(), kFrame);
}

TEST_F(GuiLayerTest, AtAMapEdgeThePadsTurnTransparentOnlyWhenTheOptionIsOn) {
    playerShip();
    Options* options = Options::GetInstance();
    GameCamera* camera = scene->camera;
    camera->setWorldBounds(engine::Rect(-4096, -4096, 8192, 8192));
    const auto toEdge = [&]() {
        camera->setDesiredPosition(Vec2(-5000, 0));
        camera->isDragging = true;
        camera->update(kFrame);
        hud()->update(kFrame);
    };
    const auto toMiddle = [&]() {
        camera->setDesiredPosition(Vec2(0, 0));
        camera->update(kFrame);
        hud()->update(kFrame);
    };
    options->SetOption(Options::STORE_TRANSPARENT_AT_EDGES, false);
    toEdge();
    ASSERT_TRUE(camera->getBounceEdges());
    EXPECT_FALSE(hud()->isTransparentUI());
    EXPECT_FALSE(hud()->rudderPad->isTransparent());
    toMiddle();

    options->SetOption(Options::STORE_TRANSPARENT_AT_EDGES, true);
    toEdge();
    EXPECT_TRUE(hud()->rudderPad->isTransparent());
    EXPECT_TRUE(hud()->radarPad->isTransparent());
    EXPECT_TRUE(hud()->weaponPad->isTransparent());
    toMiddle();
    EXPECT_FALSE(hud()->rudderPad->isTransparent());

    hud()->toggleTransparentUI();
    toEdge();
    toMiddle();
    EXPECT_TRUE(hud()->rudderPad->isTransparent()) << "an explicit transparency stays";
}

TEST_F(GuiLayerTest, AWatchOnlyHudHasNoPads) {
    GuiLayer* watching = GuiLayer::create(scene, true);
    ASSERT_NE(watching, nullptr);
    EXPECT_EQ(watching->rudderPad, nullptr);
    EXPECT_EQ(watching->enginePad, nullptr);
    EXPECT_EQ(watching->radarPad, nullptr);
    EXPECT_EQ(watching->weaponPad, nullptr);
    EXPECT_EQ(watching->topInfo, nullptr);
    EXPECT_EQ(watching->chatButton, nullptr);
    EXPECT_EQ(watching->optionsButton, nullptr);
    playerShip();
    watching->updatePlayerShip();
    EXPECT_TRUE(watching->healthPad->isVisible());
}

TEST_F(GuiLayerTest, TheCameraFollowsTheOptionAndTheSignalLampOpensOnce) {
    Ship* ship = playerShip();
    Options* options = Options::GetInstance();
    options->GetOption(Options::STORE_FREE_CAMERA) = Variant(true);
    hud()->optionChanged(Options::STORE_FREE_CAMERA);
    EXPECT_FALSE(scene->camera->isAttachedToShip());
    options->GetOption(Options::STORE_FREE_CAMERA) = Variant(false);
    hud()->optionChanged(Options::STORE_FREE_CAMERA);
    EXPECT_EQ(scene->camera->getAttachedShipID(), ship->getLocalID());

    options->GetOption(Options::STORE_RADAR_RIGHT_SIDE) = Variant(true);
    hud()->optionChanged(Options::STORE_RADAR_RIGHT_SIDE);
    EXPECT_EQ(hud()->radarPad->getPosition(), Vec2(1280 - 290, 720 - 80));
    EXPECT_EQ(hud()->signalLampButton->getPosition(), Vec2(50, 720 - 140));

    hud()->btnSignalLampTapped(nullptr);
    hud()->btnSignalLampTapped(nullptr);
    int lamps = 0;
    for (engine::Node* child : hud()->getChildren()) {
        lamps += dynamic_cast<UISignalLamp*>(child) ? 1 : 0;
    }
    EXPECT_EQ(lamps, 1);
    EXPECT_NE(hud()->getChildByName("SignalLamp"), nullptr);
}

TEST_F(GuiLayerTest, AMissingRibbonFrameReloadsTheBattleAtlasOnce) {
    LogCapture log;
    hud()->showScreenMessage("Hello", engine::Color3B(255, 255, 255), 18);
    const auto lines = log.lines();
    EXPECT_EQ(std::count(lines.begin(), lines.end(),
                         "SpriteFrameCache::addSpriteFramesWithFile() -> file not found [menu/ui_battle.plist]"),
              1);
    EXPECT_EQ(hud_messages::screenMessages(hud()).size(), 1u) << "the message shows all the same";
}

TEST_F(GuiLayerTest, TheHudFadesFromWhiteAtTheStartAndCanFadeBackIn) {
    engine::LayerColor* fade = hud()->getFadeLayer();
    EXPECT_TRUE(fade->isVisible());
    step(1.1f);
    EXPECT_FALSE(fade->isVisible());
    hud()->guiFadeIn(2.0f);
    EXPECT_TRUE(fade->isVisible());
    step(1.0f);
    EXPECT_EQ(fade->getOpacity(), 127);
}

} // namespace

TEST_F(GuiLayerTest, EveryFrameTheMissionStageDrawsOnTheDrawingLayer) {
    hud()->update(kFrame);
    auto* stage = new MarkingStage(scene);
    scene->missionStage = stage;
    hud()->update(kFrame);
    hud()->update(kFrame);
    EXPECT_EQ(stage->drawnOn, (std::vector<engine::DrawNode*>{hud()->getDrawLayer(), hud()->getDrawLayer()}));
}

TEST_F(GuiLayerTest, TheTopBarShowsTheOnlineRoleAndCountsTheTeamsWarships) {
    playerShip();
    engine::Label* mode = hud()->topInfo->getModeLabel();
    ASSERT_NE(mode, nullptr);
    EXPECT_FALSE(mode->isVisible()) << "offline there is no role";
    GameLogic::getInstance()->createGameController(1);
    auto* online = dynamic_cast<GameControllerServer*>(GameController::_instance);
    ASSERT_NE(online, nullptr);
    hud()->updatePlayerShip();
    EXPECT_FALSE(mode->isVisible()) << "another online battle";
    online->onlineBattleType = GameControllerServer::kBattleTypeOffenseDefense;
    const struct {
        int battleTeam;
        const char* key;
    } roles[] = {{0, "LS_ONLINE_BATTLE_OFFENSE_MODE"}, {1, "LS_ONLINE_BATTLE_DEFENSE_MODE"}};
    for (const auto& role : roles) {
        GamePlayer::getInstance()->setBattleTeam(role.battleTeam);
        hud()->updatePlayerShip();
        EXPECT_TRUE(mode->isVisible()) << role.battleTeam;
        EXPECT_EQ(mode->getString(), LocalizationSystem::getInstance()->getLocalizedString(role.key))
            << role.battleTeam;
    }
    GamePlayer::getInstance()->setBattleTeam(0);
    GameLogic::getInstance()->deleteGameController();

    EXPECT_EQ(hud()->topInfo->getTeamShips(), -1);
    scene->createShip(101, 1, "Hood", SpawnPoint(Vec2(300, 0), 0));
    Ship* sunk = scene->createShip(101, 1, "Repulse", SpawnPoint(Vec2(600, 0), 0));
    sunk->setEnabled(false);
    hud()->playerTeamChanged();
    EXPECT_EQ(hud()->topInfo->getTeamShips(), 1);
    EXPECT_EQ(hud()->topInfo->getEnemyShips(), 1) << "a sunk ship is not counted";
}

TEST_F(GuiLayerTest, InAnOnlineBattleTheLagLabelShowsTheServersLastLag) {
    GameServer::getInstance()->_lastLag = 80;
    hud()->update(kFrame);
    EXPECT_EQ(hud()->getLagLabel()->getString(), "") << "offline";
    GameLogic::getInstance()->createGameController(1);
    hud()->update(kFrame);
    EXPECT_EQ(hud()->getLagLabel()->getString(), "(80)");
    GameServer::getInstance()->_lastLag = 120;
    hud()->update(kFrame);
    EXPECT_EQ(hud()->getLagLabel()->getString(), "(120)");
    GameLogic::getInstance()->deleteGameController();
    GameServer::getInstance()->_lastLag = 0;
}

TEST_F(GuiLayerTest, ATouchFindsTheShipUnderItAndATransparentPadLetsItThrough) {
    openSea();
    hud()->update(kFrame);
    Ship* ship = playerShip();
    const Vec2 onShip = scene->camera->worldToScreen(ship->getPosition());
    engine::Touch* touch = engine::Touch::create(0, onShip, Vec2(onShip.x, 720.0f - onShip.y));
    EXPECT_EQ(hud()->getShipTouched(touch), ship->getLocalID());
    const Vec2 onSea = onShip + Vec2(400.0f, 0.0f);
    EXPECT_EQ(hud()->getShipTouched(engine::Touch::create(1, onSea, Vec2(onSea.x, 720.0f - onSea.y))), -1);
    EXPECT_EQ(hud()->getShipTouched(nullptr), -1);

    // The engine pad over the ship: opaque it takes the touch, transparent it leaves
    // it to the battlefield.
    hud()->enginePad->setPosition(hud()->enginePad->getParent()->convertToNodeSpace(onShip));
    EXPECT_TRUE(hud()->enginePad->onTouchBegan(touch, nullptr));
    hud()->enginePad->onTouchCancelled(touch, nullptr);
    hud()->enginePad->setTransparent(true);
    EXPECT_FALSE(hud()->enginePad->onTouchBegan(touch, nullptr));
}

TEST_F(GuiLayerTest, ASubmarinesWeaponPadHoldsTheDepthPad) {
    EXPECT_FALSE(hud()->weaponPad->isVisible()) << "no ship yet";
    playerShip();
    EXPECT_TRUE(hud()->weaponPad->isVisible());
    EXPECT_EQ(hud()->weaponPad->getDeepPad(), nullptr) << "a surface ship";
    Ship* submarine = scene->createShip(1006, 0, "Upholder", SpawnPoint(Vec2(0, 300), 0));
    ASSERT_TRUE(submarine->isSubmarine());
    // The depth pad's bubble picture is not in the test resources.
    LogCapture::expect("Sprite::initWithSpriteFrameName() -> frame not found [menu_bubble_20.png]");
    scene->setPlayerShipID(submarine->getLocalID());
    EXPECT_EQ(hud()->weaponPad->getShipID(), submarine->getLocalID());
    ASSERT_NE(hud()->weaponPad->getDeepPad(), nullptr);
    EXPECT_EQ(hud()->weaponPad->getDeepPad()->getParent(), hud()->weaponPad);
}
