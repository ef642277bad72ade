// The online controller's game over: the results into the account, the result data
// for the result screen and the screen by battle type, or the watching player's
// exit button while the battle goes on.
#include "battle/scene/GameControllerServer.h"

#include "battle/scene/BattleScene.h"
#include "battle/view/GuiHealthPad.h"
#include "battle/view/GuiLayer.h"
#include "battle/view/GuiWeaponPad.h"
#include "battle/view/RadarPad.h"
#include "battle/view/RudderPad.h"
#include "battle/world/LevelMap.h"
#include "engine/Director.h"
#include "fleets/MenuResultCwPillage.h"
#include "fleets/MenuResultCwWar.h"
#include "fleets/MenuResultWof.h"
#include "foundation/GameLogic.h"
#include "foundation/Helper.h"
#include "foundation/KVLog.h"
#include "foundation/LocalizationSystem.h"
#include "player/GamePlayer.h"
#include "screens/start/MenuResult.h"
#include "server/ServerReply.h"
#include "ui/ButtonTextWhite.h"

#include <algorithm>

namespace {

// Writes a finished battle into the account and then decides what the player sees next.
// applyBattleResults must run first, because it sets onlineBattleType, which picks the result
// screen, and exitRequested, which handleGameOver tests. The handlers then fill resultData and,
// when the battle is over, end in finishWithResultScreen, which builds the screen from this
// controller's fields and deletes the controller. An ordinary game over without "teams" means the
// battle goes on, so it either exits or leaves the player watching with an exit button. A royal
// game over has no such middle state.
const engine::Color3B kWhite(255, 255, 255);
const engine::Color3B kSunkText(255, 180, 180);
constexpr int kMessageSize = 22;
constexpr float kExitButtonWidth = 180.0f;
constexpr float kExitButtonHeight = 80.0f;
constexpr int kExitButtonZ = 10;

// The player's figures of the game over that the result screen shows, in its order.
const char* const kPlayerResultKeys[] = {"totalDamage", "rewardGold",      "rewardSteel",      "rewardFuel",
                                         "rewardXP",    "rewardSailorsXP", "rewardCrewPoints", "rewardRandomBox"};

// Accepts null, so the caller can pass HUD parts that were never created.
void hide(engine::Node* node) {
    if (node) {
        node->setVisible(false);
    }
}

bool has(const VariantMap& map, const char* key) { return map.count(key) != 0; }

// Only the values the message carries change the account: a missing key, or one of
// the wrong kind or out of range, keeps what the account has.
void applyResources(GamePlayer* account, const VariantMap& message, int slot) {
    static const char* const kHandler = "GameControllerServer::applyBattleResults()";
    int value = 0;
    if (ServerReply::readCount(kHandler, message, "gold", value)) {
        account->setGoldLocal(value);
    }
    using SlotSetter = void (GamePlayer::*)(int, int);
    // The SlotSetter type selects the overloads that take a slot as well as a value, so the
    // amounts go to the slot named by the message even if the account is now on another one. Gold
    // and the random box are set without a slot.
    const std::pair<const char*, SlotSetter> resources[] = {
        {"steel", &GamePlayer::setSteelLocal},   {"fuel", &GamePlayer::setFuelLocal},
        {"debris", &GamePlayer::setDebrisLocal}, {"crewPoints", &GamePlayer::setCrewPointsLocal},
        {"crewXP", &GamePlayer::setCrewXPLocal},
    };
    for (const auto& resource : resources) {
        if (ServerReply::readCount(kHandler, message, resource.first, value)) {
            (account->*resource.second)(slot, value);
        }
    }
    int level = 0;
    // Experience and level are stored together or not at all. If "xp" reads well but "level"
    // doesn't, neither changes, so the account can't end up with new experience beside an old
    // level.
    if (has(message, "xp") && has(message, "level") && ServerReply::readCount(kHandler, message, "xp", value) &&
        ServerReply::readCount(kHandler, message, "level", level)) {
        account->setXPAndLevelLocal(slot, value, level);
    }
    if (ServerReply::readCount(kHandler, message, "randomBox", value)) {
        account->setRandomBoxLocal(value);
    }
}

void applyShip(GamePlayer* account, const VariantMap& message, int ship) {
    using ShipSetter = void (GamePlayer::*)(int, int);
    // Both values belong to the ship named by the message, not to whichever ship is active now.
    const std::pair<const char*, ShipSetter> values[] = {
        {"shipFuel", &GamePlayer::setShipFuelPercentLocal},
        {"shipCondition", &GamePlayer::setShipConditionPercentLocal},
    };
    static const char* const kHandler = "GameControllerServer::applyBattleResults()";
    int read = 0;
    for (const auto& value : values) {
        if (ServerReply::readCount(kHandler, message, value.first, read)) {
            (account->*value.second)(ship, read);
        }
    }
    // The server leaves the key out once the service lock is over; a value of the wrong
    // kind keeps the lock.
    if (!has(message, "shipTimeToServiceUnlock")) {
        account->setShipTimeToServiceUnlockLocal(ship, 0);
    } else if (ServerReply::readCount(kHandler, message, "shipTimeToServiceUnlock", read)) {
        account->setShipTimeToServiceUnlockLocal(ship, read);
    }
    // Tested first so that a message without the list leaves the crew as it is, instead of passing
    // on an empty one.
    if (has(message, "shipSailors")) {
        account->updateSailors(ship, Helper::getMapVector(message, "shipSailors"));
    }
}

void applyRating(GamePlayer* account, const VariantMap& player, int onlineBattleType) {
    // Co-op battles never change the rating, even if the message carries one. Without the key
    // nothing is written, so a missing rating can't be taken for a real value.
    if (!has(player, "rating") || onlineBattleType == GameControllerServer::kBattleTypeCoop) {
        return;
    }
    const int rating = Helper::getMapInt(player, "rating");
    if (onlineBattleType == GameControllerServer::kBattleTypeRoyal) {
        account->setRatingRoyal(rating);
        // The best rating only rises. With a best of 1500, a new rating of 1450 changes the
        // current rating and leaves the best at 1500. Royal battles keep their own pair, apart
        // from the one below.
        account->setBestRatingRoyal(std::max(account->getBestRatingRoyal(), rating));
    } else {
        account->setRating(rating);
        account->setBestRating(std::max(account->getBestRating(), rating));
    }
}

void applyProgress(GamePlayer* account, const VariantMap& message, int slot) {
    if (has(message, "statistic")) {
        account->applyStatistic(slot, Helper::getMapMap(message, "statistic"));
    }
    if (has(message, "achievements")) {
        // Gets the whole message, unlike the statistic and the quests, which get their own part
        // and the slot.
        account->applyAchievementsFromParams(message);
    }
    if (has(message, "quests")) {
        account->setQuests(slot, Helper::getMapVector(message, "quests"));
    }
    const int activeShipID = Helper::getMapInt(message, "activeShipID");
    // 0 means the message names no active ship, and the account keeps its choice.
    if (activeShipID != 0) {
        account->setActiveShip(activeShipID);
    }
}

} // namespace

