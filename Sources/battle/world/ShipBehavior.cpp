/*
 * Chooses a behaviour object for a ship by class and steers and arms that ship tick by tick.
 * Steering sums force vectors: a pull along the path, toward a move target or toward contacts, and
 * a push away from ships, map edges and threats. The sum becomes a desired angle on the ship. Path
 * following must run before the force step, because both write _moveVector and the second may
 * replace it. Contacts, bullets and map data come from the scene, and weapon orders go out through
 * the ship's fire control. Timers held in the behaviour space out replanning and shots.
 */
#include "battle/world/ShipBehavior.h"

#include "battle/scene/Aircraft.h"
#include "battle/scene/BattleScene.h"
#include "battle/scene/Bullet.h"
#include "battle/scene/BulletCache.h"
#include "battle/world/BattleObject.h"
#include "battle/world/ComponentFireControl.h"
#include "battle/world/ComponentTurret.h"
#include "battle/world/LevelMap.h"
#include "battle/world/Ship.h"
#include "battle/world/ShipBehaviorBattleHeavy.h"
#include "battle/world/ShipBehaviorBattleLight.h"
#include "battle/world/ShipBehaviorCarrier.h"
#include "battle/world/ShipBehaviorLandAAW.h"
#include "battle/world/ShipBehaviorLandHeavy.h"
#include "battle/world/ShipBehaviorLandLight.h"
#include "battle/world/ShipBehaviorSubmarine.h"
#include "battle/world/ShipBehaviorTransport.h"
#include "battle/world/ShipBehavorTorpedoBoat.h"
#include "battle/world/ShipCache.h"
#include "engine/Random.h"

#include <algorithm>
#include <cmath>
#include <new>

namespace {

// 180 divided by pi. It turns the radians of std::acos into the degrees that getAngle() and
// kMinTurnDegrees work in.
constexpr float kRadiansToDegrees = 57.29578f;

bool isTorpedo(const Bullet* bullet) { return bullet->getBehaviour() == Bullet::BULLET_TORPEDO; }

engine::Vec2 toVec2(const engine::Vec3& point) { return engine::Vec2(point.x, point.y); }

} // namespace

// Null comes back for a null ship, for a class with no case, and when the nothrow allocation
// fails, so callers must accept a ship without behaviour. Nothing here keeps the new object; the
// caller receives the sole pointer to it.
ShipBehavior* ShipBehavior::create(BattleScene* scene, Ship* ship) {
    if (!ship) {
        return nullptr;
    }
    switch (ship->getShipClass()) {
    case SHIP_CLASS_CA:
    case SHIP_CLASS_BB:
    case SHIP_CLASS_CA_VARIANT:
    case SHIP_CLASS_BB_VARIANT:
        return new (std::nothrow) ShipBehaviorBattleHeavy(scene, ship);
    case SHIP_CLASS_CV:
    case SHIP_CLASS_AIRF:
    case SHIP_CLASS_CV_VARIANT:
        return new (std::nothrow) ShipBehaviorCarrier(scene, ship);
    case SHIP_CLASS_SS:
    case SHIP_CLASS_SS_VARIANT:
        return new (std::nothrow) ShipBehaviorSubmarine(scene, ship);
    case SHIP_CLASS_APA:
        return new (std::nothrow) ShipBehaviorTransport(scene, ship);
    case SHIP_CLASS_LGA:
        return new (std::nothrow) ShipBehaviorLandHeavy(scene, ship);
    case SHIP_CLASS_LGL:
        return new (std::nothrow) ShipBehaviorLandLight(scene, ship);
    case SHIP_CLASS_AAW:
        return new (std::nothrow) ShipBehaviorLandAAW(scene, ship);
    case SHIP_CLASS_TORP:
        return new (std::nothrow) ShipBehavorTorpedoBoat(scene, ship);
    case SHIP_CLASS_DD:
    case SHIP_CLASS_CL:
    case SHIP_CLASS_DD_VARIANT:
    case SHIP_CLASS_CL_VARIANT:
        return new (std::nothrow) ShipBehaviorBattleLight(scene, ship);
    default:
        // A garrison never acts; a class beyond the table has no behaviour to pick.
        return nullptr;
    }
}

// Replaces the whole route; points left from the old one are dropped. followPath eats the new one
// from the front.
void ShipBehavior::setPathPoints(const std::vector<engine::Vec2>& points) {
    _path.assign(points.begin(), points.end());
}

