/*
 * Shows a harbour assault that the server runs: each stage arrives as a snapshot, which is loaded
 * into an embedded BattleScene and then played on locally between messages. Room commands enter
 * through handleServerCommand and reach the live screen through _instance, while player choices
 * leave through sendRoomCommand. Loading a stage pauses the battle, rebuilds map, ships, bullets
 * and ship records in that order, then asks the server to start; its answer lifts the pause. Each
 * frame drops the records of vanished ships before timers, skills and camera use them. The finish
 * message is turned into result data and, after a delay, into the result screen.
 */
#include "screens/harbour/MenuHarbourBattle.h"

#include "battle/scene/BattleScene.h"
#include "battle/scene/BulletCache.h"
#include "battle/scene/GameController.h"
#include "battle/view/GameCamera.h"
#include "battle/view/GuiLayer.h"
#include "battle/view/GuiTopInfo.h"
#include "battle/world/ComponentVisualEffects.h"
#include "battle/world/LevelMap.h"
#include "battle/world/Ship.h"
#include "battle/world/ShipCache.h"
#include "engine/ActionInstant.h"
#include "engine/ActionInterval.h"
#include "engine/DrawNode.h"
#include "engine/Layer.h"
#include "engine/SpriteFrameCache.h"
#include "foundation/AudioManager.h"
#include "foundation/GameLogic.h"
#include "foundation/Helper.h"
#include "foundation/KVLog.h"
#include "foundation/LocalizationSystem.h"
#include "foundation/Options.h"
#include "foundation/Zarezaduv.h"
#include "screens/harbour/MenuHarbourFleet.h"
#include "screens/start/MenuResult.h"
#include "server/GameServer.h"
#include "ui/ButtonTextRed.h"
#include "ui/MenuLayoutBoxVerticalReverse.h"

#include <algorithm>
#include <cmath>
#include <iterator>
#include <new>
#include <set>
#include <utility>

// Set by the constructor and cleared by the destructor. The static entry points act through it, so
// they do nothing while no assault screen exists.
MenuHarbourBattle* MenuHarbourBattle::_instance = nullptr;

namespace {

constexpr const char* kAtlases[] = {"menu/menu_buttons_def.plist", "menu/menu_ha_def.plist", "menu/menu_skill.plist"};
constexpr const char* kBattleAtlas = "menu/ui_battle.plist";
constexpr float kDefenderColumnTopOffset = 80.0f;
constexpr float kAttackerBoxSpacing = 28.0f;
constexpr float kDefenderBoxSpacing = 18.0f;
constexpr float kAttackerBoxLeftOffset = 50.0f;
constexpr float kAttackerBoxTop = 512.0f;
constexpr float kDefenderBoxMargin = 10.0f;
constexpr float kSurrenderMinWidth = 180.0f;
constexpr float kSurrenderBottomOffset = 80.0f;
constexpr float kTransitionSeconds = 1.0f;
constexpr float kDebugLineWidth = 2.0f;
// Submarine paths are drawn in their own colours.
constexpr int kSubmarineClasses[] = {SHIP_CLASS_SS, 18};
const engine::Color3B kWhite(255, 255, 255);

std::string localized(const std::string& key) { return LocalizationSystem::getInstance()->getLocalizedString(key); }

// Without a game server object the command is dropped silently; callers get no sign of it.
void sendRoomCommand(const std::string& command, const VariantMap& params = VariantMap()) {
    if (GameServer* server = GameServer::getInstanceIfExists()) {
        server->sendGameCommand(command, params);
    }
}

// The mean world position of the ships named, each that exists counting once; the
// origin when none does.
class MeanPosition {
public:
    // Keeps a plain pointer to the cache, so an instance must not outlive the call that makes it.
    // A null cache is accepted: no ship is then found.
    explicit MeanPosition(const ShipCache* cache) : _cache(cache) {}
    void add(int shipID) {
        if (const Ship* ship = _cache ? _cache->getShipByID(shipID) : nullptr) {
            _sum += ship->getPosition();
            ++_count;
        }
    }
    void addAll(const std::vector<MenuHarbourBattle::ShipState>& states) {
        for (const MenuHarbourBattle::ShipState& state : states) {
            add(state.shipID);
        }
    }
    // Ships at (0, 0) and (100, 40) give (50, 20). With none counted the divisor is raised from 0
    // to 1, so the zero sum comes back instead of a division by zero.
    engine::Vec2 get() const { return _sum / static_cast<float>(std::max(_count, 1)); }

private:
    const ShipCache* _cache;
    engine::Vec2 _sum;
    int _count = 0;
};

// Hundredths of a second, as the server counts cool-downs.
float fromHundredths(int value) { return static_cast<float>(value) / 100.0f; }

} // namespace

