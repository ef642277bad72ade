// An anti-submarine net: a polyline of floating barrels that catches submarines
// crossing it at periscope depth and forces them up. Never ends during a battle.
// Kept in the pool (BulletCache); engine thread.
#pragma once

#include "battle/scene/Bullet.h"

#include <vector>

class Ship;

class BulletNet : public Bullet {
public:
    // The barrels lie about this far apart.
    static constexpr float kBarrelSpacing = 50.0f;
    // The height of the net's points above the water.
    static constexpr float kNetHeight = 0.5f;

    static BulletNet* create(BattleScene* scene);

    void startNet(const std::vector<engine::Vec2>& points, float damage);
    // True when the ship's hull crosses a segment; `hitPoint` is the crossing.
    bool isShipCollideNet(const Ship* ship, engine::Vec3& hitPoint) const;

    void updateBulletType(float dt) override;
    bool checkForCollision() override { return false; }

    const std::vector<engine::Vec3>& getNetPoints() const { return _netPoints; }
    // Where the barrels of a net along `points` float.
    static std::vector<engine::Vec2> getBarrelPoints(const std::vector<engine::Vec3>& points);

protected:
    explicit BulletNet(BattleScene* scene) : Bullet(scene, BULLET_NET) {}

    void createBarrelSprite(const engine::Vec2& point);

private:
    std::vector<engine::Vec3> _netPoints;
};
