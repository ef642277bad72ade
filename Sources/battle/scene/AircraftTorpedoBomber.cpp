#include "battle/scene/AircraftTorpedoBomber.h"

int AircraftTorpedoBomber::getType() const { return AIRCRAFT_TORPEDO_BOMBER; }
