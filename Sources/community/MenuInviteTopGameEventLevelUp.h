// The banner of a captain's level-up ("LS_NATION_LEVELUP") beside the player's avatar.
// The game-event dispatcher adds it to the topmost node. Engine thread; a
// reference-counted node of the scene graph.
#pragma once

#include "community/MenuInviteTopGameEvent.h"

class MenuInviteTopGameEventLevelUp : public MenuInviteTopGameEvent {
public:
    // Autoreleased, or null.
    static MenuInviteTopGameEventLevelUp* create() { return make(new (std::nothrow) MenuInviteTopGameEventLevelUp()); }

    using MenuInviteTopGameEvent::init;
    bool init() override;

private:
    MenuInviteTopGameEventLevelUp() = default;
};
