// The start logic of the application controller: connecting and the start poll, the
// first screen, the frame and player updates, background and foreground, battle
// numbering, joining and loading online battles, duel invitations, the new-version
// announcement and the push device token.
#include "foundation/GameLogic.h"

#include "battle/scene/BattleScene.h"
#include "battle/scene/GameController.h"
#include "battle/scene/GameControllerClient.h"
#include "battle/scene/GameControllerServer.h"
#include "battle/view/GameCamera.h"
#include "battle/view/GuiLayer.h"
#include "battle/view/GuiTopInfo.h"
#include "battle/world/LevelMap.h"
#include "community/ChatMessageCache.h"
#include "engine/Application.h"
#include "engine/Clock.h"
#include "engine/Director.h"
#include "engine/DrawNode.h"
#include "engine/Scene.h"
#include "engine/Sprite.h"
#include "engine/TMXLayer.h"
#include "foundation/AudioManager.h"
#include "foundation/Config.h"
#include "foundation/Helper.h"
#include "foundation/KVLog.h"
#include "foundation/LocalizationSystem.h"
#include "foundation/Options.h"
#include "foundation/VoiceManager.h"
#include "foundation/Zarezaduv.h"
#include "player/GamePlayer.h"
#include "screens/start/MenuBattleInterrupt.h"
#include "screens/start/MenuLoading.h"
#include "screens/start/MenuMode.h"
#include "screens/start/MenuSelectNation.h"
#include "screens/start/MenuStartNation.h"
#include "server/GamePayment.h"
#include "server/GameServer.h"
#include "server/GameService.h"
#include "server/SocialManager.h"
#include "ui/ButtonOptions.h"
#include "ui/MenuSceneLayer.h"

#include <algorithm>
#include <cctype>

namespace {

const engine::Color3B kWhite(255, 255, 255);
const engine::Color3B kBlack(0, 0, 0);
constexpr int kDeviceTokenPlatform = 2;
constexpr const char* kBattleAlarm = "sounds/ui/battle_alarm.ogg";

std::string localized(const std::string& key) { return LocalizationSystem::getInstance()->getLocalizedString(key); }

// Asks only for a session that already exists, so the question never creates one; with no session
// the answer is false.
bool loggedIn() {
    GameServer* server = GameServer::getInstanceIfExists();
    return server && server->_loggedIn;
}

int64_t nowUnixSeconds() { return engine::Clock::nowSeconds(); }

// The server gives this long to get ready when the start data do not say.
constexpr int kDefaultReadySeconds = 40;
// The conquest-war pillage battle, whose defenders follow the map's paths.
constexpr int kOnlinePillageBattle = 12;
constexpr float kDebugSpawnRadius = 20.0f;
constexpr unsigned int kDebugSpawnSegments = 16;

// Online battles show their start objects to developers: both teams' spawn points
// and, in a pillage battle, the defenders' paths.
void drawDebugStartObjects(BattleScene* battle, int onlineBattleType) {
    // The map has to be loaded before this runs, since both the spawn points and the paths are
    // read from it; without a map nothing is drawn.
    const LevelMap* map = battle->levelMap;
    engine::DrawNode* node = engine::DrawNode::create();
    if (!map || !node) {
        return;
    }
    node->setLineWidth(2.0f);
    // Indexed by team number: team 0 is drawn blue and team 1 red.
    const engine::Color4F teamColours[] = {engine::Color4F(0, 0, 1, 1), engine::Color4F(1, 0, 0, 1)};
    for (int team = 0; team < 2; ++team) {
        for (const SpawnPoint& point : map->getTeamSpawnPoints(team)) {
            node->drawSolidCircle(battle->camera->worldToIsometry(point.getPosition()), kDebugSpawnRadius, 0.0f,
                                  kDebugSpawnSegments, 1.0f, 1.0f, teamColours[team]);
        }
    }
    if (onlineBattleType == kOnlinePillageBattle) {
        for (int i = 0; i < Config::cwPillageDefenderCountMax; ++i) {
            // The paths are looked up as "s0", "s1" and so on, up to one below the configured
            // maximum. A path with fewer than two points draws nothing, because the inner loop
            // starts at the second point and joins it to the one before.
            const std::vector<engine::Vec2> path = map->loadPolylinePoints("team1", "s" + std::to_string(i));
            for (size_t k = 1; k < path.size(); ++k) {
                node->drawLine(battle->camera->worldToIsometry(path[k - 1]), battle->camera->worldToIsometry(path[k]),
                               engine::Color4F(1, 1, 0, 1));
            }
        }
    }
    battle->addToWorld2d(node, 0);
}

} // namespace

