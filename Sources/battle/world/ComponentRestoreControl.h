// The repair-ship restore of one ship: healing nearby friends. For now it only keeps
// the restore data, the last start state and the last server event it is given, and
// records the slot orders (a target ship, a stop); nothing is restored. Owned by its
// ship; engine thread.
#pragma once

#include "foundation/Variant.h"

#include <string>
#include <vector>

class Ship;

class ComponentRestoreControl {
public:
    static ComponentRestoreControl* create(Ship* ship);

    void loadDefaultData(const VariantMap& restoreData) { _restoreData = restoreData; }
    const VariantMap& getRestoreData() const { return _restoreData; }
    void applyInitialState(const VariantMap& state) { _initialState = state; }
    const VariantMap& getInitialState() const { return _initialState; }
    // The ship's "restore" entry of a server frame.
    void handleServerEvent(const VariantMap& event) { _lastEvent = event; }
    const VariantMap& getLastEvent() const { return _lastEvent; }

    void setRestoreTargetShip(int slot, int localID) {
        _orders.push_back("target " + std::to_string(slot) + " " + std::to_string(localID));
    }
    void setRestoreStop(int slot) { _orders.push_back("stop " + std::to_string(slot)); }
    const std::vector<std::string>& getReceivedOrders() const { return _orders; }

private:
    explicit ComponentRestoreControl(Ship* ship) : _ship(ship) {}

    Ship* _ship;
    VariantMap _restoreData;
    VariantMap _initialState;
    VariantMap _lastEvent;
    std::vector<std::string> _orders;
};
