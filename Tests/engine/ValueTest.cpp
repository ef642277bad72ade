#include "engine/Value.h"

#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <utility>

namespace {

using engine::Value;
using engine::ValueMap;
using engine::ValueMapIntKey;
using engine::ValueVector;

// The conversions every reader of server fields relies on: one row per source kind
// (and per edge of the string rules), with what each accessor must give.
TEST(ValueTest, ConversionTable) {
    struct Case {
        const char* what;
        Value value;
        int asInt;
        float asFloat;
        bool asBool;
        std::string asString;
    };
    const Case cases[] = {
        {"byte 65", Value(static_cast<unsigned char>(65)), 65, 65.0f, true, "A"},
        {"byte 0", Value(static_cast<unsigned char>(0)), 0, 0.0f, false, std::string(1, '\0')},
        {"integer -5", Value(-5), -5, -5.0f, true, "-5"},
        {"integer 0", Value(0), 0, 0.0f, false, "0"},
        {"integer 2", Value(2), 2, 2.0f, true, "2"},
        {"unsigned 7", Value(7u), 7, 7.0f, true, "7"},
        {"float 1.5", Value(1.5f), 1, 1.5f, true, "1.5000000"},
        {"float -2.75", Value(-2.75f), -2, -2.75f, true, "-2.7500000"},
        {"float 0", Value(0.0f), 0, 0.0f, false, "0.0000000"},
        {"double 2.9", Value(2.9), 2, 2.9f, true, "2.8999999999999999"},
        {"double -2.9", Value(-2.9), -2, -2.9f, true, "-2.8999999999999999"},
        {"double 0.1 rounds to float", Value(0.1), 0, 0.1f, true, "0.1000000000000000"},
        {"boolean true", Value(true), 1, 1.0f, true, "true"},
        {"boolean false", Value(false), 0, 0.0f, false, "false"},
        {"string 42abc", Value("42abc"), 42, 42.0f, true, "42abc"},
        {"string -3.5x", Value("-3.5x"), -3, -3.5f, true, "-3.5x"},
        {"string without digits", Value("abc"), 0, 0.0f, true, "abc"},
        {"string 0", Value("0"), 0, 0.0f, false, "0"},
        {"string false", Value("false"), 0, 0.0f, false, "false"},
        {"string no", Value("no"), 0, 0.0f, true, "no"},
        {"string empty", Value(""), 0, 0.0f, true, ""},
        {"none", Value(), 0, 0.0f, false, ""},
        {"vector", Value(ValueVector{Value(3)}), 0, 0.0f, false, ""},
        {"map", Value(ValueMap{{"a", Value(1)}}), 0, 0.0f, false, ""},
        {"int-key map", Value(ValueMapIntKey{{1, Value(1)}}), 0, 0.0f, false, ""},
    };
    for (const Case& row : cases) {
        EXPECT_EQ(row.value.asInt(), row.asInt) << row.what;
        EXPECT_EQ(row.value.asFloat(), row.asFloat) << row.what;
        EXPECT_EQ(row.value.asBool(), row.asBool) << row.what;
        EXPECT_EQ(row.value.asString(), row.asString) << row.what;
    }
}

// Values beyond the int range convert alike on every build: they saturate, as on the
// phone, and NaN reads as 0.
TEST(ValueTest, OutOfRangeNumbersSaturate) {
    const std::pair<Value, int> cases[] = {
        {Value("5000000000"), 2147483647}, {Value("-5000000000"), -2147483647 - 1},
        {Value(3e9), 2147483647},          {Value(-3e9), -2147483647 - 1},
        {Value(3e9f), 2147483647},         {Value(std::nan("")), 0},
        {Value("2147483647"), 2147483647}, {Value(2147483647.0), 2147483647},
    };
    for (const auto& row : cases) {
        EXPECT_EQ(row.first.asInt(), row.second) << row.first.asString();
    }
    EXPECT_EQ(Value("99999999999").asUnsignedInt(), 4294967295u);
    // Unsigned reads of numbers go through a 64-bit integer; past its range they read 0.
    const std::pair<Value, unsigned int> unsignedCases[] = {
        {Value(-1.0), 4294967295u}, {Value(4294967301.0), 5u}, {Value(1e30), 0u},
        {Value(-1e30f), 0u},        {Value(std::nan("")), 0u}, {Value(7.9f), 7u},
    };
    for (const auto& row : unsignedCases) {
        EXPECT_EQ(row.first.asUnsignedInt(), row.second) << row.first.asString();
    }
}

// The writers read a string's text in place; other kinds are not converted to text.
TEST(ValueTest, GetStringGivesTheHeldTextOnly) {
    const Value text(std::string(40, 'k'));
    EXPECT_EQ(&text.getString(), &text.getString()) << "no copy";
    EXPECT_EQ(text.getString(), std::string(40, 'k'));
    for (const Value& other : {Value(5), Value(1.5), Value(true), Value(), Value(ValueVector{Value("x")})}) {
        EXPECT_EQ(other.getString(), "") << other.asString();
    }
}

} // namespace
