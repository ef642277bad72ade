/*
 * Feeds hand-built input to DataConverter's binary and JSON decoders, its JSON writer and its zlib
 * helpers, and compares the values and log lines that come out. The binary input is put together
 * by small builders from a type byte, big-endian lengths or counts, and content. Many tests walk a
 * table of cases in which bad input must give a defined result, such as an empty container, and an
 * exact log line. Where log lines are compared, a LogCapture created shortly before the call keeps
 * the lines of earlier cases out. Nesting up to 128 levels is accepted, and deeper input is
 * refused.
 */
#include "foundation/DataConverter.h"

#include "LogCapture.h"

#include <gtest/gtest.h>
#include <limits>
#include <rapidjson/prettywriter.h>
#include <rapidjson/stringbuffer.h>
#include <string>
#include <vector>
#include <zlib.h>

namespace {

using Bytes = std::vector<unsigned char>;
using Lines = std::vector<std::string>;

engine::Data toData(const Bytes& bytes) {
    engine::Data data;
    data.copy(bytes.data(), static_cast<ssize_t>(bytes.size()));
    return data;
}

Bytes concat(std::initializer_list<Bytes> parts) {
    Bytes all;
    for (const Bytes& part : parts) {
        all.insert(all.end(), part.begin(), part.end());
    }
    return all;
}

// An object header: type 18 and a big-endian entry count.
Bytes object(unsigned short count) {
    // object(3) gives 0x12 0x00 0x03. Nothing ties the count to the entries that follow, so a test
    // may announce more than it supplies.
    return {0x12, static_cast<unsigned char>(count >> 8), static_cast<unsigned char>(count)};
}

// An entry key: big-endian length and the bytes.
Bytes key(const std::string& name) {
    Bytes bytes;
    bytes.reserve(2 + name.size());
    // The high byte goes first: "before" gives 0x00 0x06 and then its six letters. A name longer
    // than 65535 bytes would lose the upper part of its length.
    bytes.push_back(static_cast<unsigned char>(name.size() >> 8));
    bytes.push_back(static_cast<unsigned char>(name.size()));
    for (char c : name) {
        bytes.push_back(static_cast<unsigned char>(c));
    }
    return bytes;
}

// Type 4 followed by the four big-endian bytes of 5; serves as the known good value around the one
// under test.
Bytes int5() { return {0x04, 0x00, 0x00, 0x00, 0x05}; }

Bytes deflate(const std::string& text) {
    // Goes into compress() as the room in the buffer, here the worst case for this length, and
    // comes back as the bytes really written. Without the resize() below, the unused zero bytes
    // would count as part of the packed data.
    uLongf size = compressBound(text.size());
    Bytes out(size);
    EXPECT_EQ(compress(out.data(), &size, reinterpret_cast<const Bytef*>(text.data()), text.size()), Z_OK);
    out.resize(size);
    return out;
}

} // namespace

TEST(DataConverterTest, DecodesAnObjectWithOneInteger) {
    const Bytes bytes = {
        0x12,                         // object
        0x00, 0x01,                   // one entry
        0x00, 0x01, 0x61,             // key "a"
        0x04, 0x00, 0x00, 0x00, 0x05, // int 5
    };
    EXPECT_EQ(DataConverter::binToValueMap(toData(bytes)), (VariantMap{{"a", Variant(5)}}));
}

