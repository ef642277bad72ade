// Tutorial step that glides the camera onto a ship over a given time; the step itself
// is over in its first frame while the camera keeps moving. Owned by its tutorial
// stage; engine thread.
#pragma once

#include "missions/TutorialStep.h"

class TutorialStepMoveCameraToShip : public TutorialStep {
public:
    static constexpr float kEaseRate = 2.0f;

    TutorialStepMoveCameraToShip(BattleScene* scene, int shipID, float duration);

    void start() override;

    int getShipID() const { return _shipID; }

private:
    int _shipID;
};
