/*
 * Checks the battle HUD together with the scene, camera, controller and pads it works with. Most
 * tests change the world or an option, run an update and read the state of the HUD's nodes. The
 * later touch tests send fingers in through the engine's view, so a touch travels the whole way to
 * the HUD, which turns it into a pan, a pinch, an aiming point or a steering order. Several tests
 * also swap the one global GameController or write to singletons such as Options, GamePlayer and
 * GameServer, state that does not belong to the HUD under test.
 */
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
#include "battle/view/UIWeaponButton.h"
#include "battle/world/Ship.h"
#include "battle/world/ShipCache.h"
#include "battle/world/SpawnPoint.h"
#include "engine/ActionManager.h"
#include "engine/Director.h"
#include "engine/GLView.h"
#include "engine/Label.h"
#include "engine/Layer.h"
#include "engine/Sprite.h"
#include "engine/SpriteFrame.h"
#include "engine/SpriteFrameCache.h"
#include "engine/Touch.h"
#include "foundation/EWeaponClass.h"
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
    // The remaining hooks are left empty, so drawing calls are the one thing this stage records.
    void aircraftDamaged(int, float, int) override {}
    void aircraftKilled(int, int) override {}
    void shipHit(int, int, int, float) override {}
    void shipKilled(int, int, int, bool) override {}
    void shipUsedArmament(int, int) override {}
    void doGameFinish(bool, const std::string&) override {}
    std::vector<engine::DrawNode*> drawnOn;
};

// Runs each test on the scene's own HUD, with a radar added that the test resources alone would
// not give it. No player's ship exists yet after SetUp(); tests that need one call playerShip() or
// create their own.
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
        // The HUD was built before these frames were in the cache, so the radar has to be made
        // again by hand.
        hud()->createRadarPad();
        ASSERT_NE(hud()->radarPad, nullptr);
        // Repeats the option's change for the new radar, since this is the call that puts the
        // radar and the signal lamp in their places.
        hud()->optionChanged(Options::STORE_RADAR_RIGHT_SIDE);
    }

    GuiLayer* hud() { return scene->guiLayer; }

    // Makes a ship of team 0 at the world origin and hands it to the scene as the player's.
    // setPlayerShipID() also brings the HUD up to date, so the pads show without an update in
    // between.
    Ship* playerShip() {
        Ship* ship = scene->createShip(101, 0, "Ajax", SpawnPoint(Vec2(0, 0), 0));
        scene->setPlayerShipID(ship->getLocalID());
        return ship;
    }

    // Collects the label texts of a ribbon in child order. Children that are not layout boxes are
    // passed over, but each part inside a row is cast to Label unchecked, so this suits text rows
    // alone.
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

    // The newest message is the last child. The list must not be empty, because back() has nothing
    // to return then.
    engine::Node* lastRibbon() { return hud()->getMessageList()->getChildren().back(); }
};

TEST_F(GuiLayerTest, VisibleAlertsStackDownFromTheTopInTheirOrder) {
    // The alerts are raised in another order than the one expected below, so a stack that merely
    // followed the calls would fail.
    hud()->showAlert(GUI_ALERT_NO_FUEL, true);
    hud()->showAlert(GUI_ALERT_PROXIMITY, true);
    hud()->showAlert(GUI_ALERT_RETURN, true);
    // The first row lies 60 points under the top of the 720 point screen and each further one 40
    // lower: 660, 620, 580.
    const struct {
        int alert;
        float y;
    } stacked[] = {{GUI_ALERT_PROXIMITY, 720 - 60}, {GUI_ALERT_RETURN, 720 - 100}, {GUI_ALERT_NO_FUEL, 720 - 140}};
    for (const auto& row : stacked) {
        EXPECT_TRUE(hud()->getAlertLabel(row.alert)->isVisible()) << row.alert;
        EXPECT_FLOAT_EQ(hud()->getAlertLabel(row.alert)->getPositionY(), row.y) << row.alert;
        EXPECT_FLOAT_EQ(hud()->getAlertLabel(row.alert)->getPositionX(), 640.0f) << row.alert;
    }
    // Hiding the top alert closes the gap: the return alert moves from 620 to 660 and the fuel
    // alert from 580 to 620.
    hud()->showAlert(GUI_ALERT_PROXIMITY, false);
    EXPECT_FLOAT_EQ(hud()->getAlertLabel(GUI_ALERT_RETURN)->getPositionY(), 720 - 60.0f);
    EXPECT_FLOAT_EQ(hud()->getAlertLabel(GUI_ALERT_NO_FUEL)->getPositionY(), 720 - 100.0f);
    EXPECT_EQ(GuiLayer::getAlertString(7), "UNKNOWN ALERT");
    EXPECT_EQ(hud()->getAlertLabel(GUI_ALERT_MINE)->getString(), "LS_ALERT_MINE_PROXIMITY");

    // An update decides afresh which alerts show, so the ones raised by hand above do not outlast
    // it.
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
    // 300 wide letters exceed the 1080 points (1280 - 200) a message may fill, which forces the
    // wrap; the ribbon around it is 80 wider, 1160.
    const std::string wide(300, 'W');
    hud()->showScreenMessage(wide, engine::Color3B(255, 255, 255), 20);
    engine::Node* second = lastRibbon();
    EXPECT_FLOAT_EQ(second->getPositionY(), 720 - 150.0f);
    // The older message rises by the height of the new ribbon, which is taller than one line here
    // because the text wraps.
    EXPECT_FLOAT_EQ(first->getPositionY(), 720 - 150.0f + second->getContentSize().height);
    auto* label = static_cast<engine::Label*>(second->getChildren().front());
    EXPECT_FLOAT_EQ(label->getContentSize().width, 1280.0f - 200.0f) << "a wide message wraps";
    EXPECT_FLOAT_EQ(second->getContentSize().width, 1280.0f - 200.0f + 80.0f);
    const auto messages = hud_messages::screenMessages(hud());
    ASSERT_EQ(messages.size(), 2u);
    EXPECT_EQ(messages[0].text, "First");
    EXPECT_EQ(messages[0].colour, engine::Color3B(255, 0, 0));
    EXPECT_EQ(messages[0].size, 20);

    // A faded message is taken off its parent, which may drop the last reference to it. Holding
    // both nodes keeps getParent() valid below; the two releases at the end balance this.
    first->retain();
    second->retain();
    // The first message is now 1 + 1.5 = 2.5 s old, halfway through its fade: 255 * 0.5 gives 127.
    // The second is 1.5 s old and not fading yet.
    step(1.5f);
    EXPECT_EQ(first->getOpacity(), 127) << "fading over 1 s from 2 s after it came";
    EXPECT_EQ(second->getOpacity(), 255);
    // Now 3.1 s and 2.1 s old: the first is past its 2 s of showing and 1 s of fading, and the
    // second follows after one more second.
    step(0.6f);
    EXPECT_EQ(first->getParent(), nullptr);
    step(1.0f);
    EXPECT_EQ(second->getParent(), nullptr);
    first->release();
    second->release();
}

