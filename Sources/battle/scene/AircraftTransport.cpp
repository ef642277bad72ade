#include "battle/scene/AircraftTransport.h"

int AircraftTransport::getType() const { return AIRCRAFT_TRANSPORT; }
