// A nuclear strike on a target point, missing it by a distance and direction. For
// now it only starts at its impact point with its fixed values and waits for its
// life time: the explosion, its effects and the ships' damage are not built. Kept in
// the pool (BulletCache); engine thread.
#pragma once

#include "battle/scene/Bullet.h"

class BulletNuclear : public Bullet {
public:
    static constexpr float kLifeTime = 20.0f;

    static BulletNuclear* create(BattleScene* scene);

    void start(const engine::Vec2& target, float mistakeDist, float mistakeAngle, int team, int shipID);
    bool checkForCollision() override { return false; }

protected:
    explicit BulletNuclear(BattleScene* scene) : Bullet(scene, BULLET_NUCLEAR) {}
};
