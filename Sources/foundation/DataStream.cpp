/*
 * Holds a growable, malloc-based block with a cursor and turns scalars, strings and Variant trees
 * into bytes and back. Plain values are stored little-endian on every host, strings carry a 16-bit
 * length, and each value in a tree starts with a tag byte naming its kind. The public tree calls
 * set a starting depth and pass to recursive helpers, which stop at a nesting limit. Only Variant
 * values carry a tag, so plain fields must be read with the same types and in the same order as
 * they were written. Failures come back as false and travel up through every level of the
 * recursion.
 */
#include "foundation/DataStream.h"

#include "foundation/KVLog.h"

#include <algorithm>
#include <cstdlib>
#include <cstring>
#include <limits>
#include <utility>

namespace {

constexpr int32_t kFirstBlockSize = 64;
// Position, length and capacity are held as int32_t, so no block may be larger than that type can
// count.
constexpr int64_t kMaxBlockSize = std::numeric_limits<int32_t>::max();
// A string's stored length is 16 bits; longer text keeps its leading bytes.
constexpr size_t kMaxStringBytes = 0xFFFF;

constexpr bool kHostIsBigEndian = __BYTE_ORDER__ == __ORDER_BIG_ENDIAN__;

void reverseBytes(void* data, size_t n) {
    auto* bytes = static_cast<unsigned char*>(data);
    std::reverse(bytes, bytes + n);
}

// A count read from damaged data must not drive the allocation: every element takes at
// least one byte, so no more is reserved than the data could hold, and never more than
// a modest batch, since each level of a nested tree would reserve again for the same
// remaining bytes. Larger containers grow as they are read.
constexpr uint64_t kMaxReserve = 4096;

// The smallest of the three limits wins: a count of 1,000,000 with 10 bytes left reserves 10, and
// with a megabyte left reserves 4096.
size_t boundedReserve(uint64_t count, size_t remaining) {
    return static_cast<size_t>(std::min<uint64_t>({count, remaining, kMaxReserve}));
}

// The byte is cast unchecked. A tag that matches no kind passes every case in readValueInPlace and
// reaches its final return false.
Variant::Type tagToType(unsigned char tag) { return static_cast<Variant::Type>(tag); }

} // namespace

// Takes the block over from `data`, and from then on the stream must free it. An empty or
// oversized block is freed at once and the members keep their initial values. Since the bytes are
// already there to be read, length equals capacity from the start.
DataStream::DataStream(engine::Data&& data) {
    ssize_t size = 0;
    unsigned char* block = data.takeBuffer(&size);
    if (block == nullptr || size <= 0 || size > kMaxBlockSize) {
        std::free(block);
        return;
    }
    _block = block;
    _capacity = static_cast<int32_t>(size);
    _length = _capacity;
}

DataStream::~DataStream() { release(); }

void DataStream::release() {
    std::free(_block);
    _block = nullptr;
    _capacity = 0;
    _length = 0;
    _position = 0;
}

// When realloc fails, the old block is still valid and no member has changed yet, so the stream
// keeps its contents and the caller just gets false.
bool DataStream::setCapacity(int32_t n) {
    if (n < 0) {
        return false;
    }
    if (n == _capacity) {
        return true;
    }
    // Zero goes through release rather than realloc, whose result for a size of zero differs
    // between platforms.
    if (n == 0) {
        release();
        return true;
    }
    auto* block = static_cast<unsigned char*>(std::realloc(_block, static_cast<size_t>(n)));
    if (block == nullptr) {
        return false;
    }
    // realloc leaves the added bytes undefined; zeroing them keeps stray heap contents out of a
    // block that is later handed on at full capacity.
    if (n > _capacity) {
        std::memset(block + _capacity, 0, static_cast<size_t>(n - _capacity));
    }
    _block = block;
    _capacity = n;
    // A shrink (never asked for by the writers) must still keep the invariants.
    _length = std::min(_length, _capacity);
    _position = std::min(_position, _capacity);
    return true;
}

