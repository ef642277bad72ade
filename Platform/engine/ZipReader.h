// Reads a zip archive (stored and deflated entries) with libzip: the entry count, each
// entry's name in order, and an entry's bytes in chunks. One reader per archive and per
// thread; it holds the archive open from open() until close() or destruction, and at
// most one entry open at a time.
#pragma once

#include <cstddef>
#include <cstdint>
#include <string>

struct zip;
struct zip_file;

namespace engine {

class ZipReader {
public:
    ZipReader() = default;
    ~ZipReader();

    ZipReader(const ZipReader&) = delete;
    ZipReader& operator=(const ZipReader&) = delete;

    // False when the file is missing or is not a readable zip archive.
    bool open(const std::string& path);
    void close();
    bool isOpen() const { return _archive != nullptr; }

    // The number of entries; -1 when no archive is open.
    int64_t getEntryCount() const;
    // The name of entry `index` as stored (folders end in "/"). False when there is no
    // such entry or the name is longer than `maxLength` bytes.
    bool getEntryName(int64_t index, size_t maxLength, std::string* name) const;

    // The size entry `index` declares once inflated; -1 when there is no such entry
    // or the archive does not say. Outside input: the bytes may not agree.
    int64_t getEntrySize(int64_t index) const;

    // Opens entry `index` for reading; an entry open before is closed first.
    bool openEntry(int64_t index);
    // Up to `size` bytes of the open entry: the count read, 0 at its end, -1 on an
    // error (a damaged entry or a checksum mismatch), with getLastError() set.
    int64_t readEntry(void* buffer, size_t size);
    void closeEntry();

    // libzip's error code of the last failure; 0 when none.
    int getLastError() const { return _lastError; }

private:
    struct zip* _archive = nullptr;
    struct zip_file* _entry = nullptr;
    int _lastError = 0;
};

} // namespace engine
