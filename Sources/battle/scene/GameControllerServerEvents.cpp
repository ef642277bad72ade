// The online controller's handling of the battle events the server pushes, apart
// from the game over (GameControllerServerResults.cpp).
#include "battle/scene/GameControllerServer.h"

#include "battle/scene/BattleScene.h"
#include "battle/view/GuiLayer.h"
#include "battle/view/GuiRewardBox.h"
#include "battle/view/GuiShipIndicator.h"
#include "battle/view/GuiShipIndicatorArrow.h"
#include "battle/view/GuiTopInfo.h"
#include "battle/world/LevelMap.h"
#include "battle/world/Ship.h"
#include "battle/world/ShipCache.h"
#include "engine/TMXLayer.h"
#include "foundation/GameLogic.h"
#include "foundation/Helper.h"
#include "foundation/KVLog.h"
#include "foundation/LocalizationSystem.h"
#include "foundation/Zarezaduv.h"
#include "player/GamePlayer.h"
#include "screens/fleet_development/MenuShipyard.h"
#include "server/ServerReply.h"

#include <algorithm>
#include <utility>

namespace {

// Finds the handler for a server event by its name and runs it on the current battle scene.
// handleServerCommand drops events while there is no BattleScene, and several handlers rely on
// that check and use the scene directly. The HUD may still be missing, so its pointer is tested
// before use. The handlers keep little state of their own: they pass values from the event's map
// to the account, the scene or the HUD. "battleReady" sets the flag and clock for the battle and
// answers "confirm", while "battleNotReady" ends by deleting the controller.
const engine::Color3B kWhite(255, 255, 255);
const engine::Color3B kWhiteText(255, 255, 255);
const engine::Color3B kDroppedText(128, 255, 192);
constexpr int kMessageSize = 22;
// The top counts show a while after the start, once the players have looked round.
constexpr float kTopCountDelay = 4.0f;
constexpr float kTopCountSeconds = 3.0f;
// The slow-connection notice waits until the shipyard has faded in.
constexpr float kNotReadyMessageDelay = 1.5f;
constexpr float kRewardPopupSeconds = 5.0f;
constexpr float kSignalLampSeconds = 10.0f;

std::string localized(const std::string& key) { return LocalizationSystem::getInstance()->getLocalizedString(key); }

// Null when there is no scene or the scene has no GUI layer yet, so callers must test the result.
GuiLayer* hud() {
    BattleScene* scene = BattleScene::_instance;
    return scene ? scene->guiLayer : nullptr;
}

} // namespace

void GameControllerServer::handleServerCommand(const std::string& name, const VariantMap& params) {
    // The handlers for the start, the frames, the safe zone and the lamps use
    // BattleScene::_instance without a test of their own. An event that arrives with no scene is
    // logged and dropped, not kept for later.
    if (!BattleScene::_instance) {
        KVLog("handleServerCommand(%s) -> BattleScene null", name.c_str());
        return;
    }
    using Handler = void (GameControllerServer::*)(const VariantMap&);
    // A new event needs a row here and a handler with the same signature. The name must match the
    // server's spelling exactly, because the search below compares whole strings.
    static const std::pair<const char*, Handler> kHandlers[] = {
        {"battleReady", &GameControllerServer::handleBattleReady},
        {"battleNotReady", &GameControllerServer::handleBattleNotReady},
        {"gameOver", &GameControllerServer::handleGameOver},
        {"gameFrame", &GameControllerServer::handleGameFrame},
        {"gameLag", &GameControllerServer::handleGameLag},
        {"royalSafeZoneActive", &GameControllerServer::handleRoyalSafeZoneActive},
        {"royalPlayersDropped", &GameControllerServer::handleRoyalPlayersDropped},
        {"royalGameOver", &GameControllerServer::handleRoyalGameOver},
        {"rewardBox", &GameControllerServer::handleRewardBox},
        {"signalLamp", &GameControllerServer::handleSignalLamp},
    };
    // A name without a row falls out of the loop and is ignored without a log line.
    for (const auto& entry : kHandlers) {
        if (name == entry.first) {
            // The game over handlers may delete this controller: nothing follows the call.
            (this->*entry.second)(params);
            return;
        }
    }
}

