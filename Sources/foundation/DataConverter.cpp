/*
 * Turns SmartFox binary objects and JSON into trees of Variant values, turns such trees back into
 * JSON, and inflates zlib data. The binary readers share one stream and its position:
 * binDecodeAt() reads a type byte and hands containers to the map and vector readers, which call
 * it again for their entries, and the first failure travels up as false. JSON text goes through
 * ValueBuilder, while jsonDecode() and jsonEncode() work on rapidjson values in memory; both
 * routes convert values by the same rules, so a change to one belongs in the other. Lengths are
 * checked against the bytes left before use, and nesting is limited when reading.
 */
#include "foundation/DataConverter.h"

#include "foundation/KVLog.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <rapidjson/prettywriter.h>
#include <rapidjson/reader.h>
#include <rapidjson/stringbuffer.h>
#include <type_traits>
#include <vector>
#include <zlib.h>

namespace {

// SmartFoxServer 2X type bytes.
enum BinaryType : unsigned char {
    // These numbers are the bytes found in the data, so they cannot be renumbered or reordered.
    kNull = 0,
    kBool = 1,
    kByte = 2,
    kShort = 3,
    kInt = 4,
    kLong = 5,
    kFloat = 6,
    kDouble = 7,
    kString = 8,
    kBoolArray = 9,
    kByteArray = 10,
    kShortArray = 11,
    kIntArray = 12,
    kLongArray = 13,
    kFloatArray = 14,
    kDoubleArray = 15,
    kStringArray = 16,
    kArray = 17,
    kObject = 18,
    // Has no case in binDecodeAt(), so a value of this type ends the decoding as unsupported.
    kClass = 19,
    kText = 20,
};

// A count read from the data reserves no more than the bytes left could hold and never
// more than a modest batch: each level of a nested tree would otherwise reserve again
// for the same remaining bytes.
constexpr size_t kMaxReserve = 4096;

size_t remainingBytes(const DataStream& stream) { return stream.remaining(); }

// Merely a hint for reserve(); the container can still grow past it. A count of 30000 with 90
// bytes left and 3 bytes per entry gives 30; with a megabyte left it gives 4096. `minEntryBytes`
// is a divisor and must not be 0.
size_t boundedReserve(size_t count, size_t remaining, size_t minEntryBytes) {
    return std::min({count, remaining / minEntryBytes, kMaxReserve});
}

bool readTypeByte(DataStream& stream, unsigned char& type, const char* method) {
    if (!stream.readSwap(type)) {
        KVLog("DataConverter::%s() -> data ends before the type byte", method);
        return false;
    }
    return true;
}

template <typename T> bool readField(DataStream& stream, T& value) {
    if (!stream.readSwap(value)) {
        KVLog("DataConverter::binDecode() -> data ends inside a value [%zu bytes left]", remainingBytes(stream));
        return false;
    }
    return true;
}

// A length or count field of the given width, which must be 0 or more.
template <typename T> bool readLength(DataStream& stream, size_t& length) {
    T raw = 0;
    if (!readField(stream, raw)) {
        return false;
    }
    // The field is read as signed, so the two bytes FF FF give -1 and are refused here. Cast to
    // size_t first, they would become a huge length. A short length therefore ends at 32767.
    if (raw < 0) {
        KVLog("DataConverter::binDecode() -> negative length [%lld]", static_cast<long long>(raw));
        return false;
    }
    length = static_cast<size_t>(raw);
    return true;
}

// Takes 64 bits so that a count multiplied by an element size cannot wrap. It must run before the
// position moves or the block is read directly.
bool checkLeft(DataStream& stream, uint64_t needed) {
    if (needed > remainingBytes(stream)) {
        KVLog("DataConverter::binDecode() -> length past the end of the data [%llu > %zu]",
              static_cast<unsigned long long>(needed), remainingBytes(stream));
        return false;
    }
    return true;
}

bool readBytes(DataStream& stream, size_t length, std::string& out) {
    if (!checkLeft(stream, length)) {
        return false;
    }
    // Straight from the block: the text is copied once.
    out.assign(reinterpret_cast<const char*>(stream.getBytes() + stream.getPosition()), length);
    // The direct copy did not move the stream, so the position is advanced by hand; the 1 makes
    // the move relative to the current position. The length came from a short or an int field, so
    // the cast loses nothing.
    stream.seek(static_cast<int32_t>(length), 1);
    return true;
}

bool skip(DataStream& stream, uint64_t bytes) {
    if (!checkLeft(stream, bytes)) {
        return false;
    }
    stream.seek(static_cast<int32_t>(bytes), 1);
    return true;
}

// Steps over elements of fixed size without storing them: after the 2-byte count, 3 elements of 4
// bytes move the stream by 12.
bool skipArray(DataStream& stream, size_t elementBytes) {
    size_t count = 0;
    return readLength<short>(stream, count) && skip(stream, static_cast<uint64_t>(count) * elementBytes);
}

// The data gives no total size for the strings, so each length has to be read to find where the
// next one starts.
bool skipStringArray(DataStream& stream) {
    size_t count = 0;
    if (!readLength<short>(stream, count)) {
        return false;
    }
    for (size_t i = 0; i < count; ++i) {
        size_t length = 0;
        if (!readLength<short>(stream, length) || !skip(stream, length)) {
            return false;
        }
    }
    return true;
}

// Expects the stream to stand on the container's type byte, which it reads and compares itself.
// Callers that have already read that byte must step back first.
bool readCount(DataStream& stream, unsigned char expectedType, const char* method, size_t& count) {
    unsigned char type = 0;
    if (!readTypeByte(stream, type, method)) {
        return false;
    }
    if (type != expectedType) {
        KVLog("DataConverter::%s() -> wrong type [%d]", method, type);
        return false;
    }
    short raw = 0;
    if (!stream.readSwap(raw)) {
        KVLog("DataConverter::%s() -> data ends before the count", method);
        return false;
    }
    // Unlike readLength(), this takes the field as unsigned: raw -1 becomes 65535 and is then
    // judged by the limit below, not by its sign. The limit itself is already too large.
    count = static_cast<unsigned short>(raw);
    if (count >= static_cast<size_t>(DataConverter::kMaxBinaryCount)) {
        KVLog("DataConverter::%s() -> count too large [%zu]", method, count);
        return false;
    }
    return true;
}

// `depth` is the level of the container about to be read, with the outermost one at 1, so exactly
// kMaxNestingDepth levels pass. This bounds the recursion of the decoders, and with it their use
// of the stack.
bool depthAllowed(int depth, const char* method) {
    if (depth <= DataConverter::kMaxNestingDepth) {
        return true;
    }
    KVLog("DataConverter::%s() -> nesting deeper than %d levels", method, DataConverter::kMaxNestingDepth);
    return false;
}

// Builds the values straight from the parser's events, without a document in between.
// The members of each open object or array gather in a scratch list of its depth and
// move into the container, sized once, when it closes: no container grows or rehashes
// while it is read. The scratch lists keep their room from one container to the next.
// A value being built stays put while it is open, since its parent's list only grows
// after it closes.
class ValueBuilder {
public:
    // The reader calls the methods below in text order, and a false return makes it stop with an
    // error. `root` is held by reference and must outlive the builder.
    explicit ValueBuilder(Variant& root) : _root(root) {}

