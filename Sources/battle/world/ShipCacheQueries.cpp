// The registry's geometric questions: nearest enemies, touches, collisions of
// projectiles with hulls and where to aim at a moving ship. Ships are visited in
// the registry's order, so the first hit of a collision query is deterministic.
#include "battle/world/ShipCache.h"

#include "battle/scene/Aircraft.h"
#include "battle/world/BattleObject.h"
#include "foundation/Zarezaduv.h"

#include <algorithm>
#include <cfloat>
#include <cmath>

namespace {

constexpr float kDegreesToRadians = 3.14159265358979f / 180.0f;
constexpr float kRadiansToDegrees = 180.0f / 3.14159265358979f;
// Planes in the air: flying, returning, landing and attacking.
constexpr int kFirstFlyingState = 4;
constexpr int kLastFlyingState = 9;
// Transports and heavy bombers are not worth a ship's anti-air search.
constexpr int kTypeTransport = 4;
constexpr int kTypeHeavyBomber = 5;
// Destroyers and light cruisers are light enough for a mine to reach twice as far.
constexpr float kLightHullMineFactor = 2.0f;

engine::Vec2 flat(const engine::Vec3& point) { return engine::Vec2(point.x, point.y); }

// The squared distance spares a square root in the searches below, so what it is compared with
// must be squared too: the view limit, the box minimum and the hull reach all are.
float distanceSq(const engine::Vec2& a, const engine::Vec2& b) {
    const float dx = a.x - b.x;
    const float dy = a.y - b.y;
    return dx * dx + dy * dy;
}

float dot(const engine::Vec2& a, const engine::Vec2& b) { return a.x * b.x + a.y * b.y; }

float length(const engine::Vec2& v) { return std::sqrt(dot(v, v)); }

// Counter-clockwise by `radians`.
engine::Vec2 rotated(const engine::Vec2& v, float radians) {
    const float c = std::cos(radians);
    const float s = std::sin(radians);
    return engine::Vec2(v.x * c - v.y * s, v.x * s + v.y * c);
}

// The point in the frame of something at `center` heading `heading` degrees: +y
// along the heading, +x to the side.
engine::Vec2 toFrame(const engine::Vec2& center, float heading, const engine::Vec2& point) {
    // Turning the offset back by the heading puts the object's axis on +y, so a turned hull can be
    // tested as an upright rectangle. At heading 90, a point 10 units towards -x from the centre
    // becomes (0, 10), straight ahead.
    return rotated(point - center, -heading * kDegreesToRadians);
}

// Not deep: on the surface or at periscope depth (surface ships count as surfaced).
bool isAtMostPeriscope(const Ship* ship) { return !ship->isSubmarine() || ship->getSubState() <= SUBMARINE_PERISCOPE; }

} // namespace

// ---- Target searches.

Ship* ShipCache::findClosestEnemyShip(const Ship* ship) const {
    return findClosestEnemyShipWithCondition(ship, ShipCondition());
}

Ship* ShipCache::findClosestEnemyShipForGuns(const Ship* ship) const {
    return findClosestEnemyShipWithCondition(
        ship, [](const Ship* candidate) { return !candidate->isSubmerged() && !candidate->isInSmoke(); });
}

// The set is captured by reference, which holds because the condition is used only during this
// call. An empty set matches no ship and gives null.
Ship* ShipCache::findClosestEnemyShipByClasses(const Ship* ship, const std::set<EShipClass>& classes) const {
    return findClosestEnemyShipWithCondition(
        ship, [&classes](const Ship* candidate) { return classes.count(candidate->getShipClass()) > 0; });
}

// No range limit applies here: the team's sight and sonar lists decide who is a candidate, so a
// ship may get a target that another member of its team has found. Among equal distances the
// earlier ship in the registry stays. With squared distances 900, 400 and 400, all seen, the first
// is taken, the second replaces it and the third is passed over.
Ship* ShipCache::findClosestEnemyShipWithCondition(const Ship* ship, const ShipCondition& condition) const {
    if (!ship || !ship->isAlive() || ship->isInSmoke()) {
        return nullptr;
    }
    const int team = ship->getTeam();
    Ship* chosen = nullptr;
    float chosenSq = 0.0f;
    for (Ship* candidate : _ships) {
        // The condition is tested for being set before it is called, because calling an empty
        // std::function throws.
        if (candidate->getTeam() == team || (condition && !condition(candidate))) {
            continue;
        }
        const float sq = distanceSq(candidate->getPosition(), ship->getPosition());
        // A choice sitting exactly on the searcher is given up for any other. Whether
        // the team sees the candidate is asked last, and only of one that would be
        // chosen: the answer is dearer than the distance and changes nothing else.
        if (chosen && sq >= chosenSq && chosenSq != 0.0f) {
            continue;
        }
        const int id = candidate->getLocalID();
        if (isShipVisibleForTeam(team, id) || isShipVisibleSonarForTeam(team, id)) {
            chosen = candidate;
            chosenSq = sq;
        }
    }
    return chosen;
}

