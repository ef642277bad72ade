/*
 * Builds a fixed battle in its constructor, then runs it frame by frame. The map and the player's
 * ship come first, because the other ships, the waypoint lists and the camera pan are set up from
 * the scene afterwards. On each update the escorts and the Bismarck get a new waypoint when they
 * have none, and the escorts' guns are aimed and fired. Hits are partly or wholly given back as
 * health, and a sinking decides the result. The stage keeps plain pointers to ships it does not
 * own, so a sunk escort or Bismarck is dropped from its members before the game is finished.
 */
#include "missions/MissionBismarkStage.h"

#include "battle/scene/BattleScene.h"
#include "battle/scene/Bullet.h"
#include "battle/view/GameCamera.h"
#include "battle/world/ComponentFireControl.h"
#include "battle/world/ComponentTurret.h"
#include "battle/world/LevelMap.h"
#include "battle/world/Ship.h"
#include "battle/world/ShipCache.h"
#include "engine/ActionEase.h"
#include "engine/ActionInterval.h"
#include "engine/DrawNode.h"
#include "foundation/EWeaponClass.h"
#include "foundation/KVLog.h"
#include "foundation/LocalizationSystem.h"
#include "foundation/Options.h"

#include <algorithm>
#include <limits>
#include <string>

namespace {

// The escort fleet in the order it is placed: ship serial and name key.
struct EscortRow {
    // Serials may repeat: 30 stands in two rows, which differ only in their name key.
    int serial;
    const char* name;
};
const EscortRow kEscorts[] = {
    {34, "LS_TUT3_KING_GEORGE_V"},
    {33, "LS_TUT3_RODNEY"},
    {30, "LS_TUT3_NORFOLK"},
    {30, "LS_TUT3_DORSETSHIRE"},
};
constexpr const char* kPlayerNameKey = "LS_TUT3_ARK_ROYAL";
// Written with the Cyrillic capital Es (D0 A1) before the final K, as the tables have it.
constexpr const char* kBismarckNameKey = "LS_TUT3_BISMAR\xD0\xA1K";
const engine::Vec2 kPanPoint(65.0f, 132.0f);
// Applied after the centre has been converted to screen coordinates, so the circle keeps its size
// whatever the camera does.
constexpr float kMoveTargetRadius = 15.0f;
constexpr unsigned int kMoveTargetSegments = 20;

std::string localized(const std::string& key) { return LocalizationSystem::getInstance()->getLocalizedString(key); }

// Accepts a null ship and a ship without fire control, so callers can pass a lookup result
// straight in. A false holdTorpedoes leaves the torpedo setting as it is; it does not release a
// hold set earlier.
void holdWeapons(Ship* ship, bool holdTorpedoes) {
    if (ComponentFireControl* fireControl = ship ? ship->getFireControl() : nullptr) {
        fireControl->setDisableAutoGuns(true);
        if (holdTorpedoes) {
            fireControl->setHoldSecondaryTorpedoes(true);
        }
    }
}

} // namespace

MissionBismarkStage::MissionBismarkStage(BattleScene* scene) : MissionHistoryStage(scene) {
    // The map name, serial and ship name are inputs of createMapAndPlayerShip and must be set
    // before it is called.
    _mapName = kMapName;
    _playerShipSerial = kPlayerSerial;
    _playerShipName = localized(kPlayerNameKey);
    createMapAndPlayerShip(false, kStartSpeed);
    createEscorts();
    createBismarck();
    // Without a level map both lists stay empty, and getNextTargetPoint then returns (0, 0) for
    // every ship.
    if (_scene->levelMap) {
        _targets[0] = _scene->levelMap->loadSpawnPoints("team0_target");
        _targets[1] = _scene->levelMap->loadSpawnPoints("team1_target");
    }
    for (Ship* escort : _escorts) {
        escort->setPower(kEscortPower);
    }
    if (_bismarck) {
        _bismarck->setPower(kBismarckPower);
        // The Bismarck's guns are not fired from this class, which only gives it a behaviour here;
        // the escorts fire through checkShipGuns.
        _bismarck->createBehavior();
    }
    holdPlayerShipWeapons();
    runOpeningPan();
}

// ---- Building the battle.

