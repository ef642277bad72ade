// The property-list reader (options, history and settings files, and the lists a
// downloaded pack replaces) and its writer: any bytes give a list or a refusal; a
// list read and written again must read back and write the same text, so the writer
// never reports success for a file the reader would refuse.
#include "FuzzSupport.h"
#include "engine/PropertyList.h"

#include <cstddef>
#include <cstdint>
#include <string>
#include <type_traits>

namespace {

template <typename List> void checkRoundTrip(const List& list) {
    std::string xml;
    if (!engine::PropertyList::toXml(list, &xml)) {
        return; // what XML cannot carry (a control character from a reference, say)
    }
    List back;
    bool read = false;
    if constexpr (std::is_same_v<List, engine::ValueMap>) {
        read = engine::PropertyList::parseMap(xml.data(), xml.size(), &back);
    } else {
        read = engine::PropertyList::parseVector(xml.data(), xml.size(), &back);
    }
    FUZZ_CHECK(read);
    FUZZ_CHECK(back.size() == list.size());
    std::string again;
    FUZZ_CHECK(engine::PropertyList::toXml(back, &again));
    FUZZ_CHECK(again == xml);
}

} // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***) {
    silenceEngineLog();
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    const char* bytes = reinterpret_cast<const char*>(data);
    engine::ValueMap map;
    if (engine::PropertyList::parseMap(bytes, size, &map)) {
        checkRoundTrip(map);
    }
    engine::ValueVector vector;
    if (engine::PropertyList::parseVector(bytes, size, &vector)) {
        checkRoundTrip(vector);
    }
    return 0;
}
