#include "battle/world/ComponentAircraftControl.h"

#include <algorithm>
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

void ComponentAircraftControl::setAircraftSlots(int slots) {
    _slots = std::clamp(slots, 0, kMaxSlots);
    _slotList.resize(static_cast<size_t>(_slots));
}

const AircraftSlot& ComponentAircraftControl::getSlot(int index) const {
    static const AircraftSlot kNoSlot;
    if (_slotList.empty()) {
        return kNoSlot;
    }
    return _slotList[static_cast<size_t>(std::clamp(index, 0, static_cast<int>(_slotList.size()) - 1))];
}

void ComponentAircraftControl::aircraftReturned(int slot, int aircraftID) {
    if (_slotList.empty()) {
        return;
    }
    std::vector<int>& ids =
        _slotList[static_cast<size_t>(std::clamp(slot, 0, static_cast<int>(_slotList.size()) - 1))].aircraftIDs;
    ids.erase(std::remove(ids.begin(), ids.end(), aircraftID), ids.end());
}
