/*
 * Holds the tutorial back by testing the ship's position against the area in each update after the
 * start, and lets it go on once that point is inside.
 */
#include "missions/TutorialStepShipInShape.h"

#include "battle/world/Shape.h"
#include "battle/world/Ship.h"
#include "missions/TutorialHud.h"

TutorialStepShipInShape::TutorialStepShipInShape(BattleScene* scene, int shipID, const Shape* shape)
    : TutorialStep(scene, std::string()), _shipID(shipID), _shape(shape) {}

bool TutorialStepShipInShape::update(float dt) {
    if (!TutorialStep::update(dt)) {
        return false;
    }
    if (!_started) {
        return true;
    }
    const Ship* ship = TutorialHud::ship(_scene, _shipID);
    return ship && _shape && !_shape->contains(ship->getPosition());
}
