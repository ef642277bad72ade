#include "battle/scene/AircraftDiveBomber.h"

int AircraftDiveBomber::getType() const { return AIRCRAFT_DIVE_BOMBER; }