TEST_F(GuiLayerTest, AKillLineNamesTheKillerOnlyWhenThereIsOneOutsideRoyalBattles) {
    // With the first argument false no line is made at all, whatever the names are.
    hud()->createKilledMessage(false, "Hood", "Bismarck", true);
    EXPECT_TRUE(hud()->getMessageList()->getChildren().empty());
    hud()->createKilledMessage(true, "Hood", "Bismarck", true);
    EXPECT_EQ(rowTexts(lastRibbon()),
              (std::vector<std::string>{"LS_MESS_ALLY_SHIP", "Hood", "LS_MESS_SUNK_BY", "Bismarck"}));
    // An empty killer's name drops the last part and changes the wording from sunk by to sunk. The
    // final argument picks the ally or the enemy prefix.
    hud()->createKilledMessage(true, "Tirpitz", "", false);
    EXPECT_EQ(rowTexts(lastRibbon()), (std::vector<std::string>{"LS_MESS_ENEMY_SHIP", "Tirpitz", "LS_MESS_SUNK"}));

    // Type 1 installs a GameControllerServer as the global instance, which the cast confirms
    // before its battle type is set.
    GameLogic::getInstance()->createGameController(1);
    auto* online = dynamic_cast<GameControllerServer*>(GameController::_instance);
    ASSERT_NE(online, nullptr);
    online->onlineBattleType = GameControllerServer::kBattleTypeRoyal;
    // The same arguments as in the second call above, so the missing killer comes from the battle
    // type alone.
    hud()->createKilledMessage(true, "Hood", "Bismarck", true);
    EXPECT_EQ(rowTexts(lastRibbon()), (std::vector<std::string>{"LS_MESS_ALLY_SHIP", "Hood", "LS_MESS_SUNK"}));
    // The controller is global and would otherwise keep the game online beyond this test.
    GameLogic::getInstance()->deleteGameController();
}

TEST_F(GuiLayerTest, InARoyalBattleChatAndSignalLampStayHidden) {
    GameLogic::getInstance()->createGameController(1);
    auto* online = dynamic_cast<GameControllerServer*>(GameController::_instance);
    ASSERT_NE(online, nullptr);
    hud()->setVisibleUI(true);
    EXPECT_TRUE(hud()->signalLampButton->isVisible()) << "another online battle";
    online->onlineBattleType = GameControllerServer::kBattleTypeRoyal;
    // The battle type changed after the UI was shown, so it is hidden and shown once more to apply
    // the rule for royal battles.
    hud()->setVisibleUI(false);
    hud()->setVisibleUI(true);
    EXPECT_FALSE(hud()->signalLampButton->isVisible());
    if (hud()->chatButton) {
        EXPECT_FALSE(hud()->chatButton->isVisible());
    }
    // Shows that the UI did come back, so the hidden lamp above is not just a HUD that stayed off.
    EXPECT_TRUE(hud()->rudderPad->isVisible());
    GameLogic::getInstance()->deleteGameController();
}

