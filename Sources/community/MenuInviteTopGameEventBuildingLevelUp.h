// The banner of a harbour building that reached a new level. For now the node alone, keeping what
// it was made for; the game-event dispatcher adds it to the topmost node.
// Engine thread; a reference-counted node of the scene graph.
#pragma once

#include "community/MenuInviteTopGameEvent.h"

class MenuInviteTopGameEventBuildingLevelUp : public MenuInviteTopGameEvent {
public:
    // Autoreleased, or null.
    static MenuInviteTopGameEventBuildingLevelUp* create(int buildingType) {
        return make(new (std::nothrow) MenuInviteTopGameEventBuildingLevelUp(buildingType));
    }

    int getBuildingType() const { return _buildingType; }

private:
    explicit MenuInviteTopGameEventBuildingLevelUp(int buildingType) : _buildingType(buildingType) {}

    int _buildingType;
};
