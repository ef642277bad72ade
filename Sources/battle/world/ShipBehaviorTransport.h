// Transports: they sail their path, keep away from every contact and never wander
// off to random points. Owned by its ship, engine thread.
#pragma once

#include "battle/world/ShipBehavior.h"

class ShipBehaviorTransport : public ShipBehavior {
public:
    ShipBehaviorTransport(BattleScene* scene, Ship* ship) : ShipBehavior(scene, ship) {}

    void update(float dt) override;
    void setMoveRandomTarget() override;
    float getRepulseContactThreatsDistance() override;
    float getAttractionContactDistance() override;
    float getRepulseSonarThreatsDistance() override;
    float getAttractionSonarDistance() override;
};