// ---- Start logic.

void GameLogic::initResources() {
    Zarezaduv::restart();
    LocalizationSystem::restart();
    GamePayment::restart();
    // The stored language is applied only after the restarts above, because a later restart of the
    // localization would work on a fresh object again. With no stored code, whatever the restart
    // set up stays in force.
    const std::string code = Options::GetInstance()->GetOption(Options::STORE_LANGUAGE).asString();
    if (!code.empty()) {
        LocalizationSystem::getInstance()->setLanguage(code);
        VoiceManager::getInstance()->setNationByLangCode(code);
    }
}

// The resources are restarted on each call, even when the logic already runs; only the connection
// and the start poll are guarded by _isRunning. The first screen is not shown here:
// updateStartingLogic() does that once its conditions hold.
void GameLogic::runLogic() {
    initResources();
    if (_isRunning) {
        return;
    }
    KVLog("GameLogic::runLogic()");
    // Cleared so that update() hands pending purchases over again after the login of this run.
    _pendingPurchasesChecked = false;
    GameServer* server = GameServer::getInstance();
    server->reinit();
    server->connect();
    _isStarting = true;
    _isRunning = true;
    // Removes a poll that may be left under this key before the new one is registered.
    unschedule(kStartingLogicKey);
    schedule([this](float dt) { updateStartingLogic(dt); }, kStartPollInterval, kStartingLogicKey);
}

// The first screen waits for a logged-in session, for any error or choice popup to
// be answered and for no pending application update.
void GameLogic::updateStartingLogic(float /*dt*/) {
    // Each unmet condition just returns and leaves the poll scheduled, so the test is repeated at
    // the next interval. The popup is found by its node name, so a blocking popup must be a child
    // of the topmost node and be named "popup".
    engine::Node* top = getTopmost();
    if (!top || top->getChildByName("popup") || !loggedIn() || _newVersionPending) {
        return;
    }
    // The poll ends before the screen is built, so one start leads to one call of
    // resetSceneLayer() from here.
    unschedule(kStartingLogicKey);
    _isStarting = false;
    resetSceneLayer();
}

// Undoes runLogic() and does nothing if the logic is not running, so repeated calls are harmless.
// _newVersionPending is left as it is, which lets updateToNewVersion() stop the game and keep it
// from starting.
void GameLogic::stopLogic() {
    if (!_isRunning) {
        return;
    }
    KVLog("GameLogic::stopLogic()");
    if (GameServer* server = GameServer::getInstanceIfExists()) {
        server->disconnect();
    }
    deleteGameController();
    unschedule(kStartingLogicKey);
    // With this flag cleared, the next start passes through the loading screen again instead of
    // going straight to a menu.
    _loadingScreenShown = false;
    _isStarting = false;
    _isRunning = false;
}

// Also starts logic that was stopped, because stopLogic() then returns at once.
void GameLogic::restartLogic() {
    stopLogic();
    runLogic();
}

// The profile is flushed while the session and the director still exist; ending the director comes
// last.
void GameLogic::exit() {
    if (_player) {
        _player->flushProfile();
    }
    stopLogic();
    engine::Director::getInstance()->end();
}

