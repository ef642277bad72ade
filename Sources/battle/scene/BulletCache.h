// The battle's projectile pool: one list per projectile kind holding every bullet of
// that kind, free or live, so that a battle allocates bullets only while its peak
// count grows. The factories hand out a free bullet (or a new one) and start it; the
// server's descriptions become bullets that only fly and end by the server's hits.
// The pool also keeps the live tracer and wake trails. Owned by the battle scene,
// in its 2D world at z 20; engine thread.
#pragma once

#include "battle/scene/Bullet.h"
#include "engine/Node.h"
#include "foundation/Variant.h"

#include <array>
#include <vector>

class BattleScene;
class BulletAirStrike;
class BulletMine;
class BulletNet;
class BulletNuclear;
class BulletPath;
class BulletTorpedo;
class BulletZarezaduv;
class BulletZarezaduvAAW;
class Ship;

namespace engine {
class SpriteBatchNode;
}

class BulletCache : public engine::Node {
public:
    // Far above any battle's peak (one harbour mine field, a mine every 50 units,
    // holds about 5,000): past it the server's descriptions of a kind are refused, as
    // every frame may add bullets and mines and nets never end.
    static constexpr int kServerBulletLimit = 65536;

    static BulletCache* create(BattleScene* scene);
    ~BulletCache() override;

    BulletTorpedo* createTorpedo(const engine::Vec3& position, const engine::Vec2& direction, float speed, float range,
                                 float damage, int team, int shipID);
    BulletMine* createMine(const engine::Vec3& position, float damage, int team, int shipID);
    BulletMine* createMineGrenade(const engine::Vec3& position, float damage, int team, int shipID, bool grenade);
    BulletZarezaduv* createZarezaduv(const engine::Vec3& position, const engine::Vec2& direction, float speed,
                                     float pitch, int calibre, float mass, int shellType, float damage, int team,
                                     int shipID);
    BulletZarezaduvAAW* createZarezaduvAAW(const engine::Vec3& position, const engine::Vec2& direction, float speed,
                                           float pitch, int calibre, float mass, int team, int shipID, int damage,
                                           int aaHeight, int hitRadius);
    BulletNet* createNet(const std::vector<engine::Vec2>& points, float damage);
    BulletAirStrike* createAirStrike(const engine::Vec2& direction, const engine::Vec2& target, int team, int shipID);
    BulletNuclear* createNuclear(const engine::Vec2& target, float mistakeDist, float mistakeAngle, int team,
                                 int shipID);

    // A bullet from the server's description; null for an unknown kind, a missing
    // key the kind uses, or a kind already at its limit of server bullets.
    Bullet* createServerBullet(const VariantMap& bullet);
    // Whether one more server bullet of `kind` may be made; past the limit it logs
    // once per frame. Callers that make server shots through the factories ask first
    // and then hand the bullet to setServerBullet.
    bool acceptServerBullet(int kind);
    // The bullet only flies from now on; the server decides its hits.
    void setServerBullet(Bullet* bullet, int serverID);
    void setServerBulletLimit(int limit) { _serverBulletLimit = limit; }
    int getServerBulletCount(int kind) const;
    // Called by a server bullet as it goes free.
    void serverBulletFreed(int kind);

    // Ends the server bullet `id` with its blast; the blast shows also when no bullet
    // of the server has that id.
    void blastServerBulletByID(const engine::Vec3& position, int type, int id);
    // Free bullets included: callers test isFree.
    const std::vector<Bullet*>& getBulletsWithBehaviour(int kind) const;
    bool isShipCollideNet(Ship* ship) const;
    void update(float dt) override;
    // Resets and detaches every bullet and trail.
    void clear();

    void addBulletPath(BulletPath* path);
    void deleteBulletPath(BulletPath* path);
    const std::vector<BulletPath*>& getTracePaths() const { return _tracePaths; }
    const std::vector<BulletPath*>& getWakePaths() const { return _wakePaths; }

    // The live bullets, in creation order.
    std::vector<Bullet*> getBulletsInUse() const;
    const std::vector<Bullet*>& getBullets() const { return _bullets; }
    int getCursor(int kind) const;
    int getNextBulletID() const { return _nextBulletID; }
    engine::SpriteBatchNode* getBatchNode() const { return _batchNode; }

protected:
    using engine::Node::init;
    BulletCache() = default;
    bool init(BattleScene* scene);

private:
    // A free bullet of the kind, probing round-robin from after the kind's cursor.
    Bullet* findInactiveBullet(int kind);
    // A free or new bullet of the kind, with the next id.
    Bullet* acquire(int kind);
    Bullet* createBullet(int kind);
    // What every factory does after the kind's start.
    void started(Bullet* bullet);
    Bullet* createServerBulletOfKind(int kind, const VariantMap& bullet);
    bool isInsideWorld(const std::vector<engine::Vec2>& points) const;

    int _nextBulletID = 0;
    BattleScene* _scene = nullptr;
    engine::SpriteBatchNode* _batchNode = nullptr;
    std::array<std::vector<Bullet*>, Bullet::BULLET_BEHAVIOUR_COUNT> _pools;
    std::vector<Bullet*> _bullets;
    std::array<int, Bullet::BULLET_BEHAVIOUR_COUNT> _cursors{};
    std::vector<BulletPath*> _tracePaths;
    std::vector<BulletPath*> _wakePaths;
    std::array<int, Bullet::BULLET_BEHAVIOUR_COUNT> _serverCounts{};
    int _serverBulletLimit = kServerBulletLimit;
    bool _refusalLogged = false;
};
