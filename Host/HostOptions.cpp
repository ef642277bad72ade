/*
 * Reads the host's arguments into the option fields in one pass from left to right and stops at
 * the first one it does not understand, with the reason in error(). Folder defaults are set before
 * the pass and all folders are made absolute after it, so after a failed parse the fields hold
 * only what came before the fault. The value parsers write their result only when the whole text
 * is good.
 */
#include "HostOptions.h"

#include <cerrno>
#include <cmath>
#include <cstdlib>
#include <filesystem>

#ifndef KVR_SAMPLE_DIR
// Used when the build defines no folder. It is relative, so it is resolved against the folder the
// host was started in.
#define KVR_SAMPLE_DIR "Resources/sample"
#endif

namespace {

// A window larger than this is a typo, not a screen.
constexpr long kMaxWindowSide = 16384;
// A picture every day of frames at most; a larger count is a typo.
constexpr long kMaxFrameCount = 30L * 60 * 60 * 24;

// An empty folder stays empty; a slash added to it would name the root.
std::string withSlash(std::string folder) {
    if (!folder.empty() && folder.back() != '/') {
        folder += '/';
    }
    return folder;
}

// The product takes a relative folder for one under its resource root, so a folder
// given relative to where the host was started is made absolute first.
std::string absoluteFolder(const std::string& folder) {
    // With an error code std::filesystem::absolute does not throw, and on failure the folder is
    // kept as given. The normal form is worked out from the text alone: "/a/b/../data" becomes
    // "/a/data/".
    std::error_code error;
    const std::filesystem::path path = std::filesystem::absolute(folder, error);
    return withSlash(error ? folder : path.lexically_normal().string());
}

} // namespace

std::string HostOptions::usage(const std::string& program) {
    return "Usage: " + program +
           " [options]\n"
           "Runs the game's native core headless, as the phone's activity would.\n"
           "  --seconds N     game time to run (default 5)\n"
           "  --fast          fixed 1/30 s steps without waiting (default: real time)\n"
           "  --data DIR      data folder (default: the sample data of the source tree)\n"
           "  --writable DIR  writable folder (default: $XDG_CACHE_HOME/kvr-host/)\n"
           "  --window WxH    window size in pixels (default 1920x1080)\n"
           "  --scenario FILE what the scripted game server answers (JSON; default: it accepts\n"
           "                  connections and answers nothing)\n"
           "  --screenshot-every N\n"
           "                  a picture of the running scene every N frames (PNG)\n"
           "  --pictures DIR  where pictures go (default: pictures/ in the writable folder);\n"
           "                  a scenario's input script leaves one after each step there\n"
           "  --help          this text\n";
}

std::string HostOptions::defaultWritableDir() {
    const char* cache = std::getenv("XDG_CACHE_HOME");
    // A variable that is set but empty counts as not set; otherwise the result would be a relative
    // "kvr-host/".
    if (cache != nullptr && cache[0] != '\0') {
        return withSlash(cache) + "kvr-host/";
    }
    const char* home = std::getenv("HOME");
    if (home != nullptr && home[0] != '\0') {
        return withSlash(home) + ".cache/kvr-host/";
    }
    std::error_code ignored;
    return withSlash(std::filesystem::temp_directory_path(ignored).string()) + "kvr-host/";
}

bool HostOptions::fail(const std::string& message) {
    _error = message;
    return false;
}

bool HostOptions::parseSeconds(const std::string& text, double& seconds) {
    // strtod reads nothing from an empty text and leaves the end pointer on the terminator, so
    // without this check it would pass as 0.
    if (text.empty()) {
        return false;
    }
    char* end = nullptr;
    errno = 0;
    const double value = std::strtod(text.c_str(), &end);
    // The end pointer refuses trailing text such as "5s", errno a value out of range, and isfinite
    // "inf" and "nan", which strtod takes as numbers. Zero is accepted.
    if (errno != 0 || *end != '\0' || !std::isfinite(value) || value < 0.0) {
        return false;
    }
    seconds = value;
    return true;
}