// ---- Movement.

void ShipBehavior::updateMove(float dt) {
    _ship->updateEvasion(dt);
    // While backing off, nothing below may touch power or heading, or the manoeuvre would be cut
    // short. The tick that uses up the timer still returns here, so normal steering resumes one
    // tick later.
    if (_backOffTimer > 0.0f) {
        _backOffTimer -= dt;
        return;
    }
    // Both conditions are needed: a ship that is blocked but still has way on goes on to the steps
    // below, and one that merely stands still with a clear bow gets cruise power from the next
    // check.
    if (_ship->isBlockedAhead() && _ship->getSpeed() == 0.0f) {
        _ship->setPower(kBackOffPower);
        _backOffTimer = kBackOffSeconds;
        return;
    }
    // Ends a back-off once the bow is clear. It also restarts a ship left at zero power, for
    // instance after a path that stops at its end.
    if (!_ship->isBlockedAhead() && _ship->getPower() <= 0) {
        _ship->setPower(kCruisePower);
    }
    // Evasion and the blocked check above run each tick, while the path and force work below waits
    // for this timer.
    if (_replanTimer > 0.0f) {
        _replanTimer -= dt;
        return;
    }
    // The order matters. The path step sets _moveVector, the force step keeps it or overrides it
    // with the move target, and the random target is picked last, so it first takes effect at the
    // next replan.
    updateMoveWithPath(dt);
    updateMoveWithPotential(dt);
    _replanTimer = kReplanSeconds;
    setMoveRandomTarget();
}

void ShipBehavior::updateMoveWithPath(float /*dt*/) { followPath(kMoveVectorLength, false); }

// Sets _moveVector to a vector of length pull toward the next point. At most one point is consumed
// per call, so points lying close together are used up over several replans. An empty path leaves
// _moveVector as it was.
void ShipBehavior::followPath(float pull, bool stopAtEnd) {
    if (_path.empty()) {
        return;
    }
    const float length = _ship->getLength();
    // A point counts as reached within one ship length. Squares are compared to save the root:
    // with length 100 and a point 80 away, 6400 < 10000, so it is popped.
    if ((_path.front() - _ship->getPosition()).lengthSquared() < length * length) {
        _path.pop_front();
        _ship->setPower(kCruisePower);
        if (_path.empty()) {
            // The last point is gone, and the early return below keeps front() from being called
            // on an empty deque.
            _moveVector = engine::Vec2();
            if (_ship->getPower() >= 1) {
                if (stopAtEnd) {
                    _ship->setPower(0);
                } else {
                    _ship->setPower(kCruisePower);
                    if (_ship->isSubmarine()) {
                        _ship->setSubmarineState(SUBMARINE_SURFACED);
                    }
                }
            }
            return;
        }
    }
    _moveVector = (_path.front() - _ship->getPosition()).getNormalized() * pull;
}

void ShipBehavior::setMoveRandomTarget() {
    // A ship with a route, an obstacle ahead or a running back-off keeps its present orders.
    if (!_path.empty() || _ship->isBlockedAhead() || _backOffTimer > 0.0f) {
        return;
    }
    ShipCache* registry = _scene ? _scene->shipCache : nullptr;
    if (registry) {
        const int team = _ship->getTeam();
        // The contact lists belong to the team, so a sighting by one ship ends the wandering of
        // the others too. Dropping the target leaves _moveVector empty at the next replan, which
        // lets the pull of contacts take over.
        if (!registry->getTeamContactRadarPoints(team).empty() || !registry->getTeamContactSonarShips(team).empty() ||
            !registry->getTeamContactVisibleShips(team).empty()) {
            _ship->resetTargetMove();
            return;
        }
    }
    moveToRandomPoint();
}

void ShipBehavior::moveToRandomPoint() {
    // An existing target is kept, otherwise the ship would change its goal at each replan and get
    // nowhere. The scene check guards randomMapPoint, which reads _scene unchecked.
    if (_ship->isBlockedAhead() || _ship->hasTargetMove() || !_scene) {
        return;
    }
    const engine::Vec2 point = randomMapPoint();
    _ship->setTargetMove(point);
    _ship->setPower(kCruisePower);
}