// Only the recorded capacity drops; the block is not reallocated. pickUpData passes _capacity on
// as the size, so calling this first leaves the spare tail out: a 64-byte block with a length of
// 10 is handed over as 10 bytes.
void DataStream::truncate() { _capacity = _length; }

// Gives the block away and resets the stream, so the destructor cannot free it a second time.
engine::Data DataStream::pickUpData() {
    engine::Data data;
    if (_block != nullptr && _capacity > 0) {
        data.fastSet(_block, _capacity);
    } else {
        // A block can exist with zero capacity, for example after truncate on a stream of length
        // zero. Nothing is handed over then, so it is freed here.
        std::free(_block);
    }
    _block = nullptr;
    _capacity = 0;
    _length = 0;
    _position = 0;
    return data;
}

// The block and its capacity stay, so the memory can be filled again without a new allocation.
void DataStream::rewind() {
    _position = 0;
    _length = 0;
}

void DataStream::swap(DataStream& other) noexcept {
    std::swap(_position, other._position);
    std::swap(_length, other._length);
    std::swap(_block, other._block);
    std::swap(_capacity, other._capacity);
}

// Origins 0, 1 and 2 count from the start, the current position and the end, where the end is the
// capacity and not the length. Any other origin goes to the start. The sum is made in 64 bits so
// that it cannot overflow before clamping: with capacity 100 and position 90, an offset of 20 from
// origin 1 gives 110 and lands on 100.
void DataStream::seek(int32_t offset, int origin) {
    int64_t target = 0;
    switch (origin) {
    case 0:
        target = offset;
        break;
    case 1:
        target = static_cast<int64_t>(_position) + offset;
        break;
    case 2:
        target = static_cast<int64_t>(_capacity) + offset;
        break;
    default:
        target = 0;
        break;
    }
    _position = static_cast<int32_t>(std::clamp<int64_t>(target, 0, _capacity));
}

// Used where the stored byte order is the opposite of the host's. On a little-endian host the
// bytes 00 00 01 02 read as an int become 258.
bool DataStream::readBlockSwap(void* dst, size_t n) {
    if (!readBlock(dst, n)) {
        return false;
    }
    reverseBytes(dst, n);
    return true;
}

// Doubling keeps the number of reallocations low when many small values are written. With capacity
// 64 and 200 bytes needed, the size goes from 128 to 256; an empty stream starts at 64.
bool DataStream::grow(int64_t needed) {
    if (needed > kMaxBlockSize) {
        return false;
    }
    int64_t size = static_cast<int64_t>(_capacity) * 2;
    if (size <= kFirstBlockSize) {
        size = kFirstBlockSize;
    }
    while (size < needed) {
        size *= 2;
    }
    // The 64-bit size may have doubled past the limit. Cutting it back is still enough, because
    // `needed` was checked against the same limit above.
    return setCapacity(static_cast<int32_t>(std::min(size, kMaxBlockSize)));
}

bool DataStream::readLittleEndian(void* dst, size_t n) {
    return kHostIsBigEndian ? readBlockSwap(dst, n) : readBlock(dst, n);
}

bool DataStream::writeLittleEndian(const void* src, size_t n) {
    if (!kHostIsBigEndian) {
        return writeBlock(src, n);
    }
    // The source is const, so the reversal works on a copy. `n` must not exceed 8, the width of a
    // double, which is the widest value written here.
    unsigned char bytes[8];
    std::memcpy(bytes, src, n);
    reverseBytes(bytes, n);
    return writeBlock(bytes, n);
}

bool DataStream::read(unsigned char& v) { return readBlock(&v, 1); }

bool DataStream::read(bool& v) {
    // Read through a plain byte because a bool object may only hold 0 or 1, while the stored byte
    // can be anything; every nonzero value counts as true.
    unsigned char byte = 0;
    if (!readBlock(&byte, 1)) {
        return false;
    }
    v = byte != 0;
    return true;
}

