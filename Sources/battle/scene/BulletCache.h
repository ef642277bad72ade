// The battle's projectile pool: creates shells, torpedoes, mines, nets and strikes,
// moves them every frame and ends them with their blasts. For now the pool keeps
// the projectiles it was asked to create (mines, grenades, nets, the server's
// bullets), ends server bullets by id with a recorded blast, and moves nothing.
// Child of the battle's 2D world at z 20; engine thread.
#pragma once

#include "battle/scene/Bullet.h"
#include "engine/Node.h"
#include "foundation/Variant.h"

#include <memory>
#include <vector>

class BattleScene;
class Ship;

class BulletCache : public engine::Node {
public:
    // A server bullet ended with its blast.
    struct Blast {
        engine::Vec3 position;
        int type = 0;
        int bulletID = -1;
    };

    static BulletCache* create(BattleScene* scene);
    ~BulletCache() override;

    Bullet* createMineGrenade(const engine::Vec3& position, float damage, int team, int shooterID, bool grenade);
    Bullet* createMine(const engine::Vec3& position, float damage, int team, int shooterID);
    Bullet* createNet(const std::vector<engine::Vec2>& points, float damage);
    Bullet* createServerBullet(const VariantMap& bullet);

    // The launches of shells, flak, torpedoes and strikes. For now each is recorded with
    // what it was given (getLaunches) and gives a projectile that does not fly.
    struct Launch {
        int kind = 0;
        engine::Vec3 position;
        engine::Vec2 direction;
        float speed = 0.0f;
        float pitch = 0.0f;
        float range = 0.0f;
        int calibre = 0;
        int mass = 0;
        int shellType = 0;
        float damage = 0.0f;
        int team = 0;
        int shipID = -1;
        int aaHeight = 0;
        int hitRadius = 0;
        engine::Vec2 target;
        int mistakeDist = 0;
        int mistakeAngle = 0;
        Bullet* bullet = nullptr;
    };
    Bullet* createTorpedo(const engine::Vec3& position, const engine::Vec2& direction, float speed, float range,
                          float damage, int team, int shipID);
    Bullet* createZarezaduv(const engine::Vec3& position, const engine::Vec2& direction, float speed, float pitch,
                            int calibre, int mass, int shellType, float damage, int team, int shipID);
    Bullet* createZarezaduvAAW(const engine::Vec3& position, const engine::Vec2& direction, float speed, float pitch,
                               int calibre, int mass, int team, int shipID, int damage, int aaHeight, int hitRadius);
    Bullet* createAirStrike(const engine::Vec2& direction, const engine::Vec2& target, int team, int shipID);
    Bullet* createNuclear(const engine::Vec2& target, int mistakeDist, int mistakeAngle, int team, int shipID);
    const std::vector<Launch>& getLaunches() const { return _launches; }
    void blastServerBulletByID(const engine::Vec3& position, int type, int bulletID);
    void update(float dt) override;

    // Whether a net of the pool holds the ship; false for no ship (PendingBulletCache.cpp).
    bool isShipCollideNet(const Ship* ship) const;
    // The projectiles in use, in creation order.
    std::vector<Bullet*> getBulletsInUse() const;
    const std::vector<Blast>& getBlasts() const { return _blasts; }
    const std::vector<std::vector<engine::Vec2>>& getNets() const { return _nets; }
    int getUpdateCount() const { return _updates; }

protected:
    using engine::Node::init;
    BulletCache() = default;
    bool init(BattleScene* scene);

private:
    Bullet* add(std::unique_ptr<Bullet> bullet);

    BattleScene* _scene = nullptr;
    std::vector<std::unique_ptr<Bullet>> _bullets;
    std::vector<Blast> _blasts;
    std::vector<std::vector<engine::Vec2>> _nets;
    int _updates = 0;
    std::vector<Launch> _launches;
};