// Prefers one of the level's waypoints and falls back to a point spread evenly over the world
// size, centred on (0, 0). Requires a non-null _scene.
engine::Vec2 ShipBehavior::randomMapPoint() const {
    engine::Random& random = engine::Random::simulation();
    const std::vector<SpawnPoint>* waypoints = _scene->levelMap ? &_scene->levelMap->getWaypoints() : nullptr;
    if (waypoints && !waypoints->empty()) {
        const int last = static_cast<int>(waypoints->size()) - 1;
        return (*waypoints)[static_cast<size_t>(random.nextInt(0, last))].getPosition();
    }
    const engine::Size& size = _scene->worldBounds.size;
    // Two separate statements fix the order of the draws; C++ leaves the order of constructor
    // arguments open, and a swap would change the result for the same random sequence. With size
    // 4000 x 2000, u = 0.75 and v = 0.25 give (1000, -500).
    const float u = random.nextFloat01();
    const float v = random.nextFloat01();
    return engine::Vec2((u - 0.5f) * size.width, (v - 0.5f) * size.height);
}

void ShipBehavior::updateMoveWithPotential(float /*dt*/) {
    // Cleared before the early return, so a ship that cannot steer does not keep forces from an
    // earlier replan.
    _attraction = engine::Vec2();
    _repulsion = engine::Vec2();
    if (_ship->isBlockedAhead() || _ship->isOutsideMapRect() || _ship->isEdgeAhead() || _ship->getSpeed() <= 0.0f) {
        return;
    }
    // A move target outranks the path's vector. With neither target nor path the vector is zeroed,
    // or a stale course would keep suppressing the contact pull below.
    if (_ship->hasTargetMove()) {
        _moveVector = (_ship->getTargetMovePoint() - _ship->getPosition()).getNormalized() * kMoveVectorLength;
    } else if (_path.empty()) {
        _moveVector = engine::Vec2();
    }
    engine::Vec2 total;
    const engine::Vec2 torpedo = calculateRepulseFromTorpedoes();
    // The torpedo force is either zero or one fixed push, so this works as a yes/no test. When it
    // holds, the course, contacts and collision forces are ignored for this replan and the ship
    // turns at flank power.
    if (torpedo.lengthSquared() > 1.0f) {
        _ship->setPower(kFlankPower);
        total = torpedo;
    } else {
        _repulsion = calculateRepulseFromCollisionShips() +
                     calculateRepulseFromThreats(getRepulseContactThreatsDistance()) +
                     calculateRepulseFromSonarThreats(getRepulseSonarThreatsDistance());
        _attraction = _moveVector;
        // Contacts pull just when there is no course to follow. Repulsion and the floating box are
        // added in both cases, so a ship under orders still swerves.
        if (_attraction.length() < 1.0f) {
            _attraction = calculateAttractionVisibleContact(getAttractionContactDistance()) +
                          calculateAttractionRadarContact(getAttractionRadarDistance()) +
                          calculateAttractionSonarContact(getAttractionSonarDistance());
        }
        _attraction += calculateAttractionFloatingBox(getAttractionFloatingBoxDistance());
        total = _attraction + _repulsion;
    }
    // A zero sum has no direction, and a NaN or infinity would spread into the desired angle.
    if (total.lengthSquared() == 0.0f || !std::isfinite(total.x) || !std::isfinite(total.y)) {
        return;
    }
    const engine::Vec2 heading = _ship->getDirection();
    const engine::Vec2 wanted = total.getNormalized();
    // Rounding can push the dot product of two unit vectors slightly past 1, where acos returns
    // NaN; hence the clamp. Heading (1, 0) and wanted (0, -1) give dot 0, so 90 degrees, and the
    // negative cross product below makes it -90.
    float turn = std::acos(std::max(-1.0f, std::min(1.0f, heading.dot(wanted)))) * kRadiansToDegrees;
    // Small differences are ignored, so the ship does not hunt around its course.
    if (turn <= kMinTurnDegrees) {
        return;
    }
    if (heading.cross(wanted) < 0.0f) {
        turn = -turn;
    }
    const float desired = _ship->getAngle() + turn;
    // Tests the new course before taking it. If something lies between the ship and the probe
    // point, the previous desired angle stays in force until a later replan.
    const engine::Vec2 probe =
        _ship->getPosition() + Ship::getDirection(desired) * _ship->getCollisionDistanceChecking();
    engine::Vec2 hit;
    const bool withEdges = _ship->getShipClass() != SHIP_CLASS_APA;
    if (_scene->findIntersectWithMapEdgesShips(_ship->getPosition(), probe, hit, _ship->getLocalID(), withEdges) ==
        BattleScene::OBSTACLE_NONE) {
        _ship->setDesiredAngle(desired);
    }
}

