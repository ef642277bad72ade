/*
 * Flies a gun shell along a table of path points and turns its impact into damage, a mine, a blast
 * and a sound. startZarezaduv fills the table, updateBulletType reads the position for the current
 * flight time, and checkForCollision tests the step from _previousPosition to _position, first
 * against ships and then against the surface. Both tests move _position to the impact point before
 * they call blast, which adds the sound of the calibre band. Because shells are pooled,
 * startZarezaduv has to reset what the last flight left behind.
 */
#include "battle/scene/BulletZarezaduv.h"

#include "battle/scene/BattleScene.h"
#include "battle/scene/BulletCache.h"
#include "battle/view/GameCamera.h"
#include "battle/world/Ship.h"
#include "battle/world/ShipCache.h"
#include "engine/Random.h"
#include "engine/Sprite.h"
#include "foundation/AudioManager.h"
#include "foundation/Zarezaduv.h"

#include <cmath>
#include <new>

namespace {
constexpr const char* kShellSprite = "bullets/gun_small.png";
constexpr int kShellSpriteZ = 100;
constexpr float kRadiansToDegrees = 57.29577951308232f;

// EBlastType values a shell shows.
constexpr int kBlastLand = 7;
constexpr int kBlastShip = 8;
// The same value getWaterSplash gives for calibres 1500 to 1799, so laying a mine also plays a
// water hit sound, in the band of the shell's own calibre.
constexpr int kSplashMineLaying = 13;

// The calibre bands of the impact sounds, "01" to "05".
const char* soundBand(int calibre) {
    if (calibre < 600) {
        return "01";
    }
    if (calibre < 1000) {
        return "02";
    }
    if (calibre < 1500) {
        return "03";
    }
    return calibre < 1800 ? "04" : "05";
}
} // namespace

BulletZarezaduv* BulletZarezaduv::create(BattleScene* scene) {
    // The nothrow form gives null instead of throwing, so a failed allocation and a failed init
    // both end in the delete below, which does nothing on null.
    auto* shell = new (std::nothrow) BulletZarezaduv(scene);
    if (shell && shell->init()) {
        shell->autorelease();
        return shell;
    }
    delete shell;
    return nullptr;
}

void BulletZarezaduv::startZarezaduv(const engine::Vec3& position, const engine::Vec2& direction, float speed,
                                     float pitch, int calibre, float mass, int shellType, float damage, int team,
                                     int shipID) {
    startAt(position, damage, team, shipID);
    _calibre = calibre;
    _shellType = shellType;
    _lifeTime = kLifeTime;
    _direction = direction;
    _speed = speed;
    startTraceTrail();
    // The returned count, not the size of _points, bounds the later lookups.
    _pointCount = Zarezaduv::getZarezaduvPath(_points, pitch, speed, static_cast<float>(calibre), mass, position.z);
    // Drops the sprite of the previous flight; a small shell reusing this object would otherwise
    // keep it.
    setSprite(nullptr);
    if (_calibre >= kSpriteCalibre) {
        if (engine::Sprite* sprite = engine::Sprite::create(kShellSprite)) {
            setSprite(sprite);
            // Hidden until updateScreenPosition shows it, as it has no screen position or rotation
            // yet.
            sprite->setVisible(false);
            if (_scene) {
                _scene->addToWorld2d(sprite, kShellSpriteZ);
            }
        }
    }
}

engine::Vec3 BulletZarezaduv::getPathPosition(const std::vector<SZarezaduvPoint>& points, int count, float time,
                                              const engine::Vec3& start, const engine::Vec2& direction, bool& atEnd) {
    // At 20 points a second, time 0.53 gives i = 10 and f = 0.6 below. With path distances 190 and
    // 209 at points 10 and 11, that is 10 and 11 world units, so the shell is 10.6 units from the
    // start.
    const int i = static_cast<int>(time * kPointsPerSecond);
    float distance = 0.0f;
    float height = 0.0f;
    // Interpolation needs point i + 1 as well, so a path of 40 points ends at i = 39, from 1.95
    // seconds on. With a count of zero, distance and height stay 0.
    atEnd = i + 1 >= count;
    if (!atEnd) {
        const SZarezaduvPoint& a = points[static_cast<size_t>(i)];
        const SZarezaduvPoint& b = points[static_cast<size_t>(i + 1)];
        const float f = (time - static_cast<float>(i) / kPointsPerSecond) * kPointsPerSecond;
        distance = a.distance / kPathUnits + (b.distance / kPathUnits - a.distance / kPathUnits) * f;
        height = a.height / kPathUnits + (b.height / kPathUnits - a.height / kPathUnits) * f;
    } else if (count > 0) {
        distance = points[static_cast<size_t>(count - 1)].distance / kPathUnits;
        height = points[static_cast<size_t>(count - 1)].height / kPathUnits;
    }
    // The height is taken as it stands in the path; only x and y are offset from the start.
    return engine::Vec3(start.x + direction.x * distance, start.y + direction.y * distance, height);
}

