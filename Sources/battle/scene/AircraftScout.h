// One plane kind, a scout: it finds ships for its side. For now it has only its type,
// the common flight behaviour and the box it carries; its own attack is not built.
// Owned by the battle's registry (ShipCache); engine thread.
#pragma once

#include "battle/scene/Aircraft.h"

class AircraftScout : public Aircraft {
public:
    AircraftScout(BattleScene* scene, int trvq) : Aircraft(scene, trvq) {}

    int getType() const override;

    // The server's frame of the scout; for now it only takes the carried box.
    void applyServerFrame(const VariantMap& frame) override;
    // The floating box the scout goes for or carries (0 none), and whether it has lifted
    // it: its flight deck credits a carried box when the scout lands.
    int getTargetBoxID() const { return _targetBoxID; }
    bool hasBox() const { return _hasBox; }

protected:
    int _targetBoxID = 0;
    bool _hasBox = false;
};