    bool tooDeep() const { return _tooDeep; }

    bool Null() {
        // Needed although nothing is assigned: inside an array the call itself appends the
        // element, so [1,null,2] keeps three elements.
        slot();
        return true;
    }
    bool Bool(bool b) {
        *slot() = Variant(b);
        return true;
    }
    // The reader reports negative numbers here; a plain 5 arrives at Uint(), whose cast leaves it
    // 5.
    bool Int(int i) {
        *slot() = Variant(i);
        return true;
    }
    // 2^31 to 2^32 - 1 keeps its 32 bits.
    bool Uint(unsigned u) {
        *slot() = Variant(static_cast<int>(u));
        return true;
    }
    // Beyond 32 bits the program has no integer for it.
    bool Int64(int64_t i) {
        if (i >= INT32_MIN && i <= INT32_MAX) {
            *slot() = Variant(static_cast<int>(i));
        } else {
            slot();
        }
        return true;
    }
    bool Uint64(uint64_t u) {
        if (u <= UINT32_MAX) {
            *slot() = Variant(static_cast<int>(static_cast<uint32_t>(u)));
        } else {
            // The value stays empty but keeps its place, so later array elements do not shift and
            // the member's name stays in the map.
            slot();
        }
        return true;
    }
    bool Double(double d) {
        *slot() = Variant(d);
        return true;
    }
    // The reader calls this only when told to pass numbers as strings, and parseJson() does not
    // set that flag.
    bool RawNumber(const char*, rapidjson::SizeType, bool) { return false; }
    // Taken as zero-terminated text: it ends at an embedded U+0000.
    bool String(const char* s, rapidjson::SizeType n, bool) {
        *slot() = Variant(std::string(s, textLength(s, n)));
        return true;
    }
    // Adds the entry with its name and an empty value. The value event that follows finds it
    // through slot() as the last of the list, so nothing may be appended in between.
    bool Key(const char* s, rapidjson::SizeType n, bool) {
        std::vector<Member>& members = _scratch[_depth - 1];
        members.emplace_back();
        members.back().key.assign(s, textLength(s, n));
        return true;
    }
    bool StartObject() { return open(true); }
    bool StartArray() { return open(false); }
    // A later duplicate name replaces an earlier one.
    bool EndObject(rapidjson::SizeType) {
        // Taken before closed() lowers _depth, while _depth - 1 still names the container that is
        // ending.
        std::vector<Member>& members = _scratch[_depth - 1];
        VariantMap& map = closed().asValueMap();
        map.clear();
        map.reserve(members.size());
        for (Member& member : members) {
            // try_emplace() leaves its arguments untouched when the name is already present, so
            // the value can still be moved in the branch below. With emplace() it might already be
            // gone. {"a":1,"a":2} ends with a = 2.
            auto placed = map.try_emplace(std::move(member.key), std::move(member.value));
            if (!placed.second) {
                placed.first->second = std::move(member.value);
            }
        }
        // The next container at this depth uses the same list and must find it empty; clear()
        // keeps the allocated room.
        members.clear();
        return true;
    }
    bool EndArray(rapidjson::SizeType) {
        std::vector<Member>& members = _scratch[_depth - 1];
        VariantVector& vector = closed().asValueVector();
        vector.clear();
        vector.reserve(members.size());
        for (Member& member : members) {
            vector.push_back(std::move(member.value));
        }
        members.clear();
        return true;
    }

private:
    // For an array element the key stays empty and is ignored when the array closes.
    struct Member {
        std::string key;
        Variant value;
    };

