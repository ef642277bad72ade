// An air strike on a target point along a direction. For now it only starts with its
// fixed values and waits for its life time: the bomb lines, markers, smoke and bombs
// are not built. Kept in the pool (BulletCache); engine thread.
#pragma once

#include "battle/scene/Bullet.h"

class BulletAirStrike : public Bullet {
public:
    static constexpr float kLifeTime = 20.0f;

    static BulletAirStrike* create(BattleScene* scene);

    void start(const engine::Vec2& direction, const engine::Vec2& target, int team, int shipID);
    bool checkForCollision() override { return false; }

protected:
    explicit BulletAirStrike(BattleScene* scene) : Bullet(scene, BULLET_AIR_STRIKE) {}
};
