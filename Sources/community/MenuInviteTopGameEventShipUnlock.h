// The banner of a ship type the harbour now offers, named beside the player's avatar. The
// game-event dispatcher adds it to the topmost node. Engine thread; a reference-counted
// node of the scene graph.
#pragma once

#include "community/MenuInviteTopGameEvent.h"

class MenuInviteTopGameEventShipUnlock : public MenuInviteTopGameEvent {
public:
    // Autoreleased, or null.
    static MenuInviteTopGameEventShipUnlock* create(int shipType) {
        return make(new (std::nothrow) MenuInviteTopGameEventShipUnlock(), shipType);
    }

    static std::string getText(int shipType) { return shipSentence(shipType, "LS_SHIP_AVAILABLE"); }

    using MenuInviteTopGameEvent::init;
    virtual bool init(int shipType);

    int getShipType() const { return _shipType; }

private:
    MenuInviteTopGameEventShipUnlock() = default;

    int _shipType = 0;
};
