/*
 * Stores one value as a kind tag plus a union: numbers and booleans sit in the union itself, while
 * text and containers live on the heap and belong to the value. The tag decides which union member
 * may be read and what has to be freed, so the two change together. Constructors set both, copying
 * duplicates the heap content in depth, and moving hands the pointer over and leaves the source as
 * NONE. The as... readers convert without changing the value, except the non-const container
 * forms, which go through reset() and may replace the content.
 */
#include "engine/Value.h"

#include <climits>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <cstring>

namespace engine {

namespace {

// The phone's 32-bit ARM saturates out-of-range conversions (and turns NaN into 0);
// the same rule is applied everywhere so every build reads server data alike.
// Through a 64-bit integer, as the conversion is specified; a value no 64-bit integer
// holds (or NaN) reads as 0 rather than as an undefined conversion.
unsigned int wrapToUnsigned(double value) {
    // Written as a negated range test because every comparison with NaN is false, so NaN lands
    // here too. The bound lies just under 2^63, about 9.22e18.
    if (!(value > -9.2e18 && value < 9.2e18)) {
        return 0;
    }
    // The second cast keeps the low 32 bits: -1.0 becomes 4294967295 and 4294967298.0 becomes 2.
    return static_cast<unsigned int>(static_cast<long long>(value));
}

int saturateToInt(double value) {
    // Tested first: NaN would fail both range checks below and reach the cast, which is undefined
    // for it.
    if (std::isnan(value)) {
        return 0;
    }
    if (value >= 2147483647.0) {
        return INT_MAX;
    }
    if (value <= -2147483648.0) {
        return INT_MIN;
    }
    return static_cast<int>(value);
}

// Leading decimal integer as atoi reads it, clamped to the int range.
int leadingInt(const std::string& text) {
    // Stops at the first character that is not part of the number, so "12abc" gives 12 and "abc"
    // gives 0. Text too long even for 64 bits comes back as the largest or smallest long long,
    // which the checks below still clamp correctly.
    long long value = std::strtoll(text.c_str(), nullptr, 10);
    if (value > INT_MAX) {
        return INT_MAX;
    }
    if (value < INT_MIN) {
        return INT_MIN;
    }
    return static_cast<int>(value);
}

} // namespace

const Value Value::Null;
// The const container readers return references to these three when the kind does not match, so an
// empty result does not prove that an empty container was stored.
const ValueMap ValueMapNull;
const ValueVector ValueVectorNull;
const ValueMapIntKey ValueMapIntKeyNull;

Value::Value() { _field.intVal = 0; }
Value::Value(unsigned char v) : _type(Type::BYTE) { _field.byteVal = v; }
Value::Value(int v) : _type(Type::INTEGER) { _field.intVal = v; }
Value::Value(unsigned int v) : _type(Type::UNSIGNED) { _field.unsignedVal = v; }
Value::Value(float v) : _type(Type::FLOAT) { _field.floatVal = v; }
Value::Value(double v) : _type(Type::DOUBLE) { _field.doubleVal = v; }
Value::Value(bool v) : _type(Type::BOOLEAN) { _field.boolVal = v; }
// A null pointer becomes an empty STRING, not NONE, so isNull() is false for it.
Value::Value(const char* v) : _type(Type::STRING) { _field.strVal = new std::string(v ? v : ""); }
Value::Value(const std::string& v) : _type(Type::STRING) { _field.strVal = new std::string(v); }
Value::Value(std::string&& v) : _type(Type::STRING) { _field.strVal = new std::string(std::move(v)); }
Value::Value(const ValueVector& v) : _type(Type::VECTOR) { _field.vectorVal = new ValueVector(v); }
Value::Value(ValueVector&& v) : _type(Type::VECTOR) { _field.vectorVal = new ValueVector(std::move(v)); }
Value::Value(const ValueMap& v) : _type(Type::MAP) { _field.mapVal = new ValueMap(v); }
Value::Value(ValueMap&& v) : _type(Type::MAP) { _field.mapVal = new ValueMap(std::move(v)); }
Value::Value(const ValueMapIntKey& v) : _type(Type::INT_KEY_MAP) { _field.intKeyMapVal = new ValueMapIntKey(v); }
Value::Value(ValueMapIntKey&& v) : _type(Type::INT_KEY_MAP) { _field.intKeyMapVal = new ValueMapIntKey(std::move(v)); }

Value::Value(const Value& other) {
    _field.intVal = 0;
    copyFrom(other);
}

// Takes over the heap pointer. The source must drop to NONE, or both destructors would delete the
// same object. Being noexcept lets a growing ValueVector move its elements instead of copying them
// in depth.
Value::Value(Value&& other) noexcept : _type(other._type), _field(other._field) {
    other._type = Type::NONE;
    other._field.intVal = 0;
}

Value::~Value() { clear(); }

Value& Value::operator=(const Value& other) {
    if (this != &other) {
        // The full copy is made before the old content is freed. A failed allocation therefore
        // leaves this value unchanged, and assigning an element of the value's own container
        // works, since the element is duplicated before its container goes.
        Value copy(other);
        *this = std::move(copy);
    }
    return *this;
}

Value& Value::operator=(Value&& other) noexcept {
    if (this != &other) {
        // Frees the old content first; overwriting the pointer below would leak it.
        clear();
        _type = other._type;
        _field = other._field;
        other._type = Type::NONE;
        other._field.intVal = 0;
    }
    return *this;
}

// Expects a value that owns nothing yet, because it overwrites the union without freeing.
// Containers copy their elements through the copy constructor, so nested values are duplicated all
// the way down.
void Value::copyFrom(const Value& other) {
    _type = other._type;
    switch (other._type) {
    case Type::STRING:
        _field.strVal = new std::string(*other._field.strVal);
        break;
    case Type::VECTOR:
        _field.vectorVal = new ValueVector(*other._field.vectorVal);
        break;
    case Type::MAP:
        _field.mapVal = new ValueMap(*other._field.mapVal);
        break;
    case Type::INT_KEY_MAP:
        _field.intKeyMapVal = new ValueMapIntKey(*other._field.intKeyMapVal);
        break;
    default:
        // Scalars own no memory, so copying the whole union carries over whichever member is in
        // use.
        _field = other._field;
        break;
    }
}

// Deleting a container destroys its elements, which clear themselves in turn. Ending as NONE makes
// a second call harmless and leaves the destructor nothing to free.
void Value::clear() {
    switch (_type) {
    case Type::STRING:
        delete _field.strVal;
        break;
    case Type::VECTOR:
        delete _field.vectorVal;
        break;
    case Type::MAP:
        delete _field.mapVal;
        break;
    case Type::INT_KEY_MAP:
        delete _field.intKeyMapVal;
        break;
    default:
        break;
    }
    _type = Type::NONE;
    _field.intVal = 0;
}

void Value::reset(Type type) {
    // A matching kind keeps its content, which lets asValueMap() be called repeatedly to add keys
    // to the same map.
    if (_type == type) {
        return;
    }
    clear();
    switch (type) {
    case Type::STRING:
        _field.strVal = new std::string();
        break;
    case Type::VECTOR:
        _field.vectorVal = new ValueVector();
        break;
    case Type::MAP:
        _field.mapVal = new ValueMap();
        break;
    case Type::INT_KEY_MAP:
        _field.intKeyMapVal = new ValueMapIntKey();
        break;
    default:
        break;
    }
    // Set only after the allocation succeeded. If new throws, the value stays NONE from clear()
    // rather than carrying a container tag without a container.
    _type = type;
}

bool Value::operator==(const Value& other) const {
    // No conversion takes place: integer 1, unsigned 1 and float 1.0 all differ from one another.
    if (_type != other._type) {
        return false;
    }
    switch (_type) {
    case Type::NONE:
        return true;
    case Type::BYTE:
        return _field.byteVal == other._field.byteVal;
    case Type::INTEGER:
        return _field.intVal == other._field.intVal;
    case Type::UNSIGNED:
        return _field.unsignedVal == other._field.unsignedVal;
    case Type::FLOAT:
        return _field.floatVal == other._field.floatVal;
    case Type::DOUBLE:
        return _field.doubleVal == other._field.doubleVal;
    case Type::BOOLEAN:
        return _field.boolVal == other._field.boolVal;
    case Type::STRING:
        return *_field.strVal == *other._field.strVal;
    // Containers compare by content, element by element through this operator. Order matters for
    // vectors but not for maps.
    case Type::VECTOR:
        return *_field.vectorVal == *other._field.vectorVal;
    case Type::MAP:
        return *_field.mapVal == *other._field.mapVal;
    case Type::INT_KEY_MAP:
        return *_field.intKeyMapVal == *other._field.intKeyMapVal;
    }
    return false;
}

// Conversion table:
//   byte/integer/unsigned -> numbers as they are, booleans non-zero, text in decimal
//   (a byte becomes one character);
//   float/double -> integers truncate toward zero, text in fixed notation with
//   7 (float) or 16 (double) decimals;
//   boolean -> 0/1, "true"/"false";
//   string -> leading decimal number (atoi/atof), false only for "0" and "false";
//   none, vector and maps -> 0, false, empty text.

unsigned char Value::asByte() const { return static_cast<unsigned char>(asInt()); }

int Value::asInt() const {
    switch (_type) {
    case Type::BYTE:
        return _field.byteVal;
    case Type::INTEGER:
        return _field.intVal;
    case Type::UNSIGNED:
        // Values above INT_MAX wrap instead of saturating: 4294967295 reads as -1.
        return static_cast<int>(_field.unsignedVal);
    case Type::FLOAT:
        return saturateToInt(_field.floatVal);
    case Type::DOUBLE:
        return saturateToInt(_field.doubleVal);
    case Type::BOOLEAN:
        return _field.boolVal ? 1 : 0;
    case Type::STRING:
        return leadingInt(*_field.strVal);
    default:
        return 0;
    }
}

unsigned int Value::asUnsignedInt() const {
    switch (_type) {
    case Type::UNSIGNED:
        return _field.unsignedVal;
    case Type::FLOAT:
        return wrapToUnsigned(_field.floatVal);
    case Type::DOUBLE:
        return wrapToUnsigned(_field.doubleVal);
    case Type::STRING: {
        // strtoull accepts a minus sign and negates in 64 bits, so "-1" becomes a huge number and
        // is clamped to UINT_MAX.
        unsigned long long value = std::strtoull(_field.strVal->c_str(), nullptr, 10);
        return value > UINT_MAX ? UINT_MAX : static_cast<unsigned int>(value);
    }
    default:
        // The remaining kinds go through asInt(); a negative integer wraps, so -1 gives
        // 4294967295.
        return static_cast<unsigned int>(asInt());
    }
}

float Value::asFloat() const {
    switch (_type) {
    case Type::BYTE:
        return _field.byteVal;
    case Type::INTEGER:
        // A float holds whole numbers exactly only up to 2^24: 16777217 reads as 16777216.
        return static_cast<float>(_field.intVal);
    case Type::UNSIGNED:
        return static_cast<float>(_field.unsignedVal);
    case Type::FLOAT:
        return _field.floatVal;
    case Type::DOUBLE:
        return static_cast<float>(_field.doubleVal);
    case Type::BOOLEAN:
        return _field.boolVal ? 1.0f : 0.0f;
    case Type::STRING:
        return static_cast<float>(std::atof(_field.strVal->c_str()));
    default:
        return 0.0f;
    }
}

double Value::asDouble() const {
    switch (_type) {
    case Type::FLOAT:
        return _field.floatVal;
    case Type::DOUBLE:
        return _field.doubleVal;
    case Type::STRING:
        return std::atof(_field.strVal->c_str());
    // Needs its own case, since the asInt() fallback would turn 4294967295 into -1.
    case Type::UNSIGNED:
        return _field.unsignedVal;
    default:
        // Bytes, integers and booleans pass through int without loss; NONE and containers give 0.
        return asInt();
    }
}

bool Value::asBool() const {
    switch (_type) {
    case Type::BYTE:
        return _field.byteVal != 0;
    case Type::INTEGER:
        return _field.intVal != 0;
    case Type::UNSIGNED:
        return _field.unsignedVal != 0;
    case Type::FLOAT:
        return _field.floatVal != 0.0f;
    case Type::DOUBLE:
        return _field.doubleVal != 0.0;
    case Type::BOOLEAN:
        return _field.boolVal;
    case Type::STRING:
        // The match is exact, so the empty string, "00" and "FALSE" all read as true.
        return !(*_field.strVal == "0" || *_field.strVal == "false");
    default:
        return false;
    }
}

// The reference points into this value and ends with it or with its next change. For other kinds
// it refers to one static string that lives as long as the program.
const std::string& Value::getString() const {
    static const std::string empty;
    return _type == Type::STRING ? *_field.strVal : empty;
}

std::string Value::asString() const {
    char buffer[64];
    switch (_type) {
    case Type::BYTE:
        // The byte is taken as a character code: 65 gives "A", not "65". A zero byte gives a
        // string of length one.
        return std::string(1, static_cast<char>(_field.byteVal));
    case Type::INTEGER:
        return std::to_string(_field.intVal);
    case Type::UNSIGNED:
        return std::to_string(_field.unsignedVal);
    case Type::FLOAT:
        // The longest float text has a sign, 39 digits, a point and 7 decimals, 48 characters in
        // all, so 64 bytes are enough.
        std::snprintf(buffer, sizeof(buffer), "%.7f", static_cast<double>(_field.floatVal));
        return buffer;
    case Type::DOUBLE: {
        // Large doubles need more room than the fixed buffer.
        int n = std::snprintf(nullptr, 0, "%.16f", _field.doubleVal);
        // The first call only measures; the second writes the digits and puts its closing zero on
        // the string's own terminator, hence size() + 1. 1.5 becomes "1.5000000000000000".
        std::string text(static_cast<size_t>(n), '\0');
        std::snprintf(&text[0], text.size() + 1, "%.16f", _field.doubleVal);
        return text;
    }
    case Type::BOOLEAN:
        return _field.boolVal ? "true" : "false";
    case Type::STRING:
        return *_field.strVal;
    default:
        return std::string();
    }
}

// Overload choice depends on constness, not on intent: merely reading a non-const value of another
// kind through this form discards what it held. Use a const reference to look without changing.
ValueVector& Value::asValueVector() {
    reset(Type::VECTOR);
    return *_field.vectorVal;
}

const ValueVector& Value::asValueVector() const { return _type == Type::VECTOR ? *_field.vectorVal : ValueVectorNull; }

ValueMap& Value::asValueMap() {
    reset(Type::MAP);
    return *_field.mapVal;
}

const ValueMap& Value::asValueMap() const { return _type == Type::MAP ? *_field.mapVal : ValueMapNull; }

ValueMapIntKey& Value::asIntKeyMap() {
    reset(Type::INT_KEY_MAP);
    return *_field.intKeyMapVal;
}

// Leaves the value as it is, unlike the non-const form, and never allocates.
const ValueMapIntKey& Value::asIntKeyMap() const {
    return _type == Type::INT_KEY_MAP ? *_field.intKeyMapVal : ValueMapIntKeyNull;
}

} // namespace engine
