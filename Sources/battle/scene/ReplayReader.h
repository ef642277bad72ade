// Reads a league battle's inflated replay: the "RPLY" header, the initial and final
// states and the scan of the recorded frame batches, whose vectors are decoded one at a
// time later. The file comes from the download cache and is trusted for nothing: every
// count and size is checked against the bytes left. Plain functions; the replay screen
// calls `open` on the engine thread and `decodeRecord` on its decoder thread, each on a
// stream of its own.
#pragma once

#include "foundation/Variant.h"

#include <cstdint>
#include <queue>

class DataStream;

class ReplayReader {
public:
    static constexpr int32_t kVersion = 1;

    // Header and both states; then the record offsets (where each record's vector
    // starts), in file order. False on a wrong magic or version, a short read or a state
    // that does not decode. The scan ends early at a record whose size is 0 or less or
    // runs past the end, so that a forged count queues only what is really there.
    static bool open(DataStream& stream, VariantMap& initialState, VariantMap& finalState,
                     std::queue<uint32_t>& recordOffsets);
    // The frames of the record whose vector starts at `offset`; false when it does not
    // decode.
    static bool decodeRecord(DataStream& stream, uint32_t offset, VariantVector& frames);
};