// ---- Forces.

engine::Vec2 ShipBehavior::calculateRepulseFromTorpedoes() {
    // Finds the enemy torpedo predicted to hit first and returns a sideways push of fixed
    // strength, or zero if none qualifies.
    if (_ship->isDeep() || !_scene || !_scene->bulletCache) {
        return engine::Vec2();
    }
    const float watch = _ship->isSubmerged() ? kTorpedoWatchSubmerged : kTorpedoWatch;
    const engine::Vec2 position = _ship->getPosition();
    bool found = false;
    float earliest = 0.0f;
    engine::Vec2 torpedoDirection;
    // The whole pool in creation order, free ones skipped: no list is built per call.
    for (const Bullet* bullet : _scene->bulletCache->getBullets()) {
        if (!bullet->isInUse() || !isTorpedo(bullet) || bullet->getTeam() == _ship->getTeam()) {
            continue;
        }
        const engine::Vec2 from = toVec2(bullet->getPosition());
        if (from.distance(position) > watch) {
            continue;
        }
        // A torpedo keeps its heading and its speed apart.
        const engine::Vec2 velocity = toVec2(bullet->getVelocity()) * bullet->getSpeed();
        // Distance alone is not enough: a torpedo counts when its track is predicted to meet this
        // ship. Hits sooner than kTorpedoMinTime are left out along with those too far off in
        // time.
        const SLeadingResult hit =
            ShipCache::getHitPointForTorpedo(from, velocity.getNormalized(), velocity.length(), kTorpedoMaxTime, _ship);
        if (hit.found && hit.time >= kTorpedoMinTime && hit.time <= kTorpedoMaxTime &&
            (!found || hit.time < earliest)) {
            found = true;
            earliest = hit.time;
            torpedoDirection = velocity.getNormalized();
        }
    }
    if (!found) {
        return engine::Vec2();
    }
    const engine::Vec2 h = _ship->getDirection();
    // Turns toward the nearer course parallel to the torpedo's track, which narrows the target.
    // Heading (1, 0) with torpedo (0, 1): cross 1, dot 0, both tests true, so side is (0, 1) and
    // the ship turns to run with it. Torpedo (-0.8, 0.6): cross is positive but dot negative, so
    // side is (0, -1) and the ship turns to meet it bow on.
    const bool counterClockwise = (h.cross(torpedoDirection) > 0.0f) == (h.dot(torpedoDirection) >= 0.0f);
    const engine::Vec2 side = counterClockwise ? engine::Vec2(-h.y, h.x) : engine::Vec2(h.y, -h.x);
    return side * kTorpedoEvasionForce;
}

engine::Vec2 ShipBehavior::calculateRepulseFromCollisionShips() {
    engine::Vec2 force;
    const engine::Vec2 position = _ship->getPosition();
    ShipCache* registry = _scene ? _scene->shipCache : nullptr;
    // A submerged ship skips other ships here but still feels the map edges below.
    if (registry && !_ship->isSubmerged()) {
        const engine::Vec2 heading = _ship->getDirection();
        for (const Ship* other : registry->getShips()) {
            if (other == _ship || !other->isAlive() || other->isSubmerged() ||
                Ship::isLandClass(other->getShipClass())) {
                continue;
            }
            const engine::Vec2 offset = other->getPosition() - position;
            const float r = offset.length();
            // Ships at almost the same spot give no usable direction and would divide by zero.
            if (r < kMinForceDistance) {
                continue;
            }
            const engine::Vec2 u = offset / r;
            // Ships outside the sector ahead exert no push. Inside it the push falls with the cube
            // of distance: twice as far means one eighth.
            if (heading.dot(u) >= kCollisionSectorCos) {
                force -= u * (kCollisionForce / (r * r * r));
            }
        }
    }
    if (!_scene) {
        return force;
    }
    const engine::Rect& map = _scene->worldBounds;
    // The clamps keep each offset at least 1 long and pointing outward even when the ship has
    // crossed that edge. With the edge at -1000 and the ship at -1005 the raw offset is 5, min()
    // makes it -1, and the ship is pushed back in with the full kEdgeForce.
    const float left = std::min(map.origin.x - position.x, -1.0f);
    const float right = std::max(map.origin.x + map.size.width - position.x, 1.0f);
    const float bottom = std::min(map.origin.y - position.y, -1.0f);
    const float top = std::max(map.origin.y + map.size.height - position.y, 1.0f);
    const engine::Vec2 edges[] = {engine::Vec2(left, 0), engine::Vec2(right, 0), engine::Vec2(0, bottom),
                                  engine::Vec2(0, top)};
    for (const engine::Vec2& e : edges) {
        const float m = e.length();
        if (m <= kEdgeDistance) {
            force -= (e / m) * (kEdgeForce / (m * m * m));
        }
    }
    return force;
}

