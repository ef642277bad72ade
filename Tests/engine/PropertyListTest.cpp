/*
 * Checks that reading and writing property lists agree. Hand-written XML is parsed into a
 * ValueMap, maps are written to XML and parsed back, and content the writer must refuse is matched
 * against the log line that names its path. Tests build input with plist() or nested(), pass it
 * through parse() or roundTrip(), and mostly compare whole maps. The fixture's LogCapture must be
 * empty when a test ends, so a test that provokes log lines compares them first and then clears
 * the log.
 */
#include "engine/PropertyList.h"

#include "LogCapture.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <string>
#include <vector>

namespace {

using engine::PropertyList;
using engine::Value;
using engine::ValueMap;
using engine::ValueVector;

// The body goes in as it stands, so callers write their own tags and any escaping.
std::string plist(const std::string& dictBody) {
    return "<?xml version=\"1.0\"?>\n<plist version=\"1.0\"><dict>" + dictBody + "</dict></plist>";
}

bool parse(const std::string& text, ValueMap* map) { return PropertyList::parseMap(text.data(), text.size(), map); }

// {"a": [[...[1]...]]} with `arrays` arrays: the innermost integer sits at depth
// arrays + 2 (the root dict is depth 1).
ValueMap nested(int arrays) {
    // Wraps from the inside out: nested(2) turns 1 into [1], then [[1]], and gives {"a": [[1]]}
    // with the 1 at depth 4.
    Value value(1);
    for (int i = 0; i < arrays; ++i) {
        value = Value(ValueVector{value});
    }
    return ValueMap{{"a", value}};
}

class PropertyListTest : public ::testing::Test {
protected:
    // The streamed message is evaluated only when the check fails, so front() is not reached on an
    // empty list.
    void TearDown() override { EXPECT_TRUE(log.lines().empty()) << log.lines().front(); }

    // Written and read back; a failure if either step refuses.
    ValueMap roundTrip(const ValueMap& map) {
        // EXPECT is used because a gtest ASSERT cannot return from a function that yields a value;
        // after a failure the caller still gets whatever was read.
        std::string xml;
        EXPECT_TRUE(PropertyList::toXml(map, &xml));
        ValueMap back;
        EXPECT_TRUE(parse(xml, &back)) << xml;
        return back;
    }