TEST(DataConverterTest, DecodesEveryValueType) {
    struct Case {
        const char* name;
        Bytes value;
        Variant expected;
    };
    // A skipped type gives a null value, but its bytes must still be consumed. The int array has a
    // two-byte count of 3, so 12 bytes follow; the string array has to be walked string by string,
    // here "a" and an empty one. The byte array and type 0x14 carry a four-byte length instead of
    // two. The short 0xFF 0xFE is 65534 unsigned and becomes -2 by sign extension, while the byte
    // 0xC8 stays 200. Any non-zero bool byte, here 2, is true.
    const Case cases[] = {
        {"null", {0x00}, Variant()},
        {"bool", {0x01, 0x02}, Variant(true)},
        {"byte", {0x02, 0xC8}, Variant(static_cast<unsigned char>(200))},
        {"short sign-extended", {0x03, 0xFF, 0xFE}, Variant(-2)},
        {"int", {0x04, 0xFF, 0xFF, 0xFF, 0xFF}, Variant(-1)},
        {"long 2^32 + 1 keeps its low 32 bits", {0x05, 0x00, 0x00, 0x00, 0x01, 0x00, 0x00, 0x00, 0x01}, Variant(1)},
        {"float", {0x06, 0x3F, 0xC0, 0x00, 0x00}, Variant(1.5f)},
        {"double", {0x07, 0x40, 0x04, 0x00, 0x00, 0x00, 0x00, 0x00, 0x00}, Variant(2.5)},
        {"string", {0x08, 0x00, 0x02, 'o', 'k'}, Variant("ok")},
        {"byte array as raw bytes",
         {0x0A, 0x00, 0x00, 0x00, 0x03, 0x00, 0xFF, 'z'},
         Variant(std::string("\0\xFFz", 3))},
        {"bool array skipped", {0x09, 0x00, 0x02, 0x01, 0x00}, Variant()},
        {"short array skipped", {0x0B, 0x00, 0x01, 0x00, 0x07}, Variant()},
        {"int array skipped", {0x0C, 0x00, 0x03, 0, 0, 0, 1, 0, 0, 0, 2, 0, 0, 0, 3}, Variant()},
        {"long array skipped", {0x0D, 0x00, 0x01, 0, 0, 0, 0, 0, 0, 0, 9}, Variant()},
        {"float array skipped", {0x0E, 0x00, 0x01, 0x3F, 0x80, 0x00, 0x00}, Variant()},
        {"double array skipped", {0x0F, 0x00, 0x01, 0, 0, 0, 0, 0, 0, 0, 0}, Variant()},
        {"string array skipped", {0x10, 0x00, 0x02, 0x00, 0x01, 'a', 0x00, 0x00}, Variant()},
        {"text skipped", {0x14, 0x00, 0x00, 0x00, 0x02, 'h', 'i'}, Variant()},
        {"array",
         {0x11, 0x00, 0x02, 0x04, 0x00, 0x00, 0x00, 0x05, 0x00},
         Variant(VariantVector{Variant(5), Variant()})},
        {"nested object", concat({object(1), key("a"), int5()}), Variant(VariantMap{{"a", Variant(5)}})},
    };
    for (const Case& c : cases) {
        // Each value sits between two entries that must decode normally.
        const Bytes bytes = concat({object(3), key("before"), int5(), key("v"), c.value, key("after"), int5()});
        // A value that took too few or too many bytes would shift the reading position and spoil
        // "after", even where the value itself looked right.
        const VariantMap expected = {{"before", Variant(5)}, {"v", c.expected}, {"after", Variant(5)}};
        DataStream stream(toData(bytes));
        VariantMap map;
        EXPECT_TRUE(DataConverter::binDecodeValueMap(stream, map)) << c.name;
        EXPECT_EQ(map, expected) << c.name;
        // The last entry must end exactly at the end of the data, with nothing left over.
        EXPECT_EQ(stream.getPosition(), stream.getLength()) << c.name;
    }
}

