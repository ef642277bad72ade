// The repair-ship restore of one ship: healing nearby friends. For now it only keeps
// the restore data, the last start state and the last server event it is given; nothing
// is restored. Owned by its ship; engine thread.
#pragma once

#include "foundation/Variant.h"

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

private:
    explicit ComponentRestoreControl(Ship* ship) : _ship(ship) {}

    Ship* _ship;
    VariantMap _restoreData;
    VariantMap _initialState;
    VariantMap _lastEvent;
};
