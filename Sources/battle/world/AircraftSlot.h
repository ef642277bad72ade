// One launch slot of a flight deck: the kind and the local ids of the planes that
// arm, take off and fly together, and the deck column they stand in. Held by value in
// its ComponentAircraftControl; engine thread.
#pragma once

#include "engine/Types.h"

#include <vector>

struct AircraftSlot {
    // The kind of an empty slot: none of the six.
    static constexpr int kNoType = 6;

    int type = kNoType;
    // Index 0 leads the slot.
    std::vector<int> aircraftIDs;
    float startTime = 0.0f;
    // Deck column: 0, 2, -2, 1, -1 or 3.
    int shiftIndex = 0;
    // In the carrier's frame: x across, y along the ship.
    engine::Vec2 deckOffset;
};