TEST(DataConverterTest, DamagedObjectsFailKeepingTheEntriesBefore) {
    LogCapture::expect("DataConverter::binDecode() -> unsupported type [19]");
    LogCapture::expect("DataConverter::binDecode() -> unsupported type [21]");
    struct Case {
        const char* name;
        Bytes value;
        const char* logLine;
    };
    // Lengths are signed: 0xFF 0xFF is -1 and is refused as negative, while 0x7F 0xFF is 32767 and
    // is refused only by comparison with the bytes left. For arrays the size in bytes is compared,
    // not the count: 32767 longs of 8 bytes make 262136, with 1 byte left. The last case has no
    // value at all, so the data ends right after the key "v".
    const Case cases[] = {
        {"class type", {0x13}, "DataConverter::binDecode() -> unsupported type [19]"},
        {"unknown type", {0x15}, "DataConverter::binDecode() -> unsupported type [21]"},
        {"negative string length", {0x08, 0xFF, 0xFF}, "DataConverter::binDecode() -> negative length [-1]"},
        {"negative byte array length",
         {0x0A, 0x80, 0x00, 0x00, 0x00},
         "DataConverter::binDecode() -> negative length [-2147483648]"},
        {"string past the end",
         {0x08, 0x7F, 0xFF, 'x'},
         "DataConverter::binDecode() -> length past the end of the data [32767 > 1]"},
        {"byte array past the end",
         {0x0A, 0x7F, 0xFF, 0xFF, 0xFF},
         "DataConverter::binDecode() -> length past the end of the data [2147483647 > 0]"},
        {"skipped array past the end",
         {0x0D, 0x7F, 0xFF, 0x00},
         "DataConverter::binDecode() -> length past the end of the data [262136 > 1]"},
        {"int cut short", {0x04, 0x00, 0x00}, "DataConverter::binDecode() -> data ends inside a value [2 bytes left]"},
        {"no type byte", {}, "DataConverter::binDecode() -> data ends before the type byte"},
    };
    for (const Case& c : cases) {
        // Three entries are announced, but the damaged second one ends the decoding, so the third
        // is never looked for.
        const Bytes bytes = concat({object(3), key("before"), int5(), key("v"), c.value});
        LogCapture log;
        DataStream stream(toData(bytes));
        VariantMap map;
        EXPECT_FALSE(DataConverter::binDecodeValueMap(stream, map)) << c.name;
        // The entry decoded before the damage stays in the map, and "v" is not added, not even as
        // a null.
        EXPECT_EQ(map, (VariantMap{{"before", Variant(5)}})) << c.name;
        // One line in total: the failure is logged where it is found and not again by the caller
        // around it.
        EXPECT_EQ(log.lines(), Lines{c.logLine}) << c.name;
    }
}

TEST(DataConverterTest, CountsOf32768OrMoreFail) {
    struct Case {
        Bytes bytes;
        bool vector;
        const char* logLine;
    };
    // 0x80 0x00 is 32768, the first count with the top bit set. No entries follow, so the log line
    // also shows that the count is refused before any entry is read; otherwise the complaint would
    // be about the data ending.
    const Case cases[] = {
        {{0x12, 0x80, 0x00}, false, "DataConverter::binDecodeValueMap() -> count too large [32768]"},
        {{0x12, 0xFF, 0xFF}, false, "DataConverter::binDecodeValueMap() -> count too large [65535]"},
        {{0x11, 0x80, 0x00}, true, "DataConverter::binDecodeValueVector() -> count too large [32768]"},
    };
    for (const Case& c : cases) {
        LogCapture log;
        if (c.vector) {
            EXPECT_TRUE(DataConverter::binToValueVector(toData(c.bytes)).empty()) << c.logLine;
        } else {
            EXPECT_TRUE(DataConverter::binToValueMap(toData(c.bytes)).empty()) << c.logLine;
        }
        EXPECT_EQ(log.lines(), Lines{c.logLine});
    }
}

TEST(DataConverterTest, TheFirstOfTwoEqualKeysStays) {
    // The second value has another type, a bool, so the two cannot be confused. It still has to be
    // read to get past it, and is then dropped. JSON input follows the opposite rule: there the
    // last of two equal keys stays.
    const Bytes bytes = concat({object(2), key("k"), int5(), key("k"), {0x01, 0x01}});
    EXPECT_EQ(DataConverter::binToValueMap(toData(bytes)), (VariantMap{{"k", Variant(5)}}));
}

TEST(DataConverterTest, ARootOfTheWrongKindGivesAnEmptyResult) {
    LogCapture::expect("DataConverter::binDecodeValueMap() -> wrong type [17]");
    LogCapture::expect("DataConverter::binDecodeValueVector() -> wrong type [18]");
    LogCapture log;
    EXPECT_TRUE(DataConverter::binToValueMap(toData({0x11, 0x00, 0x00})).empty());
    EXPECT_TRUE(DataConverter::binToValueVector(toData({0x12, 0x00, 0x00})).empty());
    // An empty Data has no root type to compare, so it is reported as data that ends too early and
    // not as a wrong type.
    EXPECT_TRUE(DataConverter::binToValueMap(engine::Data()).empty());
    EXPECT_EQ(log.lines(), (Lines{"DataConverter::binDecodeValueMap() -> wrong type [17]",
                                  "DataConverter::binDecodeValueVector() -> wrong type [18]",
                                  "DataConverter::binDecodeValueMap() -> data ends before the type byte"}));
}

