#include "engine/Random.h"

namespace engine {

Random::Random(uint32_t seed) : _engine(seed) {}

void Random::seed(uint32_t seed) { _engine.seed(seed); }

// Rejection sampling over the generator's 32-bit output: every value of the range
// is equally likely, and the sequence depends on the generator alone, which the
// C++ standard fixes bit for bit.
int Random::nextInt(int min, int max) {
    if (max <= min) {
        return min;
    }
    const uint64_t range = static_cast<uint64_t>(static_cast<int64_t>(max) - static_cast<int64_t>(min)) + 1;
    const uint64_t span = uint64_t(1) << 32;
    const uint64_t limit = span - span % range;
    uint64_t draw = 0;
    do {
        draw = static_cast<uint32_t>(_engine());
    } while (draw >= limit);
    return static_cast<int>(static_cast<int64_t>(min) + static_cast<int64_t>(draw % range));
}

// The top 24 bits, which a float holds exactly: 0 up to 1 - 2^-24.
float Random::nextFloat01() {
    const uint32_t draw = static_cast<uint32_t>(_engine());
    return static_cast<float>(draw >> 8) * (1.0f / 16777216.0f);
}

Random& Random::presentation() {
    static Random stream(kDefaultSeed);
    return stream;
}

Random& Random::simulation() {
    static Random stream(kDefaultSeed);
    return stream;
}

} // namespace engine
