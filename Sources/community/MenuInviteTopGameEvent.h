// The common ground of the game-event banners (level-ups, new and built ships, finished
// upgrades, a joined fleet): a node that each kind makes through make(), keeping only
// what it was made for. The game-event dispatcher or the fleet model adds it to the
// topmost node. Engine thread; a reference-counted node of the scene graph.
#pragma once

#include "engine/Node.h"

#include <new>

class MenuInviteTopGameEvent : public engine::Node {
  protected:
    MenuInviteTopGameEvent() = default;

    // Initialises and autoreleases a banner made with new (std::nothrow); null when it
    // could not be made.
    template <typename Banner>
    static Banner* make(Banner* banner) {
        if (banner && banner->init()) {
            banner->autorelease();
            return banner;
        }
        delete banner;
        return nullptr;
    }
};
