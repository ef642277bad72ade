// Fireworks of the items: the rockets are not shown yet.
// Replaced when the real operation lands.
#include "battle/scene/BlastCache.h"

void BlastCache::createFireworks(const engine::Vec3& /*position*/) {}
