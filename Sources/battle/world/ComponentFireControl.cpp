/*
 * Sorts a ship's mounts into groups by weapon class, keeps one aim and one target ship for each
 * class, and passes them to the turrets; it also runs the countdowns of the air strike and the
 * nuclear strike. An aim is stored as an angle and a distance seen from the ship, so its world
 * point moves along with the ship. update() runs the logic before the turrets, which therefore act
 * on aims of the same frame. Local aims for the player's ship go to the GameController and are
 * stored only when they come back marked as from the server. Groups hold plain pointers to the
 * owned turrets and must be rebuilt when the turret list changes.
 */
#include "battle/world/ComponentFireControl.h"

#include "battle/scene/Aircraft.h"
#include "battle/scene/BattleScene.h"
#include "battle/scene/BulletCache.h"
#include "battle/scene/GameController.h"
#include "battle/world/ComponentTurret.h"
#include "battle/world/Ship.h"
#include "battle/world/ShipCache.h"
#include "engine/Random.h"
#include "foundation/Helper.h"
#include "foundation/KVLog.h"
#include "foundation/Options.h"
#include "foundation/Zarezaduv.h"
#include "server/GameServer.h"

#include <algorithm>
#include <cmath>
#include <new>
#include <string>

namespace {

constexpr float kDegreesPerRadian = 57.29578f;
// Far above the mounts of any ship: a count beyond it is a broken row, and only this
// many of its mounts are built.
constexpr int kMaxMounts = 256;
// Aim points closer than this to the ship give no direction.
constexpr float kMinAimDistance = 1.0f;
// Strike directions shorter than this cannot be normalised.
constexpr float kMinStrikeDistance = 1e-3f;
// Drawing-order bases: above the hull, between, below.
constexpr int kSortAbove = 70;
constexpr int kSortMiddle = 40;
constexpr int kSortBelow = 10;
// Mounts after the first n of a ship facing down are drawn in reverse order.
constexpr int kSortMountSpan = 19;
// The fuse distance counts the server's lag once.
constexpr float kMillisecondsPerSecond = 1000.0f;
// The server's shots and aims are whole hundredths and thousandths.
constexpr float kHundredths = 100.0f;
constexpr float kThousandths = 1000.0f;
// "beh" of a server mine: those of other teams stay hidden.
constexpr int kServerMineBehaviour = 1;

// The formation of the five strike bombers around the strike's line.
const engine::Vec2 kAirStrikeOffsets[] = {engine::Vec2(0.0f, 0.0f), engine::Vec2(-350.0f, -50.0f),
                                          engine::Vec2(-150.0f, -100.0f), engine::Vec2(350.0f, -50.0f),
                                          engine::Vec2(150.0f, -100.0f)};

// Lets getTurretGroup return a reference even for a class out of range.
const std::vector<ComponentTurret*> kNoTurrets;

// Builds the numbered keys of the ship data: "AngleLimit", 3 and "a" give "AngleLimit3a".
std::string mountKey(const char* name, int k, const char* suffix = "") {
    return std::string(name) + std::to_string(k) + suffix;
}

bool isCarrier(EShipClass shipClass) { return shipClass == SHIP_CLASS_CV || shipClass == SHIP_CLASS_CV_VARIANT; }

} // namespace

ComponentFireControl* ComponentFireControl::create(Ship* ship, const VariantMap& shipData) {
    return new (std::nothrow) ComponentFireControl(ship, shipData);
}

ComponentFireControl::ComponentFireControl(Ship* ship, const VariantMap& shipData)
    : _ship(ship), _scene(ship ? ship->getScene() : nullptr) {
    // -1 stands for no target; 0 would be taken for a real ship id, since the checks only reject
    // negative ones.
    _targetShipID.fill(-1);
    createTurrets(shipData);
    updateTurretsGroup();
    engine::Random& random = engine::Random::simulation();
    // Each ship draws its own strike times, stretched by up to kStrikeTimeSpread of the base
    // value. Both draws come from the simulation generator, so adding or reordering draws here
    // changes what later users of it receive.
    _airStrikeTotal = (1.0f + random.nextFloat01() * kStrikeTimeSpread) * kAirStrikeSeconds;
    _nuclearTotal = (1.0f + random.nextFloat01() * kStrikeTimeSpread) * kNuclearSeconds;
    // The timers count down from the full total, so a new ship starts with both strikes at 0
    // percent.
    _airStrikeTimer = _airStrikeTotal;
    _nuclearTimer = _nuclearTotal;
}

// The turrets belong to this object, including those passed to addTurret. The groups only point to
// them and must not delete anything.
ComponentFireControl::~ComponentFireControl() {
    for (ComponentTurret* turret : _turrets) {
        delete turret;
    }
}

// ---- Mounts and groups