bool DataStream::read(unsigned short& v) { return readLittleEndian(&v, sizeof(v)); }
bool DataStream::read(int& v) { return readLittleEndian(&v, sizeof(v)); }
bool DataStream::read(unsigned int& v) { return readLittleEndian(&v, sizeof(v)); }
bool DataStream::read(float& v) { return readLittleEndian(&v, sizeof(v)); }
bool DataStream::read(double& v) { return readLittleEndian(&v, sizeof(v)); }
bool DataStream::read(char (&magic)[4]) { return readBlock(magic, 4); }

// A failure leaves `v` empty, and a length that runs past the data also puts the position back
// before that length. A stored length of 5 followed by "ab", a zero byte and "cd" gives "ab" and
// moves the position by 7.
bool DataStream::read(std::string& v) {
    v.clear();
    const int32_t start = _position;
    unsigned short count = 0;
    if (!read(count)) {
        return false;
    }
    if (count > remaining()) {
        _position = start;
        return false;
    }
    const char* bytes = reinterpret_cast<const char*>(_block + _position);
    // Stored text ends at its first zero byte, but the whole stored length is consumed.
    v.assign(bytes, strnlen(bytes, count));
    _position += count;
    return true;
}

bool DataStream::read(std::wstring& v) {
    v.clear();
    const int32_t start = _position;
    unsigned short count = 0;
    if (!read(count)) {
        return false;
    }
    // Each character is stored as 4 bytes whatever the width of wchar_t. Checking the whole text
    // here is what lets the loop below ignore the result of each read.
    if (static_cast<size_t>(count) * 4 > remaining()) {
        _position = start;
        return false;
    }
    std::wstring text;
    text.reserve(count);
    bool ended = false;
    for (unsigned short i = 0; i < count; ++i) {
        uint32_t unit = 0;
        readLittleEndian(&unit, sizeof(unit));
        // The loop goes on after the first zero unit without keeping anything, so the position
        // ends behind the whole stored text and the next read starts at the right place.
        ended = ended || unit == 0;
        if (!ended) {
            text.push_back(static_cast<wchar_t>(unit));
        }
    }
    v = std::move(text);
    return true;
}

bool DataStream::readSwap(unsigned char& v) { return read(v); }
bool DataStream::readSwap(bool& v) { return read(v); }

// The readSwap family reads big-endian data: a little-endian host reverses the bytes and a
// big-endian host takes them as they are. Single bytes have no order, so those overloads simply
// call read.
bool DataStream::readSwap(short& v) {
    return kHostIsBigEndian ? readBlock(&v, sizeof(v)) : readBlockSwap(&v, sizeof(v));
}
bool DataStream::readSwap(int& v) { return kHostIsBigEndian ? readBlock(&v, sizeof(v)) : readBlockSwap(&v, sizeof(v)); }
bool DataStream::readSwap(float& v) {
    return kHostIsBigEndian ? readBlock(&v, sizeof(v)) : readBlockSwap(&v, sizeof(v));
}
bool DataStream::readSwap(long long& v) {
    return kHostIsBigEndian ? readBlock(&v, sizeof(v)) : readBlockSwap(&v, sizeof(v));
}
bool DataStream::readSwap(double& v) {
    return kHostIsBigEndian ? readBlock(&v, sizeof(v)) : readBlockSwap(&v, sizeof(v));
}

bool DataStream::write(unsigned char v) { return writeBlock(&v, 1); }

bool DataStream::write(bool v) {
    const unsigned char byte = v ? 1 : 0;
    return writeBlock(&byte, 1);
}

bool DataStream::write(unsigned short v) { return writeLittleEndian(&v, sizeof(v)); }
bool DataStream::write(int v) { return writeLittleEndian(&v, sizeof(v)); }
bool DataStream::write(unsigned int v) { return writeLittleEndian(&v, sizeof(v)); }
bool DataStream::write(float v) { return writeLittleEndian(&v, sizeof(v)); }
bool DataStream::write(double v) { return writeLittleEndian(&v, sizeof(v)); }

