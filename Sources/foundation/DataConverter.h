// Conversions between outside data and Variant trees: SmartFoxServer 2X binary objects
// (replay files, the league's recorded battles), JSON text both ways (web API answers,
// the developer export of mission data) and zlib inflation. Static members only, no
// state; any thread.
//
// Every decoder treats its input as hostile: lengths and counts are checked against the
// bytes left before anything is read or allocated, nesting is capped, and a failure is
// logged once where it happens and gives the partial or empty result described below.
#pragma once

#include "engine/Data.h"
#include "foundation/DataStream.h"
#include "foundation/Variant.h"

#include <cstddef>
#include <rapidjson/document.h>
#include <string>

class DataConverter {
public:
    // Deeper trees are refused by every decoder, so that hostile input cannot exhaust
    // the stack of the recursive ones.
    static constexpr int kMaxNestingDepth = 128;
    // Object and array counts of the binary format stay below this.
    static constexpr int kMaxBinaryCount = 32768;

    DataConverter() = delete;

    // The object or array at the start of the buffer; partial or empty on damaged data.
    static VariantMap binToValueMap(engine::Data&& data);
    static VariantVector binToValueVector(engine::Data&& data);
    // Read from the stream's position; true when decoded whole (what was decoded before
    // a failure stays in the container).
    static bool binDecodeValueMap(DataStream& stream, VariantMap& map);
    static bool binDecodeValueVector(DataStream& stream, VariantVector& vector);
    // One typed value; skipped kinds leave `value` untouched and succeed.
    static bool binDecode(DataStream& stream, Variant& value);

    // Empty containers on failure.
    static VariantMap jsonToValueMap(const std::string& json);
    static VariantVector jsonToValueVector(const std::string& json);
    static Variant jsonDecode(const rapidjson::Value& json);

    // Indented text, 4 spaces per level.
    static std::string valueMapToJson(const VariantMap& map);
    static std::string valueVectorToJson(const VariantVector& vector);
    static rapidjson::Value jsonEncodeValueMap(const VariantMap& map, rapidjson::Document::AllocatorType& allocator);
    static rapidjson::Value jsonEncodeValueVector(const VariantVector& vector,
                                                  rapidjson::Document::AllocatorType& allocator);
    static rapidjson::Value jsonEncode(const Variant& value, rapidjson::Document::AllocatorType& allocator);

    // A zlib stream (header and trailer) inflated into at most `maxSize` bytes; the
    // null buffer on failure. The result holds exactly the inflated bytes.
    static engine::Data uncompressData(const unsigned char* bytes, size_t count, size_t maxSize);
    // At most `size` inflated bytes as text; empty on failure.
    static std::string uncompressToString(const unsigned char* bytes, size_t count, size_t size);
    static VariantMap uncompressToJsonMap(const unsigned char* bytes, size_t count, size_t size);
    static VariantVector uncompressToJsonVector(const unsigned char* bytes, size_t count, size_t size);

private:
    static bool binDecodeAt(DataStream& stream, Variant& value, int depth);
    static bool binDecodeValueMapAt(DataStream& stream, VariantMap& map, int depth);
    static bool binDecodeValueVectorAt(DataStream& stream, VariantVector& vector, int depth);
    static bool jsonDecodeAt(const rapidjson::Value& json, Variant& out, int depth);
};
