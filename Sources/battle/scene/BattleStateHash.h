// A fingerprint of a battle's state: the ships' positions, headings, health and power,
// the aircraft's flight states and positions and the live projectiles, quantised to
// hundredths so that the same battle gives the same number on every platform. Two
// runs that drew the same simulation numbers in the same order hash alike; anything
// that only shows or sounds (sprites, trails, the HUD) is left out. Plain functions;
// engine thread.
#pragma once

#include <cstdint>

class BattleScene;

class BattleStateHash {
public:
    // Differences below this many world units (or degrees, or hit points) vanish.
    static constexpr float kQuantum = 0.01f;

    static uint64_t compute(const BattleScene* scene);

    // The accumulation, open so that a caller can add its own values.
    explicit BattleStateHash(uint64_t seed = kOffsetBasis) : _value(seed) {}
    void addInt(int64_t value);
    // Rounded to kQuantum; every value that is not a finite number hashes alike.
    void addQuantised(float value);
    uint64_t getValue() const { return _value; }

private:
    // 64-bit FNV-1a.
    static constexpr uint64_t kOffsetBasis = 14695981039346656037ull;
    static constexpr uint64_t kPrime = 1099511628211ull;

    uint64_t _value;
};
