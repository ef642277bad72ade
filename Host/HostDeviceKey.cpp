#include "HostDeviceKey.h"

#include <algorithm>
#include <cstdio>
#include <filesystem>
#include <vector>

#include <fcntl.h>
#include <unistd.h>

std::string HostDeviceKey::base64(const unsigned char* bytes, size_t size) {
    static const char* const kDigits = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789+/";
    std::string text;
    for (size_t i = 0; i < size; i += 3) {
        const unsigned value =
            (bytes[i] << 16) | ((i + 1 < size ? bytes[i + 1] : 0) << 8) | (i + 2 < size ? bytes[i + 2] : 0);
        text += kDigits[(value >> 18) & 63];
        text += kDigits[(value >> 12) & 63];
        text += i + 1 < size ? kDigits[(value >> 6) & 63] : '=';
        text += i + 2 < size ? kDigits[value & 63] : '=';
    }
    return text;
}

// The file's bytes, or none when it is no regular file or cannot be read: a directory
// in its place reads as a damaged key, never as a stream error.
std::vector<unsigned char> HostDeviceKey::readKeyFile(const std::string& path) {
    std::error_code error;
    if (!std::filesystem::is_regular_file(path, error)) {
        return {};
    }
    std::vector<unsigned char> bytes;
    FILE* file = std::fopen(path.c_str(), "rb");
    if (!file) {
        return bytes;
    }
    unsigned char chunk[kKeyBytes + 1];
    size_t got = 0;
    while ((got = std::fread(chunk, 1, sizeof(chunk), file)) > 0 && bytes.size() <= kKeyBytes) {
        bytes.insert(bytes.end(), chunk, chunk + got);
    }
    std::fclose(file);
    return bytes;
}

// Whole and not all zeros: a zero-filled file is what a cut or wiped write leaves.
bool HostDeviceKey::isKey(const std::vector<unsigned char>& bytes) {
    return bytes.size() == kKeyBytes && std::any_of(bytes.begin(), bytes.end(), [](unsigned char b) { return b != 0; });
}

bool HostDeviceKey::dependsOnKey(const std::string& writableDir) {
    std::error_code error;
    for (const char* name : kSealedFiles) {
        if (std::filesystem::exists(writableDir + name, error)) {
            return true;
        }
    }
    return false;
}

std::string HostDeviceKey::read(const std::string& writableDir, const Log& log) {
    const std::string path = writableDir + kFileName;
    const std::string aside = path + kBrokenSuffix;
    std::error_code error;
    if (std::filesystem::exists(path, error)) {
        const std::vector<unsigned char> bytes = readKeyFile(path);
        if (isKey(bytes)) {
            return base64(bytes.data(), bytes.size());
        }
        std::filesystem::rename(path, aside, error);
        if (error) {
            log("HostDeviceKey::read() -> damaged key not movable [" + path + "]");
            return std::string();
        }
        log("HostDeviceKey::read() -> damaged key kept aside [" + aside + "]");
    } else if (!std::filesystem::exists(aside, error)) {
        return makeKey(path, log);
    }
    if (dependsOnKey(writableDir)) {
        log("HostDeviceKey::read() -> sealed values depend on the damaged key, this run seals with a key of "
            "its "
            "own [" +
            aside + "]");
        return std::string();
    }
    return makeKey(path, log);
}

// Written to a temporary file and renamed, so that a cut write never leaves a short key.
std::string HostDeviceKey::makeKey(const std::string& path, const Log& log) {
    unsigned char key[kKeyBytes] = {};
    FILE* random = std::fopen("/dev/urandom", "rb");
    const bool made = random && std::fread(key, 1, sizeof(key), random) == sizeof(key);
    if (random) {
        std::fclose(random);
    }
    if (!made) {
        log("HostDeviceKey::makeKey() -> no random bytes, this run seals with a key of its own");
        return std::string();
    }
    const std::string temporary = path + ".tmp";
    const int fd = ::open(temporary.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0600);
    bool written = false;
    if (fd >= 0) {
        written = ::write(fd, key, sizeof(key)) == static_cast<ssize_t>(sizeof(key));
        written = ::close(fd) == 0 && written;
    }
    if (!written || std::rename(temporary.c_str(), path.c_str()) != 0) {
        std::remove(temporary.c_str());
        log("HostDeviceKey::makeKey() -> cannot write [" + path + "], this run seals with a key of its own");
    }
    return base64(key, sizeof(key));
}