TEST_F(GuiLayerTest, TheRudderHeadingGoesToTheControllerOnlyWhileSteeringToAPoint) {
    Ship* ship = playerShip();
    // Making the controller is enough to install it: nothing passes it to the HUD, which finds it
    // through GameController::_instance. Deleting it empties that pointer again, as checked
    // further down.
    HeadingController* controller = new HeadingController();
    hud()->update(kFrame);
    EXPECT_TRUE(controller->angles.empty()) << "an idle rudder sends nothing";

    // Steering to a point far ahead: the wheel is no longer idle.
    hud()->rudderPad->setTargetPoint(ship->getPosition() + ship->getDirection() * 1000.0f);
    // A precondition: an idle wheel sends nothing, so without this the checks below could fail for
    // the wrong reason.
    ASSERT_FALSE(hud()->rudderPad->isIdle());
    // The wheel turns against the heading, so a target of -45 reaches the controller as 45.
    hud()->rudderPad->setRotationTarget(-45.0f);
    hud()->update(kFrame);
    hud()->update(kFrame);
    // Every frame, in degrees; the wheel keeps the target within half a turn of the
    // ship's heading, so it may come a whole turn on.
    ASSERT_EQ(controller->angles.size(), 2u);
    for (float angle : controller->angles) {
        // Adding two turns before fmod makes a negative angle positive and folds whole turns away:
        // 405 becomes 1125 and -315 becomes 405, and both leave 45.
        EXPECT_NEAR(std::fmod(angle + 720.0f, 360.0f), 45.0f, 1e-3f) << angle;
    }
    delete controller;
    hud()->update(kFrame);
    EXPECT_EQ(GameController::_instance, nullptr) << "no controller, nothing sent and nothing broken";
    // The wheel goes on following the ship without a controller: its current rotation is ten times
    // the ship's angle with the sign reversed.
    EXPECT_FLOAT_EQ(hud()->rudderPad->getRotationCurrent(), -ship->getAngle() * 10.0f);
}

TEST_F(GuiLayerTest, AHeadingThatIsNoNumberIsNeverRelayed) {
    Ship* ship = playerShip();
    HeadingController* controller = new HeadingController();
    hud()->rudderPad->setTargetPoint(ship->getPosition() + ship->getDirection() * 1000.0f);
    // The steering is set up as in the test before, where each update sends a heading, so the
    // empty record is down to the target being no number.
    hud()->rudderPad->setRotationTarget(std::numeric_limits<float>::quiet_NaN());
    hud()->update(kFrame);
    EXPECT_TRUE(controller->angles.empty());
    delete controller;
}

TEST_F(GuiLayerTest, ThePlayersShipShowsItsPadsTurnsTheWheelAndSchedulesTheStartVoice) {
    EXPECT_FALSE(hud()->healthPad->isVisible());
    EXPECT_FALSE(hud()->buffPad->isVisible());
    // Spawned with a heading of 90 instead of playerShip()'s 0, so a wheel that simply stayed at
    // zero would not pass.
    Ship* ship = scene->createShip(101, 0, "Ajax", SpawnPoint(Vec2(0, 0), 90));
    scene->setPlayerShipID(ship->getLocalID());
    EXPECT_TRUE(hud()->healthPad->isVisible());
    EXPECT_TRUE(hud()->buffPad->isVisible());
    EXPECT_TRUE(hud()->radarPad->isVisible());
    EXPECT_FLOAT_EQ(hud()->rudderPad->getRotationTarget(), -ship->getAngle() * 10.0f);
    // Target and current rotation are both set at once, so the wheel does not have to spin round
    // to the new ship's heading.
    EXPECT_FLOAT_EQ(hud()->rudderPad->getRotationCurrent(), -ship->getAngle() * 10.0f);
    EXPECT_TRUE(scene->isScheduled("BattleStartVoice"));
    hud()->setEngineState(GuiLayer::ENGINE_FULL_SPEED);
    EXPECT_EQ(hud()->enginePad->getState(), EnginePadSimple::ENGINE_FULL_SPEED);
    hud()->update(kFrame);
    EXPECT_FALSE(hud()->getAlertLabel(GUI_ALERT_NO_FUEL)->isVisible()) << "the ship has fuel";
    // This is the HUD's first update in the test, so its clock shows exactly one frame.
    EXPECT_FLOAT_EQ(hud()->getHudTime(), kFrame);
}

TEST_F(GuiLayerTest, AtAMapEdgeThePadsTurnTransparentOnlyWhenTheOptionIsOn) {
    playerShip();
    Options* options = Options::GetInstance();
    GameCamera* camera = scene->camera;
    camera->setWorldBounds(engine::Rect(-4096, -4096, 8192, 8192));
    // -5000 lies 904 units beyond the left bound at -4096. The camera is updated first so that the
    // HUD's update sees the new edge state.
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
    // Confirms that the camera really is at an edge; otherwise the opaque pads below would prove
    // nothing about the option.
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

    // Switched on in the middle of the map, then carried to an edge and back: leaving the edge
    // must undo just the transparency that the edge brought.
    hud()->toggleTransparentUI();
    toEdge();
    toMiddle();
    EXPECT_TRUE(hud()->rudderPad->isTransparent()) << "an explicit transparency stays";
}

