#include "battle/scene/AircraftFighter.h"

int AircraftFighter::getType() const { return AIRCRAFT_FIGHTER; }
