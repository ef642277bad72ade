// The kinds of game events a captain queues for its banners and harbour effects; the
// value is stored under "type" in every event map.
#pragma once

enum class EGameEventType {
    LevelUp = 0,
    ShipUnlock = 1,
    ShipBuilt = 2,
    EquipmentUpgraded = 3,
    CrewLevelUp = 4,
    BuildingLevelUp = 5,
    DefenceLevelUp = 6,
};