void ComponentFireControl::createTurrets(const VariantMap& shipData) {
    // A negative count is treated as no mounts.
    int count = std::max(Helper::getMapInt(shipData, "No_of_Mount"), 0);
    if (count > kMaxMounts) {
        KVLog("ComponentFireControl::createTurrets() -> too many mounts, kept %d [%d]", kMaxMounts, count);
        count = kMaxMounts;
    }
    const int primary = Helper::getMapInt(shipData, "PRIMARY_WEAPON_TRVQ");
    const int secondary = Helper::getMapInt(shipData, "SECONDARY_TRVQ");
    const bool carrier = _ship && isCarrier(_ship->getShipClass());
    for (int k = 1; k <= count; ++k) {
        TurretData data;
        // The keys in the ship data count from 1, the turret index from 0.
        data.index = k - 1;
        data.weaponTRVQ = Helper::getMapInt(shipData, mountKey("CodeWeapon", k));
        data.driveFlag = Helper::getMapInt(shipData, mountKey("DriveFlag", k));
        data.controlFlag = Helper::getMapInt(shipData, mountKey("ControlFlag", k));
        data.mountFlag = Helper::getMapInt(shipData, mountKey("MountFlag", k));
        data.floorLayer = Helper::getMapInt(shipData, mountKey("FloorLayer", k));
        // The height is looked up by layer and not by mount: a mount on floor layer 0 reads
        // "LayerH1", whatever its own number is.
        data.layerHeight = Helper::getMapInt(shipData, mountKey("LayerH", data.floorLayer + 1));
        data.layerX = Helper::getMapInt(shipData, mountKey("LayerX", k));
        data.layerY = Helper::getMapInt(shipData, mountKey("LayerY", k));
        data.angleLimitA = Helper::getMapInt(shipData, mountKey("AngleLimit", k, "a"));
        data.angleLimitB = Helper::getMapInt(shipData, mountKey("AngleLimit", k, "b"));
        data.driveLimitA = Helper::getMapInt(shipData, mountKey("DriveLimit", k, "a"));
        data.driveLimitB = Helper::getMapInt(shipData, mountKey("DriveLimit", k, "b"));
        // A ship-wide weapon replaces the mount's own code. Mounts with drive flag 1, and all
        // mounts of a carrier, take the secondary weapon if there is one; otherwise mounts with
        // flag 0 take the primary. With another flag on a ship that is no carrier, the mount keeps
        // its own code. A carrier without a secondary weapon still gets the primary on its flag 0
        // mounts.
        if ((carrier || data.driveFlag == 1) && secondary >= 1) {
            data.weaponTRVQ = secondary;
        } else if (data.driveFlag == 0 && primary >= 1) {
            data.weaponTRVQ = primary;
        }
        if (auto* turret = new (std::nothrow) ComponentTurret(_ship, data)) {
            _turrets.push_back(turret);
        }
    }
}

// Takes over the turret, which the destructor will delete, so the same turret must not be added
// twice. The rebuild of the groups makes it reachable for orders.
void ComponentFireControl::addTurret(ComponentTurret* turret) {
    if (!turret) {
        return;
    }
    _turrets.push_back(turret);
    updateTurretsGroup();
}

// Rebuilds the groups from scratch out of what the turrets report now. It has to run after any
// change to the turret list or to a turret's weapon, and it ends the validity of iterators into
// the old groups.
void ComponentFireControl::updateTurretsGroup() {
    for (std::vector<ComponentTurret*>& group : _turretGroups) {
        group.clear();
    }
    // Stored aims are no longer repeated by updateLogic until setTargetPoint is called again for
    // the class.
    _aimedAtPoint.fill(false);
    for (ComponentTurret* turret : _turrets) {
        const int weaponClass = turret->getWeaponClass();
        if (isWeaponClassIndex(weaponClass)) {
            _turretGroups[static_cast<size_t>(weaponClass)].push_back(turret);
        }
        // A gun that can also fire at aircraft is listed twice, in its own group and in the
        // anti-air one. The class test keeps a pure anti-air mount from entering the same group a
        // second time.
        if (turret->isAAWCapable() && weaponClass != WEAPON_CLASS_ANTI_AIR) {
            _turretGroups[WEAPON_CLASS_ANTI_AIR].push_back(turret);
        }
    }
    _weaponGroupCount = 0;
    for (int weaponClass = 0; weaponClass < kWeaponClassCount; ++weaponClass) {
        // Secondary guns are left out of the count: a ship with primary guns, secondary guns and
        // torpedoes of one class counts 2.
        if (weaponClass != WEAPON_CLASS_SECONDARY_GUN && hasTurretGroup(weaponClass)) {
            ++_weaponGroupCount;
        }
    }
}

// Gives the server's start state to the turrets, then to the strike timers. A total missing from
// the state leaves the one drawn in the constructor.
void ComponentFireControl::applyInitialState(const VariantMap& state) {
    const VariantVector& entries = Helper::getMapVector(state, "turrets");
    // Entries belong to turrets by position, so one that is not a map is skipped without shifting
    // the rest; a surplus on either side is ignored.
    for (size_t i = 0; i < _turrets.size() && i < entries.size(); ++i) {
        if (entries[i].getType() == Variant::Type::MAP) {
            _turrets[i]->applyInitialState(entries[i].asValueMap());
        }
    }
    // Class and anti-air ability decide the membership, so the groups are built again after the
    // turrets have taken their state.
    updateTurretsGroup();
    if (state.count("nukeTimerTotal") != 0) {
        // The countdown starts anew at the server's total, which puts the strike at 0 percent.
        _nuclearTotal = _nuclearTimer = Helper::getMapFloat(state, "nukeTimerTotal");
    }
    if (state.count("airTimerTotal") != 0) {
        _airStrikeTotal = _airStrikeTimer = Helper::getMapFloat(state, "airTimerTotal");
    }
}

void ComponentFireControl::setEnabled(bool enabled) {
    _enabled = enabled;
    for (ComponentTurret* turret : _turrets) {
        turret->setVisible(enabled);
    }
}

// Null for an index outside the list; applyServerShots relies on this for indices that come from
// the server.
ComponentTurret* ComponentFireControl::getTurret(int index) const {
    if (index < 0 || index >= static_cast<int>(_turrets.size())) {
        return nullptr;
    }
    return _turrets[static_cast<size_t>(index)];
}