// A text longer than its 16-bit length can say fails the write, with nothing written:
// cut, it would come back as another text (another login id, an unreadable password).
bool DataStream::write(const std::string& v) {
    if (v.size() > kMaxStringBytes) {
        return false;
    }
    const unsigned short count = static_cast<unsigned short>(v.size());
    return write(count) && writeBlock(v.data(), count);
}

// The limit and the stored count are in characters, not bytes: three characters take 2 + 3 * 4 =
// 14 bytes. Too long a text is refused before anything is written.
bool DataStream::write(const std::wstring& v) {
    if (v.size() > kMaxStringBytes) {
        return false;
    }
    const unsigned short count = static_cast<unsigned short>(v.size());
    if (!write(count)) {
        return false;
    }
    for (unsigned short i = 0; i < count; ++i) {
        const uint32_t unit = static_cast<uint32_t>(v[i]);
        if (!writeLittleEndian(&unit, sizeof(unit))) {
            return false;
        }
    }
    return true;
}

// Shared by the tree readers and writers. Outermost containers are level 1, a container exactly at
// the limit still passes, and the next level down fails the whole call.
bool DataStream::depthAllowed(int depth, const char* method) {
    if (depth <= kMaxNestingDepth) {
        return true;
    }
    KVLog("DataStream::%s() -> nesting deeper than %d levels", method, kMaxNestingDepth);
    return false;
}

// A lone value starts at 0 because a container inside it adds one, so it meets the same limit as
// the container calls that start at 1. This call also writes the kind's tag, which the container
// calls leave out, so each must be read back by its own counterpart.
bool DataStream::writeValue(const Variant& v) { return writeValueAt(v, 0); }
bool DataStream::writeValueVector(const VariantVector& v) { return writeValueVectorAt(v, 1); }
bool DataStream::writeValueMap(const VariantMap& v) { return writeValueMapAt(v, 1); }
bool DataStream::writeValueMap(const VariantIntMap& v) { return writeValueMapAt(v, 1); }

// The tag and a fixed-width payload in one copy: most of the account cache is such
// values, and each separate small write costs more than the bytes.
template <typename T> bool DataStream::writeTagged(Variant::Type type, T value) {
    // The joined copy below stores the payload in host order, which is right only on a
    // little-endian host; elsewhere the payload has to go through writeLittleEndian.
    if (kHostIsBigEndian) {
        return write(static_cast<unsigned char>(type)) && writeLittleEndian(&value, sizeof(value));
    }
    unsigned char bytes[1 + sizeof(T)];
    bytes[0] = static_cast<unsigned char>(type);
    std::memcpy(bytes + 1, &value, sizeof(T));
    return writeBlock(bytes, sizeof(bytes));
}

// `depth` is the level of the container that holds this value, not of the value itself.
// Fixed-width kinds return from the first switch with tag and payload written together; the others
// write their tag first and then a payload of variable size.
bool DataStream::writeValueAt(const Variant& v, int depth) {
    const Variant::Type type = v.getType();
    switch (type) {
    // The byte itself: storing only its truth would turn every byte value above 1
    // into 1 at each save.
    case Variant::Type::BYTE:
        return writeTagged(type, v.asByte());
    case Variant::Type::INTEGER:
        return writeTagged(type, v.asInt());
    case Variant::Type::FLOAT:
        return writeTagged(type, v.asFloat());
    case Variant::Type::DOUBLE:
        return writeTagged(type, v.asDouble());
    case Variant::Type::BOOLEAN:
        // Passed as an unsigned char so that exactly one byte, 0 or 1, follows the tag, as the
        // bool overload of read expects.
        return writeTagged(type, static_cast<unsigned char>(v.asBool() ? 1 : 0));
    default:
        break;
    }
    if (!write(static_cast<unsigned char>(type))) {
        return false;
    }
    switch (type) {
    case Variant::Type::NONE:
        return true;
    // This kind has no stored form and readValueInPlace refuses its tag too, so a single such
    // value makes the write of the whole tree fail.
    case Variant::Type::UNSIGNED:
        return false;
    case Variant::Type::STRING:
        return write(v.getString());
    case Variant::Type::VECTOR:
        return writeValueVectorAt(v.asValueVector(), depth + 1);
    case Variant::Type::MAP:
        return writeValueMapAt(v.asValueMap(), depth + 1);
    case Variant::Type::INT_KEY_MAP:
        return writeValueMapAt(v.asIntKeyMap(), depth + 1);
    default:
        break;
    }
    return false;
}

