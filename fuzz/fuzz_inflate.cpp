// zlib inflation of recorded league battle data, and the JSON read that follows it:
// any bytes give the inflated data or an empty result, never more than the bound.
#include "FuzzSupport.h"
#include "foundation/DataConverter.h"

#include <cstddef>
#include <cstdint>

namespace {
// Smaller than the game's 16 MiB so that the fuzzer runs fast; the code path is the same.
constexpr size_t kBound = 1 << 16;
} // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***) {
    silenceEngineLog();
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    const engine::Data inflated = DataConverter::uncompressData(data, size, kBound);
    FUZZ_CHECK(inflated.getSize() <= static_cast<ssize_t>(kBound));
    const std::string text = DataConverter::uncompressToString(data, size, kBound);
    FUZZ_CHECK(static_cast<ssize_t>(text.size()) == inflated.getSize());
    DataConverter::uncompressToJsonMap(data, size, kBound);
    DataConverter::uncompressToJsonVector(data, size, kBound);
    return 0;
}