bool ComponentFireControl::hasTurretGroup(int weaponClass) const { return !getTurretGroup(weaponClass).empty(); }

const std::vector<ComponentTurret*>& ComponentFireControl::getTurretGroup(int weaponClass) const {
    return isWeaponClassIndex(weaponClass) ? _turretGroups[static_cast<size_t>(weaponClass)] : kNoTurrets;
}

// Answers the most advanced reload in the group, since one loaded mount is enough to fire: 0.2,
// 0.9 and 0.5 give 0.9. The -1 tells a missing group from one that has just fired.
float ComponentFireControl::getReadyReloadPercentToFire(int weaponClass) const {
    const std::vector<ComponentTurret*>& group = getTurretGroup(weaponClass);
    if (group.empty()) {
        return -1.0f;
    }
    float best = 0.0f;
    for (const ComponentTurret* turret : group) {
        best = std::max(best, turret->getReloadPercent());
    }
    return best;
}

// The first mount stands for the whole group, here and in getMaximumRange; a class without mounts
// gives 0.
float ComponentFireControl::getMuzzleSpeed(int weaponClass) const {
    const std::vector<ComponentTurret*>& group = getTurretGroup(weaponClass);
    return group.empty() ? 0.0f : group.front()->getMuzzleSpeed();
}

float ComponentFireControl::getMaximumRange(int weaponClass) const {
    const std::vector<ComponentTurret*>& group = getTurretGroup(weaponClass);
    return group.empty() ? 0.0f : group.front()->getMaximumRange();
}

// ---- Orders

bool ComponentFireControl::isPlayerShipWithController() const {
    // The controller keeps targets for the player's ship alone, so both the controller and the
    // match with the registry's player ship are needed before anything is passed on.
    const ShipCache* registry = _scene ? _scene->shipCache : nullptr;
    return GameController::_instance && registry && registry->getPlayerShip() == _ship;
}

void ComponentFireControl::setDisableAutoGuns(bool off) {
    _autoGunsDisabled = off;
    if (_ship && _ship->isPlayer() && GameController::_instance) {
        GameController::_instance->setDiableAutoGuns(off);
    }
}

// Stores the target at once, unlike setTarget, and for the player's ship also reports it to the
// controller. An id of -1 clears the target.
void ComponentFireControl::setTargetShipID(int weaponClass, int id) {
    if (!isWeaponClassIndex(weaponClass)) {
        return;
    }
    // Set even when the id is the same as before. The primary guns then spend one frame aiming
    // before they open fire again.
    _targetShipChanged[static_cast<size_t>(weaponClass)] = true;
    _targetShipID[static_cast<size_t>(weaponClass)] = id;
    if (isPlayerShipWithController()) {
        GameController::_instance->setTargetShipID(static_cast<EWeaponClass>(weaponClass), id);
    }
}

int ComponentFireControl::getTargetShipID(int weaponClass) const {
    return isWeaponClassIndex(weaponClass) ? _targetShipID[static_cast<size_t>(weaponClass)] : -1;
}

bool ComponentFireControl::isTargetShipChanged(int weaponClass) const {
    return isWeaponClassIndex(weaponClass) && _targetShipChanged[static_cast<size_t>(weaponClass)];
}

float ComponentFireControl::getTargetAngle(int weaponClass) const {
    return isWeaponClassIndex(weaponClass) ? _targetAngle[static_cast<size_t>(weaponClass)] : 0.0f;
}

float ComponentFireControl::getTargetDistance(int weaponClass) const {
    return isWeaponClassIndex(weaponClass) ? _targetDistance[static_cast<size_t>(weaponClass)] : 0.0f;
}

// Turns the stored angle and distance back into a world point from where the ship is now, so the
// point shifts as the ship sails.
engine::Vec2 ComponentFireControl::getTargetPoint(int weaponClass) const {
    const engine::Vec2 position = _ship ? _ship->getPosition() : engine::Vec2();
    return position + Ship::getDirection(getTargetAngle(weaponClass)) * getTargetDistance(weaponClass);
}

// Returns the angle in x, in degrees, and the distance in y. Angle 0 points up the y axis: a point
// 100 above the ship gives (0, 100), one 100 to its right gives (-90, 100).
engine::Vec2 ComponentFireControl::targetPointToAngleAndDistance(const engine::Vec2& point) const {
    const engine::Vec2 v = point - (_ship ? _ship->getPosition() : engine::Vec2());
    const float distance = v.length();
    // So near the ship the direction is meaningless, so a fixed aim with a non-zero distance is
    // returned.
    if (distance < kMinAimDistance) {
        return engine::Vec2(0.0f, 1.0f);
    }
    return engine::Vec2(v.getAngle() * kDegreesPerRadian - 90.0f, distance);
}

void ComponentFireControl::setTargetPoint(int weaponClass, const engine::Vec2& point, bool fromServer) {
    if (!isWeaponClassIndex(weaponClass)) {
        return;
    }
    // For these classes updateLogic hands the stored aim to the turrets again in each frame. Other
    // classes get an aim only at the moment setTarget runs.
    if (weaponClass == WEAPON_CLASS_PRIMARY_GUN || weaponClass == WEAPON_CLASS_SECONDARY_TORPEDO ||
        weaponClass == WEAPON_CLASS_HEDGEHOG || weaponClass == WEAPON_CLASS_ANTI_AIR) {
        _aimedAtPoint[static_cast<size_t>(weaponClass)] = true;
    }
    const engine::Vec2 aim = targetPointToAngleAndDistance(point);
    setTarget(weaponClass, aim.x, aim.y, fromServer);
}