// Picks one of three screens, and _player must exist. Without a finished tutorial mission it opens
// the tutorial battle. Otherwise the first call of a run shows MenuLoading and sets
// _loadingScreenShown, and the next call finds the flag set and opens the start menu.
void GameLogic::resetSceneLayer() {
    KVLog("GameLogic::resetSceneLayer()");
    deleteGameController();
    // This branch does not touch _loadingScreenShown. If the flag is still false when the tutorial
    // is done, the next call goes to the loading screen first.
    if (_player->getTutorialMission() < 1) {
        if (BattleScene* battle = BattleScene::create(kTutorialMission, VariantMap(), false, true)) {
            transitionToScene(battle, 1.0f, kWhite);
        }
        return;
    }
    if (_loadingScreenShown) {
        if (MenuSceneLayer* layer = createStartSceneLayer()) {
            transitionToSceneLayer(layer, 1.0f, kWhite);
        }
        // Decided anew each time: the publisher may have changed since the last start.
        if (GameService* service = SocialManager::getInstance()->gameService) {
            service->initialize();
        }
        return;
    }
    replaceScene(MenuLoading::create(false));
    _loadingScreenShown = true;
}

// A player without captains gets MenuStartNation. Others return to the menu they left if it is
// recent and still valid, and get MenuSelectNation in all remaining cases.
MenuSceneLayer* GameLogic::createStartSceneLayer() {
    if (!_player->hasCaptains()) {
        return MenuStartNation::create();
    }
    Options* options = Options::GetInstance();
    // The time is the one appDidEnterBackground() stored, in Unix seconds.
    const int64_t leftAt = options->GetOption(Options::STORE_CURR_TIME).asInt();
    const int slot = options->GetOption(Options::STORE_CURR_SLOT).asInt();
    const int menu = options->GetOption(Options::STORE_CURR_MENU).asInt();
    // All the conditions must hold for a restore. The slot is tested for a negative value before
    // hasCaptain() receives it, and a waiting daily bonus sends the player to the nation screen
    // instead.
    if (_player->getDailyBonusDays() == 0 && nowUnixSeconds() - leftAt < kRestoreScreenSeconds && slot >= 0 &&
        _player->hasCaptain(slot) && loggedIn() && MenuSceneLayer::isSaveable(menu)) {
        if (MenuSceneLayer* layer = MenuSceneLayer::create(menu)) {
            // The captain is switched only once the layer exists, so a failed creation leaves the
            // active captain unchanged and falls through to the nation screen.
            _player->setActiveCaptain(slot);
            return layer;
        }
    }
    return MenuSelectNation::create();
}

// Makes the same choice as createStartSceneLayer() but never restores the last menu.
MenuSceneLayer* GameLogic::createSelectOrStartNationSceneLayer() {
    if (GamePlayer::getInstance()->hasCaptains()) {
        return MenuSelectNation::create();
    }
    return MenuStartNation::create();
}

// ---- Frame.

void GameLogic::update(float dt) {
    _time += dt;
    if (_isRunning) {
        GameServer::getInstance()->update(dt);
    }
    if (_battleJoinTimer > 0.0f) {
        _battleJoinTimer = std::max(0.0f, _battleJoinTimer - dt);
    }
    // Unlike the join timer this one may end slightly below zero: 0.010 left and a frame of 0.016
    // give -0.006. Readers therefore have to test for "greater than 0", as duelInvite() does, not
    // for equality with 0.
    if (_duelInviteCooldown > 0.0f) {
        _duelInviteCooldown -= dt;
    }
    // Waits for both a login and an idle store. The flag stops a repeat on each frame, and
    // runLogic() clears it for the next run.
    if (loggedIn() && !_pendingPurchasesChecked && !isStoreBusy()) {
        processPendingPurchases();
        _pendingPurchasesChecked = true;
    }
    updatePayment(dt);
    // A controller can exist before its scene does, because loadOnlineBattle() creates it first;
    // it is updated only while there is a battle scene.
    if (_gameController && BattleScene::_instance) {
        _gameController->update(dt);
    }
    if (_animatingLayer && _slideShadow) {
        _slideShadow->setPosition(_animatingLayer->getPosition());
    }
}

void GameLogic::updatePlayer(float /*dt*/) {
    if (_player) {
        _player->updateActiveCaptain();
    }
}

