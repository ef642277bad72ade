#include "missions/MissionCampaignStage.h"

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
#include "engine/MessageBox.h"
#include "engine/Random.h"
#include "foundation/Helper.h"
#include "foundation/KVLog.h"
#include "foundation/LocalizationSystem.h"
#include "foundation/Zarezaduv.h"
#include "missions/ShipTrigger.h"
#include "player/GamePlayer.h"
#include "server/GameAnalytics.h"

#include <algorithm>
#include <cmath>
#include <cstdio>

int MissionCampaignStage::_lastChapter = 0;

namespace {

const engine::Color3B kWhite(255, 255, 255);
constexpr const char* kEscapeTrigger = "trigger_escape";
constexpr const char* kShowMessageTimer = "showMessage";
constexpr float kMissionTextDelay = 4.0f;
constexpr int kMissionTextFontSize = 18;
constexpr int kTargetMessageFontSize = 22;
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
constexpr int kReturnSteps = 100;
// The tutorial steps that a campaign win moves on, with their progress stages.
constexpr int kTutorialFirstMissionStep = 7;
constexpr int kTutorialSecondMissionStep = 9;
constexpr int kTutorialSecondMission = 2;
constexpr int kProgressFirstMission = 17;
constexpr int kProgressSecondMission = 18;

std::string localized(const std::string& key) { return LocalizationSystem::getInstance()->getLocalizedString(key); }

// A column that the row holds with a value (optional columns may be missing or null).
bool hasColumn(const VariantMap& row, const char* key) {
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

std::string format(const char* pattern, int a, int b, int c) {
    char text[160];
    std::snprintf(text, sizeof(text), pattern, a, b, c);
    return text;
}

} // namespace

MissionCampaignStage::MissionCampaignStage(BattleScene* scene, int nation, int chapter, int mission)
    : MissionStage(scene), _nation(nation), _chapter(chapter), _mission(mission) {
    KVLog("MissionCampaignStage() -> nation:%i chapter:%i mission:%i", nation, chapter, mission);
    _lastChapter = chapter;
    _missionData = Zarezaduv::getInstance()->getCampaignMissionData(nation, chapter, mission);
    _timer = Helper::getMapFloat(_missionData, "Timer");
    _mapName = Helper::getMapString(_missionData, "Map");
    if (_mapName.empty()) {
        KVLog("MissionCampaignStage(nation:%i chapter:%i, mission:%i) -> map is empty", nation, chapter, mission);
        engine::MessageBox::show(
            format("Map for campaign is empty (nation:%i chapter:%i mission:%i)", nation, chapter, mission), "Error");
        return;
    }
    createMapAndPlayerShip(true, kStartSpeed);
    if (Ship* player = _scene->shipCache->getShipByID(_playerShipID)) {
        _xpBonus = player->getXPBonus();
    }
    if (_scene->levelMap) {
        _spawnGroups = _scene->levelMap->LoadSpawnPointsFromAllLayers();
    }
    createShips();
    createEscapeZone();
    const std::string text = localized(Helper::getMapString(_missionData, "MissionText"));
    BattleScene* owner = _scene;
    _scene->scheduleOnce(
        [owner, text](float) {
            if (owner->guiLayer) {
                owner->guiLayer->showScreenMessage(text, kWhite, kMissionTextFontSize);
            }
        },
        kMissionTextDelay, kShowMessageTimer);
    if (_scene->guiLayer && _scene->guiLayer->topInfo) {
        _scene->guiLayer->topInfo->showTopCount(kTopCountDelay, kTopCountSeconds);
    }
}

MissionCampaignStage::~MissionCampaignStage() {
    if (_scene) {
        _scene->unschedule(kShowMessageTimer);
    }
}

// ---- Ships.

void MissionCampaignStage::createShips() {
    _shipStates.clear();
    const int slot = GamePlayer::getInstance()->getSlot();
    const int nationIndex[2] = {slot, Zarezaduv::getInstance()->getNationEnemy(slot + 1) - 1};
    ShipLists shipLists;
    const std::vector<VariantMap> rows = Zarezaduv::getInstance()->getCampaignShipsData(_nation, _chapter, _mission);
    for (size_t i = 0; i < rows.size(); ++i) {
        createShip(rows[i], nationIndex, shipLists, i);
    }
    linkTargets();
}

void MissionCampaignStage::createShip(const VariantMap& row, const int nationIndex[2], ShipLists& shipLists,
                                      size_t rowIndex) {
    const int team = Helper::getMapInt(row, "Team");
    int serial = Helper::getMapInt(row, "TRVQ");
    SpawnPoint point;
    if (!takeRandomSpawnPoint(Helper::getMapString(row, "SpawnGroupPoint"), point)) {
        return;
    }
    if (serial == 0) {
        const std::string abbr = Helper::getMapString(row, "Class");
        const int shipClass = static_cast<int>(Ship::classFromAbbr(abbr));
        const int nation = nationIndex[teamIndex(team)];
        const std::vector<int>& list = shipListFor(shipLists, nation, shipClass);
        if (list.empty()) {
            KVLog("MissionCampaignStage::createShips() -> data error, no ship of class %s for nation %i, row skipped "
                  "[%i]",
                  abbr.c_str(), nation + 1, static_cast<int>(rowIndex));
            return;
        }
        serial = list[static_cast<size_t>(engine::Random::simulation().nextInt(0, static_cast<int>(list.size()) - 1))];
    }
    ShipState state;
    state.shipIndex = Helper::getMapInt(row, "ShipIndex");
    state.targetShipIndex = Helper::getMapInt(row, "TargetShipIndex");
    state.power = Helper::getMapInt(row, "Power");
    state.startTime = _scene->clockTime + Helper::getMapFloat(row, "Delay");
    if (hasColumn(row, "TargetGroupPoint")) {
        state.targetPoint = getRandomSpawnPoint(Helper::getMapString(row, "TargetGroupPoint"));
        state.hasTargetPoint = true;
    }
    state.subWeapon = !hasColumn(row, "SubWeapon") || Helper::getMapInt(row, "SubWeapon") == 1;
    // The scene's ship comes with the computer behaviour of its class.
    Ship* ship = _scene->createShip(serial, team, localized(Helper::getMapString(row, "ShipName")), point);
    if (!ship) {
        KVLog("MissionCampaignStage::createShips() -> ship not created [%i]", serial);
        return;
    }
    ship->setHealth(ship->getTotalHealth() * Helper::getMapFloat(row, "ShipHealth") / 100.0f);
    const int level = Helper::getMapInt(row, "Critical");
    if (level != 0) {
        ship->setCriticalLevel(level);
        if (level == 1 || level == 2) {
            ++_critical[teamIndex(team)][level == 1 ? TOTAL_PRIMARY : TOTAL_SECONDARY];
        }
    }
    if (ComponentFireControl* fireControl = ship->getFireControl()) {
        fireControl->setHoldSecondaryTorpedoes(!state.subWeapon);
    }
    state.ship = ship;
    _shipStates.push_back(state);
}

void MissionCampaignStage::linkTargets() {
    Ship* player = _scene->shipCache->getShipByID(_playerShipID);
    for (ShipState& state : _shipStates) {
        if (state.hasTargetPoint) {
            continue;
        }
        if (state.targetShipIndex == 0) {
            state.target = player;
            continue;
        }
        auto found = std::find_if(_shipStates.begin(), _shipStates.end(), [&state](const ShipState& other) {
            return other.shipIndex == state.targetShipIndex;
        });
        state.target = found == _shipStates.end() ? nullptr : found->ship;
    }
}

void MissionCampaignStage::createEscapeZone() {
    if (!_scene->levelMap) {
        return;
    }
    std::unique_ptr<BoxShape> box = _scene->levelMap->loadShapeT<BoxShape>("objects", kEscapeTrigger);
    if (!box) {
        return;
    }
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
    marker->setPosition(engine::Vec2(centre.x, centre.y * 0.5f));
    _scene->addToWake(marker, kEscapeZ);
    _escapeMarker = marker;
    // A quarter of the zone inwards from the map edge it lies on.
    const float side = centre.x < 0.0f ? 1.0f : -1.0f;
    if (std::fabs(centre.x) > std::fabs(centre.y)) {
        label->setPosition(engine::Vec2(centre.x + side * size.x / 4.0f, centre.y * 0.5f));
    } else {
        const float inwards = centre.y < 0.0f ? size.y / 4.0f : -size.y / 4.0f;
        label->setPosition(engine::Vec2(centre.x, centre.y * 0.5f + inwards));
    }
    if (size.x < size.y) {
        label->setRotation(side * -90.0f);
    }
    _scene->addToWake(label, kEscapeZ);
}

SpawnPoint MissionCampaignStage::getRandomSpawnPoint(const std::string& group) const {
    auto found = _spawnGroups.find(group);
    if (found == _spawnGroups.end() || found->second.empty()) {
        return SpawnPoint();
    }
    const int last = static_cast<int>(found->second.size()) - 1;
    return found->second[static_cast<size_t>(engine::Random::simulation().nextInt(0, last))];
}

void MissionCampaignStage::removeShipFromStates(const Ship* ship) {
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

MissionCampaignStage::ShipState* MissionCampaignStage::findShipState(const Ship* ship) {
    auto found = std::find_if(_shipStates.begin(), _shipStates.end(),
                              [ship](const ShipState& state) { return state.ship == ship; });
    return found == _shipStates.end() ? nullptr : &*found;
}

engine::Vec2 MissionCampaignStage::getReturnTargetPointForGoneShip(const Ship* ship) const {
    engine::Vec2 point = ship->getPosition();
    const float length = point.length();
    if (length <= 0.0f) {
        return engine::Vec2();
    }
    const engine::Vec2 step = point * (-kReturnStep / length);
    for (int i = 0; i < kReturnSteps; ++i) {
        point = point + step;
        if (_scene->worldBounds.containsPoint(point) && !_scene->getCollision(point)) {
            return point;
        }
    }
    return engine::Vec2();
}

bool MissionCampaignStage::hasEnemyShips() const {
    return std::any_of(_shipStates.begin(), _shipStates.end(),
                       [](const ShipState& state) { return state.ship->getTeam() == 1; });
}

// ---- Frame.

void MissionCampaignStage::update(float dt) {
    MissionStage::update(dt);
    if (_finished) {
        return;
    }
    if (_escapeTrigger) {
        _escapeTrigger->Update(dt);
        if (_finished) {
            return;
        }
    }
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
        if (!state.started && _scene->clockTime >= state.startTime) {
            state.started = true;
            state.ship->setPower(state.power);
            if (state.hasTargetPoint) {
                state.ship->setTargetMove(state.targetPoint.getPosition());
            }
        }
        updateTargetShip(state.ship, state.target);
    }
    if (!hasEnemyShips()) {
        gameFinish(true, localized("LS_ENEMY_SHIPS_SUNK"));
    }
}

void MissionCampaignStage::updateTargetShip(Ship* ship, Ship* target) {
    if (!target || ship->hasTargetMove() || ship->isBlockedAhead() ||
        (target->isSubmarine() && target->getSubState() != SUBMARINE_SURFACED)) {
        return;
    }
    const engine::Vec2 d = target->getPosition() - ship->getPosition();
    const float r = d.length();
    if (r < kEscortNear) {
        if (std::fabs(wrapDegrees(ship->getAngle() - target->getAngle())) > kEscortHeadingSlack) {
            ship->setDesiredAngle(target->getDesiredAngle());
        }
        const engine::Vec2 ahead = ship->getPosition() - target->getPosition();
        const engine::Vec2 heading = target->getDirection();
        const float p = ahead.x * heading.x + ahead.y * heading.y;
        ship->setPower(p > kEscortAheadDistance ? kEscortSlowPower : target->getPower());
        return;
    }
    const engine::Vec2 u = r <= 1.1920929e-7f ? engine::Vec2(0.0f, 1.0f) : d * (1.0f / r);
    ship->setTargetMove(ship->getPosition() + u * (r - std::max(r / 2.0f, kEscortMinStandOff)));
}

// ---- Events.

void MissionCampaignStage::shipHit(int /*shipID*/, int attackerID, int /*shellType*/, float damage) {
    if (attackerID == _playerShipID) {
        _damageToShips += damage;
    }
}

void MissionCampaignStage::aircraftDamaged(int /*aircraftID*/, float damage, int attackerID) {
    if (attackerID == _playerShipID) {
        _damageToAircraft += damage;
    }
}

void MissionCampaignStage::aircraftKilled(int /*aircraftID*/, int attackerID) {
    if (attackerID == _playerShipID) {
        ++_aircraftDownedByPlayer;
    }
}

void MissionCampaignStage::shipUsedArmament(int /*shipID*/, int /*weaponClass*/) {}

void MissionCampaignStage::shipKilled(int shipID, int killerID, int /*shellType*/, bool /*byAircraft*/) {
    if (shipID == _playerShipID) {
        gameFinish(false, localized("LS_PLAYER_SUNK"));
        return;
    }
    if (killerID == _playerShipID) {
        ++_sunkByPlayer;
    }
    Ship* ship = _scene->shipCache->getShipByID(shipID);
    if (!ship) {
        return;
    }
    removeShipFromStates(ship);
    const int level = ship->getCriticalLevel();
    if (level == 0) {
        return;
    }
    if (ship->getTeam() != 0) {
        addCriticalShipsCompleted(1, level);
        if (isCriticalShipsCompleted(1)) {
            gameFinish(true, localized("LS_MISSION_COMPLETED"));
        }
    } else if (level == 1) {
        gameFinish(false, localized("LS_PLAYER_CRITICAL_SHIP_SUNK"));
    }
}

void MissionCampaignStage::shipTriggerShipEnterred(ShipTrigger* trigger, Ship* ship) {
    if (!trigger || trigger->getName() != kEscapeTrigger || !ship) {
        return;
    }
    KVLog("ship %s in trigger_escape", ship->getName().c_str());
    const int level = ship->getCriticalLevel();
    if (level == 0) {
        return;
    }
    // The ship leaves the battle alive: it is never reported sunk.
    ship->setEnabled(false);
    ship->setDeathReported(true);
    removeShipFromStates(ship);
    if (ship->getTeam() == 1) {
        if (level == 1) {
            gameFinish(false, localized("LS_PLAYER_ENEMY_RETREATED"));
        }
        return;
    }
    addCriticalShipsCompleted(0, level);
    if (!isCriticalShipsExists(0)) {
        gameFinish(true, localized("LS_PLAYER_SHIPS_ESCAPE"));
    }
}

void MissionCampaignStage::shipTriggerShipInside(ShipTrigger* /*trigger*/, Ship* /*ship*/) {}

void MissionCampaignStage::shipTriggerShipExited(ShipTrigger* /*trigger*/, Ship* /*ship*/) {}

// ---- Critical ships and stars.

void MissionCampaignStage::addCriticalShipsCompleted(int team, int level) {
    ++_critical[teamIndex(team)][level <= 1 ? COMPLETED_PRIMARY : COMPLETED_SECONDARY];
    const bool primary = level < 2;
    if (isCriticalShipsCompleted(primary ? 1 : 2) && _scene->guiLayer) {
        _scene->guiLayer->showScreenMessage(
            localized(primary ? "LS_PRIMARY_TARGET_COMPLETED" : "LS_SECONDARY_TARGET_COMPLETED"), kWhite,
            kTargetMessageFontSize);
    }
}

bool MissionCampaignStage::isCriticalShipsCompleted(int level) const {
    const bool primary = std::min(std::max(level, 1), 2) == 1;
    const int total = primary ? TOTAL_PRIMARY : TOTAL_SECONDARY;
    const int completed = primary ? COMPLETED_PRIMARY : COMPLETED_SECONDARY;
    if (_critical[0][total] == 0 && _critical[1][total] == 0) {
        return false;
    }
    return _critical[0][completed] >= _critical[0][total] && _critical[1][completed] >= _critical[1][total];
}

bool MissionCampaignStage::isCriticalShipsExists(int team) const {
    const int* counts = _critical[teamIndex(team)];
    return counts[COMPLETED_PRIMARY] < counts[TOTAL_PRIMARY] || counts[COMPLETED_SECONDARY] < counts[TOTAL_SECONDARY];
}

int MissionCampaignStage::getAllCriticalShips(int team) const {
    const int* counts = _critical[teamIndex(team)];
    return counts[TOTAL_PRIMARY] + counts[TOTAL_SECONDARY];
}

int MissionCampaignStage::getCriticalCount(int team, CriticalCount count) const {
    return _critical[teamIndex(team)][count];
}

int MissionCampaignStage::getCriticalProgress() const {
    if (isCriticalShipsCompleted(1) && isCriticalShipsCompleted(2)) {
        return 3;
    }
    int progress = 0;
    if (isCriticalShipsCompleted(1)) {
        const int completed = _critical[0][COMPLETED_SECONDARY] + _critical[1][COMPLETED_SECONDARY];
        const int total = _critical[0][TOTAL_SECONDARY] + _critical[1][TOTAL_SECONDARY];
        progress = completed < total / 2 ? 1 : 2;
    }
    return hasEnemyShips() ? progress : 3;
}

// ---- Finish.

MissionCampaignStage::Rewards MissionCampaignStage::computeRewards(const VariantMap& missionData, int v, int w,
                                                                   int starterScale, int xpBonus, int crewScale) {
    Rewards rewards;
    // Paid only for stars newly reached; XP only on the first completion.
    if (v == 0 && w >= 1) {
        rewards.xp = Helper::getMapInt(missionData, "XP");
        rewards.sailorsXP = kSailorsXP * crewScale;
    }
    if (v <= 1 && w >= 2) {
        rewards.steel = Helper::getMapInt(missionData, "Steel") * starterScale;
    }
    if (v <= 2 && w >= 3) {
        rewards.gold = Helper::getMapInt(missionData, "Gold") * starterScale;
    }
    if (rewards.xp > 0) {
        rewards.xp += static_cast<int>(static_cast<float>(xpBonus) / 100.0f * static_cast<float>(rewards.xp));
    }
    return rewards;
}

void MissionCampaignStage::payTutorialSteps() {
    GamePlayer* player = GamePlayer::getInstance();
    const int step = player->getTutorialStep();
    if (step == kTutorialFirstMissionStep) {
        player->setNextTutorialStep();
        GameAnalytics::getInstance()->eventProgress(kProgressFirstMission);
    } else if (_mission == kTutorialSecondMission && step == kTutorialSecondMissionStep) {
        player->setNextTutorialStep();
        GameAnalytics::getInstance()->eventProgress(kProgressSecondMission);
    }
}

void MissionCampaignStage::doGameFinish(bool victory, const std::string& reason) {
    GamePlayer* player = GamePlayer::getInstance();
    const int activeShip = player->getActiveShipID();
    Rewards rewards;
    if (victory) {
        rewards = computeRewards(_missionData, player->getCampaignMissionProgress(_chapter, _mission),
                                 getCriticalProgress(), player->getStarterScale(), _xpBonus, player->getCrewXPScale());
        payTutorialSteps();
        player->campaignMissionCompleted(_chapter, _mission, getCriticalProgress(), _sunkByPlayer);
    } else {
        player->reduceShipConditionPercent(activeShip, kDefeatConditionPercent);
    }
    player->reduceShipFuelPercent(activeShip, kFuelPercent);
    player->saveProfile();
    if (player->isPremium()) {
        rewards.steel *= 2;
        rewards.sailorsXP *= 2;
    }
    const VariantMap extra{
        {"nation", Variant(_nation)}, {"chapter", Variant(_chapter)}, {"mission", Variant(_mission)}};
    setResults(GameLogic::Campaign,
               VariantMap{{"playerShipID", Variant(activeShip)},
                          {"playerShipType", Variant(_playerShipSerial)},
                          {"victory", Variant(victory)},
                          {"reason", Variant(reason)},
                          {"playTime", Variant(static_cast<int>(_scene->clockTime))},
                          {"mapName", Variant(_mapName)},
                          {"totalDamage", Variant(static_cast<int>(_damageToShips + _damageToAircraft))},
                          {"sunkenEnemyShips", Variant(_sunkByPlayer)},
                          {"rewardGold", Variant(rewards.gold)},
                          {"rewardSteel", Variant(rewards.steel)},
                          {"rewardXP", Variant(rewards.xp)},
                          {"rewardSailorsXP", Variant(rewards.sailorsXP)},
                          {"extra", Variant(extra)}});
}

// ---- Developer export and check.

VariantMap MissionCampaignStage::exportData() const {
    VariantMap data = MissionStage::exportData();
    if (_escapeTrigger && _escapeTrigger->getShape()) {
        data[kEscapeTrigger] = Variant(_escapeTrigger->getShape()->exportData());
    }
    return data;
}