// Common part of the visible and sonar repulsion. A distance of 1 or less switches the force off.
engine::Vec2 ShipBehavior::repulseFromShips(bool sonar, float distance, bool withTransports) const {
    engine::Vec2 force;
    ShipCache* registry = _scene ? _scene->shipCache : nullptr;
    if (distance <= 1.0f || !registry) {
        return force;
    }
    const int team = _ship->getTeam();
    const std::vector<int>& ids =
        sonar ? registry->getTeamContactSonarShips(team) : registry->getTeamContactVisibleShips(team);
    // Scaling by the cube makes the push exactly 1 at the given distance: with 1000, a threat at
    // 500 pushes with 8 and one at 2000 with 0.125. There is no cut-off, just a fast decline.
    const float scale = distance * distance * distance;
    for (int id : ids) {
        const Ship* threat = registry->getShipByID(id);
        // The lists hold ids, and an id may no longer resolve to a living ship.
        if (!threat || !threat->isAlive() || (!withTransports && threat->getShipClass() == SHIP_CLASS_APA)) {
            continue;
        }
        const engine::Vec2 offset = threat->getPosition() - _ship->getPosition();
        const float r = offset.length();
        if (r >= kMinForceDistance) {
            force -= offset / r * (scale / (r * r * r));
        }
    }
    return force;
}

// A transport is no threat to be kept away from.
engine::Vec2 ShipBehavior::calculateRepulseFromThreats(float distance) {
    return repulseFromShips(false, distance, false);
}

engine::Vec2 ShipBehavior::calculateRepulseFromSonarThreats(float distance) {
    return repulseFromShips(true, distance, true);
}

namespace {

// u x sqrt(D) / sqrt(r), nothing for a point on the ship's own place.
engine::Vec2 contactPull(const engine::Vec2& from, const engine::Vec2& to, float distance) {
    const engine::Vec2 offset = to - from;
    const float r = offset.length();
    if (r < ShipBehavior::kMinForceDistance) {
        return engine::Vec2();
    }
    // The pull is 1 at the given distance and fades slowly: with 400, a contact at 100 pulls with
    // 2 and one at 1600 with 0.5. Threat repulsion grows with the cube, so it wins close in while
    // the pull wins far out, and the ship settles at a standoff range.
    return offset / r * (std::sqrt(distance) / std::sqrt(r));
}

} // namespace

engine::Vec2 ShipBehavior::calculateAttractionVisibleContact(float distance) {
    engine::Vec2 force;
    ShipCache* registry = _scene ? _scene->shipCache : nullptr;
    if (distance <= 1.0f || !registry) {
        return force;
    }
    const int team = _ship->getTeam();
    for (int id : registry->getTeamContactVisibleShips(team)) {
        const Ship* contact = registry->getShipByID(id);
        if (contact && contact->isAlive()) {
            force += contactPull(_ship->getPosition(), contact->getPosition(), distance);
        }
    }
    // Radar echoes are bare positions, so there is no id to resolve and no alive check.
    for (const engine::Vec2& echo : registry->getTeamContactRadarPoints(team)) {
        force += contactPull(_ship->getPosition(), echo, distance);
    }
    return force;
}

engine::Vec2 ShipBehavior::calculateAttractionRadarContact(float distance) {
    engine::Vec2 force;
    ShipCache* registry = _scene ? _scene->shipCache : nullptr;
    if (distance <= 1.0f || !registry) {
        return force;
    }
    for (const engine::Vec2& echo : registry->getTeamContactRadarPoints(_ship->getTeam())) {
        force += contactPull(_ship->getPosition(), echo, distance);
    }
    return force;
}

