#include "battle/scene/AircraftScout.h"

int AircraftScout::getType() const { return AIRCRAFT_SCOUT; }
