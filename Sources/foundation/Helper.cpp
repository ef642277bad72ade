/*
 * Reads typed values from string-keyed variant maps, converts between variant lists and plain
 * vectors, and logs nested maps for debugging. The map readers share findValue() and fall back to
 * the caller's default when a key is absent. Scalar readers convert whatever they find, while the
 * map and vector readers check the type first because they return references. printValueMap()
 * starts the dump and printValue() recurses through it. No state is kept between calls.
 */
#include "foundation/Helper.h"

#include "engine/Log.h"

#include <string>

// ---- Map accessors ----

const Variant* Helper::findValue(const VariantMap& map, const std::string& key) {
    // Looks up without inserting, and returns a pointer into the map that holds only as long as
    // the entry does.
    const auto it = map.find(key);
    return it == map.end() ? nullptr : &it->second;
}

// The default covers a missing key only; a value of another type goes through asInt().
int Helper::getMapInt(const VariantMap& map, const std::string& key, int defaultValue) {
    const Variant* value = findValue(map, key);
    return value ? value->asInt() : defaultValue;
}

float Helper::getMapFloat(const VariantMap& map, const std::string& key, float defaultValue) {
    const Variant* value = findValue(map, key);
    return value ? value->asFloat() : defaultValue;
}

bool Helper::getMapBool(const VariantMap& map, const std::string& key, bool defaultValue) {
    const Variant* value = findValue(map, key);
    return value ? value->asBool() : defaultValue;
}

std::string Helper::getMapString(const VariantMap& map, const std::string& key, const std::string& defaultValue) {
    const Variant* value = findValue(map, key);
    return value ? value->asString() : defaultValue;
}

// Returns a reference into the map or to defaultValue, so the result must not be used after either
// is gone.
const VariantMap& Helper::getMapMap(const VariantMap& map, const std::string& key, const VariantMap& defaultValue) {
    // A wrongly typed server field must never yield a reference into a value that is
    // not a map.
    const Variant* value = findValue(map, key);
    // An INT_KEY_MAP is a type of its own and also yields the default.
    return value && value->getType() == Variant::Type::MAP ? value->asValueMap() : defaultValue;
}

const VariantVector& Helper::getMapVector(const VariantMap& map, const std::string& key,
                                          const VariantVector& defaultValue) {
    const Variant* value = findValue(map, key);
    return value && value->getType() == Variant::Type::VECTOR ? value->asValueVector() : defaultValue;
}

// ---- Vector conversions ----

VariantVector Helper::toValueVector(const std::vector<int>& values) {
    VariantVector result;
    result.reserve(values.size());
    for (int value : values) {
        result.emplace_back(value);
    }
    return result;
}

std::vector<int> Helper::toIntVector(const VariantVector& values) {
    std::vector<int> result;
    result.reserve(values.size());
    // Every element is converted and none skipped, so length and order match the input.
    for (const Variant& value : values) {
        result.push_back(value.asInt());
    }
    return result;
}

std::vector<std::string> Helper::toStringVector(const VariantVector& values) {
    std::vector<std::string> result;
    result.reserve(values.size());
    for (const Variant& value : values) {
        result.push_back(value.asString());
    }
    return result;
}

// ---- Debug output ----

std::string Helper::toString(Variant::Type type) {
    // Ordered by the numeric value of Variant::Type; a new type needs its name at the same
    // position.
    static const char* const names[] = {"NONE",    "BYTE",   "INTEGER", "UNSIGNED", "FLOAT",      "DOUBLE",
                                        "BOOLEAN", "STRING", "VECTOR",  "MAP",      "INT_KEY_MAP"};
    // A negative value becomes a huge index here and so ends as "UNKNOWN".
    const auto index = static_cast<size_t>(type);
    return index < sizeof(names) / sizeof(names[0]) ? names[index] : "UNKNOWN";
}

void Helper::printValueMap(const VariantMap& map) {
    engine::log("----------[%zu]---------->", map.size());
    for (const auto& entry : map) {
        printValue(entry.second, 1, entry.first);
    }
    engine::log("<---------[%zu]-----------", map.size());
}

// Containers log a header line and then their children one level deeper. A vector "a" holding 7
// gives "a:<vector>" at level 01 and "0:7" at level 02, since elements use their index as key.
// Empty values of type NONE print nothing.
void Helper::printValue(const Variant& value, int level, const std::string& key) {
    // A level of zero or below gives no indent instead of a huge string size.
    const std::string indent(level > 0 ? static_cast<size_t>(level) : 0, ' ');
    switch (value.getType()) {
    case Variant::Type::NONE:
        return;
    case Variant::Type::MAP:
        engine::log("%02d %s %s:<map>", level, indent.c_str(), key.c_str());
        for (const auto& entry : value.asValueMap()) {
            printValue(entry.second, level + 1, entry.first);
        }
        return;
    case Variant::Type::INT_KEY_MAP:
        engine::log("%02d %s %s:<map>", level, indent.c_str(), key.c_str());
        for (const auto& entry : value.asIntKeyMap()) {
            printValue(entry.second, level + 1, std::to_string(entry.first));
        }
        return;
    case Variant::Type::VECTOR: {
        engine::log("%02d %s %s:<vector>", level, indent.c_str(), key.c_str());
        const VariantVector& elements = value.asValueVector();
        for (size_t i = 0; i < elements.size(); ++i) {
            printValue(elements[i], level + 1, std::to_string(i));
        }
        return;
    }
    default:
        engine::log("%02d %s %s:%s", level, indent.c_str(), key.c_str(), value.asString().c_str());
        return;
    }
}