Aircraft* ShipCache::findClosestEnemyAircraft(const Ship* ship) const {
    if (!ship || !ship->isAlive() || ship->isInSmoke()) {
        return nullptr;
    }
    // The limit starts as the squared view distance and shrinks to each plane taken, so one
    // comparison serves as both range check and nearest check. With a view of 500 it starts at
    // 250000, and a plane at 300 lowers it to 90000. The comparison is strict: a plane exactly at
    // the view distance is not found.
    float limit = ship->getCurrentViewDistance() * ship->getCurrentViewDistance();
    Aircraft* result = nullptr;
    for (Aircraft* plane : _aircraft) {
        const int state = plane->getState();
        if (state < kFirstFlyingState || state > kLastFlyingState || plane->getTeam() == ship->getTeam() ||
            plane->getType() == kTypeTransport || plane->getType() == kTypeHeavyBomber) {
            continue;
        }
        // The plane's height is dropped, so this is the distance over the map.
        const float sq = distanceSq(flat(plane->getPosition()), ship->getPosition());
        if (sq < limit) {
            limit = sq;
            result = plane;
        }
    }
    return result;
}

BattleObject* ShipCache::getClosestFloatingBox(const engine::Vec2& point, float minDistance) const {
    const float minSq = minDistance * minDistance;
    float best = FLT_MAX;
    BattleObject* result = nullptr;
    for (BattleObject* box : _floatingBoxes) {
        const float sq = distanceSq(flat(box->getWorldPosition()), point);
        // A box exactly at the minimum distance still counts, and a minimum of 0 admits a box on
        // the point itself.
        if (sq >= minSq && sq < best) {
            best = sq;
            result = box;
        }
    }
    return result;
}

// The first living ship in registry order that is near enough settles the answer, not the nearest
// one. Whether the player's team sees or hears it is asked afterwards, so an unseen ship gives -1
// and the search does not go on to another.
int ShipCache::findShipByTouch(const engine::Vec2& point) const {
    const Ship* touched = nullptr;
    for (const Ship* ship : _ships) {
        if (!ship->isAlive()) {
            continue;
        }
        const engine::Vec2 half = ship->getDirection() * (ship->getLength() / 2.0f);
        // The reach is measured from the keel line, not from the ship's centre: a breadth of 20
        // gives 2 * 20 + 10 = 50 units around the whole keel.
        const float reach = 2.0f * ship->getBreadth() + kTouchMargin;
        if (distancePointToSegment(point, ship->getPosition() - half, ship->getPosition() + half) < reach) {
            touched = ship;
            break;
        }
    }
    if (!touched) {
        return -1;
    }
    const int id = touched->getLocalID();
    return isShipVisibleForPlayerTeam(id) || isShipVisibleSonarForPlayerTeam(id) ? id : -1;
}

// No box is reported as 0, unlike findShipByTouch, which reports no ship as -1.
int ShipCache::findFloatingBoxByTouch(const engine::Vec2& point) const {
    for (const BattleObject* box : _floatingBoxes) {
        if (box->isEnabled() &&
            distanceSq(flat(box->getWorldPosition()), point) < kBoxTouchDistance * kBoxTouchDistance) {
            return box->getID();
        }
    }
    return 0;
}

// `direction` must have length 1, because its dot product with the unit vector to the other ship
// is taken as a cosine. `sectorAngle` is the full width in degrees: 30 accepts friends up to 15
// degrees to either side.
bool ShipCache::isFriendlyShipInSector(const Ship* ship, const engine::Vec2& direction, float range,
                                       float sectorAngle) const {
    if (!ship) {
        return false;
    }
    for (const Ship* other : _ships) {
        if (other == ship || !other->isAlive() || other->getTeam() != ship->getTeam()) {
            continue;
        }
        const engine::Vec2 towards = other->getPosition() - ship->getPosition();
        if (dot(towards, towards) > range * range) {
            continue;
        }
        const float distance = length(towards);
        const engine::Vec2 unit = distance > 0.0f ? towards * (1.0f / distance) : engine::Vec2();
        // Rounding can push the dot product of two unit vectors just past 1, where acos gives NaN.
        // NaN fails the comparison below, so without the clamp a friend straight ahead could be
        // missed.
        const float angle = std::acos(std::clamp(dot(direction, unit), -1.0f, 1.0f)) * kRadiansToDegrees;
        if (angle <= sectorAngle / 2.0f) {
            return true;
        }
    }
    return false;
}

