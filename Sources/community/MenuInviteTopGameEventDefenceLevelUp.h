// The banner of a defence weapon that reached a new level. For now the node alone, keeping what
// it was made for; the game-event dispatcher adds it to the topmost node.
// Engine thread; a reference-counted node of the scene graph.
#pragma once

#include "community/MenuInviteTopGameEvent.h"

class MenuInviteTopGameEventDefenceLevelUp : public MenuInviteTopGameEvent {
public:
    // Autoreleased, or null.
    static MenuInviteTopGameEventDefenceLevelUp* create(int defWeaponType) {
        return make(new (std::nothrow) MenuInviteTopGameEventDefenceLevelUp(defWeaponType));
    }

    int getDefWeaponType() const { return _defWeaponType; }

private:
    explicit MenuInviteTopGameEventDefenceLevelUp(int defWeaponType) : _defWeaponType(defWeaponType) {}

    int _defWeaponType;
};
