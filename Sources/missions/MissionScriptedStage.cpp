/*
 * Runs a battle in which the player's ship meets computer ships built from data rows. createBattle
 * loads the map and the player's ship first, then fills _shipStates from the rows and sets up the
 * escape zone. After that update drives the battle each frame: the escape trigger, the time limit,
 * delayed starts and escort steering, and last the test for remaining enemies. Battle events feed
 * the player's counters and, for critical ships, the hooks of the derived kind. _shipStates is the
 * shared state: a ship counts as in play for as long as its entry is there.
 */
#include "missions/MissionScriptedStage.h"

#include "battle/scene/BattleScene.h"
#include "battle/view/GuiLayer.h"
#include "battle/view/GuiTopInfo.h"
#include "battle/world/BoxShape.h"
#include "battle/world/ComponentFireControl.h"
#include "battle/world/LevelMap.h"
#include "battle/world/Ship.h"
#include "battle/world/ShipCache.h"
#include "engine/Label.h"
#include "engine/Layer.h"
#include "engine/Random.h"
#include "foundation/Helper.h"
#include "foundation/KVLog.h"
#include "foundation/LocalizationSystem.h"
#include "foundation/Zarezaduv.h"
#include "missions/ShipTrigger.h"
#include "player/GamePlayer.h"

#include <algorithm>
#include <cmath>

namespace {

const engine::Color3B kWhite(255, 255, 255);
// Key of the delayed message on the scene. The destructor cancels by the same key, so both places
// must use this constant.
constexpr const char* kShowMessageTimer = "showMessage";
constexpr float kDelayedTextSeconds = 4.0f;
constexpr int kDelayedTextFontSize = 18;
constexpr float kTopCountDelay = 8.0f;
constexpr float kTopCountSeconds = 3.0f;
constexpr uint8_t kEscapeMarkerOpacity = 128;
constexpr float kEscapeLabelFontSize = 80.0f;
constexpr int kEscapeZ = 2;
// Escort steering: close in from afar, keep station near.
constexpr float kEscortNear = 500.0f;
constexpr float kEscortHeadingSlack = 30.0f;
constexpr float kEscortAheadDistance = 50.0f;
constexpr int kEscortSlowPower = 20;
constexpr float kEscortMinStandOff = 200.0f;
constexpr float kReturnStep = 100.0f;
// With kReturnStep this limits the search to 100 * 100 = 10000 units from the ship.
constexpr int kReturnSteps = 100;

// A column that the row holds with a value (optional columns may be missing or null).
bool hasColumn(const VariantMap& row, const char* key) {
    // A number counts as a value even when it is 0; only a missing key, a null or an empty string
    // does not.
    auto found = row.find(key);
    if (found == row.end() || found->second.isNull()) {
        return false;
    }
    return found->second.getType() != Variant::Type::STRING || !found->second.asString().empty();
}

// Into -180 .. 180.
float wrapDegrees(float degrees) { return Ship::wrapAngle(degrees + 180.0f) - 180.0f; }

// The row's ship list for serial 0: first the ships not sold in the shop, then any.
const std::vector<int>& shipListFor(std::map<std::pair<int, int>, std::vector<int>>& lists, int nationIndex,
                                    int shipClass) {
    // Each nation and class is looked up once and then kept, an empty result included. The
    // returned reference stays valid while more lists are added, because std::map does not move
    // its elements. nationIndex starts at 0 while the data queries count from 1, hence the + 1.
    auto found = lists.find({nationIndex, shipClass});
    if (found != lists.end()) {
        return found->second;
    }
    Zarezaduv* data = Zarezaduv::getInstance();
    std::vector<int> list = data->getShipListByNationForMissionNotInShop(nationIndex + 1, shipClass);
    if (list.empty()) {
        list = data->getShipListByNationForMission(nationIndex + 1, shipClass);
    }
    return lists.emplace(std::make_pair(nationIndex, shipClass), std::move(list)).first->second;
}

} // namespace

MissionScriptedStage::MissionScriptedStage(BattleScene* scene, const char* logName)
    : MissionStage(scene), _logName(logName) {}

MissionScriptedStage::~MissionScriptedStage() {
    // The message timer belongs to the scene, so it would otherwise still fire after the stage is
    // gone.
    if (_scene) {
        _scene->unschedule(kShowMessageTimer);
    }
}

std::string MissionScriptedStage::localized(const std::string& key) {
    return LocalizationSystem::getInstance()->getLocalizedString(key);
}

