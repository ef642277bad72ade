// The fleet league a fleet plays in, as the fleet map's "League" carries it.
#pragma once

enum EClanLeague : int {
    CLAN_LEAGUE_NONE = 0,
    CLAN_LEAGUE_EXPERT = 1,
    CLAN_LEAGUE_MASTER = 2,
    CLAN_LEAGUE_CONQUEROR = 3,
};