engine::Vec2 ShipBehavior::calculateAttractionSonarContact(float distance) {
    engine::Vec2 force;
    ShipCache* registry = _scene ? _scene->shipCache : nullptr;
    if (distance <= 1.0f || !registry) {
        return force;
    }
    for (int id : registry->getTeamContactSonarShips(_ship->getTeam())) {
        const Ship* contact = registry->getShipByID(id);
        if (contact && contact->isAlive()) {
            force += contactPull(_ship->getPosition(), contact->getPosition(), distance);
        }
    }
    return force;
}

engine::Vec2 ShipBehavior::calculateAttractionFloatingBox(float distance) {
    ShipCache* registry = _scene ? _scene->shipCache : nullptr;
    if (distance <= 1.0f || !registry) {
        return engine::Vec2();
    }
    const BattleObject* box = registry->getClosestFloatingBox(_ship->getPosition(), kBoxMinDistance);
    if (!box) {
        return engine::Vec2();
    }
    const engine::Vec2 offset = toVec2(box->getWorldPosition()) - _ship->getPosition();
    const float r = offset.length();
    if (r < kMinForceDistance) {
        return engine::Vec2();
    }
    // Inverse square, stronger near the box than a contact pull: with distance 1000, a box at 500
    // pulls with 4, one at 2000 with 0.25.
    return offset / r * (distance * distance / (r * r));
}

// These getters feed the force functions in updateMoveWithPotential. Returning 1 or less from one
// turns its force off.
float ShipBehavior::getAttractionContactDistance() { return _ship->getViewDistance(); }

float ShipBehavior::getAttractionSonarDistance() { return _ship->getViewDistance(); }

float ShipBehavior::getAttractionRadarDistance() { return _ship->getRadarRange(); }

float ShipBehavior::getAttractionFloatingBoxDistance() { return kBoxAttractionDistance; }

float ShipBehavior::getRepulseContactThreatsDistance() {
    // A larger _distanceFactor widens the standoff from visible and sonar threats alike. As the
    // force uses the cube, doubling the factor makes the push eight times stronger at the same
    // range.
    return _ship->getViewDistance() * kThreatFraction * _distanceFactor;
}

float ShipBehavior::getRepulseSonarThreatsDistance() {
    return _ship->getViewDistance() * kSonarThreatFraction * _distanceFactor;
}

// ---- Targets and weapons.

Ship* ShipBehavior::findEnemyShip(EWeaponClass weaponClass) {
    // A target set on the ship wins over the search and is returned whatever its class, so the
    // class filters below apply just to the fallback.
    Ship* target = _ship->getTargetShip();
    return target ? target : findClosestEnemyShip(weaponClass);
}

Ship* ShipBehavior::findClosestEnemyShip(EWeaponClass weaponClass) {
    ShipCache* registry = _scene ? _scene->shipCache : nullptr;
    if (!registry) {
        return nullptr;
    }
    // Built once: the behaviours ask every tick, and a tick allocates nothing.
    // Torpedoes run on the surface: every class that floats, no land unit.
    static const std::set<EShipClass> kFloating = {SHIP_CLASS_DD,         SHIP_CLASS_CL,         SHIP_CLASS_CA,
                                                   SHIP_CLASS_BB,         SHIP_CLASS_CV,         SHIP_CLASS_SS,
                                                   SHIP_CLASS_APA,        SHIP_CLASS_TORP,       SHIP_CLASS_DD_VARIANT,
                                                   SHIP_CLASS_CL_VARIANT, SHIP_CLASS_CA_VARIANT, SHIP_CLASS_BB_VARIANT,
                                                   SHIP_CLASS_CV_VARIANT, SHIP_CLASS_SS_VARIANT};
    // Hedgehogs look for submarines alone; weapon classes without a case take the closest enemy of
    // any kind.
    static const std::set<EShipClass> kSubmarines = {SHIP_CLASS_SS, SHIP_CLASS_SS_VARIANT};
    switch (weaponClass) {
    case WEAPON_CLASS_PRIMARY_TORPEDO:
    case WEAPON_CLASS_SECONDARY_TORPEDO:
    case WEAPON_CLASS_STERN_TORPEDO:
        return registry->findClosestEnemyShipByClasses(_ship, kFloating);
    case WEAPON_CLASS_HEDGEHOG:
        return registry->findClosestEnemyShipByClasses(_ship, kSubmarines);
    default:
        return registry->findClosestEnemyShip(_ship);
    }
}

