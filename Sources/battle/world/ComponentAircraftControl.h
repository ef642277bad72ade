// The flight deck of one ship: the stock of planes of each kind on board, the plane
// model of each kind, up to six launch slots in which planes arm, take off, fly as a
// group and come back on board, and the deck geometry that places waiting planes on
// the deck. Offline the player's and the computer's orders fill and command the slots;
// online the server's "air" commands do. The planes themselves live in the battle's
// registry and are looked up again by local id, since one may go between two calls.
// Owned by its ship; engine thread.
#pragma once

#include "battle/world/AircraftSlot.h"
#include "engine/Types.h"
#include "foundation/Variant.h"

#include <array>
#include <vector>

class Aircraft;
class BattleScene;
class Ship;
class ShipCache;

class ComponentAircraftControl {
public:
    // Scouts, fighters, torpedo bombers, dive bombers: the kinds the game data puts on
    // a deck. Transports and heavy bombers only come from the server's start state.
    static constexpr int kPlaneTypes = 4;
    // Every plane kind (EAircraftType) has a stock and a model.
    static constexpr int kAircraftTypes = 6;
    // A deck holds at most this many slots.
    static constexpr int kMaxSlots = 6;
    // Distance between the planes of a slot on deck, along the ship, before the ship's
    // length bounds it.
    static constexpr float kDefaultDeckSpacing = 20.0f;
    // The state a slot query answers for no plane (EAirState's "none").
    static constexpr int kNoPlaneState = 11;
    // Planes behind the leader of a V fly this much further back and aside per pair.
    static constexpr float kFormationStep = 20.0f;

    static ComponentAircraftControl* create(Ship* ship);

    // ---- Set-up and state.
    void setAircraftStock(int type, int count);
    int getAircraftStock(int type) const;
    void setAircraftSerial(int type, int trvq);
    int getAircraftSerial(int type) const;
    // Clamped into 0..6: a server's negative count must not size the slot list.
    void setAircraftSlots(int slots);
    int getAircraftSlots() const { return static_cast<int>(_slots.size()); }
    // The ship's start-state "flightDeck"; an empty map changes nothing.
    void applyInitialState(const VariantMap& flightDeck);
    void update(float dt);
    float getTime() const { return _time; }
    float getDeckSpacing() const { return _deckSpacing; }
    // The ship's "air" entry of a server frame: its "commands" in order.
    void applyServerFrame(const VariantMap& air);

    // ---- Slot commands; slot numbers are clamped into the slot range.
    // `serverIDs` names the planes the server made (all of them, or they are ignored);
    // a `shiftIndex` below 0 takes the first free deck column.
    void setSlotStart(int slot, int type, int count, const std::vector<int>& serverIDs, int shiftIndex);
    void setSlotStartCancel(int slot);
    void setSlotTakeoff(int slot);
    void setSlotReturn(int slot);
    bool canSlotUseCommandWeapon(int slot) const;
    void setSlotUseCommandWeapon(int slot);
    // Sends the slot in a V behind its leader.
    void setSlotTargetPoint(int slot, const engine::Vec2& point);
    void setSlotTargetShip(int slot, int shipID);
    void setSlotTargetBox(int slot, int boxID);
    void setSlotSelected(int slot, bool selected);
    // A plane of the slot touched down: a scout's box is credited, the plane is back in
    // the stock.
    void aircraftReturned(int slot, int aircraftID);
    void deleteAircraftFromSlot(int slot, int aircraftID);

    // ---- Queries; planes gone from the registry are skipped.
    // The slot of index `index` clamped into the slot range; an empty slot when the
    // deck has none (the non-const one is then a scratch slot, reset on every call).
    const AircraftSlot& getSlot(int index) const;
    AircraftSlot& getSlot(int index);
    int getSlotCount(int slot) const;
    // The state of the slot's last plane; kNoPlaneState when there is none.
    int getSlotState(int slot) const;
    float getSlotReadyPercentage(int slot) const;
    float getSlotFuelPercentage(int slot) const;
    engine::Vec2 getSlotPosition(int slot) const;
    int getSlotTargetShip(int slot) const;
    // -1 when every slot is in use.
    int getFirstFreeSlot() const;
    int getFirstFreeShiftIndex() const;

private:
    explicit ComponentAircraftControl(Ship* ship);

    // Null for a deck without slots.
    AircraftSlot* slotAt(int index);
    const AircraftSlot* slotAt(int index) const;
    int clampSlot(int index) const;
    ShipCache* registry() const;
    Aircraft* aircraft(int aircraftID) const;
    // Gives the order to every plane of the slot that still exists.
    template <class Order> void forEachPlane(int slot, Order order) const;
    bool isStarted(const AircraftSlot& slot) const;
    static bool isAircraftType(int type) { return type >= 0 && type < kAircraftTypes; }
    void creditBox(const Aircraft* plane);
    bool applyServerCommand(const VariantMap& command);
    bool applyServerReturned(int slot, int serverID);

    Ship* _ship;
    BattleScene* _scene;
    float _time = 0.0f;
    std::array<int, kAircraftTypes> _aircraftCounts{};
    std::array<int, kAircraftTypes> _aircraftTRVQs{};
    std::vector<AircraftSlot> _slots;
    float _deckSpacing = kDefaultDeckSpacing;
};