void GameControllerServer::handleBattleReady(const VariantMap& params) {
    KVLog("handleBattleReady()");
    GameLogic::getInstance()->showLoadingScreen(false, "", true);
    battleClock = 0.0f;
    // Read after the clock is reset, so both count from this moment: the time left belongs to
    // clock 0.
    battleTimeLeft = static_cast<float>(Helper::getMapInt(params, "timeLeft"));
    // Set before the "confirm" at the end, because ordinary commands are held back until this flag
    // is true.
    battleReady = true;
    if (GuiLayer* gui = hud()) {
        if (gui->topInfo) {
            // The clock was set to 0 just above, so a timeLeft of 600 starts the timer at 600
            // seconds. A negative value, such as -5, starts it at 0.
            gui->topInfo->startTimer(std::max(0.0f, battleTimeLeft - battleClock));
            gui->topInfo->showTopCount(kTopCountDelay, kTopCountSeconds);
        }
        gui->showScreenMessage(localized("LS_ONLINE_BATTLE_START"), kWhiteText, kMessageSize);
        gui->setVisibleUI(true);
        gui->updatePlayerShip();
    }
    BattleScene::_instance->serverStarted = true;
    // Goes out last, when the loading screen is gone and the scene is marked as started.
    send("confirm");
}

void GameControllerServer::handleBattleNotReady(const VariantMap& /*params*/) {
    KVLog("handleBattleNotReady()");
    GameLogic* logic = GameLogic::getInstance();
    logic->showLoadingScreen(false, "", true);
    // Without a shipyard screen there is no transition, but the notice and the deletion below
    // still happen.
    if (MenuShipyard* shipyard = MenuShipyard::create()) {
        logic->transitionToSceneLayer(shipyard, 1.0f, kWhite);
    }
    // Scheduled on GameLogic, and the callback captures nothing, because this controller is
    // deleted at the end of the method, well before the delay runs out. The delay of 1.5 seconds
    // outlasts the 1.0 second transition.
    logic->scheduleOnce(
        [](float) {
            GameLogic::getInstance()->showMenuMessage(localized("LS_SLOW_INTERNET_TEXT"), localized("LS_SLOW_INTERNET"),
                                                      {}, {}, true);
        },
        kNotReadyMessageDelay, "notReady");
    // The battle is refused and left: as after a game over, the controller goes, and
    // later frames of that battle find no online controller to go to.
    logic->deleteGameController();
}

void GameControllerServer::handleGameFrame(const VariantMap& params) { BattleScene::_instance->addServerFrame(params); }

void GameControllerServer::handleGameLag(const VariantMap& params) {
    // The lag is only logged, in seconds: a lagMillis of 1500 is written as 1.50.
    KVLog("handleGameLag() -> %.2f", static_cast<double>(Helper::getMapInt(params, "lagMillis")) / 1000.0);
}

void GameControllerServer::handleRoyalSafeZoneActive(const VariantMap& params) {
    const std::string name = Helper::getMapString(params, "name");
    const int duration = Helper::getMapInt(params, "duration");
    GuiLayer* gui = hud();
    if (gui && gui->topInfo) {
        gui->topInfo->showSafeZoneTimer(true, duration);
    }
    LevelMap* map = BattleScene::_instance->levelMap;
    // The server names the map layer that draws the zone. With no map loaded, or no layer of that
    // name, the timer still runs and only the drawing is left out.
    if (engine::TMXLayer* layer = map ? map->getLayer(name) : nullptr) {
        layer->setVisible(true);
    }
    KVLog("handleRoyalBattleFieldActive() -> name:%s duration:%i", name.c_str(), duration);
}

void GameControllerServer::handleRoyalPlayersDropped(const VariantMap& params) {
    GuiLayer* gui = hud();
    for (const Variant& entry : Helper::getMapVector(params, "players")) {
        // An entry that is not a map is replaced by the shared empty map, so asValueMap() is
        // called only on a real map and one odd entry doesn't stop the loop.
        const VariantMap& player = entry.getType() == Variant::Type::MAP ? entry.asValueMap() : engine::ValueMapNull;
        const std::string shipName = Helper::getMapString(player, "shipName");
        const std::string playerName = Helper::getMapString(player, "playerName");
        if (gui) {
            // Two messages for each player, the name first and then the notice in its own colour,
            // so the order of the calls keeps them together as a pair.
            gui->showScreenMessage(playerName, kWhiteText, kMessageSize);
            gui->showScreenMessage(localized("LS_ROYAL_PLAYER_DROPPED"), kDroppedText, kMessageSize);
        }
        KVLog("handleRoyalPlayersDropped() -> ship:%s player:%s", shipName.c_str(), playerName.c_str());
    }
}