void MissionBismarkStage::createEscorts() {
    // Loaded once, outside the loop, so that all rows draw from the same list; loading it again
    // for each row could put two escorts on one point.
    std::vector<SpawnPoint> points =
        _scene->levelMap ? _scene->levelMap->loadSpawnPoints("team0") : std::vector<SpawnPoint>();
    for (const EscortRow& row : kEscorts) {
        SpawnPoint point;
        if (!takeRandomPoint(points, point)) {
            KVLog("MissionBismarkStage::createEscorts() -> no \"team0\" point left, escort not created [%s]", row.name);
            continue;
        }
        Ship* escort = _scene->createShip(row.serial, 0, localized(row.name), point);
        // A failed row is skipped and the next one is still tried. Only created ships enter
        // _escorts, which is why the loops over it use the pointers without a null check.
        if (!escort) {
            KVLog("MissionBismarkStage::createEscorts() -> ship not created [%i]", row.serial);
            continue;
        }
        holdWeapons(escort, true);
        _escorts.push_back(escort);
    }
}

void MissionBismarkStage::createBismarck() {
    const std::vector<SpawnPoint> points =
        _scene->levelMap ? _scene->levelMap->loadSpawnPoints("team1") : std::vector<SpawnPoint>();
    if (points.empty()) {
        KVLog("MissionBismarkStage::createBismarck() -> no \"team1\" point, the Bismarck not created [%s]",
              _mapName.c_str());
        return;
    }
    const SpawnPoint& point = points.front();
    Ship* bismarck = _scene->shipCache->createShip(kBismarckSerial, 0, 1, localized(kBismarckNameKey), std::string(),
                                                   Ship::InitData());
    if (!bismarck) {
        KVLog("MissionBismarkStage::createBismarck() -> ship not created [%i]", kBismarckSerial);
        return;
    }
    bismarck->setWorldPosition(point.getPosition());
    // The spawn point is not passed to this createShip call, so position and angle are set by
    // hand. The angle is the point's rotation less 90 degrees, for example 270 gives 180. The
    // desired angle gets the same value, so the ship does not start with a turn.
    bismarck->setAngle(point.getRotation() - 90.0f);
    bismarck->setDesiredAngle(point.getRotation() - 90.0f);
    holdWeapons(bismarck, false);
    _bismarck = bismarck;
}

void MissionBismarkStage::holdPlayerShipWeapons() { holdWeapons(_scene->shipCache->getShipByID(_playerShipID), true); }

void MissionBismarkStage::runOpeningPan() {
    GameCamera* camera = _scene->camera;
    if (!camera) {
        return;
    }
    // Read before the pan starts, because the last MoveTo needs the position to come back to.
    const engine::Vec2 start = camera->getDesiredPosition();
    camera->runAction(engine::Sequence::create(
        {engine::EaseInOut::create(engine::MoveTo::create(kPanSeconds, kPanPoint), kPanEaseRate),
         engine::DelayTime::create(kPanPauseSeconds),
         engine::EaseInOut::create(engine::MoveTo::create(kPanSeconds, start), kPanEaseRate)}));
}

// ---- Frame.

void MissionBismarkStage::update(float dt) {
    if (_finished) {
        return;
    }
    MissionHistoryStage::update(dt);
    for (Ship* escort : _escorts) {
        checkShipGuns(escort, _bismarck);
        steer(escort);
    }
    if (_bismarck) {
        steer(_bismarck);
    }
}

// A ship keeps its waypoint until its move target is gone, so the choice is not made anew each
// frame. The ship must not be null.
void MissionBismarkStage::steer(Ship* ship) const {
    if (!ship->hasTargetMove()) {
        ship->setTargetMove(getNextTargetPoint(ship));
    }
}

// Does nothing for a null target, so update can pass _bismarck after it has been sunk. The target
// is set before the turrets are asked for their range, and each turret in range fires on its own.
void MissionBismarkStage::checkShipGuns(Ship* ship, Ship* target) {
    if (!ship || !target || ship == target ||
        !_scene->shipCache->isShipVisibleForTeam(ship->getTeam(), target->getLocalID())) {
        return;
    }
    ComponentFireControl* fireControl = ship->getFireControl();
    if (!fireControl) {
        return;
    }
    fireControl->setTargetShipID(WEAPON_CLASS_PRIMARY_GUN, target->getLocalID());
    for (ComponentTurret* turret : fireControl->getTurretGroup(WEAPON_CLASS_PRIMARY_GUN)) {
        if (turret->isInRange()) {
            turret->setFire();
        }
    }
}