TEST_F(GuiLayerTest, AWatchOnlyHudHasNoPads) {
    // A second HUD on the same scene; scene->guiLayer is still the fixture's. That is why
    // updatePlayerShip() is called on this one by hand once there is a player's ship.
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
    // Writes through the reference that GetOption() returns, then reports the change to the HUD
    // directly, so the test rests on optionChanged() alone.
    options->GetOption(Options::STORE_FREE_CAMERA) = Variant(true);
    hud()->optionChanged(Options::STORE_FREE_CAMERA);
    EXPECT_FALSE(scene->camera->isAttachedToShip());
    options->GetOption(Options::STORE_FREE_CAMERA) = Variant(false);
    hud()->optionChanged(Options::STORE_FREE_CAMERA);
    EXPECT_EQ(scene->camera->getAttachedShipID(), ship->getLocalID());

    options->GetOption(Options::STORE_RADAR_RIGHT_SIDE) = Variant(true);
    hud()->optionChanged(Options::STORE_RADAR_RIGHT_SIDE);
    // With the option on, the radar goes to x 990 near the right side and the lamp button to the
    // left edge at x 50.
    EXPECT_EQ(hud()->radarPad->getPosition(), Vec2(1280 - 290, 720 - 80));
    EXPECT_EQ(hud()->signalLampButton->getPosition(), Vec2(50, 720 - 140));

    // The second tap comes while the lamp is open and must not add another. The lamps are counted
    // by type among the HUD's direct children.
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
    // The ribbon's frame is not in the cache, so the HUD tries to load the atlas. That file is
    // absent from the test resources, and each try leaves one log line to count.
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
    // A little more than the opening fade takes, so the white layer has finished and hidden
    // itself.
    step(1.1f);
    EXPECT_FALSE(fade->isVisible());
    hud()->guiFadeIn(2.0f);
    EXPECT_TRUE(fade->isVisible());
    // Half of the 2 s fade has passed, which leaves half the opacity: 255 * 0.5 gives 127.
    step(1.0f);
    EXPECT_EQ(fade->getOpacity(), 127);
}

} // namespace

TEST_F(GuiLayerTest, EveryFrameTheMissionStageDrawsOnTheDrawingLayer) {
    // This update runs before the marking stage is in place and leaves no entry, so the two
    // updates after it account for the two expected.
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
    // The label is worked out again in updatePlayerShip(), so the test calls it after each change
    // of controller, battle type or team.
    hud()->updatePlayerShip();
    EXPECT_FALSE(mode->isVisible()) << "another online battle";
    online->onlineBattleType = GameControllerServer::kBattleTypeOffenseDefense;
    const struct {
        int battleTeam;
        const char* key;
    } roles[] = {{0, "LS_ONLINE_BATTLE_OFFENSE_MODE"}, {1, "LS_ONLINE_BATTLE_DEFENSE_MODE"}};
    // The player's battle team picks the role: 0 attacks and 1 defends.
    for (const auto& role : roles) {
        GamePlayer::getInstance()->setBattleTeam(role.battleTeam);
        hud()->updatePlayerShip();
        EXPECT_TRUE(mode->isVisible()) << role.battleTeam;
        EXPECT_EQ(mode->getString(), LocalizationSystem::getInstance()->getLocalizedString(role.key))
            << role.battleTeam;
    }
    // GamePlayer is a singleton, so the team is put back to 0 once the roles are checked.
    GamePlayer::getInstance()->setBattleTeam(0);
    GameLogic::getInstance()->deleteGameController();

    // -1 stands until the first count, even though a player's ship is already there.
    EXPECT_EQ(hud()->topInfo->getTeamShips(), -1);
    scene->createShip(101, 1, "Hood", SpawnPoint(Vec2(300, 0), 0));
    Ship* sunk = scene->createShip(101, 1, "Repulse", SpawnPoint(Vec2(600, 0), 0));
    sunk->setEnabled(false);
    // Triggers the count: the player's ship on one side, Hood on the other, and Repulse left out
    // because it is disabled.
    hud()->playerTeamChanged();
    EXPECT_EQ(hud()->topInfo->getTeamShips(), 1);
    EXPECT_EQ(hud()->topInfo->getEnemyShips(), 1) << "a sunk ship is not counted";
}

TEST_F(GuiLayerTest, InAnOnlineBattleTheLagLabelShowsTheServersLastLag) {
    // Set before the offline check, so the empty label there comes from being offline and not from
    // a lag of zero.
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
    // The same spot is given twice, with y measured from the bottom and from the top: 720 - y
    // turns one into the other.
    engine::Touch* touch = engine::Touch::create(0, onShip, Vec2(onShip.x, 720.0f - onShip.y));
    EXPECT_EQ(hud()->getShipTouched(touch), ship->getLocalID());
    // 400 points to the side is clear of the ship, and a touch there finds no ship and gives -1,
    // as a null touch does.
    const Vec2 onSea = onShip + Vec2(400.0f, 0.0f);
    EXPECT_EQ(hud()->getShipTouched(engine::Touch::create(1, onSea, Vec2(onSea.x, 720.0f - onSea.y))), -1);
    EXPECT_EQ(hud()->getShipTouched(nullptr), -1);

    // The engine pad over the ship: opaque it takes the touch, transparent it leaves
    // it to the battlefield.
    hud()->enginePad->setPosition(hud()->enginePad->getParent()->convertToNodeSpace(onShip));
    EXPECT_TRUE(hud()->enginePad->onTouchBegan(touch, nullptr));
    // Ends the first touch, so the pad is not still holding it when the same touch is offered
    // again.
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
    EXPECT_EQ(hud()->weaponPad->getDeepPad()->getParent(), hud()->weaponPad->getWeaponBox());
}

