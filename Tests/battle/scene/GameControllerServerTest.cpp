/*
 * Feeds server messages to the controller of an online battle and checks what reaches the HUD, the
 * account, the result screen and the log. A shared fixture builds a battle scene with one ship,
 * gives the account one captain and has the game logic create the controller. Most tests send a
 * command name and a map through handleServerCommand, while some call applyBattleResults or
 * createMenuResult directly to try one step alone. A finished or refused battle deletes the
 * controller, so tests that go that far must drop their pointer to it and, to go on, have a new
 * one created.
 */
#include "battle/scene/GameControllerServer.h"

#include "../BattleFixture.h"
#include "../HudMessages.h"
#include "../WeaponsFixture.h"
#include "FixtureLayouts.h"
#include "LogCapture.h"
#include "PackageLines.h"
#include "PopupTaps.h"
#include "battle/view/GuiBuff.h"
#include "battle/view/GuiHealthPad.h"
#include "battle/view/GuiLayer.h"
#include "battle/view/GuiRewardBox.h"
#include "battle/view/GuiShipIndicator.h"
#include "battle/view/GuiShipIndicatorArrow.h"
#include "battle/view/GuiTopInfo.h"
#include "battle/view/GuiWeaponPad.h"
#include "battle/view/RadarPad.h"
#include "battle/view/RudderPad.h"
#include "battle/world/ComponentFireControl.h"
#include "battle/world/ComponentTurret.h"
#include "battle/world/LevelMap.h"
#include "battle/world/Ship.h"
#include "battle/world/ShipCache.h"
#include "engine/ActionManager.h"
#include "engine/Director.h"
#include "engine/Label.h"
#include "engine/SpriteFrame.h"
#include "engine/SpriteFrameCache.h"
#include "engine/TMXLayer.h"
#include "fleets/MenuResultCwPillage.h"
#include "fleets/MenuResultCwWar.h"
#include "fleets/MenuResultWof.h"
#include "foundation/GameLogic.h"
#include "foundation/Helper.h"
#include "foundation/Zarezaduv.h"
#include "player/GamePlayer.h"
#include "screens/fleet_development/MenuShipyard.h"
#include "screens/start/MenuResult.h"
#include "ui/ButtonSimple.h"
#include "ui/ButtonTextWhite.h"
#include "ui/MenuLayoutBox.h"
#include "ui/NumberPrice.h"

#include <gtest/gtest.h>

#include <regex>
#include <string>

namespace {

// The captain slot that holds the test values. The setters for steel, fuel and the like name the
// slot, while most checks use getters without one, so the two meet only because SetUp makes this
// slot the active captain.
constexpr int kSlot = 1;
// The ID by which server messages name the ship. The scene and the HUD are asked by the ship's
// local ID instead, so a test has to use this one in messages and getLocalID() for indicators.
constexpr int kServerShipID = 4;

class GameControllerServerTest : public BattleFixture {
protected:
    std::vector<std::string> gameDataFiles() const override { return weaponGameDataFiles(); }

    // The order matters: the expected log lines are announced before the scene is built, the ship
    // is loaded before it can be made the player's, and the controller comes last, when scene,
    // ship and captain are all in place.
    void SetUp() override {
        BattleFixture::SetUp();
        installResultLayout();
        // A refused battle returns through the harbour, built without its resources.
        PackageLines::expectNoHarbourResources();
        LogCapture::expect("engine::FileUtils -> file not found [game_service.plist]");
        // The result screen's player avatar has no atlas in the package.
        LogCapture::expect("Sprite::initWithSpriteFrameName() -> frame not found [menu_avatar_back.png]");
        battle = makeScene();
        // A fatal failure leaves only SetUp itself; gtest then skips the test body but still runs
        // TearDown, so TearDown has to cope with a fixture that is half built.
        ASSERT_NE(battle, nullptr);
        battle->createMap("strait", false);
        battle->loadInitialServerState(
            VariantMap{{"ships", Variant(VariantVector{Variant(shipState(1001, kServerShipID, 0))})}});
        // The ship is looked up by the server's ID, and its local ID is then handed to the scene
        // as the player's ship.
        ship = battle->shipCache->getShipByServerID(kServerShipID);
        ASSERT_NE(ship, nullptr);
        battle->setPlayerShipID(ship->getLocalID());
        // The indicators are made once the ship is in the cache; the signal lamp test later looks
        // up this ship's indicator and arrow.
        battle->guiLayer->createShipIndicators();
        GamePlayer* account = GamePlayer::getInstance();
        // The captains are a map keyed by the slot number as text, here "1". This assignment
        // replaces the whole map, so the account has exactly one captain.
        account->getProfile()["Caps"] = VariantMap{{std::to_string(kSlot), GamePlayer::createCaptainImp(kSlot)}};
        account->setActiveCaptain(kSlot);
        logic()->createGameController(1);
        // The cast also proves that argument 1 makes the server kind of controller: another kind
        // would give null and stop at the assertion below.
        controller = dynamic_cast<GameControllerServer*>(GameController::_instance);
        ASSERT_NE(controller, nullptr);
    }

    // The controller goes before the base fixture takes down the rest. Tests that end in a game
    // over arrive here with the controller already deleted, so the call is also made when there is
    // none.
    void TearDown() override {
        logic()->deleteGameController();
        BattleFixture::TearDown();
    }

    static GameLogic* logic() { return GameLogic::getInstance(); }
    static GamePlayer* account() { return GamePlayer::getInstance(); }
    // Compares addresses without following the pointer, so it can be asked after the controller
    // was deleted. The null check matters once a test has cleared its pointer: both sides are then
    // null and equal, yet no controller is alive.
    bool controllerAlive() const { return GameController::_instance == controller && controller != nullptr; }

