// Complete start states of online ships, as the server sends them, for the tests of
// the battle registry and of the code that reaches it.
#pragma once

#include "foundation/Variant.h"

// A complete start state of an online ship, as the server sends it: positions in
// hundredths, the angle in thousandths, ranges and speeds in hundredths.
inline VariantMap onlineShipState(int trvq, int id, int team) {
    return VariantMap{{"TRVQ", Variant(trvq)},
                      {"team", Variant(team)},
                      {"shipName", Variant("")},
                      {"playerName", Variant("")},
                      {"ID", Variant(id)},
                      {"userID", Variant(-1)},
                      {"x", Variant(0)},
                      {"y", Variant(0)},
                      {"angle", Variant(0)},
                      {"totalHealth", Variant(100000)},
                      {"condition", Variant(100)},
                      {"hasFuel", Variant(true)},
                      {"AAW", Variant(8000)},
                      {"AAWRange", Variant(300)},
                      {"turnForce", Variant(2000)},
                      {"maxSpeed", Variant(3000)},
                      {"maxOverSpeed", Variant(3600)},
                      {"maxOverTicks", Variant(60)},
                      {"viewDistance", Variant(100000)},
                      {"radarDistance", Variant(200000)},
                      {"sonarRange", Variant(50000)},
                      {"diveTime", Variant(0)},
                      {"fire", Variant(VariantMap())},
                      {"flightDeck", Variant(VariantMap())},
                      {"items", Variant(VariantMap())},
                      {"restore", Variant(VariantMap())}};
}
