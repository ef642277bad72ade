// A small encoder of the SmartFoxServer 2X binary object format, the server's side of
// what DataConverter decodes: maps (tag 18), vectors (tag 17) and the scalars. Tests and
// benchmarks build server messages and replay files with it.
#pragma once

#include "foundation/Variant.h"

#include <cstdint>
#include <cstring>
#include <string>
#include <vector>

// Each encode() call empties the shared byte buffer, writes one tagged root value and returns a
// copy, so an encoder can be reused for message after message. writeValue() and writeMap() call
// each other to follow nested containers depth first. Counts, lengths and multi-byte numbers go
// through be().
class SfsEncoder {
public:
    std::vector<unsigned char> encode(const VariantMap& map) {
        _bytes.clear();
        writeMap(map);
        return _bytes;
    }
    std::vector<unsigned char> encode(const VariantVector& vector) {
        _bytes.clear();
        writeValue(Variant(vector));
        return _bytes;
    }

private:
    void u8(unsigned char v) { _bytes.push_back(v); }
    // Writes the low `bytes` bytes of v, highest first: be(300, 2) appends 1 and 44. Higher bits
    // are dropped, so a 2-byte count or length holds at most 65535.
    void be(uint64_t v, int bytes) {
        for (int i = bytes - 1; i >= 0; --i) {
            _bytes.push_back(static_cast<unsigned char>(v >> (8 * i)));
        }
    }
    void text(const std::string& s) {
        // The length counts bytes, not characters; no terminator follows.
        be(s.size(), 2);
        for (char c : s) {
            _bytes.push_back(static_cast<unsigned char>(c));
        }
    }
    void writeMap(const VariantMap& map) {
        u8(18);
        be(map.size(), 2);
        for (const auto& entry : map) {
            // A key goes out without a type tag; only its value carries one.
            text(entry.first);
            writeValue(entry.second);
        }
    }
    void writeValue(const Variant& v) {
        switch (v.getType()) {
        case Variant::Type::BOOLEAN:
            u8(1);
            u8(v.asBool() ? 1 : 0);
            break;
        case Variant::Type::BYTE:
            u8(2);
            u8(v.asByte());
            break;
        case Variant::Type::INTEGER:
            u8(4);
            be(static_cast<uint32_t>(v.asInt()), 4);
            break;
        case Variant::Type::FLOAT: {
            const float f = v.asFloat();
            uint32_t bits;
            // Copies the bit pattern rather than converting the number: 1.0f goes out as 3F 80 00
            // 00.
            std::memcpy(&bits, &f, 4);
            u8(6);
            be(bits, 4);
            break;
        }
        case Variant::Type::DOUBLE: {
            const double d = v.asDouble();
            uint64_t bits;
            std::memcpy(&bits, &d, 8);
            u8(7);
            be(bits, 8);
            break;
        }
        case Variant::Type::STRING:
            u8(8);
            text(v.asString());
            break;
        case Variant::Type::VECTOR:
            u8(17);
            be(v.asValueVector().size(), 2);
            for (const Variant& element : v.asValueVector()) {
                writeValue(element);
            }
            break;
        case Variant::Type::MAP:
            writeMap(v.asValueMap());
            break;
        default:
            // Any other type becomes a lone 0 tag without payload, so the container's count still
            // matches its entries.
            u8(0);
            break;
        }
    }

    std::vector<unsigned char> _bytes;
};