void MissionScriptedStage::createBattle() {
    // The order matters. The spawn groups come from the map, createShips takes its points from
    // those groups, and linkTargets finds the player's ship by the _playerShipID set here.
    createMapAndPlayerShip(true, kStartSpeed);
    if (Ship* player = _scene->shipCache->getShipByID(_playerShipID)) {
        _xpBonus = player->getXPBonus();
    }
    if (_scene->levelMap) {
        _spawnGroups = _scene->levelMap->LoadSpawnPointsFromAllLayers();
    }
    createShips();
    createEscapeZone();
}

void MissionScriptedStage::showDelayedText(const std::string& text) {
    // The callback captures the scene and a copy of the text, not the stage, so it never touches
    // stage members. The GUI layer is looked up when the timer fires, since it may be missing by
    // then.
    BattleScene* owner = _scene;
    _scene->scheduleOnce(
        [owner, text](float) {
            if (owner->guiLayer) {
                owner->guiLayer->showScreenMessage(text, kWhite, kDelayedTextFontSize);
            }
        },
        kDelayedTextSeconds, kShowMessageTimer);
    if (_scene->guiLayer && _scene->guiLayer->topInfo) {
        _scene->guiLayer->topInfo->showTopCount(kTopCountDelay, kTopCountSeconds);
    }
}

// ---- Ships.

void MissionScriptedStage::createShips() {
    _shipStates.clear();
    const int slot = GamePlayer::getInstance()->getSlot();
    // Entry 0 is the player's own nation and entry 1 its enemy, both counted from 0.
    // getNationEnemy works with numbers from 1, so the slot goes in with + 1 and the answer comes
    // back with - 1.
    const int nationIndex[2] = {slot, Zarezaduv::getInstance()->getNationEnemy(slot + 1) - 1};
    ShipLists shipLists;
    const std::vector<VariantMap> rows = shipRows();
    for (size_t i = 0; i < rows.size(); ++i) {
        createShip(rows[i], nationIndex, shipLists, i);
    }
    // Runs only after the whole list is built, so a row may follow a ship from a later row, and
    // the vector no longer grows.
    linkTargets();
}

void MissionScriptedStage::createShip(const VariantMap& row, const int nationIndex[2], ShipLists& shipLists,
                                      size_t rowIndex) {
    const int team = Helper::getMapInt(row, "Team");
    int serial = Helper::getMapInt(row, "TRVQ");
    SpawnPoint point;
    // False means the group exists but has run out of points, and the row is dropped. A group name
    // the map does not know still gives true and leaves the default point.
    if (!takeRandomSpawnPoint(Helper::getMapString(row, "SpawnGroupPoint"), point)) {
        return;
    }
    if (serial == 0) {
        const std::string abbr = Helper::getMapString(row, "Class");
        const int shipClass = static_cast<int>(Ship::classFromAbbr(abbr));
        // Any team other than 0 draws from the enemy nation's list.
        const int nation = nationIndex[teamIndex(team)];
        const std::vector<int>& list = shipListFor(shipLists, nation, shipClass);
        if (list.empty()) {
            KVLog("%s::createShips() -> data error, no ship of class %s for nation %i, row skipped [%i]", _logName,
                  abbr.c_str(), nation + 1, static_cast<int>(rowIndex));
            return;
        }
        // A row with serial 0 leaves the choice to chance: with four ships in the list the index
        // is 0 to 3. The empty list was turned away above, so the upper bound is never -1.
        serial = list[static_cast<size_t>(engine::Random::simulation().nextInt(0, static_cast<int>(list.size()) - 1))];
    }
    ShipState state;
    state.shipIndex = Helper::getMapInt(row, "ShipIndex");
    state.targetShipIndex = Helper::getMapInt(row, "TargetShipIndex");
    state.power = Helper::getMapInt(row, "Power");
    // Stored as a moment on the battle clock, not as a countdown: with the clock at 12 and a delay
    // of 30 the ship starts at 42.
    state.startTime = _scene->clockTime + Helper::getMapFloat(row, "Delay");
    if (hasColumn(row, "TargetGroupPoint")) {
        // Destinations are not used up, unlike start points, so several ships may head for the
        // same one.
        state.targetPoint = getRandomSpawnPoint(Helper::getMapString(row, "TargetGroupPoint"));
        state.hasTargetPoint = true;
    }
    // A missing or empty column means the secondary torpedoes are free; a filled one frees them
    // only with the value 1.
    state.subWeapon = !hasColumn(row, "SubWeapon") || Helper::getMapInt(row, "SubWeapon") == 1;
    // The scene's ship comes with the computer behaviour of its class.
    Ship* ship = _scene->createShip(serial, team, shipName(row), point);
    if (!ship) {
        KVLog("%s::createShips() -> ship not created [%i]", _logName, serial);
        return;
    }
    // The hook runs before the state is stored, so findShipState does not find this ship from
    // inside it.
    shipCreated(ship, row);
    if (ComponentFireControl* fireControl = ship->getFireControl()) {
        fireControl->setHoldSecondaryTorpedoes(!state.subWeapon);
    }
    state.ship = ship;
    // Only rows whose ship was really built get here. Code that walks _shipStates relies on that
    // and uses state.ship without a null test.
    _shipStates.push_back(state);
}

