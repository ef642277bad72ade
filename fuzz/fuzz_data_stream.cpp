// The tagged value reader of the account cache: any bytes must give true or false,
// never a crash, a hang or a huge allocation; whatever it accepts must write back.
#include "FuzzSupport.h"
#include "foundation/DataStream.h"

#include <cstddef>
#include <cstdint>

extern "C" int LLVMFuzzerInitialize(int*, char***) {
    silenceEngineLog();
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    engine::Data bytes;
    bytes.copy(data, static_cast<ssize_t>(size));

    // As the account cache loader reads it: a version, then the map.
    {
        DataStream stream{engine::Data(bytes)};
        int version = 0;
        VariantMap map;
        if (stream.read(version) && stream.readValueMap(map)) {
            DataStream out;
            FUZZ_CHECK(out.writeValueMap(map));
            out.seek(0, 0);
            VariantMap again;
            FUZZ_CHECK(out.readValueMap(again));
            FUZZ_CHECK(again.size() == map.size());
        }
    }
    // One tagged value of any kind, then the other containers.
    {
        DataStream stream{engine::Data(bytes)};
        Variant value;
        if (stream.readValue(value)) {
            DataStream out;
            FUZZ_CHECK(out.writeValue(value));
        }
        VariantIntMap intMap;
        stream.readValueMap(intMap);
        VariantVector vector;
        stream.readValueVector(vector);
        std::string text;
        stream.read(text);
        std::wstring wide;
        stream.read(wide);
    }
    return 0;
}