// Returns an autoreleased screen, or null when allocation or init() fails. A screen whose init()
// failed has already registered itself in _instance, and deleting it takes that registration back.
MenuHarbourBattle* MenuHarbourBattle::create(const VariantMap& startData) {
    auto* screen = new (std::nothrow) MenuHarbourBattle();
    if (screen && screen->init(startData)) {
        screen->autorelease();
        return screen;
    }
    delete screen;
    return nullptr;
}

MenuHarbourBattle::MenuHarbourBattle() : MenuSceneLayer(kType) { _instance = this; }

MenuHarbourBattle::~MenuHarbourBattle() {
    // A newer screen may have registered before this one is destroyed; the comparison keeps the
    // old one from wiping out the new one's entry.
    if (_instance == this) {
        _instance = nullptr;
    }
}

std::string MenuHarbourBattle::getDescription() const { return "MenuHarbourBattle"; }

bool MenuHarbourBattle::init(const VariantMap& startData) {
    if (!MenuSceneLayer::init()) {
        return false;
    }
    battleScene = BattleScene::create(std::string(), VariantMap(), true, true);
    if (!battleScene) {
        return false;
    }
    addChild(battleScene);
    if (GuiLayer* hud = battleScene->guiLayer) {
        hud->createGuiTopInfo();
        if (hud->topInfo) {
            hud->topInfo->setVisible(false);
        }
        hud->showMovePoint = true;
        // The listener holds a plain pointer to this screen, so the HUD must not call it after the
        // screen is gone.
        hud->selectionListener = [this](int shipID) { selectedShipIDChanged(shipID); };
    }
    for (const char* atlas : kAtlases) {
        engine::SpriteFrameCache::getInstance()->addSpriteFramesWithFile(atlas);
    }
    const VariantMap& owner = Helper::getMapMap(startData, "harbourPlayer");
    ownerName = Helper::getMapString(owner, "Name");
    ownerIcon = Helper::getMapInt(owner, "Icon");
    ownerPaid = Helper::getMapInt(owner, "Paid");
    ownerLevel = Helper::getMapInt(owner, "Level");
    const VariantMap& rewards = Helper::getMapMap(startData, "attackerRewards");
    rewardSteel = Helper::getMapInt(rewards, "Steel");
    rewardFuel = Helper::getMapInt(rewards, "Fuel");
    rewardXP = Helper::getMapInt(rewards, "XP");
    // The widgets come before the first stage state, because loadStageState() empties the skill
    // boxes and then creates the ships' skill nodes.
    buildWidgets();
    GameLogic::getInstance()->createGameController(GameController::TYPE_SERVER);
    loadStageState(Helper::getMapMap(startData, "stageState"));
    battleScene->update(0.0f);
    // Sent only once the first stage is loaded. The harbourReady command later marks the scene's
    // server as started.
    sendRoomCommand("ready");
    scheduleUpdate();
    return true;
}

void MenuHarbourBattle::buildWidgets() {
    defenderInfoLayout = createDefenderInfoLayout();
    // columnBottom runs down the right edge as widgets are stacked. With a work area top of 640
    // the defender panel starts at 560; if it is 200 tall, columnBottom becomes 360 and the
    // defender skill box starts 10 lower, at 350. Without the panel the box starts at 550.
    float columnBottom = _workArea.getMaxY() - kDefenderColumnTopOffset;
    if (defenderInfoLayout) {
        defenderInfoLayout->setAnchorPoint(engine::Vec2(1.0f, 1.0f));
        defenderInfoLayout->setPosition(engine::Vec2(_workArea.getMaxX(), columnBottom));
        addChild(defenderInfoLayout, kWidgetZ);
        columnBottom -= defenderInfoLayout->getContentSize().height;
    }
    createButtonChat();
    createButtonOptions();
    attackerSkillBox = MenuLayoutBoxVerticalReverse::create(kAttackerBoxSpacing);
    if (attackerSkillBox) {
        attackerSkillBox->setAnchorPoint(engine::Vec2(0.0f, 1.0f));
        attackerSkillBox->setPosition(engine::Vec2(_workArea.getMinX() + kAttackerBoxLeftOffset, kAttackerBoxTop));
        addChild(attackerSkillBox, kWidgetZ);
    }
    defenderSkillBox = MenuLayoutBoxVerticalReverse::create(kDefenderBoxSpacing);
    if (defenderSkillBox) {
        defenderSkillBox->setAnchorPoint(engine::Vec2(1.0f, 1.0f));
        defenderSkillBox->setPosition(
            engine::Vec2(_workArea.getMaxX() - kDefenderBoxMargin, columnBottom - kDefenderBoxMargin));
        addChild(defenderSkillBox, kWidgetZ);
    }
    surrenderButton = ButtonTextRed::create(
        "LS_MAIN_BATTLE_SURRENDER",
        [](engine::Ref*) {
            // The callback captures nothing and checks _instance, so a tap handled after the
            // screen is gone has no effect.
            if (_instance) {
                surrender();
            }
        },
        kSurrenderMinWidth);
    if (surrenderButton) {
        surrenderButton->setPosition(
            engine::Vec2(_screenSize.width * 0.5f, _workArea.getMinY() + kSurrenderBottomOffset));
        // Stays hidden until setPaused(false) or the start of a skill shows it.
        surrenderButton->setVisible(false);
        addChild(surrenderButton, kWidgetZ);
    }
}