    // For the five characters a, b, U+0000, c, d it returns 2; without a zero it returns `n`.
    static size_t textLength(const char* s, rapidjson::SizeType n) {
        const void* zero = std::memchr(s, '\0', n);
        return zero ? static_cast<size_t>(static_cast<const char*>(zero) - s) : n;
    }

    // Where the next value goes: the root, the member named last, or a new element.
    // An object's list gets its entry from the key; an array's gets one here.
    Variant* slot() {
        if (_depth == 0) {
            return &_root;
        }
        std::vector<Member>& members = _scratch[_depth - 1];
        if (!_inObject[_depth - 1]) {
            members.emplace_back();
        }
        return &members.back().value;
    }

    // The test comes before any indexing, because the arrays have room for levels 0 to
    // kMaxNestingDepth - 1. The flag lets parseJson() tell this stop from a syntax error, since
    // the reader reports both as errors.
    bool open(bool object) {
        if (_depth >= DataConverter::kMaxNestingDepth) {
            _tooDeep = true;
            return false;
        }
        // slot() must run before _depth goes up: it finds the place in the parent, and in an array
        // it adds the element that this container will fill.
        _targets[_depth] = slot();
        _inObject[_depth] = object;
        ++_depth;
        return true;
    }

    // The value of the container that is closing.
    Variant& closed() {
        --_depth;
        return *_targets[_depth];
    }

