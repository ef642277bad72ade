// The XML property-list format (plist, version 1.0) that options, manifests and
// other small stores are kept in, converted to and from values. Stateless; any
// thread. FileUtils is the usual way in; this class does the conversion only.
//
// Writing: integer, unsigned and byte values become <integer>, float and double
// <real> (the shortest text that reads back to the same number), booleans <true/>
// or <false/>, strings <string>, vectors <array>, maps <dict> with their keys
// sorted, integer-keyed maps <dict> with decimal keys in numeric order. A none
// value has no plist form: in a dict its key is left out (reading it back gives
// the same "missing" answer), in an array it becomes an empty <string> so the
// positions of the elements after it stay the same. A carriage return is written
// as "&#13;" (a raw one reads back as a line feed). What XML 1.0 cannot carry (a
// NUL, other control characters than tab, line feed and carriage return, U+FFFE,
// U+FFFF, bytes that are not UTF-8) and values nested deeper than kMaxDepth are not
// written at all: the write fails with a log line, since the file would not load.
//
// Reading: <integer> gives an integer value (an unsigned one above the int range
// when it fits 32 bits, else a double), <real> a double (one beyond the double
// range gives infinity or 0), <dict> always a string-keyed map. Text split by
// comments or CDATA sections is joined. Anything else (unknown elements, a key
// without a value, text that is not a number, text between entries, nesting deeper
// than kMaxDepth) makes the whole list bad.
#pragma once

#include "engine/Value.h"

#include <cstddef>
#include <string>

namespace engine {

class PropertyList {
public:
    // Deep enough for any list we write; shallow enough that hostile input cannot
    // exhaust the stack.
    static constexpr int kMaxDepth = 128;

    // False (and an empty result) when the text is not a plist with a dict (or an
    // array) at its root.
    static bool parseMap(const char* bytes, size_t size, ValueMap* result);
    static bool parseVector(const char* bytes, size_t size, ValueVector* result);

    // False (logged, `xml` empty) when the values hold what a reader would refuse.
    static bool toXml(const ValueMap& map, std::string* xml);
    static bool toXml(const ValueVector& vector, std::string* xml);
};

} // namespace engine