void MissionScriptedStage::linkTargets() {
    Ship* player = _scene->shipCache->getShipByID(_playerShipID);
    for (ShipState& state : _shipStates) {
        // The target stays null here, which keeps a ship with a destination out of the escort
        // steering.
        if (state.hasTargetPoint) {
            continue;
        }
        if (state.targetShipIndex == 0) {
            state.target = player;
            continue;
        }
        // If several rows share a ShipIndex, the first one is followed. An index that no built
        // ship has leaves the ship without a target.
        auto found = std::find_if(_shipStates.begin(), _shipStates.end(), [&state](const ShipState& other) {
            return other.shipIndex == state.targetShipIndex;
        });
        state.target = found == _shipStates.end() ? nullptr : found->ship;
    }
}

void MissionScriptedStage::createEscapeZone() {
    if (!_scene->levelMap) {
        return;
    }
    std::unique_ptr<BoxShape> box = _scene->levelMap->loadShapeT<BoxShape>("objects", kEscapeTrigger);
    if (!box) {
        return;
    }
    // Both are read before release() below empties the pointer.
    const engine::Vec2 centre = box->getPosition();
    const engine::Vec2 size = box->getSize();
    _escapeTrigger = std::make_unique<ShipTrigger>(_scene, kEscapeTrigger, box.release(), this);
    _escapeTrigger->_enabled = true;
    if (!_scene->water) {
        // Nothing shows the zone without the sea surface to draw it on.
        return;
    }
    engine::LayerColor* marker = engine::LayerColor::create(engine::Color4B(255, 255, 255, 255), size.x, size.y);
    engine::Label* label =
        engine::Label::createWithSystemFont(localized("LS_ESCAPE_ZONE"), "Roboto-Bold", kEscapeLabelFontSize);
    if (!marker || !label) {
        return;
    }
    marker->setIgnoreAnchorPointForPosition(false);
    marker->setAnchorPoint(engine::Vec2(0.5f, 0.5f));
    marker->setOpacity(kEscapeMarkerOpacity);
    // The label below uses the same halved y, so change both together.
    marker->setPosition(engine::Vec2(centre.x, centre.y * 0.5f));
    _scene->addToWake(marker, kEscapeZ);
    _escapeMarker = marker;
    // A quarter of the zone inwards from the map edge it lies on.
    const float side = centre.x < 0.0f ? 1.0f : -1.0f;
    // The larger coordinate tells which edge the zone lies on. With centre (-4000, 100) and size
    // (800, 2000) it is the left edge: side is 1 and the label goes to x = -4000 + 200 = -3800.
    if (std::fabs(centre.x) > std::fabs(centre.y)) {
        label->setPosition(engine::Vec2(centre.x + side * size.x / 4.0f, centre.y * 0.5f));
    } else {
        // Same idea for a top or bottom edge: centre y 3000 and height 800 give a shift of -200,
        // so the label's y is 1500 - 200 = 1300.
        const float inwards = centre.y < 0.0f ? size.y / 4.0f : -size.y / 4.0f;
        label->setPosition(engine::Vec2(centre.x, centre.y * 0.5f + inwards));
    }
    // In a zone taller than wide the text is turned to run along it, by -90 degrees on the left
    // side and 90 on the right.
    if (size.x < size.y) {
        label->setRotation(side * -90.0f);
    }
    _scene->addToWake(label, kEscapeZ);
}

SpawnPoint MissionScriptedStage::getRandomSpawnPoint(const std::string& group) const {
    auto found = _spawnGroups.find(group);
    if (found == _spawnGroups.end() || found->second.empty()) {
        return SpawnPoint();
    }
    const int last = static_cast<int>(found->second.size()) - 1;
    return found->second[static_cast<size_t>(engine::Random::simulation().nextInt(0, last))];
}