    Variant& _root;
    // Number of containers now open. Index _depth - 1 in the three arrays below belongs to the
    // innermost one; at 0 the next value is the root itself.
    int _depth = 0;
    std::array<Variant*, DataConverter::kMaxNestingDepth> _targets{};
    std::array<bool, DataConverter::kMaxNestingDepth> _inObject{};
    std::array<std::vector<Member>, DataConverter::kMaxNestingDepth> _scratch;
    bool _tooDeep = false;
};

enum class ParseOutcome { Ok, Error, TooDeep };

// The four characters JSON allows between tokens. The C library's isspace() would also let
// vertical tab and form feed pass.
bool isJsonSpace(char c) { return c == ' ' || c == '\t' || c == '\n' || c == '\r'; }

// The whole text is the root value. The parser stops after the root, and the rest may
// only be white space: a zero byte does not end the text.
ParseOutcome parseJson(const std::string& text, Variant& root) {
    // Reads up to the terminating zero and does not copy, so `text` must stay unchanged during the
    // parse.
    rapidjson::StringStream stream(text.c_str());
    ValueBuilder builder(root);
    rapidjson::Reader reader;
    const rapidjson::ParseResult result = reader.Parse<rapidjson::kParseStopWhenDoneFlag>(stream, builder);
    if (result.IsError()) {
        return builder.tooDeep() ? ParseOutcome::TooDeep : ParseOutcome::Error;
    }
    // Tell() is the number of characters the parser consumed. For {"a":1} x it is 7: the space
    // passes and the x makes the result an error.
    for (size_t i = stream.Tell(); i < text.size(); ++i) {
        if (!isJsonSpace(text[i])) {
            return ParseOutcome::Error;
        }
    }
    return ParseOutcome::Ok;
}

// The caller's log prefix names the wrapper ("JsonToValueMap()"), as the system's log
// has always shown these lines.
bool parseJsonLogged(const std::string& text, Variant& root, const char* prefix) {
    switch (parseJson(text, root)) {
    case ParseOutcome::Ok:
        return true;
    case ParseOutcome::TooDeep:
        KVLog("%s -> nesting deeper than %d levels", prefix, DataConverter::kMaxNestingDepth);
        return false;
    case ParseOutcome::Error:
        break;
    }
    KVLog("%s -> parse error", prefix);
    return false;
}

// The values walked straight into a writer: the same events a document of them would
// give, so the text is the same, without building the document.
template <typename Writer> void writeJsonValue(Writer& writer, const Variant& value);

// Members come out in the map's own iteration order; nothing sorts them here. Passing the size
// keeps a key with a zero byte whole.
template <typename Writer> void writeJsonMap(Writer& writer, const VariantMap& map) {
    writer.StartObject();
    for (const auto& entry : map) {
        writer.Key(entry.first.c_str(), static_cast<rapidjson::SizeType>(entry.first.size()));
        writeJsonValue(writer, entry.second);
    }
    writer.EndObject(static_cast<rapidjson::SizeType>(map.size()));
}

template <typename Writer> void writeJsonVector(Writer& writer, const VariantVector& vector) {
    writer.StartArray();
    for (const Variant& element : vector) {
        writeJsonValue(writer, element);
    }
    writer.EndArray(static_cast<rapidjson::SizeType>(vector.size()));
}

template <typename Writer> void writeJsonValue(Writer& writer, const Variant& value) {
    switch (value.getType()) {
    case Variant::Type::BYTE:
    case Variant::Type::INTEGER:
        writer.Int(value.asInt());
        return;
    case Variant::Type::FLOAT:
    case Variant::Type::DOUBLE: {
        const double number = value.asDouble();
        // JSON has no NaN or infinity; the writer would stop in the middle of the text.
        if (std::isfinite(number)) {
            writer.Double(number);
        } else {
            writer.Null();
        }
        return;
    }
    case Variant::Type::BOOLEAN:
        writer.Bool(value.asBool());
        return;
    case Variant::Type::STRING: {
        const std::string& text = value.getString();
        writer.String(text.c_str(), static_cast<rapidjson::SizeType>(text.size()));
        return;
    }
    case Variant::Type::VECTOR:
        writeJsonVector(writer, value.asValueVector());
        return;
    case Variant::Type::MAP:
        writeJsonMap(writer, value.asValueMap());
        return;
    // These types are written as null. The call cannot be left out, because a member name already
    // written needs a value after it.
    case Variant::Type::NONE:
    case Variant::Type::UNSIGNED:
    case Variant::Type::INT_KEY_MAP:
        break;
    }
    writer.Null();
}

template <typename Container> std::string writePrettyJson(const Container& container) {
    rapidjson::StringBuffer buffer;
    rapidjson::PrettyWriter<rapidjson::StringBuffer> writer(buffer);
    // Decided at compile time: a type other than VariantMap is treated as a vector, and only the
    // matching branch has to compile for it.
    if constexpr (std::is_same<Container, VariantMap>::value) {
        writeJsonMap(writer, container);
    } else {
        writeJsonVector(writer, container);
    }
    return std::string(buffer.GetString(), buffer.GetSize());
}

void logZlibError(int code) { KVLog("uncompressData() -> error:%i", code); }

} // namespace

