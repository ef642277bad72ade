// The flight deck of one ship: its stock of planes by type, their serials, the
// launch slots and the aircraft in the air. For now it keeps the stock, serials and
// slot count it is given and the last start state and frame entry of the server; it launches
// nothing and a slot cleared by the registry is only counted. Owned by its ship;
// engine thread.
#pragma once

#include "foundation/Variant.h"

#include <array>

class Ship;

class ComponentAircraftControl {
public:
    // Scouts, fighters, torpedo bombers, dive bombers: the flight deck's plane types.
    static constexpr int kPlaneTypes = 4;

    static ComponentAircraftControl* create(Ship* ship);

    void setAircraftStock(int planeType, int count);
    int getAircraftStock(int planeType) const;
    void setAircraftSerial(int planeType, int serial);
    int getAircraftSerial(int planeType) const;
    void setAircraftSlots(int slots) { _slots = slots; }
    int getAircraftSlots() const { return _slots; }
    void applyInitialState(const VariantMap& state) { _initialState = state; }
    const VariantMap& getInitialState() const { return _initialState; }
    // The ship's "air" entry of a server frame.
    void applyServerFrame(const VariantMap& frame) { _lastFrame = frame; }
    const VariantMap& getLastFrame() const { return _lastFrame; }
    void deleteAircraftFromSlot(int slot, int aircraftID);
    int getDeletedFromSlots() const { return _deletedFromSlots; }

private:
    explicit ComponentAircraftControl(Ship* ship) : _ship(ship) {}

    Ship* _ship;
    std::array<int, kPlaneTypes> _stock{};
    std::array<int, kPlaneTypes> _serials{};
    int _slots = 0;
    VariantMap _initialState;
    VariantMap _lastFrame;
    int _deletedFromSlots = 0;
};