// ---- The room protocol.

bool MenuHarbourBattle::handleServerCommand(const std::string& command, const VariantMap& params) {
    // The result tells the caller whether the command was consumed: false for an unknown command
    // and also for a known one when no assault screen is live.
    MenuHarbourBattle* screen = _instance;
    if (!screen) {
        return false;
    }
    if (command == "harbourReady") {
        if (screen->battleScene) {
            screen->battleScene->serverStarted = true;
        }
    } else if (command == "harbourNotReady") {
        handleNotReady();
    } else if (command == "harbourLoadStageState") {
        screen->handleLoadStageState(params);
    } else if (command == "harbourStartStage") {
        screen->handleStartStage();
    } else if (command == "harbourApplySkillBegin") {
        screen->handleApplySkillBegin(params);
    } else if (command == "harbourApplySkillEnd") {
        screen->handleApplySkillEnd(params);
    } else {
        return false;
    }
    return true;
}

void MenuHarbourBattle::surrender() {
    if (_instance) {
        // Only asks the server; nothing ends here until the server's own message arrives.
        sendRoomCommand("surrender");
    }
}

void MenuHarbourBattle::startStage() {
    if (_instance) {
        // Only a request: the battle stays paused until harbourStartStage reaches
        // handleStartStage().
        sendRoomCommand("startStage");
    }
}

void MenuHarbourBattle::handleNotReady() {
    KVLog("handleBattleNotReady()");
    GameLogic* logic = GameLogic::getInstance();
    logic->showLoadingScreen(false, std::string(), true);
    if (MenuHarbourFleet* fleet = MenuHarbourFleet::create()) {
        logic->transitionToSceneLayer(fleet, kTransitionSeconds, kWhite);
    }
    // Scheduled on GameLogic and capturing nothing, because the transition above replaces this
    // screen before the delay is over.
    logic->scheduleOnce(
        [](float) {
            GameLogic::getInstance()->showMenuMessage(localized("LS_SLOW_INTERNET_TEXT"),
                                                      localized("LS_SLOW_INTERNET"));
        },
        kNotReadyMessageDelay, kNotReadyTimerKey);
}

void MenuHarbourBattle::handleStartStage() {
    // Lifts the pause that loadStageState() set, which also brings the surrender button back.
    setPaused(false);
    if (battleScene && battleScene->guiLayer && battleScene->guiLayer->topInfo) {
        // In stage 1 the next frames write the remaining stageTimer over this zero; stage 2 never
        // writes the timer, so there the zero stays.
        battleScene->guiLayer->topInfo->setTimer(0.0f);
    }
    AudioManager::getInstance()->playEffect(kAlarmSound);
}

void MenuHarbourBattle::handleLoadStageState(const VariantMap& state) {
    if (!battleScene) {
        return;
    }
    // The tick at the moment the message arrives, not when the new stage is built several delays
    // later. It is handed to the rebuild step below.
    const int32_t tick = battleScene->currentTick;
    // Drops the layer of an earlier stage change, so that two never lie on the screen under the
    // same name.
    removeChildByName(kBlackLayerName);
    engine::LayerColor* black = engine::LayerColor::create(engine::Color4B(0, 0, 0, 0));
    if (!black) {
        return;
    }
    black->setContentSize(_screenSize);
    black->setName(kBlackLayerName);
    addChild(black, kBlackLayerZ);
    // Runs once the screen is fully black, so the old stage freezes out of sight.
    auto fadeOut = [this] {
        setPaused(true);
        if (engine::Node* effect = createAndRunScaledEffectCSB(kSecondStartEffect, false, true)) {
            addChild(effect, kEffectZ);
        }
    };
    // The state is captured by value, since params belongs to the caller and the rebuild runs long
    // after this method has returned.
    auto rebuild = [this, state, tick] {
        loadStageState(state);
        // Corrects the tick by whatever the load left: if the message came at tick 900 and the
        // counter stands at 40 after loading, 860 are added.
        battleScene->addTimeTicks(tick - battleScene->currentTick);
        startStage();
    };
    // The order hides the swap: wait, fade to black, pause and show the effect, hold, rebuild
    // under the black, fade back in, then remove the layer. Moving the rebuild outside the black
    // part would show the stage being replaced.
    black->runAction(
        engine::Sequence::create({engine::DelayTime::create(kStageChangeWait),
                                  engine::FadeTo::create(kStageChangeFade, 255), engine::CallFunc::create(fadeOut),
                                  engine::DelayTime::create(kStageChangeHold), engine::CallFunc::create(rebuild),
                                  engine::FadeTo::create(kStageChangeFade, 0), engine::RemoveSelf::create()}));
}

