// The banner of a crew team that finished its training. For now the node alone, keeping what
// it was made for; the game-event dispatcher adds it to the topmost node.
// Engine thread; a reference-counted node of the scene graph.
#pragma once

#include "community/MenuInviteTopGameEvent.h"

class MenuInviteTopGameEventCrewLevelUp : public MenuInviteTopGameEvent {
public:
    // Autoreleased, or null.
    static MenuInviteTopGameEventCrewLevelUp* create(int shipType, int sailorType) {
        return make(new (std::nothrow) MenuInviteTopGameEventCrewLevelUp(shipType, sailorType));
    }

    int getShipType() const { return _shipType; }
    int getSailorType() const { return _sailorType; }

private:
    MenuInviteTopGameEventCrewLevelUp(int shipType, int sailorType) : _shipType(shipType), _sailorType(sailorType) {}

    int _shipType;
    int _sailorType;
};
