// Replaced when the real operation lands: the registry's spatial queries live beside
// each other in their own file.
#include "battle/world/Ship.h"
#include "battle/world/ShipCache.h"

bool ShipCache::isInsideShip2D(const engine::Vec2& point, int excludeID) const {
    for (const Ship* ship : getShips()) {
        if (ship->isAlive() && ship->getLocalID() != excludeID && !ship->isSubmerged() && ship->isInsideBox2D(point)) {
            return true;
        }
    }
    return false;
}
