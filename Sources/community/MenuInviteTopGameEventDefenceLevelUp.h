// The banner of a defence weapon that reached a new level, named beside the player's avatar.
// The game-event dispatcher adds it to the topmost node. Engine thread; a
// reference-counted node of the scene graph.
#pragma once

#include "community/MenuInviteTopGameEvent.h"

class MenuInviteTopGameEventDefenceLevelUp : public MenuInviteTopGameEvent {
public:
    // Autoreleased, or null.
    static MenuInviteTopGameEventDefenceLevelUp* create(int defWeaponType) {
        return make(new (std::nothrow) MenuInviteTopGameEventDefenceLevelUp(), defWeaponType);
    }

    static std::string getText(int defWeaponType);

    using MenuInviteTopGameEvent::init;
    virtual bool init(int defWeaponType);

    int getDefWeaponType() const { return _defWeaponType; }

private:
    MenuInviteTopGameEventDefenceLevelUp() = default;

    int _defWeaponType = 0;
};
