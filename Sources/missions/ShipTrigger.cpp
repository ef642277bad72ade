/*
 * Turns ship positions into enter, stay and leave events by comparing each living ship's place now
 * with the set of IDs remembered from earlier updates. The set is changed before the listener is
 * told, so a listener that reads it sees the new state. Without a listener the set is still kept
 * up to date.
 */
#include "missions/ShipTrigger.h"

#include "battle/scene/BattleScene.h"
#include "battle/world/Shape.h"
#include "battle/world/Ship.h"
#include "battle/world/ShipCache.h"
#include "missions/ShipTriggerListener.h"

#include <vector>

ShipTrigger::ShipTrigger(BattleScene* scene, const std::string& name, Shape* shape)
    : ShipTrigger(scene, name, shape, nullptr) {}

// The shape goes into a unique_ptr, so the caller must not delete it or give it to a second
// trigger.
ShipTrigger::ShipTrigger(BattleScene* scene, const std::string& name, Shape* shape, ShipTriggerListener* listener)
    : _scene(scene), _name(name), _shape(shape), _listener(listener) {}

ShipTrigger::~ShipTrigger() = default;

bool ShipTrigger::Contains(const engine::Vec2& point) const { return _shape && _shape->contains(point); }

// While disabled the set is frozen; a living ship that left meanwhile reports its exit at the
// first enabled update.
void ShipTrigger::Update(float /*dt*/) {
    if (!_enabled || !_scene || !_scene->shipCache) {
        return;
    }
    // The ids first: a listener may create or delete ships while it is told, and a
    // deleted ship is then skipped instead of read after it is gone.
    ShipCache* registry = _scene->shipCache;
    std::vector<int> ids;
    ids.reserve(registry->getShips().size());
    for (const Ship* ship : registry->getShips()) {
        ids.push_back(ship->getLocalID());
    }
    for (const int id : ids) {
        Ship* ship = registry->getShipByID(id);
        if (!ship || !ship->isAlive()) {
            continue;
        }
        const bool inside = Contains(ship->getPosition());
        const bool known = _shipsInside.count(id) != 0;
        if (inside && !known) {
            _shipsInside.insert(id);
            NotifyShipEnterred(ship);
        } else if (!inside && known) {
            _shipsInside.erase(id);
            NotifyShipExited(ship);
        }
        // A ship inside for two updates gives entered and inside, then inside, then exited on the
        // third.
        if (_shipsInside.count(id)) {
            NotifyShipInside(ship);
        }
    }
}

void ShipTrigger::NotifyShipEnterred(Ship* ship) {
    if (_listener) {
        _listener->shipTriggerShipEnterred(this, ship);
    }
}

void ShipTrigger::NotifyShipInside(Ship* ship) {
    if (_listener) {
        _listener->shipTriggerShipInside(this, ship);
    }
}

void ShipTrigger::NotifyShipExited(Ship* ship) {
    if (_listener) {
        _listener->shipTriggerShipExited(this, ship);
    }
}
