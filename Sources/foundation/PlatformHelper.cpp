/*
 * Forwards requests for device services to the app's Java code through PlatformHelperImp, and
 * gives a local answer when there is no Java side. Methods that call Java ask java() first;
 * otherwise they do nothing or return an empty string, false, the caller's default or a result
 * computed here. For the computed results, mapCase() walks UTF-8 text and hands code points to
 * lowerCodePoint() or upperCodePoint(), while localRegex() runs std::regex. The build number is
 * the one value stored here, and it answers when Java or the activity is absent. showDialog()
 * needs the object that init() creates, so it calls init() itself.
 */
#include "foundation/PlatformHelper.h"

#include "foundation/GameLogic.h"
#include "foundation/KVLog.h"
#include "foundation/android/PlatformHelperImp.h"

#include "engine/JniHelper.h"

#include <cstdint>
#include <regex>

namespace {

// The build number of a run without the app's activity.
int g_buildNumber = 1;

bool java() { return PlatformHelperImp::isJavaAvailable(); }

// The case pair of a code point, for the scripts the shipped languages write names in
// (Latin with its common accents, Greek, Cyrillic); others stay as they are. Used only
// without the Java side, whose own mapping covers all of Unicode.
uint32_t lowerCodePoint(uint32_t c) {
    // 0xD7 is the multiplication sign; it sits among the accented capitals but has no lower case.
    if ((c >= 'A' && c <= 'Z') || (c >= 0xC0 && c <= 0xDE && c != 0xD7)) {
        return c + 0x20;
    }
    // Has to come before the even/odd rule below, which would turn 0x130 into 0x131, the dotless
    // i. mapCase() keeps the original two bytes when a result is below 0x80, so there this letter
    // stays as it was.
    if (c == 0x130) {
        return 'i';
    }
    if (c == 0x178) {
        return 0xFF;
    }
    // Capital and small letter are neighbours here, with the capital on the even number: 0x106
    // becomes 0x107, and 0x107 is returned as it is.
    if ((c >= 0x100 && c <= 0x137) || (c >= 0x14A && c <= 0x177)) {
        return (c % 2 == 0) ? c + 1 : c;
    }
    // In these two ranges the capitals are odd: 0x141 becomes 0x142. The small letters 0x138 and
    // 0x149 have no neighbouring capital; each shifts the sequence by one, so they lie outside the
    // ranges.
    if ((c >= 0x139 && c <= 0x148) || (c >= 0x179 && c <= 0x17E)) {
        return (c % 2 == 1) ? c + 1 : c;
    }
    // 0x3A2 is an unassigned gap in the capitals; adding 0x20 to it would give 0x3C2, the final
    // sigma.
    if (c >= 0x391 && c <= 0x3AB && c != 0x3A2) {
        return c + 0x20;
    }
    // Greek capitals with tonos.
    if (c == 0x386) {
        return 0x3AC;
    }
    if (c >= 0x388 && c <= 0x38A) {
        return c + 0x25;
    }
    if (c == 0x38C) {
        return 0x3CC;
    }
    if (c == 0x38E || c == 0x38F) {
        return c + 0x3F;
    }
    // These capitals stand before the main alphabet and their small forms after it, hence the
    // larger step: 0x401 becomes 0x451.
    if (c >= 0x400 && c <= 0x40F) {
        return c + 0x50;
    }
    if (c >= 0x410 && c <= 0x42F) {
        return c + 0x20;
    }
    // The gap from 0x482 to 0x489 holds a sign and combining marks, which have no case.
    if ((c >= 0x460 && c <= 0x481) || (c >= 0x48A && c <= 0x4BF)) {
        return (c % 2 == 0) ? c + 1 : c;
    }
    return c;
}

// Reverses lowerCodePoint() except for the final sigma and the dotted and dotless i, so a pair
// added to one function belongs in the other too. 0xDF, the sharp s, falls outside the ranges and
// is returned unchanged.
uint32_t upperCodePoint(uint32_t c) {
    if ((c >= 'a' && c <= 'z') || (c >= 0xE0 && c <= 0xFE && c != 0xF7)) {
        return c - 0x20;
    }
    // Tested before the even/odd rule, which would make 0x131 into 0x130, the dotted capital.
    if (c == 0x131) {
        return 'I';
    }
    if (c == 0xFF) {
        return 0x178;
    }
    if ((c >= 0x100 && c <= 0x137) || (c >= 0x14A && c <= 0x177)) {
        return (c % 2 == 1) ? c - 1 : c;
    }
    if ((c >= 0x139 && c <= 0x148) || (c >= 0x179 && c <= 0x17E)) {
        return (c % 2 == 0) ? c - 1 : c;
    }
    // Both small sigmas share the capital 0x3A3. Without this case the range below would turn
    // 0x3C2 into the unassigned 0x3A2. Lowering the result gives 0x3C3, so the final form is not
    // restored.
    if (c == 0x3C2) {
        return 0x3A3;
    }
    if (c >= 0x3B1 && c <= 0x3CB) {
        return c - 0x20;
    }
    if (c == 0x3AC) {
        return 0x386;
    }
    if (c >= 0x3AD && c <= 0x3AF) {
        return c - 0x25;
    }
    if (c == 0x3CC) {
        return 0x38C;
    }
    if (c == 0x3CD || c == 0x3CE) {
        return c - 0x3F;
    }
    if (c >= 0x450 && c <= 0x45F) {
        return c - 0x50;
    }
    if (c >= 0x430 && c <= 0x44F) {
        return c - 0x20;
    }
    if ((c >= 0x460 && c <= 0x481) || (c >= 0x48A && c <= 0x4BF)) {
        return (c % 2 == 1) ? c - 1 : c;
    }
    return c;
}

// Writes one to three bytes and has no four-byte form, so `c` must be below 0x10000. mapCase()
// decodes at most two bytes, which gives 0x7FF at the highest.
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

// The result has the same number of bytes as the input: ASCII stays one byte wide, two-byte
// letters stay two, and everything else is copied.
std::string mapCase(const std::string& text, uint32_t (*map)(uint32_t)) {
    std::string out;
    out.reserve(text.size());
    const auto* bytes = reinterpret_cast<const unsigned char*>(text.data());
    const size_t size = text.size();
    size_t i = 0;
    while (i < size) {
        const unsigned char lead = bytes[i];
        // Only one- and two-byte sequences hold letters that change; the rest is copied.
        if (lead < 0x80) {
            out += static_cast<char>(map(lead));
            ++i;
        } else if ((lead & 0xE0) == 0xC0 && i + 1 < size && (bytes[i + 1] & 0xC0) == 0x80) {
            // Joins five bits of the lead byte with six of the next: 0xD0 0xA0 gives 0x420. Its
            // small letter 0x440 is written as 0xD1 0x80, so both bytes can change.
            const uint32_t c = ((lead & 0x1Fu) << 6) | (bytes[i + 1] & 0x3Fu);
            const uint32_t mapped = map(c);
            // An overlong form is not a letter, and no letter maps out of its width: keep the bytes.
            if (c < 0x80 || mapped < 0x80) {
                out.append(text, i, 2);
            } else {
                appendUtf8(out, mapped);
            }
            i += 2;
        } else {
            // Takes longer sequences and malformed bytes one byte at a time. Continuation bytes
            // also end up here, so a three-byte character passes through intact in three rounds.
            out += static_cast<char>(lead);
            ++i;
        }
    }
    return out;
}

bool localRegex(const std::string& text, const std::string& pattern, bool ignoreCase, bool whole, const char* caller) {
    auto flags = std::regex::ECMAScript;
    if (ignoreCase) {
        flags |= std::regex::icase;
    }
    // Covers the search as well as the compilation, because std::regex can also throw while
    // matching, for instance when a match grows too complex. Such a failure is logged as a bad
    // pattern too.
    try {
        const std::regex expression(pattern, flags);
        // With the pattern "[0-9]+" and the text "a12", the search succeeds and the whole match
        // fails.
        return whole ? std::regex_match(text, expression) : std::regex_search(text, expression);
    } catch (const std::regex_error& error) {
        KVLog("PlatformHelper::%s() -> bad pattern [%s] [%s]", caller, pattern.c_str(), error.what());
        return false;
    }
}

} // namespace

