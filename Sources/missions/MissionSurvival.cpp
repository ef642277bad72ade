/*
 * Builds a survival wave from its data row while the stage is constructed, then referees it from
 * the scene's events. Loading runs from the row to the map, its start points, the computer ships
 * and last the player's ship, and each step relies on what the earlier ones left behind. From then
 * on the events feed the player's figures and kill records, the frame update looks for the
 * victory, and the sinking of the player's ship brings the defeat. Both outcomes go through
 * gameFinish, which has doGameFinish scale the rewards, write the account and store the result
 * map.
 */
#include "missions/MissionSurvival.h"

#include "battle/scene/BattleScene.h"
#include "battle/view/GuiLayer.h"
#include "battle/view/GuiTopInfo.h"
#include "battle/world/LevelMap.h"
#include "battle/world/Ship.h"
#include "battle/world/ShipCache.h"
#include "engine/Director.h"
#include "engine/Random.h"
#include "foundation/Helper.h"
#include "foundation/KVLog.h"
#include "foundation/LocalizationSystem.h"
#include "foundation/Options.h"
#include "foundation/Zarezaduv.h"
#include "player/GamePlayer.h"

namespace {

constexpr float kFightMessageSeconds = 3.0f;
const engine::Color3B kFightMessageColour(255, 120, 120);
constexpr float kTopCountDelay = 5.0f;
constexpr float kTopCountSeconds = 3.0f;
constexpr int kBotPower = 100;
// Surface combatants farther than this from their closest enemy head for it.
constexpr float kBotChaseDistance = 1000.0f;

// The ship count columns of a wave's row in placing order, with their class and team.
struct ShipColumn {
    // Key of the count in the wave's data row.
    const char* column;
    EShipClass shipClass;
    int team;
};
// The order decides who goes without when a team's start points run out. With 4 points for team 1,
// EnemyAPA 2 and EnemyDD 3, both APA and two DD are placed, and the third DD and every later enemy
// class are left out.
const ShipColumn kShipColumns[] = {
    {"EnemyAPA", SHIP_CLASS_APA, 1}, {"EnemyDD", SHIP_CLASS_DD, 1},    {"EnemyCL", SHIP_CLASS_CL, 1},
    {"EnemyCA", SHIP_CLASS_CA, 1},   {"EnemyBB", SHIP_CLASS_BB, 1},    {"EnemyCV", SHIP_CLASS_CV, 1},
    {"EnemySS", SHIP_CLASS_SS, 1},   {"FriendAPA", SHIP_CLASS_APA, 0}, {"FriendDD", SHIP_CLASS_DD, 0},
    {"FriendCL", SHIP_CLASS_CL, 0},  {"FriendCA", SHIP_CLASS_CA, 0},   {"FriendBB", SHIP_CLASS_BB, 0},
    {"FriendCV", SHIP_CLASS_CV, 0},  {"FriendSS", SHIP_CLASS_SS, 0},
};

std::string localized(const std::string& key) { return LocalizationSystem::getInstance()->getLocalizedString(key); }

// The list must not be empty: the range asked for would then be 0 to -1. For three entries it is 0
// to 2. The reference points into the list, so it must not outlive it.
template <typename T> const T& randomEntry(const std::vector<T>& list) {
    const int last = static_cast<int>(list.size()) - 1;
    return list[static_cast<size_t>(engine::Random::simulation().nextInt(0, last))];
}

VariantVector exportPoints(const std::vector<SpawnPoint>& points) {
    VariantVector list;
    for (const SpawnPoint& point : points) {
        list.push_back(Variant(point.exportData()));
    }
    return list;
}

} // namespace

// The whole wave is built here, so the scene must already have its ship cache. When the wave has
// no data the map name stays empty, isValid() is false and create() gives null.
MissionSurvival::MissionSurvival(BattleScene* scene, int mode, int wave)
    : MissionStage(scene), _mode(mode), _wave(wave) {
    _resultType = GameLogic::Survival;
    KVLog("MissionSurvival() -> mode:%i wave:%i", mode, wave);
    loadLevel();
}

// ---- Building the wave.

