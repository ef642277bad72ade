// One plane kind, a dive bomber: it dives on ships with bombs. For now it has only its type
// and the common flight behaviour; its own attack is not built. Owned by the battle's
// registry (ShipCache); engine thread.
#pragma once

#include "battle/scene/Aircraft.h"

class AircraftDiveBomber : public Aircraft {
public:
    AircraftDiveBomber(BattleScene* scene, int trvq) : Aircraft(scene, trvq) {}

    int getType() const override;
};
