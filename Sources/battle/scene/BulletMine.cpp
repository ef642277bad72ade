/*
 * Runs sea mines and depth charges as one kind of bullet, told apart by the flag passed at the
 * start. Once the arming time has passed, checkForCollision looks for a reason to go off and calls
 * blastMine, which hits the ships around, shows the blast and, for a depth charge, walks the
 * pool's list to set off sea mines close by. Ships and pool are reached through the scene, and
 * those steps are left out when it is null.
 */
#include "battle/scene/BulletMine.h"

#include "battle/scene/BattleScene.h"
#include "battle/scene/BulletCache.h"
#include "battle/world/Ship.h"
#include "battle/world/ShipCache.h"
#include "engine/Sprite.h"

#include <new>

namespace {
constexpr const char* kMineAtlas = "bullets/qvmine";
constexpr float kMineFrameDelay = 0.1f;
constexpr int kBlastLand = 7;
constexpr int kBlastMine = 4;
} // namespace

BulletMine* BulletMine::create(BattleScene* scene) {
    auto* mine = new (std::nothrow) BulletMine(scene);
    if (mine && mine->init()) {
        mine->autorelease();
        return mine;
    }
    delete mine;
    return nullptr;
}

void BulletMine::startMine(const engine::Vec3& position, float damage, int team, int shipID, bool grenade) {
    startAt(position, damage, team, shipID);
    _isGrenade = grenade;
    _armTime = kArmTime;
    _lifeTime = -1.0f;
    _shellType = kShellMine;
    setSprite(createSpriteWithAnimation(kMineAtlas, kMineFrameDelay));
    placeSprite();
    updateVisibility();
    // A mine laid where the scene reports a collision ends here with the land blast; explode is
    // not called, so no ship is hit.
    if (_scene && _scene->getCollision(engine::Vec2(position.x, position.y))) {
        blast(position, kBlastLand);
        setFree();
    }
}

void BulletMine::updateVisibility() { setVisible(_scene && _team == _scene->playerTeam); }

bool BulletMine::checkForCollision() {
    if (_time < _armTime) {
        return false;
    }
    // startMine leaves _lifeTime at -1, which means no time limit. A depth charge goes off at the
    // first check with _time at 2.5 or more.
    if (_isGrenade || (_lifeTime >= 0.0f && _time >= _lifeTime)) {
        blastMine();
        return true;
    }
    ShipCache* registry = _scene ? _scene->shipCache : nullptr;
    if (registry && registry->findShipCollisionByMine(engine::Vec2(_position.x, _position.y), kTouchRadius, _team)) {
        blastMine();
        return true;
    }
    return false;
}

void BulletMine::blastMine() {
    explode();
    if (!_isGrenade || !_scene || !_scene->bulletCache) {
        return;
    }
    for (Bullet* bullet : _scene->bulletCache->getBulletsWithBehaviour(BULLET_MINE)) {
        auto* mine = static_cast<BulletMine*>(bullet);
        if (mine == this || mine->isFree() || mine->_isGrenade) {
            continue;
        }
        const float dx = mine->_position.x - _position.x;
        const float dy = mine->_position.y - _position.y;
        // Compared as squares: offsets of 24 and 32 give 576 + 1024 = 1600, exactly 40 * 40, so
        // that mine still goes off.
        if (dx * dx + dy * dy <= kChainRadius * kChainRadius) {
            // Sea mines do not chain further.
            mine->explode();
            // A chained mine does not end through its own checkForCollision, so it must be freed
            // here or it would stay live and could explode again.
            mine->setFree();
        }
    }
}

void BulletMine::explode() {
    ShipCache* registry = _scene ? _scene->shipCache : nullptr;
    if (registry) {
        for (Ship* ship : registry->findAllShipsHitRadius(engine::Vec2(_position.x, _position.y), kBlastRadius, -1)) {
            const ESubmarineState depth = ship->getSubState();
            // Deep submarines, destroyers and light cruisers are spared.
            if (ship->getTeam() != _team && depth != SUBMARINE_DEEP && ship->getBasicClass() >= SHIP_CLASS_CA) {
                ship->hitBullet(this);
            }
        }
    }
    blast(_position, kBlastMine);
}