TEST(DataConverterTest, DecodesObjectsOneAfterAnotherFromOneStream) {
    const Bytes bytes = concat({
        {0x01, 0x00, 0x00, 0x00}, // a little-endian header the caller reads first
        object(1),
        key("a"),
        int5(),
        {0x11, 0x00, 0x01, 0x01, 0x00}, // array [false]
    });
    // The position is carried from call to call: each decoder must stop right behind its own root,
    // or the next one starts on the wrong byte. The header is read by the stream itself in
    // little-endian order, so 0x01 0x00 0x00 0x00 is 1, unlike the big-endian numbers inside the
    // objects.
    DataStream stream(toData(bytes));
    int header = 0;
    VariantMap first;
    VariantVector second;
    // ASSERT and not EXPECT: after a failed read the position is wrong, and the checks that follow
    // would mean nothing.
    ASSERT_TRUE(stream.read(header));
    ASSERT_TRUE(DataConverter::binDecodeValueMap(stream, first));
    ASSERT_TRUE(DataConverter::binDecodeValueVector(stream, second));
    EXPECT_EQ(header, 1);
    EXPECT_EQ(first, (VariantMap{{"a", Variant(5)}}));
    EXPECT_EQ(second, (VariantVector{Variant(false)}));
}

TEST(DataConverterTest, BinaryNestingBeyond128LevelsFails) {
    Bytes ok, deep;
    for (int i = 0; i < 128; ++i) {
        ok.insert(ok.end(), {0x11, 0x00, 0x01}); // array of one element
    }
    // The null in the innermost array completes the data. It is not a container and adds no level,
    // so 128 arrays are exactly at the limit.
    ok.push_back(0x00);
    EXPECT_FALSE(DataConverter::binToValueVector(toData(ok)).empty());

    // No innermost value is added here. The limit must stop the decoding long before the data runs
    // out, and a single line is expected although 128 open arrays fail on the way back.
    for (int i = 0; i < 100000; ++i) {
        deep.insert(deep.end(), {0x11, 0x00, 0x01});
    }
    LogCapture log;
    EXPECT_TRUE(DataConverter::binToValueVector(toData(deep)).empty());
    EXPECT_EQ(log.lines(), Lines{"DataConverter::binDecodeValueVector() -> nesting deeper than 128 levels"});
}

TEST(DataConverterTest, JsonIntegersFollowThe32BitRules) {
    struct Case {
        const char* json;
        Variant expected;
    };
    const Case cases[] = {
        {R"({"n":5})", Variant(5)},
        {R"({"n":-2147483648})", Variant(-2147483647 - 1)},
        {R"({"n":3000000000})", Variant(-1294967296)},
        {R"({"n":4294967295})", Variant(-1)},
        {R"({"n":5000000000})", Variant()},
        {R"({"n":-5000000000})", Variant()},
        {R"({"n":1.5})", Variant(1.5)},
        {R"({"n":1e2})", Variant(100.0)},
        {R"({"n":100000000000000000000})", Variant(1e20)},
        {R"({"n":true})", Variant(true)},
        {R"({"n":null})", Variant()},
        {R"({"n":"a\u0000b"})", Variant("a")},
        {R"({"n":[1,"x"]})", Variant(VariantVector{Variant(1), Variant("x")})},
        {R"({"n":{"m":false}})", Variant(VariantMap{{"m", Variant(false)}})},
        {R"({"n":1,"n":2})", Variant(2)},
        {R"({"n":{"a":1},"n":{"b":2}})", Variant(VariantMap{{"b", Variant(2)}})},
        {R"({"n":[1,2],"n":[3]})", Variant(VariantVector{Variant(3)})},
        {R"({"n\u0000x":3})", Variant(3)},
    };
    for (const Case& c : cases) {
        const VariantMap map = DataConverter::jsonToValueMap(c.json);
        // Comes first because at() throws on a missing key. It also shows that a number out of
        // range keeps its entry, with a null value.
        ASSERT_EQ(map.count("n"), 1u) << c.json;
        EXPECT_EQ(map.at("n"), c.expected) << c.json;
    }
}

