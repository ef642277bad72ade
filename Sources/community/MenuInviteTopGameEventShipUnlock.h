// The banner of a ship type the harbour now offers. For now the node alone, keeping what
// it was made for; the game-event dispatcher adds it to the topmost node.
// Engine thread; a reference-counted node of the scene graph.
#pragma once

#include "community/MenuInviteTopGameEvent.h"

class MenuInviteTopGameEventShipUnlock : public MenuInviteTopGameEvent {
public:
    // Autoreleased, or null.
    static MenuInviteTopGameEventShipUnlock* create(int shipType) {
        return make(new (std::nothrow) MenuInviteTopGameEventShipUnlock(shipType));
    }

    int getShipType() const { return _shipType; }

private:
    explicit MenuInviteTopGameEventShipUnlock(int shipType) : _shipType(shipType) {}

    int _shipType;
};
