// A member's role in a fleet, as the account's "ClanRole" and the server's member
// records carry it; a higher value holds every privilege of the lower ones.
#pragma once

enum EClanRole : int {
    CLAN_ROLE_NONE = 0,
    CLAN_ROLE_ENSIGN = 1,
    CLAN_ROLE_MEMBER = 2,
    CLAN_ROLE_OFFICER = 3,
    CLAN_ROLE_CO_LEADER = 4,
    CLAN_ROLE_HEAD = 5,
};
