// A player account of realistic shape and size for the benchmarks: seven captains,
// each with ships (two dozen fields, sailors, equipment lines), buildings and timers,
// plus the top-level fields. Deterministic, so every run measures the same data.
// The server's encoder of the binary object format comes from the tests' support.
#pragma once

#include "../Tests/support/SfsEncoder.h"
#include "foundation/Variant.h"

#include <cstdint>
#include <cstring>
#include <string>
#include <vector>

namespace bench {

// Builds one nested VariantMap for a whole account, from the bottom up: makeProfile calls
// makeCaptain for each slot, which calls makeShip for each of its ships. Values come from
// constants, the slot, the ship id or a loop index, with no clock, random source or shared state.
// Each call therefore returns a fresh map with equal contents, and callers may change theirs
// freely.
inline VariantMap makeShip(int id) {
    VariantMap ship;
    ship["ID"] = Variant(id);
    ship["Type"] = Variant(100 + id % 90);
    ship["Name"] = Variant("Ship " + std::to_string(id));
    ship["Condition"] = Variant(0.75 + (id % 10) / 40.0);
    ship["Oil"] = Variant(0.5f + (id % 7) / 14.0f);
    ship["Built"] = Variant(id % 5 != 0);
    ship["Time"] = Variant(1700000000 + id * 37);
    ship["Smokes"] = Variant(id % 4);
    ship["Repairs"] = Variant(id % 3);
    ship["ExtraSlots"] = Variant(id % 2);
    ship["Strength"] = Variant(1000 + id * 3);
    ship["Rating"] = Variant(12345 + id);
    ship["Battles"] = Variant(300 + id);
    // Integer division keeps wins below battles: id 101 gives 200 wins in 401 battles.
    ship["Wins"] = Variant(150 + id / 2);
    ship["Camouflage"] = Variant("camo_" + std::to_string(id % 6));
    // Each letter yields three keys, such as "A", "A_Built" and "A_BuildTime", so the loop adds 18
    // entries to the ship.
    for (const char* line : {"A", "B", "C", "D", "E", "F"}) {
        ship[line] = Variant(id % 4);
        ship[std::string(line) + "_Built"] = Variant(id % 3);
        ship[std::string(line) + "_BuildTime"] = Variant(id * 11);
    }
    VariantVector sailors;
    for (int s = 0; s < 7; ++s) {
        sailors.push_back(Variant(VariantMap{{"Type", Variant(s + 1)},
                                             {"Level", Variant((id + s) % 5)},
                                             {"Experience", Variant(id * 100 + s)},
                                             {"Training", Variant(0)}}));
    }
    ship["Sailors"] = Variant(std::move(sailors));
    return ship;
}

// The slot must be distinct per captain, because it seeds the ship ids as well as the captain's
// own numbers.
inline VariantMap makeCaptain(int slot) {
    VariantMap captain;
    captain["Nation"] = Variant(slot + 1);
    captain["Steel"] = Variant(100000 + slot);
    captain["Oil"] = Variant(5000 + slot);
    captain["Debris"] = Variant(50);
    captain["RangePoints"] = Variant(60000);
    captain["CrewPoints"] = Variant(300);
    captain["Level"] = Variant(20 + slot);
    captain["Time"] = Variant(1700000000);
    VariantVector ships;
    for (int i = 0; i < 12; ++i) {
        // Ids stay unique across captains while a captain has at most 100 ships: slot 1 gives 101
        // for i = 1, and slot 6 ends at 611.
        ships.push_back(Variant(makeShip(slot * 100 + i)));
    }
    captain["Ships"] = Variant(std::move(ships));
    VariantVector buildings;
    for (int b = 0; b < 8; ++b) {
        buildings.push_back(Variant(VariantMap{{"Level", Variant(b + 1)}, {"Time", Variant(b * 60)}}));
    }
    captain["Buildings"] = Variant(std::move(buildings));
    return captain;
}

inline VariantMap makeProfile() {
    VariantMap profile;
    profile["TerminalID"] = Variant("device_0123456789abcdef_1700000000");
    profile["Name"] = Variant("Captain Nemo");
    profile["Gold"] = Variant(12345);
    // Must name a ship that makeCaptain creates; 101 is the second ship of slot 1.
    profile["ActiveShipID"] = Variant(101);
    profile["Premium"] = Variant(false);
    VariantMap caps;
    for (int slot = 0; slot < 7; ++slot) {
        // Captains sit in a map under text keys "0" to "6", unlike ships and buildings, which are
        // vectors addressed by position.
        caps[std::to_string(slot)] = Variant(makeCaptain(slot));
    }
    profile["Caps"] = Variant(std::move(caps));
    VariantVector statistics;
    for (int i = 0; i < 40; ++i) {
        statistics.push_back(Variant(i * 17));
    }
    profile["Statistics"] = Variant(std::move(statistics));
    return profile;
}

// The binary object encoder, shared with the tests.

using SfsEncoder = ::SfsEncoder;

} // namespace bench
