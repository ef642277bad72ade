// The engine's tagged value: one of eleven kinds, with the conversions every reader
// of server data, account fields and data rows relies on. Plain value type, no
// shared state; safe to use from any thread as long as one value is not shared.
#pragma once

#include <cstdint>
#include <string>
#include <unordered_map>
#include <vector>

namespace engine {

class Value;
using ValueVector = std::vector<Value>;
using ValueMap = std::unordered_map<std::string, Value>;
using ValueMapIntKey = std::unordered_map<int, Value>;

class Value {
public:
    // The numbering is part of stored files (the tag byte of the binary encoding).
    enum class Type : uint8_t {
        NONE = 0,
        BYTE,
        INTEGER,
        UNSIGNED,
        FLOAT,
        DOUBLE,
        BOOLEAN,
        STRING,
        VECTOR,
        MAP,
        INT_KEY_MAP,
    };

    static const Value Null;

    Value();
    explicit Value(unsigned char v);
    Value(int v);
    explicit Value(unsigned int v);
    Value(float v);
    Value(double v);
    Value(bool v);
    Value(const char* v);
    Value(const std::string& v);
    Value(std::string&& v);
    Value(const ValueVector& v);
    Value(ValueVector&& v);
    Value(const ValueMap& v);
    Value(ValueMap&& v);
    Value(const ValueMapIntKey& v);
    Value(ValueMapIntKey&& v);

    Value(const Value& other);
    Value(Value&& other) noexcept;
    ~Value();

    Value& operator=(const Value& other);
    Value& operator=(Value&& other) noexcept;

    bool operator==(const Value& other) const;
    bool operator!=(const Value& other) const { return !(*this == other); }

    Type getType() const { return _type; }
    bool isNull() const { return _type == Type::NONE; }

    // Conversions between kinds; see the table in Value.cpp.
    unsigned char asByte() const;
    int asInt() const;
    unsigned int asUnsignedInt() const;
    float asFloat() const;
    double asDouble() const;
    bool asBool() const;
    std::string asString() const;
    // The text of a string value without a copy; an empty string for any other kind
    // (no conversion, unlike asString).
    const std::string& getString() const;

    // Container access. The non-const forms turn a value of another kind into an
    // empty container of the asked kind; the const forms return a shared empty one.
    ValueVector& asValueVector();
    const ValueVector& asValueVector() const;
    ValueMap& asValueMap();
    const ValueMap& asValueMap() const;
    ValueMapIntKey& asIntKeyMap();
    const ValueMapIntKey& asIntKeyMap() const;

    void clear();

private:
    void reset(Type type);
    void copyFrom(const Value& other);

    Type _type = Type::NONE;
    union {
        unsigned char byteVal;
        int intVal;
        unsigned int unsignedVal;
        float floatVal;
        double doubleVal;
        bool boolVal;
        std::string* strVal;
        ValueVector* vectorVal;
        ValueMap* mapVal;
        ValueMapIntKey* intKeyMapVal;
    } _field;
};

// Shared empty containers, the defaults handed to readers of missing keys.
extern const ValueMap ValueMapNull;
extern const ValueVector ValueVectorNull;
extern const ValueMapIntKey ValueMapIntKeyNull;

} // namespace engine