bool HostOptions::parseWindow(const std::string& text, int& width, int& height) {
    const size_t x = text.find('x');
    // Both sides need at least one character, so "x1080" and "1920x" fail. The split is at the
    // first x; in "1920x1080x2" the second side is "1080x2", which the digit check refuses.
    if (x == std::string::npos || x == 0 || x + 1 >= text.size()) {
        return false;
    }
    const std::string sides[2] = {text.substr(0, x), text.substr(x + 1)};
    long values[2] = {0, 0};
    for (int i = 0; i < 2; ++i) {
        // strtol alone would let a leading space or sign through.
        if (sides[i].find_first_not_of("0123456789") != std::string::npos) {
            return false;
        }
        char* end = nullptr;
        errno = 0;
        values[i] = std::strtol(sides[i].c_str(), &end, 10);
        if (errno != 0 || *end != '\0' || values[i] <= 0 || values[i] > kMaxWindowSide) {
            return false;
        }
    }
    // Written only after both sides passed; kMaxWindowSide keeps the values well inside an int.
    width = static_cast<int>(values[0]);
    height = static_cast<int>(values[1]);
    return true;
}

bool HostOptions::parseCount(const std::string& text, long& count) {
    if (text.empty() || text.find_first_not_of("0123456789") != std::string::npos) {
        return false;
    }
    char* end = nullptr;
    errno = 0;
    const long value = std::strtol(text.c_str(), &end, 10);
    // Zero is refused because screenshotEvery uses 0 for no pictures.
    if (errno != 0 || *end != '\0' || value <= 0 || value > kMaxFrameCount) {
        return false;
    }
    count = value;
    return true;
}

bool HostOptions::parse(int argc, const char* const* argv) {
    dataDir = KVR_SAMPLE_DIR;
    writableDir = defaultWritableDir();
    for (int i = 1; i < argc; ++i) {
        const std::string option = argv[i];
        if (option == "--help" || option == "-h") {
            // Parsing goes on after --help, so a bad option later on the line still makes it fail.
            help = true;
            continue;
        }
        if (option == "--fast") {
            fast = true;
            continue;
        }
        // The name is checked before a value is taken, so an unknown last option is reported as
        // unknown and not as missing its value. A new option with a value needs a place here and
        // in the chain below, whose last branch takes whatever is left as the writable folder.
        if (option != "--seconds" && option != "--data" && option != "--writable" && option != "--window" &&
            option != "--scenario" && option != "--screenshot-every" && option != "--pictures") {
            return fail("unknown option [" + option + "]");
        }
        if (i + 1 >= argc) {
            return fail("missing value for [" + option + "]");
        }
        // Moves past the value so the loop does not read it as an option. When an option is
        // repeated, the last value stands.
        const std::string value = argv[++i];
        if (option == "--seconds") {
            if (!parseSeconds(value, seconds)) {
                return fail("bad number of seconds [" + value + "]");
            }
        } else if (option == "--window") {
            if (!parseWindow(value, width, height)) {
                return fail("bad window size, expected WxH [" + value + "]");
            }
        } else if (option == "--screenshot-every") {
            if (!parseCount(value, screenshotEvery)) {
                return fail("bad number of frames [" + value + "]");
            }
        } else if (option == "--scenario") {
            if (value.empty()) {
                return fail("empty file name for [--scenario]");
            }
            scenario = value;
        } else if (value.empty()) {
            return fail("empty folder for [" + option + "]");
        } else if (option == "--data") {
            dataDir = value;
        } else if (option == "--pictures") {
            picturesDir = value;
        } else {
            writableDir = value;
        }
    }
    dataDir = absoluteFolder(dataDir);
    // Comes before the pictures folder, whose default is appended to it: the slash added here
    // turns "/tmp/w" into "/tmp/w/pictures/".
    writableDir = absoluteFolder(writableDir);
    picturesDir = absoluteFolder(picturesDir.empty() ? writableDir + "pictures" : picturesDir);
    return true;
}
