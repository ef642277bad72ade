// The results of fleet commands as the server's "result" carries them.
#pragma once

enum EClanResult : int {
    CLAN_RESULT_OK = 0,
    CLAN_RESULT_FAILED = 1,
    CLAN_RESULT_NOT_FOUND = 2,
    CLAN_RESULT_INVALID_OWNER = 3,
    CLAN_RESULT_NAME_CONFLICT = 4,
    CLAN_RESULT_INSUFFICIENT_GOLD = 5,
    CLAN_RESULT_FULL = 6,
};

// The result's name for log lines; "Unknown" for other values.
inline const char* getClanResultName(int result) {
    static const char* const kNames[] = {"OK",           "Failed",           "NotFound", "InvalidOwner",
                                         "NameConflict", "InsufficientGold", "Full"};
    return result >= 0 && result <= CLAN_RESULT_FULL ? kNames[result] : "Unknown";
}