// Runs for ordinary and royal game overs, and can run twice in one battle: when the player's ship
// sinks and again when the battle ends. That works because the amounts are set as totals and not
// added.
void GameControllerServer::applyBattleResults(const VariantMap& message) {
    GamePlayer* account = GamePlayer::getInstance();
    const VariantMap& player = Helper::getMapMap(message, "player");
    // Falls back to the account's current slot when the message names none.
    const int slot = Helper::getMapInt(message, "slot", account->getSlot());
    const int ship = Helper::getMapInt(message, "shipID");
    exitRequested = Helper::getMapBool(message, "exitRequested");
    // Comes from the "player" part, not from the top level of the message, and must be set before
    // applyRating, which chooses by it.
    onlineBattleType = Helper::getMapInt(player, "onlineBattleType");
    applyResources(account, message, slot);
    applyShip(account, message, ship);
    applyRating(account, player, onlineBattleType);
    applyProgress(account, message, slot);
    // Last, so that one save covers all the changes above.
    account->saveProfile();
}

void GameControllerServer::takeBattleTimes() {
    BattleScene* scene = BattleScene::_instance;
    // The cast drops the fraction: a clock of 312.9 gives 312 seconds. Without a scene the time is
    // 0 and the map name is empty.
    playTime = scene ? static_cast<int32_t>(scene->clockTime) : 0;
    mapName = scene && scene->levelMap ? scene->levelMap->getName() : std::string();
}