void ShipBehavior::checkGuns(float /*dt*/) {
    ComponentFireControl* fireControl = _ship->getFireControl();
    if (!fireControl || !fireControl->hasTurretGroup(WEAPON_CLASS_PRIMARY_GUN)) {
        return;
    }
    const Ship* target = findEnemyShip(WEAPON_CLASS_PRIMARY_GUN);
    // -1 stands for no target. Guns drop a submerged ship, and the ship itself is never accepted
    // as its own target.
    const int id = (!target || target == _ship || target->isSubmerged()) ? -1 : target->getLocalID();
    // Written just on a change, so an unchanged target does not disturb the fire control each
    // tick.
    if (id != fireControl->getTargetShipID(WEAPON_CLASS_PRIMARY_GUN)) {
        fireControl->setTargetShipID(WEAPON_CLASS_PRIMARY_GUN, id);
    }
}

void ShipBehavior::updateAAW(float /*dt*/) {
    ComponentFireControl* fireControl = _ship->getFireControl();
    ShipCache* registry = _scene ? _scene->shipCache : nullptr;
    if (!fireControl || !registry || !fireControl->hasTurretGroup(WEAPON_CLASS_ANTI_AIR)) {
        return;
    }
    const Aircraft* aircraft = registry->findClosestEnemyAircraft(_ship);
    const Ship* enemy = registry->findClosestEnemyShip(_ship);
    bool on = false;
    if (aircraft) {
        // Anti-air mode goes on when there is no enemy ship or the aircraft is at least as near:
        // aircraft at 300 and ship at 500 give on, ship at 200 gives off. Aircraft height is
        // ignored.
        on = !enemy || toVec2(aircraft->getPosition()).distance(_ship->getPosition()) <=
                           enemy->getPosition().distance(_ship->getPosition());
    }
    fireControl->setAAWMode(on);
}

float ShipBehavior::getPrimaryGunRange() const {
    const ComponentFireControl* fireControl = _ship->getFireControl();
    return fireControl ? fireControl->getMaximumRange(WEAPON_CLASS_PRIMARY_GUN) : 0.0f;
}

Ship* ShipBehavior::findClosestEnemyOfClasses(const std::set<EShipClass>& classes) const {
    ShipCache* registry = _scene ? _scene->shipCache : nullptr;
    return registry ? registry->findClosestEnemyShipByClasses(_ship, classes) : nullptr;
}

void ShipBehavior::updateWeapons(float dt) {
    // The torpedo and hedgehog checks share _weaponTimer, so a shot by one also delays the other.
    checkGuns(dt);
    updateAAW(dt);
    checkTorpedos(dt);
    checkHedgeHog(dt);
}

bool ShipBehavior::fireFirstReady(EWeaponClass weaponClass) {
    ComponentFireControl* fireControl = _ship->getFireControl();
    if (!fireControl) {
        return false;
    }
    // Fires at most one turret per call, the first in group order that is loaded, enabled and
    // aimed, so a group shoots one after another.
    for (ComponentTurret* turret : fireControl->getTurretGroup(weaponClass)) {
        if (turret->isReloaded() && turret->isEnabled() && turret->isAimed()) {
            turret->setFire();
            return true;
        }
    }
    return false;
}

void ShipBehavior::checkTorpedos(float dt) {
    ComponentFireControl* fireControl = _ship->getFireControl();
    ShipCache* registry = _scene ? _scene->shipCache : nullptr;
    // The timer below does not run while torpedoes are held or the group is still reloading.
    if (!fireControl || !registry || !fireControl->hasTurretGroup(WEAPON_CLASS_SECONDARY_TORPEDO) ||
        fireControl->isHoldSecondaryTorpedoes() ||
        fireControl->getReadyReloadPercentToFire(WEAPON_CLASS_SECONDARY_TORPEDO) < 1.0f) {
        return;
    }
    _weaponTimer -= dt;
    if (_weaponTimer > 0.0f) {
        return;
    }
    const Ship* target = findEnemyShip(WEAPON_CLASS_SECONDARY_TORPEDO);
    if (!target || target == _ship) {
        return;
    }
    const float speed = fireControl->getMuzzleSpeed(WEAPON_CLASS_SECONDARY_TORPEDO);
    if (speed <= 0.0f) {
        return;
    }
    const SLeadingResult lead = ShipCache::getLeadingTargetPoint(_ship->getPosition(), speed, target, 0.0f);
    // Longest running time, range over speed: 5000 at speed 50 gives 100 seconds. A lead time
    // beyond that means the torpedo would run out before the meeting point.
    const float maxTime = fireControl->getMaximumRange(WEAPON_CLASS_SECONDARY_TORPEDO) / speed;
    if (lead.time <= 0.0f || lead.time > maxTime) {
        return;
    }
    // Aiming comes before the friendly check, so the tubes keep training while fire is held.
    fireControl->setTargetPoint(WEAPON_CLASS_SECONDARY_TORPEDO, lead.point, false);
    const engine::Vec2 offset = lead.point - _ship->getPosition();
    const float range = std::min(static_cast<float>(static_cast<int>(offset.length())), kFriendlySectorRange);
    // Returning without restarting the timer lets the next tick try again as soon as the sector is
    // clear.
    if (registry->isFriendlyShipInSector(_ship, offset.getNormalized(), range, kFriendlySectorDegrees)) {
        return;
    }
    fireFirstReady(WEAPON_CLASS_SECONDARY_TORPEDO);
    _weaponTimer = kSecondaryWeaponSeconds;
}

