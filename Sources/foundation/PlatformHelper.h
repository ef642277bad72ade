// The program's one door to device services: identity and version of the installation,
// the keychain, text services that need the platform's Unicode and locale support,
// native dialogs, the clipboard and a network port probe. All static; init() creates
// the platform object (PlatformHelperImp, which calls the app's Java activity) once
// at start-up. Engine thread only.
//
// A process without a Java VM (the tools and the unit tests that run outside the app)
// gets quiet stand-ins: the build number given to setBuildNumber(), case mapping for
// Latin, Greek and Cyrillic letters, std::regex searches, and empty answers elsewhere.
#pragma once

#include <functional>
#include <string>

class PlatformHelper {
public:
    // Creates the implementation object when there is none.
    static void init();

    static std::string getBundleID();
    static std::string getUniqueDeviceIdentifier();
    static std::string getDeviceInfo();
    static std::string getVersionName();
    // The application's build number: the version for which installed data was made.
    static int getBuildNumber();
    // The build number of a run without the app's activity (tools, tests).
    static void setBuildNumber(int buildNumber);
    // The push-notification token.
    static std::string getDeviceToken();

    // The stored value, or `defaultValue` when the entry is missing or empty.
    static std::string getKeychainValue(const std::string& key, const std::string& defaultValue);
    static void setKeychainValue(const std::string& key, const std::string& value);
    // A text that only this device's protected store turns back into `value`, and back;
    // unsealValue() gives "" for a text it did not seal or that was damaged.
    static std::string sealValue(const std::string& value);
    static std::string unsealValue(const std::string& sealed);

    // Unicode case mapping.
    static std::string toLowerCase(const std::string& text);
    static std::string toUpperCase(const std::string& text);
    // True when the pattern is found somewhere in the text (regexMatches: when the whole
    // text matches). `ignoreCase` makes the comparison blind to case. A pattern that
    // does not compile finds nothing.
    static bool regexContains(const std::string& text, const std::string& pattern, bool ignoreCase);
    static bool regexMatches(const std::string& text, const std::string& pattern, bool ignoreCase);
    static bool stringContainsNonAlphaNumeric(const std::string& text);
    static bool stringContainsEmoji(const std::string& text);
    // A date and a weekday name in the given interface language.
    static std::string dateToString(int seconds, const std::string& language);
    static std::string dayOfWeekToString(int seconds, const std::string& language);

    // Shows the native dialog; `onButton` runs when its button is pressed. The session
    // is kept over the pause the dialog causes.
    static void showDialog(const std::string& title, const std::string& message, std::function<void()> onButton);
    // A text report of one connection attempt.
    static std::string checkPortOpen(const std::string& host, int port, int timeout);
    static std::string getClipboardText();
    static void setClipboardText(const std::string& text);

    // Keeps a folder of re-creatable data out of device backups. Nothing to do on Android.
    static bool addSkipBackupAttributeToItemAtPath(const std::string& path);
    // Android shows no badge number.
    static void setNotificationBadgeNumber(int number);
};