void MissionScriptedStage::removeShipFromStates(const Ship* ship) {
    // Erasing shifts the entries, so pointers from findShipState become stale, and this must not
    // be called from a loop over _shipStates.
    _shipStates.erase(std::remove_if(_shipStates.begin(), _shipStates.end(),
                                     [ship](const ShipState& state) { return state.ship == ship; }),
                      _shipStates.end());
    // The ship leaves the battle: nobody follows it any more.
    for (ShipState& state : _shipStates) {
        if (state.target == ship) {
            state.target = nullptr;
        }
    }
}

MissionScriptedStage::ShipState* MissionScriptedStage::findShipState(const Ship* ship) {
    // The pointer leads into the vector and holds only until ships are added or removed.
    auto found = std::find_if(_shipStates.begin(), _shipStates.end(),
                              [ship](const ShipState& state) { return state.ship == ship; });
    return found == _shipStates.end() ? nullptr : &*found;
}

engine::Vec2 MissionScriptedStage::getReturnTargetPointForGoneShip(const Ship* ship) const {
    engine::Vec2 point = ship->getPosition();
    const float length = point.length();
    // A ship exactly at the origin has no direction to walk in, and the division below would be by
    // zero.
    if (length <= 0.0f) {
        return engine::Vec2();
    }
    // A step of length 100 towards the origin. From (3000, 4000) the length is 5000 and the step
    // (-60, -80), so the first point tested is (2940, 3920). The ship's own position is not
    // tested, and the walk goes on past the origin if nothing fits before it.
    const engine::Vec2 step = point * (-kReturnStep / length);
    for (int i = 0; i < kReturnSteps; ++i) {
        point = point + step;
        if (_scene->worldBounds.containsPoint(point) && !_scene->getCollision(point)) {
            return point;
        }
    }
    return engine::Vec2();
}

bool MissionScriptedStage::hasEnemyShips() const {
    // Ships still waiting for their start time count too, so victory cannot come before a late
    // group has sailed.
    return std::any_of(_shipStates.begin(), _shipStates.end(),
                       [](const ShipState& state) { return state.ship->getTeam() == 1; });
}

// ---- Frame.

void MissionScriptedStage::update(float dt) {
    MissionStage::update(dt);
    if (_finished) {
        return;
    }
    // The trigger reports back to this stage, and a critical ship's escape may finish the battle
    // there. Hence the second test of _finished.
    if (_escapeTrigger) {
        _escapeTrigger->Update(dt);
        if (_finished) {
            return;
        }
    }
    // A timer of 0 means no time limit. A running one ends the battle in the frame in which it
    // reaches 0 or drops below; the display is held at 0, so it never shows a negative time.
    if (_timer > 0.0f) {
        _timer -= dt;
        if (_scene->guiLayer && _scene->guiLayer->topInfo) {
            _scene->guiLayer->topInfo->setTimer(std::max(0.0f, _timer));
        }
        if (_timer <= 0.0f) {
            gameFinish(false, localized("LS_TIME_IS_UP"));
            return;
        }
    }
    for (ShipState& state : _shipStates) {
        // The start orders are given once; later frames leave power and destination to the
        // steering.
        if (!state.started && _scene->clockTime >= state.startTime) {
            state.started = true;
            state.ship->setPower(state.power);
            if (state.hasTargetPoint) {
                state.ship->setTargetMove(state.targetPoint.getPosition());
            }
        }
        updateTargetShip(state.ship, state.target);
    }
    // Tested last, so an escape or the time limit in the same frame decides first. A battle with
    // no team 1 ship at all is won on its first full update.
    if (!hasEnemyShips()) {
        gameFinish(true, localized("LS_ENEMY_SHIPS_SUNK"));
    }
}

void MissionScriptedStage::updateTargetShip(Ship* ship, Ship* target) {
    // A running move order is left to finish before a new one is given. A submarine is followed
    // only while it is surfaced.
    if (!target || ship->hasTargetMove() || ship->isBlockedAhead() ||
        (target->isSubmarine() && target->getSubState() != SUBMARINE_SURFACED)) {
        return;
    }
    const engine::Vec2 d = target->getPosition() - ship->getPosition();
    const float r = d.length();
    if (r < kEscortNear) {
        // The wrap keeps the test right across north: headings of 350 and 10 differ by 340, which
        // becomes -20 and lies within the slack of 30.
        if (std::fabs(wrapDegrees(ship->getAngle() - target->getAngle())) > kEscortHeadingSlack) {
            ship->setDesiredAngle(target->getDesiredAngle());
        }
        const engine::Vec2 ahead = ship->getPosition() - target->getPosition();
        const engine::Vec2 heading = target->getDirection();
        // The projection on the target's heading tells how far the escort is ahead. With heading
        // (0, 1), 80 units ahead gives 80 and the slow power, while 30 ahead or any place behind
        // matches the target's power.
        const float p = ahead.x * heading.x + ahead.y * heading.y;
        ship->setPower(p > kEscortAheadDistance ? kEscortSlowPower : target->getPower());
        return;
    }
    const engine::Vec2 u = r <= 1.1920929e-7f ? engine::Vec2(0.0f, 1.0f) : d * (1.0f / r);
    // The order covers half the gap: from 1200 away the ship moves 600. If the target stays put,
    // the next order leaves 300, and from there the station keeping above takes over.
    ship->setTargetMove(ship->getPosition() + u * (r - std::max(r / 2.0f, kEscortMinStandOff)));
}