void MenuHarbourBattle::handleApplySkillBegin(const VariantMap& params) {
    // The pause is set before the ships are looked up, so it holds even when the lookup fails.
    // handleApplySkillEnd() likewise lifts it before its own lookup.
    setPaused(Helper::getMapBool(params, "animation"));
    if (surrenderButton) {
        // Must follow setPaused(), which hides the button whenever it pauses; surrendering stays
        // possible during a skill animation.
        surrenderButton->setVisible(true);
    }
    const int sourceServerID = Helper::getMapInt(params, "sourceShipID", -1);
    const int targetServerID = Helper::getMapInt(params, "targetShipID", -1);
    // These pointers lead into the attackers and defenders vectors and hold only until a record is
    // added or erased, so they must not be kept beyond this call.
    ShipState* source = getShipStateByServerID(sourceServerID);
    ShipState* target = getShipStateByServerID(targetServerID);
    if (!source || !target) {
        KVLog("handleApplySkillBegin() -> source or target ship not found (srcServerID[%i] trgServerID[%i])",
              sourceServerID, targetServerID);
        return;
    }
    showSkillReadyEffect(*source, false);
    createLineOfArrows(source->shipID, target->shipID, 0.25f);
    if (Ship* ship = battleScene ? battleScene->shipCache->getShipByID(source->shipID) : nullptr) {
        ship->addIconOnShip(Helper::getMapString(source->skill, "Icon"), 2.0f);
    }
    if (Helper::getMapBool(params, "animation")) {
        createAndRunSkillEffect(Helper::getMapInt(source->skill, "Type"), source->attacker);
    }
}

void MenuHarbourBattle::handleApplySkillEnd(const VariantMap& params) {
    setPaused(false);
    const int sourceServerID = Helper::getMapInt(params, "sourceShipID", -1);
    ShipState* source = getShipStateByServerID(sourceServerID);
    ShipState* target = getShipStateByServerID(Helper::getMapInt(params, "targetShipID", -1));
    if (!source) {
        KVLog("handleApplySkillEnd() -> source ship not found (serverID[%i])", sourceServerID);
        return;
    }
    // The server's value replaces the local one, which corrects any drift: 1250 becomes 12.5
    // seconds. The source is required, while a missing target merely skips its own update.
    source->skillCoolTime = fromHundredths(Helper::getMapInt(params, "sourceSkillCoolTime"));
    if (target) {
        target->skillCoolTime = fromHundredths(Helper::getMapInt(params, "targetSkillCoolTime"));
    }
}

void MenuHarbourBattle::handleFinishHarbourOnlineBattle(const VariantMap& data) {
    // Only the IDs of the attacker's ships go on to the result screen, not their whole entries.
    VariantVector usedShips;
    for (const Variant& entry : Helper::getMapVector(data, "attackerShips")) {
        usedShips.emplace_back(Helper::getMapInt(entry.asValueMap(), "ID"));
    }
    const std::string mapName = battleScene && battleScene->levelMap ? battleScene->levelMap->getName() : std::string();
    // The local player is the attacker, so the server's attacker and defender fields are renamed
    // to player and enemy: attackerWon becomes victory and killedDefenderShips becomes
    // sunkenEnemyShips.
    resultData = VariantMap{
        {"playerUsedShips", Variant(usedShips)},
        {"victory", Variant(Helper::getMapBool(data, "attackerWon"))},
        {"playTime", Variant(Helper::getMapInt(data, "stageTime"))},
        {"mapName", Variant(mapName)},
        {"sunkenPlayerShips", Variant(Helper::getMapInt(data, "killedAttackerShips"))},
        {"sunkenEnemyShips", Variant(Helper::getMapInt(data, "killedDefenderShips"))},
        {"rewardSteel", Variant(Helper::getMapInt(data, "rewardSteel"))},
        {"rewardFuel", Variant(Helper::getMapInt(data, "rewardFuel"))},
        {"rewardXP", Variant(Helper::getMapInt(data, "rewardXP"))},
    };
    harbourLocks = Helper::getMapVector(data, "harbourLocks");
    // The controller goes at once, but the battle stays on screen for kFinishDelay. resultData and
    // harbourLocks are members because showResultScreen() reads them only then.
    GameLogic::getInstance()->deleteGameController();
    scheduleOnce([this](float) { showResultScreen(); }, kFinishDelay, kFinishTimerKey);
}

