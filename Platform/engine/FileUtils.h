// Files as the game sees them: names resolved through a list of search paths under
// the package's resource root, a writable folder for what the game stores, whole-
// file reads and atomic whole-file writes, and property lists (the XML plist format)
// read into and written from value maps. One instance, created on first use;
// destroyInstance() resets it for tests. Search paths and the writable folder are
// set on the engine thread; the operations on full paths (existence, create,
// remove, rename, reads and writes) may also be used from a worker thread.
#pragma once

#include "engine/Data.h"
#include "engine/Value.h"

#include <cstdint>
#include <cstdio>
#include <mutex>
#include <string>
#include <unordered_map>
#include <vector>

namespace engine {

class FileUtils {
public:
    static FileUtils* getInstance();
    static void destroyInstance();

    // The package root (the host's data folder); kept with a trailing "/".
    void setDefaultResourceRootPath(const std::string& path);
    const std::string& getDefaultResourceRootPath() const { return _resourceRoot; }

    // Relative entries are taken under the resource root; the root itself is tried
    // after the listed entries. getSearchPaths() returns the entries as given.
    const std::vector<std::string>& getSearchPaths() const { return _searchPaths; }
    void setSearchPaths(const std::vector<std::string>& paths);
    void addSearchPath(const std::string& path, bool front = false);

    // An absolute name is returned as it is; a relative one is looked up in each
    // search path in order. "" when no file or folder of that name exists. Results
    // are cached until the search paths change or purgeCachedEntries().
    std::string fullPathForFilename(const std::string& filename) const;
    // Whether a failed lookup is logged.
    void setPopupNotify(bool notify) { _popupNotify = notify; }
    bool isPopupNotify() const { return _popupNotify; }
    void purgeCachedEntries();

    // Kept with a trailing "/".
    std::string getWritablePath() const { return _writablePath; }
    void setWritablePath(const std::string& path);
    // The writable folder a new instance starts with. Empty (the default) means a
    // "kvr" folder under the user's cache ($XDG_CACHE_HOME, else ~/.cache), never the
    // current folder, so a program that sets none writes nothing where it was started.
    // Test harnesses point it at a folder of their own.
    static void setDefaultWritablePath(const std::string& path);
    static std::string defaultWritablePath();

    // Relative names are resolved through the search paths.
    bool isFileExist(const std::string& filename) const;
    bool isDirectoryExist(const std::string& dirPath) const;
    // Whether the entry itself (a trailing "/" ignored) is a symbolic link.
    bool isSymbolicLink(const std::string& path) const;
    // Creates or empties the file for binary writing. A symbolic link in its place is
    // removed first, never written through. Null when the file cannot be opened.
    static std::FILE* openForWriting(const std::string& path);
    // Creates the missing parents too. True when the folder exists afterwards.
    bool createDirectory(const std::string& dirPath);
    // A symbolic link is removed itself, never what it points to (both here and below).
    bool removeFile(const std::string& filePath);
    // Removes the folder with everything in it; links inside are removed, not followed.
    bool removeDirectory(const std::string& dirPath);
    // Renames `oldname` to `name`, both in the folder `path`. A link is renamed itself.
    bool renameFile(const std::string& path, const std::string& oldname, const std::string& name);
    bool renameFile(const std::string& oldfullpath, const std::string& newfullpath);
    // Bytes the file system holding `path` still has for us; -1 when it cannot tell.
    int64_t getAvailableSpace(const std::string& path) const;
    // -1 when the file does not exist.
    long getFileSize(const std::string& filepath) const;
    // Full paths of the entries of a folder, folders with a trailing "/"; sorted.
    std::vector<std::string> listFiles(const std::string& dirPath) const;

    // Whole-file reads; "" or a null buffer when the file is missing or unreadable.
    std::string getStringFromFile(const std::string& filename) const;
    Data getDataFromFile(const std::string& filename) const;
    // Whole-file writes go to "<path>.tmp" first and are renamed over the target,
    // so the target holds either the old or the new content, never half of it.
    bool writeStringToFile(const std::string& content, const std::string& fullPath);
    bool writeDataToFile(const Data& data, const std::string& fullPath);
    // The same durable replacement (temporary file synced, renamed, folder synced) for a
    // writer on another thread: it touches no state of the instance.
    static bool writeBytesDurably(const unsigned char* bytes, size_t size, const std::string& fullPath);

    // Property lists. A missing file gives an empty map; a malformed one an empty
    // map and a log line. The overload with `ok` tells both cases from an empty list.
    ValueMap getValueMapFromFile(const std::string& filename) const;
    ValueMap getValueMapFromFile(const std::string& filename, bool* ok) const;
    ValueMap getValueMapFromData(const char* bytes, int size) const;
    ValueVector getValueVectorFromFile(const std::string& filename) const;
    // Dictionary keys are written sorted, so equal maps give equal files. Written
    // atomically as above. Values the list format cannot carry fail the write (the
    // old file stays) and give "" as XML; PropertyList says which.
    bool writeValueMapToFile(const ValueMap& map, const std::string& fullPath);
    bool writeValueVectorToFile(const ValueVector& vector, const std::string& fullPath);
    std::string getValueMapAsXml(const ValueMap& map) const;
    std::string getValueVectorAsXml(const ValueVector& vector) const;

private:
    FileUtils() = default;

    std::string searchFullPath(const std::string& filename) const;
    bool writeAtomically(const unsigned char* bytes, size_t size, const std::string& fullPath);

    std::string _resourceRoot;
    std::vector<std::string> _searchPaths;
    std::string _writablePath;
    bool _popupNotify = true;
    mutable std::mutex _cacheMutex;
    mutable std::unordered_map<std::string, std::string> _fullPathCache;
};

} // namespace engine