void MissionSurvival::loadLevel() {
    GamePlayer* player = GamePlayer::getInstance();
    player->saveProfile();
    const VariantMap row = Zarezaduv::getInstance()->getMissionSurvivalData(_mode, _wave);
    _mapName = Helper::getMapString(row, "Map");
    if (_mapName.empty()) {
        KVLog("MissionSurvival::loadLevel() -> no wave data [mode:%i wave:%i]", _mode, _wave);
        return;
    }
    // The rewards are set only once the row is known to exist. They are the base amounts; the
    // account's scales are applied in doGameFinish.
    _rewardSailorsXP = kSailorsXP;
    _rewardXP = Helper::getMapInt(row, "RewardXP");
    _rewardSteel = Helper::getMapInt(row, "RewardSteel");
    _rewardGold = Helper::getMapInt(row, "RewardGold");
    KVLog("Loading map: %s", _mapName.c_str());
    _scene->setPlayerTeam(0);
    createMap(true);
    // The points are copied out of the map because placement removes entries from the team lists.
    // Without a map the lists stay empty, no computer ship is placed and the player's ship gets
    // the default point.
    if (_scene->levelMap) {
        _waypoints = _scene->levelMap->loadSpawnPoints("waypoints");
        _teamPoints[0] = _scene->levelMap->getTeamSpawnPoints(0);
        _teamPoints[1] = _scene->levelMap->getTeamSpawnPoints(1);
    }
    // The computer ships come before the player's, which is why hasPointForShip has to hold back a
    // team 0 point for the createPlayerShip call below.
    createShips(row);
    // Friendly ships never take the last point, so an empty list here means there was no team 0
    // point to begin with.
    if (teamPoints(0).empty()) {
        KVLog("MissionSurvival::loadLevel() -> no team 0 start point, the player's ship at the default point [%s]",
              _mapName.c_str());
    }
    createPlayerShip(takeNextRandomSpawnPoint(0), kStartSpeed);
    // The bonus belongs to the ship just made, so it can't be read earlier. If no ship was made it
    // stays 0 and the XP reward is unchanged.
    if (Ship* ship = _scene->shipCache->getShipByID(_playerShipID)) {
        _xpBonus = ship->getXPBonus();
    }
    // The bonus is a percentage, with the fraction dropped: a bonus of 25 on a reward of 250 gives
    // 62.5, so 62 is added and the reward becomes 312.
    _rewardXP += static_cast<int>(static_cast<float>(_xpBonus) / 100.0f * static_cast<float>(_rewardXP));
    const engine::Size window = engine::Director::getInstance()->getWinSize();
    _scene->createPopUpMessage(localized("LS_SUR_FIGHT"), kFightMessageSeconds,
                               engine::Vec2(window.width / 2.0f, window.height / 2.0f), kFightMessageColour);
    if (_scene->guiLayer && _scene->guiLayer->topInfo) {
        _scene->guiLayer->topInfo->showTopCount(kTopCountDelay, kTopCountSeconds);
    }
}

// Slot and nation index count from 0 while the data tables count nations from 1. Slot 0 asks for
// the enemy of nation 1; an answer of 2 is kept as index 1, and createShipsByClass adds the 1 back
// for its lookups.
void MissionSurvival::createShips(const VariantMap& row) {
    GamePlayer* player = GamePlayer::getInstance();
    const int slot = player->getSlot();
    const int enemyNationIndex = Zarezaduv::getInstance()->getNationEnemy(slot + 1) - 1;
    for (const ShipColumn& column : kShipColumns) {
        const int count = Helper::getMapInt(row, column.column);
        if (count > 0) {
            createShipsByClass(column.shipClass, count, column.team == 0 ? slot : enemyNationIndex, column.team);
        }
    }
}

void MissionSurvival::createShipsByClass(EShipClass shipClass, int count, int nationIndex, int team) {
    Zarezaduv* data = Zarezaduv::getInstance();
    // Ships that are not in the shop are preferred; the wider list is used only when the nation
    // has none of them in this class.
    std::vector<int> list = data->getShipListByNationForMissionNotInShop(nationIndex + 1, shipClass);
    if (list.empty()) {
        list = data->getShipListByNationForMission(nationIndex + 1, shipClass);
    }
    if (list.empty()) {
        KVLog("MissionSurvival::createShipsByClass() -> data error, no ship of class %i for nation %i, %i skipped "
              "[mode:%i wave:%i]",
              static_cast<int>(shipClass), nationIndex + 1, count, _mode, _wave);
        return;
    }
    for (int i = 0; i < count; ++i) {
        // Checked before each ship, since every placement may use up a point. Once it fails for a
        // team it would fail for the rest of the count too, so the loop ends.
        if (!hasPointForShip(team)) {
            KVLog("MissionSurvival::createShipsByClass() -> no start point left for team %i, %i of class %i not "
                  "placed [%s]",
                  team, count - i, static_cast<int>(shipClass), _mapName.c_str());
            return;
        }
        const int serial = randomEntry(list);
        const SpawnPoint point = takeNextRandomSpawnPoint(team);
        // The scene's ship comes with the computer behaviour of its class.
        if (!_scene->createShip(serial, team, std::string(), point)) {
            KVLog("MissionSurvival::createShipsByClass() -> ship not created [%i]", serial);
        }
    }
}

