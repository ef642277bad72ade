// One plane kind, a dive bomber: it cruises to a point ahead of its target ship,
// dives on it from its cruise height and releases its one bomb in the dive, then
// flies home. Owned by the battle's registry (ShipCache); engine thread.
#pragma once

#include "battle/scene/Aircraft.h"

class AircraftDiveBomber : public Aircraft {
public:
    // The bomb leaves the plane below this height.
    static constexpr float kReleaseHeight = 250.0f;
    // The dive starts when the aim point is less than this many seconds away.
    static constexpr float kDiveSeconds = 0.6f;
    // Further away than this it only checks again after kFarCheckSeconds.
    static constexpr float kFarSeconds = 4.0f;
    static constexpr float kFarCheckSeconds = 3.0f;
    static constexpr float kNearCheckSeconds = 0.5f;

    AircraftDiveBomber(BattleScene* scene, int trvq) : Aircraft(scene, trvq) {}

    int getType() const override;
    void initAditional(VariantMap& row) override;
    bool canUseCommandWeapon() const override;
    void useCommandWeapon() override;
    void setStateTargetShip(int shipID) override;
    void applyServerFrame(const VariantMap& frame) override;
    void updateSpecial(float dt) override;
    void useCommandWeaponOffline();
    void diveOffline();

    bool isDiving() const { return _diving; }
    float getDiveTimer() const { return _diveTimer; }

private:
    bool _diving = false;
    float _diveTimer = 0.0f;
    float _heDamage = 0.0f;
    int _calibre = 0;
    int _shellMass = 0;
};