TEST(DataConverterTest, JsonFailuresGiveEmptyContainersAndOneLogLine) {
    LogCapture::expect("JsonToValueMap() -> json is not a map");
    LogCapture::expect("JsonToValueMap() -> parse error");
    LogCapture::expect("JsonToValueVector() -> parse error");
    LogCapture::expect("JsonToValueVector() -> json is not a vector");
    struct Case {
        // A std::string and not a char pointer, because some cases contain zero bytes. They are
        // built with an explicit length, which a pointer alone would cut at the first zero: 7 + 1
        // + 7 = 15 for the first of them.
        std::string json;
        bool vector;
        Lines log;
    };
    // Empty text is treated differently by the two functions: for a map it gives an empty result
    // without a log line, for a vector it is a parse error. Trailing commas, comments and text
    // after the root are refused.
    const Case cases[] = {
        {"", false, {}},
        // The text is its whole length: a zero byte after the root is not its end.
        {std::string("{\"n\":1}\0{\"m\":2}", 15), false, {"JsonToValueMap() -> parse error"}},
        {std::string("{\"n\":1}\0", 8), false, {"JsonToValueMap() -> parse error"}},
        {std::string("[1]\0]", 5), true, {"JsonToValueVector() -> parse error"}},
        {std::string("{\"n\":\0 1}", 9), false, {"JsonToValueMap() -> parse error"}},
        {"[1]", false, {"JsonToValueMap() -> json is not a map"}},
        {"{\"a\":1,}", false, {"JsonToValueMap() -> parse error"}},
        {"{\"a\":1} x", false, {"JsonToValueMap() -> parse error"}},
        {"{/*c*/}", false, {"JsonToValueMap() -> parse error"}},
        {"", true, {"JsonToValueVector() -> parse error"}},
        {"{}", true, {"JsonToValueVector() -> json is not a vector"}},
    };
    for (const Case& c : cases) {
        LogCapture log;
        if (c.vector) {
            EXPECT_TRUE(DataConverter::jsonToValueVector(c.json).empty()) << c.json;
        } else {
            EXPECT_TRUE(DataConverter::jsonToValueMap(c.json).empty()) << c.json;
        }
        EXPECT_EQ(log.lines(), c.log) << "'" << c.json << "'";
    }
    // Valid input through the same two functions, so that the empty results above cannot come from
    // functions that return nothing whatever they are given.
    EXPECT_EQ(DataConverter::jsonToValueVector("[1,[2]]"),
              (VariantVector{Variant(1), Variant(VariantVector{Variant(2)})}));
    EXPECT_EQ(DataConverter::jsonToValueMap("{\"n\":1} \r\n\t"), (VariantMap{{"n", Variant(1)}}))
        << "white space may follow the root";
}

TEST(DataConverterTest, JsonNestingBeyond128LevelsFailsInTheParse) {
    // The object inside counts as a level too: 127 arrays and one object make 128, the deepest
    // nesting accepted.
    const std::string ok = std::string(127, '[') + "{}" + std::string(127, ']');
    EXPECT_EQ(DataConverter::jsonToValueVector(ok).size(), 1u);

    // Deep enough to overflow the stack of a recursive parser without the cap.
    const std::string deep = "{\"a\":" + std::string(1000000, '[') + std::string(1000000, ']') + "}";
    LogCapture log;
    // The brackets are balanced, so depth is the only reason to refuse this text, and the log line
    // has to name it instead of a plain parse error.
    EXPECT_TRUE(DataConverter::jsonToValueMap(deep).empty());
    EXPECT_EQ(log.lines(), Lines{"JsonToValueMap() -> nesting deeper than 128 levels"});
}

TEST(DataConverterTest, JsonDecodeRefusesADeepDocumentParsedElsewhere) {
    rapidjson::Document document;
    // Parsed directly with RapidJSON, so the depth limit of jsonToValueMap() has not been applied
    // and jsonDecode() must count the levels itself.
    document.Parse(std::string(200, '[') + std::string(200, ']'));
    // Without a properly parsed document of 200 levels, the check below would say nothing about
    // depth.
    ASSERT_FALSE(document.HasParseError());
    LogCapture log;
    EXPECT_EQ(DataConverter::jsonDecode(document), Variant());
    EXPECT_EQ(log.lines(), Lines{"DataConverter::jsonDecode() -> nesting deeper than 128 levels"});
}

