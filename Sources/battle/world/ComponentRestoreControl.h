// The repair-ship restore of one ship: healing nearby friends. For now it only keeps
// the restore data and the last start state it is given; nothing is restored. Owned
// by its ship; engine thread.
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

private:
    explicit ComponentRestoreControl(Ship* ship) : _ship(ship) {}

    Ship* _ship;
    VariantMap _restoreData;
    VariantMap _initialState;
};
