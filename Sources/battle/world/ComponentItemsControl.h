// The consumable items of one ship: smoke screens and repair kits. For now it only
// keeps the counts it is given and the last start state and event of the server;
// nothing is used up. Owned by its ship; engine thread.
#pragma once

#include "foundation/Variant.h"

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

private:
    explicit ComponentItemsControl(Ship* ship) : _ship(ship) {}

    Ship* _ship;
    int _smokes = 0;
    int _repairs = 0;
    VariantMap _initialState;
    VariantMap _lastEvent;
};
