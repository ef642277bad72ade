// The clocks the program reads: device time in Unix seconds and the system clock in
// microseconds. Both come from one source that tests replace to fix the time; the
// local calendar time is read through a zone offset source that tests replace too, so
// a date text does not depend on the machine's zone. Any thread; the setters are
// meant for test set-up, not for use while others read.
#pragma once

#include <cstdint>
#include <ctime>
#include <functional>
#include <string>

namespace engine {

class Clock {
public:
    // Unix seconds of the device clock: the source's microseconds / 1,000,000,
    // rounded down.
    static int64_t nowSeconds();
    // Microseconds since the Unix epoch, from the system clock.
    static int64_t nowMicroseconds();
    // Replaces the source of nowMicroseconds() (and so of nowSeconds()); an empty
    // function restores the real clock.
    static void setSource(std::function<int64_t()> microsecondsSource);

    // The calendar breakdown of `unixSeconds` in the local zone; false (and `out`
    // zeroed) when the time has no calendar date.
    static bool localTime(int64_t unixSeconds, std::tm& out);
    // The local calendar time of `unixSeconds`, written with the strftime `format`;
    // empty when the time has no calendar date or the text would not fit 256 bytes.
    static std::string formatLocalTime(int64_t unixSeconds, const char* format);
    // Replaces the local zone: the source gives the zone's offset from UTC in seconds
    // at a Unix time. An empty function restores the C library's zone.
    static void setZoneOffsetSource(std::function<int(int64_t unixSeconds)> offsetSource);
};

} // namespace engine
