// The resources a price, a reward or a fleet hand-out is counted in.
#pragma once

enum ResourceType : int {
    RESOURCE_NONE = 0,
    RESOURCE_GOLD = 1,
    RESOURCE_STEEL = 2,
    RESOURCE_FUEL = 3,
    RESOURCE_DEBRIS = 4,
    RESOURCE_XP = 5,
    RESOURCE_RANGE_POINTS = 6,
    RESOURCE_CREW_POINTS = 7,
    RESOURCE_CREW_XP = 8,
    RESOURCE_EQUIP_SLOT = 9,
    RESOURCE_RANDOM_BOX = 10,
};
