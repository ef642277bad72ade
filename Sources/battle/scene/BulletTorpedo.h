// A torpedo: runs straight at constant speed on the surface, drawn only as its wake,
// hidden from the player while it is an enemy torpedo nobody of the player's team
// sees, and sometimes a dud. Kept in the pool (BulletCache); engine thread.
#pragma once

#include "battle/scene/Bullet.h"

class BulletTorpedo : public Bullet {
public:
    // A torpedo whose hit draws above this (of 100) fails to explode.
    static constexpr float kBlastProbability = 60.0f;
    // How far a ship of the player's team sees a torpedo.
    static constexpr float kVisibilityDistance = 500.0f;

    static BulletTorpedo* create(BattleScene* scene);

    void startTorpedo(const engine::Vec3& position, const engine::Vec2& direction, float speed, float range,
                      float damage, int team, int shipID);
    void createWake();
    void updateVisibility();

    void blast(const engine::Vec3& position, int type) override;
    void playerTeamChanged() override { updateVisibility(); }
    void updateBulletType(float dt) override;
    bool checkForCollision() override;

protected:
    explicit BulletTorpedo(BattleScene* scene) : Bullet(scene, BULLET_TORPEDO) {}

    bool isCollideShip();

private:
    float _visibilityTimer = 0.0f;
};