    LogCapture log;
};

TEST_F(PropertyListTest, IntegersPastSixtyThreeBitsAndRealsPastTheDoubleRangeAreRead) {
    struct Case {
        const char* element;
        double expected;
    };
    // Positive integers past 2^63 - 1 become doubles. 2^64 - 1 has no exact double, so the parsed
    // value and the literal must round the same way.
    const Case cases[] = {
        {"<integer>9223372036854775808</integer>", 9223372036854775808.0},   // 2^63
        {"<integer>18446744073709551615</integer>", 18446744073709551615.0}, // 2^64 - 1
        {"<integer> +18446744073709551615 </integer>", 18446744073709551615.0},
        {"<real>1e400</real>", std::numeric_limits<double>::infinity()},
        {"<real>-1e400</real>", -std::numeric_limits<double>::infinity()},
        {"<real>+1.5E999</real>", std::numeric_limits<double>::infinity()},
        {"<real>1e-400</real>", 0.0},
        {"<real>-1e-400</real>", -0.0},
    };
    for (const Case& row : cases) {
        ValueMap map;
        ASSERT_TRUE(
            parse(plist("<key>n</key>" + std::string(row.element) + "<key>kept</key><integer>7</integer>"), &map))
            << row.element;
        ASSERT_EQ(map["n"].getType(), Value::Type::DOUBLE) << row.element;
        EXPECT_EQ(map["n"].asDouble(), row.expected) << row.element;
        // -0.0 compares equal to 0.0, so the equality above cannot tell the two underflow rows
        // apart; the sign bit can.
        EXPECT_EQ(std::signbit(map["n"].asDouble()), std::signbit(row.expected)) << row.element;
        EXPECT_EQ(map["kept"], Value(7)) << row.element << ": the rest of the list is read";
    }
    ValueMap map;
    // One below -2^63. Unlike the large positive integers above, it fails the whole parse instead
    // of turning into a double.
    EXPECT_FALSE(parse(plist("<key>n</key><integer>-9223372036854775809</integer>"), &map))
        << "below the 64-bit range is no number the header promises";
}

TEST_F(PropertyListTest, TextSplitByCommentsOrCdataIsJoined) {
    ValueMap map;
    // A reader that took only the first piece of text would give "ab", "a", the key "sp", 1 and
    // 2.0 here, so keys and numbers are split as well as strings.
    ASSERT_TRUE(parse(plist("<key>s</key><string>ab<!-- note -->cd</string>"
                            "<key>c</key><string>a<![CDATA[<b>&]]>c</string>"
                            "<key>sp<!-- x -->lit</key><string>v</string>"
                            "<key>n</key><integer>1<!-- x -->2</integer>"
                            "<key>r</key><real>2.<![CDATA[5]]></real>"),
                      &map));
    EXPECT_EQ(
        map,
        (ValueMap{
            {"s", Value("abcd")}, {"c", Value("a<b>&c")}, {"split", Value("v")}, {"n", Value(12)}, {"r", Value(2.5)}}));
}

TEST_F(PropertyListTest, CarriageReturnsAreWrittenAsReferencesAndReadBack) {
    const ValueMap map{{"text", Value("a\r\nb")}, {"cr\r", Value("\r")}, {"lf", Value("a\nb\r")}};
    std::string xml;
    ASSERT_TRUE(PropertyList::toXml(map, &xml));
    // XML readers turn a raw carriage return, alone or before a line feed, into a line feed. One
    // written raw would therefore not come back, while the line feed itself may stay as it is.
    EXPECT_EQ(xml.find('\r'), std::string::npos) << xml;
    EXPECT_NE(xml.find("<string>a&#13;\nb</string>"), std::string::npos) << xml;
    EXPECT_EQ(roundTrip(map), map);
}

TEST_F(PropertyListTest, EveryTextXmlCarriesRoundTrips) {
    // These sit at the edges of what is allowed: U+0080 is the first two-byte character, U+E000
    // follows the surrogates, U+FFFD comes just before the noncharacters and U+10FFFF is the last
    // code point.
    const std::string texts[] = {
        "tab\there",
        "\x7f",
        "\xc2\x80",
        "\xef\xbf\xbd" /* U+FFFD */,
        "\xee\x80\x80" /* U+E000 */,
        "\xf0\x9f\x98\x80" /* emoji */,
        "\xf4\x8f\xbf\xbf" /* U+10FFFF */,
        "  spaces  ",
        "<&>\"'",
        "",
    };
    for (const std::string& text : texts) {
        // Each text serves as key and value at once, except the empty one, which is tried as a
        // value only.
        const ValueMap map{{text.empty() ? "empty" : text, Value(text)}};
        EXPECT_EQ(roundTrip(map), map) << text;
    }
}

TEST_F(PropertyListTest, TextXmlCannotCarryFailsTheWriteWithALogLine) {
    // Four reasons, each at the three places where the loop below puts the text. The order in
    // which they are logged is checked separately against log.lines().
    LogCapture::expect("engine::PropertyList::toXml() -> cannot write a NUL character [/1/0]");
    LogCapture::expect("engine::PropertyList::toXml() -> cannot write a NUL character [/x/v]");
    LogCapture::expect("engine::PropertyList::toXml() -> cannot write a NUL character in a key [/x]");
    LogCapture::expect("engine::PropertyList::toXml() -> cannot write a control character [/1/0]");
    LogCapture::expect("engine::PropertyList::toXml() -> cannot write a control character [/x/v]");
    LogCapture::expect("engine::PropertyList::toXml() -> cannot write a control character in a key [/x]");
    LogCapture::expect("engine::PropertyList::toXml() -> cannot write a noncharacter [/1/0]");
    LogCapture::expect("engine::PropertyList::toXml() -> cannot write a noncharacter [/x/v]");
    LogCapture::expect("engine::PropertyList::toXml() -> cannot write a noncharacter in a key [/x]");
    LogCapture::expect("engine::PropertyList::toXml() -> cannot write invalid UTF-8 [/1/0]");
    LogCapture::expect("engine::PropertyList::toXml() -> cannot write invalid UTF-8 [/x/v]");
    LogCapture::expect("engine::PropertyList::toXml() -> cannot write invalid UTF-8 in a key [/x]");
    struct Case {
        // A std::string rather than a char pointer, so the first row can hold a NUL inside; its
        // explicit length of 3 keeps the "b" behind it.
        std::string text;
        const char* reason;
    };
    const Case cases[] = {
        {std::string("a\0b", 3), "a NUL character"},
        {"\x01", "a control character"},
        {"x\x1f", "a control character"},
        {"\x0b", "a control character"},
        {"\xef\xbf\xbe", "a noncharacter"}, // U+FFFE
        {"\xef\xbf\xbf", "a noncharacter"}, // U+FFFF
        {"\xff", "invalid UTF-8"},
        {"a\x80", "invalid UTF-8"},            // a lone continuation byte
        {"\xc0\x80", "invalid UTF-8"},         // an overlong NUL
        {"\xe0\x80\xaf", "invalid UTF-8"},     // an overlong "/"
        {"\xed\xa0\x80", "invalid UTF-8"},     // a surrogate
        {"\xf4\x90\x80\x80", "invalid UTF-8"}, // past U+10FFFF
        {"\xe2\x82", "invalid UTF-8"},         // cut short
    };
    for (const Case& row : cases) {
        SCOPED_TRACE(row.reason);
        // Starts non-empty so that the check below proves a refused write empties the output.
        std::string xml = "old";
        EXPECT_FALSE(
            PropertyList::toXml(ValueMap{{"ok", Value(1)}, {"x", Value(ValueMap{{"v", Value(row.text)}})}}, &xml));
        EXPECT_TRUE(xml.empty());
        // A bad key is reported at the path of the map that holds it, /x, while a bad value is
        // reported at its own path, /x/v.
        EXPECT_FALSE(PropertyList::toXml(ValueMap{{"x", Value(ValueMap{{row.text, Value(1)}})}}, &xml));
        // Array steps in the path are zero-based: the first entry of the second element is /1/0.
        EXPECT_FALSE(PropertyList::toXml(ValueVector{Value(2), Value(ValueVector{Value(row.text)})}, &xml));
        EXPECT_EQ(log.lines(),
                  (std::vector<std::string>{
                      "engine::PropertyList::toXml() -> cannot write " + std::string(row.reason) + " [/x/v]",
                      "engine::PropertyList::toXml() -> cannot write " + std::string(row.reason) + " in a key [/x]",
                      "engine::PropertyList::toXml() -> cannot write " + std::string(row.reason) + " [/1/0]",
                  }));
        // Each row compares the complete log, so the lines of the last one must go; this also
        // leaves the log empty for TearDown().
        log.clear();
    }
}

TEST_F(PropertyListTest, NestingIsWrittenExactlyAsDeepAsTheReaderReads) {
    LogCapture::expect("engine::PropertyList::toXml() -> cannot write a value nested deeper than 128 "
                       "[/a/0/0/0/0/0/0/0/0/0/0/0/0/0/0/0/0/0/0/0/0/0/0/0/0/0/0/0/0/0/0/0/0/0/0/0/0/0/0/0/0/0/0/0/0/0/"
                       "0/0/0/0/0/0/0/0/0/0/0/0/0/0/0/0/0/0/0/0/0/0/0/0/0/0/0/0/0/0/0/0/0/0/0/0/0/0/0/0/0/0/0/0/0/0/0/"
                       "0/0/0/0/0/0/0/0/0/0/0/0/0/0/0/0/0/0/0/0/0/0/0/0/0/0/0/0/0/0/0/0/0/0/0]");
    // With the limit at 128, 126 arrays put the integer at depth 128, the deepest allowed; one
    // more array puts it at 129.
    const ValueMap deepest = nested(PropertyList::kMaxDepth - 2);
    EXPECT_EQ(roundTrip(deepest), deepest);

    std::string xml;
    EXPECT_FALSE(PropertyList::toXml(nested(PropertyList::kMaxDepth - 1), &xml));
    std::string where = "/a";
    // The integer at depth 129 is reached by the key "a" and then 127 indices, hence one "/0" per
    // array.
    for (int i = 0; i < PropertyList::kMaxDepth - 1; ++i) {
        where += "/0";
    }
    EXPECT_EQ(log.lines(), std::vector<std::string>{"engine::PropertyList::toXml() -> cannot write a value nested "
                                                    "deeper than 128 [" +
                                                    where + "]"});
    log.clear();
}

} // namespace
