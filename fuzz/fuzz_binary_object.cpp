// The SmartFox binary object decoder of replay files and recorded league battles:
// any bytes give a (partial) container, never a crash or a huge allocation.
#include "FuzzSupport.h"
#include "foundation/DataConverter.h"

#include <cstddef>
#include <cstdint>

extern "C" int LLVMFuzzerInitialize(int*, char***) {
    silenceEngineLog();
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    engine::Data bytes;
    bytes.copy(data, static_cast<ssize_t>(size));

    DataConverter::binToValueMap(engine::Data(bytes));
    DataConverter::binToValueVector(engine::Data(bytes));

    // Objects one after another from one stream, as the replay reader does.
    DataStream stream{engine::Data(bytes)};
    for (int i = 0; i < 8; ++i) {
        Variant value;
        const int32_t before = stream.getPosition();
        if (!DataConverter::binDecode(stream, value)) {
            break;
        }
        FUZZ_CHECK(stream.getPosition() > before);
        FUZZ_CHECK(stream.getPosition() <= stream.getLength());
    }
    return 0;
}
