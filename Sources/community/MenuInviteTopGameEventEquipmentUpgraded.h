// The banner of a ship's finished equipment line upgrade. For now the node alone, keeping what
// it was made for; the game-event dispatcher adds it to the topmost node.
// Engine thread; a reference-counted node of the scene graph.
#pragma once

#include "community/MenuInviteTopGameEvent.h"

class MenuInviteTopGameEventEquipmentUpgraded : public MenuInviteTopGameEvent {
public:
    // Autoreleased, or null.
    static MenuInviteTopGameEventEquipmentUpgraded* create(int shipType, int line) {
        return make(new (std::nothrow) MenuInviteTopGameEventEquipmentUpgraded(shipType, line));
    }

    int getShipType() const { return _shipType; }
    int getLine() const { return _line; }

private:
    MenuInviteTopGameEventEquipmentUpgraded(int shipType, int line) : _shipType(shipType), _line(line) {}

    int _shipType;
    int _line;
};
