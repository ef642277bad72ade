// The league replay reader: the header, both states and the record scan on any bytes,
// then every scanned record decoded as the replay screen's decoder thread does. Never a
// crash, an offset outside the file or a scan that outgrows the file.
#include "FuzzSupport.h"
#include "battle/scene/ReplayReader.h"
#include "foundation/DataStream.h"

#include <cstddef>
#include <cstdint>
#include <queue>

extern "C" int LLVMFuzzerInitialize(int*, char***) {
    silenceEngineLog();
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    engine::Data bytes;
    bytes.copy(data, static_cast<ssize_t>(size));
    DataStream stream{std::move(bytes)};
    VariantMap initial;
    VariantMap final;
    std::queue<uint32_t> offsets;
    if (!ReplayReader::open(stream, initial, final, offsets)) {
        return 0;
    }
    // Each record holds at least its 4-byte size and one byte.
    FUZZ_CHECK(offsets.size() <= size / 5);
    while (!offsets.empty()) {
        FUZZ_CHECK(offsets.front() <= size);
        VariantVector frames;
        ReplayReader::decodeRecord(stream, offsets.front(), frames);
        offsets.pop();
    }
    return 0;
}