// ---- SmartFox binary objects ----

VariantMap DataConverter::binToValueMap(engine::Data&& data) {
    DataStream stream(std::move(data));
    VariantMap map;
    // The result is not passed on: after a failure the caller gets the entries read up to then. If
    // the third of five is broken, the map holds at most the first two.
    binDecodeValueMap(stream, map);
    return map;
}

VariantVector DataConverter::binToValueVector(engine::Data&& data) {
    DataStream stream(std::move(data));
    VariantVector vector;
    binDecodeValueVector(stream, vector);
    return vector;
}

bool DataConverter::binDecodeValueMap(DataStream& stream, VariantMap& map) {
    return binDecodeValueMapAt(stream, map, 1);
}

bool DataConverter::binDecodeValueVector(DataStream& stream, VariantVector& vector) {
    return binDecodeValueVectorAt(stream, vector, 1);
}

// Starts at 0 because the value itself may be a plain number; a container found here becomes level
// 1, as in the two functions above.
bool DataConverter::binDecode(DataStream& stream, Variant& value) { return binDecodeAt(stream, value, 0); }

// `depth` is the level of this map. After false, `map` holds the entries completed before the
// failure and the stream stands somewhere inside the data, so reading cannot simply go on from
// there.
bool DataConverter::binDecodeValueMapAt(DataStream& stream, VariantMap& map, int depth) {
    map.clear();
    size_t count = 0;
    if (!depthAllowed(depth, "binDecodeValueMap") || !readCount(stream, kObject, "binDecodeValueMap", count)) {
        return false;
    }
    // An entry takes at least a 2-byte key length and a type byte.
    map.reserve(boundedReserve(count, remainingBytes(stream), 3));
    // An entry is a 2-byte key length, the key, a type byte and the value: "id" with the int 7
    // takes 2 + 2 + 1 + 4 = 9 bytes.
    for (size_t i = 0; i < count; ++i) {
        size_t keyLength = 0;
        std::string key;
        if (!readLength<short>(stream, keyLength) || !readBytes(stream, keyLength, key)) {
            return false;
        }
        Variant value;
        // Passes the depth on unchanged; binDecodeAt() adds 1 only when the value turns out to be
        // a container.
        if (!binDecodeAt(stream, value, depth)) {
            return false;
        }
        // The first of two equal keys stays.
        map.emplace(std::move(key), std::move(value));
    }
    return true;
}

bool DataConverter::binDecodeValueVectorAt(DataStream& stream, VariantVector& vector, int depth) {
    vector.clear();
    size_t count = 0;
    if (!depthAllowed(depth, "binDecodeValueVector") || !readCount(stream, kArray, "binDecodeValueVector", count)) {
        return false;
    }
    // The smallest element is a null, which is nothing but its type byte.
    vector.reserve(boundedReserve(count, remainingBytes(stream), 1));
    for (size_t i = 0; i < count; ++i) {
        vector.emplace_back();
        if (!binDecodeAt(stream, vector.back(), depth)) {
            // A failed element is not part of the array.
            vector.pop_back();
            return false;
        }
    }
    return true;
}

