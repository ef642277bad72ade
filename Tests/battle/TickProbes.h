// Probes that show the battle's ticks in real ship state. A ship given the tick buff
// ages it by every tick that advances the ship (the buff runs 30 s, 300 ticks), and a
// frame entry that marks a ship sets its over-speed ticks, which no tick changes, so
// the mark shows the last frame entry the ship took.
#pragma once

#include "battle/world/Ship.h"
#include "battle/world/ShipBuff.h"
#include "foundation/Variant.h"

#include <cmath>

namespace tick_probes {

// "ViewRange" of kvr_dbase_battle.sql; a server ship only shows it.
constexpr int kTickBuff = 14;
constexpr float kTickSeconds = 0.1f;

// The ship with the tick buff and no mark yet (-1).
inline Ship* withBuff(Ship* ship) {
    ship->createBuff(kTickBuff);
    ship->setMaxOverTicks(-1);
    return ship;
}

// The ticks a ship ran since it was given the tick buff.
inline int ticksRun(const Ship* ship) {
    return static_cast<int>(std::lround(ship->getBuffs().front()->getElapsed() / kTickSeconds));
}

// A frame entry that leaves its mark: the ship's over-speed ticks become `mark`.
inline VariantMap entry(int serverID, int mark = 0) {
    return VariantMap{{"ID", Variant(serverID)}, {"maxOverTicks", Variant(mark)}};
}

} // namespace tick_probes
