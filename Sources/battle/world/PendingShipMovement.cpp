// Replaced when the real operation lands: the ship's speed as its movement keeps it.
#include "battle/world/Ship.h"

float Ship::getSpeed() const { return _speed; }

void Ship::setSpeed(float speed) { _speed = speed; }