engine::Vec2 MissionBismarkStage::getNextTargetPoint(const Ship* ship) const {
    engine::Vec2 result;
    if (!ship) {
        return result;
    }
    // Only the sign and the order of the dot products matter. A waypoint behind is taken while
    // none ahead has been seen: with products -80 and then -30, the second replaces the first.
    // Once one ahead is met, bestBehind is 0 or more, so no later waypoint behind can replace it.
    float bestBehind = std::numeric_limits<float>::lowest();
    float nearestAhead = std::numeric_limits<float>::max();
    const engine::Vec2 heading = ship->getDirection();
    for (const SpawnPoint& waypoint : getTargets(ship->getTeam())) {
        const engine::Vec2 d = waypoint.getPosition() - ship->getPosition();
        const float r = d.length();
        if (r < kWaypointReachedDistance) {
            continue;
        }
        const float a = d.dot(heading);
        if (a > bestBehind) {
            bestBehind = a;
            if (a < 0.0f) {
                result = waypoint.getPosition();
            }
        }
        // A waypoint exactly abeam has product 0 and counts as ahead. Among those ahead the
        // distance decides: 150 away beats 400 away, even if the farther one lies straighter on
        // the course.
        if (r < nearestAhead && a >= 0.0f) {
            result = waypoint.getPosition();
            nearestAhead = r;
        }
    }
    return result;
}

// ---- Events.

void MissionBismarkStage::shipHit(int shipID, int attackerID, int shellType, float damage) {
    MissionHistoryStage::shipHit(shipID, attackerID, shellType, damage);
    Ship* ship = _scene->shipCache->getShipByID(shipID);
    if (!ship) {
        return;
    }
    const bool keepsPart = ship == _bismarck && shellType == Bullet::kShellTorpedo;
    // A torpedo hit of 100 on the Bismarck gives back 20 and leaves 80 lost; any other hit of 100
    // gives back 100. The result is capped at total health, so giving back cannot overfill a ship.
    const float restored = keepsPart ? damage * (1.0f - kTorpedoDamageKept) : damage;
    ship->setHealth(std::min(ship->getTotalHealth(), ship->getHealth() + restored));
}

void MissionBismarkStage::shipKilled(int shipID, int killerID, int shellType, bool byAircraft) {
    MissionHistoryStage::shipKilled(shipID, killerID, shellType, byAircraft);
    if (shipID == _playerShipID) {
        gameFinish(false, localized("LS_PLAYER_SUNK"));
        return;
    }
    if (_bismarck && shipID == _bismarck->getLocalID()) {
        // Cleared before the finish, because drawOnGui does not test _finished and would go on
        // using the pointer.
        _bismarck = nullptr;
        gameFinish(true, localized("LS_ENEMY_SHIPS_SUNK"));
        return;
    }
    // Ships that are neither the player's, the Bismarck nor an escort fall through without a
    // result.
    auto escort = std::find_if(_escorts.begin(), _escorts.end(),
                               [shipID](const Ship* ship) { return ship->getLocalID() == shipID; });
    if (escort != _escorts.end()) {
        _escorts.erase(escort);
        gameFinish(false, localized("LS_PLAYER_CRITICAL_SHIP_SUNK"));
    }
}

// ---- Marks.

void MissionBismarkStage::drawOnGui(engine::DrawNode* drawNode) {
    MissionHistoryStage::drawOnGui(drawNode);
    // The marks are a drawing aid behind an option; the base class draws whether it is on or not.
    if (!drawNode || !Options::GetInstance()->GetOption(Options::STORE_RENDER_LINES).asBool()) {
        return;
    }
    drawTargets(drawNode);
    for (const Ship* escort : _escorts) {
        drawMoveTarget(drawNode, escort, engine::Color4F(1.0f, 1.0f, 0.0f, 1.0f));
    }
    if (_bismarck) {
        drawMoveTarget(drawNode, _bismarck, engine::Color4F(1.0f, 0.0f, 0.0f, 1.0f));
    }
}

void MissionBismarkStage::drawTargets(engine::DrawNode* drawNode) const {
    const engine::Color4F ownFill(engine::Color4B(0, 128, 255, 128));
    const engine::Color4F ownLine(engine::Color4B(255, 255, 0, 255));
    const engine::Color4F enemyFill(engine::Color4B(0, 255, 128, 128));
    const engine::Color4F enemyLine(engine::Color4B(255, 0, 0, 255));
    for (const SpawnPoint& point : _targets[0]) {
        point.draw(drawNode, _scene->camera, ownFill, ownLine);
    }
    for (const SpawnPoint& point : _targets[1]) {
        point.draw(drawNode, _scene->camera, enemyFill, enemyLine);
    }
}

void MissionBismarkStage::drawMoveTarget(engine::DrawNode* drawNode, const Ship* ship,
                                         const engine::Color4F& colour) const {
    // The camera is needed to turn the world point into a screen point, so without one nothing is
    // drawn.
    if (!ship->hasTargetMove() || !_scene->camera) {
        return;
    }
    drawNode->drawSolidCircle(_scene->camera->worldToScreen(ship->getTargetMovePoint()), kMoveTargetRadius, 0.0f,
                              kMoveTargetSegments, 1.0f, 1.0f, colour);
}