// ---- The battlefield's touches, injected through the view as the platform sends
// them (frame pixels, origin upper left, on the 1280 x 720 window).

namespace {

// A weapon button of a given class that notes the points it was told to aim at.
class AimRecordingButton : public UIWeaponButton {
public:
    EWeaponClass getWeaponClass() const override { return weaponClass; }
    // The base class is not called, so an aimed point is noted here and has no further effect on
    // the button.
    void setTargetPoint(const Vec2& worldPoint) override { points.push_back(worldPoint); }
    EWeaponClass weaponClass = WEAPON_CLASS_PRIMARY_GUN;
    std::vector<Vec2> points;
};

// Sends one finger through the view's handler for the given phase. Test points have y going up,
// the platform's go down, so y is flipped: (940, 420) is sent as (940, 300). The handlers take
// arrays, and the addresses of single values serve as arrays of one.
void finger(void (engine::GLView::*phase)(int, const int[], const float[], const float[]), int id, const Vec2& at) {
    float x = at.x;
    float y = 720.0f - at.y;
    (engine::Director::getInstance()->getOpenGLView()->*phase)(1, &id, &x, &y);
}
void down(int id, const Vec2& at) { finger(&engine::GLView::handleTouchesBegin, id, at); }
void move(int id, const Vec2& at) { finger(&engine::GLView::handleTouchesMove, id, at); }
void up(int id, const Vec2& at) { finger(&engine::GLView::handleTouchesEnd, id, at); }
// Runs whole engine frames of 0.05 s, so 0.25 s makes 5 and 1.2 s makes 24. Rounding matters: a
// quotient just under a whole number would lose a frame if it were cut off.
void frames(float seconds) {
    for (int i = 0; i < static_cast<int>(std::lround(seconds / 0.05f)); ++i) {
        engine::Director::getInstance()->mainLoop(0.05f);
    }
}

// Aiming clicks; the sound is not in the test resources.
const char* const kAimSoundLine = "preloadSound() -> file 'sounds/ui/2_pointed.ogg' not found";

// Where taps land: open sea to the right of the screen's centre.
const Vec2 kSea(940.0f, 420.0f);

} // namespace

namespace {

// A player's ship of `serial` at the world origin, under the screen's centre, with a
// recording button of `weapon` selected on the weapon pad.
AimRecordingButton* touchBattle(BattleScene* scene, int serial, EWeaponClass weapon) {
    // Registered here because a tap in any test built on this helper may play the aiming click.
    LogCapture::expect(kAimSoundLine);
    // The button's frames have to be in the cache before the button is created.
    for (const char* frame : {"ui_weapon_off.png", "ui_weapon_on.png", "ui_weapon_bar.png"}) {
        engine::SpriteFrameCache::getInstance()->addSpriteFrame(
            engine::SpriteFrame::createWithTexture(nullptr, engine::Rect(0, 0, 100, 100)), frame);
    }
    Ship* ship = scene->createShip(serial, 0, "Ajax", SpawnPoint(Vec2(0, 0), 0));
    scene->setPlayerShipID(ship->getLocalID());
    scene->camera->setWorldBounds(engine::Rect(-4096, -4096, 8192, 8192));
    scene->camera->setDesiredPosition(Vec2(0, 0));
    auto* button = UIWeaponButton::create<AimRecordingButton>(scene);
    button->weaponClass = weapon;
    // The pad holds the button as a child, so callers get a plain pointer that they must not
    // delete. It is added before it is selected, and its weapon class is set before both.
    scene->guiLayer->weaponPad->addChild(button);
    scene->guiLayer->weaponPad->touchWeapon(button);
    return button;
}

// Lets the player's ship run into a ship just ahead of it, which sets its contact bits.
void blockAhead(BattleScene* scene, Ship* ship) {
    Ship* other = scene->createShip(1001, 1, "Wall", SpawnPoint(ship->getPosition(), 0));
    // Puts the other ship's centre 5 units past half the player's length, straight ahead and on
    // the same heading.
    other->setWorldPosition(ship->getPosition() + ship->getDirection() * (ship->getLength() / 2.0f + 5.0f));
    other->setAngle(ship->getAngle());
    // The state travels as whole numbers, here with position and health in hundredths and the
    // angles and top speed in thousandths: 1000 hit points become 100000.
    VariantMap sync{{"x", Variant(static_cast<int>(std::lround(ship->getPosition().x * 100.0f)))},
                    {"y", Variant(static_cast<int>(std::lround(ship->getPosition().y * 100.0f)))},
                    {"angle", Variant(static_cast<int>(std::lround(ship->getAngle() * 1000.0f)))},
                    {"desiredAngle", Variant(static_cast<int>(std::lround(ship->getAngle() * 1000.0f)))},
                    {"power", Variant(100)},
                    {"speed", Variant(20000)},
                    {"health", Variant(static_cast<int>(std::lround(ship->getHealth() * 100.0f)))},
                    {"maxSpeed", Variant(static_cast<int>(std::lround(ship->getMaxSpeed() * 1000.0f)))}};
    ship->updateSyncState(sync);
    ship->applySyncState();
    // Moving the ship for 0.1 s is what brings about the contact, so the synced power and speed
    // have to be applied before it.
    ship->updatePosition(0.1f);
}

} // namespace

