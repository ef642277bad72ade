// The common ground of the banners shown at the top of the screen (battle invitations
// and game events): each kind makes itself through make(). Engine thread; a
// reference-counted node of the scene graph.
#pragma once

#include "engine/Node.h"

class MenuInviteTopBanner : public engine::Node {
protected:
    MenuInviteTopBanner() = default;

    // Initialises and autoreleases a banner made with new (std::nothrow); null when it
    // could not be made.
    template <typename Banner> static Banner* make(Banner* banner) {
        if (banner && banner->init()) {
            banner->autorelease();
            return banner;
        }
        delete banner;
        return nullptr;
    }
};
