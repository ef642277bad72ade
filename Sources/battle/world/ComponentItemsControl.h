// The consumable items of one ship: smoke screens and repair kits. For now it only
// keeps the counts it is given and the last start state and event of the server, and
// records the use orders it is given (smoke, repair, firework, nuclear and air
// strikes) without using anything up. Owned by its ship; engine thread.
#pragma once

#include "engine/Types.h"
#include "foundation/Variant.h"

#include <string>
#include <vector>

class Ship;

class ComponentItemsControl {
public:
    static ComponentItemsControl* create(Ship* ship);

    void applyItems(int smokes, int repairs) {
        _smokes = smokes;
        _repairs = repairs;
    }
    int getSmokes() const { return _smokes; }
    int getRepairs() const { return _repairs; }
    void applyInitialState(const VariantMap& state) { _initialState = state; }
    const VariantMap& getInitialState() const { return _initialState; }
    // The ship's "items" entry of a server frame.
    void handleServerEvent(const VariantMap& event) { _lastEvent = event; }
    const VariantMap& getLastEvent() const { return _lastEvent; }

    void useSmoke() { _orders.push_back("useSmoke"); }
    void useRepair() { _orders.push_back("useRepair"); }
    void useFirework() { _orders.push_back("useFirework"); }
    void useNuclear(const engine::Vec2& point);
    void useAirstrike(const engine::Vec2& point);
    // The use orders in arrival order ("useNuclear 10 20" with the point).
    const std::vector<std::string>& getReceivedOrders() const { return _orders; }

private:
    explicit ComponentItemsControl(Ship* ship) : _ship(ship) {}

    Ship* _ship;
    int _smokes = 0;
    int _repairs = 0;
    VariantMap _initialState;
    VariantMap _lastEvent;
    std::vector<std::string> _orders;
};
