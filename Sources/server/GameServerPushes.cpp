// The session's pushes of battle matchmaking, harbour attacks, account resources,
// ship states and server maintenance, and the harbour attack request whose answer
// arrives as one of them. They act whatever screen is open; the two deferred steps
// (the attack screen, the online battle load) work on copies of their push.
#include "server/GameServer.h"

#include "battle/scene/BattleScene.h"
#include "battle/scene/GameController.h"
#include "community/MenuInviteTopBattle.h"
#include "community/MenuInviteTopBattleExpertRaid.h"
#include "community/MenuInviteTopBattleRaid.h"
#include "community/MenuInviteTopBattleRaidClan.h"
#include "community/MenuInviteTopBattleRoyal.h"
#include "community/MenuInviteTopDuel.h"
#include "engine/ActionInstant.h"
#include "engine/ActionInterval.h"
#include "engine/Scene.h"
#include "foundation/GameLogic.h"
#include "foundation/Helper.h"
#include "foundation/KVLog.h"
#include "foundation/LocalizationSystem.h"
#include "foundation/Options.h"
#include "player/GamePlayer.h"
#include "screens/harbour/MenuHarbour.h"
#include "screens/harbour/MenuHarbourBattle.h"
#include "screens/harbour/MenuHarbourList.h"
#include "screens/start/MenuBattleInterrupt.h"
#include "screens/start/MenuMode.h"
#include "server/ServerReply.h"
#include "ui/MenuMessage.h"
#include "ui/MenuSceneLayer.h"

#include <utility>

