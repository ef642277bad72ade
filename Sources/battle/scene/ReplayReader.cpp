/*
 * Parses a replay in two stages. The first walks the stream once from its start, through header,
 * initial state, final state and record count, and notes where the records begin without decoding
 * them. The second jumps to one noted offset and decodes that record alone. The reads of the first
 * stage rely on the stream position left by the one before, so their order is the file layout.
 */
#include "battle/scene/ReplayReader.h"

#include "foundation/DataConverter.h"
#include "foundation/DataStream.h"
#include "foundation/KVLog.h"

#include <cstring>

namespace {

bool readHeader(DataStream& stream) {
    char magic[4];
    int version = 0;
    if (!stream.read(magic) || !stream.read(version)) {
        KVLog("ReplayReader::open() -> header too short [%d]", stream.getLength());
        return false;
    }
    // The magic has no terminating NUL, so it is compared as four bytes and not as a string.
    if (std::memcmp(magic, "RPLY", 4) != 0) {
        KVLog("ReplayReader::open() -> not a replay");
        return false;
    }
    if (version != ReplayReader::kVersion) {
        KVLog("ReplayReader::open() -> unsupported version [%d]", version);
        return false;
    }
    return true;
}

// The header words the player skips (a writer may put the next block's length there).
bool skipWord(DataStream& stream) {
    int ignored = 0;
    return stream.read(ignored);
}

bool readState(DataStream& stream, VariantMap& state, const char* which) {
    if (!skipWord(stream) || !DataConverter::binDecodeValueMap(stream, state)) {
        KVLog("ReplayReader::open() -> cannot read the state [%s]", which);
        return false;
    }
    return true;
}

void scanRecords(DataStream& stream, int count, std::queue<uint32_t>& offsets) {
    for (int i = 0; i < count; ++i) {
        int size = 0;
        if (!stream.read(size)) {
            KVLog("ReplayReader::open() -> fewer records than announced [%d of %d]", i, count);
            return;
        }
        if (size <= 0 || static_cast<size_t>(size) > stream.remaining()) {
            KVLog("ReplayReader::open() -> record size out of range, scan ended [%d]", size);
            return;
        }
        // The offset points past the size word. If that word ends at 104 and holds 20, then 104 is
        // queued and the next size is read at 124.
        offsets.push(static_cast<uint32_t>(stream.getPosition()));
        stream.seek(size, 1);
    }
}

} // namespace

bool ReplayReader::open(DataStream& stream, VariantMap& initialState, VariantMap& finalState,
                        std::queue<uint32_t>& recordOffsets) {
    stream.seek(0, 0);
    if (!readHeader(stream) || !readState(stream, initialState, "initial") || !readState(stream, finalState, "final")) {
        return false;
    }
    int count = 0;
    if (!skipWord(stream) || !stream.read(count)) {
        KVLog("ReplayReader::open() -> record count missing");
        return false;
    }
    // A scan that ends early still counts as success, keeping the records found so far. Offsets
    // are appended, so pass an empty queue.
    scanRecords(stream, count, recordOffsets);
    return true;
}

bool ReplayReader::decodeRecord(DataStream& stream, uint32_t offset, VariantVector& frames) {
    // Cleared first, so an offset past the end leaves no frames of an earlier record behind.
    frames.clear();
    if (offset > static_cast<uint32_t>(stream.getLength())) {
        return false;
    }
    stream.seek(static_cast<int32_t>(offset), 0);
    return DataConverter::binDecodeValueVector(stream, frames);
}
