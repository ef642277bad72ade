// The state of one of the player's ships on the fleet development screens, which
// decides the controls they offer for it. Sunken means a condition below 20 %.
#pragma once

enum ShipStatus {
    SHIP_STATUS_NONE = 0,
    SHIP_STATUS_UNDER_CONSTRUCTION = 1,
    SHIP_STATUS_RESTORING = 2,
    SHIP_STATUS_SUNKEN = 3,
    SHIP_STATUS_IN_MARAUDER_FLEET = 4,
    SHIP_STATUS_IN_DEFENDER_FLEET = 5,
    SHIP_STATUS_IN_GUARD_CWCITY = 6,
};
