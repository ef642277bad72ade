// The banner of a ship whose construction finished. For now the node alone, keeping what
// it was made for; the game-event dispatcher adds it to the topmost node.
// Engine thread; a reference-counted node of the scene graph.
#pragma once

#include "community/MenuInviteTopGameEvent.h"

class MenuInviteTopGameEventShipBuilt : public MenuInviteTopGameEvent {
public:
    // Autoreleased, or null.
    static MenuInviteTopGameEventShipBuilt* create(int shipType) {
        return make(new (std::nothrow) MenuInviteTopGameEventShipBuilt(shipType));
    }

    int getShipType() const { return _shipType; }

private:
    explicit MenuInviteTopGameEventShipBuilt(int shipType) : _shipType(shipType) {}

    int _shipType;
};
