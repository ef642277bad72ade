// The scout's server frame as its flight deck needs it: the carried box ("hasBox",
// "targetBoxID") on top of the common plane frame.
// Replaced when the real operation lands.
#include "battle/scene/AircraftScout.h"

#include "foundation/Helper.h"

void AircraftScout::applyServerFrame(const VariantMap& frame) {
    Aircraft::applyServerFrame(frame);
    if (frame.count("hasBox")) {
        _hasBox = Helper::getMapBool(frame, "hasBox");
    }
    if (frame.count("targetBoxID")) {
        _targetBoxID = Helper::getMapInt(frame, "targetBoxID");
    }
}