namespace {

const engine::Color3B kWhite(255, 255, 255);
const engine::Color3B kBlack(0, 0, 0);
constexpr float kHarbourBattleDelay = 0.5f;
constexpr float kLoadBattleDelay = 1.0f;
constexpr const char* kLoadBattleKey = "loadOnlineBattle";
constexpr const char* kInviteBackground = MenuInviteTopBattle::kDefaultBackground;
// The league and conquest-war battles close their notice by themselves.
constexpr float kCityWarNoticeSeconds = 5.0f;
// Also a case label in handleBattleInvite(), so it must differ from the types listed there.
constexpr int kDuelBattleType = 4;

std::string localized(const std::string& key) { return LocalizationSystem::getInstance()->getLocalizedString(key); }

GameLogic* logic() { return GameLogic::getInstance(); }
GamePlayer* player() { return GamePlayer::getInstance(); }

// Does nothing when the node could not be created or there is no topmost node to carry it, so
// callers can pass the result of create() directly.
void addOverlay(engine::Node* node) {
    engine::Node* top = logic()->getTopmost();
    if (node && top) {
        top->addChild(node, GameLogic::kOverlayZ);
    }
}

// Either sign is enough: a living harbour instance, or a top layer of the harbour's type.
bool isHarbourOpen() {
    if (MenuHarbour::_instance) {
        return true;
    }
    const MenuSceneLayer* top = logic()->getTopSceneLayer();
    return top && top->getType() == MenuHarbour::kType;
}

void fadeToHarbour(float duration, const engine::Color3B& colour) {
    // If the harbour cannot be created, the current screen stays.
    if (MenuSceneLayer* harbour = MenuSceneLayer::create(MenuHarbour::kType)) {
        logic()->transitionToSceneLayer(harbour, duration, colour);
    }
}

// The harbour after a refused attack, unless the player is there already.
void returnToHarbour(const char* reason) {
    if (isHarbourOpen()) {
        return;
    }
    KVLog("MenuHarbour from startHarbourOnlineBattle handler (%s)", reason);
    fadeToHarbour(1.0f, kWhite);
}

// The running battle ends: through its controller, or straight to the harbour.
void leaveBattle(const char* reasonWithoutController) {
    // With a controller, its exit() does the leaving and the reason is not logged. A null reason
    // merely skips the log line on the other path.
    if (GameController* controller = logic()->_gameController) {
        controller->exit();
        return;
    }
    if (reasonWithoutController) {
        KVLog("%s", reasonWithoutController);
    }
    fadeToHarbour(1.0f, kBlack);
}

// Logs why the ship is not ready, and handleDuelInvite() calls it for that log alone. The text
// names handleBattleInvite() in both cases.
bool isActiveShipReady() {
    GamePlayer* account = player();
    if (!account->hasActiveShip()) {
        KVLog("Captain not ready for battle");
        KVLog("handleBattleInvite() -> Invalid params slot[%d] shipID[%d]", account->getSlot(),
              account->getActiveShipID());
        return false;
    }
    return true;
}

// Four types have a banner class of their own. The others share the common one, which therefore
// needs the type and a background passed in.
engine::Node* createBattleBanner(int type, const VariantMap& inviter) {
    switch (type) {
    case MenuInviteTopBattleRaid::kBattleType:
        return MenuInviteTopBattleRaid::create(inviter);
    case MenuInviteTopBattleRaidClan::kBattleType:
        return MenuInviteTopBattleRaidClan::create(inviter);
    case MenuInviteTopBattleExpertRaid::kBattleType:
        return MenuInviteTopBattleExpertRaid::create(inviter);
    case MenuInviteTopBattleRoyal::kBattleType:
        return MenuInviteTopBattleRoyal::create(inviter);
    default:
        return MenuInviteTopBattle::create(type, inviter, kInviteBackground);
    }
}

// An invitation the player may accept or let pass; dropped silently while he waits for
// a battle, fights one, attacks a harbour or has turned invitations off.
void offerBattle(int type, const VariantMap& params) {
    GameLogic* controller = logic();
    // The join timer is above zero from handleBattleJoin() until a game room is joined or
    // handleBattleNotStarted() clears it; meanwhile further offers are dropped.
    if (player()->getSlot() < 0 || controller->_battleJoinTimer > 0.0f || MenuHarbourBattle::_instance ||
        !Options::GetInstance()->GetOption(Options::STORE_BATTLE_INVITES).asBool()) {
        return;
    }
    // Asked after the conditions above, so the "not ready" log appears only for an invitation that
    // would otherwise have gone on.
    if (!isActiveShipReady() || BattleScene::_instance ||
        !GameLogic::checkShipConditionAndFuel(player()->getActiveShipID(), false)) {
        return;
    }
    addOverlay(createBattleBanner(type, Helper::getMapMap(params, "inviter")));
}

// League and conquest-war battles start without asking; a battle in progress is left.
void joinCityWar(int type) {
    if (BattleScene::_instance) {
        const std::string title = GameLogic::getBattleName(GameLogic::toBattleType(type));
        if (MenuMessage* notice = MenuMessage::create(title, "LS_CW_CITY_WAR_WILL_STARTED", "LS_OK", {})) {
            // The running battle is left when the notice closes, not when it opens. The null
            // reason suppresses the log line.
            notice->_closeCallback = [](engine::Node*) { leaveBattle(nullptr); };
            notice->_autoCloseTime = kCityWarNoticeSeconds;
            addOverlay(notice);
        }
    }
    // Joins at once, with or without a notice; it does not wait for the player to close it.
    logic()->joinToBattle(type);
}

void joinDuel() {
    // Without a chosen slot the duel is dropped before a running battle is touched.
    if (player()->getSlot() < 0) {
        return;
    }
    // The old battle is left before the new one is joined. Unlike joinCityWar(), there is no
    // notice.
    if (BattleScene::_instance) {
        leaveBattle("MenuHarbour from battleInvite handler (Duel)");
    }
    logic()->joinToBattle(kDuelBattleType);
}

void showHarbourBattle(const VariantMap& startData) {
    // Runs half a second after the push, by which time the session may be gone or logged out. Both
    // are checked again here and lead to the interruption screen.
    GameServer* server = GameServer::getInstanceIfExists();
    if (server && server->_loggedIn) {
        if (MenuHarbourBattle* battle = MenuHarbourBattle::create(startData)) {
            logic()->transitionToSceneLayer(battle, 0.5f, kBlack);
        }
        return;
    }
    logic()->transitionToScene(MenuBattleInterrupt::create(localized("LS_SERVER_UNAVAILABLE")), 1.0f, kWhite);
}

} // namespace

// ---- Harbour attacks.