void MenuHarbourBattle::showResultScreen() {
    MenuResult* result = MenuResult::create(GameLogic::HarbourAssault, resultData);
    if (!result) {
        // Without a result screen there is no transition and the assault screen stays.
        return;
    }
    result->setLocatedHarbours(harbourLocks);
    GameLogic::getInstance()->transitionToSceneLayer(result, kTransitionSeconds, kWhite);
}

// ---- Stages.

void MenuHarbourBattle::setPaused(bool pause) {
    // This flag stops updateBattle(), while the scene keeps a pause state of its own, which
    // selectedShipIDChanged() reads. Change both through this method so that they stay in step
    // with the button.
    paused = pause;
    if (battleScene) {
        battleScene->setPause(pause, this);
    }
    if (surrenderButton) {
        surrenderButton->setVisible(!pause);
    }
}

void MenuHarbourBattle::loadStageState(const VariantMap& state) {
    // Paused first, so that no frame advances a half-replaced stage. The method leaves the pause
    // on; handleStartStage() lifts it.
    setPaused(true);
    if (!battleScene) {
        return;
    }
    // Each debug path is a separate node under the same name and a lookup yields one at a time,
    // hence the loop until none is left.
    while (engine::Node* lines = battleScene->getChildByName(kDebugLinesName)) {
        lines->removeFromParent();
    }
    while (engine::Node* lines =
               battleScene->worldLayer2d ? battleScene->worldLayer2d->getChildByName(kDebugLinesName) : nullptr) {
        lines->removeFromParent();
    }
    // The skill nodes must be deleted while the records that refer to them still exist, so this
    // comes before the vectors are cleared.
    for (ShipState& ship : attackers) {
        deleteSkillNode(ship);
    }
    for (ShipState& ship : defenders) {
        deleteSkillNode(ship);
    }
    attackers.clear();
    defenders.clear();
    defenceWeaponShipIDs.clear();
    if (attackerSkillBox) {
        attackerSkillBox->removeAllChildren();
    }
    if (defenderSkillBox) {
        defenderSkillBox->removeAllChildren();
    }
    engine::SpriteFrameCache::getInstance()->addSpriteFramesWithFile(kBattleAtlas);
    // -1 means that no ship is chosen; the player has to pick an attacker again in the new stage.
    battleScene->setPlayerShipID(-1);

    // Must be set before any createShipState() call, which reads it to decide whether ships get
    // skills.
    stage = Helper::getMapInt(state, "stage");
    // Whole seconds, unlike the cool-downs, which come in hundredths.
    stageTimer = static_cast<float>(Helper::getMapInt(state, "stageTimer"));
    const std::string mapName = Helper::getMapString(state, "mapName");
    KVLog("loadStageState() -> map[%s] stage[%i]", mapName.c_str(), stage);
    battleScene->createMap(mapName, false);

    // Ships come before everything that refers to them: createShipState() translates server IDs
    // into local ones through the ship cache and would find nothing earlier.
    loadShips(Helper::getMapVector(state, "shipStates"));
    if (battleScene->guiLayer) {
        battleScene->guiLayer->createShipIndicators();
    }
    battleScene->update(0.0f);
    // Bullets of the previous state are thrown away so that only those of the snapshot fly on.
    battleScene->bulletCache->clear();
    for (Ship* ship : battleScene->shipCache->getShips()) {
        ship->resetVisualControl();
    }
    for (const Variant& bullet : Helper::getMapVector(state, "bulletStates")) {
        battleScene->bulletCache->createServerBullet(bullet.asValueMap());
    }

    for (const Variant& entry : Helper::getMapVector(state, "attackerShips")) {
        attackers.push_back(createShipState(entry.asValueMap()));
    }
    for (const Variant& entry : Helper::getMapVector(state, "defenderShips")) {
        defenders.push_back(createShipState(entry.asValueMap()));
    }
    for (const Variant& id : Helper::getMapVector(state, "defenderWeaponShips")) {
        defenceWeaponShipIDs.push_back(id.asInt());
    }
    if (stage == 2 && Options::GetInstance()->GetOption(Options::STORE_RENDER_LINES).asBool()) {
        const engine::Color4F yellow(1.0f, 1.0f, 0.0f, 1.0f);
        drawDebugPath("weapons", "tboat0", yellow);
        drawDebugPath("weapons", "tboat1", yellow);
    }

    // Stage 1 opens over the defenders and then drifts to the middle of all ships. With two
    // defenders at x 1000 and two attackers at x 0, the view starts at 1000 and moves to 500.
    cameraCentre = stage == 1 ? getTeamShipsCenter(false) : getAllShipsCenter();
    if (GameCamera* camera = battleScene->camera) {
        camera->setDesiredPosition(cameraCentre);
        camera->setSceneScale(1.0f / camera->getScale());
    }
    runStageOpening();
}

