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

void ComponentAircraftControl::record(const char* order, int slot) {
    _orders.push_back(std::string(order) + " " + std::to_string(slot));
}

void ComponentAircraftControl::record(const char* order, int slot, int value) {
    _orders.push_back(std::string(order) + " " + std::to_string(slot) + " " + std::to_string(value));
}

void ComponentAircraftControl::setSlotStart(int slot, int type, int count, const std::vector<int>& serverIDs,
                                            int shiftIndex) {
    _orders.push_back("start " + std::to_string(slot) + " " + std::to_string(type) + " " + std::to_string(count) +
                      " ids " + std::to_string(serverIDs.size()) + " shift " + std::to_string(shiftIndex));
}

void ComponentAircraftControl::setSlotTargetPoint(int slot, const engine::Vec2& point) {
    record("targetPoint", slot, static_cast<int>(point.x));
    _orders.back() += " " + std::to_string(static_cast<int>(point.y));
}
