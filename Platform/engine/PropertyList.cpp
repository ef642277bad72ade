/*
 * Converts between Value trees and property list XML, with pugixml handling the markup. Reading
 * goes from loadRoot() to readDict() or readArray(), which call readValue() for their items and
 * are called back by it for nested containers; one bad item fails the whole parse and leaves the
 * result empty. Writing mirrors this: a Writer builds a document in memory, and finish() either
 * turns it into text or logs the fault with its path. Both directions count depth from 1 at the
 * top container and stop at the same limit, so the nesting that is written can be read back.
 */
#include "engine/PropertyList.h"

#include "engine/Log.h"

#include <algorithm>
#include <charconv>
#include <climits>
#include <clocale>
#include <cstdlib>
#include <cstring>
#include <pugixml.hpp>
#include <sstream>
#include <system_error>
#include <vector>

namespace engine {

namespace {

// save() puts this in front of the body and has pugixml leave out its own declaration, since a
// document may carry only one.
const char* const kHeader = "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n"
                            "<!DOCTYPE plist PUBLIC \"-//Apple//DTD PLIST 1.0//EN\" "
                            "\"http://www.apple.com/DTDs/PropertyList-1.0.dtd\">\n";

// ---- reading ----

std::string trimmed(const std::string& s) {
    const char* spaces = " \t\r\n";
    size_t begin = s.find_first_not_of(spaces);
    if (begin == std::string::npos) {
        return std::string();
    }
    // For " 42\n" begin is 1 and end is 2, so 2 characters are taken. Inner spaces stay, and make
    // a number such as "4 2" fail later.
    size_t end = s.find_last_not_of(spaces);
    return s.substr(begin, end - begin + 1);
}

// Picks int, then unsigned int, then double, whichever first holds the number: 7 becomes an int,
// 3000000000 an unsigned int, -3000000000 a double. Text that is empty, has trailing characters or
// lies below the long long range returns false with *out unchanged.
bool parseInteger(const std::string& text, Value* out) {
    std::string s = trimmed(text);
    const char* begin = s.c_str();
    const char* end = begin + s.size();
    // from_chars does not take a leading plus sign, so step over it.
    if (begin != end && *begin == '+') {
        ++begin;
    }
    long long number = 0;
    auto result = std::from_chars(begin, end, number);
    if (begin != end && result.ec == std::errc::result_out_of_range && result.ptr == end && *begin != '-') {
        // 2^63 .. 2^64-1: past every integer kind we hold, so a double.
        unsigned long long large = 0;
        auto unsignedResult = std::from_chars(begin, end, large);
        if (unsignedResult.ec == std::errc() && unsignedResult.ptr == end) {
            *out = Value(static_cast<double>(large));
            return true;
        }
    }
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

// A well-formed real beyond the double range ("1e400", "1e-400"): infinity or 0 with
// its sign, as strtod rounds it. strtod in the C locale, whatever the process's
// locale says the decimal point is.
double outOfRangeReal(const char* text) {
    static const locale_t cLocale = newlocale(LC_NUMERIC_MASK, "C", static_cast<locale_t>(0));
    return strtod_l(text, nullptr, cLocale);
}

// from_chars ignores the locale, so the decimal point is always a dot. It also takes "inf" and
// "nan", which shortestText() can write.
bool parseReal(const std::string& text, Value* out) {
    std::string s = trimmed(text);
    const char* begin = s.c_str();
    const char* end = begin + s.size();
    if (begin != end && *begin == '+') {
        ++begin;
    }
    double number = 0.0;
    auto result = std::from_chars(begin, end, number);
    // On a range error from_chars leaves number as it was, so the value comes from strtod; the ptr
    // test still demands that the whole text was a number.
    if (begin != end && result.ec == std::errc::result_out_of_range && result.ptr == end) {
        number = outOfRangeReal(begin);
        result.ec = std::errc();
    }
    if (begin == end || result.ec != std::errc() || result.ptr != end) {
        return false;
    }
    *out = Value(number);
    return true;
}

bool isElement(const pugi::xml_node& node) { return node.type() == pugi::node_element; }

// The element's text: a comment or a CDATA section splits it into pieces, which
// belong together.
std::string textOf(const pugi::xml_node& element) {
    std::string text;
    for (pugi::xml_node node = element.first_child(); node; node = node.next_sibling()) {
        // Child elements are passed over, so only the element's own text counts: "ab", a comment,
        // then "cd" gives "abcd".
        if (node.type() == pugi::node_pcdata || node.type() == pugi::node_cdata) {
            text += node.value();
        }
    }
    return text;
}

// Steps at least once, so the node passed in is never the answer; gives a null node after the last
// element.
pugi::xml_node nextElement(pugi::xml_node node) {
    do {
        node = node.next_sibling();
    } while (node && !isElement(node));
    return node;
}

// loadRoot() keeps whitespace as text nodes, so the first child is often indentation and not an
// element.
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

// Elements must alternate between key and value. On failure *out may hold the entries read so far;
// parseMap() clears it, and readValue() drops its local map.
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
        // Stored only once it has been read whole; a repeated key keeps its last value.
        Value item;
        if (!readValue(value, depth + 1, &item)) {
            return false;
        }
        (*out)[textOf(key)] = std::move(item);
        // Move onto the value, so that the loop's nextElement() lands on the following key.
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
    // The limit bounds the recursion through readDict() and readArray(), and so the stack they
    // use.
    if (depth > PropertyList::kMaxDepth) {
        return false;
    }
    const char* name = node.name();
    if (std::strcmp(name, "string") == 0) {
        *out = Value(textOf(node));
        return true;
    }
    if (std::strcmp(name, "integer") == 0) {
        return parseInteger(textOf(node), out);
    }
    if (std::strcmp(name, "real") == 0) {
        return parseReal(textOf(node), out);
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
    // Any other tag, such as date or data, fails the parse.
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
    // Exactly one element may stand under plist; nextElement() finds a second.
    if (!root || nextElement(root)) {
        return pugi::xml_node();
    }
    // The node is a handle into doc, so doc must outlive it; this is why the callers hold the
    // document.
    return root;
}

// ---- writing ----

template <typename Number> std::string shortestText(Number number) {
    char buffer[64];
    // Without a precision, to_chars gives the shortest text that reads back to the same Number.
    // Keeping a float as a float matters: 0.1f gives "0.1", but "0.10000000149011612" once widened
    // to double. The 64 bytes are ample for either type.
    auto result = std::to_chars(buffer, buffer + sizeof(buffer), number);
    return std::string(buffer, result.ptr);
}

// Length of the well-formed UTF-8 sequence at `at` (its code point in `*codePoint`),
// 0 when the bytes there are not one: overlong forms, surrogates and code points
// past U+10FFFF included.
size_t utf8Sequence(const std::string& text, size_t at, char32_t* codePoint) {
    const auto byte = [&](size_t i) { return static_cast<unsigned char>(text[i]); };
    const unsigned char lead = byte(at);
    size_t length = 0;
    // Bounds for the second byte, narrowed for four leads: after E0 a byte below A0, or after F0
    // one below 90, would be overlong; after ED one above 9F is a surrogate; after F4 one above 8F
    // is past U+10FFFF.
    unsigned char low = 0x80;
    unsigned char high = 0xBF;
    // C0 and C1 could only start overlong forms and 80 to BF are continuation bytes, so none of
    // them leads.
    if (lead >= 0xC2 && lead <= 0xDF) {
        length = 2;
    } else if (lead >= 0xE0 && lead <= 0xEF) {
        length = 3;
        low = lead == 0xE0 ? 0xA0 : 0x80;
        high = lead == 0xED ? 0x9F : 0xBF;
    } else if (lead >= 0xF0 && lead <= 0xF4) {
        length = 4;
        low = lead == 0xF0 ? 0x90 : 0x80;
        high = lead == 0xF4 ? 0x8F : 0xBF;
    } else {
        return 0;
    }
    // The length test comes first, so a sequence cut off by the end of the text is not read past
    // it.
    if (at + length > text.size() || byte(at + 1) < low || byte(at + 1) > high) {
        return 0;
    }
    // Keeps the payload bits of the lead. For E2 82 AC, 0xE2 & 0x0F is 2, and the loop makes it
    // 0x82, then 0x20AC, the euro sign.
    char32_t value = lead & (0xFF >> (length + 1));
    for (size_t i = 1; i < length; ++i) {
        if (i > 1 && (byte(at + i) & 0xC0) != 0x80) {
            return 0;
        }
        value = (value << 6) | (byte(at + i) & 0x3F);
    }
    *codePoint = value;
    return length;
}

// Why XML 1.0 cannot carry the text (a reader would refuse the whole file), or null
// when it can. A NUL would also cut the text where the XML library reads it.
const char* unwritableText(const std::string& text) {
    for (size_t at = 0; at < text.size();) {
        const auto c = static_cast<unsigned char>(text[at]);
        if (c < 0x80) {
            if (c == 0) {
                return "a NUL character";
            }
            if (c < 0x20 && c != '\t' && c != '\n' && c != '\r') {
                return "a control character";
            }
            ++at;
            continue;
        }
        char32_t codePoint = 0;
        const size_t length = utf8Sequence(text, at, &codePoint);
        if (length == 0) {
            return "invalid UTF-8";
        }
        if (codePoint == 0xFFFE || codePoint == 0xFFFF) {
            return "a noncharacter";
        }
        at += length;
    }
    return nullptr;
}

// Builds the document, stopping at the first value a reader would refuse; `fault`
// and `where` (the keys and positions leading to it) say which.
class Writer {
public:
    bool dict(pugi::xml_node parent, const ValueMap& map, int depth);
    bool array(pugi::xml_node parent, const ValueVector& vector, int depth);

    std::string fault;
    std::string where;

private:
    bool intKeyDict(pugi::xml_node parent, const ValueMapIntKey& map, int depth);
    bool value(pugi::xml_node parent, const Value& value, int depth);
    bool text(pugi::xml_node element, const std::string& text);
    bool child(const std::string& step, pugi::xml_node parent, const Value& item, int depth);
};

bool Writer::text(pugi::xml_node element, const std::string& content) {
    if (const char* reason = unwritableText(content)) {
        fault = reason;
        return false;
    }
    element.text().set(content.c_str());
    return true;
}

bool Writer::child(const std::string& step, pugi::xml_node parent, const Value& item, int depth) {
    const size_t length = where.size();
    where += "/" + step;
    // On failure where keeps its full path for the log: a bad string as the second item of the
    // list under "a" leaves "/a/1". On success it is cut back for the next sibling.
    if (!value(parent, item, depth + 1)) {
        return false;
    }
    where.resize(length);
    return true;
}

bool Writer::dict(pugi::xml_node parent, const ValueMap& map, int depth) {
    pugi::xml_node dict = parent.append_child("dict");
    // Pointers are sorted instead of copies of the entries; they hold as long as the map is
    // unchanged.
    std::vector<const ValueMap::value_type*> entries;
    entries.reserve(map.size());
    for (const auto& entry : map) {
        if (!entry.second.isNull()) {
            entries.push_back(&entry);
        }
    }
    // Sorting by key makes the output the same whatever order the map iterates in.
    std::sort(entries.begin(), entries.end(), [](auto* a, auto* b) { return a->first < b->first; });
    for (const auto* entry : entries) {
        // where still names the enclosing dict here, as child() has not been entered for this
        // entry.
        if (!text(dict.append_child("key"), entry->first)) {
            fault += " in a key";
            return false;
        }
        if (!child(entry->first, dict, entry->second, depth)) {
            return false;
        }
    }
    return true;
}

// Integer keys are written as text, so the result reads back as a ValueMap with string keys.
bool Writer::intKeyDict(pugi::xml_node parent, const ValueMapIntKey& map, int depth) {
    pugi::xml_node dict = parent.append_child("dict");
    std::vector<const ValueMapIntKey::value_type*> entries;
    entries.reserve(map.size());
    for (const auto& entry : map) {
        if (!entry.second.isNull()) {
            entries.push_back(&entry);
        }
    }
    // Numeric order, so 2 comes before 10, where text order would reverse them.
    std::sort(entries.begin(), entries.end(), [](auto* a, auto* b) { return a->first < b->first; });
    for (const auto* entry : entries) {
        const std::string key = std::to_string(entry->first);
        dict.append_child("key").text().set(key.c_str());
        if (!child(key, dict, entry->second, depth)) {
            return false;
        }
    }
    return true;
}

bool Writer::array(pugi::xml_node parent, const ValueVector& vector, int depth) {
    pugi::xml_node array = parent.append_child("array");
    for (size_t i = 0; i < vector.size(); ++i) {
        // Nulls are not skipped here, as that would shift the index of later items; value() writes
        // an empty string element for Type::NONE.
        if (!child(std::to_string(i), array, vector[i], depth)) {
            return false;
        }
    }
    return true;
}

bool Writer::value(pugi::xml_node parent, const Value& item, int depth) {
    // The reader's limit, so that nothing is written that it would refuse.
    if (depth > PropertyList::kMaxDepth) {
        fault = "a value nested deeper than " + std::to_string(PropertyList::kMaxDepth);
        return false;
    }
    switch (item.getType()) {
    case Value::Type::NONE:
        parent.append_child("string");
        return true;
    case Value::Type::BYTE:
    case Value::Type::INTEGER:
        parent.append_child("integer").text().set(std::to_string(item.asInt()).c_str());
        return true;
    // A value up to INT_MAX reads back as an int, a larger one as an unsigned int.
    case Value::Type::UNSIGNED:
        parent.append_child("integer").text().set(std::to_string(item.asUnsignedInt()).c_str());
        return true;
    case Value::Type::FLOAT:
        parent.append_child("real").text().set(shortestText(item.asFloat()).c_str());
        return true;
    case Value::Type::DOUBLE:
        parent.append_child("real").text().set(shortestText(item.asDouble()).c_str());
        return true;
    case Value::Type::BOOLEAN:
        parent.append_child(item.asBool() ? "true" : "false");
        return true;
    case Value::Type::STRING:
        return text(parent.append_child("string"), item.asString());
    case Value::Type::VECTOR:
        return array(parent, item.asValueVector(), depth);
    case Value::Type::MAP:
        return dict(parent, item.asValueMap(), depth);
    case Value::Type::INT_KEY_MAP:
        return intKeyDict(parent, item.asIntKeyMap(), depth);
    }
    return true;
}

// XML readers turn a raw carriage return into a line feed; only a character
// reference keeps it. The document's own layout has none, so every CR is text.
std::string withCarriageReturnsEscaped(const std::string& xml) {
    if (xml.find('\r') == std::string::npos) {
        return xml;
    }
    std::string out;
    out.reserve(xml.size() + 16);
    for (char c : xml) {
        if (c == '\r') {
            out += "&#13;";
        } else {
            out += c;
        }
    }
    return out;
}

std::string save(const pugi::xml_document& doc) {
    std::ostringstream out;
    out << kHeader;
    doc.save(out, "\t", pugi::format_indent | pugi::format_no_declaration, pugi::encoding_utf8);
    // The escaping has to follow the saving: a reference put into the text earlier would have its
    // own ampersand escaped.
    return withCarriageReturnsEscaped(out.str());
}

pugi::xml_node plistElement(pugi::xml_document& doc) {
    pugi::xml_node plist = doc.append_child("plist");
    plist.append_attribute("version").set_value("1.0");
    return plist;
}

bool finish(const pugi::xml_document& doc, const Writer& writer, bool written, std::string* xml) {
    // Cleared first, so a failed write leaves an empty string and not the caller's old text.
    xml->clear();
    if (!written) {
        // The path is empty for a fault in a key of the top dict, hence the "/".
        log("engine::PropertyList::toXml() -> cannot write %s [%s]", writer.fault.c_str(),
            writer.where.empty() ? "/" : writer.where.c_str());
        return false;
    }
    *xml = save(doc);
    return true;
}

} // namespace

bool PropertyList::parseMap(const char* bytes, size_t size, ValueMap* result) {
    result->clear();
    pugi::xml_document doc;
    pugi::xml_node root = loadRoot(doc, bytes, size);
    // The top dict is depth 1, the same count that toXml() starts with.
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

bool PropertyList::toXml(const ValueMap& map, std::string* xml) {
    pugi::xml_document doc;
    Writer writer;
    // The Writer stops at the first fault; the half-built document is then dropped with doc.
    const bool written = writer.dict(plistElement(doc), map, 1);
    return finish(doc, writer, written, xml);
}

bool PropertyList::toXml(const ValueVector& vector, std::string* xml) {
    pugi::xml_document doc;
    Writer writer;
    const bool written = writer.array(plistElement(doc), vector, 1);
    return finish(doc, writer, written, xml);
}

} // namespace engine
