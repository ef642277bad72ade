#include "engine/Clock.h"

#include <chrono>
#include <mutex>

namespace engine {

namespace {

std::mutex& sourceMutex() {
    static std::mutex mutex;
    return mutex;
}

std::function<int64_t()>& source() {
    static std::function<int64_t()> fn;
    return fn;
}

int64_t systemMicroseconds() {
    using namespace std::chrono;
    return duration_cast<microseconds>(system_clock::now().time_since_epoch()).count();
}

} // namespace

int64_t Clock::nowMicroseconds() {
    std::function<int64_t()> fn;
    {
        std::lock_guard<std::mutex> lock(sourceMutex());
        fn = source();
    }
    return fn ? fn() : systemMicroseconds();
}

int64_t Clock::nowSeconds() {
    const int64_t micros = nowMicroseconds();
    // Rounded down for times before 1970 too, so a second never has two names.
    int64_t seconds = micros / 1000000;
    if (micros % 1000000 < 0) {
        --seconds;
    }
    return seconds;
}

void Clock::setSource(std::function<int64_t()> microsecondsSource) {
    std::lock_guard<std::mutex> lock(sourceMutex());
    source() = std::move(microsecondsSource);
}

} // namespace engine