    // Starts the battle as the server does, through the command dispatch, so the controller's
    // ready state comes from the message and not from a field set by the test.
    void startBattle(int timeLeft = 300) {
        controller->handleServerCommand("battleReady", VariantMap{{"timeLeft", Variant(timeLeft)}});
    }

    // Returns the first white text button that is a direct child of the HUD layer, or null when
    // there is none. Buttons nested deeper, inside a pad for example, are not found.
    ButtonTextWhite* exitButton() const {
        for (engine::Node* child : battle->guiLayer->getChildren()) {
            if (auto* button = dynamic_cast<ButtonTextWhite*>(child)) {
                return button;
            }
        }
        return nullptr;
    }

    // The account's totals before a hostile message, and the check that it kept them
    // (debris as the account holds it: no more than its stores take).
    void setStoredTotals() {
        // Gold belongs to the account as a whole and takes no slot; the other totals are stored
        // with the captain.
        account()->setGoldLocal(40);
        account()->setSteelLocal(kSlot, 500);
        account()->setFuelLocal(kSlot, 250);
        account()->setDebrisLocal(kSlot, 30);
        account()->setCrewPointsLocal(kSlot, 20);
        account()->setCrewXPLocal(kSlot, 10);
        account()->setXPAndLevelLocal(kSlot, 700, 6);
        storedDebris = account()->getDebris();
    }
    // The literals repeat those of setStoredTotals, so a number changed in one must be changed in
    // both. Debris is compared with the amount read back after storing, since that may be less
    // than the 30 asked for.
    void expectStoredTotals() const {
        EXPECT_EQ(account()->getGold(), 40);
        EXPECT_EQ(account()->getSteel(), 500);
        EXPECT_EQ(account()->getFuel(), 250);
        EXPECT_EQ(account()->getDebris(), storedDebris);
        EXPECT_EQ(account()->getCrewPoints(), 20);
        EXPECT_EQ(account()->getCrewXP(), 10);
        EXPECT_EQ(account()->getXP(), 700);
        EXPECT_EQ(account()->getLevel(), 6);
    }