// Stores the aim and passes it to the mounts of the class. Code in this file that has worked out
// an aim itself passes true for fromServer to store it at once, also on the player's ship.
void ComponentFireControl::setTarget(int weaponClass, float angle, float distance, bool fromServer) {
    if (!isWeaponClassIndex(weaponClass)) {
        return;
    }
    // A local order for the player's ship is only sent on; the stored aim and the turrets stay as
    // they are until it returns with fromServer set.
    if (!fromServer && _ship && _ship->isPlayer()) {
        // The controller applies the aim when the order comes back.
        if (GameController::_instance) {
            GameController::_instance->setTarget(static_cast<EWeaponClass>(weaponClass), angle, distance);
        }
        return;
    }
    _targetAngle[static_cast<size_t>(weaponClass)] = angle;
    _targetDistance[static_cast<size_t>(weaponClass)] = distance;
    for (ComponentTurret* turret : _turretGroups[static_cast<size_t>(weaponClass)]) {
        // A gun that is busy with aircraft keeps its anti-air aim when its own class is aimed at a
        // ship.
        if (weaponClass != WEAPON_CLASS_ANTI_AIR && turret->isAAWMode()) {
            continue;
        }
        turret->setTarget(angle, distance);
    }
}

bool ComponentFireControl::isShipCanFire(int weaponClass) const {
    if (!_ship || !_ship->isSubmarine()) {
        return true;
    }
    // Torpedoes leave from periscope depth; everything else needs the boat surfaced.
    const bool torpedo = weaponClass == WEAPON_CLASS_PRIMARY_TORPEDO || weaponClass == WEAPON_CLASS_SECONDARY_TORPEDO ||
                         weaponClass == WEAPON_CLASS_STERN_TORPEDO;
    const int limit = torpedo ? SUBMARINE_PERISCOPE : SUBMARINE_SURFACED;
    // The comparison relies on the submarine states growing with depth, so any state deeper than
    // the limit forbids the shot.
    return static_cast<int>(_ship->getRealSubmarineState()) <= limit;
}

// True means that the request was accepted, not that something was fired: with no mount loaded and
// aimed, a torpedo order still returns true. hasTurretGroup is also false for a class out of
// range, which protects the index below.
bool ComponentFireControl::setFire(int weaponClass) {
    if (!isShipCanFire(weaponClass) || !hasTurretGroup(weaponClass)) {
        return false;
    }
    if (weaponClass == WEAPON_CLASS_SECONDARY_TORPEDO && _holdSecondaryTorpedoes) {
        return false;
    }
    const std::vector<ComponentTurret*>& group = _turretGroups[static_cast<size_t>(weaponClass)];
    if (weaponClass == WEAPON_CLASS_PRIMARY_GUN || weaponClass == WEAPON_CLASS_SECONDARY_GUN ||
        weaponClass == WEAPON_CLASS_ANTI_AIR) {
        for (ComponentTurret* turret : group) {
            // Dual-purpose guns in anti-air mode do not join a salvo of their own class; they fire
            // through the anti-air group.
            if (weaponClass != WEAPON_CLASS_ANTI_AIR && turret->isAAWMode()) {
                continue;
            }
            turret->setFire();
        }
        return true;
    }
    // One request, one mount: a torpedo salvo, a mine drop or a hedgehog pattern.
    for (ComponentTurret* turret : group) {
        // Three loaded and aimed tubes therefore need three requests, each taking the first ready
        // mount in list order.
        if (turret->isReloaded() && turret->isAimed()) {
            turret->setFire();
            break;
        }
    }
    return true;
}

bool ComponentFireControl::isCanFireToTarget(int weaponClass) const {
    if (!isShipCanFire(weaponClass)) {
        return false;
    }
    const std::vector<ComponentTurret*>& group = getTurretGroup(weaponClass);
    return std::any_of(group.begin(), group.end(), [](const ComponentTurret* t) { return t->isCanFireToTarget(); });
}

void ComponentFireControl::setAAWHeight(int height) {
    // An unchanged height is not sent again, as updateAAWMode calls this in every frame it tracks
    // an aircraft.
    if (!hasTurretGroup(WEAPON_CLASS_ANTI_AIR) || height == _aawHeight) {
        return;
    }
    _aawHeight = height;
    for (ComponentTurret* turret : _turretGroups[WEAPON_CLASS_ANTI_AIR]) {
        turret->setAAWHeight(height);
    }
}

// Without anti-air mounts the flag keeps its value, so updateAAWMode stays idle on such ships.
void ComponentFireControl::setAAWMode(bool on) {
    if (!hasTurretGroup(WEAPON_CLASS_ANTI_AIR)) {
        return;
    }
    for (ComponentTurret* turret : _turretGroups[WEAPON_CLASS_ANTI_AIR]) {
        turret->setAAWMode(on);
    }
    _aawMode = on;
}

// ---- Strikes

bool ComponentFireControl::isAirStrikeAvailable() const {
    return _ship && Zarezaduv::isAirstrikeAvailable(_ship->getShipClass(), _ship->getGrade());
}

bool ComponentFireControl::isNuclearAvailable() const {
    return _ship && Zarezaduv::isNuclearAvailable(_ship->getShipClass(), _ship->getGrade());
}

// The server may give a total of 0: the strike then counts as ready.
float ComponentFireControl::getAirStrikePercent() const {
    // With 30 of 120 seconds left the result is 0.75; a timer at 0 gives exactly 1.
    return _airStrikeTotal > 0.0f ? 1.0f - _airStrikeTimer / _airStrikeTotal : 1.0f;
}