TEST(DataConverterTest, ValuesToJsonUseThePrettyWriter) {
    // Covers the conversion of each kind of value. The unsigned char is written as a number and
    // not as a character. 0.1f is widened to double first and so shows its float rounding,
    // 0.10000000149011612. The unsigned 9u and the VariantIntMap have no JSON form here and become
    // null, which together with the real null makes three in a row.
    const VariantMap map = {{"v", Variant(VariantVector{
                                      Variant(static_cast<unsigned char>(7)),
                                      Variant(-3),
                                      Variant(0.1f),
                                      Variant(2.5),
                                      Variant(true),
                                      Variant("q\""),
                                      Variant(),
                                      Variant(9u),
                                      Variant(VariantIntMap{{1, Variant(1)}}),
                                      Variant(VariantMap{{"m", Variant(1)}}),
                                  })}};
    EXPECT_EQ(DataConverter::valueMapToJson(map), "{\n"
                                                  "    \"v\": [\n"
                                                  "        7,\n"
                                                  "        -3,\n"
                                                  "        0.10000000149011612,\n"
                                                  "        2.5,\n"
                                                  "        true,\n"
                                                  "        \"q\\\"\",\n"
                                                  "        null,\n"
                                                  "        null,\n"
                                                  "        null,\n"
                                                  "        {\n"
                                                  "            \"m\": 1\n"
                                                  "        }\n"
                                                  "    ]\n"
                                                  "}");
    // An empty array is written without a line break or indent.
    EXPECT_EQ(DataConverter::valueVectorToJson({}), "[]");
}

// The text is written straight from the values; it must stay what a document built
// from them prints, byte for byte.
TEST(DataConverterTest, ValuesToJsonWriteWhatTheirDocumentWould) {
    // Values where two ways of writing could easily part: empty containers inside others, a zero
    // byte within a string, a number that is not finite, a very large one and a negative zero.
    VariantMap inner = {{"deep", Variant(VariantVector{Variant(VariantMap{}), Variant(VariantVector{})})},
                        {"nul", Variant(std::string("a\0b", 3))},
                        {"nan", Variant(std::numeric_limits<float>::quiet_NaN())},
                        {"big", Variant(1e300)},
                        {"neg", Variant(-0.0)}};
    VariantMap map = {{"inner", Variant(inner)}, {"text", Variant("\u00e9\n\t\"")}, {"n", Variant(-7)}};
    // Forty more keys make the order of the entries matter. Both ways must visit the map in the
    // same order, since the texts are compared byte for byte.
    for (int i = 0; i < 40; ++i) {
        map["k" + std::to_string(i)] = Variant(i * 0.37);
    }
    rapidjson::Document document;
    // The cast assigns the root value alone and leaves the rest of the document as it is. The
    // value is built with this document's own allocator, so its memory lives as long as the
    // document that prints it.
    static_cast<rapidjson::Value&>(document) = DataConverter::jsonEncodeValueMap(map, document.GetAllocator());
    rapidjson::StringBuffer buffer;
    rapidjson::PrettyWriter<rapidjson::StringBuffer> writer(buffer);
    document.Accept(writer);
    EXPECT_EQ(DataConverter::valueMapToJson(map), std::string(buffer.GetString(), buffer.GetSize()));

    // The same map one level deeper, under an array root, so the indentation is compared at
    // another depth as well.
    const VariantVector vector = {Variant(map), Variant(true), Variant()};
    rapidjson::Document arrayDocument;
    static_cast<rapidjson::Value&>(arrayDocument) =
        DataConverter::jsonEncodeValueVector(vector, arrayDocument.GetAllocator());
    rapidjson::StringBuffer arrayBuffer;
    rapidjson::PrettyWriter<rapidjson::StringBuffer> arrayWriter(arrayBuffer);
    arrayDocument.Accept(arrayWriter);
    EXPECT_EQ(DataConverter::valueVectorToJson(vector), std::string(arrayBuffer.GetString(), arrayBuffer.GetSize()));
}

TEST(DataConverterTest, NonFiniteNumbersBecomeNullSoTheTextStaysWhole) {
    // JSON has no infinity, and RapidJSON's writer by default refuses such a number, which would
    // cut the text off there. The 1 behind it shows that writing goes on.
    const VariantVector vector = {Variant(std::numeric_limits<double>::infinity()), Variant(1)};
    EXPECT_EQ(DataConverter::valueVectorToJson(vector), "[\n    null,\n    1\n]");
}