// The insets are the widest gap on each axis between the window and the engine's
// safe area (design points), taken on both sides so the work area stays centred.
engine::Rect GameLogic::getScreenWorkArea() {
    engine::Director* director = engine::Director::getInstance();
    const engine::Size window = director->getWinSize();
    const engine::Rect safe = director->getSafeAreaRect();
    // With a window 1000 wide and a safe area from 40 to 980, the gaps are 40 and 20. The larger
    // one, 40, is taken on both sides, so the work area starts at 40 and is 920 wide. The outer
    // maximum with 0 keeps a safe area larger than the window from giving a negative inset.
    const float insetX = std::max(0.0f, std::max(safe.getMinX(), window.width - safe.getMaxX()));
    const float insetY = std::max(0.0f, std::max(safe.getMinY(), window.height - safe.getMaxY()));
    return engine::Rect(engine::Vec2(insetX, insetY),
                        engine::Size(window.width - 2.0f * insetX, window.height - 2.0f * insetY));
}

// ---- Background and foreground.

void GameLogic::appDidEnterBackground() {
    KVLog("GameLogic::appDidEnterBackground()");
    // The system may stop the process at any time from here: the cache is on disk first.
    _player->saveProfile();
    _player->flushProfile();
    if (_isRunning) {
        // createStartSceneLayer() reads this time at a later start to decide whether the last menu
        // is recent enough to restore.
        Options::GetInstance()->SetOptions(VariantMap{
            {Options::STORE_CURR_TIME, Variant(static_cast<int>(nowUnixSeconds()))},
            {Options::STORE_CHAT_CHANNEL, Variant(currentChatChannel())},
        });
    }
    _inForeground = false;
    _backgroundTime = engine::Clock::nowMicroseconds();
    // Applies to offline battles only: the options button registered last gets a simulated press,
    // as if the player had tapped it. Online battles and menus are left alone.
    if (isGameOffline() && !ButtonOptions::_instances.empty()) {
        ButtonOptions::_instances.back()->simulatePress();
    }
}

void GameLogic::appWillEnterForeground() {
    // Drops a repeated foreground event; otherwise the same absence would be taken off the timers
    // twice.
    if (_inForeground) {
        return;
    }
    KVLog("GameLogic::appWillEnterForeground()");
    _inForeground = true;
    MenuSceneLayer::_arrowStore = false;
    if (MenuSceneLayer* top = getTopSceneLayer()) {
        top->appWillEnterForeground();
    }
    // Microseconds are turned into seconds here, the unit of the timers and of
    // kKeepSessionSeconds.
    const double away = static_cast<double>(engine::Clock::nowMicroseconds() - _backgroundTime) / 1000000.0;
    // The session survives if it was asked to through _keepSessionOnResume, or if the absence was
    // short and the login still stands. In that case only a lost connection is reopened and the
    // screen stays; otherwise the logic is stopped and started anew.
    if (_keepSessionOnResume || (away <= kKeepSessionSeconds && loggedIn())) {
        GameServer* server = GameServer::getInstance();
        if (_isRunning && !server->isConnected()) {
            server->connect();
        }
        const float awayF = static_cast<float>(away);
        // Takes the absence off the running timers at once. After 12 seconds away, a join timer of
        // 30 goes on at 18, and a cooldown of 10 ends at 0 rather than below it.
        _battleJoinTimer = std::max(0.0f, _battleJoinTimer - awayF);
        _duelInviteCooldown = std::max(0.0f, _duelInviteCooldown - awayF);
        restartBattleCountdown(awayF);
    } else if (_isRunning) {
        stopLogic();
        // On the loading screen the logic is stopped but not started again from here.
        if (!dynamic_cast<MenuLoading*>(engine::Director::getInstance()->getRunningScene())) {
            runLogic();
        }
    }
    // The request to keep the session holds for one return only, whichever branch was taken.
    _keepSessionOnResume = false;
}

// ---- Battles.

GameLogic::BattleType GameLogic::toBattleType(OnlineBattleType type) {
    // Turns the server's battle number into the game's own type. Numbers without a case, such as 0
    // and 3, become OnlineBeginner, so an unknown number is not reported as an error.
    switch (type) {
    case 1:
        return GreatBattle;
    case 2:
        return Coop;
    case 4:
        return Duel;
    case 5:
        return Raid;
    case 6:
        return FleetRaid;
    case 7:
        return ExpertRaid;
    case 8:
        return OffenseDefense;
    case 9:
        return Royal;
    case 10:
        return LeagueExpert;
    case 11:
        return LeagueMaster;
    case 12:
        return ConquestPillage;
    case 13:
        return ConquestBattle;
    default:
        return OnlineBeginner;
    }
}