void PlatformHelper::init() {
    // Makes repeated calls harmless.
    if (PlatformHelperImp::getInstance() != nullptr) {
        return;
    }
    PlatformHelperImp::createInstance();
    if (!java()) {
        KVLog("PlatformHelper::init() -> no Java side, build [%d]", g_buildNumber);
    }
}

std::string PlatformHelper::getBundleID() {
    if (!java()) {
        return std::string();
    }
    // The engine asks the activity, as the system's context, for its package.
    return PlatformHelperImp::callString("PlatformHelper::getBundleID()", "getPackageName");
}

std::string PlatformHelper::getUniqueDeviceIdentifier() {
    return java() ? PlatformHelperImp::callStaticString("PlatformHelper::getUniqueDeviceIdentifier()", "getAndroidID")
                  : std::string();
}

std::string PlatformHelper::getDeviceInfo() {
    return java() ? PlatformHelperImp::callStaticString("PlatformHelper::getDeviceInfo()", "getDeviceInfo")
                  : std::string();
}

std::string PlatformHelper::getVersionName() {
    return java() ? PlatformHelperImp::callString("PlatformHelper::getVersionName()", "getVersionName") : std::string();
}

// PureSQLite compares this number with the one saved at its last install and replaces its database
// copy when they differ, so a changed answer causes a new copy.
int PlatformHelper::getBuildNumber() {
    // Tools and tests run without the app's activity; the set number answers for it.
    if (!java() || engine::JniHelper::getActivity() == nullptr) {
        return g_buildNumber;
    }
    int build = 0;
    // A failed call gives 0, not the number from setBuildNumber().
    return PlatformHelperImp::callInt("PlatformHelper::getBuildNumber()", "getVersionCode", build) ? build : 0;
}

