// The deck's slots as the computer's carriers read them: a slot list as long as the
// deck's slot count (at most six), a plane's state read from the registry.
// Replaced when the real operation lands.
#include "battle/scene/Aircraft.h"
#include "battle/world/ComponentAircraftControl.h"
#include "battle/world/ShipCache.h"

#include <algorithm>

namespace {

// The state of a slot without a plane.
constexpr int kNoPlaneState = 11;

} // namespace

AircraftSlot& ComponentAircraftControl::getSlot(int index) {
    static AircraftSlot scratch;
    if (_slotList.empty()) {
        scratch = AircraftSlot();
        return scratch;
    }
    const int last = static_cast<int>(_slotList.size()) - 1;
    return _slotList[static_cast<size_t>(std::max(0, std::min(index, last)))];
}

int ComponentAircraftControl::getSlotCount(int slot) const {
    return static_cast<int>(getSlot(slot).aircraftIDs.size());
}

int ComponentAircraftControl::getSlotState(int slot) const {
    const AircraftSlot& entry = getSlot(slot);
    const ShipCache* registry = ShipCache::_instance;
    if (entry.aircraftIDs.empty() || !registry) {
        return kNoPlaneState;
    }
    const Aircraft* plane = registry->getAircraftByID(entry.aircraftIDs.back());
    return plane ? plane->getState() : kNoPlaneState;
}

int ComponentAircraftControl::getFirstFreeSlot() const {
    for (size_t i = 0; i < _slotList.size(); ++i) {
        if (_slotList[i].aircraftIDs.empty()) {
            return static_cast<int>(i);
        }
    }
    return -1;
}