GameLogic::OnlineBattleType GameLogic::toOnlineBattleType(BattleType type) {
    // Reverses toBattleType() for the numbers listed there. All other types give 0, offline ones
    // included, and 0 turns back into OnlineBeginner, so an offline type does not survive the
    // round trip.
    switch (type) {
    case GreatBattle:
        return 1;
    case Coop:
        return 2;
    case Duel:
        return 4;
    case Raid:
        return 5;
    case FleetRaid:
        return 6;
    case ExpertRaid:
        return 7;
    case OffenseDefense:
        return 8;
    case Royal:
        return 9;
    case LeagueExpert:
        return 10;
    case LeagueMaster:
        return 11;
    case ConquestPillage:
        return 12;
    case ConquestBattle:
        return 13;
    default:
        return 0;
    }
}

std::string GameLogic::getBattleName(BattleType type) {
    // The position in this table is the numeric value of BattleType, not the server's number:
    // Royal is 9 for the server, while its key stands last, at index 18. A new or moved enum value
    // needs the same change here.
    static const char* const kKeys[] = {
        "LS_MENU_MODE_SURVIVAL",           "LS_MENU_MODE_CAMPAIGN",
        "LS_MENU_MODE_OPERATION",          "LS_MENU_TITLE_TUTORIAL",
        "LS_MENU_MODE_HISTORICAL",         "LS_MENU_MODE_HARBOUR_ASSAULT",
        "LS_MENU_MODE_ONLINE_BEGINNER",    "LS_MENU_MODE_GREAT_BATTLE",
        "LS_MENU_MODE_ONLINE_COOP",        "LS_MENU_MODE_ONLINE_DUEL",
        "LS_MENU_MODE_ONLINE_RAID",        "LS_MENU_MODE_ONLINE_FLEET_RAID",
        "LS_MENU_MODE_ONLINE_EXPERT_RAID", "LS_MENU_MODE_ONLINE_OFFENSE_DEFENSE",
        "LS_MENU_MODE_ONLINE_WOF_EXPERT",  "LS_MENU_MODE_ONLINE_WOF_MASTER",
        "LS_MENU_MODE_ONLINE_CW_PILLAGE",  "LS_MENU_MODE_ONLINE_CW_BATTLE",
        "LS_MENU_MODE_ONLINE_ROYAL",
    };
    const int index = static_cast<int>(type);
    // Keeps a value outside the table from reading past its end; the fallback text is not
    // localized.
    if (index < 0 || index >= static_cast<int>(sizeof(kKeys) / sizeof(kKeys[0]))) {
        return "UNKNOWN";
    }
    return localized(kKeys[index]);
}

// Type 1 makes the server-driven controller and type 0 the client one. The old controller is
// deleted first in any case, so another value leaves the game without a controller.
void GameLogic::createGameController(int type) {
    deleteGameController();
    if (type == 1) {
        _gameController = new GameControllerServer();
    } else if (type == 0) {
        _gameController = new GameControllerClient();
    }
}

void GameLogic::deleteGameController() {
    delete _gameController;
    // The null marks that no battle is running: it makes a second delete harmless and turns both
    // isGameOnline() and isGameOffline() false.
    _gameController = nullptr;
}

// Derived from the controller's class. With no controller this and isGameOffline() are both false,
// so "not online" does not mean "offline".
bool GameLogic::isGameOnline() const { return dynamic_cast<GameControllerServer*>(_gameController) != nullptr; }

bool GameLogic::isGameOffline() const { return dynamic_cast<GameControllerClient*>(_gameController) != nullptr; }

// The mode screen's buttons stay off until the server's battle-join push (or a new
// screen), so a second tap cannot send a second request.
void GameLogic::joinToBattle(OnlineBattleType type) {
    KVLog("joinToBattle() -> battleType[%i]", type);
    if (MenuMode::_instance) {
        MenuMode::_instance->setAllButtonsEnabled(false);
    }
    GameServer::getInstance()->sendProfileCommand("joinToBattle",
                                                  VariantMap{{"onlineBattleType", Variant(static_cast<int>(type))}});
}