// ---- Collisions.

namespace {

// A template, so that the registry's list and a caller's vector go through the same rules. The
// ship returned is the first in the container's order, not the one nearest to `from`, and
// `hitPoint` is to be used only when a ship is returned.
template <typename Ships>
Ship* firstShipHitByBullet(engine::Vec3& hitPoint, const engine::Vec3& from, const engine::Vec3& to, int shooterID,
                           const Ships& ships) {
    for (Ship* ship : ships) {
        if (ship->isAlive() && ship->getLocalID() != shooterID && !ship->isSubmerged() &&
            ship->isIntersect(hitPoint, from, to)) {
            return ship;
        }
    }
    return nullptr;
}

} // namespace

Ship* ShipCache::findShipCollisionByBullet(engine::Vec3& hitPoint, const engine::Vec3& from, const engine::Vec3& to,
                                           int shooterID) const {
    return firstShipHitByBullet(hitPoint, from, to, shooterID, _ships);
}

// Meant to work with a list such as gatherShipsNear fills. That one filters by distance alone, so
// the tests for living, surfaced and not the shooter are still made here for each segment.
Ship* ShipCache::findShipCollisionByBullet(engine::Vec3& hitPoint, const engine::Vec3& from, const engine::Vec3& to,
                                           int shooterID, const std::vector<Ship*>& ships) {
    return firstShipHitByBullet(hitPoint, from, to, shooterID, ships);
}

// `out` is not emptied first, so a caller that reuses the vector must clear it. Sunk and submerged
// ships are gathered as well.
void ShipCache::gatherShipsNear(const engine::Vec2& center, float distance, std::vector<Ship*>& out) const {
    for (Ship* ship : _ships) {
        // Adding the hull's reach keeps a ship whose centre is too far but whose hull is not. With
        // a distance of 100 and a hull reach of 60, a centre 160 away is still taken.
        const float reach = distance + ship->getHullReach();
        if (distanceSq(ship->getPosition(), center) <= reach * reach) {
            out.push_back(ship);
        }
    }
}

// There is no team argument: ships of the shooter's own side are hit like any other, and only the
// shooter itself is left out.
Ship* ShipCache::findShipCollisionByTorpedo(engine::Vec3& hitPoint, const engine::Vec3& from, const engine::Vec3& to,
                                            int shooterID) const {
    for (Ship* ship : _ships) {
        if (ship->isAlive() && ship->getLocalID() != shooterID && isAtMostPeriscope(ship) &&
            ship->isIntersect(hitPoint, from, to)) {
            return ship;
        }
    }
    return nullptr;
}

Ship* ShipCache::findShipCollisionByMine(const engine::Vec2& point, float radius, int team) const {
    for (Ship* ship : _ships) {
        if (!ship->isAlive() || ship->getTeam() == team || !isAtMostPeriscope(ship)) {
            continue;
        }
        const EShipClass basic = ship->getBasicClass();
        // The basic class decides here, not the ship class that findClosestEnemyShipByClasses
        // compares.
        const float breadthFactor = basic == SHIP_CLASS_DD || basic == SHIP_CLASS_CL ? kLightHullMineFactor : 1.0f;
        if (ship->isIntersectCircle(point, radius, breadthFactor, 1.0f)) {
            return ship;
        }
    }
    return nullptr;
}

// `team` is the side that is spared. The rules are those of the mine without the widened light
// hulls.
Ship* ShipCache::findShipCollisionByCircle(const engine::Vec2& point, float radius, int team) const {
    for (Ship* ship : _ships) {
        if (ship->isAlive() && ship->getTeam() != team && isAtMostPeriscope(ship) &&
            ship->isIntersectCircle(point, radius, 1.0f, 1.0f)) {
            return ship;
        }
    }
    return nullptr;
}

// Here `team` names the side to be hit, the reverse of findShipCollisionByCircle. Depth is not
// tested, so submerged ships are returned too.
std::vector<Ship*> ShipCache::findAllShipsHitRadius(const engine::Vec2& center, float radius, int team) const {
    std::vector<Ship*> hits;
    for (Ship* ship : _ships) {
        if ((team < 0 || ship->getTeam() == team) && isShipInCircle(ship, center, radius)) {
            hits.push_back(ship);
        }
    }
    return hits;
}

