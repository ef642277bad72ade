// One warship or land unit of a battle. Only the class helpers that the game data and
// the game constants need live here yet; the battle's ship grows around them.
// Plain class, engine thread only.
#pragma once

#include "battle/world/EShipClass.h"

#include <string>

class Ship {
public:
    // The short class name used in column names of the game data ("TargetDD" ...);
    // "UNK" for a value above the last class.
    static std::string classToAbbr(EShipClass shipClass);
};