void GameLogic::joinToBattleFromInvite(OnlineBattleType type) {
    KVLog("joinToBattleFromInvite() -> battleType[%i]", type);
    // Accepting an invitation during a battle leaves that battle's scene first; the request below
    // is sent in either case.
    if (BattleScene::_instance) {
        KVLog("MenuHarbour from joinToBattleFromInvite()");
        if (MenuSceneLayer* harbour = MenuSceneLayer::create(16)) {
            transitionToSceneLayer(harbour, 1.0f, kBlack);
        }
    }
    joinToBattle(type);
}

// Builds an online battle from the server's start data: controller, scene, map, initial state,
// then the HUD. The battle does not begin here; the task stored at the end reports readiness
// later.
void GameLogic::loadOnlineBattle(const VariantMap& startData) {
    if (!loggedIn()) {
        transitionToScene(MenuBattleInterrupt::create(localized("LS_SERVER_UNAVAILABLE")), 1.0f, kWhite);
        return;
    }
    const std::string mapName = Helper::getMapString(startData, "mapName");
    // The controller comes before the scene, so isGameOnline() is already true while the scene is
    // built. If the scene cannot be created, the controller is deleted again so that no online
    // game seems to be running.
    createGameController(1);
    BattleScene* battle = BattleScene::create(std::string(), VariantMap(), false, true);
    if (!battle) {
        deleteGameController();
        return;
    }
    transitionToScene(battle, 0.5f, kBlack);
    // The map is loaded synchronously below; a zero step for the next frame keeps that time out of
    // the first update.
    engine::Director::getInstance()->setNextDeltaTimeZero(true);
    AudioManager::getInstance()->playEffect(kBattleAlarm);

    // Must come before the layer loop and the initial state, as the loop reads battle->levelMap.
    battle->createMap(mapName, true);
    for (engine::Node* layer : battle->levelMap->getLayers()) {
        // Matches a part of the name, so a layer called "safeZone2" is hidden too.
        if (layer->getName().find("safeZone") != std::string::npos) {
            layer->setVisible(false);
        }
    }
    battle->loadInitialServerState(Helper::getMapMap(startData, "initialState"));
    if (GuiLayer* hud = battle->guiLayer) {
        hud->createShipIndicators();
        // The UI starts hidden while the ready timer already runs.
        hud->setVisibleUI(false);
        if (hud->topInfo) {
            // The default stands in only for an absent field; a readyTimer of 0 sent by the server
            // is used as 0.
            hud->topInfo->startTimer(
                static_cast<float>(Helper::getMapInt(startData, "readyTimer", kDefaultReadySeconds)));
        }
    }
    if (Options::GetInstance()->GetOption(Options::STORE_RENDER_LINES).asBool()) {
        drawDebugStartObjects(battle, _onlineBattleType);
    }
    battle->pendingStartTask = [this] {
        // The task runs later, and the controller may be gone by then, for example after
        // handleConnectionLost(), so it is checked at that moment and not when the task is stored.
        if (_gameController) {
            showLoadingScreen(true, localized("LS_WAITING_FOR_PLAYERS"), false);
            _gameController->ready();
        }
    };
}

// The ready countdown of a battle runs on while the application is away.
void GameLogic::restartBattleCountdown(float awaySeconds) {
    BattleScene* battle = BattleScene::_instance;
    GuiTopInfo* topInfo = battle && battle->guiLayer ? battle->guiLayer->topInfo : nullptr;
    // Only a running countdown is restarted. With 25 seconds left, 10 seconds away give 15 and 30
    // seconds away give 0; one that had already ended is not started again.
    if (topInfo && topInfo->getTimerSeconds() > 0.0f) {
        topInfo->startTimer(std::max(0.0f, topInfo->getTimerSeconds() - awaySeconds));
    }
}

void GameLogic::handleConnectionLost() {
    KVLog("GameLogic::handleConnectionLost()");
    _battleJoinTimer = 0.0f;
    // The test has to come before the deletion, which would make it false. An offline battle does
    // not need the connection and goes on.
    if (isGameOnline()) {
        deleteGameController();
        transitionToScene(MenuBattleInterrupt::create(localized("LS_SERVER_UNAVAILABLE")), 1.0f, kWhite);
    }
}

