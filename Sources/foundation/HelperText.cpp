// Helper: time, number and duration text, string utilities.
#include "foundation/Helper.h"

#include "engine/Clock.h"
#include "foundation/LocalizationSystem.h"

#include <cstdio>
#include <ctime>

namespace {

// These constants keep the hour and day arithmetic below in one unit, seconds. 86400 is 24 * 3600,
// so the three must stay consistent with each other.
constexpr int kSecondsPerMinute = 60;
constexpr int kSecondsPerHour = 3600;
constexpr int kSecondsPerDay = 86400;
constexpr int kHoursPerDay = 24;

// The pattern has to take one int and then one string, in that order. snprintf ends the text
// itself and cuts what goes past 95 characters.
std::string format(const char* pattern, int a, const std::string& unitA) {
    char buffer[96];
    std::snprintf(buffer, sizeof(buffer), pattern, a, unitA.c_str());
    return buffer;
}

std::string format(const char* pattern, int a, const std::string& unitA, int b, const std::string& unitB) {
    char buffer[192];
    std::snprintf(buffer, sizeof(buffer), pattern, a, unitA.c_str(), b, unitB.c_str());
    return buffer;
}

std::string localized(const char* key) { return LocalizationSystem::getInstance()->getLocalizedString(key); }

// Empty pieces are dropped. For ",a,,b" with "," the loop sees start 0, 1, 3 and 4, keeps only "a"
// and "b", and ends when start becomes 6. It is a template so that byte strings and UTF-32 strings
// share one set of rules.
template <typename String> std::vector<String> splitNonEmpty(const String& text, const String& delimiter) {
    std::vector<String> pieces;
    // An empty delimiter is found at every position and has size 0, so start would never move on.
    // The whole text counts as one piece instead.
    if (delimiter.empty()) {
        if (!text.empty()) {
            pieces.push_back(text);
        }
        return pieces;
    }
    size_t start = 0;
    // start may equal the size when the text ends with the delimiter. That pass finds nothing to
    // keep and moves start past the end.
    while (start <= text.size()) {
        size_t end = text.find(delimiter, start);
        if (end == String::npos) {
            end = text.size();
        }
        if (end > start) {
            pieces.push_back(text.substr(start, end - start));
        }
        start = end + delimiter.size();
    }
    return pieces;
}

// The text between the first double quote and the next one (or the end), when there is
// a double quote at all.
std::string unquote(const std::string& text) {
    const size_t open = text.find('"');
    if (open == std::string::npos) {
        return text;
    }
    const size_t close = text.find('"', open + 1);
    // Without a closing quote everything after the opening one is taken.
    return close == std::string::npos ? text.substr(open + 1) : text.substr(open + 1, close - open - 1);
}

// In UTF-8 each byte after the first of a character has the form 10xxxxxx, which this mask tests.
bool isUtf8Continuation(unsigned char byte) { return (byte & 0xC0) == 0x80; }

} // namespace

// Cached offset from GMT in whole hours. 0 also stands for "not worked out yet", so a device in
// the GMT zone asks the C library on each call.
int Helper::_timeZone = 0;

// ---- Time ----

int Helper::GetCurrentTime() { return static_cast<int>(engine::Clock::nowSeconds()); }

int Helper::getTimeZone() {
    if (_timeZone == 0) {
        // The zone may have changed since the C library last looked.
        tzset();
        const time_t now = static_cast<time_t>(GetCurrentTime());
        struct tm local {};
        // When the conversion fails the cache stays 0, and the next call tries again.
        if (localtime_r(&now, &local) != nullptr) {
            _timeZone = static_cast<int>(local.tm_gmtoff / kSecondsPerHour);
        }
    }
    return _timeZone;
}

void Helper::resetTimeZone() { _timeZone = 0; }

// The remainder of a negative number is negative in C++, hence the added day: -3 gives -3, then
// 21. The second remainder brings 24 and above back into 0 to 23.
int Helper::normalizeHours(int hours) { return ((hours % kHoursPerDay) + kHoursPerDay) % kHoursPerDay; }

// Local hour 1 in zone 3 gives -2, which wraps to 22 of the day before.
int Helper::hoursToGmt(int hours) { return normalizeHours(hours - getTimeZone()); }

// ---- Number and duration text ----