// The event carries two sets of numbers. Plain keys such as "gold" are new totals for the account,
// while keys such as "rewardGold" are the amounts won and go only to the popup. With gold 1200 and
// rewardGold 200 the account is set to 1200 and the popup shows 200; adding the reward to the
// account as well would count it twice.
void GameControllerServer::handleRewardBox(const VariantMap& params) {
    static const char* const kHandler = "GameControllerServer::handleRewardBox()";
    GamePlayer* account = GamePlayer::getInstance();
    int value = 0;
    // A total that can't be read leaves the account's value alone. The variable is reused for the
    // next totals, so it may be used only when readCount returns true.
    if (ServerReply::readCount(kHandler, params, "gold", value)) {
        account->setGoldLocal(value);
    }
    using Setter = void (GamePlayer::*)(int);
    // The Setter type selects the overloads with one argument, which take no slot. The game over
    // uses the overloads with a slot instead.
    const std::pair<const char*, Setter> totals[] = {
        {"steel", &GamePlayer::setSteelLocal},   {"fuel", &GamePlayer::setFuelLocal},
        {"debris", &GamePlayer::setDebrisLocal}, {"crewPoints", &GamePlayer::setCrewPointsLocal},
        {"crewXP", &GamePlayer::setCrewXPLocal},
    };
    for (const auto& total : totals) {
        if (ServerReply::readCount(kHandler, params, total.first, value)) {
            (account->*total.second)(value);
        }
    }
    // Created after the totals are stored, so a popup that can't be made costs the player only the
    // display.
    GuiRewardBox* popup = GuiRewardBox::create(account->getName());
    const int buffID = Helper::getMapInt(params, "buffID");
    if (popup && buffID != 0) {
        popup->addBuff(buffID);
    }
    const int gold = Helper::getMapInt(params, "rewardGold");
    const int steel = Helper::getMapInt(params, "rewardSteel");
    const int fuel = Helper::getMapInt(params, "rewardFuel");
    const int debris = Helper::getMapInt(params, "rewardDebris");
    const int crewPoints = Helper::getMapInt(params, "rewardCrewPoints");
    const int crewXP = Helper::getMapInt(params, "rewardCrewXP");
    const int health = Helper::getMapInt(params, "rewardHealth");
    KVLog("handleRewardBox() -> buffID %d gold:%i steel:%i fuel:%i debris:%i crewXP:%i health:%i", buffID, gold, steel,
          fuel, debris, crewXP, health);
    if (!popup) {
        return;
    }
    // Health is shown in the popup only; this handler doesn't change the ship. As with the buff
    // and the resources, 0 means there is nothing to show.
    if (health != 0) {
        popup->addHealth(health);
    }
    const std::pair<ResourceType, int> rewards[] = {
        {RESOURCE_GOLD, gold},
        {RESOURCE_STEEL, steel},
        {RESOURCE_FUEL, fuel},
        {RESOURCE_DEBRIS, debris},
        {RESOURCE_CREW_POINTS, crewPoints},
        {RESOURCE_CREW_XP, crewXP},
    };
    for (const auto& reward : rewards) {
        if (reward.second != 0) {
            popup->addResource(reward.first, reward.second);
        }
    }
    if (GuiLayer* gui = hud()) {
        gui->addScreenMessageToList(popup, kRewardPopupSeconds);
    }
}

void GameControllerServer::handleSignalLamp(const VariantMap& params) {
    const int messageType = Helper::getMapInt(params, "type");
    const VariantMap& sender = Helper::getMapMap(params, "sender");
    // A sender without "shipID" gives -1 instead of a default that could be read as a real ship.
    const int serverID = Helper::getMapInt(sender, "shipID", -1);
    const std::string playerName = Helper::getMapString(sender, "playerName");
    const std::string text = Zarezaduv::getSignalLampMessageName(messageType);
    KVLog("handleSignalLamp() -> sender[name:%s shipServerID:%d] msgType:%d", playerName.c_str(), serverID,
          messageType);
    ShipCache* ships = BattleScene::_instance->shipCache;
    Ship* ship = ships ? ships->getShipByServerID(serverID) : nullptr;
    GuiLayer* gui = hud();
    // The sender's ship may be unknown here, and then there is nothing to attach the message to.
    // The log line above has already recorded it.
    if (!ship || !gui) {
        return;
    }
    // The server's ID found the ship, but the indicators are kept under the local ID; the two must
    // not be mixed. The indicator and the arrow are looked up separately, so either may be
    // missing.
    if (GuiShipIndicator* indicator = gui->getShipIndirator(ship->getLocalID())) {
        indicator->showMessage(text, kSignalLampSeconds);
    }
    if (GuiShipIndicatorArrow* arrow = gui->getShipIndiratorArrow(ship->getLocalID())) {
        arrow->showMessage(text, kSignalLampSeconds);
    }
}
