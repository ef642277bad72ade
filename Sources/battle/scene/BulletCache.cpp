#include "battle/scene/BulletCache.h"

#include "foundation/Helper.h"

#include <new>

BulletCache* BulletCache::create(BattleScene* scene) {
    auto* cache = new (std::nothrow) BulletCache();
    if (cache && cache->init(scene)) {
        cache->autorelease();
        return cache;
    }
    delete cache;
    return nullptr;
}

bool BulletCache::init(BattleScene* scene) {
    if (!engine::Node::init()) {
        return false;
    }
    _scene = scene;
    return true;
}

BulletCache::~BulletCache() = default;

Bullet* BulletCache::add(std::unique_ptr<Bullet> bullet) {
    _bullets.push_back(std::move(bullet));
    return _bullets.back().get();
}

Bullet* BulletCache::createMineGrenade(const engine::Vec3& position, float damage, int team, int shooterID,
                                       bool grenade) {
    Bullet* bullet = add(std::make_unique<Bullet>(Bullet::BEHAVIOUR_MINE_GRENADE, position, damage, team, shooterID));
    bullet->setGrenade(grenade);
    return bullet;
}

Bullet* BulletCache::createMine(const engine::Vec3& position, float damage, int team, int shooterID) {
    return add(std::make_unique<Bullet>(Bullet::BEHAVIOUR_MINE, position, damage, team, shooterID));
}

Bullet* BulletCache::createNet(const std::vector<engine::Vec2>& points, float damage) {
    _nets.push_back(points);
    const engine::Vec2 start = points.empty() ? engine::Vec2() : points.front();
    return add(std::make_unique<Bullet>(Bullet::BEHAVIOUR_NET, engine::Vec3(start.x, start.y, 0.0f), damage, -1, -1));
}

// Positions come in hundredths of a unit.
Bullet* BulletCache::createServerBullet(const VariantMap& bullet) {
    const engine::Vec3 position(static_cast<float>(Helper::getMapInt(bullet, "x")) / 100.0f,
                                static_cast<float>(Helper::getMapInt(bullet, "y")) / 100.0f,
                                static_cast<float>(Helper::getMapInt(bullet, "z")) / 100.0f);
    Bullet* created =
        add(std::make_unique<Bullet>(Helper::getMapInt(bullet, "beh"), position, Helper::getMapFloat(bullet, "damage"),
                                     Helper::getMapInt(bullet, "team"), -1));
    created->setServerID(Helper::getMapInt(bullet, "ID", -1));
    return created;
}

void BulletCache::blastServerBulletByID(const engine::Vec3& position, int type, int bulletID) {
    _blasts.push_back(Blast{position, type, bulletID});
    for (const std::unique_ptr<Bullet>& bullet : _bullets) {
        if (bullet->isInUse() && bullet->getServerID() == bulletID) {
            bullet->setInUse(false);
        }
    }
}

void BulletCache::update(float /*dt*/) { ++_updates; }

std::vector<Bullet*> BulletCache::getBulletsInUse() const {
    std::vector<Bullet*> inUse;
    for (const std::unique_ptr<Bullet>& bullet : _bullets) {
        if (bullet->isInUse()) {
            inUse.push_back(bullet.get());
        }
    }
    return inUse;
}
