// A growable byte buffer with one read/write position: little-endian fixed-width
// numbers, byte-swapped reads of big-endian fields, strings with a 16-bit length, and
// self-describing tagged Variant trees. It is the encoding of the account cache and
// the reader under the SmartFox object decoder and the replay reader.
// A stream owns its block; it is used by one thread at a time and never shared.
#pragma once

#include "engine/Data.h"
#include "foundation/Variant.h"

#include <cstddef>
#include <cstdint>
#include <cstring>
#include <string>

class DataStream {
public:
    // Value trees deeper than this are refused, so that damaged or hostile data cannot
    // exhaust the stack of the recursive reader (the writer refuses them too, so that
    // nothing is saved that could not be read back).
    static constexpr int kMaxNestingDepth = 128;

    DataStream() = default;
    // Takes the buffer's block over without copying; reading starts at its first byte.
    explicit DataStream(engine::Data&& data);
    ~DataStream();

    DataStream(const DataStream&) = delete;
    DataStream& operator=(const DataStream&) = delete;

    int32_t getPosition() const { return _position; }
    int32_t getLength() const { return _length; }
    int32_t getCapacity() const { return _capacity; }
    const unsigned char* getBytes() const { return _block; }

    // Reallocates the block to exactly n bytes (growth zero-filled).
    bool setCapacity(int32_t n);
    // Makes the recorded block size the valid length, so pickUpData hands out exactly
    // the bytes written.
    void truncate();
    // Hands the block out without copying and leaves the stream empty.
    engine::Data pickUpData();
    // Starts over at the first byte with nothing valid, keeping the block for the next
    // content. The old bytes are not cleared: a writer that reuses its block pays no
    // zero fill, and nothing past the valid length is ever read.
    void rewind();
    // Exchanges the blocks and positions of two streams (a block handed to another
    // thread and one handed back, without copying either).
    void swap(DataStream& other) noexcept;
    // origin 0: from the start, 1: from the position, 2: from the block's end; any
    // other origin goes to the start. Clamped to the block.
    void seek(int32_t offset, int origin);

    // False, copying nothing and keeping the position, when fewer than n bytes are left.
    bool readBlock(void* dst, size_t n) {
        if (n > remaining()) {
            return false;
        }
        if (n > 0) {
            std::memcpy(dst, _block + _position, n);
        }
        _position += static_cast<int32_t>(n);
        return true;
    }
    bool readBlockSwap(void* dst, size_t n);
    // Grows the block as needed; fails only past 2 GiB or when memory runs out.
    bool writeBlock(const void* src, size_t n) {
        const int64_t end = static_cast<int64_t>(_position) + static_cast<int64_t>(n);
        if (end > _capacity && !grow(end)) {
            return false;
        }
        if (n > 0) {
            std::memcpy(_block + _position, src, n);
        }
        _position = static_cast<int32_t>(end);
        if (_length < _position) {
            _length = _position;
        }
        return true;
    }
    // The bytes between the position and the valid length.
    size_t remaining() const { return _position < _length ? static_cast<size_t>(_length - _position) : 0; }

    bool read(unsigned char& v);
    bool read(bool& v);
    bool read(unsigned short& v);
    bool read(int& v);
    bool read(unsigned int& v);
    bool read(float& v);
    bool read(double& v);
    bool read(char (&magic)[4]);
    bool read(std::string& v);
    bool read(std::wstring& v);

    bool readSwap(unsigned char& v);
    bool readSwap(bool& v);
    bool readSwap(short& v);
    bool readSwap(int& v);
    bool readSwap(float& v);
    bool readSwap(long long& v);
    bool readSwap(double& v);

    bool write(unsigned char v);
    bool write(bool v);
    bool write(unsigned short v);
    bool write(int v);
    bool write(unsigned int v);
    bool write(float v);
    bool write(double v);
    bool write(const std::string& v);
    bool write(const std::wstring& v);

    bool writeValue(const Variant& v);
    bool writeValueVector(const VariantVector& v);
    bool writeValueMap(const VariantMap& v);
    bool writeValueMap(const VariantIntMap& v);
    // As writeValueMap(v), with the value of the top-level entry `key` written as
    // `replacement`: a changed copy of the map without copying it.
    bool writeValueMapReplacing(const VariantMap& v, const std::string& key, const Variant& replacement);

    bool readValue(Variant& v);
    bool readValueVector(VariantVector& v);
    bool readValueMap(VariantMap& v);
    bool readValueMap(VariantIntMap& v);

private:
    bool readLittleEndian(void* dst, size_t n);
    bool writeLittleEndian(const void* src, size_t n);
    bool grow(int64_t needed);
    void release();

    template <typename T> bool writeTagged(Variant::Type type, T value);
    bool writeValueAt(const Variant& v, int depth);
    bool writeValueVectorAt(const VariantVector& v, int depth);
    bool writeValueMapAt(const VariantMap& v, int depth, const std::string* key = nullptr,
                         const Variant* replacement = nullptr);
    bool writeValueMapAt(const VariantIntMap& v, int depth);
    bool readValueAt(Variant& v, int depth);
    bool readValueInPlace(Variant& v, int depth);
    template <typename T> bool readScalar(Variant& v);
    template <typename Map, typename Key> bool readMapEntries(Map& v, int depth, int count);
    bool readValueVectorAt(VariantVector& v, int depth);
    bool readValueMapAt(VariantMap& v, int depth);
    bool readValueMapAt(VariantIntMap& v, int depth);
    static bool depthAllowed(int depth, const char* method);

    int32_t _position = 0;
    int32_t _length = 0;
    unsigned char* _block = nullptr;
    int32_t _capacity = 0;
};