// The element count goes first, then each element with its own tag, so one vector can mix kinds.
// Elements get the same depth because writeValueAt adds the next level itself.
bool DataStream::writeValueVectorAt(const VariantVector& v, int depth) {
    if (!depthAllowed(depth, "writeValueVector") || !write(static_cast<unsigned int>(v.size()))) {
        return false;
    }
    for (const Variant& element : v) {
        if (!writeValueAt(element, depth)) {
            return false;
        }
    }
    return true;
}

bool DataStream::writeValueMapAt(const VariantMap& v, int depth, const std::string* key, const Variant* replacement) {
    if (!depthAllowed(depth, "writeValueMap") || !write(static_cast<unsigned int>(v.size()))) {
        return false;
    }
    for (const auto& entry : v) {
        // The substitute is chosen while writing, so the map is neither copied nor changed. `key`
        // and `replacement` must be given together, since `replacement` is dereferenced when a key
        // matches.
        const Variant& value = key != nullptr && entry.first == *key ? *replacement : entry.second;
        if (!write(entry.first) || !writeValueAt(value, depth)) {
            return false;
        }
    }
    return true;
}

// Applies to the outermost map only, as writeValueAt does not pass the pair on to nested maps. The
// count written is the map's own size, so a key the map lacks is not added.
bool DataStream::writeValueMapReplacing(const VariantMap& v, const std::string& key, const Variant& replacement) {
    return writeValueMapAt(v, 1, &key, &replacement);
}

// Same layout as the string-keyed map, except that each key is a 4-byte int.
bool DataStream::writeValueMapAt(const VariantIntMap& v, int depth) {
    if (!depthAllowed(depth, "writeValueMap") || !write(static_cast<unsigned int>(v.size()))) {
        return false;
    }
    for (const auto& entry : v) {
        if (!write(entry.first) || !writeValueAt(entry.second, depth)) {
            return false;
        }
    }
    return true;
}

bool DataStream::readValue(Variant& v) { return readValueAt(v, 0); }
bool DataStream::readValueVector(VariantVector& v) { return readValueVectorAt(v, 1); }
bool DataStream::readValueMap(VariantMap& v) { return readValueMapAt(v, 1); }
bool DataStream::readValueMap(VariantIntMap& v) { return readValueMapAt(v, 1); }

// A failed read leaves the target as it was: the value is built aside and moved in.
bool DataStream::readValueAt(Variant& v, int depth) {
    Variant value;
    if (!readValueInPlace(value, depth)) {
        return false;
    }
    v = std::move(value);
    return true;
}

