#include "battle/scene/AircraftHeavyBomber.h"

int AircraftHeavyBomber::getType() const { return AIRCRAFT_HEAVY_BOMBER; }
