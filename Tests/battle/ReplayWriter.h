// Bytes of an inflated replay file for the replay tests: header, both states, then one
// record per batch, each value as the server's binary objects.
#pragma once

#include "SfsEncoder.h"
#include "foundation/Variant.h"

#include <cstdint>
#include <vector>

// Appends to one buffer in call order and returns itself for chaining, so the caller must call
// header(), states() and records() in that order, as nothing here checks it.
class ReplayWriter {
public:
    ReplayWriter& header(const char* magic, int version) {
        // Exactly four bytes are copied, so `magic` needs at least four characters.
        _bytes.insert(_bytes.end(), magic, magic + 4);
        word(version);
        return *this;
    }
    ReplayWriter& states(const VariantMap& initial, const VariantMap& final) {
        word(0);
        append(SfsEncoder().encode(initial));
        word(0);
        append(SfsEncoder().encode(final));
        word(0);
        return *this;
    }
    ReplayWriter& records(const std::vector<VariantVector>& batches) {
        word(static_cast<int32_t>(batches.size()));
        for (const VariantVector& batch : batches) {
            const std::vector<unsigned char> bytes = SfsEncoder().encode(batch);
            word(static_cast<int32_t>(bytes.size()));
            append(bytes);
        }
        return *this;
    }
    // Writes the low byte first: 300 becomes 2C 01 00 00. The cast to unsigned makes the shifts
    // well defined for negative values, and -1 gives four FF bytes.
    ReplayWriter& word(int32_t v) {
        for (int i = 0; i < 4; ++i) {
            _bytes.push_back(static_cast<unsigned char>(static_cast<uint32_t>(v) >> (8 * i)));
        }
        return *this;
    }
    ReplayWriter& append(const std::vector<unsigned char>& bytes) {
        _bytes.insert(_bytes.end(), bytes.begin(), bytes.end());
        return *this;
    }
    std::vector<unsigned char> bytes() const { return _bytes; }

private:
    std::vector<unsigned char> _bytes;
};
