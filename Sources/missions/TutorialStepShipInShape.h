// Tutorial step that waits until a ship is inside an area of the map; over at once
// when the ship or the area is missing. Owned by its tutorial stage, which also owns
// the area; engine thread.
#pragma once

#include "missions/TutorialStep.h"

class Shape;

class TutorialStepShipInShape : public TutorialStep {
public:
    TutorialStepShipInShape(BattleScene* scene, int shipID, const Shape* shape);

    bool update(float dt) override;

    int getShipID() const { return _shipID; }

private:
    int _shipID;
    const Shape* _shape;
};