float ComponentFireControl::getNuclearPercent() const {
    return _nuclearTotal > 0.0f ? 1.0f - _nuclearTimer / _nuclearTotal : 1.0f;
}

// Unit vector from the ship to the point, or the ship's own heading when the two coincide. Callers
// must have checked _ship.
engine::Vec2 ComponentFireControl::getStrikeDirection(const engine::Vec2& point) const {
    const engine::Vec2 v = point - _ship->getPosition();
    const float length = v.length();
    if (length < kMinStrikeDistance) {
        return _ship->getDirection();
    }
    return v / length;
}

// Restarts the countdown, sends five bombers in formation and has the bullet cache create the
// strike itself. The planes and the strike share one direction, so the flight passes over the line
// of impact.
void ComponentFireControl::setAirStrike(const engine::Vec2& point) {
    if (!_ship) {
        return;
    }
    _airStrikeTimer = _airStrikeTotal;
    const engine::Vec2 direction = getStrikeDirection(point);
    // The bombers fly for the ship that called them.
    for (const engine::Vec2& offset : kAirStrikeOffsets) {
        createAirStrikeBomber(kStrikeBomberTRVQ, direction, point, offset, _ship->getTeam(), -1);
    }
    if (_scene && _scene->bulletCache) {
        _scene->bulletCache->createAirStrike(direction, point, _ship->getTeam(), _ship->getLocalID());
    }
}

// One bomber without an offset and one bomb. The scatter is drawn from the simulation generator
// whether or not a bullet cache exists.
void ComponentFireControl::setNuclear(const engine::Vec2& point) {
    if (!_ship) {
        return;
    }
    _nuclearTimer = _nuclearTotal;
    const engine::Vec2 direction = getStrikeDirection(point);
    createAirStrikeBomber(kStrikeBomberTRVQ, direction, point, engine::Vec2(), _ship->getTeam(), -1);
    engine::Random& random = engine::Random::simulation();
    // A whole distance from 100 up to 300 and a whole angle in degrees: draws of 0.5 and 0.25 give
    // 200 and 90.
    const int scatterDistance = static_cast<int>(100.0f + random.nextFloat01() * 200.0f);
    const int scatterAngle = static_cast<int>(random.nextFloat01() * 360.0f);
    if (_scene && _scene->bulletCache) {
        _scene->bulletCache->createNuclear(point, scatterDistance, scatterAngle, _ship->getTeam(), _ship->getLocalID());
    }
}

// Places a bomber ahead of its target on the approach side and sends it across to the far side.
// The same rotated offset is added to start and end, so each plane flies parallel to the strike
// line and the formation holds. Returns null when there is no registry or no plane was created.
Aircraft* ComponentFireControl::createAirStrikeBomber(int trvq, const engine::Vec2& direction,
                                                      const engine::Vec2& target, const engine::Vec2& offset, int team,
                                                      int serverID) {
    ShipCache* registry = _scene ? _scene->shipCache : nullptr;
    // The owner is null because these bombers start from no deck; the team has to be passed
    // separately.
    Aircraft* bomber = registry ? registry->createAircraft(trvq, kHeavyBomberType, nullptr, team, serverID) : nullptr;
    if (!bomber) {
        return nullptr;
    }
    const float heading = Ship::wrapAngle(direction.getAngle() * kDegreesPerRadian - 90.0f);
    bomber->setAngle(heading);
    // The offsets are written for a flight up the y axis. A direction of (0, 1) gives heading 0
    // and leaves them unchanged, so (-150, -100) is 150 to the left of the middle plane and 100
    // behind it.
    const engine::Vec2 o = ComponentTurret::rotate(offset, heading);
    const float speed = bomber->getSpeed();
    // Distances are seconds times speed, so the time to the target is the same for fast and slow
    // planes.
    const engine::Vec2 start = target - direction * (kBomberLeadSeconds * speed) + o;
    bomber->setWorldPosition(engine::Vec3(start.x, start.y, bomber->getMaxHeight()));
    // Only a bomber without a server id gets its flight order here. The calls in this file all
    // pass -1.
    if (serverID <= -1) {
        bomber->setStateMoveTo(target + direction * (kBomberRunSeconds * speed) + o, true);
    }
    return bomber;
}

// ---- Frames

void ComponentFireControl::update(float dt) {
    updateLogic(dt);
    updateTurrets(dt);
}

// The steps build on each other. Anti-air aims are set before the stored aims are repeated, and
// lost targets are dropped before the primary guns and torpedoes follow theirs.
void ComponentFireControl::updateLogic(float dt) {
    // The countdown runs only while the ship's class and grade allow the strike, and it stops at 0
    // so that the percentage cannot exceed 1.
    if (isAirStrikeAvailable()) {
        _airStrikeTimer = std::max(0.0f, _airStrikeTimer - dt);
    }
    if (isNuclearAvailable()) {
        _nuclearTimer = std::max(0.0f, _nuclearTimer - dt);
    }
    updateAutoGuns();
    updateAAWMode();

    for (int weaponClass :
         {WEAPON_CLASS_SECONDARY_TORPEDO, WEAPON_CLASS_HEDGEHOG, WEAPON_CLASS_PRIMARY_GUN, WEAPON_CLASS_ANTI_AIR}) {
        const size_t c = static_cast<size_t>(weaponClass);
        if (!_aimedAtPoint[c]) {
            continue;
        }
        for (ComponentTurret* turret : _turretGroups[c]) {
            // A gun listed in both groups must get one aim per frame and not two. In anti-air mode
            // it skips the primary aim, otherwise the anti-air one. This also restores the primary
            // aim of a gun that updateAAWMode has just pointed at an aircraft although it is not
            // in that mode.
            const bool skip = (weaponClass == WEAPON_CLASS_PRIMARY_GUN && turret->isAAWMode()) ||
                              (weaponClass == WEAPON_CLASS_ANTI_AIR && !turret->isAAWMode());
            if (!skip) {
                turret->setTarget(_targetAngle[c], _targetDistance[c]);
            }
        }
    }

    // Runs first so that the two calls after it find only targets that still exist and can be
    // seen.
    updateAllTargetShips();
    updateTargetShipForPrimaryGun();
    updateTargetShipForSecondaryTorpedoes();
}

