// One plane kind, a scout: it finds ships for its side. For now it has only its type
// and the common flight behaviour; its own attack is not built. Owned by the battle's
// registry (ShipCache); engine thread.
#pragma once

#include "battle/scene/Aircraft.h"

class AircraftScout : public Aircraft {
public:
    AircraftScout(BattleScene* scene, int trvq) : Aircraft(scene, trvq) {}

    int getType() const override;
};
