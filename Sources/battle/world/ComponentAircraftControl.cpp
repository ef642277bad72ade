#include "battle/world/ComponentAircraftControl.h"

#include <new>

namespace {

bool isPlaneType(int planeType) { return planeType >= 0 && planeType < ComponentAircraftControl::kPlaneTypes; }

} // namespace

ComponentAircraftControl* ComponentAircraftControl::create(Ship* ship) {
    return new (std::nothrow) ComponentAircraftControl(ship);
}

void ComponentAircraftControl::setAircraftStock(int planeType, int count) {
    if (isPlaneType(planeType)) {
        _stock[static_cast<size_t>(planeType)] = count;
    }
}

int ComponentAircraftControl::getAircraftStock(int planeType) const {
    return isPlaneType(planeType) ? _stock[static_cast<size_t>(planeType)] : 0;
}

void ComponentAircraftControl::setAircraftSerial(int planeType, int serial) {
    if (isPlaneType(planeType)) {
        _serials[static_cast<size_t>(planeType)] = serial;
    }
}

int ComponentAircraftControl::getAircraftSerial(int planeType) const {
    return isPlaneType(planeType) ? _serials[static_cast<size_t>(planeType)] : 0;
}

void ComponentAircraftControl::deleteAircraftFromSlot(int /*slot*/, int /*aircraftID*/) { ++_deletedFromSlots; }
