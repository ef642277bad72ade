/*
 * Walks the ships, then the aircraft, then the bullets in use, and folds their values one after
 * another into a single 64-bit number. Integers go in byte by byte, and floats are first rounded
 * to whole quanta and then take the same path. The result depends on the order of the values, so
 * changing the order of the fields or of the lists changes the hash.
 */
#include "battle/scene/BattleStateHash.h"

#include "battle/scene/Aircraft.h"
#include "battle/scene/BattleScene.h"
#include "battle/scene/Bullet.h"
#include "battle/scene/BulletCache.h"
#include "battle/world/Ship.h"
#include "battle/world/ShipCache.h"

#include <cmath>

namespace {
// Stands for every value that is not a finite number, and for ones beyond int64.
constexpr int64_t kNotANumber = INT64_MIN;
// Kept a little under the int64 maximum of about 9.22e18, so the cast in addQuantised cannot
// overflow.
constexpr double kLimit = 9.0e18;
} // namespace

// Takes the lowest byte first by shifting, so the byte order of the machine has no influence.
void BattleStateHash::addInt(int64_t value) {
    uint64_t bits = static_cast<uint64_t>(value);
    for (int i = 0; i < 8; ++i) {
        _value ^= bits & 0xFFu;
        _value *= kPrime;
        bits >>= 8;
    }
}

// With a quantum of 0.01, 1.234 and 1.231 both go in as 123.
void BattleStateHash::addQuantised(float value) {
    const double scaled = std::round(static_cast<double>(value) / static_cast<double>(kQuantum));
    addInt(std::isfinite(scaled) && std::fabs(scaled) < kLimit ? static_cast<int64_t>(scaled) : kNotANumber);
}

uint64_t BattleStateHash::compute(const BattleScene* scene) {
    BattleStateHash hash;
    // Without a scene the result is the untouched seed.
    if (!scene) {
        return hash.getValue();
    }
    if (const ShipCache* registry = scene->shipCache) {
        for (const Ship* ship : registry->getShips()) {
            hash.addInt(ship->getLocalID());
            hash.addInt(ship->isAlive() ? 1 : 0);
            hash.addQuantised(ship->getPosition().x);
            hash.addQuantised(ship->getPosition().y);
            hash.addQuantised(ship->getAngle());
            hash.addQuantised(ship->getHealth());
            hash.addInt(ship->getPower());
        }
        for (const Aircraft* plane : registry->getAircrafts()) {
            hash.addInt(plane->getLocalID());
            hash.addInt(plane->getState());
            hash.addQuantised(plane->getPosition().x);
            hash.addQuantised(plane->getPosition().y);
            hash.addQuantised(plane->getPosition().z);
        }
    }
    if (const BulletCache* pool = scene->bulletCache) {
        for (const Bullet* bullet : pool->getBullets()) {
            // Skipped so that leftover values in unused pool entries do not affect the hash.
            if (bullet->isFree()) {
                continue;
            }
            hash.addInt(bullet->getBehaviour());
            hash.addInt(bullet->getTeam());
            hash.addQuantised(bullet->getPosition().x);
            hash.addQuantised(bullet->getPosition().y);
            hash.addQuantised(bullet->getPosition().z);
        }
    }
    return hash.getValue();
}