// Brings the ship cache in line with the snapshot: ships known by server ID are reused, unknown
// ones are created, and those the snapshot doesn't mention are deleted. With ships 1, 2, 3 cached
// and a snapshot of 2, 3, 4, ship 4 is created and ship 1 goes.
void MenuHarbourBattle::loadShips(const VariantVector& shipStates) {
    ShipCache* cache = battleScene->shipCache;
    Zarezaduv* data = Zarezaduv::getInstance();
    // Local IDs, not server IDs; the sweep below compares local IDs too.
    std::set<int> kept;
    for (const Variant& item : shipStates) {
        const VariantMap& entry = item.asValueMap();
        Ship* ship = cache->getShipByServerID(Helper::getMapInt(entry, "ID", -1));
        if (!ship) {
            const int serial = Helper::getMapInt(entry, "TRVQ");
            std::string name = Helper::getMapString(entry, "shipName");
            // The snapshot's name wins; the data table's name for the serial only fills in when it
            // is empty.
            if (name.empty()) {
                name = data->getShipName(serial);
            }
            ship = cache->createShip(serial, Helper::getMapInt(entry, "DBID"), Helper::getMapInt(entry, "team"),
                                     localized(name), localized(Helper::getMapString(entry, "playerName")),
                                     Ship::InitData());
        }
        if (ship) {
            // Applied to reused and new ships alike, so a reused ship doesn't keep its position
            // from the stage before.
            ship->applyInitialState(entry);
            kept.insert(ship->getLocalID());
        }
    }
    // The IDs are collected first, because deleting ships while looping over the cache's own list
    // would disturb the loop.
    std::vector<int> gone;
    for (Ship* ship : cache->getShips()) {
        if (kept.count(ship->getLocalID()) == 0) {
            ship->setEnabled(false);
            gone.push_back(ship->getLocalID());
        }
    }
    for (int id : gone) {
        cache->deleteShipByID(id);
    }
}

MenuHarbourBattle::ShipState MenuHarbourBattle::createShipState(const VariantMap& entry) {
    ShipState state;
    state.shipType = Helper::getMapInt(entry, "shipType");
    // Ships have two IDs: serverID is the one used in room commands, shipID the local one of the
    // ship cache. Mixing them up addresses a wrong ship or none.
    state.serverID = Helper::getMapInt(entry, "shipID", -1);
    state.attacker = Helper::getMapBool(entry, "attacker");
    state.shipID = battleScene ? battleScene->shipCache->getShipIDByServerID(state.serverID) : -1;
    state.skillCoolDuration = fromHundredths(Helper::getMapInt(entry, "skillCoolDuration"));
    // A skill starts with its full cool-down still to run: a duration of 3000 gives 30 seconds for
    // both values.
    state.skillCoolTime = state.skillCoolDuration;
    Zarezaduv* data = Zarezaduv::getInstance();
    std::vector<int> levels;
    for (const Variant& level : Helper::getMapVector(entry, "upgradeLevels")) {
        levels.push_back(level.asInt());
    }
    const VariantMap upgrades = data->getEquipmentUpgradesByType(state.shipType, levels);
    // Skills belong to stage 1. Records made in stage 2 keep an empty skill and no target classes,
    // and get no skill node.
    if (stage == 1) {
        state.skill = data->getSkillByEquipUpgrades(data->getShipClass(state.shipType), upgrades);
        if (!state.skill.empty()) {
            for (int shipClass : Zarezaduv::getSkillTargetShipClasses(state.skill)) {
                state.skillTargetClasses.insert(static_cast<EShipClass>(shipClass));
            }
            // The record is still a local here and is later stored in a vector, so its address is
            // not a lasting handle.
            createSkillNode(state);
        }
    }
    Ship* ship = battleScene ? battleScene->shipCache->getShipByID(state.shipID) : nullptr;
    if (ship && ship->getVisualEffects()) {
        // Uses the ship's present speed, so loadShips() must already have applied the snapshot to
        // it.
        ship->getVisualEffects()->createWakeInPastTimeWithSpeed(ship->getSpeed());
    }
    if (Options::GetInstance()->GetOption(Options::STORE_RENDER_LINES).asBool()) {
        const bool submarine =
            std::find(std::begin(kSubmarineClasses), std::end(kSubmarineClasses),
                      static_cast<int>(data->getShipClass(state.shipType))) != std::end(kSubmarineClasses);
        // Attackers are green and defenders red; for submarine classes the colours below replace
        // these with blue and violet.
        engine::Color4F colour =
            state.attacker ? engine::Color4F(0.0f, 1.0f, 0.0f, 1.0f) : engine::Color4F(1.0f, 0.0f, 0.0f, 1.0f);
        if (submarine) {
            colour = state.attacker ? engine::Color4F(0.0f, 0.5f, 1.0f, 1.0f) : engine::Color4F(0.5f, 0.0f, 1.0f, 1.0f);
        }
        drawDebugPath(state.attacker ? "attackers" : "defenders", Helper::getMapString(entry, "pathName"), colour);
    }
    return state;
}

