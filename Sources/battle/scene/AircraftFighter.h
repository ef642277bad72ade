// One plane kind, a fighter: it hunts the enemy's carrier planes near it, chases one
// and shoots at it every 0.2 s. Owned by the battle's registry (ShipCache); engine
// thread.
#pragma once

#include "battle/scene/Aircraft.h"

class AircraftFighter : public Aircraft {
public:
    // A move order keeps a fighter in Move from looking for enemies this long.
    static constexpr float kHoldOffSeconds = 10.0f;
    // Seconds between two gun sounds of one fighter.
    static constexpr float kGunSoundSeconds = 2.0f;

    AircraftFighter(BattleScene* scene, int trvq) : Aircraft(scene, trvq) {}

    int getType() const override;
    void setStateMoveTo(const engine::Vec2& point, bool force) override;
    void fixedUpdate(float dt) override;
    void updateMove(float dt) override;
    void updateRoutingPoint(float dt) override;
    void updateSpecial(float dt) override;

    // The closest flying enemy plane within sight that a fighter may chase (no
    // transports, no heavy bombers); its local id, or -1.
    int findClosestEnemyAircraft() const;
    int getEnemyAircraftID() const { return _enemyAircraftID; }
    float getHoldOffTime() const { return _holdOffTime; }

private:
    void checkEnemyAircraftAttack();
    void updateAAW(float dt);
    float sceneFixedTime() const;

    int _enemyAircraftID = -1;
    float _holdOffTime = 0.0f;
};
