// One plane kind, a heavy bomber of an air strike: it crosses the map and is gone
// once it leaves it. Owned by the battle's registry (ShipCache); engine thread.
#pragma once

#include "battle/scene/Aircraft.h"

class AircraftHeavyBomber : public Aircraft {
public:
    AircraftHeavyBomber(BattleScene* scene, int trvq) : Aircraft(scene, trvq) {}

    int getType() const override;
    void updateMove(float dt) override;
    void createEngineTrail() override;
};
