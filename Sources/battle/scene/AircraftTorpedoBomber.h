// One plane kind, a torpedo bomber: it descends to the sea along an attack line that
// leads its target ship and drops its one torpedo there, then flies home. Owned by
// the battle's registry (ShipCache); engine thread.
#pragma once

#include "battle/scene/Aircraft.h"

class AircraftTorpedoBomber : public Aircraft {
public:
    // The torpedo runs at this height above the sea, and the plane drops it from there.
    static constexpr float kAttackHeight = 10.0f;
    // An intercept this close in seconds is too close to drop on.
    static constexpr float kMinAttackSeconds = 3.0f;
    // Seconds flown away from a too-close target before the next try.
    static constexpr float kTurnAwaySeconds = 4.0f;
    // The drop scatters the torpedo's heading by up to this many degrees either way.
    static constexpr float kReleaseJitterDegrees = 5.0f;

    AircraftTorpedoBomber(BattleScene* scene, int trvq) : Aircraft(scene, trvq) {}

    int getType() const override;
    void initAditional(VariantMap& row) override;
    bool canUseCommandWeapon() const override;
    void useCommandWeapon() override;
    void setStateTargetShip(int shipID) override;
    void applyServerFrame(const VariantMap& frame) override;
    void updateSpecial(float dt) override;
    void useCommandWeaponOffline();

    float getAttackTimer() const { return _attackTimer; }
    float getTorpedoRange() const { return _torpedoRange; }
    float getTorpedoSpeed() const { return _torpedoSpeed; }
    // The longest time a torpedo runs; 0 for a torpedo without speed.
    float getTorpedoRunTime() const;

private:
    // Whether the target ship is still worth a run; lets go of it when not.
    bool keepTarget();
    void planAttack();
    void descend(const engine::Vec2& from, const engine::Vec2& u, const engine::Vec2& d, float h, const Ship* ship);

    float _attackTimer = 0.0f;
    float _torpedoRange = 0.0f;
    float _torpedoSpeed = 0.0f;
    float _torpedoDamage = 0.0f;
};
