// The banner of a captain's level-up ("LS_NATION_LEVELUP"). For now the node alone, keeping what
// it was made for; the game-event dispatcher adds it to the topmost node.
// Engine thread; a reference-counted node of the scene graph.
#pragma once

#include "community/MenuInviteTopGameEvent.h"

class MenuInviteTopGameEventLevelUp : public MenuInviteTopGameEvent {
public:
    // Autoreleased, or null.
    static MenuInviteTopGameEventLevelUp* create() { return make(new (std::nothrow) MenuInviteTopGameEventLevelUp()); }

private:
    MenuInviteTopGameEventLevelUp() = default;
};
