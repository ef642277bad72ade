// Seedable random number streams that give the same numbers on every platform and
// standard library (the distributions are our own, over a Mersenne Twister). The
// battle simulation draws from simulation(), everything that only affects how
// things look or sound from presentation(), so showing or hiding the HUD cannot
// change a battle. A stream is used by one thread; the shared ones by the engine
// thread.
#pragma once

#include <cstdint>
#include <random>

namespace engine {

class Random {
public:
    static constexpr uint32_t kDefaultSeed = 5489u;

    explicit Random(uint32_t seed = kDefaultSeed);

    // Uniform in [min, max], both included; max below min gives min.
    int nextInt(int min, int max);
    // Uniform in [0, 1).
    float nextFloat01();
    // Restarts the stream.
    void seed(uint32_t seed);

    static Random& presentation();
    static Random& simulation();

private:
    std::mt19937 _engine;
};

} // namespace engine