bool DataConverter::binDecodeAt(DataStream& stream, Variant& value, int depth) {
    unsigned char type = 0;
    if (!readTypeByte(stream, type, "binDecode")) {
        return false;
    }
    switch (type) {
    case kNull:
        value = Variant();
        return true;
    case kBool: {
        unsigned char b = 0;
        if (!readField(stream, b)) {
            return false;
        }
        value = Variant(b != 0);
        return true;
    }
    case kByte: {
        unsigned char b = 0;
        if (!readField(stream, b)) {
            return false;
        }
        value = Variant(b);
        return true;
    }
    case kShort: {
        short s = 0;
        if (!readField(stream, s)) {
            return false;
        }
        value = Variant(static_cast<int>(s));
        return true;
    }
    case kInt: {
        int i = 0;
        if (!readField(stream, i)) {
            return false;
        }
        value = Variant(i);
        return true;
    }
    // 4294967301, which is 2^32 + 5, becomes 5 here. The JSON readers differ: they give an empty
    // value for such a number.
    case kLong: {
        long long l = 0;
        if (!readField(stream, l)) {
            return false;
        }
        // The program's integers are 32 bits: the low half is kept.
        value = Variant(static_cast<int>(static_cast<uint32_t>(static_cast<uint64_t>(l))));
        return true;
    }
    case kFloat: {
        float f = 0;
        if (!readField(stream, f)) {
            return false;
        }
        value = Variant(f);
        return true;
    }
    case kDouble: {
        double d = 0;
        if (!readField(stream, d)) {
            return false;
        }
        value = Variant(d);
        return true;
    }
    case kString:
    case kByteArray: {
        size_t length = 0;
        std::string text;
        // The two types differ just in the width of the length field, 2 bytes for a string and 4
        // for a byte array. Reading the wrong width would put all later fields out of step.
        const bool lengthRead = type == kString ? readLength<short>(stream, length) : readLength<int>(stream, length);
        if (!lengthRead || !readBytes(stream, length, text)) {
            return false;
        }
        value = Variant(std::move(text));
        return true;
    }
    // From here to kText the data is stepped over and `value` stays as the caller passed it, which
    // for map and array entries is an empty Variant that still takes its place. The bytes must be
    // consumed so that the next entry starts where it should.
    case kBoolArray:
        return skipArray(stream, 1);
    case kShortArray:
        return skipArray(stream, 2);
    case kIntArray:
    case kFloatArray:
        return skipArray(stream, 4);
    case kLongArray:
    case kDoubleArray:
        return skipArray(stream, 8);
    case kStringArray:
        return skipStringArray(stream);
    case kText: {
        size_t length = 0;
        return readLength<int>(stream, length) && skip(stream, length);
    }
    case kArray:
        // Goes back onto the type byte, because readCount() in the called function reads and
        // checks it again.
        stream.seek(-1, 1);
        return binDecodeValueVectorAt(stream, value.asValueVector(), depth + 1);
    case kObject:
        stream.seek(-1, 1);
        return binDecodeValueMapAt(stream, value.asValueMap(), depth + 1);
    default:
        break;
    }
    // The size of an unknown type is unknown too, so there is no way to find the next value and
    // decoding ends.
    KVLog("DataConverter::binDecode() -> unsupported type [%d]", type);
    return false;
}

// ---- JSON ----

VariantMap DataConverter::jsonToValueMap(const std::string& json) {
    // Empty text gives an empty map without a log line; jsonToValueVector() has no such test and
    // logs a parse error for it.
    if (json.empty()) {
        return VariantMap();
    }
    Variant root;
    if (!parseJsonLogged(json, root, "JsonToValueMap()")) {
        return VariantMap();
    }
    if (root.getType() != Variant::Type::MAP) {
        KVLog("JsonToValueMap() -> json is not a map");
        return VariantMap();
    }
    // asValueMap() refers into the local `root`, so without the move the return would copy the
    // whole map.
    return std::move(root.asValueMap());
}

VariantVector DataConverter::jsonToValueVector(const std::string& json) {
    Variant root;
    if (!parseJsonLogged(json, root, "JsonToValueVector()")) {
        return VariantVector();
    }
    if (root.getType() != Variant::Type::VECTOR) {
        KVLog("JsonToValueVector() -> json is not a vector");
        return VariantVector();
    }
    return std::move(root.asValueVector());
}

