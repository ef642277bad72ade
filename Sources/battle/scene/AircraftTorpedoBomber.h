// One plane kind, a torpedo bomber: it drops torpedoes on ships. For now it has only its type
// and the common flight behaviour; its own attack is not built. Owned by the battle's
// registry (ShipCache); engine thread.
#pragma once

#include "battle/scene/Aircraft.h"

class AircraftTorpedoBomber : public Aircraft {
public:
    AircraftTorpedoBomber(BattleScene* scene, int trvq) : Aircraft(scene, trvq) {}

    int getType() const override;
};