void BulletZarezaduv::updateBulletType(float /*dt*/) {
    if (_pointCount <= 0) {
        return;
    }
    bool atEnd = false;
    const engine::Vec3 next = getPathPosition(_points, _pointCount, _time, _startPosition, _direction, atEnd);
    // The displacement of this step, not a speed per second; updateScreenPosition only needs its
    // direction. It must be taken before _position is overwritten.
    _velocity = next - _position;
    _position = next;
}

// Ships go first because isCollideSurface moves _position down to the surface. The short circuit
// also keeps a shell that met a ship from blasting on the water too.
bool BulletZarezaduv::checkForCollision() { return isCollideShip() || isCollideSurface(); }

bool BulletZarezaduv::isCollideShip() {
    if (_position.z > kShipHitHeight || !_scene || !_scene->shipCache) {
        return false;
    }
    engine::Vec3 hitPoint;
    // Both ends of the step are passed, so a fast shell is not tested at its end point alone.
    Ship* ship = _scene->shipCache->findShipCollisionByBullet(hitPoint, _previousPosition, _position, _shipID);
    if (!ship) {
        return false;
    }
    // Set before hitBullet and blast, so that both work from the point of contact and not from the
    // end of the step.
    _position = hitPoint;
    updateScreenPosition();
    // A ship of the shooter's own team stops the shell unharmed.
    if (ship->getTeam() != _team) {
        ship->hitBullet(this);
        blast(_position, kBlastShip);
    }
    return true;
}

bool BulletZarezaduv::isCollideSurface() {
    if (_position.z > 0.0f) {
        return false;
    }
    const float drop = _previousPosition.z - _position.z;
    // The share of the step flown before reaching height 0: from 6 down to -2 the drop is 8 and t
    // is 0.75. A level step has no drop, and t = 0 avoids dividing by zero.
    const float t = drop != 0.0f ? _previousPosition.z / drop : 0.0f;
    const engine::Vec3 point(_previousPosition.x + (_position.x - _previousPosition.x) * t,
                             _previousPosition.y + (_position.y - _previousPosition.y) * t, 0.0f);
    _position = point;
    if (_scene && _scene->getCollision(engine::Vec2(point.x, point.y))) {
        blast(point, kBlastLand);
        return true;
    }
    // Without a pool the splash still shows, but no mine or depth charge is made.
    BulletCache* pool = _scene ? _scene->bulletCache : nullptr;
    if (_shellType == kShellMine || _shellType == kShellDepthCharge) {
        blast(point, kSplashMineLaying);
        if (pool) {
            pool->createMineGrenade(point, _damage, _team, _shipID, _shellType == kShellDepthCharge);
        }
    } else {
        blast(point, getWaterSplash(_calibre));
    }
    return true;
}

// Bounds are exclusive at the top, as in soundBand: 999 gives 9, 1000 gives 11.
int BulletZarezaduv::getWaterSplash(int calibre) {
    if (calibre < 1000) {
        return 9;
    }
    if (calibre < 1500) {
        return 11;
    }
    return calibre < 1800 ? 13 : 16;
}

void BulletZarezaduv::blast(const engine::Vec3& position, int type) {
    Bullet::blast(position, type);
    std::string file;
    if (type == 9 || type == 11 || type == 13 || type == 15) {
        file = getGunSoundHitWater();
    } else if (type == kBlastLand) {
        file = getGunSoundHitLand();
    } else if (type == kBlastShip) {
        file = getGunSoundHitShip();
    }
    if (!file.empty()) {
        AudioManager::getInstance()->playSound3D(file, engine::Vec2(position.x, position.y));
    }
}

std::string BulletZarezaduv::getGunSoundHitWater(int calibre) {
    return std::string("sounds/gun_hit_water/OMSE_006_") + soundBand(calibre) + ".ogg";
}

std::string BulletZarezaduv::getGunSoundHitLand(int calibre) {
    return std::string("sounds/gun_hit_land/OMSE_005_") + soundBand(calibre) + ".ogg";
}

// Calibre 1200 with pick 0.7 gives OMSE_002_03.ogg; a pick of exactly 0.5 falls to OMSE_003_.
std::string BulletZarezaduv::getGunSoundHitShip(int calibre, float pick) {
    return std::string("sounds/gun_hit_ship/") + (pick > 0.5f ? "OMSE_002_" : "OMSE_003_") + soundBand(calibre) +
           ".ogg";
}

std::string BulletZarezaduv::getGunSoundHitShip() const {
    return getGunSoundHitShip(_calibre, engine::Random::presentation().nextFloat01());
}

void BulletZarezaduv::updateScreenPosition() {
    Bullet::updateScreenPosition();
    if (_sprite) {
        _sprite->setVisible(true);
        if (_scene && _scene->camera) {
            // Subtracting the projected origin removes the camera's own offset and leaves a pure
            // screen direction. A direction of (1, 0) turns the sprite to 180 degrees, (0, 1) to
            // 90.
            const engine::Vec2 screen =
                _scene->camera->worldToIsometry(_velocity) - _scene->camera->worldToIsometry(engine::Vec3());
            _sprite->setRotation(180.0f - std::atan2(screen.y, screen.x) * kRadiansToDegrees);
        }
    }
}