// All or nothing: nesting that is too deep anywhere gives an empty Variant, and the part already
// converted is dropped. The caller cannot tell that from a JSON null except by the log.
Variant DataConverter::jsonDecode(const rapidjson::Value& json) {
    Variant result;
    if (!jsonDecodeAt(json, result, 0)) {
        return Variant();
    }
    return result;
}

bool DataConverter::jsonDecodeAt(const rapidjson::Value& json, Variant& out, int depth) {
    switch (json.GetType()) {
    case rapidjson::kNullType:
        out = Variant();
        return true;
    case rapidjson::kFalseType:
        out = Variant(false);
        return true;
    case rapidjson::kTrueType:
        out = Variant(true);
        return true;
    case rapidjson::kStringType:
        // Taken as zero-terminated text: it ends at an embedded U+0000.
        out = Variant(json.GetString());
        return true;
    case rapidjson::kNumberType:
        // The order matters, since a small number such as 5 passes all the integer tests.
        // 3000000000 fails IsInt(), passes IsUint() and becomes -1294967296, the same 32 bits read
        // as signed.
        if (json.IsInt()) {
            out = Variant(json.GetInt());
        } else if (json.IsUint()) {
            // 2^31 to 2^32 - 1 keeps its 32 bits.
            out = Variant(static_cast<int>(json.GetUint()));
        } else if (json.IsInt64() || json.IsUint64()) {
            // An integer such as 2^40 becomes an empty value rather than a rounded double.
            out = Variant();
        } else {
            out = Variant(json.GetDouble());
        }
        return true;
    case rapidjson::kObjectType: {
        if (!depthAllowed(depth + 1, "jsonDecode")) {
            return false;
        }
        VariantMap& map = out.asValueMap();
        map.clear();
        map.reserve(json.MemberCount());
        for (auto member = json.MemberBegin(); member != json.MemberEnd(); ++member) {
            Variant value;
            if (!jsonDecodeAt(member->value, value, depth + 1)) {
                return false;
            }
            // A later duplicate name replaces an earlier one.
            map[member->name.GetString()] = std::move(value);
        }
        return true;
    }
    case rapidjson::kArrayType: {
        if (!depthAllowed(depth + 1, "jsonDecode")) {
            return false;
        }
        VariantVector& vector = out.asValueVector();
        vector.clear();
        vector.reserve(json.Size());
        for (const rapidjson::Value& element : json.GetArray()) {
            vector.emplace_back();
            if (!jsonDecodeAt(element, vector.back(), depth + 1)) {
                return false;
            }
        }
        return true;
    }
    }
    out = Variant();
    return true;
}

std::string DataConverter::valueMapToJson(const VariantMap& map) { return writePrettyJson(map); }

std::string DataConverter::valueVectorToJson(const VariantVector& vector) { return writePrettyJson(vector); }

rapidjson::Value DataConverter::jsonEncodeValueMap(const VariantMap& map,
                                                   rapidjson::Document::AllocatorType& allocator) {
    rapidjson::Value object(rapidjson::kObjectType);
    for (const auto& entry : map) {
        // With the allocator given, rapidjson copies the name, so the result does not point into
        // `map`. It does live in the allocator's memory and must not be used after the allocator
        // is gone.
        rapidjson::Value name(entry.first.c_str(), static_cast<rapidjson::SizeType>(entry.first.size()), allocator);
        // AddMember() moves from its arguments and leaves `name` null, which is why a new one is
        // made in each round.
        object.AddMember(name, jsonEncode(entry.second, allocator), allocator);
    }
    return object;
}

rapidjson::Value DataConverter::jsonEncodeValueVector(const VariantVector& vector,
                                                      rapidjson::Document::AllocatorType& allocator) {
    rapidjson::Value array(rapidjson::kArrayType);
    // Sized once, because the document's pool allocator does not reuse blocks left behind when an
    // array grows.
    array.Reserve(static_cast<rapidjson::SizeType>(vector.size()), allocator);
    for (const Variant& element : vector) {
        array.PushBack(jsonEncode(element, allocator), allocator);
    }
    return array;
}