    BattleScene* battle = nullptr;
    Ship* ship = nullptr;
    GameControllerServer* controller = nullptr;
    int storedDebris = 0;
};

// The same kinds of orders are given twice, before and after the start message. The first round
// must leave no trace in the ship's fire control or in the parameters to send; the second must act
// at once.
TEST_F(GameControllerServerTest, OrdersBeforeTheBattleIsReadyAreDropped) {
    // A dual-purpose gun, so the anti-air orders have a mount to act on.
    ship->getFireControl()->addTurret(new ComponentTurret(ship, freeMountData(ship, 4032)));
    EXPECT_EQ(controller->type, GameController::TYPE_SERVER);
    EXPECT_FALSE(controller->isReady());
    controller->setShipAngle(90.0f);
    controller->setTarget(WEAPON_CLASS_PRIMARY_GUN, 30.0f, 800.0f);
    controller->setAAWMode(true);
    controller->setAAWManual(true);
    controller->update(1.0f);
    EXPECT_FALSE(controller->shipParametersChanged());
    EXPECT_FLOAT_EQ(controller->battleClock, 0.0f) << "the clock waits for the start";
    const ComponentFireControl* fire = ship->getFireControl();
    EXPECT_FLOAT_EQ(fire->getTargetDistance(WEAPON_CLASS_PRIMARY_GUN), 0.0f);
    EXPECT_FALSE(fire->isAAWMode());
    EXPECT_FLOAT_EQ(fire->getAAWHeight(), 0.0f);

    startBattle();
    // Begun only after the start, so the lines found below come from the second round of orders.
    LogCapture log;
    controller->setTarget(WEAPON_CLASS_PRIMARY_GUN, 30.0f, 800.0f);
    controller->setAAWMode(true);
    controller->setAAWManual(false);
    controller->setShipAngle(90.25f);
    EXPECT_TRUE(log.contains("GameControllerServer::setTarget weapon[1]"));
    EXPECT_TRUE(log.contains("GameControllerServer::setAAWMode 1"));
    EXPECT_TRUE(log.contains("GameControllerServer::setAAWManual 0"));
    EXPECT_FLOAT_EQ(fire->getTargetDistance(WEAPON_CLASS_PRIMARY_GUN), 800.0f) << "the aim shows at once";
    EXPECT_TRUE(fire->isAAWMode());
    EXPECT_FLOAT_EQ(fire->getAAWHeight(), GameControllerServer::kManualAAWHeight);
    // Angles are queued as whole thousandths of a degree: 90.25 * 1000 = 90250. The quarter degree
    // in the order shows that the fraction survives.
    EXPECT_EQ(controller->pendingShipParams["desiredAngle"], 90250);
}

TEST_F(GameControllerServerTest, BattleReadyStartsTheTimerShowsTheControlsAndLetsTheClockRun) {
    // A time of 0 is tried beside a normal one, to show that zero is taken as a time left and
    // still starts the battle.
    for (int timeLeft : {0, 300}) {
        // The flag and the HUD are put back before each pass, otherwise the second pass would find
        // them already set by the first and prove nothing about its own message.
        battle->serverStarted = false;
        battle->guiLayer->setVisibleUI(false);
        LogCapture log;
        startBattle(timeLeft);
        EXPECT_TRUE(log.contains("handleBattleReady()"));
        GuiTopInfo* top = battle->guiLayer->topInfo;
        EXPECT_FLOAT_EQ(top->getTimerSeconds(), static_cast<float>(timeLeft));
        EXPECT_FLOAT_EQ(top->getShownSeconds(), static_cast<float>(timeLeft));
        EXPECT_TRUE(top->isScheduled(GuiTopInfo::kShowPanelKey)) << "the class panel drops down after 4 s";
        EXPECT_TRUE(top->isScheduled(GuiTopInfo::kHidePanelKey));
        const auto messages = hud_messages::screenMessages(battle->guiLayer);
        ASSERT_FALSE(messages.empty());
        // The newest message is the last one. The second pass may still find the first pass's
        // message in the list, so the list's size is not checked.
        const hud_messages::ScreenMessage& message = messages.back();
        EXPECT_EQ(message.text, "LS_ONLINE_BATTLE_START");
        EXPECT_EQ(message.colour.g, 255);
        EXPECT_EQ(message.size, 22);
        EXPECT_TRUE(battle->guiLayer->isVisibleUI());
        EXPECT_TRUE(battle->serverStarted);
        EXPECT_TRUE(controller->isReady());
        EXPECT_FLOAT_EQ(controller->battleTimeLeft, static_cast<float>(timeLeft));
    }
}

TEST_F(GameControllerServerTest, AGameOverWithoutTeamsLetsThePlayerWatchWithAnExitButton) {
    // The test's resources carry no button atlas.
    LogCapture::expect(
        std::regex(R"(Sprite::initWithSpriteFrameName\(\) -> frame not found \[menu_button_\w+\.png\])"));
    startBattle();
    // Without a "teams" key the message ends only the player's part: the ship is lost, the battle
    // goes on, and the controller has to stay to handle it.
    controller->handleServerCommand("gameOver", VariantMap{{"player", Variant(VariantMap())}});
    ASSERT_TRUE(controllerAlive());
    // -1 stands for no player ship, which is why the controls checked next have nothing left to
    // steer and are hidden.
    EXPECT_EQ(battle->playerShipID, -1);
    GuiLayer* hud = battle->guiLayer;
    for (engine::Node* pad :
         {static_cast<engine::Node*>(hud->radarPad), static_cast<engine::Node*>(hud->rudderPad),
          static_cast<engine::Node*>(hud->enginePad), static_cast<engine::Node*>(hud->weaponPad),
          static_cast<engine::Node*>(hud->healthPad), static_cast<engine::Node*>(hud->signalLampButton)}) {
        if (pad) {
            EXPECT_FALSE(pad->isVisible());
        }
    }
    const auto messages = hud_messages::screenMessages(hud);
    ASSERT_FALSE(messages.empty());
    const hud_messages::ScreenMessage& message = messages.back();
    EXPECT_EQ(message.text, "LS_ONLINE_SHIP_SUNK");
    EXPECT_EQ(message.colour.r, 255);
    EXPECT_EQ(message.colour.g, 180);
    EXPECT_EQ(message.colour.b, 180);
    ButtonTextWhite* button = exitButton();
    ASSERT_NE(button, nullptr);
    EXPECT_EQ(button->getLocalZOrder(), 10);
    EXPECT_FLOAT_EQ(button->getPosition().y, 80.0f);
    EXPECT_FLOAT_EQ(button->getPosition().x, engine::Director::getInstance()->getVisibleSize().width * 0.5f);

    // The callback is called directly with the button as its sender, so no touch has to be
    // simulated.
    button->getClickCallback()(button);
    EXPECT_TRUE(controllerAlive()) << "leaving before the server ended the player's part keeps the controller";
    EXPECT_EQ(MenuResult::_instance, nullptr);
}

// Either key, "teams" or "exitRequested", is enough to finish the battle for this player. The
// teams list is empty here, so it is the key's presence that counts and not its content.
TEST_F(GameControllerServerTest, AGameOverWithTeamsOrAnExitRequestOpensTheResultScreenAndDeletesTheController) {
    struct Case {
        const char* name;
        VariantMap message;
    };
    const VariantMap player{{"winner", Variant(true)},     {"onlineBattleType", Variant(3)},
                            {"ratingDelta", Variant(-12)}, {"totalDamage", Variant(4500)},
                            {"rewardGold", Variant(2)},    {"sunkenEnemyShips", Variant(1)}};
    const Case cases[] = {
        {"teams",
         VariantMap{{"teams", Variant(VariantVector())}, {"timeOut", Variant(true)}, {"player", Variant(player)}}},
        {"exit requested", VariantMap{{"exitRequested", Variant(true)}, {"player", Variant(player)}}},
    };
    for (const Case& c : cases) {
        // The first case deletes the controller, so the second needs a new one. It starts out not
        // ready, which is why startBattle is called inside the loop as well.
        if (!controllerAlive()) {
            logic()->createGameController(1);
            controller = dynamic_cast<GameControllerServer*>(GameController::_instance);
        }
        startBattle();
        // The play time is cut to whole seconds, not rounded: 61.7 becomes 61 in the results.
        battle->clockTime = 61.7f;
        LogCapture log;
        controller->handleServerCommand("gameOver", c.message);
        EXPECT_EQ(GameController::_instance, nullptr) << c.name;
        EXPECT_EQ(logic()->_gameController, nullptr) << c.name;
        // The object is gone once the command returns. Clearing the pointer makes
        // controllerAlive() false, so the next pass creates a new controller and does not touch
        // the old one.
        controller = nullptr;
        ASSERT_NE(MenuResult::_instance, nullptr) << c.name;
        const VariantMap& results = MenuResult::_instance->getResults();
        EXPECT_EQ(MenuResult::_instance->getBattleType(), GameLogic::toBattleType(3)) << c.name;
        EXPECT_EQ(results.at("playTime").asInt(), 61) << c.name;
        EXPECT_EQ(results.at("mapName").asString(), "strait") << c.name;
        EXPECT_EQ(results.at("ratingDelta").asInt(), -12) << c.name;
        EXPECT_EQ(results.at("totalDamage").asInt(), 4500) << c.name;
        // The message has no "rewardXP", yet the results hold the key with 0, so the result screen
        // can read it without asking whether it was sent.
        EXPECT_EQ(results.at("rewardXP").asInt(), 0) << c.name;
        // A game over with teams adds one entry to the results: 15 against 14.
        EXPECT_EQ(results.size(), std::string(c.name) == "teams" ? 15u : 14u) << c.name;
        EXPECT_EQ(log.contains("OnExtensionGameOver() -> time out"), std::string(c.name) == "teams") << c.name;
    }
}

TEST_F(GameControllerServerTest, TheResultScreenFollowsTheBattleType) {
    installFixtureLayouts(resources.path(), {"menu_result_wof", "menu_result_cw", "menu_result_pillage"});
    // The fleets' emblem, mark 1 of the game data, has no picture.
    LogCapture::expect(std::regex(
        R"((Sprite::initWithFile\(\) -> image|TextureCache::addImage\(\) -> file|engine::FileUtils -> file) not found \[clanmark_1\.png\])"));
    // No game over runs in this test, so the fields that createMenuResult draws on are filled by
    // hand. This lets one controller make every kind of screen in turn.
    controller->playTime = 75;
    controller->mapName = "strait";
    controller->gameOverData =
        VariantMap{{"clanAData", VariantMap{{"shipCount", 3}, {"clan", VariantMap{{"Name", "Fleet A"}, {"Icon", 1}}}}}};
    // Types 10 and 11 share one screen, while 12 and 13 each have their own. The fleet name on the
    // left is taken from clanAData, then clan, then Name.
    for (int type : {10, 11}) {
        controller->onlineBattleType = type;
        auto* wof = dynamic_cast<MenuResultWof*>(controller->createMenuResult());
        ASSERT_NE(wof, nullptr) << type;
        EXPECT_EQ(wof->getOnlineBattleType(), type);
        EXPECT_EQ(wof->getPlayTime(), 75);
        EXPECT_EQ(wof->getMapName(), "strait");
        EXPECT_EQ(namedLabelText(wof->getPsdScene()->getChildByPath("content/CLAN/CLANLEFT"), "FLEETNAME"), "Fleet A");
    }
    controller->onlineBattleType = 12;
    auto* pillage = dynamic_cast<MenuResultCwPillage*>(controller->createMenuResult());
    ASSERT_NE(pillage, nullptr);
    EXPECT_EQ(pillage->getPlayTime(), 75);
    // The label shows the shipCount of 3 from clanAData as text.
    EXPECT_EQ(namedLabelText(pillage->getPsdScene()->getChildByPath("content/TEAMA/COUNT"), "VALUE"), "3");
    controller->onlineBattleType = 13;
    auto* war = dynamic_cast<MenuResultCwWar*>(controller->createMenuResult());
    ASSERT_NE(war, nullptr);
    EXPECT_EQ(
        Helper::getMapString(Helper::getMapMap(Helper::getMapMap(war->getGameOverData(), "clanAData"), "clan"), "Name"),
        "Fleet A");
    // Every other type tried falls back to the common result screen. 9 and 14 lie just outside the
    // range 10 to 13, so they would catch a bound that is off by one.
    for (int type : {0, 1, 2, 9, 14}) {
        controller->onlineBattleType = type;
        auto* result = dynamic_cast<MenuResult*>(controller->createMenuResult());
        ASSERT_NE(result, nullptr) << type;
        EXPECT_EQ(result->getBattleType(), GameLogic::toBattleType(type)) << type;
        EXPECT_EQ(result->getType(), 9);
    }
}

TEST_F(GameControllerServerTest, TheRatingFollowsTheBattleTypeAndTheBestOnlyRises) {
    // A better best rating goes to the leaderboards, which have no settings here.
    LogCapture::expect("GameServiceSettings::settings() -> cannot read [game_service.plist]");
    struct Case {
        int battleType;
        int rating;
        int expectRating, expectBest, expectRoyal, expectBestRoyal;
    };
    // Each case starts from rating 500, best 800, royal 300 and royal best 600. For type 4, a
    // rating of 950 replaces 500 and, being above 800, becomes the best too. For type 1, 650
    // replaces 500 but the best stays at 800. Type 9 does the same with the royal pair and leaves
    // the ordinary pair alone.
    const Case cases[] = {
        {2, 900, 500, 800, 300, 600}, // co-op keeps every rating
        {9, 400, 500, 800, 400, 600}, // royal below the best
        {9, 700, 500, 800, 700, 700}, // royal above the best
        {1, 650, 650, 800, 300, 600}, // others below the best
        {4, 950, 950, 950, 300, 600}, // others above the best
    };
    for (const Case& c : cases) {
        // All four values are reset for each case, since the case before may have raised a best
        // rating that would never come down again by itself.
        account()->setRating(500);
        account()->setBestRating(800);
        account()->setRatingRoyal(300);
        account()->setBestRatingRoyal(600);
        // Called directly, applyBattleResults neither opens a screen nor deletes the controller,
        // so one controller serves all cases.
        controller->applyBattleResults(VariantMap{
            {"player",
             Variant(VariantMap{{"onlineBattleType", Variant(c.battleType)}, {"rating", Variant(c.rating)}})}});
        EXPECT_EQ(account()->getRating(), c.expectRating) << c.battleType << " " << c.rating;
        EXPECT_EQ(account()->getBestRating(), c.expectBest) << c.battleType << " " << c.rating;
        EXPECT_EQ(account()->getRatingRoyal(), c.expectRoyal) << c.battleType << " " << c.rating;
        EXPECT_EQ(account()->getBestRatingRoyal(), c.expectBestRoyal) << c.battleType << " " << c.rating;
    }
}

TEST_F(GameControllerServerTest, AGameOverChangesOnlyTheValuesItCarriesAndStillSavesTheAccount) {
    account()->setGoldLocal(40);
    account()->setSteelLocal(kSlot, 500);
    account()->setFuelLocal(kSlot, 250);
    account()->setRating(1200);
    // The count is taken after the values are stored, so only saves made by applyBattleResults
    // show up in the differences below.
    const int saves = account()->getSaveProfileCount();
    // The battle type is one that would set the ordinary rating, but no "rating" is sent, so 1200
    // has to stay and must not become a default of 0.
    controller->applyBattleResults(VariantMap{{"player", Variant(VariantMap{{"onlineBattleType", Variant(1)}})}});
    EXPECT_EQ(account()->getGold(), 40);
    EXPECT_EQ(account()->getSteel(), 500);
    EXPECT_EQ(account()->getFuel(), 250);
    EXPECT_EQ(account()->getRating(), 1200);
    EXPECT_EQ(account()->getSaveProfileCount(), saves + 1);
    EXPECT_EQ(controller->onlineBattleType, 1);
    EXPECT_FALSE(controller->exitRequested);

    LogCapture log;
    // The new totals stand at the top level of the message, beside "player" and not inside it. One
    // bad value is dropped alone: gold stays at 40 while steel goes to 0 and fuel to 90 in the
    // same call, and the account is still saved once.
    controller->applyBattleResults(VariantMap{{"gold", Variant(-1)}, {"steel", Variant(0)}, {"fuel", Variant(90)}});
    EXPECT_TRUE(log.contains("GameControllerServer::applyBattleResults() -> ignored, out of range [gold]"));
    EXPECT_EQ(account()->getGold(), 40) << "a negative gold is no value";
    EXPECT_EQ(account()->getSteel(), 0) << "a zero that is sent is applied";
    EXPECT_EQ(account()->getFuel(), 90);
    EXPECT_EQ(account()->getSaveProfileCount(), saves + 2);
}

// The service lock has its default: a game over without it ends the lock, while the
// ship's fuel and condition, the level and xp stay as they were without their keys.
TEST_F(GameControllerServerTest, AGameOverWithoutTheServiceLockEndsItAndKeepsTheOtherShipValues) {
    (*account()->getCaptain(kSlot))["Ships"] =
        VariantVector{Variant(VariantMap{{"ID", Variant(77)},
                                         {"Fuel", Variant(60)},
                                         {"Condition", Variant(70)},
                                         {"TimeToServiceUnlock", Variant(300)}})};
    const int level = account()->getLevel(kSlot);
    // The lock goes from 300 to the 120 that is sent, and then to 0 when the next message names
    // the ship without the key. The first step shows that the 0 comes from the missing key and not
    // from a value that was never applied.
    controller->applyBattleResults(VariantMap{{"shipID", Variant(77)}, {"shipTimeToServiceUnlock", Variant(120)}});
    EXPECT_EQ(account()->getShipTimeToServiceUnlock(77), 120);
    controller->applyBattleResults(VariantMap{{"shipID", Variant(77)}, {"xp", Variant(5)}});
    EXPECT_EQ(account()->getShipTimeToServiceUnlock(77), 0) << "the lock is over";
    EXPECT_EQ(account()->getShipFuelPercent(77), 60);
    EXPECT_EQ(account()->getShipConditionPercent(77), 70);
    EXPECT_EQ(account()->getLevel(kSlot), level) << "xp without a level changes neither";
}

TEST_F(GameControllerServerTest, AShipValueOfTheWrongKindKeepsTheShipsValue) {
    (*account()->getCaptain(kSlot))["Ships"] =
        VariantVector{Variant(VariantMap{{"ID", Variant(77)},
                                         {"Fuel", Variant(60)},
                                         {"Condition", Variant(70)},
                                         {"TimeToServiceUnlock", Variant(300)}})};
    // Each key in turn gets a text in place of its number. For the lock this separates two cases
    // that must not be mixed up: a missing key ends the lock, while a value of the wrong kind
    // leaves it at 300.
    for (const char* key : {"shipFuel", "shipCondition", "shipTimeToServiceUnlock"}) {
        SCOPED_TRACE(key);
        LogCapture log;
        // The lock's key is sent with the others, since leaving it out ends the lock.
        VariantMap message{{"shipID", Variant(77)}, {"shipTimeToServiceUnlock", Variant(300)}};
        // Overwrites the valid 300 when the key is the lock's own; for the other two keys the lock
        // is sent unchanged.
        message[key] = Variant("lots");
        controller->applyBattleResults(message);
        EXPECT_EQ(
            log.count(std::string("GameControllerServer::applyBattleResults() -> ignored, wrong kind [") + key + "]"),
            1u);
        EXPECT_EQ(account()->getShipFuelPercent(77), 60);
        EXPECT_EQ(account()->getShipConditionPercent(77), 70);
        EXPECT_EQ(account()->getShipTimeToServiceUnlock(77), 300) << "the lock stays";
    }
}

// What a hostile server may send in place of a total; a long past the int range
// arrives from the converter as none.
struct HostileValue {
    const char* name;
    Variant value;
    // The words the controller's log line has to give for this value; the tests build the whole
    // expected line from them.
    const char* reason;
};

// The first four are no numbers at all, the last two are numbers no total may have. 2^32 is
// telling because its low 32 bits are all 0: cut down to an int it could pass for a valid total of
// 0 and wipe the stored one, so the range has to be judged on the full value.
const HostileValue kHostileValues[] = {
    {"text", Variant("lots"), "wrong kind"},
    {"null", Variant(), "wrong kind"},
    {"map", Variant(VariantMap{{"n", Variant(1)}}), "wrong kind"},
    {"list", Variant(VariantVector{Variant(5)}), "wrong kind"},
    {"2^32", Variant(4294967296.0), "out of range"},
    {"negative", Variant(-5), "out of range"},
};

// Tries every hostile value under every key, 6 * 8 = 48 game overs. Each must cost only the bad
// value: the totals stay, the account is saved and the player still gets the result screen.
TEST_F(GameControllerServerTest, AHostileGameOverKeepsEveryAccountValueAndStillShowsTheResults) {
    const char* const keys[] = {"gold", "steel", "fuel", "debris", "crewPoints", "crewXP", "xp", "level"};
    for (const HostileValue& hostile : kHostileValues) {
        for (const char* key : keys) {
            SCOPED_TRACE(std::string(hostile.name) + " " + key);
            if (!controllerAlive()) {
                logic()->createGameController(1);
                controller = dynamic_cast<GameControllerServer*>(GameController::_instance);
                ASSERT_NE(controller, nullptr);
            }
            setStoredTotals();
            // "teams" takes the message all the way to the result screen. xp and level are sent
            // together, as one without the other changes neither; they equal the stored 700 and 6,
            // so whichever of them is then spoilt, the totals expected are the same.
            VariantMap message{{"teams", Variant(VariantVector())},
                               {"player", Variant(VariantMap{{"winner", Variant(true)}})},
                               {"xp", Variant(700)},
                               {"level", Variant(6)}};
            message[key] = hostile.value;
            const int saves = account()->getSaveProfileCount();
            LogCapture log;
            controller->handleServerCommand("gameOver", message);
            // Cleared without looking, since a game over with teams has deleted the controller;
            // the next pass makes a new one.
            controller = nullptr;
            const std::string line = std::string("GameControllerServer::applyBattleResults() -> ignored, ") +
                                     hostile.reason + " [" + key + "]";
            // Exactly one line is wanted: none would mean the value was dropped silently or taken,
            // and two that it was judged twice.
            EXPECT_EQ(log.count(line), 1u);
            expectStoredTotals();
            EXPECT_EQ(account()->getSaveProfileCount(), saves + 1) << "the rest of the game over is saved";
            EXPECT_NE(MenuResult::_instance, nullptr) << "the results screen is shown";
        }
    }
}

TEST_F(GameControllerServerTest, AHostileRewardBoxKeepsEveryTotalAndStillShowsItsPopup) {
    // The resource icons' frames are not in the package.
    LogCapture::expect(std::regex(R"(Sprite::initWithSpriteFrameName\(\) -> frame not found \[menu_mark_\w+\.png\])"));
    const char* const keys[] = {"gold", "steel", "fuel", "debris", "crewPoints", "crewXP"};
    // Set once for all passes, unlike in the game over test: a reward box keeps the controller,
    // and since no pass may change a total, a change made by one would show in the next as well.
    setStoredTotals();
    for (const HostileValue& hostile : kHostileValues) {
        for (const char* key : keys) {
            SCOPED_TRACE(std::string(hostile.name) + " " + key);
            LogCapture log;
            // rewardGold is only the amount the popup displays. The stored gold must stay at 40
            // and not become 42, because totals come from the plain keys such as "gold".
            controller->handleServerCommand("rewardBox", VariantMap{{key, hostile.value}, {"rewardGold", Variant(2)}});
            const std::string line =
                std::string("GameControllerServer::handleRewardBox() -> ignored, ") + hostile.reason + " [" + key + "]";
            EXPECT_EQ(log.count(line), 1u);
            expectStoredTotals();
            bool shown = false;
            // Popups hang by name on the ribbons of the HUD's message list, so the search goes
            // through the ribbons' children.
            for (engine::Node* ribbon : battle->guiLayer->getMessageList()->getChildren()) {
                shown = shown || ribbon->getChildByName("GuiRewardBox") != nullptr;
            }
            EXPECT_TRUE(shown) << "the popup still shows";
        }
    }
}

TEST_F(GameControllerServerTest, ARewardBoxSetsTheTotalsAndShowsItsPopupEvenWithNothingIn) {
    // The resource icons' frames are not in the package.
    LogCapture::expect(std::regex(R"(Sprite::initWithSpriteFrameName\(\) -> frame not found \[menu_mark_\w+\.png\])"));
    struct Case {
        VariantMap message;
        std::vector<std::string> lines;
        const char* log;
    };
    // The lines follow the order of the reward row and not of the message: buff, health, then
    // resources. In the second case that gives gold 2, steel 10 and crew XP 5. Amounts of 0 or not
    // sent add no item, so the first case has an empty row but still a popup.
    const Case cases[] = {
        {VariantMap{{"buffID", Variant(0)}, {"rewardGold", Variant(0)}, {"rewardHealth", Variant(0)}},
         {},
         "handleRewardBox() -> buffID 0 gold:0 steel:0 fuel:0 debris:0 crewXP:0 health:0"},
        {VariantMap{{"buffID", Variant(13)},
                    {"steel", Variant(910)},
                    {"rewardCrewXP", Variant(5)},
                    {"rewardGold", Variant(2)},
                    {"rewardHealth", Variant(50)},
                    {"rewardSteel", Variant(10)}},
         {"buff 13", "health 50", "resource 2", "resource 10", "resource 5"},
         "handleRewardBox() -> buffID 13 gold:2 steel:10 fuel:0 debris:0 crewXP:5 health:50"},
        {VariantMap{{"buffID", Variant(3)}, {"rewardGold", Variant(7)}},
         {"resource 7"},
         "handleRewardBox() -> buffID 3 gold:7 steel:0 fuel:0 debris:0 crewXP:0 health:0"},
    };
    // What the reward row shows, item by item.
    const auto items = [](const GuiRewardBox* popup) {
        // Items are told apart by type: a buff, a price, or otherwise a node whose first child is
        // the health label. Should that child be no label, the line reads "health " without a
        // number and the comparison fails with a readable result.
        std::vector<std::string> found;
        for (engine::Node* item : popup->getRewardRow()->getChildren()) {
            if (const auto* buff = dynamic_cast<const GuiBuff*>(item)) {
                found.push_back("buff " + std::to_string(buff->getBuffID()));
            } else if (const auto* price = dynamic_cast<const NumberPrice*>(item)) {
                found.push_back("resource " + std::to_string(price->getPrice()));
            } else if (!item->getChildren().empty()) {
                const auto* label = dynamic_cast<const engine::Label*>(item->getChildren().front());
                found.push_back("health " + (label ? label->getString() : std::string()));
            }
        }
        return found;
    };
    // Frames without a texture are registered under these names, so that looking up the icons
    // succeeds although the pictures themselves are absent.
    for (const char* frame : {"menu_mark_add_hp.png", "buff_speed.png"}) {
        engine::SpriteFrameCache::getInstance()->addSpriteFrame(
            engine::SpriteFrame::createWithTexture(nullptr, engine::Rect(0, 0, 40, 40)), frame);
    }
    account()->getProfile()["Name"] = Variant("Hornblower");
    // Only the second case sends "steel", which takes this 100 to 910. Its rewardSteel of 10 is
    // not added on top, and the third case, without the key, leaves 910 standing.
    account()->setSteelLocal(kSlot, 100);
    for (const Case& c : cases) {
        for (engine::Node* child : battle->guiLayer->getChildren()) {
            if (dynamic_cast<GuiRewardBox*>(child)) {
                child->removeFromParent();
                break;
            }
        }
        LogCapture log;
        controller->handleServerCommand("rewardBox", c.message);
        EXPECT_TRUE(log.contains(c.log));
        // The search has no break and so keeps the last box found, as ribbons from earlier cases
        // may still be in the list.
        GuiRewardBox* popup = nullptr;
        for (engine::Node* ribbon : battle->guiLayer->getMessageList()->getChildren()) {
            if (auto* box = dynamic_cast<GuiRewardBox*>(ribbon->getChildByName("GuiRewardBox"))) {
                popup = box;
            }
        }
        ASSERT_NE(popup, nullptr) << c.log;
        EXPECT_EQ(popup->getPlayerName(), "Hornblower");
        EXPECT_EQ(items(popup), c.lines) << "a buff without a row adds nothing";
        // rfind with start position 0 can match only at the very beginning, so this checks that
        // the title starts with the player's name and a space.
        EXPECT_EQ(popup->getTitleLabel()->getString().rfind("Hornblower ", 0), 0u);
        const engine::Size content = popup->getContentBox()->getContentSize();
        // The margin is fixed: a content of 200 by 30 would give a bubble of 240 by 40.
        EXPECT_EQ(popup->getContentSize(), content + engine::Size(40, 10)) << "the bubble is larger than its content";
        EXPECT_EQ(popup->getBackground()->getContentSize(), popup->getContentSize());
        ASSERT_NE(popup->getParent(), nullptr);
        EXPECT_EQ(popup->getParent()->getParent(), battle->guiLayer->getMessageList()) << "on a ribbon of the list";
    }
    EXPECT_EQ(account()->getSteel(), 910) << "totals are set only when present";
}

TEST_F(GameControllerServerTest, ASignalLampShowsOnTheSendersIndicatorAndArrow) {
    LogCapture log;
    // The sender is named by the server's ship ID, and the controller has to translate it: the
    // indicator and arrow are fetched below by the local ID.
    controller->handleServerCommand("signalLamp",
                                    VariantMap{{"type", Variant(2)},
                                               {"sender", Variant(VariantMap{{"shipID", Variant(kServerShipID)},
                                                                             {"playerName", Variant("Aubrey")}})}});
    EXPECT_TRUE(log.contains("handleSignalLamp() -> sender[name:Aubrey shipServerID:4] msgType:2"));
    GuiShipIndicator* indicator = battle->guiLayer->getShipIndirator(ship->getLocalID());
    GuiShipIndicatorArrow* arrow = battle->guiLayer->getShipIndiratorArrow(ship->getLocalID());
    ASSERT_NE(indicator, nullptr);
    ASSERT_NE(arrow, nullptr);
    EXPECT_EQ(indicator->getMessage(), Zarezaduv::getSignalLampMessageName(2));
    EXPECT_EQ(arrow->getMessage(), Zarezaduv::getSignalLampMessageName(2));
    // The scene is made the running one and given a frame of no length first; after that, time is
    // moved by hand through the action manager, so the test does not have to wait for real
    // seconds.
    engine::Director::getInstance()->runWithScene(battle);
    engine::Director::getInstance()->mainLoop(0.0f);
    engine::Director::getInstance()->getActionManager()->update(9.9f);
    EXPECT_EQ(indicator->getMessage(), Zarezaduv::getSignalLampMessageName(2)) << "shown for 10 s";
    // 9.9 + 0.2 = 10.1 s, just past the 10 s for which the message is shown, so the two steps
    // close in on the limit from both sides.
    engine::Director::getInstance()->getActionManager()->update(0.2f);
    EXPECT_EQ(indicator->getMessage(), "");
    EXPECT_EQ(arrow->getMessage(), "");

    // A missing sender is read as an empty name and ship ID -1, which match no ship, so the
    // command is logged and nothing else changes.
    controller->handleServerCommand("signalLamp", VariantMap{{"type", Variant(3)}});
    EXPECT_TRUE(log.contains("handleSignalLamp() -> sender[name: shipServerID:-1] msgType:3"));
    EXPECT_EQ(indicator->getMessage(), "") << "no sender, no bubble";
}

TEST_F(GameControllerServerTest, TheRoyalEventsShowTheSafeZoneAndTheDroppedPlayers) {
    // Hidden beforehand, so that the layer can be visible afterwards only because of the message.
    battle->levelMap->getLayer("safeZone_a")->setVisible(false);
    LogCapture log;
    controller->handleServerCommand("royalSafeZoneActive",
                                    VariantMap{{"name", Variant("safeZone_a")}, {"duration", Variant(30)}});
    EXPECT_TRUE(battle->levelMap->getLayer("safeZone_a")->isVisible());
    EXPECT_TRUE(battle->guiLayer->topInfo->isSafeZoneTimerShown());
    EXPECT_EQ(battle->guiLayer->topInfo->getSafeZoneSeconds(), 30);
    EXPECT_TRUE(log.contains("handleRoyalBattleFieldActive() -> name:safeZone_a duration:30"));
    // A layer name the map does not have, and no duration: the controller must get through this,
    // with the duration read as 0.
    controller->handleServerCommand("royalSafeZoneActive", VariantMap{{"name", Variant("noSuchLayer")}});
    EXPECT_TRUE(log.contains("handleRoyalBattleFieldActive() -> name:noSuchLayer duration:0"));

    controller->handleServerCommand(
        "royalPlayersDropped",
        VariantMap{{"players", Variant(VariantVector{Variant(
                                   VariantMap{{"shipName", Variant("Surprise")}, {"playerName", Variant("Jack")}})})}});
    EXPECT_TRUE(log.contains("handleRoyalPlayersDropped() -> ship:Surprise player:Jack"));
    const auto messages = hud_messages::screenMessages(battle->guiLayer);
    // Has to be fatal: the size is unsigned, so with fewer than two messages size() - 2 would wrap
    // round to a huge index.
    ASSERT_GE(messages.size(), 2u);
    // Each dropped player adds two messages, first the name and then the notice, so the name is
    // the last but one.
    EXPECT_EQ(messages[messages.size() - 2].text, "Jack");
    EXPECT_EQ(messages.back().text, "LS_ROYAL_PLAYER_DROPPED");
    EXPECT_EQ(messages.back().colour.r, 128);
    EXPECT_EQ(messages.back().colour.b, 192);
}

TEST_F(GameControllerServerTest, ARoyalGameOverAlwaysEndsWithTheResultScreen) {
    account()->setRatingRoyal(100);
    LogCapture log;
    // There is no "teams" key here, which in a plain "gameOver" would leave the player watching;
    // the royal command finishes the battle regardless.
    controller->handleServerCommand("royalGameOver",
                                    VariantMap{{"player", Variant(VariantMap{{"onlineBattleType", Variant(9)},
                                                                             {"rating", Variant(140)},
                                                                             {"ratingDelta", Variant(40)},
                                                                             {"winner", Variant(false)}})}});
    EXPECT_TRUE(log.contains("handleRoyalGameOver()"));
    EXPECT_EQ(GameController::_instance, nullptr);
    controller = nullptr;
    // Type 9 sends its rating to the royal value: the 140 in the message replaces the stored 100.
    EXPECT_EQ(account()->getRatingRoyal(), 140);
    ASSERT_NE(MenuResult::_instance, nullptr);
    const VariantMap& results = MenuResult::_instance->getResults();
    EXPECT_EQ(results.size(), 15u);
    // For a royal battle the change in rating is filed under its own key, and the ordinary
    // "ratingDelta" must be absent so that the screen cannot show both.
    EXPECT_EQ(results.at("ratingDeltaRoyal").asInt(), 40);
    EXPECT_FALSE(results.at("victory").asBool());
    EXPECT_EQ(results.count("ratingDelta"), 0u);
}

TEST_F(GameControllerServerTest, ARefusedBattleReturnsToTheShipyardAndExplainsLater) {
    PackageLines::expectNoShipyardResources();
    LogCapture log;
    controller->handleServerCommand("battleNotReady", VariantMap());
    EXPECT_TRUE(log.contains("handleBattleNotReady()"));
    EXPECT_NE(MenuShipyard::_instance, nullptr);
    // The delayed message is scheduled on the game logic, which outlives the controller that is
    // deleted during this very command.
    EXPECT_TRUE(logic()->isScheduled("notReady")) << "the message waits for the shipyard";
    EXPECT_EQ(GameController::_instance, nullptr) << "the controller is deleted as on game over";
    EXPECT_EQ(logic()->_gameController, nullptr);
    controller = nullptr;
}

TEST_F(GameControllerServerTest, LagsAreLoggedFramesQueuedAndEventsWithoutABattleDropped) {
    LogCapture log;
    controller->handleServerCommand("gameLag", VariantMap{{"lagMillis", Variant(1500)}});
    // The lag arrives in milliseconds and is logged in seconds with two decimals: 1500 becomes
    // 1.50.
    EXPECT_TRUE(log.contains("handleGameLag() -> 1.50"));
    const size_t queued = battle->serverFrames.size();
    // The frame is for a tick three ahead of the current one, so it has to wait in the queue.
    controller->handleServerCommand("gameFrame", VariantMap{{"tick", Variant(battle->currentTick + 3)}});
    EXPECT_EQ(battle->serverFrames.size(), queued + 1);
    // A command the controller does not know has nothing to check afterwards; the point is that
    // the call returns and the test goes on.
    controller->handleServerCommand("somethingElse", VariantMap());

    // From here on there is no battle scene. The controller still exists and must drop the start
    // message with a log line, without becoming ready.
    releaseScene();
    controller->handleServerCommand("battleReady", VariantMap());
    EXPECT_TRUE(log.contains("handleServerCommand(battleReady) -> BattleScene null"));
    EXPECT_FALSE(controller->battleReady);
}

} // namespace
