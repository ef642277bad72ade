/*
 * Moves a torpedo in a straight line and ends it on a ship, on land or at the end of its range.
 * Each step advances the position, and the collision check then sweeps the stretch just covered. A
 * torpedo of another team is also tested for visibility at random intervals. The wake is a
 * BulletPath attached at the start, in place of a sprite.
 */
#include "battle/scene/BulletTorpedo.h"

#include "battle/scene/BattleScene.h"
#include "battle/scene/BulletPath.h"
#include "battle/world/Ship.h"
#include "battle/world/ShipCache.h"
#include "engine/Random.h"
#include "foundation/AudioManager.h"
#include "foundation/KVLog.h"

#include <new>

namespace {
// Also used when the torpedo runs onto land.
constexpr int kBlastRunOut = 3;
constexpr int kBlastShip = 8;
constexpr float kShipHitHeight = 20.0f;
// Wakes lie under the bullets in the 2D world.
constexpr int kWakeZ = 98;
constexpr const char* kSoundHitShip = "sounds/torpedo_hit_ship/OMSE_011_01.ogg";
constexpr const char* kSoundRunOut = "sounds/torpedo_self/OMSE_012_01.ogg";
} // namespace

BulletTorpedo* BulletTorpedo::create(BattleScene* scene) {
    auto* torpedo = new (std::nothrow) BulletTorpedo(scene);
    if (torpedo && torpedo->init()) {
        torpedo->autorelease();
        return torpedo;
    }
    delete torpedo;
    return nullptr;
}

void BulletTorpedo::startTorpedo(const engine::Vec3& position, const engine::Vec2& direction, float speed, float range,
                                 float damage, int team, int shipID) {
    startAt(position, damage, team, shipID);
    setSprite(nullptr);
    // `direction` is expected to have length 1: the step multiplies it by the speed, and the range
    // below holds only then.
    _velocity = engine::Vec3(direction.x, direction.y, 0.0f);
    // A negative life time means no limit; it stays so for a torpedo without speed, which neither
    // moves nor gets a wake.
    _lifeTime = -1.0f;
    _shellType = kShellTorpedo;
    _speed = speed;
    _visibilityTimer = 0.0f;
    if (speed > 0.0f) {
        // A range of 5000 at speed 50 gives 100 s.
        _lifeTime = range / speed;
        createWake();
    }
    // Decided after createWake(), because startPath() marks a new wake as shown.
    updateVisibility();
}

void BulletTorpedo::createWake() {
    BulletPath* path = BulletPath::createWakePath(_scene);
    if (!path) {
        return;
    }
    setBulletPath(path);
    if (_scene) {
        _scene->addToWorld2d(path, kWakeZ);
    }
    // One point a second, each living 10 s, stays far below the ring's 64. The strip widens from 5
    // to 40 with age, by 3.5 a second, so it is broadest at its far end.
    path->startPath(_position, VariantMap{{"Lines", Variant(false)},
                                          {"EmissionRate", Variant(1.0f)},
                                          {"Life", Variant(10.0f)},
                                          {"StartSize", Variant(5.0f)},
                                          {"EndSize", Variant(40.0f)}});
    path->setStartColor(engine::Color4F(1.0f, 1.0f, 1.0f, 1.0f));
    path->setEndColor(engine::Color4F(1.0f, 1.0f, 1.0f, 0.0f));
}

void BulletTorpedo::updateVisibility() {
    const int playerTeam = _scene ? _scene->playerTeam : 0;
    bool visible = _team == playerTeam;
    if (!visible && _scene && _scene->shipCache) {
        visible = _scene->shipCache->isTorpedoVisible(engine::Vec2(_position.x, _position.y), playerTeam,
                                                      kVisibilityDistance);
    }
    setVisible(visible);
}

void BulletTorpedo::updateBulletType(float dt) {
    if (_speed <= 0.0f) {
        return;
    }
    _position = _position + _velocity * (_speed * dt);
    if (_scene && _team != _scene->playerTeam) {
        _visibilityTimer -= dt;
        // The timer starts at 0, so the first step already looks again. Adding to it keeps the
        // overshoot: -0.02 plus 1.5 leaves 1.48 s.
        if (_visibilityTimer <= 0.0f) {
            // A new look every 1 to 2 s.
            _visibilityTimer += 1.0f + engine::Random::presentation().nextFloat01();
            updateVisibility();
        }
    }
}

bool BulletTorpedo::checkForCollision() {
    // Ships come first, so a hit in the same step as land or the end of the range counts as a hit.
    if (isCollideShip()) {
        return true;
    }
    const bool land = _scene && _scene->getCollision(engine::Vec2(_position.x, _position.y));
    if (land || (_lifeTime > 0.0f && _time >= _lifeTime)) {
        blast(_position, kBlastRunOut);
        return true;
    }
    return false;
}

bool BulletTorpedo::isCollideShip() {
    if (_position.z > kShipHitHeight || !_scene || !_scene->shipCache) {
        return false;
    }
    engine::Vec3 hitPoint;
    // Tests the whole stretch since the previous position, so a fast torpedo cannot jump over a
    // ship between two steps.
    Ship* ship = _scene->shipCache->findShipCollisionByTorpedo(hitPoint, _previousPosition, _position, _shipID);
    if (!ship) {
        return false;
    }
    // Moved back to the point of contact, so that the blast and its sound happen there.
    _position = hitPoint;
    updateScreenPosition();
    const float r = engine::Random::simulation().nextFloat01() * 100.0f;
    // The draw lies between 0 and 100, so about 40 in 100 are duds: 73 fails, 42 explodes. The
    // damage must be settled before hitBullet() receives the torpedo.
    if (r > kBlastProbability) {
        _damage = 0.0f;
        KVLog("torpedo hit NO damage blast probabilty > TORPEDO_BLAST_PROBABILITY %d", static_cast<int>(r));
    } else {
        KVLog("torpedo hit damage %d", static_cast<int>(_damage));
    }
    // A dud still reports its hit but makes no blast. A ship of the torpedo's own team stops it
    // with neither.
    if (ship->getTeam() != _team) {
        ship->hitBullet(this);
        if (_damage > 0.0f) {
            blast(_position, kBlastShip);
        }
    }
    return true;
}

void BulletTorpedo::blast(const engine::Vec3& position, int type) {
    Bullet::blast(position, type);
    // Other blast types get no sound from here.
    const char* file = type == kBlastShip ? kSoundHitShip : type == kBlastRunOut ? kSoundRunOut : nullptr;
    if (file) {
        AudioManager::getInstance()->playSound3D(file, engine::Vec2(position.x, position.y));
    }
}
