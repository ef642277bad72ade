// The harbour buildings of a nation; the value - 1 is the building's index in the
// captain's "Buildings" list.
#pragma once

enum EBuildingType {
    BUILDING_NONE = 0,
    BUILDING_COMMAND_CENTER = 1,
    BUILDING_RANGE = 2,
    BUILDING_DEFENCE_COMMAND = 3,
    BUILDING_OIL_PRODUCTION = 4,
    BUILDING_OIL_DEPOT = 5,
    BUILDING_STEEL_PRODUCTION = 6,
    BUILDING_STEEL_DEPOT = 7,
    BUILDING_RESEARCH_CENTER = 8,
};
