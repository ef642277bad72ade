// A nuclear strike called on a target point: 8 s after the call it detonates near
// the target (missing it by a distance and direction), damages every ship within
// 800 units by rings, with buffs, brings down the aircraft there and shows its
// bubbles, flash, shock wave and cloud. The player's team sees three shrinking
// rings glide from the target to the impact point while it waits. Only a strike
// the client decides (not the server's) deals its damage itself. It ends by its
// life time. Kept in the pool (BulletCache); engine thread.
#pragma once

#include "battle/scene/Bullet.h"

#include <string>

class Ship;

namespace engine {
class Sprite;
}

class BulletNuclear : public Bullet {
public:
    static constexpr float kLifeTime = 20.0f;
    // The strike goes off this long after the call.
    static constexpr float kDetonationDelay = 8.0f;
    // The damage rings around the impact point.
    static constexpr float kOuterRadius = 800.0f;
    static constexpr float kMiddleRadius = 450.0f;
    static constexpr float kInnerRadius = 50.0f;
    static constexpr float kDamage = 50000.0f;

    static BulletNuclear* create(BattleScene* scene);

    void start(const engine::Vec2& target, float mistakeDist, float mistakeAngle, int team, int shipID);
    void updateBulletType(float dt) override;
    bool checkForCollision() override { return false; }
    void setFree() override;
    void damageShips();
    void blastEffect();
    // A one-shot animation of the registry's batch `name` that fades out over its
    // last second and removes itself; null when the batch or its frames are missing.
    static engine::Sprite* createEffectWithAnimation(const BattleScene* scene, const std::string& name);

    bool isEffectDone() const { return _effectDone; }
    // True while a ring that deals the whole health hits a ship.
    bool destroysOutright() const override { return _outright; }

protected:
    explicit BulletNuclear(BattleScene* scene) : Bullet(scene, BULLET_NUCLEAR) {}

private:
    void showTargetRings(const engine::Vec2& target, const engine::Vec2& impact);
    // `outright`: the ring deals the ship's whole health, which nothing reduces.
    void hitShip(Ship* ship, float damage, bool outright = false);
    void downAircraft();
    void createBubbles(const engine::Vec2& point);
    // Run by the explosion's node after the strike may be gone: it reads no field.
    static void mainExplosion(BattleScene* scene, const engine::Vec3& position);

    bool _effectDone = false;
    bool _outright = false;
};
