// The desktop's stand-in for the phone's hardware-backed key: 32 random bytes made once
// per writable folder ("host_device.key", readable by the user only), so that what one
// run sealed the next can open. The host reads it once before starting the JVM and hands
// it to the Java side's protected store.
//
// A damaged key file (not exactly 32 bytes, all zeros, unreadable, or no regular file
// such as a directory in its place) is kept aside as
// "host_device.key.broken" and logged. While sealed values made with it may still exist
// (the protected store or the account cache is in the folder), no new key takes its
// place: the run seals with a key of its own, which is never written, and what it cannot
// open reads as absent. A new key is made only once nothing sealed is left, or when the
// damaged key kept aside is removed. Static only; the host's main thread.
#pragma once

#include <cstddef>
#include <functional>
#include <string>
#include <vector>

class HostDeviceKey {
public:
    static constexpr const char* kFileName = "host_device.key";
    static constexpr const char* kBrokenSuffix = ".broken";
    static constexpr size_t kKeyBytes = 32;
    // The files that hold values sealed with the key.
    static constexpr const char* kSealedFiles[] = {"protected_store.dat", "player_local_default.bin"};

    using Log = std::function<void(const std::string& line)>;

    // The folder's key in Base64 (the form the protected store takes); "" when the run
    // must use a key of its own. `writableDir` ends with '/'.
    static std::string read(const std::string& writableDir, const Log& log);

    static std::string base64(const unsigned char* bytes, size_t size);

private:
    static std::vector<unsigned char> readKeyFile(const std::string& path);
    static bool isKey(const std::vector<unsigned char>& bytes);
    static bool dependsOnKey(const std::string& writableDir);
    static std::string makeKey(const std::string& path, const Log& log);
};