// Builds the value straight into `v`, a fresh none value inside the container being
// read; on failure the container drops it. No temporaries, no second move.
bool DataStream::readValueInPlace(Variant& v, int depth) {
    unsigned char tag = 0;
    if (!read(tag)) {
        return false;
    }
    // The tag alone decides how many bytes follow. A none value has no payload, and `v` is already
    // none, so there is nothing left to do.
    switch (tagToType(tag)) {
    case Variant::Type::NONE:
        return true;
    case Variant::Type::BYTE:
        return readScalar<unsigned char>(v);
    case Variant::Type::INTEGER:
        return readScalar<int>(v);
    case Variant::Type::FLOAT:
        return readScalar<float>(v);
    case Variant::Type::DOUBLE:
        return readScalar<double>(v);
    case Variant::Type::BOOLEAN:
        return readScalar<bool>(v);
    case Variant::Type::STRING: {
        std::string value;
        if (!read(value)) {
            return false;
        }
        v = Variant(std::move(value));
        return true;
    }
    case Variant::Type::VECTOR:
        // The nested container is filled in place inside `v`, one level deeper than the container
        // that holds it.
        return readValueVectorAt(v.asValueVector(), depth + 1);
    case Variant::Type::MAP:
        return readValueMapAt(v.asValueMap(), depth + 1);
    case Variant::Type::INT_KEY_MAP:
        return readValueMapAt(v.asIntKeyMap(), depth + 1);
    case Variant::Type::UNSIGNED:
        return false;
    }
    return false;
}

// `T` picks both the read overload, and with it the number of bytes consumed, and the Variant
// constructor, and so the kind of the result. `v` is assigned only after the read has succeeded.
template <typename T> bool DataStream::readScalar(Variant& v) {
    T value{};
    if (!read(value)) {
        return false;
    }
    v = Variant(value);
    return true;
}

// On failure the elements completed before it stay in `v`. A direct caller of readValueVector sees
// them, while readValueAt throws its whole temporary value away.
bool DataStream::readValueVectorAt(VariantVector& v, int depth) {
    v.clear();
    if (!depthAllowed(depth, "readValueVector")) {
        return false;
    }
    unsigned int count = 0;
    if (!read(count)) {
        return false;
    }
    v.reserve(boundedReserve(count, remaining()));
    // A false count cannot keep this running for long: each element consumes at least its tag
    // byte, so the loop fails as soon as the data runs out.
    for (unsigned int i = 0; i < count; ++i) {
        v.emplace_back();
        if (!readValueInPlace(v.back(), depth)) {
            // The element was added before it was read, so the half-read one has to be taken out
            // again.
            v.pop_back();
            return false;
        }
    }
    return true;
}

// A later entry with the same key replaces the earlier one.
template <typename Map, typename Key> bool DataStream::readMapEntries(Map& v, int depth, int count) {
    for (int i = 0; i < count; ++i) {
        Key key{};
        if (!read(key)) {
            return false;
        }
        auto placed = v.try_emplace(std::move(key));
        // A new key's value is built in place and its entry erased on failure, so no half-read
        // entry remains. A repeated key goes through readValueAt instead, which keeps the earlier
        // value if the second one cannot be read.
        if (placed.second) {
            if (!readValueInPlace(placed.first->second, depth)) {
                v.erase(placed.first);
                return false;
            }
        } else if (!readValueAt(placed.first->second, depth)) {
            return false;
        }
    }
    return true;
}

bool DataStream::readValueMapAt(VariantMap& v, int depth) {
    v.clear();
    if (!depthAllowed(depth, "readValueMap")) {
        return false;
    }
    int count = 0;
    if (!read(count)) {
        return false;
    }
    // A zero or negative count is a valid empty map. Returning here also keeps a negative count
    // from becoming a huge unsigned number in boundedReserve.
    if (count <= 0) {
        return true;
    }
    // Each entry takes at least its 2-byte key length and a tag.
    v.reserve(boundedReserve(count, remaining() / 3));
    return readMapEntries<VariantMap, std::string>(v, depth, count);
}

// Works like the string-keyed version, with a larger minimum entry: 300 bytes left allow a reserve
// of at most 60 entries here, against 100 there.
bool DataStream::readValueMapAt(VariantIntMap& v, int depth) {
    v.clear();
    if (!depthAllowed(depth, "readValueMap")) {
        return false;
    }
    int count = 0;
    if (!read(count)) {
        return false;
    }
    if (count <= 0) {
        return true;
    }
    // Each entry takes at least its 4-byte key and a tag.
    v.reserve(boundedReserve(count, remaining() / 5));
    return readMapEntries<VariantIntMap, int>(v, depth, count);
}
