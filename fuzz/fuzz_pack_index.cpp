// The two readers of a downloaded resource pack that see its bytes before anything is
// installed: the version file ("KVBuildNumber=<n>") and the entry names of the archive.
// The first line of the input is read as a version file, the rest as one name per line.
// A version is never negative; an accepted name never climbs out of the folder it is
// unpacked into.
#include "FuzzSupport.h"
#include "foundation/AssetsManager.h"

#include <cstddef>
#include <cstdint>
#include <sstream>
#include <string>

namespace {

// Walks the name's components as the file system would below a folder: ".." steps up.
bool staysInside(const std::string& name) {
    int depth = 0;
    std::stringstream parts(name);
    std::string part;
    while (std::getline(parts, part, '/')) {
        if (part == "..") {
            --depth;
        } else if (!part.empty() && part != ".") {
            ++depth;
        }
        if (depth < 0) {
            return false;
        }
    }
    return true;
}

} // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***) {
    silenceEngineLog();
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    std::stringstream lines(std::string(reinterpret_cast<const char*>(data), size));
    std::string line;
    if (std::getline(lines, line)) {
        FUZZ_CHECK(AssetsManager::parseVersionFile(line) >= 0);
    }
    while (std::getline(lines, line)) {
        if (AssetsManager::isSafeEntryName(line)) {
            FUZZ_CHECK(line[0] != '/');
            FUZZ_CHECK(line.find('\\') == std::string::npos);
            FUZZ_CHECK(staysInside(line));
        }
    }
    return 0;
}
