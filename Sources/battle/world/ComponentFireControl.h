// The weapons component of one ship: its mounts grouped by weapon class, the aim
// and target of each class and the automatic fire. For now it only keeps the ship's
// parameter map it was built with, the last start state and frame entry the server
// gave it and whether it is enabled: no mounts are built and nothing fires. Owned by its ship;
// engine thread.
#pragma once

#include "foundation/Variant.h"

class Ship;

class ComponentFireControl {
public:
    static ComponentFireControl* create(Ship* ship, const VariantMap& shipData);

    void applyInitialState(const VariantMap& state) { _initialState = state; }
    void setEnabled(bool enabled) { _enabled = enabled; }
    bool isEnabled() const { return _enabled; }
    const VariantMap& getInitialState() const { return _initialState; }
    // The ship's "fire" entry of a server frame.
    void applyServerFrame(const VariantMap& frame) { _lastFrame = frame; }
    const VariantMap& getLastFrame() const { return _lastFrame; }

private:
    ComponentFireControl(Ship* ship, const VariantMap& shipData) : _ship(ship), _shipData(shipData) {}

    Ship* _ship;
    VariantMap _shipData;
    VariantMap _initialState;
    VariantMap _lastFrame;
    bool _enabled = true;
};
