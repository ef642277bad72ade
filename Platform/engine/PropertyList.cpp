#include "engine/PropertyList.h"

#include <algorithm>
#include <charconv>
#include <climits>
#include <cstring>
#include <pugixml.hpp>
#include <sstream>
#include <system_error>

namespace engine {

namespace {

const char* const kHeader = "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n"
                            "<!DOCTYPE plist PUBLIC \"-//Apple//DTD PLIST 1.0//EN\" "
                            "\"http://www.apple.com/DTDs/PropertyList-1.0.dtd\">\n";

// ---- reading ----

std::string trimmed(const char* text) {
    std::string s(text);
    const char* spaces = " \t\r\n";
    size_t begin = s.find_first_not_of(spaces);
    if (begin == std::string::npos) {
        return std::string();
    }
    size_t end = s.find_last_not_of(spaces);
    return s.substr(begin, end - begin + 1);
}

bool parseInteger(const char* text, Value* out) {
    std::string s = trimmed(text);
    const char* begin = s.c_str();
    const char* end = begin + s.size();
    if (begin != end && *begin == '+') {
        ++begin;
    }
    long long number = 0;
    auto result = std::from_chars(begin, end, number);
    if (begin == end || result.ec != std::errc() || result.ptr != end) {
        return false;
    }
    if (number >= INT_MIN && number <= INT_MAX) {
        *out = Value(static_cast<int>(number));
    } else if (number > INT_MAX && number <= static_cast<long long>(UINT_MAX)) {
        *out = Value(static_cast<unsigned int>(number));
    } else {
        *out = Value(static_cast<double>(number));
    }
    return true;
}

bool parseReal(const char* text, Value* out) {
    std::string s = trimmed(text);
    const char* begin = s.c_str();
    const char* end = begin + s.size();
    if (begin != end && *begin == '+') {
        ++begin;
    }
    double number = 0.0;
    auto result = std::from_chars(begin, end, number);
    if (begin == end || result.ec != std::errc() || result.ptr != end) {
        return false;
    }
    *out = Value(number);
    return true;
}

bool isElement(const pugi::xml_node& node) { return node.type() == pugi::node_element; }

pugi::xml_node nextElement(pugi::xml_node node) {
    do {
        node = node.next_sibling();
    } while (node && !isElement(node));
    return node;
}

pugi::xml_node firstElement(const pugi::xml_node& parent) {
    pugi::xml_node node = parent.first_child();
    while (node && !isElement(node)) {
        node = node.next_sibling();
    }
    return node;
}

// Text between the elements of a dict or an array: a list edited by hand that lost
// its tags. Whitespace (the indentation) is fine.
bool hasStrayText(const pugi::xml_node& container) {
    for (pugi::xml_node node = container.first_child(); node; node = node.next_sibling()) {
        if (node.type() == pugi::node_pcdata || node.type() == pugi::node_cdata) {
            if (!trimmed(node.value()).empty()) {
                return true;
            }
        }
    }
    return false;
}

bool readValue(const pugi::xml_node& node, int depth, Value* out);

bool readDict(const pugi::xml_node& dict, int depth, ValueMap* out) {
    if (hasStrayText(dict)) {
        return false;
    }
    for (pugi::xml_node key = firstElement(dict); key; key = nextElement(key)) {
        if (std::strcmp(key.name(), "key") != 0) {
            return false;
        }
        pugi::xml_node value = nextElement(key);
        if (!value) {
            return false;
        }
        Value item;
        if (!readValue(value, depth + 1, &item)) {
            return false;
        }
        (*out)[key.child_value()] = std::move(item);
        key = value;
    }
    return true;
}

bool readArray(const pugi::xml_node& array, int depth, ValueVector* out) {
    if (hasStrayText(array)) {
        return false;
    }
    for (pugi::xml_node element = firstElement(array); element; element = nextElement(element)) {
        Value item;
        if (!readValue(element, depth + 1, &item)) {
            return false;
        }
        out->push_back(std::move(item));
    }
    return true;
}

bool readValue(const pugi::xml_node& node, int depth, Value* out) {
    if (depth > PropertyList::kMaxDepth) {
        return false;
    }
    const char* name = node.name();
    if (std::strcmp(name, "string") == 0) {
        *out = Value(node.child_value());
        return true;
    }
    if (std::strcmp(name, "integer") == 0) {
        return parseInteger(node.child_value(), out);
    }
    if (std::strcmp(name, "real") == 0) {
        return parseReal(node.child_value(), out);
    }
    if (std::strcmp(name, "true") == 0 || std::strcmp(name, "false") == 0) {
        *out = Value(name[0] == 't');
        return true;
    }
    if (std::strcmp(name, "dict") == 0) {
        ValueMap map;
        if (!readDict(node, depth, &map)) {
            return false;
        }
        *out = Value(std::move(map));
        return true;
    }
    if (std::strcmp(name, "array") == 0) {
        ValueVector vector;
        if (!readArray(node, depth, &vector)) {
            return false;
        }
        *out = Value(std::move(vector));
        return true;
    }
    return false;
}

// The element under <plist>, or null when the text is not a plist.
pugi::xml_node loadRoot(pugi::xml_document& doc, const char* bytes, size_t size) {
    if (!bytes || size == 0) {
        return pugi::xml_node();
    }
    // Whitespace-only text is kept, or a string of spaces would read back empty.
    pugi::xml_parse_result parsed = doc.load_buffer(bytes, size, pugi::parse_default | pugi::parse_ws_pcdata);
    if (!parsed) {
        return pugi::xml_node();
    }
    pugi::xml_node plist = doc.document_element();
    if (std::strcmp(plist.name(), "plist") != 0) {
        return pugi::xml_node();
    }
    pugi::xml_node root = firstElement(plist);
    if (!root || nextElement(root)) {
        return pugi::xml_node();
    }
    return root;
}

// ---- writing ----

template <typename Number> std::string shortestText(Number number) {
    char buffer[64];
    auto result = std::to_chars(buffer, buffer + sizeof(buffer), number);
    return std::string(buffer, result.ptr);
}

void writeValue(pugi::xml_node parent, const Value& value);

void writeDict(pugi::xml_node parent, const ValueMap& map) {
    pugi::xml_node dict = parent.append_child("dict");
    std::vector<const ValueMap::value_type*> entries;
    entries.reserve(map.size());
    for (const auto& entry : map) {
        if (!entry.second.isNull()) {
            entries.push_back(&entry);
        }
    }
    std::sort(entries.begin(), entries.end(), [](auto* a, auto* b) { return a->first < b->first; });
    for (const auto* entry : entries) {
        dict.append_child("key").text().set(entry->first.c_str());
        writeValue(dict, entry->second);
    }
}

void writeIntKeyDict(pugi::xml_node parent, const ValueMapIntKey& map) {
    pugi::xml_node dict = parent.append_child("dict");
    std::vector<const ValueMapIntKey::value_type*> entries;
    entries.reserve(map.size());
    for (const auto& entry : map) {
        if (!entry.second.isNull()) {
            entries.push_back(&entry);
        }
    }
    std::sort(entries.begin(), entries.end(), [](auto* a, auto* b) { return a->first < b->first; });
    for (const auto* entry : entries) {
        dict.append_child("key").text().set(std::to_string(entry->first).c_str());
        writeValue(dict, entry->second);
    }
}

void writeArray(pugi::xml_node parent, const ValueVector& vector) {
    pugi::xml_node array = parent.append_child("array");
    for (const Value& element : vector) {
        writeValue(array, element);
    }
}

void writeValue(pugi::xml_node parent, const Value& value) {
    switch (value.getType()) {
    case Value::Type::NONE: parent.append_child("string"); break;
    case Value::Type::BYTE:
    case Value::Type::INTEGER:
        parent.append_child("integer").text().set(std::to_string(value.asInt()).c_str());
        break;
    case Value::Type::UNSIGNED:
        parent.append_child("integer").text().set(std::to_string(value.asUnsignedInt()).c_str());
        break;
    case Value::Type::FLOAT:
        parent.append_child("real").text().set(shortestText(value.asFloat()).c_str());
        break;
    case Value::Type::DOUBLE:
        parent.append_child("real").text().set(shortestText(value.asDouble()).c_str());
        break;
    case Value::Type::BOOLEAN: parent.append_child(value.asBool() ? "true" : "false"); break;
    case Value::Type::STRING: parent.append_child("string").text().set(value.asString().c_str()); break;
    case Value::Type::VECTOR: writeArray(parent, value.asValueVector()); break;
    case Value::Type::MAP: writeDict(parent, value.asValueMap()); break;
    case Value::Type::INT_KEY_MAP: writeIntKeyDict(parent, value.asIntKeyMap()); break;
    }
}

std::string save(const pugi::xml_document& doc) {
    std::ostringstream out;
    out << kHeader;
    doc.save(out, "\t", pugi::format_indent | pugi::format_no_declaration, pugi::encoding_utf8);
    return out.str();
}

pugi::xml_node plistElement(pugi::xml_document& doc) {
    pugi::xml_node plist = doc.append_child("plist");
    plist.append_attribute("version").set_value("1.0");
    return plist;
}

} // namespace

bool PropertyList::parseMap(const char* bytes, size_t size, ValueMap* result) {
    result->clear();
    pugi::xml_document doc;
    pugi::xml_node root = loadRoot(doc, bytes, size);
    if (!root || std::strcmp(root.name(), "dict") != 0 || !readDict(root, 1, result)) {
        result->clear();
        return false;
    }
    return true;
}

bool PropertyList::parseVector(const char* bytes, size_t size, ValueVector* result) {
    result->clear();
    pugi::xml_document doc;
    pugi::xml_node root = loadRoot(doc, bytes, size);
    if (!root || std::strcmp(root.name(), "array") != 0 || !readArray(root, 1, result)) {
        result->clear();
        return false;
    }
    return true;
}

std::string PropertyList::toXml(const ValueMap& map) {
    pugi::xml_document doc;
    writeDict(plistElement(doc), map);
    return save(doc);
}

std::string PropertyList::toXml(const ValueVector& vector) {
    pugi::xml_document doc;
    writeArray(plistElement(doc), vector);
    return save(doc);
}

} // namespace engine
