#include "foundation/PlatformHelper.h"

#include "foundation/KVLog.h"

#include <cstdint>
#include <regex>

namespace {

// Stands for the device's services; one per process, created by init().
struct PlatformServices {
    int buildNumber = 1;
};

PlatformServices* services() {
    static PlatformServices* instance = nullptr;
    if (!instance) {
        instance = new PlatformServices();
    }
    return instance;
}

bool initialised = false;

// The lower-case letter of a code point, for the scripts the shipped languages write
// names in (Latin with its common accents, Greek, Cyrillic); others stay as they are.
uint32_t lowerCodePoint(uint32_t c) {
    if ((c >= 'A' && c <= 'Z') || (c >= 0xC0 && c <= 0xDE && c != 0xD7)) {
        return c + 0x20;
    }
    if (c == 0x130) {
        return 'i';
    }
    if (c == 0x178) {
        return 0xFF;
    }
    if ((c >= 0x100 && c <= 0x137) || (c >= 0x14A && c <= 0x177)) {
        return (c % 2 == 0) ? c + 1 : c;
    }
    if ((c >= 0x139 && c <= 0x148) || (c >= 0x179 && c <= 0x17E)) {
        return (c % 2 == 1) ? c + 1 : c;
    }
    if (c >= 0x391 && c <= 0x3AB && c != 0x3A2) {
        return c + 0x20;
    }
    if (c >= 0x400 && c <= 0x40F) {
        return c + 0x50;
    }
    if (c >= 0x410 && c <= 0x42F) {
        return c + 0x20;
    }
    if ((c >= 0x460 && c <= 0x481) || (c >= 0x48A && c <= 0x4BF)) {
        return (c % 2 == 0) ? c + 1 : c;
    }
    return c;
}

void appendUtf8(std::string& out, uint32_t c) {
    if (c < 0x80) {
        out += static_cast<char>(c);
    } else if (c < 0x800) {
        out += static_cast<char>(0xC0 | (c >> 6));
        out += static_cast<char>(0x80 | (c & 0x3F));
    } else {
        out += static_cast<char>(0xE0 | (c >> 12));
        out += static_cast<char>(0x80 | ((c >> 6) & 0x3F));
        out += static_cast<char>(0x80 | (c & 0x3F));
    }
}

} // namespace

void PlatformHelper::init() {
    if (initialised) {
        return;
    }
    initialised = true;
    services();
    KVLog("PlatformHelper::init() -> desktop services, build [%d]", getBuildNumber());
}

int PlatformHelper::getBuildNumber() {
    return services()->buildNumber;
}

void PlatformHelper::setBuildNumber(int buildNumber) {
    services()->buildNumber = buildNumber;
}

std::string PlatformHelper::toLowerCase(const std::string& text) {
    std::string out;
    out.reserve(text.size());
    const auto* bytes = reinterpret_cast<const unsigned char*>(text.data());
    const size_t size = text.size();
    size_t i = 0;
    while (i < size) {
        const unsigned char lead = bytes[i];
        // Only one- and two-byte sequences hold letters that change; the rest is copied.
        if (lead < 0x80) {
            out += static_cast<char>(lowerCodePoint(lead));
            ++i;
        } else if ((lead & 0xE0) == 0xC0 && i + 1 < size && (bytes[i + 1] & 0xC0) == 0x80) {
            const uint32_t c = ((lead & 0x1Fu) << 6) | (bytes[i + 1] & 0x3Fu);
            if (c < 0x80) {
                // An overlong form is not a letter: keep its bytes rather than turn it into ASCII.
                out.append(text, i, 2);
            } else {
                appendUtf8(out, lowerCodePoint(c));
            }
            i += 2;
        } else {
            out += static_cast<char>(lead);
            ++i;
        }
    }
    return out;
}

bool PlatformHelper::regexContains(const std::string& text, const std::string& pattern, bool ignoreCase) {
    auto flags = std::regex::ECMAScript;
    if (ignoreCase) {
        flags |= std::regex::icase;
    }
    try {
        return std::regex_search(text, std::regex(pattern, flags));
    } catch (const std::regex_error& error) {
        KVLog("PlatformHelper::regexContains() -> bad pattern [%s] [%s]", pattern.c_str(), error.what());
        return false;
    }
}

bool PlatformHelper::addSkipBackupAttributeToItemAtPath(const std::string& /*path*/) {
    return true;
}