void ShipBehavior::checkHedgeHog(float dt) {
    ComponentFireControl* fireControl = _ship->getFireControl();
    if (!fireControl || !fireControl->hasTurretGroup(WEAPON_CLASS_HEDGEHOG)) {
        return;
    }
    const Ship* target = findEnemyShip(WEAPON_CLASS_HEDGEHOG);
    if (!target || target == _ship) {
        return;
    }
    // Aimed ahead of the timer check, so the launchers follow the target between shots.
    fireControl->setTargetPoint(WEAPON_CLASS_HEDGEHOG, target->getPosition(), false);
    _weaponTimer -= dt;
    if (_weaponTimer > 0.0f) {
        return;
    }
    // Fires just at periscope depth. The timer restarts either way, so a target in another state
    // is looked at again after the full pause.
    if (target->getSubState() == SUBMARINE_PERISCOPE) {
        fireFirstReady(WEAPON_CLASS_HEDGEHOG);
    }
    _weaponTimer = kSecondaryWeaponSeconds;
}

void ShipBehavior::updateTorpedoFront(float dt) {
    updateTorpedoLine(dt, WEAPON_CLASS_PRIMARY_TORPEDO, _frontTorpedoTimer, _frontScanTimer, kFrontTorpedoSeconds);
}

void ShipBehavior::updateTorpedoBack(float dt) {
    updateTorpedoLine(dt, WEAPON_CLASS_STERN_TORPEDO, _backTorpedoTimer, _backScanTimer, kBackTorpedoSeconds);
}

// Fires fixed tubes along their present direction instead of aiming them. The timers are
// references to the caller's own pair, which keeps bow and stern independent.
void ShipBehavior::updateTorpedoLine(float dt, EWeaponClass weaponClass, float& attemptTimer, float& scanTimer,
                                     float attemptSeconds) {
    attemptTimer -= dt;
    scanTimer -= dt;
    ComponentFireControl* fireControl = _ship->getFireControl();
    ShipCache* registry = _scene ? _scene->shipCache : nullptr;
    if (attemptTimer > 0.0f || scanTimer > 0.0f || !fireControl || !registry ||
        fireControl->getReadyReloadPercentToFire(weaponClass) < 1.0f) {
        return;
    }
    const std::vector<ComponentTurret*>& group = fireControl->getTurretGroup(weaponClass);
    if (group.empty()) {
        return;
    }
    const ComponentTurret* first = group.front();
    const float speed = first->getMuzzleSpeed();
    // Limits how often the hit search runs; it is set before the outcome is known, so a miss also
    // waits for the next scan.
    scanTimer = kTorpedoScanSeconds;
    if (speed <= 0.0f) {
        return;
    }
    // Asks which ship a torpedo launched now from the first tube would strike. Finding none, or
    // one of the own team, holds fire, and attemptTimer stays expired so the next scan can shoot.
    const Ship* hit = registry->getHitShipForTorpedoFire(first->getWorldPosition(), first->getWorldDirection(), speed,
                                                         first->getMaximumRange() / speed, _ship->getLocalID());
    if (!hit || hit->getTeam() == _ship->getTeam()) {
        return;
    }
    for (ComponentTurret* turret : group) {
        // One loaded tube fires per attempt, with no aimed check because the direction was tested
        // above. The longer pause starts after this.
        if (turret->isReloaded()) {
            turret->makeFireDirectly();
            break;
        }
    }
    attemptTimer = attemptSeconds;
}
