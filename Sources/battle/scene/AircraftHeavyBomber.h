// One plane kind, a heavy bomber of an air strike: it bombs a point. For now it has only its type
// and the common flight behaviour; its own attack is not built. Owned by the battle's
// registry (ShipCache); engine thread.
#pragma once

#include "battle/scene/Aircraft.h"

class AircraftHeavyBomber : public Aircraft {
public:
    AircraftHeavyBomber(BattleScene* scene, int trvq) : Aircraft(scene, trvq) {}

    int getType() const override;
};