void GameLogic::duelInvite(int playerID) {
    // One cooldown covers all recipients: inviting a second player too soon shows the message and
    // sends nothing.
    if (_duelInviteCooldown > 0.0f) {
        showMenuMessage(localized("LS_DUEL_INVITE_ONCE_PERIOD"), localized("LS_DUEL_INVITE"), {}, {}, true);
        return;
    }
    GameServer::getInstance()->sendProfileCommand("duelInvite", VariantMap{{"recipientPlayerID", Variant(playerID)}});
    // Starts with the sending, without waiting for a reply.
    _duelInviteCooldown = kDuelInviteCooldown;
}

void GameLogic::confirmDuelInvite(const std::string& inviteKey) {
    GameServer::getInstance()->sendProfileCommand("confirmDuelInvite", VariantMap{{"inviteKey", Variant(inviteKey)}});
}

// ---- Version and device token.

// The message comes back after the link was opened, so the game stays stopped until
// the player installs the new version.
void GameLogic::updateToNewVersion(const std::string& version, const std::string& link) {
    KVLog("newVersionAvailable() -> version:%s link:%s", version.c_str(), link.c_str());
    // Stopping drops the connection and the poll; the flag set next holds back the first screen
    // should the logic be started again. When the message repeats itself, stopLogic() finds
    // nothing running and returns.
    stopLogic();
    _newVersionPending = true;
    showMenuMessage(
        localized("LS_NEW_APP_VERSION_UPDATE_NOW") + " " + version, localized("LS_INSTALL"),
        [this, version, link](engine::Node*) {
            if (!link.empty()) {
                engine::Application* application = engine::Application::getInstance();
                if (isUpdateLinkAllowed(link) && application) {
                    application->openURL(link);
                } else {
                    KVLog("GameLogic::updateToNewVersion() -> link scheme not allowed [%s]", link.c_str());
                }
            }
            updateToNewVersion(version, link);
        },
        {}, true);
}

// Accepts a link by the part before its first colon, ignoring case: "ABC:def" is looked up as
// "abc". Text without a colon, or starting with one, is refused. The entries of _updateLinkSchemes
// must be in lower case, as only the link is converted.
bool GameLogic::isUpdateLinkAllowed(const std::string& link) const {
    const size_t colon = link.find(':');
    if (colon == std::string::npos || colon == 0) {
        return false;
    }
    std::string scheme = link.substr(0, colon);
    std::transform(scheme.begin(), scheme.end(), scheme.begin(),
                   [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
    return std::find(_updateLinkSchemes.begin(), _updateLinkSchemes.end(), scheme) != _updateLinkSchemes.end();
}

void GameLogic::setDeviceToken(const std::string& token, bool sendNow) {
    // An unchanged token ends the call before the send, even with sendNow set.
    if (token == _deviceToken) {
        return;
    }
    _deviceToken = token;
    // While the logic is stopped the token is only stored, and sending it then takes a separate
    // call of sendDeviceToken().
    if (sendNow && _isRunning) {
        sendDeviceToken();
    }
}

void GameLogic::sendDeviceToken() {
    if (_deviceToken.empty()) {
        return;
    }
    GameServer::getInstance()->sendProfileCommand("deviceToken", VariantMap{{"platform", Variant(kDeviceTokenPlatform)},
                                                                            {"value", Variant(_deviceToken)},
                                                                            {"prod", Variant(1)}});
}

// ---- Neighbours in their least form.

// Pending store purchases go to the server once per login, while no billing call is open.
void GameLogic::processPendingPurchases() { GamePayment::getInstance()->processPendingTransactions(); }

bool GameLogic::isStoreBusy() { return GamePayment::getInstance()->isProcessing(); }

// Only a store that exists can have purchases waiting to be consumed.
void GameLogic::updatePayment(float dt) {
    if (GamePayment* payment = GamePayment::getInstanceIfExists()) {
        payment->update(dt);
    }
}

int GameLogic::currentChatChannel() { return ChatMessageCache::getInstance()->getChannel(); }
