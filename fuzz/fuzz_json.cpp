// The JSON reader of web API answers and inflated league data: any text gives a
// container or an empty one; what it accepts must encode and parse again.
#include "FuzzSupport.h"
#include "foundation/DataConverter.h"

#include <cstddef>
#include <cstdint>
#include <string>

extern "C" int LLVMFuzzerInitialize(int*, char***) {
    silenceEngineLog();
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    const std::string text(reinterpret_cast<const char*>(data), size);

    const VariantMap map = DataConverter::jsonToValueMap(text);
    if (!map.empty()) {
        const std::string json = DataConverter::valueMapToJson(map);
        FUZZ_CHECK(DataConverter::jsonToValueMap(json).size() == map.size());
    }
    const VariantVector vector = DataConverter::jsonToValueVector(text);
    if (!vector.empty()) {
        const std::string json = DataConverter::valueVectorToJson(vector);
        FUZZ_CHECK(DataConverter::jsonToValueVector(json).size() == vector.size());
    }
    return 0;
}