// Has no effect on getBuildNumber() while both Java and the activity are present.
void PlatformHelper::setBuildNumber(int buildNumber) { g_buildNumber = buildNumber; }

std::string PlatformHelper::getDeviceToken() {
    return java() ? PlatformHelperImp::callString("PlatformHelper::getDeviceToken()", "getDeviceToken") : std::string();
}

std::string PlatformHelper::getKeychainValue(const std::string& key, const std::string& defaultValue) {
    if (!java()) {
        return defaultValue;
    }
    const std::string value =
        PlatformHelperImp::callStringWithString("PlatformHelper::getKeychainValue()", "getKeychainValue", key);
    // An entry stored as "" therefore cannot be told from a missing one.
    return value.empty() ? defaultValue : value;
}

void PlatformHelper::setKeychainValue(const std::string& key, const std::string& value) {
    if (java()) {
        PlatformHelperImp::callVoidWithStrings("setKeychainValue()", "setKeychainValue", key, &value);
    }
}

// Without Java the result is empty, not the plain value, so callers must not take "" for a sealed
// text.
std::string PlatformHelper::sealValue(const std::string& value) {
    return java() ? PlatformHelperImp::callStringWithString("PlatformHelper::sealValue()", "sealValue", value)
                  : std::string();
}

std::string PlatformHelper::unsealValue(const std::string& sealed) {
    return java() ? PlatformHelperImp::callStringWithString("PlatformHelper::unsealValue()", "unsealValue", sealed)
                  : std::string();
}

