// The banner that tells the player they joined a fleet, with its name and emblem.
// For now the node alone, keeping what it was made for; the fleet model adds it to
// the topmost node. Engine thread; a reference-counted node of the scene graph.
#pragma once

#include "community/MenuInviteTopGameEvent.h"

#include <new>
#include <string>

class MenuInviteTopGameEventJoinedToFleet : public MenuInviteTopGameEvent {
public:
    // Autoreleased, or null.
    static MenuInviteTopGameEventJoinedToFleet* create(const std::string& clanName, int clanIcon) {
        return make(new (std::nothrow) MenuInviteTopGameEventJoinedToFleet(clanName, clanIcon));
    }

    const std::string& getClanName() const { return _clanName; }
    int getClanIcon() const { return _clanIcon; }

private:
    MenuInviteTopGameEventJoinedToFleet(const std::string& clanName, int clanIcon)
        : _clanName(clanName), _clanIcon(clanIcon) {}

    std::string _clanName;
    int _clanIcon;
};
