// One plane kind, a fighter: it shoots down enemy planes. For now it has only its type
// and the common flight behaviour; its own attack is not built. Owned by the battle's
// registry (ShipCache); engine thread.
#pragma once

#include "battle/scene/Aircraft.h"

class AircraftFighter : public Aircraft {
public:
    AircraftFighter(BattleScene* scene, int trvq) : Aircraft(scene, trvq) {}

    int getType() const override;
};
