// Replaced when the real operation lands: the ship's anti-air fire, its sinking and
// its salvos come with the damage rules.
#include "battle/world/Ship.h"

void Ship::updateAAW(float /*dt*/) {}

void Ship::checkSinking() {}

void Ship::updateSalvos(float /*dt*/) {}