std::string Helper::SecondsToTimeString(int seconds) {
    // Negative durations also end here and are printed as they are.
    if (seconds < kSecondsPerMinute) {
        return format("%d%s", seconds, localized("LS_TIME_SHORT_SECONDS"));
    }
    if (seconds < kSecondsPerHour) {
        return format("%d%s", seconds / kSecondsPerMinute, localized("LS_TIME_SHORT_MINUTES"));
    }
    // Two units are shown and the rest is dropped: 3725 seconds give 1 hour and 125 / 60 = 2
    // minutes.
    if (seconds < kSecondsPerDay) {
        return format("%d%s %d%s", seconds / kSecondsPerHour, localized("LS_TIME_SHORT_HOURS"),
                      seconds % kSecondsPerHour / kSecondsPerMinute, localized("LS_TIME_SHORT_MINUTES"));
    }
    return format("%d%s %d%s", seconds / kSecondsPerDay, localized("LS_TIME_SHORT_DAYS"),
                  seconds % kSecondsPerDay / kSecondsPerHour, localized("LS_TIME_SHORT_HOURS"));
}

// Thousands and large millions are cut, not rounded: 1999 gives "1K" and 12900000 gives "12M".
// From one to below ten million two decimals are kept, and these are rounded, so 1500000 gives
// "1.50M". Negative numbers take the first branch and are written in full.
std::string Helper::toStringShort(int n) {
    char buffer[32];
    if (n <= 999) {
        std::snprintf(buffer, sizeof(buffer), "%d", n);
    } else if (n <= 999999) {
        std::snprintf(buffer, sizeof(buffer), "%dK", n / 1000);
    } else if (n <= 9999999) {
        std::snprintf(buffer, sizeof(buffer), "%.2fM", n / 1000000.0);
    } else {
        std::snprintf(buffer, sizeof(buffer), "%dM", n / 1000000);
    }
    return buffer;
}

std::string Helper::IntToThousandString(int n) {
    // Through a wider type, so that the most negative int has a magnitude.
    const long long value = n;
    const std::string digits = std::to_string(value < 0 ? -value : value);
    std::string result = value < 0 ? "-" : "";
    for (size_t i = 0; i < digits.size(); ++i) {
        // A space goes where the digits left form whole groups of three: 1234567 has 6 left at i =
        // 1 and 3 left at i = 4, giving "1 234 567". The test i > 0 keeps "123" from starting with
        // a space.
        if (i > 0 && (digits.size() - i) % 3 == 0) {
            result += ' ';
        }
        result += digits[i];
    }
    return result;
}

// ---- Strings ----

std::string Helper::trimString(const std::string& s) {
    // Only the space character is trimmed; tabs and line breaks stay.
    const size_t first = s.find_first_not_of(' ');
    if (first == std::string::npos) {
        return std::string();
    }
    const size_t last = s.find_last_not_of(' ');
    return s.substr(first, last - first + 1);
}

// n counts Unicode code points, not bytes. Zero or a negative n gives an empty string.
std::string Helper::truncateString(const std::string& s, int n) {
    const size_t limit = n > 0 ? static_cast<size_t>(n) : 0;
    size_t codePoints = 0;
    for (size_t i = 0; i < s.size(); ++i) {
        if (isUtf8Continuation(static_cast<unsigned char>(s[i]))) {
            continue;
        }
        // i is here the first byte of the code point after the last one wanted, so the cut never
        // splits a multi-byte character.
        if (codePoints == limit) {
            return s.substr(0, i);
        }
        ++codePoints;
    }
    return s;
}

// Only A to Z change. The bytes of multi-byte UTF-8 characters lie outside that range and pass
// through untouched.
std::string Helper::toLowerCaseString(const std::string& s) {
    std::string result = s;
    for (char& c : result) {
        if (c >= 'A' && c <= 'Z') {
            c = static_cast<char>(c - 'A' + 'a');
        }
    }
    return result;
}

std::string Helper::toUpperCaseString(const std::string& s) {
    std::string result = s;
    for (char& c : result) {
        if (c >= 'a' && c <= 'z') {
            c = static_cast<char>(c - 'a' + 'A');
        }
    }
    return result;
}

std::vector<std::string> Helper::Tokenize(const std::string& text, const std::string& delimiter) {
    return splitNonEmpty(text, delimiter);
}

std::vector<std::u32string> Helper::tokenize(const std::u32string& text, const std::u32string& delimiter) {
    return splitNonEmpty(text, delimiter);
}

// Each line is split at its first separator, so "a=b=c" with "=" gives key "a" and value "b=c".
// Lines without a separator are skipped, and a repeated key keeps its last value.
std::unordered_map<std::string, std::string>
Helper::parseKeyValueText(const std::string& text, const std::string& separator, const std::string& lineDelimiter) {
    std::unordered_map<std::string, std::string> result;
    for (const std::string& line : Tokenize(text, lineDelimiter)) {
        // An empty separator would match at position 0 and give every line an empty key; it is
        // treated as not found, so the result is empty.
        const size_t at = separator.empty() ? std::string::npos : line.find(separator);
        if (at == std::string::npos) {
            continue;
        }
        // Nothing is trimmed: the status file's values are taken as written.
        result[unquote(line.substr(0, at))] = unquote(line.substr(at + separator.size()));
    }
    return result;
}