bool ShipCache::isInsideShip2D(const engine::Vec2& point, int excludeID) const {
    return std::any_of(_ships.begin(), _ships.end(), [&point, excludeID](const Ship* ship) {
        return ship->isAlive() && ship->getLocalID() != excludeID && !ship->isSubmerged() && ship->isInsideBox2D(point);
    });
}

// The circle's centre is moved into the ship's frame, where the hull is a rectangle around the
// origin with its breadth along x and its length along y. A missing or sunk ship is never in the
// circle.
bool ShipCache::isShipInCircle(const Ship* ship, const engine::Vec2& center, float radius) const {
    return ship && ship->isAlive() &&
           isIntersectCircleAARect(toFrame(ship->getPosition(), ship->getAngle(), center), radius, ship->getLength(),
                                   ship->getBreadth());
}

// ---- Geometry.

bool ShipCache::isIntersectCircleAARect(const engine::Vec2& offset, float radius, float length, float breadth) {
    const float hx = breadth / 2.0f;
    const float hy = length / 2.0f;
    // The rectangle is symmetric about both axes, so absolute values reduce the test to one
    // quarter of it.
    const float dx = std::fabs(offset.x);
    const float dy = std::fabs(offset.y);
    if (dx > hx + radius || dy > hy + radius) {
        return false;
    }
    // The check above has already limited both distances, so a centre level with a side, or
    // inside, must touch.
    if (dx <= hx || dy <= hy) {
        return true;
    }
    // Only the corner remains. With length 100, breadth 20 and radius 10, an offset of (18, 58)
    // passes the outer check but lies 8 and 8 off the corner: 128 exceeds 100, so it misses.
    return (dx - hx) * (dx - hx) + (dy - hy) * (dy - hy) <= radius * radius;
}

float ShipCache::distancePointToSegment(const engine::Vec2& p, const engine::Vec2& a, const engine::Vec2& b) {
    const engine::Vec2 d = b - a;
    // `t` is the position along the segment multiplied by its squared length, so the end checks
    // need no division. For a = (0, 0), b = (10, 0) and p = (4, 3), t is 40 of 100, the nearest
    // point is (4, 0) and the distance 3. A segment of no length has t = 0 and returns at the
    // first check, before anything is divided.
    const float t = dot(d, p - a);
    const float lengthSq = dot(d, d);
    if (t <= 0.0f) {
        return length(p - a);
    }
    if (t >= lengthSq) {
        return length(p - b);
    }
    return length(p - (a + d * (t / lengthSq)));
}

bool ShipCache::isInsideBox2D(const engine::Vec2& center, float heading, const engine::Vec3& boxMin,
                              const engine::Vec3& boxMax, const engine::Vec2& point) {
    const engine::Vec2 q = toFrame(center, heading, point);
    // The bounds are strict, so a point on the edge is outside. The box is given relative to the
    // centre and need not be symmetric about it.
    return boxMin.x < q.x && q.x < boxMax.x && boxMin.y < q.y && q.y < boxMax.y;
}

// ---- Aiming.

SLeadingResult ShipCache::getLeadingTargetPoint(const engine::Vec2& from, float projectileSpeed, const Ship* target,
                                                float delay) {
    SLeadingResult result;
    if (!target) {
        return result;
    }
    const engine::Vec2 u = target->getDirection();
    const float v = target->getSpeed();
    // The target is first moved on to where it will be when the shot leaves; the rest is solved
    // from that place.
    const engine::Vec2 aimed = target->getPosition() + u * (v * delay);
    const engine::Vec2 d = aimed - from;
    const float distance = length(d);
    // Without a way or a speed there is no direction to fire in: the target's own
    // place, never a point made of a division by zero.
    if (distance <= 0.0f || !(projectileSpeed > 0.0f)) {
        result.point = target->getPosition();
        return result;
    }
    const float s = projectileSpeed;
    const engine::Vec2 n = d * (1.0f / distance);
    const float a = std::acos(std::clamp(dot(n, u), -1.0f, 1.0f));
    // The projectile must match the target's speed across the line of sight: s * sin(b) = v *
    // sin(a). A target crossing at 90 degrees with speed 10 against a projectile of 20 gives a
    // lead of 30 degrees. The clamp keeps asin from giving NaN when the target crosses faster than
    // the projectile can follow.
    const float b = std::asin(std::clamp(std::sin(a) * v / s, -1.0f, 1.0f));
    // The sign of the cross product tells to which side of the line of sight the target moves, and
    // the lead turns to that side.
    const float turn = n.x * u.y - n.y * u.x > 0.0f ? b : -b;
    const engine::Vec2 f = rotated(n, turn);
    // The projectile's velocity as seen from the target. In the example above, with the target 100
    // away, it is 17.3 along the line of sight, so they meet after about 5.8 seconds, some 58
    // units along the target's course.
    const engine::Vec2 w = f * s - u * v;
    float time = kNeverTime;
    if (std::fabs(w.x) > FLT_EPSILON || std::fabs(w.y) > FLT_EPSILON) {
        // Dividing by the larger component avoids the one that may be close to zero.
        time = std::fabs(w.x) > std::fabs(w.y) ? std::fabs(d.x / w.x) : std::fabs(d.y / w.y);
    }
    result.found = true;
    result.point = from + f * (s * time);
    // The time runs from the shot, so the delay is not part of it. It stays at kNeverTime when the
    // two move alike and the gap does not close.
    result.time = time;
    return result;
}