void GameServer::startHarbourOnlineBattle(int harbourCharID, int revengeBattleID) {
    // Sent without owner or callback: the reply comes back under the same name to the persistent
    // handler registered for handleStartHarbourOnlineBattle(). Without a login nothing is sent and
    // no answer follows.
    sendProfileCommand("startHarbourOnlineBattle", VariantMap{{"harbourCharID", Variant(harbourCharID)},
                                                              {"revengeBattleID", Variant(revengeBattleID)}});
}

void GameServer::handleStartHarbourOnlineBattle(const VariantMap& params) {
    if (!ServerReply::hasKeys("startHarbourOnlineBattle", params, {"result", "rangePoints"})) {
        return;
    }
    // The number is cast unchecked. A value outside the listed results matches no case below, so
    // it has no effect beyond the points.
    const auto result = static_cast<HarbourResult>(Helper::getMapInt(params, "result"));
    KVLog("handleStartHarbourOnlineBattle() -> %s", toString(result));
    // The answer still leads the player on; only the points must be a number to be taken.
    if (ServerReply::hasNumbers("GameServer::handleStartHarbourOnlineBattle()", params, {"rangePoints"})) {
        player()->setRangePointsLocal(Helper::getMapInt(params, "rangePoints"));
        player()->resetProducedRangePoints();
    }
    switch (result) {
    case HarbourResult::Success: {
        // The loading screen goes up first, to cover the delay before the attack screen.
        logic()->showLoadingScreen(true, std::string(), true);
        // The lambda holds its own copy of the push, because params is a reference that need not
        // outlive this call.
        logic()->runAction(engine::Sequence::create(
            {engine::DelayTime::create(kHarbourBattleDelay),
             engine::CallFunc::create([startData = params] { showHarbourBattle(startData); })}));
        break;
    }
    // Here the harbour opens at once; for missing range points it opens when the message is
    // closed. The remaining refusals leave the player on the current screen.
    case HarbourResult::NotFound:
        returnToHarbour("NotFound");
        break;
    case HarbourResult::NoRangePoints:
        logic()->showMenuMessage(
            localized("LS_NOT_ENOUGH_RANGE_POINTS"), std::string(),
            [](engine::Node*) { returnToHarbour("NoRangePoints"); }, {}, true);
        break;
    case HarbourResult::Online:
        logic()->showMenuMessage(localized("LS_HA_REVENGE_PLAYER_ONLINE"), localized("LS_REVENGE"), {}, {}, true);
        break;
    case HarbourResult::Protected:
        logic()->showMenuMessage("LS_HARBOUR_ATTACK_PROTECTED", "LS_ATTENTION", {}, {}, true);
        // The list may have been closed since the request. If it is open, it gets the whole push
        // to update its lock.
        if (MenuHarbourList::_instance) {
            MenuHarbourList::_instance->handleUpdateHarbourLock(params);
        }
        break;
    }
}

void GameServer::handleFinishHarbourOnlineBattle(const VariantMap& params) {
    player()->handleFinishHarbourOnlineBattle(params);
}

// ---- Battle matchmaking.

void GameServer::handleBattleJoin(const VariantMap& params) {
    // The two refusals are told apart by their keys and are tested before hasKeys(), since they
    // need not carry a battle type and timer.
    if (params.count("invalidShip")) {
        KVLog("handleBattleJoin() -> invalid ship");
        return;
    }
    if (params.count("timeToSeasonBegin")) {
        KVLog("handleBattleJoin() -> seconds to season begin:%i", Helper::getMapInt(params, "timeToSeasonBegin"));
        return;
    }
    if (!ServerReply::hasKeys("battleJoin", params, {"onlineBattleType", "timer"})) {
        return;
    }
    // Both values are read before either is stored, and the timer that results blocks further
    // offers in offerBattle().
    const int type = Helper::getMapInt(params, "onlineBattleType");
    // The pushed time is divided by 1000 as a float, so 45500 becomes 45.5.
    const float timer = static_cast<float>(Helper::getMapInt(params, "timer")) / 1000.0f;
    KVLog("handleBattleJoin() -> battleType[%i] timer[%.2f]", type, static_cast<double>(timer));
    logic()->_onlineBattleType = type;
    logic()->_battleJoinTimer = timer;
}

