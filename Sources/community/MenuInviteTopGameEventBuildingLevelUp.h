// The banner of a harbour building that reached a new level, named beside the player's avatar.
// The game-event dispatcher adds it to the topmost node. Engine thread; a
// reference-counted node of the scene graph.
#pragma once

#include "community/MenuInviteTopGameEvent.h"

class MenuInviteTopGameEventBuildingLevelUp : public MenuInviteTopGameEvent {
public:
    // Autoreleased, or null.
    static MenuInviteTopGameEventBuildingLevelUp* create(int buildingType) {
        return make(new (std::nothrow) MenuInviteTopGameEventBuildingLevelUp(), buildingType);
    }

    static std::string getText(int buildingType);

    using MenuInviteTopGameEvent::init;
    virtual bool init(int buildingType);

    int getBuildingType() const { return _buildingType; }

private:
    MenuInviteTopGameEventBuildingLevelUp() = default;

    int _buildingType = 0;
};
