#include "battle/world/Ship.h"

#include <cmath>
#include <new>

namespace {

float wrapDegrees(float degrees) {
    float wrapped = std::fmod(degrees, 360.0f);
    if (wrapped < 0.0f) {
        wrapped += 360.0f;
    }
    return wrapped >= 360.0f ? 0.0f : wrapped;
}

} // namespace

Ship* Ship::create(BattleScene* scene, int trvq, int dbID, int localID, int team, const std::string& name,
                   const std::string& playerName, const InitData& initData) {
    auto* ship = new (std::nothrow) Ship();
    if (!ship) {
        return nullptr;
    }
    ship->_scene = scene;
    ship->_trvq = trvq;
    ship->_dbID = dbID;
    ship->_localID = localID;
    ship->_team = team;
    ship->_name = name;
    ship->_playerName = playerName;
    ship->_initData = initData;
    return ship;
}

std::string Ship::classToAbbr(EShipClass shipClass) { return shipClassAbbreviation(shipClass); }

void Ship::setAngle(float degrees) { _angle = wrapDegrees(degrees); }

void Ship::setDesiredAngle(float degrees) { _desiredAngle = wrapDegrees(degrees); }

void Ship::addBullet(int damage, int critical, int shooterID, int weaponClass, const engine::Vec3& position,
                     float /*delay*/) {
    _hits.push_back(Hit{damage, critical, shooterID, weaponClass, position});
}

void Ship::updateEvasion(float /*dt*/) {
    if (_pendingEvasionTurn != 0.0f) {
        setDesiredAngle(_desiredAngle + _pendingEvasionTurn);
    }
}

void Ship::createBehavior() { ++_behaviorRequests; }

void Ship::createBehavior(const std::vector<engine::Vec2>& points) {
    ++_behaviorRequests;
    _behaviorPoints = points;
}

// The first point of the segment inside the hull circle, in the sea plane.
bool Ship::isIntersect(engine::Vec3& hitPoint, const engine::Vec3& from, const engine::Vec3& to) const {
    const engine::Vec2 start(from.x, from.y);
    const engine::Vec2 d = engine::Vec2(to.x, to.y) - start;
    const engine::Vec2 f = start - _position;
    const float a = d.dot(d);
    const float c = f.dot(f) - kStandInHullRadius * kStandInHullRadius;
    if (c <= 0.0f) {
        hitPoint = from;
        return true;
    }
    if (a <= 0.0f) {
        return false;
    }
    const float b = 2.0f * f.dot(d);
    const float discriminant = b * b - 4.0f * a * c;
    if (discriminant < 0.0f) {
        return false;
    }
    const float t = (-b - std::sqrt(discriminant)) / (2.0f * a);
    if (t < 0.0f || t > 1.0f) {
        return false;
    }
    hitPoint = from + (to - from) * t;
    return true;
}
