// The program's one door to device services. All static; init() creates the platform
// object once at start-up. This build carries the desktop implementation of the text
// services (std::regex search, ASCII + two-byte UTF-8 lower-casing) and a build number
// set by the host or a test. Engine thread only.
#pragma once

#include <string>

class PlatformHelper {
public:
    // Creates the platform services object when there is none.
    static void init();

    // The application's build number: the version for which installed data was made.
    static int getBuildNumber();
    // The host and tests say which build is running.
    static void setBuildNumber(int buildNumber);

    static std::string toLowerCase(const std::string& text);
    // True when `pattern` is found somewhere in `text`; `ignoreCase` makes the search
    // case-insensitive. A pattern that does not compile finds nothing.
    static bool regexContains(const std::string& text, const std::string& pattern, bool ignoreCase);

    // Keeps a folder of re-creatable data out of device backups. Nothing to do here.
    static bool addSkipBackupAttributeToItemAtPath(const std::string& path);
};