TEST_F(GuiLayerTest, AFingerThatMovesUpToTenScaledPointsTapsOneThatMovesFurtherPans) {
    struct Case {
        float moved;
        bool pans;
    };
    touchBattle(scene, 1001, WEAPON_CLASS_PRIMARY_GUN);
    // The pan first: it leaves the wheel idle for the tap after it.
    for (const Case& c : {Case{11.0f, true}, Case{9.0f, false}}) {
        SCOPED_TRACE(c.moved);
        const Vec2 before = scene->camera->getDesiredPosition();
        down(1, kSea);
        // Both moves are half the distance, so no single one exceeds ten: 5.5 and 5.5 still pan
        // because the distance is measured from where the finger came down, 11 in all. 4.5 and 4.5
        // reach 9 and remain a tap.
        move(1, kSea + Vec2(c.moved * 0.5f, 0.0f));
        move(1, kSea + Vec2(c.moved, 0.0f));
        EXPECT_EQ(hud()->isDraggingTouch(), c.pans);
        up(1, kSea + Vec2(c.moved, 0.0f));
        // A tap on open sea with the gun selected steers a destroyer there.
        EXPECT_EQ(hud()->enginePad->getState(), c.pans ? GuiLayer::ENGINE_STOP : GuiLayer::ENGINE_FULL_SPEED);
        Ship* ship = scene->shipCache->getPlayerShip();
        EXPECT_EQ(ship->hasTargetMove(), !c.pans);
        if (!c.pans) {
            // The camera has not moved, so the tapped screen point still converts to the world
            // point the ship was sent to.
            EXPECT_LT(ship->getTargetMovePoint().distance(scene->camera->screenToWorld(kSea)), 1e-3f);
        }
        EXPECT_FALSE(hud()->isDraggingTouch());
        EXPECT_FALSE(scene->camera->isDragging);
        // The drag's first 11 points only start it; the sea follows from there on.
        EXPECT_NEAR(scene->camera->getDesiredPosition().distance(before), 0.0f, 1e-3f);
    }
}

TEST_F(GuiLayerTest, AQuickDragLeavesTheSeaSlidingAgainstItASlowOneDoesNot) {
    touchBattle(scene, 1001, WEAPON_CLASS_PRIMARY_GUN);
    // At scale 1 a point on the screen is one unit of the world, so finger speed and camera speed
    // compare directly.
    ASSERT_FLOAT_EQ(scene->camera->getScale(), 1.0f);
    struct Case {
        float seconds;
        float speed;
    };
    // The finger covers 200 points: in 0.25 s that is 800 per second, and the camera takes it with
    // the sign reversed. Over 1.2 s it is about 167, too slow for any slide, so 0 is expected.
    for (const Case& c : {Case{0.25f, 800.0f}, Case{1.2f, 0.0f}}) {
        SCOPED_TRACE(c.seconds);
        // Clears what is left of the previous case's slide, which would otherwise add to the speed
        // measured here.
        scene->camera->velocity = Vec2();
        const Vec2 from(500.0f, 300.0f);
        down(2, from);
        for (int step = 1; step <= 4; ++step) {
            move(2, from + Vec2(50.0f * static_cast<float>(step), 0.0f));
        }
        // Sending the moves takes no game time, so the drag lasts as long as the frames run before
        // the finger lifts.
        frames(c.seconds);
        const Vec2 before = scene->camera->getDesiredPosition();
        up(2, from + Vec2(200.0f, 0.0f));
        EXPECT_NEAR(scene->camera->velocity.x, -c.speed, 1.0f);
        EXPECT_NEAR(scene->camera->velocity.y, 0.0f, 1e-3f);
        // Lifting the finger sets a speed but does not itself shift the camera; the slide happens
        // in later frames.
        EXPECT_EQ(scene->camera->getDesiredPosition(), before);
        EXPECT_EQ(hud()->enginePad->getState(), GuiLayer::ENGINE_STOP) << "a drag is no tap";
        frames(2.0f);
    }
}

TEST_F(GuiLayerTest, TheSeaFollowsTheDraggingFinger) {
    touchBattle(scene, 1001, WEAPON_CLASS_PRIMARY_GUN);
    const Vec2 from(500.0f, 300.0f);
    down(3, from);
    // 20 points are enough to start the drag. The world point is read after this move, because the
    // sea follows from here on and not from where the finger came down.
    move(3, from + Vec2(20.0f, 0.0f));
    const Vec2 grabbed = scene->camera->screenToWorld(from + Vec2(20.0f, 0.0f));
    move(3, from + Vec2(120.0f, 40.0f));
    // The camera needs a frame to catch up with the finger before the two are compared.
    frames(0.05f);
    // The world point under the finger stays under it.
    EXPECT_LT(scene->camera->worldToScreen(grabbed).distance(from + Vec2(120.0f, 40.0f)), 1.0f);
    up(3, from + Vec2(120.0f, 40.0f));
}

