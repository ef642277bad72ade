// The banner that tells the player they joined a fleet, with its emblem and name over
// the player's avatar, on a green tint. The fleet model adds it to the topmost node.
// Engine thread; a reference-counted node of the scene graph.
#pragma once

#include "community/MenuInviteTopGameEvent.h"

#include <string>

class MenuInviteTopGameEventJoinedToFleet : public MenuInviteTopGameEvent {
public:
    // Autoreleased, or null.
    static MenuInviteTopGameEventJoinedToFleet* create(const std::string& clanName, int clanIcon) {
        return make(new (std::nothrow) MenuInviteTopGameEventJoinedToFleet(), clanName, clanIcon);
    }

    using MenuInviteTopGameEvent::init;
    virtual bool init(const std::string& clanName, int clanIcon);

    const std::string& getClanName() const { return _clanName; }
    int getClanIcon() const { return _clanIcon; }

private:
    MenuInviteTopGameEventJoinedToFleet() = default;

    std::string _clanName;
    int _clanIcon = 0;
};