// With 3 points for team 0, two friendly ships are placed and the third is refused because only
// one point is left. During the export points are not used up, so a single one serves every ship,
// the player's included.
bool MissionSurvival::hasPointForShip(int team) const {
    const std::vector<SpawnPoint>& points = getTeamPoints(team);
    if (_exporting || team != 0) {
        return !points.empty();
    }
    return points.size() > 1;
}

SpawnPoint MissionSurvival::takeNextRandomSpawnPoint(int team) {
    SpawnPoint point;
    takeRandomPoint(teamPoints(team), point);
    return point;
}

// ---- Frame.

void MissionSurvival::update(float dt) {
    MissionStage::update(dt);
    if (!_finished && _scene->shipCache->getEnemyShipsCount(0, false) == 0) {
        gameFinish(true, localized("LS_SUR_WAVE_PASSED"));
    }
}

void MissionSurvival::drawOnGui(engine::DrawNode* drawNode) {
    MissionStage::drawOnGui(drawNode);
    drawShipSpawnPoints(drawNode);
}

void MissionSurvival::drawShipSpawnPoints(engine::DrawNode* drawNode) const {
    // The option is read on every draw, so switching it takes effect during the battle.
    if (!drawNode || !Options::GetInstance()->GetOption(Options::STORE_RENDER_LINES).asBool()) {
        return;
    }
    const engine::Color4F fill(engine::Color4B(0, 128, 255, 128));
    const engine::Color4F line(engine::Color4B(255, 255, 0, 255));
    for (const SpawnPoint& point : _waypoints) {
        point.draw(drawNode, _scene->camera, fill, line);
    }
}

void MissionSurvival::moveShipToRandomPoint(Ship* ship) {
    // A ship with a target keeps it, so calling this every frame does not make the ship change its
    // mind before it arrives.
    if (!ship || ship->isBlockedAhead() || ship->hasTargetMove()) {
        return;
    }
    engine::Vec2 target;
    if (!_waypoints.empty()) {
        target = randomEntry(_waypoints).getPosition();
    } else {
        engine::Random& random = engine::Random::simulation();
        // The two numbers are drawn in separate statements so that x always takes the first one.
        // Each is stretched from 0..1 to -1..1 around the world's centre: 0.75 becomes 0.5, which
        // in a world 4000 wide is x = 1000.
        const float r1 = random.nextFloat01() * 2.0f - 1.0f;
        const float r2 = random.nextFloat01() * 2.0f - 1.0f;
        const engine::Size world = _scene->levelMap ? _scene->levelMap->getWorldSize() : engine::Size();
        target = engine::Vec2(r1 * world.width / 2.0f, r2 * world.height / 2.0f);
    }
    ship->setTargetMove(target);
    ship->setPower(kBotPower);
}

void MissionSurvival::updateBots(float /*dt*/) {
    ShipCache* cache = _scene->shipCache;
    if (!cache->getShipByID(_playerShipID)) {
        return;
    }
    for (Ship* ship : cache->getShips()) {
        if (ship->getLocalID() == _playerShipID) {
            continue;
        }
        const EShipClass shipClass = ship->getShipClass();
        // These classes only wander and never close in on an enemy by themselves.
        if (shipClass == SHIP_CLASS_CV || shipClass == SHIP_CLASS_SS || shipClass == SHIP_CLASS_APA) {
            moveShipToRandomPoint(ship);
            continue;
        }
        Ship* enemy = cache->findClosestEnemyShip(ship);
        // Unlike wandering, the chase sets its target again on each call and so follows a moving
        // enemy. Once the enemy is within the distance, or there is none, the ship keeps any
        // target it still has and then picks random ones.
        if (enemy && enemy->getPosition().distance(ship->getPosition()) > kBotChaseDistance) {
            ship->setTargetMove(enemy->getPosition());
            ship->setPower(kBotPower);
        } else {
            moveShipToRandomPoint(ship);
        }
    }
}

// ---- Events.

void MissionSurvival::shipHit(int /*shipID*/, int attackerID, int /*shellType*/, float damage) {
    countPlayerShipHit(attackerID, damage);
}