TEST_F(GuiLayerTest, ATouchThatStartsOnAShipNeverPansAndAimsAtIt) {
    AimRecordingButton* gun = touchBattle(scene, 1001, WEAPON_CLASS_PRIMARY_GUN);
    Ship* enemy = scene->createShip(1001, 1, "Foe", SpawnPoint(Vec2(300, 0), 0));
    std::vector<int> told;
    // Records each selection change: the enemy's id as the finger comes down and -1 as it lifts.
    hud()->selectionListener = [&told](int shipID) { told.push_back(shipID); };
    const Vec2 onEnemy = scene->camera->worldToScreen(enemy->getPosition());
    const Vec2 before = scene->camera->getDesiredPosition();
    down(4, onEnemy);
    EXPECT_EQ(hud()->getSelectedShipID(), enemy->getLocalID());
    // 60 points would pan if the touch had begun on open sea, where more than ten is enough.
    move(4, onEnemy + Vec2(60.0f, 0.0f));
    EXPECT_FALSE(hud()->isDraggingTouch());
    up(4, onEnemy + Vec2(60.0f, 0.0f));
    EXPECT_EQ(scene->camera->getDesiredPosition(), before);
    // The tap is where the finger came down.
    ASSERT_EQ(gun->points.size(), 1u);
    EXPECT_LT(gun->points[0].distance(enemy->getPosition()), 1.0f);
    EXPECT_FALSE(scene->shipCache->getPlayerShip()->hasTargetMove()) << "a tap on a ship aims, it does not steer";
    EXPECT_EQ(told, (std::vector<int>{enemy->getLocalID(), -1}));
    EXPECT_EQ(hud()->getSelectedShipID(), -1);
}

TEST_F(GuiLayerTest, TwoFingersPinchTheZoomOnlyOnceOneMovesMoreThanFivePoints) {
    AimRecordingButton* gun = touchBattle(scene, 1001, WEAPON_CLASS_PRIMARY_GUN);
    const Vec2 a(440.0f, 360.0f);
    const Vec2 b(740.0f, 360.0f);
    down(5, a);
    down(6, b);
    EXPECT_EQ(hud()->getTouchCount(), 2);
    // 4 points are under the limit of 5, so this stays neither a pinch nor, with two fingers down,
    // a tap.
    move(6, b + Vec2(-4.0f, 0.0f));
    EXPECT_FALSE(hud()->isPinchingTouch());
    up(6, b + Vec2(-4.0f, 0.0f));
    up(5, a);
    EXPECT_FLOAT_EQ(scene->camera->getScale(), 1.0f);
    EXPECT_TRUE(gun->points.empty());
    EXPECT_FALSE(scene->shipCache->getPlayerShip()->hasTargetMove()) << "two fingers are no tap";
    EXPECT_TRUE(hud()->getTouches().empty());

    // Closing the fingers by 100 points after the measuring step takes 0.3 off the
    // zoom: 1 / 0.7 of the scale.
    down(5, a);
    down(6, b);
    // 10 points pass the limit and start the pinch with the fingers 290 apart; later changes count
    // from that distance.
    move(6, b + Vec2(-10.0f, 0.0f));
    EXPECT_TRUE(hud()->isPinchingTouch());
    EXPECT_FLOAT_EQ(scene->camera->getScale(), 1.0f) << "the first step only measures";
    // Two steps of 50 points each, from 290 to 240 and then to 190, make the 100 points that the
    // zoom is checked for.
    move(6, b + Vec2(-60.0f, 0.0f));
    move(6, b + Vec2(-110.0f, 0.0f));
    EXPECT_NEAR(scene->camera->getScale(), 1.0f / 0.7f, 1e-3f);
    // Lifting one finger ends the pinch; lifting the other does nothing.
    up(6, b + Vec2(-110.0f, 0.0f));
    EXPECT_TRUE(hud()->getTouches().empty());
    EXPECT_EQ(hud()->getTouchCount(), 0);
    up(5, a);
    EXPECT_TRUE(gun->points.empty());
    EXPECT_FALSE(scene->shipCache->getPlayerShip()->hasTargetMove());
    EXPECT_NEAR(scene->camera->getScale(), 1.0f / 0.7f, 1e-3f);
}

