/*
 * Runs the life of a pooled projectile: startAt makes it live, updateLogic advances it step by
 * step, and setFree ends the flight and leaves the object ready for another start. Subclasses
 * supply movement and collision through virtual hooks that updateLogic calls in a fixed order.
 * Sprite and trail are optional and held by reference count, so they are tested before use.
 * `_checkCollision` tells a bullet whose hits the client decides from a server one, and setFree
 * reads it to keep the pool's server counts right.
 */
#include "battle/scene/Bullet.h"

#include "battle/scene/BattleScene.h"
#include "battle/scene/BlastCache.h"
#include "battle/scene/BulletCache.h"
#include "battle/scene/BulletPath.h"
#include "battle/view/GameCamera.h"
#include "battle/view/ShipBatchCache.h"
#include "battle/world/ShipCache.h"
#include "engine/Animate.h"
#include "engine/Animation.h"
#include "engine/RepeatForever.h"
#include "engine/Sprite.h"
#include "engine/SpriteBatchNode.h"

namespace {
// The sprites of animated bullets lie just above the 2D world's ground.
constexpr int kAnimatedSpriteZ = 1;
// Tracers lie under the shells' sprites in the 2D world.
constexpr int kTraceZ = 99;
} // namespace

Bullet::Bullet(int behaviour, const engine::Vec3& position, float damage, int team, int shooterID)
    : _position(position), _shipID(shooterID), _team(team), _isFree(false), _damage(damage), _behaviour(behaviour) {
    _startPosition = position;
    _previousPosition = position;
}

Bullet::Bullet(BattleScene* scene, int behaviour) : _scene(scene), _behaviour(behaviour) {}

// The world layer holding the sprite may be tearing down around us: let go of the
// sprite without taking it out of its parent.
Bullet::~Bullet() {
    if (_sprite) {
        _sprite->release();
    }
    setBulletPath(nullptr);
}

bool Bullet::init() { return engine::Node::init(); }

// The old position is saved before the kind moves the bullet, so a collision test has both ends of
// the step just flown. On a hit the step ends before the sprite is moved. A life time of 0 sets no
// limit; a bullet with one still gets its collision test in the step in which it expires.
void Bullet::updateLogic(float dt) {
    if (_isFree) {
        return;
    }
    _previousPosition = _position;
    _time += dt;
    updateBulletType(dt);
    if (_checkCollision && checkForCollision()) {
        setFree();
        return;
    }
    updateScreenPosition();
    if (_lifeTime > 0.0f && _time >= _lifeTime) {
        setFree();
    }
}

void Bullet::startAt(const engine::Vec3& position, float damage, int team, int shipID) {
    _damage = damage;
    _team = team;
    _shipID = shipID;
    _time = 0.0f;
    // A reused bullet must not keep the mount marks of its last flight.
    _turretIndex = -1;
    _salvoIndex = 0;
    _position = position;
    _startPosition = position;
    // Until the first step, a reader of the previous position must not see where the last flight
    // ended.
    _previousPosition = position;
    _isFree = false;
}

// The pool is told only on the change from in use to free, so a second call cannot lower the
// server count twice; that test must therefore come before `_isFree` is set. Hiding comes before
// the trail is dropped, since setVisible reaches the trail through `_path`.
void Bullet::setFree() {
    if (!_isFree && !_checkCollision && _scene && _scene->bulletCache) {
        _scene->bulletCache->serverBulletFreed(_behaviour);
    }
    setVisible(false);
    _time = 0.0f;
    _isFree = true;
    if (_path) {
        _path->stopPath();
        setBulletPath(nullptr);
    }
    if (_sprite) {
        _sprite->setVisible(false);
    }
}

void Bullet::reset() {
    setFree();
    setSprite(nullptr);
}

void Bullet::blast(const engine::Vec3& position, int type) {
    if (_scene && _scene->blastCache) {
        _scene->blastCache->blastFrom(position, type, this);
    }
}

void Bullet::setVisible(bool visible) {
    engine::Node::setVisible(visible);
    if (_sprite) {
        _sprite->setVisible(visible);
    }
    if (_path) {
        _path->setVisible(visible);
    }
}

void Bullet::updateScreenPosition() {
    if (_path) {
        _path->updatePathRootPosition(_position);
    }
    placeSprite();
}

void Bullet::placeSprite() {
    if (_sprite && _scene && _scene->camera) {
        _sprite->setPosition(_scene->camera->worldToIsometry(_position));
    }
}

void Bullet::startTraceTrail() {
    BulletPath* path = BulletPath::createTracePath(_scene);
    if (!path) {
        return;
    }
    setBulletPath(path);
    if (_scene) {
        _scene->addToWorld2d(path, kTraceZ);
    }
    path->startDefaultTraceBullet(_position);
}

void Bullet::setSprite(engine::Sprite* sprite) {
    if (sprite == _sprite) {
        return;
    }
    // The new sprite is retained before the old one is released. Unlike a trail in setBulletPath,
    // the old sprite is also taken out of its parent.
    if (sprite) {
        sprite->retain();
    }
    if (_sprite) {
        _sprite->removeFromParent();
        _sprite->release();
    }
    _sprite = sprite;
}

void Bullet::setBulletPath(BulletPath* path) {
    if (path == _path) {
        return;
    }
    if (path) {
        path->retain();
    }
    if (_path) {
        _path->release();
    }
    _path = path;
}

const std::vector<engine::SpriteFrame*>* Bullet::getBatchFrames(const std::string& name) const {
    return getBatchFrames(_scene, name);
}

const std::vector<engine::SpriteFrame*>* Bullet::getBatchFrames(const BattleScene* scene, const std::string& name) {
    ShipCache* registry = scene ? scene->shipCache : nullptr;
    engine::SpriteBatchNode* batch = registry ? registry->getBatch(name, 1) : nullptr;
    // An atlas's batch carries its frames in name order.
    const auto* frames = batch ? static_cast<const ShipBatchCache::FrameList*>(batch->getUserData()) : nullptr;
    return frames && !frames->empty() ? frames : nullptr;
}

engine::Sprite* Bullet::createSpriteWithAnimation(const std::string& name, float delay) {
    const std::vector<engine::SpriteFrame*>* frames = getBatchFrames(name);
    if (!frames) {
        return nullptr;
    }
    engine::Animation* animation = engine::Animation::createWithSpriteFrames(*frames, delay, 1);
    engine::Sprite* sprite = engine::Sprite::createWithSpriteFrame(frames->front());
    if (!animation || !sprite) {
        return nullptr;
    }
    sprite->runAction(engine::RepeatForever::create(engine::Animate::create(animation)));
    // `_scene` needs no test here: without a scene getBatchFrames gives null and the method has
    // already returned.
    _scene->addToWorld2d(sprite, kAnimatedSpriteZ);
    return sprite;
}

// The shooter is looked up by id at each call, because the ship may be gone before its shell
// lands.
int Bullet::getCriticalBonus() const {
    const Ship* shooter = ShipCache::_instance ? ShipCache::_instance->getShipByID(_shipID) : nullptr;
    return shooter ? shooter->getCriticalBonus() : 0;
}