// The drawing order has two parts: a base that puts the mount above, between or below, and a step
// by list position that orders mounts within that band. Needs _ship, which updateTurrets checks.
int ComponentFireControl::getGraphicsSortLevel(const ComponentTurret& turret, int n, bool facingUp) const {
    const int mountFlag = turret.getData().mountFlag;
    int base = kSortMiddle;
    if (mountFlag == 1 || mountFlag == 2) {
        const engine::Vec2 dir = _ship->getDirection();
        // The heading rounded to one of 36 steps of 10 degrees: 183 gives 18, and 356 gives 36,
        // which the remainder turns into 0. In steps 0 and 18 the mounts with flag 1 and those
        // with flag 2 are both on top.
        const int hullFrame = static_cast<int>(std::lround(_ship->getAngle() / 10.0f)) % 36;
        // In the other steps the sign of the x direction decides: heading right puts flag 2 above
        // and flag 1 below, heading left the reverse.
        const bool shown =
            hullFrame == 0 || hullFrame == 18 || (dir.x > 0.0f && mountFlag == 2) || (dir.x <= 0.0f && mountFlag == 1);
        base = shown ? kSortAbove : kSortBelow;
    } else {
        // Control flag 1 goes on top while the ship faces up, flag 0 while it faces down; the rest
        // take the middle band.
        base = turret.getData().controlFlag == (facingUp ? 1 : 0) ? kSortAbove : kSortMiddle;
    }
    // Facing up, later mounts cover earlier ones: in the upper band mounts 0 and 1 get 71 and 72.
    // Facing down the order turns round and they get 89 and 88.
    return base + (facingUp ? n + 1 : kSortMountSpan - n);
}

void ComponentFireControl::updateTurrets(float dt) {
    if (!_ship) {
        return;
    }
    // Taken once for all mounts, so that a single frame never mixes the two drawing orders.
    const bool facingUp = _ship->getDirection().y > 0.0f;
    for (size_t n = 0; n < _turrets.size(); ++n) {
        ComponentTurret* turret = _turrets[n];
        turret->setGraphicsSortLevel(getGraphicsSortLevel(*turret, static_cast<int>(n), facingUp));
        turret->update(dt);
    }
}

// Fires each mount of the class that has its target in reach. With antiAir false, guns in anti-air
// mode are passed over. Callers pass a valid class, since the index is not checked.
void ComponentFireControl::fireReadyMounts(int weaponClass, bool antiAir) {
    for (ComponentTurret* turret : _turretGroups[static_cast<size_t>(weaponClass)]) {
        if (!antiAir && turret->isAAWMode()) {
            continue;
        }
        if (turret->isCanFireToTarget()) {
            turret->setFire();
        }
    }
}

// Picks the nearest enemy for the secondary guns, fires those that are ready and then updates the
// aim. Target choice and aiming happen on all ships, but firing only on ships this client
// simulates.
void ComponentFireControl::updateAutoGuns() {
    const std::vector<ComponentTurret*>& group = _turretGroups[WEAPON_CLASS_SECONDARY_GUN];
    const ShipCache* registry = _scene ? _scene->shipCache : nullptr;
    if (_autoGunsDisabled || group.empty() || !registry || !_ship) {
        return;
    }
    const Ship* target = registry->findClosestEnemyShipForGuns(_ship);
    if (!target || target->isSubmerged() || target->isInSmoke()) {
        return;
    }
    const size_t c = WEAPON_CLASS_SECONDARY_GUN;
    // The flag is raised only when the target really changes; raising it each frame would keep the
    // guns from ever firing. A target the team cannot see is cleared again later in the frame by
    // updateAllTargetShips, so it counts as new next time and is not fired at.
    if (target->getLocalID() != _targetShipID[c]) {
        _targetShipID[c] = target->getLocalID();
        _targetShipChanged[c] = true;
    }
    // The point where shell and ship should meet, worked out with the first mount's weapon for the
    // whole group.
    const SLeadingResult lead =
        ShipCache::getLeadingTargetPointGun(_ship->getPosition(), group.front()->getWeaponTRVQ(), target);
    // No meeting point was found, so the guns keep the aim they have and do not fire.
    if (lead.time <= 0.0f) {
        return;
    }
    if (_ship->isClientSimulated()) {
        // A new target is aimed at first; the guns open fire on the next frame.
        if (_targetShipChanged[c]) {
            _targetShipChanged[c] = false;
        } else {
            fireReadyMounts(WEAPON_CLASS_SECONDARY_GUN, false);
        }
    }
    // Passing true keeps the aim from going through the controller, so automatic guns work the
    // same on the player's ship.
    setTargetPoint(WEAPON_CLASS_SECONDARY_GUN, lead.point, true);
}

