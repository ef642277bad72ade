// The common ground of the game-event banners (level-ups, new and built ships, finished
// upgrades, a joined fleet), each keeping only what it was made for. The game-event
// dispatcher or the fleet model adds it to the topmost node. Engine thread; a
// reference-counted node of the scene graph.
#pragma once

#include "community/MenuInviteTopBanner.h"

#include <new>

class MenuInviteTopGameEvent : public MenuInviteTopBanner {
protected:
    MenuInviteTopGameEvent() = default;
};