TEST_F(GuiLayerTest, ATapAimsOrSteersByTheShipTheOptionAndTheSelectedWeapon) {
    struct Case {
        const char* name;
        int serial;
        bool noSimpleMove;
        EWeaponClass weapon;
        bool aims;
    };
    // For a destroyer the gun and the torpedo leave the tap to steering, while the other classes
    // listed take it for aiming. With simple move off, or on a battleship or carrier, even the gun
    // aims.
    const Case cases[] = {
        {"destroyer, gun", 1001, false, WEAPON_CLASS_PRIMARY_GUN, false},
        {"destroyer, hedgehog", 1001, false, WEAPON_CLASS_HEDGEHOG, true},
        {"destroyer, aircraft", 1001, false, WEAPON_CLASS_AIRCRAFT, true},
        {"destroyer, air strike", 1001, false, WEAPON_CLASS_AIR_STRIKE, true},
        {"destroyer, nuclear", 1001, false, WEAPON_CLASS_NUCLEAR, true},
        {"destroyer, torpedo", 1001, false, WEAPON_CLASS_PRIMARY_TORPEDO, false},
        {"destroyer, simple move off", 1001, true, WEAPON_CLASS_PRIMARY_GUN, true},
        {"battleship", 1004, false, WEAPON_CLASS_PRIMARY_GUN, true},
        {"carrier", 1005, false, WEAPON_CLASS_PRIMARY_GUN, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Options::GetInstance()->SetOption(Options::STORE_DISABLE_SIMPLE_MOVE, c.noSimpleMove);
        AimRecordingButton* button = touchBattle(scene, c.serial, c.weapon);
        // An earlier case that steered leaves the engine at full speed, so each case begins from a
        // stop.
        hud()->setEngineState(GuiLayer::ENGINE_STOP);
        Ship* ship = scene->shipCache->getPlayerShip();
        // Opened after the set-up, so it counts only the click that belongs to this tap.
        LogCapture log;
        down(7, kSea);
        up(7, kSea);
        EXPECT_EQ(log.count(kAimSoundLine), c.aims ? 1u : 0u) << "the aiming click";
        const Vec2 tapped = scene->camera->screenToWorld(kSea);
        if (c.aims) {
            ASSERT_EQ(button->points.size(), 1u);
            EXPECT_LT(button->points[0].distance(tapped), 1e-3f);
            EXPECT_EQ(hud()->enginePad->getState(), GuiLayer::ENGINE_STOP);
            EXPECT_FALSE(ship->hasTargetMove());
        } else {
            EXPECT_TRUE(button->points.empty());
            EXPECT_EQ(hud()->enginePad->getState(), GuiLayer::ENGINE_FULL_SPEED);
            ASSERT_TRUE(ship->hasTargetMove());
            EXPECT_LT(ship->getTargetMovePoint().distance(tapped), 1e-3f);
        }
        // Gives up the player's ship so that the next case starts with the one it creates itself.
        scene->setPlayerShipID(-1);
    }
    // The loop changes a shared option and its last value comes from the table, so it is set back
    // explicitly.
    Options::GetInstance()->SetOption(Options::STORE_DISABLE_SIMPLE_MOVE, false);
}

TEST_F(GuiLayerTest, ASimpleMoveWhileBlockedAheadOnlyBacksOffTheEngine) {
    touchBattle(scene, 1001, WEAPON_CLASS_PRIMARY_GUN);
    Ship* ship = scene->shipCache->getPlayerShip();
    blockAhead(scene, ship);
    // One of bits 0 and 2 (0x5) must be set and bits 1 and 3 (0xA) clear: contact ahead and none
    // behind. With both groups set the ship would be blocked both ways.
    ASSERT_NE(ship->getContactFlags() & 0x5, 0);
    ASSERT_EQ(ship->getContactFlags() & 0xA, 0);
    hud()->setEngineState(GuiLayer::ENGINE_STOP);
    down(8, kSea);
    up(8, kSea);
    // The same tap on open water orders full speed; here the contact ahead turns it into reverse,
    // with no point to steer to.
    EXPECT_EQ(hud()->enginePad->getState(), GuiLayer::ENGINE_REVERSE);
    EXPECT_FALSE(ship->hasTargetMove()) << "the wheel is left alone";
}

TEST_F(GuiLayerTest, AFingerMarkerFollowsEachOfTheFirstFiveFingers) {
    touchBattle(scene, 1001, WEAPON_CLASS_PRIMARY_GUN);
    for (int i = 0; i < GuiLayer::kTouchSpriteCount; ++i) {
        ASSERT_NE(hud()->getTouchSprite(i), nullptr);
        EXPECT_FALSE(hud()->getTouchSprite(i)->isVisible());
    }
    // Expected tint by marker, in the order the fingers come down; the first and the fifth are
    // both blue.
    const engine::Color3B tints[] = {{0, 0, 255}, {255, 0, 255}, {0, 255, 255}, {255, 255, 255}, {0, 0, 255}};
    // Six fingers for five markers: the sixth, at x 800, gets none and must not disturb the
    // others. Markers go by order of arrival, not by the finger's id, which starts at 20 here.
    for (int i = 0; i < 6; ++i) {
        down(20 + i, Vec2(300.0f + 100.0f * static_cast<float>(i), 500.0f));
    }
    frames(0.05f);
    for (int i = 0; i < GuiLayer::kTouchSpriteCount; ++i) {
        engine::Sprite* sprite = hud()->getTouchSprite(i);
        EXPECT_TRUE(sprite->isVisible());
        EXPECT_EQ(sprite->getPosition(), Vec2(300.0f + 100.0f * static_cast<float>(i), 500.0f));
        EXPECT_EQ(sprite->getColor(), tints[i]);
        EXPECT_FLOAT_EQ(sprite->getScale(), 2.0f);
    }
    engine::GLView* view = engine::Director::getInstance()->getOpenGLView();
    // Cancelling every finger, the sixth included, leaves none held; the markers are hidden by the
    // frame that follows.
    for (int i = 0; i < 6; ++i) {
        int id = 20 + i;
        float x = 0.0f;
        float y = 0.0f;
        view->handleTouchesCancel(1, &id, &x, &y);
    }
    frames(0.05f);
    EXPECT_FALSE(hud()->getTouchSprite(0)->isVisible());
}