// Follows the nearest enemy aircraft with the anti-air group. Ready mounts fire on the aim of the
// previous frame, before height and point are moved on.
void ComponentFireControl::updateAAWMode() {
    const ShipCache* registry = _scene ? _scene->shipCache : nullptr;
    if (!_aawMode || !registry || !_ship || !hasTurretGroup(WEAPON_CLASS_ANTI_AIR)) {
        return;
    }
    // With the manual option on, the player alone steers the anti-air guns.
    if (_ship->isPlayer() && Options::GetInstance()->GetOptionBool(Options::STORE_MANUAL_AAW_MODE)) {
        return;
    }
    const Aircraft* aircraft = registry->findClosestEnemyAircraft(_ship);
    if (!aircraft) {
        return;
    }
    if (_ship->isClientSimulated()) {
        fireReadyMounts(WEAPON_CLASS_ANTI_AIR, true);
    }
    const GameServer* server = GameServer::getInstanceIfExists();
    const float lag = server ? static_cast<float>(server->_lastLag) : 0.0f;
    // Aims one second of flight ahead, plus the server lag: at speed 100 and a lag of 200 ms the
    // lead is 120 units. Without a server the lag is 0.
    const float lead = aircraft->getSpeed() * (1.0f + lag / kMillisecondsPerSecond);
    const engine::Vec3& p = aircraft->getPosition();
    const engine::Vec3 u = aircraft->getDirection();
    // The same lead is applied to the height, so climbing and diving planes are met too. The
    // result is cut to a whole number and never falls below kMinAAWHeight.
    setAAWHeight(std::max(static_cast<int>(p.z + u.z * lead), kMinAAWHeight));
    setTargetPoint(WEAPON_CLASS_ANTI_AIR, engine::Vec2(p.x + u.x * lead, p.y + u.y * lead), true);
}

// Clears targets that can no longer be engaged, in all weapon classes. This covers the ship itself
// as a target as well.
void ComponentFireControl::updateAllTargetShips() {
    const ShipCache* registry = _scene ? _scene->shipCache : nullptr;
    if (!registry || !_ship) {
        return;
    }
    const int team = _ship->getTeam();
    for (size_t c = 0; c < _targetShipID.size(); ++c) {
        const int id = _targetShipID[c];
        if (id < 0) {
            continue;
        }
        const Ship* target = registry->getShipByID(id);
        // Being seen or being heard by sonar is enough to keep a target, but smoke drops it in
        // either case.
        const bool lost = !target || !target->isAlive() || target == _ship || target->isInSmoke() ||
                          (!registry->isShipVisibleForTeam(team, id) && !registry->isShipVisibleSonarForTeam(team, id));
        if (lost) {
            _targetShipID[c] = -1;
            // Marks the loss as a change, so a target taken up again later is aimed at for one
            // frame before the primary guns fire.
            _targetShipChanged[c] = true;
        }
    }
}

// Keeps the primary guns on their chosen ship by renewing the lead point each frame, and opens
// fire on ships this client simulates.
void ComponentFireControl::updateTargetShipForPrimaryGun() {
    const size_t c = WEAPON_CLASS_PRIMARY_GUN;
    const ShipCache* registry = _scene ? _scene->shipCache : nullptr;
    if (!registry || !_ship || _targetShipID[c] < 0 || _turretGroups[c].empty()) {
        return;
    }
    const Ship* target = registry->getShipByID(_targetShipID[c]);
    // A target that dives keeps its place as target; the guns only stop following it until it
    // comes up again.
    if (!target || target->isSubmerged()) {
        return;
    }
    const SLeadingResult lead =
        ShipCache::getLeadingTargetPointGun(_ship->getPosition(), _turretGroups[c].front()->getWeaponTRVQ(), target);
    if (lead.time <= 0.0f) {
        return;
    }
    // A ship of the own team may be a target and is aimed at, but it is never fired upon here.
    if (_ship->isClientSimulated() && target->getTeam() != _ship->getTeam()) {
        // After a change of target the first frame only aims. Firing at once would send shells
        // along the aim meant for the former target.
        if (_targetShipChanged[c]) {
            _targetShipChanged[c] = false;
        } else {
            fireReadyMounts(WEAPON_CLASS_PRIMARY_GUN, false);
        }
    }
    setTargetPoint(WEAPON_CLASS_PRIMARY_GUN, lead.point, true);
}

// Only aims the tubes; launching is left to setFire.
void ComponentFireControl::updateTargetShipForSecondaryTorpedoes() {
    const size_t c = WEAPON_CLASS_SECONDARY_TORPEDO;
    const ShipCache* registry = _scene ? _scene->shipCache : nullptr;
    if (!registry || !_ship || _targetShipID[c] < 0 || _turretGroups[c].empty()) {
        return;
    }
    const Ship* target = registry->getShipByID(_targetShipID[c]);
    if (!target) {
        return;
    }
    const SLeadingResult lead = ShipCache::getLeadingTargetPoint(
        _ship->getPosition(), _turretGroups[c].front()->getMuzzleSpeed(), target, 0.0f);
    // Without a meeting point the last aim stays.
    if (lead.time > 0.0f) {
        setTargetPoint(WEAPON_CLASS_SECONDARY_TORPEDO, lead.point, true);
    }
}

// ---- Server frames

