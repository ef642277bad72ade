/*
 * Reads the time and turns it into calendar text, through two replaceable functions that share one
 * mutex. Seconds derive from microseconds, so replacing the time source moves both. Formatting
 * goes through localTime(), which uses the zone function when one is set and the C library's zone
 * otherwise.
 */
#include "engine/Clock.h"

#include <chrono>
#include <ctime>
#include <mutex>

namespace engine {

namespace {

// A time the platform's time_t cannot hold (a 32-bit one past 2038) has no calendar date.
bool toTimeT(int64_t seconds, std::time_t& out) {
    // The round trip through time_t detects a value that was cut by the cast.
    out = static_cast<std::time_t>(seconds);
    return static_cast<int64_t>(out) == seconds;
}

// Function-local statics are built on first use, so the clock also works during another file's
// static initialisation.
std::mutex& sourceMutex() {
    static std::mutex mutex;
    return mutex;
}

std::function<int64_t()>& source() {
    static std::function<int64_t()> fn;
    return fn;
}

std::function<int(int64_t)>& zoneSource() {
    static std::function<int(int64_t)> fn;
    return fn;
}

// Room for any date text the program writes.
constexpr size_t kFormatBufferSize = 256;

int64_t systemMicroseconds() {
    using namespace std::chrono;
    return duration_cast<microseconds>(system_clock::now().time_since_epoch()).count();
}

} // namespace

int64_t Clock::nowMicroseconds() {
    std::function<int64_t()> fn;
    {
        // Only the copy is made under the lock; the source runs after it is freed, so it may
        // itself call Clock without deadlock.
        std::lock_guard<std::mutex> lock(sourceMutex());
        fn = source();
    }
    return fn ? fn() : systemMicroseconds();
}

int64_t Clock::nowSeconds() {
    const int64_t micros = nowMicroseconds();
    // Rounded down for times before 1970 too, so a second never has two names.
    int64_t seconds = micros / 1000000;
    // Division truncates towards zero: -1,500,000 gives -1 with remainder -500,000, corrected to
    // -2; -2,000,000 has no remainder and stays -2.
    if (micros % 1000000 < 0) {
        --seconds;
    }
    return seconds;
}

void Clock::setSource(std::function<int64_t()> microsecondsSource) {
    std::lock_guard<std::mutex> lock(sourceMutex());
    source() = std::move(microsecondsSource);
}

bool Clock::localTime(int64_t unixSeconds, std::tm& out) {
    std::function<int(int64_t)> offset;
    {
        std::lock_guard<std::mutex> lock(sourceMutex());
        offset = zoneSource();
    }
    out = std::tm{};
    bool known = false;
    if (offset) {
        int64_t shifted = 0;
        std::time_t when = 0;
        // The offset is added first and the sum read as UTC: time 0 with offset 3600 reads 01:00.
        // A sum that overflows counts as no date.
        known = !__builtin_add_overflow(unixSeconds, static_cast<int64_t>(offset(unixSeconds)), &shifted) &&
                toTimeT(shifted, when) && gmtime_r(&when, &out) != nullptr;
    } else {
        std::time_t when = 0;
        known = toTimeT(unixSeconds, when) && localtime_r(&when, &out) != nullptr;
    }
    if (!known) {
        out = std::tm{};
    }
    return known;
}

std::string Clock::formatLocalTime(int64_t unixSeconds, const char* format) {
    std::tm local{};
    const bool known = localTime(unixSeconds, local);
    if (!known || format == nullptr) {
        return std::string();
    }
    char buffer[kFormatBufferSize];
    // strftime returns 0 when the text and its terminator do not fit, which makes the result
    // empty.
    const size_t length = std::strftime(buffer, sizeof(buffer), format, &local);
    return std::string(buffer, length);
}

void Clock::setZoneOffsetSource(std::function<int(int64_t unixSeconds)> offsetSource) {
    std::lock_guard<std::mutex> lock(sourceMutex());
    zoneSource() = std::move(offsetSource);
}

} // namespace engine
