// One plane kind, a transport: it drops supply boxes. For now it has only its type
// and the common flight behaviour; its own attack is not built. Owned by the battle's
// registry (ShipCache); engine thread.
#pragma once

#include "battle/scene/Aircraft.h"

class AircraftTransport : public Aircraft {
public:
    AircraftTransport(BattleScene* scene, int trvq) : Aircraft(scene, trvq) {}

    int getType() const override;
};
