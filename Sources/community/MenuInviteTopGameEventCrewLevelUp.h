// The banner of a crew team that finished its training, naming the ship and the team
// beside the player's avatar. The game-event dispatcher adds it to the topmost node.
// Engine thread; a reference-counted node of the scene graph.
#pragma once

#include "community/MenuInviteTopGameEvent.h"

class MenuInviteTopGameEventCrewLevelUp : public MenuInviteTopGameEvent {
public:
    // Autoreleased, or null.
    static MenuInviteTopGameEventCrewLevelUp* create(int shipType, int sailorType) {
        return make(new (std::nothrow) MenuInviteTopGameEventCrewLevelUp(), shipType, sailorType);
    }

    static std::string getText(int shipType, int sailorType);

    using MenuInviteTopGameEvent::init;
    virtual bool init(int shipType, int sailorType);

    int getShipType() const { return _shipType; }
    int getSailorType() const { return _sailorType; }

private:
    MenuInviteTopGameEventCrewLevelUp() = default;

    int _shipType = 0;
    int _sailorType = 0;
};
