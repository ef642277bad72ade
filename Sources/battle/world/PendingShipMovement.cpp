// The ship's engine and depth orders as the game controllers need them: the power is
// stored within its limits, a submarine takes the depth of the ordered state.
// Replaced when the real operation lands.
#include "battle/world/Ship.h"

#include <algorithm>

void Ship::setPower(int percent) { _power = _hasFuel ? std::max(-50, std::min(200, percent)) : 0; }

void Ship::setSubmarineState(ESubmarineState state) {
    if (!_isSubmarine || state == _subState) {
        return;
    }
    _targetDepth = state == SUBMARINE_SURFACED ? 0.0f : (state == SUBMARINE_PERISCOPE ? kPeriscopeDepth : kDeepDepth);
}
