// A sea mine, which waits for a ship of another team, or a depth charge, which
// explodes a fixed time after it lands and sets off the sea mines near it. Shown
// only to the mine's own team. Kept in the pool (BulletCache); engine thread.
#pragma once

#include "battle/scene/Bullet.h"

class BulletMine : public Bullet {
public:
    // Seconds after laying before a mine can fire: the layer gets clear.
    static constexpr float kArmTime = 2.5f;
    // A ship this close to a sea mine sets it off.
    static constexpr float kTouchRadius = 10.0f;
    // Ships this close to an explosion are hit.
    static constexpr float kBlastRadius = 50.0f;
    // Sea mines this close to an exploding depth charge go off with it.
    static constexpr float kChainRadius = 40.0f;

    static BulletMine* create(BattleScene* scene);

    void startMine(const engine::Vec3& position, float damage, int team, int shipID, bool grenade);
    void updateVisibility();
    // The explosion; a depth charge also sets off the sea mines near it.
    void blastMine();

    void playerTeamChanged() override { updateVisibility(); }
    bool checkForCollision() override;

    bool isGrenade() const { return _isGrenade; }

protected:
    explicit BulletMine(BattleScene* scene) : Bullet(scene, BULLET_MINE) {}

    void explode();

private:
    float _armTime = kArmTime;
    bool _isGrenade = false;
};
