// The banner of a ship whose construction finished, named beside the player's avatar. The
// game-event dispatcher adds it to the topmost node. Engine thread; a reference-counted
// node of the scene graph.
#pragma once

#include "community/MenuInviteTopGameEvent.h"

class MenuInviteTopGameEventShipBuilt : public MenuInviteTopGameEvent {
public:
    // Autoreleased, or null.
    static MenuInviteTopGameEventShipBuilt* create(int shipType) {
        return make(new (std::nothrow) MenuInviteTopGameEventShipBuilt(), shipType);
    }

    static std::string getText(int shipType) { return shipSentence(shipType, "LS_SHIP_BUILT"); }

    using MenuInviteTopGameEvent::init;
    virtual bool init(int shipType);

    int getShipType() const { return _shipType; }

private:
    MenuInviteTopGameEventShipBuilt() = default;

    int _shipType = 0;
};
