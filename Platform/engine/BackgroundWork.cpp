/*
 * Counts outstanding work under one mutex and wakes the waiting threads whenever a piece ends.
 */
#include "engine/BackgroundWork.h"

#include <chrono>
#include <condition_variable>
#include <mutex>

namespace engine {

namespace {

std::mutex& mutex() {
    // Built on first use, so it is ready even for a caller that runs during static initialization.
    static std::mutex instance;
    return instance;
}

std::condition_variable& idle() {
    static std::condition_variable instance;
    return instance;
}

int count = 0;

} // namespace

void BackgroundWork::begin() {
    std::lock_guard<std::mutex> lock(mutex());
    ++count;
}

void BackgroundWork::end() {
    {
        std::lock_guard<std::mutex> lock(mutex());
        // An end() without a begin() leaves the count at 0.
        if (count > 0) {
            --count;
        }
    }
    idle().notify_all();
}

int BackgroundWork::pending() {
    std::lock_guard<std::mutex> lock(mutex());
    return count;
}

bool BackgroundWork::waitUntilIdle(double seconds) {
    std::unique_lock<std::mutex> lock(mutex());
    // The condition is tested before sleeping and after each wake-up, so an idle count returns
    // true at once.
    return idle().wait_for(lock, std::chrono::duration<double>(seconds), [] { return count == 0; });
}

} // namespace engine