void ComponentFireControl::applyServerFrame(const VariantMap& frame) {
    // Shots are shown for all ships, the player's included. The aim and target parts that follow
    // are skipped for the player, whose aim comes back through the controller.
    applyServerShots(Helper::getMapVector(frame, "turrets"));
    if (_ship && !_ship->isPlayer()) {
        if (frame.count("weapClass") != 0) {
            const int weaponClass = Helper::getMapInt(frame, "weapClass");
            if (isWeaponClassIndex(weaponClass)) {
                // The values arrive as whole thousandths: an angle of 45500 means 45.5 degrees.
                setTarget(weaponClass, Helper::getMapFloat(frame, "targAngle") / kThousandths,
                          Helper::getMapFloat(frame, "targDist") / kThousandths, true);
            } else {
                KVLog("ComponentFireControl::applyServerFrame() -> weapon class out of range ignored [%d]",
                      weaponClass);
            }
        }
        if (frame.count("targShipID") != 0) {
            const int weaponClass = Helper::getMapInt(frame, "targWeapClass");
            const ShipCache* registry = _scene ? _scene->shipCache : nullptr;
            if (!isWeaponClassIndex(weaponClass)) {
                KVLog("ComponentFireControl::applyServerFrame() -> target weapon class out of range ignored [%d]",
                      weaponClass);
            } else {
                const int serverID = Helper::getMapInt(frame, "targShipID");
                // The server's ship id is translated into a local one, as all look-ups here use
                // local ids; without a registry the class has no target.
                _targetShipID[static_cast<size_t>(weaponClass)] =
                    registry ? registry->getShipIDByServerID(serverID) : -1;
                _targetShipChanged[static_cast<size_t>(weaponClass)] = true;
            }
        }
    }
    // Strike commands are carried out for all ships, with entries that are not maps passed over.
    for (const Variant& command : Helper::getMapVector(frame, "commands")) {
        if (command.getType() == Variant::Type::MAP) {
            applyServerCommand(command.asValueMap());
        }
    }
}

void ComponentFireControl::applyServerShots(const VariantVector& shots) {
    const int playerTeam = _scene ? _scene->playerTeam : 0;
    for (const Variant& shot : shots) {
        if (shot.getType() != Variant::Type::MAP) {
            continue;
        }
        const VariantMap& record = shot.asValueMap();
        const int index = Helper::getMapInt(record, "index", -1);
        ComponentTurret* turret = getTurret(index);
        if (!turret) {
            KVLog("Error: EXT_CMD_FIRE nTurret is NIL! index %d", index);
            continue;
        }
        // Called once for each shot record, however many bullets it lists.
        turret->makeFireFake();
        int number = 0;
        for (const Variant& entry : Helper::getMapVector(record, "bullets")) {
            // Counted before the entry is checked, so a bullet keeps the number of its place in
            // the list. If the first of three entries is broken, the others still get 1 and 2.
            const int n = number++;
            if (entry.getType() != Variant::Type::MAP) {
                continue;
            }
            const VariantMap& bullet = entry.asValueMap();
            // The bullet is not even created on this client; its place in the numbering is still
            // used up.
            if (Helper::getMapInt(bullet, "beh") == kServerMineBehaviour &&
                Helper::getMapInt(bullet, "team") != playerTeam) {
                continue;
            }
            // Positions come in hundredths: 12345 means 123.45. The angles below come in
            // thousandths.
            const engine::Vec3 position(Helper::getMapFloat(bullet, "x") / kHundredths,
                                        Helper::getMapFloat(bullet, "y") / kHundredths,
                                        Helper::getMapFloat(bullet, "z") / kHundredths);
            turret->createServerBullet(Helper::getMapInt(bullet, "ID"), position,
                                       Helper::getMapFloat(bullet, "yaw") / kThousandths,
                                       Helper::getMapFloat(bullet, "pitch") / kThousandths, n);
        }
    }
}

// Repeats a strike ordered on the server: timer, bullet and planes all come from the command and
// nothing is drawn at random. Unknown names are ignored before anything else is read.
void ComponentFireControl::applyServerCommand(const VariantMap& command) {
    const std::string name = Helper::getMapString(command, "name");
    if (name == "airStrike") {
        // Timer and total are both replaced, because the percentage is their ratio and would jump
        // if only one of them came from the server.
        _airStrikeTimer = Helper::getMapFloat(command, "timer");
        _airStrikeTotal = Helper::getMapFloat(command, "timerTotal");
    } else if (name == "nuclear") {
        _nuclearTimer = Helper::getMapFloat(command, "timer");
        _nuclearTotal = Helper::getMapFloat(command, "timerTotal");
    } else {
        return;
    }
    const VariantMap& bullet = Helper::getMapMap(command, "bullet");
    // Planes are still created when the command holds no bullet.
    if (!bullet.empty() && _scene && _scene->bulletCache) {
        _scene->bulletCache->createServerBullet(bullet);
    }
    for (const Variant& entry : Helper::getMapVector(command, "aircrafts")) {
        if (entry.getType() != Variant::Type::MAP) {
            continue;
        }
        const VariantMap& plane = entry.asValueMap();
        const engine::Vec2 direction(Helper::getMapFloat(plane, "dx") / kThousandths,
                                     Helper::getMapFloat(plane, "dy") / kThousandths);
        const engine::Vec2 target(Helper::getMapFloat(plane, "tx") / kHundredths,
                                  Helper::getMapFloat(plane, "ty") / kHundredths);
        const engine::Vec2 offset(Helper::getMapFloat(plane, "sx") / kHundredths,
                                  Helper::getMapFloat(plane, "sy") / kHundredths);
        // With -1 as the server id the bomber gets its flight order at once and needs no further
        // commands for its run. The team is the one in the record, not the ship's.
        createAirStrikeBomber(Helper::getMapInt(plane, "trvq"), direction, target, offset,
                              Helper::getMapInt(plane, "team"), -1);
    }
}
