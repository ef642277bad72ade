// The clocks the program reads: device time in Unix seconds and the system clock in
// microseconds. Both come from one source that tests replace to fix the time. Any
// thread; setSource() is meant for test set-up, not for use while others read.
#pragma once

#include <cstdint>
#include <functional>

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
};

} // namespace engine
