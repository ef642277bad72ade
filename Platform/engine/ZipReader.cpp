/*
 * Walks a zip archive through two libzip handles, one for the archive and one for the entry being
 * read. open() comes first, then entries are looked up by index from 0, and openEntry() must
 * succeed before readEntry() delivers bytes. Opening an archive or an entry closes the one before
 * it.
 */
#include "engine/ZipReader.h"

#include <cstdint>
#include <cstring>
#include <zip.h>

namespace engine {

ZipReader::~ZipReader() { close(); }

bool ZipReader::open(const std::string& path) {
    close();
    int error = 0;
    _archive = zip_open(path.c_str(), ZIP_RDONLY | ZIP_CHECKCONS, &error);
    // A failed open always leaves a non-zero code, even if libzip supplied none; a successful one
    // clears the previous error.
    _lastError = _archive == nullptr ? (error != 0 ? error : ZIP_ER_INTERNAL) : 0;
    return _archive != nullptr;
}

void ZipReader::close() {
    // The entry handle depends on the archive, so it is closed first.
    closeEntry();
    if (_archive != nullptr) {
        // Releases the archive without writing anything back.
        zip_discard(_archive);
        _archive = nullptr;
    }
}

int64_t ZipReader::getEntryCount() const {
    return _archive == nullptr ? -1 : static_cast<int64_t>(zip_get_num_entries(_archive, 0));
}

bool ZipReader::getEntryName(int64_t index, size_t maxLength, std::string* name) const {
    if (_archive == nullptr || index < 0 || index >= getEntryCount()) {
        return false;
    }
    const char* stored = zip_get_name(_archive, static_cast<zip_uint64_t>(index), ZIP_FL_ENC_RAW);
    // The limit counts bytes without the closing zero. On failure *name keeps its old content.
    if (stored == nullptr || std::strlen(stored) > maxLength) {
        return false;
    }
    name->assign(stored);
    return true;
}

int64_t ZipReader::getEntrySize(int64_t index) const {
    if (_archive == nullptr || index < 0 || index >= getEntryCount()) {
        return -1;
    }
    zip_stat_t stat;
    zip_stat_init(&stat);
    // libzip marks in stat.valid which fields it filled in. A size beyond INT64_MAX would turn
    // negative in the cast and could not be told from an error.
    if (zip_stat_index(_archive, static_cast<zip_uint64_t>(index), 0, &stat) != 0 || !(stat.valid & ZIP_STAT_SIZE) ||
        stat.size > static_cast<zip_uint64_t>(INT64_MAX)) {
        return -1;
    }
    return static_cast<int64_t>(stat.size);
}

bool ZipReader::openEntry(int64_t index) {
    // Happens before the index check, so a bad index also ends the current entry.
    closeEntry();
    if (_archive == nullptr || index < 0 || index >= getEntryCount()) {
        return false;
    }
    _entry = zip_fopen_index(_archive, static_cast<zip_uint64_t>(index), 0);
    if (_entry == nullptr) {
        _lastError = zip_error_code_zip(zip_get_error(_archive));
        return false;
    }
    return true;
}

int64_t ZipReader::readEntry(void* buffer, size_t size) {
    if (_entry == nullptr) {
        _lastError = ZIP_ER_INVAL;
        return -1;
    }
    const zip_int64_t count = zip_fread(_entry, buffer, size);
    if (count < 0) {
        _lastError = zip_error_code_zip(zip_file_get_error(_entry));
        // Makes sure that -1 comes with a non-zero code.
        if (_lastError == 0) {
            _lastError = ZIP_ER_READ;
        }
    }
    return count;
}

void ZipReader::closeEntry() {
    if (_entry != nullptr) {
        zip_fclose(_entry);
        _entry = nullptr;
    }
}

} // namespace engine
