/*
 * Manages a single malloc'd block through copy, move and hand-over. Every path that drops a block
 * frees it through clear(), so stored pointers must come from malloc. Moves and takeBuffer() null
 * the source, which keeps one owner per block.
 */
#include "engine/Data.h"

#include <cstdlib>
#include <cstring>
#include <utility>

namespace engine {

const Data Data::Null;

Data::Data(const Data& other) { copy(other._bytes, other._size); }

Data::Data(Data&& other) noexcept : _bytes(other._bytes), _size(other._size) {
    other._bytes = nullptr;
    other._size = 0;
}

Data::~Data() { clear(); }

Data& Data::operator=(const Data& other) {
    if (this != &other) {
        copy(other._bytes, other._size);
    }
    return *this;
}

Data& Data::operator=(Data&& other) noexcept {
    if (this != &other) {
        clear();
        _bytes = other._bytes;
        _size = other._size;
        other._bytes = nullptr;
        other._size = 0;
    }
    return *this;
}

void Data::copy(const unsigned char* bytes, ssize_t size) {
    // Copying the buffer onto itself, or empty onto empty, needs no work.
    if (bytes == _bytes && size == _size) {
        return;
    }
    unsigned char* block = nullptr;
    if (bytes && size > 0) {
        block = static_cast<unsigned char*>(std::malloc(static_cast<size_t>(size)));
        if (block) {
            std::memcpy(block, bytes, static_cast<size_t>(size));
        }
    }
    // Copy first, free after: `bytes` may point into the block being replaced.
    clear();
    // If malloc failed, the old content is already gone and the buffer stays empty.
    if (block) {
        _bytes = block;
        _size = size;
    }
}

void Data::fastSet(unsigned char* bytes, ssize_t size) {
    // Passing the block already held only changes its size; freeing it here would leave a dangling
    // pointer.
    if (bytes != _bytes) {
        clear();
    }
    _bytes = bytes;
    _size = bytes && size > 0 ? size : 0;
}

unsigned char* Data::takeBuffer(ssize_t* size) {
    unsigned char* bytes = _bytes;
    if (size) {
        *size = _size;
    }
    _bytes = nullptr;
    _size = 0;
    return bytes;
}

void Data::clear() {
    std::free(_bytes);
    _bytes = nullptr;
    _size = 0;
}

} // namespace engine
