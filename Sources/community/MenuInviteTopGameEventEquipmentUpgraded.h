// The banner of a ship's finished equipment line upgrade, naming the ship and the line's
// item kind beside the player's avatar. The game-event dispatcher adds it to the
// topmost node. Engine thread; a reference-counted node of the scene graph.
#pragma once

#include "community/MenuInviteTopGameEvent.h"
#include "foundation/Variant.h"

class MenuInviteTopGameEventEquipmentUpgraded : public MenuInviteTopGameEvent {
public:
    // Autoreleased, or null.
    static MenuInviteTopGameEventEquipmentUpgraded* create(int shipType, int line) {
        return make(new (std::nothrow) MenuInviteTopGameEventEquipmentUpgraded(), shipType, line);
    }

    // The localisation key of the item kind of a ship's line: an index past the last line
    // takes the last, one below 0 the first; empty without lines or without an item kind.
    static std::string getItemTypeKey(const VariantVector& lines, int line);
    static std::string getText(int shipType, int line);

    using MenuInviteTopGameEvent::init;
    virtual bool init(int shipType, int line);

    int getShipType() const { return _shipType; }
    int getLine() const { return _line; }

private:
    MenuInviteTopGameEventEquipmentUpgraded() = default;

    int _shipType = 0;
    int _line = 0;
};