void GameControllerServer::handleGameOver(const VariantMap& message) {
    // Kept whole, because the league and conquest screens read the message itself and not
    // resultData.
    gameOverData = message;
    applyBattleResults(message);
    takeBattleTimes();
    const VariantMap& player = Helper::getMapMap(message, "player");
    const int shipID = Helper::getMapInt(message, "shipID");
    // Replaces the whole map, so nothing stays from an earlier game over of the same battle. The
    // times must already be taken, since playTime and mapName are copied here.
    resultData = VariantMap{
        {"playerShipID", Variant(shipID)},
        {"playerShipType", Variant(GamePlayer::getInstance()->getPlayerShipType(shipID))},
        {"playTime", Variant(playTime)},
        {"mapName", Variant(mapName)},
        {"sunkenEnemyShips", Variant(Helper::getMapInt(player, "sunkenEnemyShips"))},
        {"ratingDelta", Variant(Helper::getMapInt(player, "ratingDelta"))},
    };
    for (const char* key : kPlayerResultKeys) {
        resultData[key] = Variant(Helper::getMapInt(player, key));
    }
    // "teams" marks the end of the battle for everyone, and only then is there a victory to
    // report. It is tested before exitRequested, so a finished battle leads to the result screen
    // even if the player had asked to leave.
    if (has(message, "teams")) {
        if (Helper::getMapBool(message, "timeOut")) {
            KVLog("OnExtensionGameOver() -> time out");
        }
        resultData["victory"] = Variant(Helper::getMapBool(player, "winner"));
        finishWithResultScreen();
        // The controller has been deleted by the call above, so the method must return without
        // touching a member.
        return;
    }
    if (exitRequested) {
        exit();
        return;
    }
    // The player's ship sank and the battle goes on: the player watches until the end.
    BattleScene* scene = BattleScene::_instance;
    if (!scene) {
        return;
    }
    // No ship belongs to the player from here on; -1 stands for none.
    scene->setPlayerShipID(-1);
    if (GuiLayer* gui = scene->guiLayer) {
        // The controls have no ship to act on any more. The rest of the HUD stays for watching.
        hide(gui->radarPad);
        hide(gui->rudderPad);
        hide(gui->enginePad);
        hide(gui->weaponPad);
        hide(gui->healthPad);
        hide(gui->signalLampButton);
        gui->showScreenMessage(LocalizationSystem::getInstance()->getLocalizedString("LS_ONLINE_SHIP_SUNK"), kSunkText,
                               kMessageSize);
        showExitButton(gui);
    }
}

void GameControllerServer::showExitButton(GuiLayer* hud) {
    ButtonTextWhite* button = ButtonTextWhite::create(
        "LS_EXIT_RETURN_TO_HARBOUR",
        [](engine::Ref*) {
            // Looks the controller up at the moment of the tap instead of capturing this one,
            // because the button belongs to the HUD and could outlast the controller. With no
            // controller the tap does nothing.
            if (GameController* controller = GameController::_instance) {
                controller->exit();
            }
        },
        kExitButtonWidth);
    if (!button) {
        return;
    }
    const engine::Size visible = engine::Director::getInstance()->getVisibleSize();
    // Centred across the screen, with kExitButtonHeight used as the y coordinate: on a view 1136
    // wide the button is placed at (568, 80).
    button->setPosition(engine::Vec2(visible.width * 0.5f, kExitButtonHeight));
    hud->addChild(button, kExitButtonZ);
}

void GameControllerServer::handleRoyalGameOver(const VariantMap& message) {
    KVLog("handleRoyalGameOver()");
    applyBattleResults(message);
    const VariantMap& player = Helper::getMapMap(message, "player");
    const int shipID = Helper::getMapInt(message, "shipID");
    BattleScene* scene = BattleScene::_instance;
    // The time and map name go straight into this map, which is what the default case of
    // createMenuResult passes on. The rating change is read from the same "ratingDelta" key as in
    // other battles but stored as "ratingDeltaRoyal", which keeps the two ratings apart for the
    // screen.
    resultData = VariantMap{
        {"playerShipID", Variant(shipID)},
        {"playerShipType", Variant(GamePlayer::getInstance()->getPlayerShipType(shipID))},
        {"victory", Variant(Helper::getMapBool(player, "winner"))},
        {"playTime", Variant(scene ? static_cast<int32_t>(scene->clockTime) : 0)},
        {"mapName", Variant(scene && scene->levelMap ? scene->levelMap->getName() : std::string())},
        {"sunkenEnemyShips", Variant(Helper::getMapInt(player, "sunkenEnemyShips"))},
        {"ratingDeltaRoyal", Variant(Helper::getMapInt(player, "ratingDelta"))},
    };
    for (const char* key : kPlayerResultKeys) {
        resultData[key] = Variant(Helper::getMapInt(player, key));
    }
    finishWithResultScreen();
}

// Needs onlineBattleType from applyBattleResults. The league and conquest screens take
// gameOverData and playTime, which handleGameOver fills; the other types take resultData, so a new
// case must use data its handler has set.
MenuSceneLayer* GameControllerServer::createMenuResult() {
    switch (onlineBattleType) {
    case kBattleTypeLeagueExpert:
    case kBattleTypeLeagueMaster:
        return MenuResultWof::create(onlineBattleType, playTime, mapName, gameOverData);
    case kBattleTypeConquestPillage:
        return MenuResultCwPillage::create(playTime, gameOverData);
    case kBattleTypeConquestBattle:
        return MenuResultCwWar::create(playTime, gameOverData);
    default:
        // The server's number is converted to the game's own battle type here; the league screen
        // above takes the raw number.
        return MenuResult::create(GameLogic::toBattleType(onlineBattleType), resultData);
    }
}

void GameControllerServer::finishWithResultScreen() {
    GameLogic* logic = GameLogic::getInstance();
    // The screen is built while the controller's fields still exist, so this must come before the
    // deletion. If no screen can be made, the transition is skipped but the controller still goes.
    if (MenuSceneLayer* screen = createMenuResult()) {
        logic->transitionToSceneLayer(screen, 1.0f, kWhite);
    }
    logic->deleteGameController();
}