std::string PlatformHelper::toLowerCase(const std::string& text) {
    return java() ? PlatformHelperImp::callStringCase("PlatformHelper::toLowerCase()", "toLowerCase", text)
                  : mapCase(text, lowerCodePoint);
}

std::string PlatformHelper::toUpperCase(const std::string& text) {
    return java() ? PlatformHelperImp::callStringCase("PlatformHelper::toUpperCase()", "toUpperCase", text)
                  : mapCase(text, upperCodePoint);
}

bool PlatformHelper::regexContains(const std::string& text, const std::string& pattern, bool ignoreCase) {
    if (!java()) {
        return localRegex(text, pattern, ignoreCase, false, "regexContains");
    }
    return PlatformHelperImp::callStaticRegex("PlatformHelper::regexContains()", "regexContains", text, pattern,
                                              ignoreCase);
}

bool PlatformHelper::regexMatches(const std::string& text, const std::string& pattern, bool ignoreCase) {
    if (!java()) {
        return localRegex(text, pattern, ignoreCase, true, "regexMatches");
    }
    return PlatformHelperImp::callStaticRegex("PlatformHelper::regexMatches()", "regexMatches", text, pattern,
                                              ignoreCase);
}

// Without Java the answer is false, the same as when nothing was found.
bool PlatformHelper::stringContainsNonAlphaNumeric(const std::string& text) {
    return java() && PlatformHelperImp::callStaticTextCheck("PlatformHelper::stringContainsNonAlphaNumeric()",
                                                            "stringContainsNonAlphaNumeric", text);
}

bool PlatformHelper::stringContainsEmoji(const std::string& text) {
    return java() &&
           PlatformHelperImp::callStaticTextCheck("PlatformHelper::stringContainsEmoji()", "stringContainsEmoji", text);
}

std::string PlatformHelper::dateToString(int seconds, const std::string& language) {
    return java()
               ? PlatformHelperImp::callStaticDate("PlatformHelper::dateToString()", "dateToString", seconds, language)
               : std::string();
}

std::string PlatformHelper::dayOfWeekToString(int seconds, const std::string& language) {
    return java() ? PlatformHelperImp::callStaticDate("PlatformHelper::dayOfWeekToString()", "dayOfWeekToString",
                                                      seconds, language)
                  : std::string();
}

void PlatformHelper::showDialog(const std::string& title, const std::string& message, std::function<void()> onButton) {
    init();
    // The handler is handed over before the dialog is requested, so it is in place when the button
    // is pressed.
    PlatformHelperImp::getInstance()->setDialogButtonHandler(std::move(onButton));
    if (java()) {
        PlatformHelperImp::callVoidWithStrings("PlatformHelper::showDialog()", "showDialog", title, &message);
    }
    // The dialog pauses the activity; coming back from it must not cost the session.
    GameLogic::getInstance()->_keepSessionOnResume = true;
}

std::string PlatformHelper::checkPortOpen(const std::string& host, int port, int timeout) {
    return java() ? PlatformHelperImp::callStaticPortCheck(host, port, timeout) : std::string();
}

std::string PlatformHelper::getClipboardText() {
    return java() ? PlatformHelperImp::callString("PlatformHelper::getClipboardText()", "getClipboardText")
                  : std::string();
}

void PlatformHelper::setClipboardText(const std::string& text) {
    if (java()) {
        // There is no second string here, hence the null pointer; showDialog() and
        // setKeychainValue() pass the address of theirs.
        PlatformHelperImp::callVoidWithStrings("PlatformHelper::setClipboardText()", "setClipboardText", text, nullptr);
    }
}

// Reports success without touching the path. PureSQLite calls this after creating its install
// folder and ignores the answer.
bool PlatformHelper::addSkipBackupAttributeToItemAtPath(const std::string& /*path*/) { return true; }

void PlatformHelper::setNotificationBadgeNumber(int /*number*/) {}
