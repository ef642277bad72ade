/*
 * Finds, reads, writes and manages files, and loads and saves property lists on top of that.
 * Relative names given to the reading methods go through searchFullPath, which tries the search
 * paths, then the resource root, and remembers hits in a cache guarded by _cacheMutex. Changing
 * those paths, or a write, removal or rename done here, empties the cache. Writing, removing and
 * renaming take the path as given, without the search. Content is written to a temporary file that
 * is synced and then renamed over the target.
 */
#include "engine/FileUtils.h"

#include "engine/Log.h"
#include "engine/PropertyList.h"
#include "engine/SingletonRegistry.h"

#include <algorithm>
#include <cerrno>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <fcntl.h>
#include <filesystem>
#include <system_error>
#include <unistd.h>

namespace fs = std::filesystem;

namespace engine {

namespace {

FileUtils* g_fileUtils = nullptr;

// A static inside a function is made on first use, whatever the order of static initialisation. It
// outlives destroyInstance, so the next instance starts with the same override.
std::string& defaultWritableOverride() {
    static std::string path;
    return path;
}

// Tries XDG_CACHE_HOME, then .cache under HOME, then the system's temporary folder; a variable
// that is set but empty counts as not set.
std::string userCacheFolder() {
    const char* cache = std::getenv("XDG_CACHE_HOME");
    if (cache != nullptr && cache[0] != '\0') {
        return cache;
    }
    const char* home = std::getenv("HOME");
    if (home != nullptr && home[0] != '\0') {
        return std::string(home) + "/.cache";
    }
    std::error_code error;
    fs::path temp = fs::temp_directory_path(error);
    return error ? std::string("/tmp") : temp.string();
}

bool isAbsolute(const std::string& path) { return !path.empty() && path[0] == '/'; }

// An empty path stays empty: turned into "/", an unset resource root would send relative names to
// the root of the file system.
std::string withSlash(const std::string& path) {
    if (path.empty() || path.back() == '/') {
        return path;
    }
    return path + "/";
}

// Strips trailing slashes but keeps a lone one: "/a//" gives "/a", and "//" gives "/".
std::string withoutSlash(const std::string& path) {
    std::string result = path;
    while (result.size() > 1 && result.back() == '/') {
        result.pop_back();
    }
    return result;
}

// The error_code overload reports file system errors without throwing; a path that cannot be
// examined counts as missing, here and in the two checks below.
bool exists(const std::string& path) {
    std::error_code error;
    return fs::exists(path, error);
}

bool isRegularFile(const std::string& path) {
    std::error_code error;
    return fs::is_regular_file(path, error);
}

bool isDirectory(const std::string& path) {
    std::error_code error;
    return fs::is_directory(path, error);
}

// The entry itself, not what it points to; a trailing "/" would make the system
// follow the link.
bool isLink(const std::string& path) {
    std::error_code error;
    return !path.empty() && fs::is_symlink(withoutSlash(path), error);
}

bool removeLink(const std::string& path) {
    std::error_code error;
    return fs::remove(withoutSlash(path), error) && !error;
}

// Reads a whole regular file into a malloc'd block. False when it cannot be read.
bool readWholeFile(const std::string& path, Data* out) {
    out->clear();
    if (path.empty() || !isRegularFile(path)) {
        return false;
    }
    FILE* file = std::fopen(path.c_str(), "rb");
    if (!file) {
        return false;
    }
    bool ok = std::fseek(file, 0, SEEK_END) == 0;
    long size = ok ? std::ftell(file) : -1;
    ok = ok && size >= 0 && std::fseek(file, 0, SEEK_SET) == 0;
    // An empty file is a success without bytes: out stays cleared and the result is true.
    if (ok && size > 0) {
        auto* bytes = static_cast<unsigned char*>(std::malloc(static_cast<size_t>(size)));
        ok = bytes && std::fread(bytes, 1, static_cast<size_t>(size), file) == static_cast<size_t>(size);
        if (ok) {
            out->fastSet(bytes, size);
        } else {
            std::free(bytes);
        }
    }
    std::fclose(file);
    return ok;
}

} // namespace

FileUtils* FileUtils::getInstance() {
    if (!g_fileUtils) {
        g_fileUtils = new FileUtils();
        engine::SingletonRegistry::noteCreated(&FileUtils::destroyInstance);
        // The default is read once, when the instance is made; a later setDefaultWritablePath does
        // not change an existing instance.
        g_fileUtils->_writablePath = defaultWritablePath();
    }
    return g_fileUtils;
}

void FileUtils::destroyInstance() {
    delete g_fileUtils;
    g_fileUtils = nullptr;
}

void FileUtils::setDefaultResourceRootPath(const std::string& path) {
    _resourceRoot = withSlash(path);
    purgeCachedEntries();
}

void FileUtils::setSearchPaths(const std::vector<std::string>& paths) {
    _searchPaths = paths;
    purgeCachedEntries();
}

// An entry given again moves to the requested end instead of appearing twice.
void FileUtils::addSearchPath(const std::string& path, bool front) {
    _searchPaths.erase(std::remove(_searchPaths.begin(), _searchPaths.end(), path), _searchPaths.end());
    if (front) {
        _searchPaths.insert(_searchPaths.begin(), path);
    } else {
        _searchPaths.push_back(path);
    }
    purgeCachedEntries();
}

void FileUtils::purgeCachedEntries() {
    std::lock_guard<std::mutex> lock(_cacheMutex);
    _fullPathCache.clear();
}

void FileUtils::setWritablePath(const std::string& path) { _writablePath = withSlash(path); }

void FileUtils::setDefaultWritablePath(const std::string& path) { defaultWritableOverride() = path; }

// Made on first use, so writes into it succeed from the start.
std::string FileUtils::defaultWritablePath() {
    if (!defaultWritableOverride().empty()) {
        return withSlash(defaultWritableOverride());
    }
    // With HOME set to /home/user and no XDG_CACHE_HOME this is /home/user/.cache/kvr/. The folder
    // is returned even if it could not be created. An override, by contrast, is not created here.
    const std::string folder = withSlash(userCacheFolder()) + "kvr/";
    std::error_code error;
    fs::create_directories(folder, error);
    return folder;
}

// An absolute path comes back unchecked, so callers test it themselves; a relative one comes back
// only if something exists there, or did when it was cached. With root /app/ and search paths hd
// and /data, a.png is looked for as /app/hd/a.png, /data/a.png and /app/a.png, and the first hit
// wins.
std::string FileUtils::searchFullPath(const std::string& filename) const {
    if (filename.empty()) {
        return std::string();
    }
    if (isAbsolute(filename)) {
        return filename;
    }
    {
        // The inner block ends the lock before the disk is searched; the mutex is not recursive,
        // so storing the hit below needs it free.
        std::lock_guard<std::mutex> lock(_cacheMutex);
        auto cached = _fullPathCache.find(filename);
        if (cached != _fullPathCache.end()) {
            return cached->second;
        }
    }
    std::vector<std::string> folders;
    folders.reserve(_searchPaths.size() + 1);
    for (const std::string& entry : _searchPaths) {
        folders.push_back(withSlash(isAbsolute(entry) ? entry : _resourceRoot + entry));
    }
    folders.push_back(_resourceRoot);
    for (const std::string& folder : folders) {
        std::string candidate = folder + filename;
        // Directories count as hits too, so callers that want a regular file check the kind.
        // Misses are not cached, so a file that appears later is found.
        if (exists(candidate)) {
            std::lock_guard<std::mutex> lock(_cacheMutex);
            _fullPathCache[filename] = candidate;
            return candidate;
        }
    }
    return std::string();
}

std::string FileUtils::fullPathForFilename(const std::string& filename) const {
    std::string path = searchFullPath(filename);
    if (path.empty() && _popupNotify) {
        log("engine::FileUtils -> file not found [%s]", filename.c_str());
    }
    return path;
}

bool FileUtils::isFileExist(const std::string& filename) const {
    std::string path = searchFullPath(filename);
    return !path.empty() && isRegularFile(path);
}

bool FileUtils::isDirectoryExist(const std::string& dirPath) const {
    std::string path = searchFullPath(withoutSlash(dirPath));
    return !path.empty() && isDirectory(path);
}

bool FileUtils::createDirectory(const std::string& dirPath) {
    if (dirPath.empty()) {
        return false;
    }
    std::error_code error;
    fs::create_directories(dirPath, error);
    // The folder itself is checked instead of the call's result, since create_directories also
    // returns false when the folder was there already.
    if (!isDirectory(dirPath)) {
        log("engine::FileUtils::createDirectory() -> cannot create [%s]", dirPath.c_str());
        return false;
    }
    return true;
}

bool FileUtils::isSymbolicLink(const std::string& path) const { return isLink(path); }

// The caller owns the returned stream and must close it. O_NOFOLLOW makes open fail with ELOOP
// when the last part of the path is a link; the link is then removed and the second attempt
// creates a plain file, so what the link pointed to is not truncated. Other errors give null at
// once, as does a link that cannot be removed.
std::FILE* FileUtils::openForWriting(const std::string& path) {
    for (int attempt = 0; attempt < 2; ++attempt) {
        const int descriptor = ::open(path.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_NOFOLLOW | O_CLOEXEC, 0666);
        if (descriptor >= 0) {
            std::FILE* file = ::fdopen(descriptor, "wb");
            if (!file) {
                ::close(descriptor);
            }
            return file;
        }
        if (errno != ELOOP || ::unlink(path.c_str()) != 0) {
            return nullptr;
        }
    }
    return nullptr;
}

// A link goes, never what it points to: that may lie outside every folder we own.
bool FileUtils::removeFile(const std::string& filePath) {
    if (isLink(filePath)) {
        const bool removed = removeLink(filePath);
        purgeCachedEntries();
        return removed;
    }
    if (filePath.empty() || isDirectory(filePath)) {
        return false;
    }
    std::error_code error;
    bool removed = fs::remove(filePath, error);
    purgeCachedEntries();
    return removed && !error;
}

bool FileUtils::removeDirectory(const std::string& dirPath) {
    // Removing "/" (an empty name joined to a folder, say) would wipe the device.
    if (withoutSlash(dirPath) == "/") {
        return false;
    }
    if (isLink(dirPath)) {
        const bool removed = removeLink(dirPath);
        purgeCachedEntries();
        return removed;
    }
    if (!isDirectory(dirPath)) {
        return false;
    }
    // Without the trailing "/", so that nothing below is reached through a link.
    const std::string folder = withoutSlash(dirPath);
    std::error_code error;
    fs::remove_all(folder, error);
    purgeCachedEntries();
    return !error && !exists(folder);
}

bool FileUtils::renameFile(const std::string& path, const std::string& oldname, const std::string& name) {
    return renameFile(withSlash(path) + oldname, withSlash(path) + name);
}

bool FileUtils::renameFile(const std::string& oldfullpath, const std::string& newfullpath) {
    if (oldfullpath.empty() || newfullpath.empty()) {
        return false;
    }
    // A link is renamed itself, not followed.
    std::error_code error;
    // An existing file under the new name is replaced. A rename does not copy, so both paths must
    // be on the same file system.
    fs::rename(withoutSlash(oldfullpath), withoutSlash(newfullpath), error);
    purgeCachedEntries();
    if (error) {
        log("engine::FileUtils::renameFile() -> cannot rename [%s] to [%s]", oldfullpath.c_str(), newfullpath.c_str());
        return false;
    }
    return true;
}

int64_t FileUtils::getAvailableSpace(const std::string& path) const {
    std::error_code error;
    const fs::space_info space = fs::space(withoutSlash(path), error);
    // The library marks an unknown value with the largest uintmax_t; that and sizes beyond int64_t
    // are reported as -1, which no real amount can equal.
    if (error || space.available == static_cast<std::uintmax_t>(-1) ||
        space.available > static_cast<std::uintmax_t>(INT64_MAX)) {
        return -1;
    }
    return static_cast<int64_t>(space.available);
}

// The result -1 stands for missing, unreadable or not a regular file, which keeps these apart from
// the 0 of an empty file.
long FileUtils::getFileSize(const std::string& filepath) const {
    std::string path = searchFullPath(filepath);
    if (path.empty() || !isRegularFile(path)) {
        return -1;
    }
    std::error_code error;
    auto size = fs::file_size(path, error);
    return error ? -1 : static_cast<long>(size);
}

// Returns full paths, sorted, with "/" at the end of folders, and does not descend into them: a
// folder /data with a.txt and sub gives /data/a.txt and /data/sub/. An iteration error ends the
// loop, and the entries read so far are returned.
std::vector<std::string> FileUtils::listFiles(const std::string& dirPath) const {
    std::vector<std::string> files;
    std::string folder = searchFullPath(withoutSlash(dirPath));
    if (folder.empty() || !isDirectory(folder)) {
        return files;
    }
    folder = withSlash(folder);
    std::error_code error;
    for (fs::directory_iterator it(folder, error), end; !error && it != end; it.increment(error)) {
        std::string path = folder + it->path().filename().string();
        std::error_code typeError;
        files.push_back(it->is_directory(typeError) ? path + "/" : path);
    }
    std::sort(files.begin(), files.end());
    return files;
}

std::string FileUtils::getStringFromFile(const std::string& filename) const {
    Data data = getDataFromFile(filename);
    if (data.isNull()) {
        return std::string();
    }
    return std::string(reinterpret_cast<const char*>(data.getBytes()), static_cast<size_t>(data.getSize()));
}

Data FileUtils::getDataFromFile(const std::string& filename) const {
    Data data;
    readWholeFile(fullPathForFilename(filename), &data);
    return data;
}

bool FileUtils::writeStringToFile(const std::string& content, const std::string& fullPath) {
    return writeAtomically(reinterpret_cast<const unsigned char*>(content.data()), content.size(), fullPath);
}

bool FileUtils::writeDataToFile(const Data& data, const std::string& fullPath) {
    return writeAtomically(data.getBytes(), data.isNull() ? 0 : static_cast<size_t>(data.getSize()), fullPath);
}

bool FileUtils::writeAtomically(const unsigned char* bytes, size_t size, const std::string& fullPath) {
    if (!writeBytesDurably(bytes, size, fullPath)) {
        return false;
    }
    // The new file may lie in a folder that is searched before the one a cached path points to.
    purgeCachedEntries();
    return true;
}

namespace {

// The rename is part of the folder: until the folder is synced, a power cut can bring
// the old entry back, or none.
void syncFolderOf(const std::string& fullPath) {
    // The name a.txt gives ".", /a.txt gives "/", and /d/a.txt gives /d.
    const size_t slash = fullPath.find_last_of('/');
    const std::string folder = slash == std::string::npos ? "." : slash == 0 ? "/" : fullPath.substr(0, slash);
    const int fd = ::open(folder.c_str(), O_RDONLY | O_DIRECTORY);
    // The rename is done by now, so a folder that cannot be opened does not turn the write into a
    // failure.
    if (fd < 0) {
        return;
    }
    ::fsync(fd);
    ::close(fd);
}

} // namespace

// The data reaches the disk under "<path>.tmp" before the rename, so a crash at any
// point leaves either the old file or the new one.
bool FileUtils::writeBytesDurably(const unsigned char* bytes, size_t size, const std::string& fullPath) {
    if (fullPath.empty()) {
        log("engine::FileUtils::writeToFile() -> no path");
        return false;
    }
    // Placed in the target's own folder, so the rename stays on one file system and replaces the
    // file in one step.
    const std::string temporary = fullPath + ".tmp";
    FILE* file = openForWriting(temporary);
    if (!file) {
        log("engine::FileUtils::writeToFile() -> cannot open [%s]", temporary.c_str());
        return false;
    }
    // The order matters: fflush hands the stream's buffer to the system, and only then can fsync
    // put it on disk. In the three lines below, ok is tested last so that each call runs even
    // after a failure; without fclose the stream would leak.
    bool ok = size == 0 || std::fwrite(bytes, 1, size, file) == size;
    ok = std::fflush(file) == 0 && ok;
    ok = ::fsync(fileno(file)) == 0 && ok;
    ok = std::fclose(file) == 0 && ok;
    if (ok) {
        ok = std::rename(temporary.c_str(), fullPath.c_str()) == 0;
    }
    if (!ok) {
        std::remove(temporary.c_str());
        log("engine::FileUtils::writeToFile() -> cannot write [%s]", fullPath.c_str());
        return false;
    }
    syncFolderOf(fullPath);
    return true;
}

ValueMap FileUtils::getValueMapFromFile(const std::string& filename) const {
    return getValueMapFromFile(filename, nullptr);
}

// The flag pointer may be null. It tells a property list that is really empty from a file that is
// missing, unreadable or malformed.
ValueMap FileUtils::getValueMapFromFile(const std::string& filename, bool* ok) const {
    ValueMap map;
    Data data;
    const std::string path = fullPathForFilename(filename);
    bool parsed = false;
    if (readWholeFile(path, &data)) {
        parsed = PropertyList::parseMap(reinterpret_cast<const char*>(data.getBytes()),
                                        static_cast<size_t>(data.getSize()), &map);
        if (!parsed) {
            log("engine::FileUtils::getValueMapFromFile() -> bad property list [%s]", path.c_str());
        }
    }
    if (ok) {
        *ok = parsed;
    }
    return map;
}

ValueMap FileUtils::getValueMapFromData(const char* bytes, int size) const {
    ValueMap map;
    // Negative sizes are caught before the cast: -1 as size_t would be a huge length.
    if (size < 0 || !PropertyList::parseMap(bytes, static_cast<size_t>(size), &map)) {
        log("engine::FileUtils::getValueMapFromData() -> bad property list [%d]", size);
    }
    return map;
}

ValueVector FileUtils::getValueVectorFromFile(const std::string& filename) const {
    ValueVector vector;
    Data data;
    const std::string path = fullPathForFilename(filename);
    if (readWholeFile(path, &data) && !PropertyList::parseVector(reinterpret_cast<const char*>(data.getBytes()),
                                                                 static_cast<size_t>(data.getSize()), &vector)) {
        log("engine::FileUtils::getValueVectorFromFile() -> bad property list [%s]", path.c_str());
    }
    return vector;
}

// A list that would not load again is not written: the old file stays.
bool FileUtils::writeValueMapToFile(const ValueMap& map, const std::string& fullPath) {
    std::string xml;
    return PropertyList::toXml(map, &xml) && writeStringToFile(xml, fullPath);
}

bool FileUtils::writeValueVectorToFile(const ValueVector& vector, const std::string& fullPath) {
    std::string xml;
    return PropertyList::toXml(vector, &xml) && writeStringToFile(xml, fullPath);
}

// The result of toXml is dropped here; writeValueMapToFile is the method that acts on it.
std::string FileUtils::getValueMapAsXml(const ValueMap& map) const {
    std::string xml;
    PropertyList::toXml(map, &xml);
    return xml;
}

std::string FileUtils::getValueVectorAsXml(const ValueVector& vector) const {
    std::string xml;
    PropertyList::toXml(vector, &xml);
    return xml;
}

} // namespace engine