void GameServer::handleBattleInvite(const VariantMap& params) {
    KVLog("handleBattleInvite()");
    if (!ServerReply::hasKeys("battleInvite", params, {"onlineBattleType"})) {
        return;
    }
    const int type = Helper::getMapInt(params, "onlineBattleType");
    switch (type) {
    // These types ask the player first, through a banner he may ignore. They are also the ones
    // that the invitation option can silence.
    case 0:
    case 1:
    case 2:
    case 5:
    case 6:
    case 7:
    case 8:
    case 9:
        offerBattle(type, params);
        break;
    // These join straight away, whatever the invitation option says.
    case 10:
    case 11:
    case 12:
    case 13:
        joinCityWar(type);
        break;
    // Joins the duel without a banner. The question to the player comes from handleDuelInvite(), a
    // separate push.
    case kDuelBattleType:
        joinDuel();
        break;
    default:
        // 3 is announced elsewhere; anything else is not a battle type.
        break;
    }
}

void GameServer::handleBattleNotStarted(const VariantMap& params) {
    if (!ServerReply::hasKeys("battleNotStarted", params, {"onlineBattleType"})) {
        return;
    }
    // Cleared before the type is looked at, so the wait ends even for a type that has no message
    // below.
    logic()->_battleJoinTimer = 0.0f;
    // The mode screen may be closed by now; if it is open, its buttons become usable again.
    if (MenuMode::_instance) {
        MenuMode::_instance->setAllButtonsEnabled(true);
    }
    const char* title = nullptr;
    const char* text = "LS_BATTLE_RAID_NOT_STARTED";
    // The title depends on the type, while the text is shared except for type 9. For other types
    // the function ends here without a message, the timer and buttons already being reset.
    switch (Helper::getMapInt(params, "onlineBattleType")) {
    case 5:
        title = "LS_MENU_MODE_ONLINE_RAID";
        break;
    case 6:
        title = "LS_MENU_MODE_ONLINE_FLEET_RAID";
        break;
    case 7:
        title = "LS_MENU_MODE_ONLINE_EXPERT_RAID";
        break;
    case 9:
        title = "LS_MENU_MODE_ONLINE_ROYAL";
        text = "LS_BATTLE_ROYAL_NOT_STARTED";
        break;
    default:
        return;
    }
    logic()->showMenuMessage(localized(text), localized(title), {}, {}, true);
}

// The inviter's fleet keys are absent for a player without a fleet: they read as none.
void GameServer::handleDuelInvite(const VariantMap& params) {
    KVLog("handleDuelInvite()");
    if (!ServerReply::hasKeys("duelInvite", params, {"inviter", "recipient", "inviteKey"})) {
        return;
    }
    const VariantMap& inviter = Helper::getMapMap(params, "inviter");
    const VariantMap& recipient = Helper::getMapMap(params, "recipient");
    // The outer check covers only the three top-level keys, so the nested maps are checked for
    // their IDs separately.
    if (!ServerReply::hasKeys("duelInvite inviter", inviter, {"ID"}) ||
        !ServerReply::hasKeys("duelInvite recipient", recipient, {"ID"})) {
        return;
    }
    const int self = player()->getPlayerID();
    // Drops the player's own invitation and those meant for others. For player 7: inviter 7 is
    // dropped, inviter 3 with recipient 9 is dropped, inviter 3 with recipient 7 goes on.
    if (Helper::getMapInt(inviter, "ID") == self || Helper::getMapInt(recipient, "ID") != self) {
        return;
    }
    if (player()->getSlot() < 0 || !player()->hasActiveShip()) {
        // Called for its log lines; the result is not needed, as the invitation is dropped either
        // way. With an active ship but no slot it logs nothing.
        isActiveShipReady();
        return;
    }
    // Less strict than offerBattle(): the invitation option, the join timer and an open harbour
    // attack do not hold a duel back.
    if (BattleScene::_instance || !GameLogic::checkShipConditionAndFuel(player()->getActiveShipID(), false)) {
        return;
    }
    addOverlay(MenuInviteTopDuel::create(Helper::getMapString(params, "inviteKey"), Helper::getMapInt(inviter, "ID"),
                                         Helper::getMapString(inviter, "Name"), Helper::getMapInt(inviter, "Icon"),
                                         Helper::getMapInt(inviter, "Paid"), Helper::getMapInt(inviter, "ClanID"),
                                         Helper::getMapString(inviter, "ClanName"),
                                         Helper::getMapInt(inviter, "ClanIcon")));
}