void MenuHarbourBattle::drawDebugPath(const std::string& group, const std::string& name,
                                      const engine::Color4F& colour) {
    if (!battleScene || !battleScene->levelMap || !battleScene->camera) {
        return;
    }
    // An unknown or single-point path draws nothing. Otherwise each pair of neighbours becomes one
    // segment, so 4 points give 3 lines.
    const std::vector<engine::Vec2> points = battleScene->levelMap->loadPolylinePoints(group, name);
    engine::DrawNode* lines = points.size() >= 2 ? engine::DrawNode::create() : nullptr;
    if (!lines) {
        return;
    }
    lines->setLineWidth(kDebugLineWidth);
    for (size_t i = 1; i < points.size(); ++i) {
        lines->drawLine(battleScene->camera->worldToIsometry(points[i - 1]),
                        battleScene->camera->worldToIsometry(points[i]), colour);
    }
    // loadStageState() finds the old lines by this name; without it they would pile up from stage
    // to stage.
    lines->setName(kDebugLinesName);
    battleScene->addToWorld2d(lines, 0);
}

void MenuHarbourBattle::runStageOpening() {
    auto showStartEffect = [this] {
        if (engine::Node* effect = createAndRunScaledEffectCSB(kStartEffect, false, true)) {
            changeNamesInStartEffect(effect);
            addChild(effect, kEffectZ);
        }
    };
    // The battle remains paused during the whole opening, because startStage() at its end only
    // sends the request.
    runAction(engine::Sequence::create(
        {engine::DelayTime::create(kStartEffectDelay), engine::CallFunc::create(showStartEffect),
         engine::DelayTime::create(kStartStageDelay), engine::CallFunc::create([] { startStage(); })}));
}

// ---- Each frame.

void MenuHarbourBattle::update(float dt) {
    updateBattle(dt);
    // Runs even while paused, unlike everything in updateBattle().
    updateTargetMarks();
}

void MenuHarbourBattle::updateBattle(float dt) {
    if (paused) {
        return;
    }
    // Comes first, so that the skill and camera code below works on records whose ships still
    // exist.
    deleteDeadShips();
    if (stage == 1) {
        updateStage1(dt);
    } else if (stage == 2) {
        updateStage2(dt);
    }
}

void MenuHarbourBattle::updateStage1(float dt) {
    if (stageTimer > 0.0f) {
        // Stops at exactly zero: 0.01 left and a frame of 0.016 gives 0, not -0.006. Running out
        // ends nothing here.
        stageTimer = std::max(0.0f, stageTimer - dt);
        if (battleScene && battleScene->guiLayer && battleScene->guiLayer->topInfo) {
            battleScene->guiLayer->topInfo->setTimer(stageTimer);
        }
    }
    moveCameraToCenterShips(dt);
    for (ShipState& state : attackers) {
        updateSkillState(dt, state);
    }
    for (ShipState& state : defenders) {
        updateSkillState(dt, state);
    }
}

// Stage 2 only follows the ships: there is no stage timer and no skills to advance.
void MenuHarbourBattle::updateStage2(float dt) { moveCameraToCenterShips(dt); }

void MenuHarbourBattle::deleteDeadShips() {
    if (!battleScene) {
        return;
    }
    // A ship counts as dead when the cache no longer finds its local ID. Erasing records
    // invalidates pointers obtained earlier from the getShipState methods.
    const ShipCache* cache = battleScene->shipCache;
    auto dropGone = [this, cache](std::vector<ShipState>& states) {
        // The iterator advances only when the record stays; after an erase it already stands on
        // the next one.
        for (auto it = states.begin(); it != states.end();) {
            if (cache->getShipByID(it->shipID)) {
                ++it;
            } else {
                // Has to precede the erase, after which the record is gone.
                deleteSkillNode(*it);
                it = states.erase(it);
            }
        }
    };
    dropGone(attackers);
    dropGone(defenders);
    defenceWeaponShipIDs.erase(std::remove_if(defenceWeaponShipIDs.begin(), defenceWeaponShipIDs.end(),
                                              [cache](int id) { return cache->getShipByID(id) == nullptr; }),
                               defenceWeaponShipIDs.end());
    // Clears the choice when the chosen ship has sunk, so sendTargetShip() doesn't go on giving
    // orders for it.
    if (battleScene->playerShipID >= 0 && !cache->getShipByID(battleScene->playerShipID)) {
        battleScene->setPlayerShipID(-1);
    }
}