// ---- Events.

void MissionScriptedStage::shipHit(int /*shipID*/, int attackerID, int /*shellType*/, float damage) {
    countPlayerShipHit(attackerID, damage);
}

void MissionScriptedStage::aircraftDamaged(int /*aircraftID*/, float damage, int attackerID) {
    countPlayerAircraftHit(attackerID, damage);
}

void MissionScriptedStage::aircraftKilled(int /*aircraftID*/, int attackerID) { countPlayerAircraftKill(attackerID); }

void MissionScriptedStage::shipUsedArmament(int /*shipID*/, int /*weaponClass*/) {}

void MissionScriptedStage::shipKilled(int shipID, int killerID, int /*shellType*/, bool /*byAircraft*/) {
    // The player's loss decides the battle at once, before any kill is counted or any hook is
    // called.
    if (shipID == _playerShipID) {
        gameFinish(false, localized("LS_PLAYER_SUNK"));
        return;
    }
    countPlayerShipKill(killerID);
    Ship* ship = _scene->shipCache->getShipByID(shipID);
    if (!ship) {
        return;
    }
    // Victory is not declared here but by the next update, which finds no enemy left. A hook that
    // finishes the battle therefore comes first, and gameFinish keeps the first outcome.
    removeShipFromStates(ship);
    const int level = ship->getCriticalLevel();
    if (level != 0) {
        criticalShipKilled(ship, level);
    }
}

void MissionScriptedStage::shipTriggerShipEnterred(ShipTrigger* trigger, Ship* ship) {
    if (!trigger || trigger->getName() != kEscapeTrigger || !ship) {
        return;
    }
    KVLog("ship %s in trigger_escape", ship->getName().c_str());
    const int level = ship->getCriticalLevel();
    // Ordinary ships pass through the zone without effect.
    if (level == 0) {
        return;
    }
    // The ship leaves the battle alive: it is never reported sunk.
    ship->setEnabled(false);
    ship->setDeathReported(true);
    // Unlike after a sinking, the ship's state is still in _shipStates when this hook runs, and
    // hasEnemyShips counts it until removeShipFromStates is called.
    criticalShipEscaped(ship, level);
}

void MissionScriptedStage::shipTriggerShipInside(ShipTrigger* /*trigger*/, Ship* /*ship*/) {}

void MissionScriptedStage::shipTriggerShipExited(ShipTrigger* /*trigger*/, Ship* /*ship*/) {}

// ---- Finish.

void MissionScriptedStage::finishResults(GameLogic::BattleType type, bool victory, const std::string& reason,
                                         Rewards rewards, const VariantMap& extra) {
    GamePlayer* player = GamePlayer::getInstance();
    const int activeShip = player->getActiveShipID();
    // Fuel is charged for a defeat as well as a victory, and before the save, so that the saved
    // profile includes it.
    player->reduceShipFuelPercent(activeShip, kFuelPercent);
    player->saveProfile();
    // rewards is this method's own copy, so the caller's figures stay as they were. Steel of 300
    // becomes 600; gold and ship XP are not doubled.
    if (player->isPremium()) {
        rewards.steel *= 2;
        rewards.sailorsXP *= 2;
    }
    VariantMap results = playerResults(victory, reason);
    results["playerShipID"] = Variant(activeShip);
    results["rewardGold"] = Variant(rewards.gold);
    results["rewardSteel"] = Variant(rewards.steel);
    results["rewardXP"] = Variant(rewards.xp);
    results["rewardSailorsXP"] = Variant(rewards.sailorsXP);
    // Kept under a key of its own, so the kind's figures cannot overwrite the shared ones.
    results["extra"] = Variant(extra);
    setResults(type, results);
}

VariantMap MissionScriptedStage::exportData() const {
    VariantMap data = MissionStage::exportData();
    if (_escapeTrigger && _escapeTrigger->getShape()) {
        data[kEscapeTrigger] = Variant(_escapeTrigger->getShape()->exportData());
    }
    return data;
}
