// The flight deck of one ship: its stock of planes by type, their serials, the
// launch slots and the aircraft in the air. For now it keeps the stock, serials, the
// slot list (at most six, each with its deck column) and the deck spacing, the last
// start state and frame entry of the server, and records the slot orders it is given;
// it launches nothing, a slot cleared by the registry is only counted, and a plane that
// touched down only leaves its slot's list. Owned by its ship; engine thread.
#pragma once

#include "battle/world/AircraftSlot.h"
#include "engine/Types.h"
#include "foundation/Variant.h"

#include <array>
#include <string>
#include <vector>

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
    // A deck holds at most this many slots.
    static constexpr int kMaxSlots = 6;
    // Distance between the planes of a slot on deck, along the ship, before the ship's
    // length bounds it.
    static constexpr float kDefaultDeckSpacing = 20.0f;

    // Clamped into 0..6: a server's negative count must not size the slot list.
    void setAircraftSlots(int slots);
    int getAircraftSlots() const { return _slots; }
    // The slot of index `index` clamped into the slot range; an empty slot when the
    // deck has none.
    const AircraftSlot& getSlot(int index) const;
    float getDeckSpacing() const { return _deckSpacing; }
    // A plane of `slot` touched down. For now the plane only leaves its slot's list.
    void aircraftReturned(int slot, int aircraftID);
    void applyInitialState(const VariantMap& state) { _initialState = state; }
    const VariantMap& getInitialState() const { return _initialState; }
    // The ship's "air" entry of a server frame.
    void applyServerFrame(const VariantMap& frame) { _lastFrame = frame; }
    const VariantMap& getLastFrame() const { return _lastFrame; }
    void deleteAircraftFromSlot(int slot, int aircraftID);
    int getDeletedFromSlots() const { return _deletedFromSlots; }

    // `serverIDs` names the planes the server made; `shiftIndex` -1 keeps the
    // formation's own order.
    void setSlotStart(int slot, int type, int count, const std::vector<int>& serverIDs, int shiftIndex);
    void setSlotStartCancel(int slot) { record("cancel", slot); }
    void setSlotTakeoff(int slot) { record("takeoff", slot); }
    void setSlotReturn(int slot) { record("return", slot); }
    void setSlotUseCommandWeapon(int slot) { record("useCommandWeapon", slot); }
    void setSlotTargetPoint(int slot, const engine::Vec2& point);
    void setSlotTargetShip(int slot, int shipID) { record("targetShip", slot, shipID); }
    void setSlotTargetBox(int slot, int boxID) { record("targetBox", slot, boxID); }
    // ---- Slot queries of the computer's carriers (bodies in PendingAircraftControl.cpp).
    // The same slot to fill; a deck without slots hands out a scratch slot.
    AircraftSlot& getSlot(int index);
    int getSlotCount(int slot) const;
    // The state of the slot's last plane; 11 when there is none.
    int getSlotState(int slot) const;
    // -1 when every slot is in use.
    int getFirstFreeSlot() const;

    // The slot orders in arrival order ("start 1 2 3" for slot 1, type 2, count 3).
    const std::vector<std::string>& getReceivedOrders() const { return _orders; }

private:
    explicit ComponentAircraftControl(Ship* ship) : _ship(ship) {}
    void record(const char* order, int slot);
    void record(const char* order, int slot, int value);

    Ship* _ship;
    std::array<int, kPlaneTypes> _stock{};
    std::array<int, kPlaneTypes> _serials{};
    int _slots = 0;
    std::vector<AircraftSlot> _slotList;
    float _deckSpacing = kDefaultDeckSpacing;
    VariantMap _initialState;
    VariantMap _lastFrame;
    int _deletedFromSlots = 0;
    std::vector<std::string> _orders;
};
