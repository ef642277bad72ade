// A byte buffer that owns one malloc'd block: whole-file reads, database blobs,
// decoded streams. Copying duplicates the block; moving hands it over. A plain
// value; one buffer is not shared between threads.
#pragma once

#include <sys/types.h>

namespace engine {

class Data {
public:
    static const Data Null;

    Data() = default;
    Data(const Data& other);
    Data(Data&& other) noexcept;
    ~Data();

    Data& operator=(const Data& other);
    Data& operator=(Data&& other) noexcept;

    unsigned char* getBytes() const { return _bytes; }
    ssize_t getSize() const { return _size; }

    // Duplicates `size` bytes; a null source or a size of 0 or less leaves it empty.
    void copy(const unsigned char* bytes, ssize_t size);
    // Takes ownership of a block from malloc; it is freed with free().
    void fastSet(unsigned char* bytes, ssize_t size);
    // Hands the block to the caller (who frees it) and leaves the buffer empty.
    unsigned char* takeBuffer(ssize_t* size);

    bool isNull() const { return _bytes == nullptr || _size == 0; }
    void clear();

private:
    unsigned char* _bytes = nullptr;
    ssize_t _size = 0;
};

} // namespace engine
