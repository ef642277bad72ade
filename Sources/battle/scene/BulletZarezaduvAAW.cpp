/*
 * Flies a flak shell along its path points and bursts it among planes. startZarezaduv stores the
 * fuse height and two squared radii, updateBulletType moves the shell and records the end of the
 * path, and checkForCollision decides on the burst from these. The path lookup is shared with
 * BulletZarezaduv, so both kinds of shell use the same time and distance scale.
 */
#include "battle/scene/BulletZarezaduvAAW.h"

#include "battle/scene/Aircraft.h"
#include "battle/scene/BattleScene.h"
#include "battle/scene/BulletZarezaduv.h"
#include "battle/world/ShipCache.h"
#include "foundation/KVLog.h"
#include "foundation/Zarezaduv.h"

#include <cmath>
#include <new>

namespace {
constexpr int kBlastFlak = 17;

// Left squared, so that comparing with a squared radius needs no root.
float distanceSq(const engine::Vec3& a, const engine::Vec3& b) {
    const engine::Vec3 d = a - b;
    return d.x * d.x + d.y * d.y + d.z * d.z;
}
} // namespace

BulletZarezaduvAAW* BulletZarezaduvAAW::create(BattleScene* scene) {
    auto* shell = new (std::nothrow) BulletZarezaduvAAW(scene);
    if (shell && shell->init()) {
        shell->autorelease();
        return shell;
    }
    delete shell;
    return nullptr;
}

void BulletZarezaduvAAW::startZarezaduv(const engine::Vec3& position, const engine::Vec2& direction, float speed,
                                        float pitch, int calibre, float mass, int team, int shipID, int damage,
                                        int aaHeight, int hitRadius) {
    startAt(position, static_cast<float>(damage), team, shipID);
    _shellType = kShellFlak;
    _calibre = calibre;
    _aaHeight = aaHeight;
    _lifeTime = BulletZarezaduv::kLifeTime;
    // A pooled shell still carries the flag of its last flight and would burst on its first check.
    _pathEnded = false;
    _direction = direction;
    _speed = speed;
    startTraceTrail();
    const float radiusSq = static_cast<float>(hitRadius) * static_cast<float>(hitRadius);
    _hitRadiusSq = radiusSq;
    // A quarter of the square is half the radius: hitRadius 40 gives 1600 and 400, so a plane
    // nearer than 20 sets the shell off and planes nearer than 40 are hit.
    _proximityRadiusSq = radiusSq * 0.25f;
    Zarezaduv::getZarezaduvPathAAW(_points, pitch, speed, static_cast<float>(calibre), mass,
                                   static_cast<float>(aaHeight));
}

void BulletZarezaduvAAW::updateBulletType(float /*dt*/) {
    bool atEnd = false;
    // An empty path reports its end at once, so the shell bursts at the next collision check
    // instead of flying on.
    const engine::Vec3 next = BulletZarezaduv::getPathPosition(_points, static_cast<int>(_points.size()), _time,
                                                               _startPosition, _direction, atEnd);
    _pathEnded = _pathEnded || atEnd;
    _velocity = next - _position;
    _position = next;
}

bool BulletZarezaduvAAW::checkForCollision() {
    // The shell flies on only if all three conditions hold. Reaching the fuse height skips the
    // plane search.
    if (_position.z < static_cast<float>(_aaHeight) && !checkAircraftProximity() && !_pathEnded) {
        return false;
    }
    updateScreenPosition();
    hitAircrafts();
    blast(_position, kBlastFlak);
    return true;
}

bool BulletZarezaduvAAW::checkAircraftProximity() const {
    if (!_scene || !_scene->shipCache) {
        return false;
    }
    for (const Aircraft* aircraft : _scene->shipCache->getAircrafts()) {
        // Planes on deck neither trigger the shell here nor take damage in hitAircrafts; both use
        // the same state limit.
        if (aircraft->getState() < kAirborneState) {
            continue;
        }
        const float d = distanceSq(aircraft->getPosition(), _position);
        if (d < _proximityRadiusSq) {
            // The root is taken just for the log.
            KVLog("blast aircraft [%d]", static_cast<int>(std::sqrt(d)));
            return true;
        }
    }
    return false;
}

void BulletZarezaduvAAW::hitAircrafts() {
    if (!_scene || !_scene->shipCache) {
        return;
    }
    // Runs through the whole list without stopping at the first hit. The plane that triggered the
    // burst is included, since the trigger radius is the smaller one.
    for (Aircraft* aircraft : _scene->shipCache->getAircrafts()) {
        if (aircraft->getState() >= kAirborneState && distanceSq(aircraft->getPosition(), _position) < _hitRadiusSq) {
            aircraft->hitByFlakGun(_damage, _shipID);
        }
    }
}

void BulletZarezaduvAAW::updateScreenPosition() { Bullet::updateScreenPosition(); }