TEST(DataConverterTest, JsonRoundTripsThroughValues) {
    // Holds only types that JSON can give back: an unsigned char would return as an int and a
    // float as a double, so the maps would no longer have the same types. 0.5 has an exact binary
    // form, and the name checks text outside ASCII.
    const VariantMap map = {{"name", Variant("Кит")},
                            {"ids", Variant(VariantVector{Variant(1), Variant(2)})},
                            {"rate", Variant(0.5)},
                            {"inner", Variant(VariantMap{{"ok", Variant(false)}})}};
    EXPECT_EQ(DataConverter::jsonToValueMap(DataConverter::valueMapToJson(map)), map);
}

TEST(DataConverterTest, UncompressDataGivesExactlyTheInflatedBytes) {
    const std::string text = "{\"a\":[1,2,3]}";
    const Bytes packed = deflate(text);
    // The bound of 16777216 is only an upper limit. The size of the result must be the 13 bytes of
    // the text.
    engine::Data data = DataConverter::uncompressData(packed.data(), packed.size(), 16777216);
    ASSERT_EQ(data.getSize(), static_cast<ssize_t>(text.size()));
    EXPECT_EQ(std::string(reinterpret_cast<const char*>(data.getBytes()), data.getSize()), text);
}

TEST(DataConverterTest, UncompressFailuresLogTheZlibCode) {
    LogCapture::expect("uncompressData() -> error:-5");
    LogCapture::expect("uncompressData() -> error:-3");
    // Inflates to 100 bytes, so a bound of 10 is too small, while the 100 used in other cases is
    // just enough.
    const Bytes packed = deflate(std::string(100, 'a'));
    const Bytes garbage = {0x01, 0x02, 0x03, 0x04};
    struct Case {
        const char* name;
        const Bytes* bytes;
        size_t count;
        size_t bound;
        Lines log;
    };
    // In zlib, -5 is Z_BUF_ERROR and -3 is Z_DATA_ERROR. The case cut by 3 bytes loses part of the
    // four-byte checksum at the end: all the content may be there, but the stream is not complete
    // and must be refused. A count of 0 gives an empty result without a log line.
    const Case cases[] = {
        {"bound too small", &packed, packed.size(), 10, {"uncompressData() -> error:-5"}},
        {"not zlib data", &garbage, garbage.size(), 100, {"uncompressData() -> error:-3"}},
        {"cut short", &packed, packed.size() - 3, 100, {"uncompressData() -> error:-5"}},
        {"no bytes", &packed, 0, 100, {}},
    };
    for (const Case& c : cases) {
        LogCapture log;
        EXPECT_TRUE(DataConverter::uncompressData(c.bytes->data(), c.count, c.bound).isNull()) << c.name;
        EXPECT_EQ(DataConverter::uncompressToString(c.bytes->data(), c.count, c.bound), "") << c.name;
        // Both functions were called on the same input and each logs its own failure, hence twice
        // the lines of one call.
        EXPECT_EQ(log.lines().size(), 2 * c.log.size()) << c.name;
        if (!c.log.empty()) {
            EXPECT_EQ(log.lines()[0], c.log[0]) << c.name;
        }
    }
    // A null pointer gives a null result even when the count claims 10 bytes.
    EXPECT_TRUE(DataConverter::uncompressData(nullptr, 10, 100).isNull());
}

TEST(DataConverterTest, UncompressToStringHasTheInflatedLengthNotTheBound) {
    const std::string json = "{\"league\":[1,2]}";
    const Bytes packed = deflate(json);
    // The result must have the 16 characters of the text, not the 4096 of the bound.
    EXPECT_EQ(DataConverter::uncompressToString(packed.data(), packed.size(), 4096), json);
    // The zero padding up to the bound used to make this parse fail.
    EXPECT_EQ(DataConverter::uncompressToJsonMap(packed.data(), packed.size(), 4096),
              (VariantMap{{"league", Variant(VariantVector{Variant(1), Variant(2)})}}));
    const Bytes packedArray = deflate("[true]");
    EXPECT_EQ(DataConverter::uncompressToJsonVector(packedArray.data(), packedArray.size(), 4096),
              (VariantVector{Variant(true)}));
    // No input at all ends as an empty map.
    EXPECT_TRUE(DataConverter::uncompressToJsonMap(nullptr, 0, 4096).empty());
}
