// Nets are not laid as projectiles yet, so no ship is ever caught in one.
// Replaced when the real operation lands.
#include "battle/scene/BulletCache.h"

bool BulletCache::isShipCollideNet(const Ship* /*ship*/) const { return false; }
