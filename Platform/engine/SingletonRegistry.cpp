#include "engine/SingletonRegistry.h"

#include <algorithm>
#include <vector>

namespace engine {

namespace {

std::vector<SingletonRegistry::Reset>& liveResets() {
    static std::vector<SingletonRegistry::Reset> resets;
    return resets;
}

} // namespace

void SingletonRegistry::noteCreated(Reset reset) {
    std::vector<Reset>& resets = liveResets();
    resets.erase(std::remove(resets.begin(), resets.end(), reset), resets.end());
    resets.push_back(reset);
}

void SingletonRegistry::resetAll() {
    std::vector<Reset>& resets = liveResets();
    // Bounded: a destructor that keeps recreating what was destroyed must not hang
    // the harness.
    for (int round = 0; round < 1000 && !resets.empty(); ++round) {
        Reset reset = resets.back();
        resets.pop_back();
        reset();
    }
}

} // namespace engine