// Converts by the same rules as writeJsonValue(), so both ways of making JSON agree; a type added
// to one needs adding to the other.
rapidjson::Value DataConverter::jsonEncode(const Variant& value, rapidjson::Document::AllocatorType& allocator) {
    switch (value.getType()) {
    case Variant::Type::BYTE:
    case Variant::Type::INTEGER:
        return rapidjson::Value(value.asInt());
    case Variant::Type::FLOAT:
    case Variant::Type::DOUBLE: {
        const double number = value.asDouble();
        // JSON has no NaN or infinity; the writer would stop in the middle of the text.
        return std::isfinite(number) ? rapidjson::Value(number) : rapidjson::Value();
    }
    case Variant::Type::BOOLEAN:
        return rapidjson::Value(value.asBool());
    case Variant::Type::STRING: {
        const std::string& text = value.getString();
        return rapidjson::Value(text.c_str(), static_cast<rapidjson::SizeType>(text.size()), allocator);
    }
    case Variant::Type::VECTOR:
        return jsonEncodeValueVector(value.asValueVector(), allocator);
    case Variant::Type::MAP:
        return jsonEncodeValueMap(value.asValueMap(), allocator);
    case Variant::Type::NONE:
    case Variant::Type::UNSIGNED:
    case Variant::Type::INT_KEY_MAP:
        break;
    }
    return rapidjson::Value();
}

// ---- zlib ----

engine::Data DataConverter::uncompressData(const unsigned char* bytes, size_t count, size_t maxSize) {
    if (bytes == nullptr || count == 0) {
        return engine::Data();
    }
    // The bound is the caller's, never a size taken from the data.
    auto* block = static_cast<unsigned char*>(std::malloc(std::max<size_t>(maxSize, 1)));
    // malloc(0) may return null without an error; asking for at least one byte makes null mean out
    // of memory.
    if (block == nullptr) {
        logZlibError(Z_MEM_ERROR);
        return engine::Data();
    }
    // Goes in as the room in the block and comes back as the number of bytes produced. Data that
    // needs more than `maxSize` makes zlib return an error, so the result is refused as a whole
    // and not cut short.
    uLongf inflated = static_cast<uLongf>(maxSize);
    const int result = uncompress(block, &inflated, bytes, static_cast<uLong>(count));
    if (result != Z_OK) {
        std::free(block);
        logZlibError(result);
        return engine::Data();
    }
    engine::Data data;
    if (inflated > 0) {
        // The result moves to a block of its exact size, so that 300 bytes inflated under a bound
        // of 1 MB do not keep the megabyte. Both blocks exist for a moment, and each way out has
        // to free the large one.
        auto* exact = static_cast<unsigned char*>(std::malloc(inflated));
        if (exact == nullptr) {
            std::free(block);
            logZlibError(Z_MEM_ERROR);
            return engine::Data();
        }
        std::memcpy(exact, block, inflated);
        // `exact` is handed to `data` and therefore not freed here.
        data.fastSet(exact, static_cast<ssize_t>(inflated));
    }
    std::free(block);
    return data;
}

std::string DataConverter::uncompressToString(const unsigned char* bytes, size_t count, size_t size) {
    if (bytes == nullptr || count == 0) {
        return std::string();
    }
    std::string text(std::max<size_t>(size, 1), '\0');
    uLongf inflated = static_cast<uLongf>(size);
    const int result = uncompress(reinterpret_cast<Bytef*>(&text[0]), &inflated, bytes, static_cast<uLong>(count));
    // Failure and data that inflates to nothing both give an empty string; the difference shows
    // only in the log.
    if (result != Z_OK) {
        logZlibError(result);
        return std::string();
    }
    // Only what zlib produced: zero padding up to the bound would break the JSON parse.
    text.resize(inflated);
    return text;
}

VariantMap DataConverter::uncompressToJsonMap(const unsigned char* bytes, size_t count, size_t size) {
    const std::string text = uncompressToString(bytes, count, size);
    return text.empty() ? VariantMap() : jsonToValueMap(text);
}

VariantVector DataConverter::uncompressToJsonVector(const unsigned char* bytes, size_t count, size_t size) {
    const std::string text = uncompressToString(bytes, count, size);
    // A failed inflate has already been logged. Without this test the empty text would reach the
    // parser and add a misleading parse error.
    return text.empty() ? VariantVector() : jsonToValueVector(text);
}