SLeadingResult ShipCache::getLeadingTargetPointGun(const engine::Vec2& from, int gunTRVQ, const Ship* target) {
    SLeadingResult result;
    if (!target || target->isSubmerged()) {
        return result;
    }
    const float distance = length(target->getPosition() - from);
    if (distance < 1.0f) {
        return result;
    }
    // The flight time is taken for the present distance and not refined for the distance to the
    // led point. At 8 seconds and a speed of 5, the aim lies 40 units ahead of the target. `found`
    // stays false even then.
    result.time = Zarezaduv::getInstance()->getTimeFromDistance(distance, gunTRVQ);
    result.point = target->getPosition() + target->getDirection() * (target->getSpeed() * result.time);
    return result;
}

// Crosses the torpedo's track with the line of the ship's course, then checks that the hull covers
// the crossing when the torpedo gets there. `direction` must have length 1, since `t` is used as a
// distance.
SLeadingResult ShipCache::getHitPointForTorpedo(const engine::Vec2& from, const engine::Vec2& direction, float speed,
                                                float maxTime, const Ship* ship) {
    SLeadingResult result;
    // A torpedo that does not run reaches nothing (and gives no time to divide by).
    if (!ship || !(speed > 0.0f)) {
        return result;
    }
    const engine::Vec2 p = ship->getPosition();
    const engine::Vec2 u = ship->getDirection();
    if (dot(p - from, direction) < 0.0f) {
        return result;
    }
    // Zero for parallel courses, which have no single crossing to divide for.
    const float denominator = direction.x * u.y - direction.y * u.x;
    if (denominator == 0.0f) {
        return result;
    }
    const engine::Vec2 toShip = p - from;
    // For a torpedo from (0, 0) towards (0, 1) and a ship at (-50, 200) heading (1, 0), this is
    // -200 / -1 = 200. At torpedo speed 20 that takes 10 seconds, and a ship of speed 5 is then at
    // (0, 200), right on the crossing.
    const float t = (toShip.x * u.y - toShip.y * u.x) / denominator;
    if (t < 0.0f) {
        return result;
    }
    const float time = t / speed;
    if (time > maxTime) {
        return result;
    }
    const engine::Vec2 hit = from + direction * t;
    // The ship is taken to hold its present course and speed until then.
    const engine::Vec2 shipThen = p + u * (ship->getSpeed() * time);
    if (isInsideBox2D(shipThen, ship->getAngle(), ship->getBoxMin(), ship->getBoxMax(), hit)) {
        result.found = true;
        result.point = hit;
        result.time = time;
    }
    return result;
}

// Asks getHitPointForTorpedo about each living ship of a real ship class that is not deep, and
// keeps the earliest hit, not the nearest ship.
Ship* ShipCache::getHitShipForTorpedoFire(const engine::Vec2& from, const engine::Vec2& direction, float speed,
                                          float maxTime, int shooterID) const {
    Ship* first = nullptr;
    float firstTime = 0.0f;
    for (Ship* ship : _ships) {
        if (ship->getLocalID() == shooterID || !ship->isAlive() || !Ship::isRealShipClass(ship->getShipClass()) ||
            ship->isDeep()) {
            continue;
        }
        const SLeadingResult hit = getHitPointForTorpedo(from, direction, speed, maxTime, ship);
        // On equal times the later ship in the list is taken.
        if (hit.found && (!first || hit.time <= firstTime)) {
            first = ship;
            firstTime = hit.time;
        }
    }
    return first;
}
