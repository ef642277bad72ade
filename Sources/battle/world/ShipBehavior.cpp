#include "battle/world/ShipBehavior.h"

#include "battle/world/Ship.h"

#include <new>

ShipBehavior* ShipBehavior::create(BattleScene* scene, Ship* ship) {
    if (!ship) {
        return nullptr;
    }
    const EShipClass shipClass = ship->getShipClass();
    // A garrison never acts; a class beyond the table has no behaviour to pick.
    if (shipClass == SHIP_CLASS_GARR || shipClass >= SHIP_CLASS_MAX) {
        return nullptr;
    }
    return new (std::nothrow) ShipBehavior(scene, ship);
}

void ShipBehavior::update(float /*dt*/) {}

void ShipBehavior::setPathPoints(const std::vector<engine::Vec2>& points) {
    _path.assign(points.begin(), points.end());
}