void MenuHarbourBattle::moveCameraToCenterShips(float dt) {
    const engine::Vec2 d = getAllShipsCenter() - cameraCentre;
    const float length = d.length();
    // Small shifts of the mean are ignored, which keeps the view still instead of trembling. With
    // a rest distance above zero this also keeps length from being zero in the division below.
    if (length < kCameraRestDistance) {
        return;
    }
    // The speed equals the distance, held between two limits, so the camera slows as it comes
    // near. At distance 200, if that lies within the limits, a frame of 0.02 moves it by 4.
    const float speed = std::min(std::max(length, kCameraMinSpeed), kCameraMaxSpeed);
    // Capped at the remaining distance, so a long frame lands on the target instead of passing it.
    const float step = std::min(speed * dt, length);
    const engine::Vec2 v = d * (step / length);
    cameraCentre += v;
    GameCamera* camera = battleScene ? battleScene->camera : nullptr;
    if (camera) {
        // Adds the step to the camera's own target rather than setting cameraCentre, so any offset
        // between the two, such as one from scrolling, is kept.
        camera->setDesiredPosition(camera->getDesiredPosition() + v);
    }
}

// ---- Queries.

MenuHarbourBattle::ShipState* MenuHarbourBattle::getShipStateByID(int shipID) {
    return findShipState([shipID](const ShipState& state) { return state.shipID == shipID; });
}

MenuHarbourBattle::ShipState* MenuHarbourBattle::getShipStateByServerID(int serverID) {
    return findShipState([serverID](const ShipState& state) { return state.serverID == serverID; });
}

template <typename Match> MenuHarbourBattle::ShipState* MenuHarbourBattle::findShipState(const Match& match) {
    // Attackers are searched first. The result points into the vector and may be null, so callers
    // must test it and use it at once.
    for (std::vector<ShipState>* states : {&attackers, &defenders}) {
        auto found = std::find_if(states->begin(), states->end(), match);
        if (found != states->end()) {
            return &*found;
        }
    }
    return nullptr;
}

engine::Vec2 MenuHarbourBattle::getAllShipsCenter() const {
    MeanPosition mean(battleScene ? battleScene->shipCache : nullptr);
    mean.addAll(attackers);
    mean.addAll(defenders);
    // Defence weapons have no ship record, only an ID, so they are added separately.
    // getTeamShipsCenter() leaves them out.
    for (int id : defenceWeaponShipIDs) {
        mean.add(id);
    }
    return mean.get();
}

engine::Vec2 MenuHarbourBattle::getTeamShipsCenter(bool attackerSide) const {
    MeanPosition mean(battleScene ? battleScene->shipCache : nullptr);
    mean.addAll(attackerSide ? attackers : defenders);
    return mean.get();
}

Ship* MenuHarbourBattle::getSkillClosestTargetShip(ShipState& state) const {
    const ShipCache* cache = battleScene ? battleScene->shipCache : nullptr;
    const Ship* ship = cache ? cache->getShipByID(state.shipID) : nullptr;
    // Null when the ship itself is gone, as well as when the cache finds no enemy of the skill's
    // target classes.
    return ship ? cache->findClosestEnemyShipByClasses(ship, state.skillTargetClasses) : nullptr;
}

// ---- Choosing ships.

void MenuHarbourBattle::selectedShipIDChanged(int shipID) {
    if (!battleScene || battleScene->paused) {
        return;
    }
    const ShipState* state = getShipStateByID(shipID);
    // Touching an attacker makes it the commanded ship; a touch on anything else is treated as
    // choosing a target for it.
    if (state && state->attacker) {
        battleScene->setPlayerShipID(shipID);
        return;
    }
    sendTargetShip(shipID);
}

void MenuHarbourBattle::sendTargetShip(int shipID) {
    // Uses battleScene unchecked: the caller must have tested it, as selectedShipIDChanged() does.
    ShipCache* cache = battleScene->shipCache;
    Ship* player = cache->getShipByID(battleScene->playerShipID);
    // A target needs a commanded ship, so touching an enemy before choosing an attacker does
    // nothing.
    if (!player) {
        return;
    }
    int targetServerID = -1;
    if (const ShipState* state = getShipStateByID(shipID)) {
        // Defence weapons are not in the records, so their server ID comes from the ship itself.
        targetServerID = state->serverID;
    } else if (const Ship* ship = cache->getShipByID(shipID)) {
        targetServerID = ship->getServerID();
    }
    if (targetServerID < 0) {
        return;
    }
    // The local ship takes the local ID at once, without waiting for an answer, while the command
    // carries server IDs. For a target with local ID 7 and server ID 42, the ship gets 7 and the
    // server 42.
    player->setTargetShipID(shipID);
    sendRoomCommand("setTargetShip", VariantMap{{"sourceShipID", Variant(player->getServerID())},
                                                {"targetShipID", Variant(targetServerID)}});
}