void MissionSurvival::aircraftDamaged(int /*aircraftID*/, float damage, int attackerID) {
    countPlayerAircraftHit(attackerID, damage);
}

void MissionSurvival::aircraftKilled(int /*aircraftID*/, int attackerID) { countPlayerAircraftKill(attackerID); }

void MissionSurvival::shipUsedArmament(int /*shipID*/, int /*weaponClass*/) {}

void MissionSurvival::shipKilled(int shipID, int killerID, int shellType, bool byAircraft) {
    // Tested first, so the player's own sinking ends the battle whoever caused it and never enters
    // the kill records.
    if (shipID == _playerShipID) {
        gameFinish(false, localized("LS_PLAYER_SUNK"));
        return;
    }
    // This call both counts the kill and tells whose it was, so it must be made just once for each
    // sinking.
    if (!countPlayerShipKill(killerID)) {
        return;
    }
    KillRecord record;
    // If the cache no longer has the ship, the record keeps its default class but is still added,
    // because the number of records is reported to the account as the kill count.
    if (const Ship* ship = _scene->shipCache->getShipByID(shipID)) {
        record.shipClass = ship->getShipClass();
    }
    record.shellType = shellType;
    record.byAircraft = byAircraft;
    _killRecords.push_back(record);
}

// ---- Finish.

void MissionSurvival::doGameFinish(bool victory, const std::string& reason) {
    GamePlayer* player = GamePlayer::getInstance();
    const int activeShip = player->getActiveShipID();
    // The reward fields are scaled in place, which is right only because gameFinish runs this
    // once.
    _rewardSailorsXP *= player->getCrewXPScale();
    _rewardSteel *= player->getStarterScale();
    _rewardGold *= player->getStarterScale();
    if (victory) {
        player->survivalMissionCompleted(_mode, _wave, static_cast<int>(_killRecords.size()));
    } else {
        // A defeat costs the ship condition; the fuel below is spent whatever the outcome.
        player->reduceShipConditionPercent(activeShip, kDefeatConditionPercent);
    }
    player->reduceShipFuelPercent(activeShip, kFuelPercent);
    player->saveProfile();
    // Premium doubles sailors' XP and steel but not gold or ship XP. With a crew scale of 2, the
    // base 15 becomes 30 and then 60.
    if (player->isPremium()) {
        _rewardSailorsXP *= 2;
        _rewardSteel *= 2;
    }
    // The common entries come first, so the values set below win where a key is the same. On a
    // defeat the rewards go in as 0 although the fields still hold the scaled amounts.
    VariantMap results = playerResults(victory, reason);
    results["playerShipID"] = Variant(activeShip);
    results["rewardGold"] = Variant(victory ? _rewardGold : 0);
    results["rewardSteel"] = Variant(victory ? _rewardSteel : 0);
    results["rewardXP"] = Variant(victory ? _rewardXP : 0);
    results["rewardSailorsXP"] = Variant(victory ? _rewardSailorsXP : 0);
    results["extra"] = Variant(VariantMap{{"mode", Variant(_mode)}, {"wave", Variant(_wave)}});
    setResults(GameLogic::Survival, results);
}

// ---- Developer export.

VariantMap MissionSurvival::exportData() const {
    return VariantMap{{"waypoints", Variant(exportPoints(_waypoints))},
                      {"team0", Variant(exportPoints(_teamPoints[0]))},
                      {"team1", Variant(exportPoints(_teamPoints[1]))}};
}

VariantMap MissionSurvival::exportAllMissionsData() {
    // The flag is shared by all stages and must stay set while the waves are built, or the
    // exported lists would lack the points their ships took. It is cleared afterwards so that
    // battles use up points again.
    _exporting = true;
    VariantVector modes;
    for (int mode = 0; mode < kModes; ++mode) {
        VariantVector waves;
        const int count = Zarezaduv::getInstance()->getSurvivalCount(mode);
        for (int wave = 0; wave < count; ++wave) {
            // A wave for which no stage is built still adds an empty entry, so an entry's position
            // in the list remains its wave number.
            waves.push_back(Variant(
                exportStageData("MissionSurvival", VariantMap{{"mode", Variant(mode)}, {"wave", Variant(wave)}})));
        }
        modes.push_back(Variant(VariantMap{{"mode", Variant(mode)}, {"waves", Variant(waves)}}));
    }
    _exporting = false;
    return VariantMap{{"modes", Variant(modes)}};
}
