// Submarines: they dive to periscope depth to attack, close in on the lead point of
// their target while their bow tubes are loaded and they have air, and otherwise
// keep away from what could find them. Guns and anti-air only work surfaced. Owned
// by its ship, engine thread.
#pragma once

#include "battle/world/ShipBehavior.h"

class ShipBehaviorSubmarine : public ShipBehavior {
public:
    ShipBehaviorSubmarine(BattleScene* scene, Ship* ship) : ShipBehavior(scene, ship) {}

    // A boat with less air than this part of its dive time does not attack.
    static constexpr float kAttackAirFraction = 0.2f;

    void update(float dt) override;
    void checkGuns(float dt) override;
    void updateAAW(float dt) override;
    float getAttractionFloatingBoxDistance() override;
    float getRepulseContactThreatsDistance() override;
    float getAttractionContactDistance() override;
    float getRepulseSonarThreatsDistance() override;
    float getAttractionSonarDistance() override;
    bool isReadyToAttack() const;
};