void GameServer::handleLoadBattle(const VariantMap& params) {
    // Shown at once, so the player sees the change during the delay before the battle loads.
    logic()->showLoadingScreen(true, std::string(), true);
    // Captures a copy of the push, which must last until the timer fires, and fetches the
    // controller anew instead of keeping a pointer to it.
    logic()->scheduleOnce([startData = params](float) { GameLogic::getInstance()->loadOnlineBattle(startData); },
                          kLoadBattleDelay, kLoadBattleKey);
}

// ---- Account and server state.

// Keys the push leaves out keep the nation's current values. They are left alone
// rather than written back: the setters clamp to the depots, and a stock above its
// depot (the server may grant one) must not shrink because another resource changed.
// A value of the wrong kind drops the whole push, so the nation is never half updated.
void GameServer::handleResources(const VariantMap& params) {
    if (!ServerReply::hasNumbers("GameServer::handleResources()", params,
                                 {"Gold", "Slot", "Steel", "Fuel", "Debris", "CrewXP", "CrewPoints"})) {
        return;
    }
    GamePlayer* account = player();
    // Gold belongs to the account, not to a slot, so it is applied before the slot is looked at. A
    // push of just Gold 500 sets it and ends at the slot check.
    if (params.count("Gold")) {
        account->setGoldLocal(Helper::getMapInt(params, "Gold"));
    }
    // The default of -1 makes a missing slot look like an invalid one, so one test covers both.
    const int slot = Helper::getMapInt(params, "Slot", -1);
    if (slot < 0) {
        return;
    }
    // Guards the setters below, which write into the captain's slot. Gold set above remains.
    if (!account->hasCaptain(slot)) {
        KVLog("GameServer::handleResources() -> no captain in slot [%d]", slot);
        return;
    }
    using Setter = void (GamePlayer::*)(int, int);
    // Pairs each key with a setter taking slot and value; a further resource of that shape needs
    // just a row here. The type check at the top must then list its key too.
    const std::pair<const char*, Setter> resources[] = {
        {"Steel", &GamePlayer::setSteelLocal},           {"Fuel", &GamePlayer::setFuelLocal},
        {"Debris", &GamePlayer::setDebrisLocal},         {"CrewXP", &GamePlayer::setCrewXPLocal},
        {"CrewPoints", &GamePlayer::setCrewPointsLocal},
    };
    for (const auto& resource : resources) {
        // A present key with value 0 is written; only an absent one is skipped.
        if (params.count(resource.first)) {
            (account->*resource.second)(slot, Helper::getMapInt(params, resource.first));
        }
    }
}

void GameServer::handleShipState(const VariantMap& params) {
    // All four numbers are required before the first write, so a ship is not left with new fuel
    // and an old condition.
    if (!ServerReply::hasNumberKeys("shipState", "GameServer::handleShipState()", params,
                                    {"shipID", "fuel", "condition", "timeToServiceUnlock"})) {
        return;
    }
    const int shipID = Helper::getMapInt(params, "shipID");
    player()->setShipFuelPercentLocal(shipID, Helper::getMapInt(params, "fuel"));
    player()->setShipConditionPercentLocal(shipID, Helper::getMapInt(params, "condition"));
    player()->setShipTimeToServiceUnlockLocal(shipID, Helper::getMapInt(params, "timeToServiceUnlock"));
}

void GameServer::handleServerMaintenance(const VariantMap& params) {
    // A stopped server takes precedence: the logic restarts and the announced upgrade time is not
    // touched.
    if (Helper::getMapBool(params, "serverStopped")) {
        logic()->restartLogic();
        return;
    }
    // Replaces the countdown set at login; update() runs it down to 0.
    _serverUpgradeTime = static_cast<float>(Helper::getMapInt(params, "timeToServerUpgrade"));
}
