// The ship-class numbering shared by the game data, the account and the battle.
// Classes 13 to 18 are variants of 0 to 5 with the same basic class; 19 stands for
// "no class" (a ship not yet loaded or a serial missing from the game data).
#pragma once

enum EShipClass {
    SHIP_CLASS_DD = 0,
    SHIP_CLASS_CL = 1,
    SHIP_CLASS_CA = 2,
    SHIP_CLASS_BB = 3,
    SHIP_CLASS_CV = 4,
    SHIP_CLASS_SS = 5,
    SHIP_CLASS_APA = 6,
    SHIP_CLASS_LGA = 7,
    SHIP_CLASS_LGL = 8,
    SHIP_CLASS_AAW = 9,
    SHIP_CLASS_AIRF = 10,
    SHIP_CLASS_TORP = 11,
    SHIP_CLASS_GARR = 12,
    SHIP_CLASS_DD_VARIANT = 13,
    SHIP_CLASS_CL_VARIANT = 14,
    SHIP_CLASS_CA_VARIANT = 15,
    SHIP_CLASS_BB_VARIANT = 16,
    SHIP_CLASS_CV_VARIANT = 17,
    SHIP_CLASS_SS_VARIANT = 18,
    SHIP_CLASS_MAX = 19,
};

// The abbreviation the game data uses for a class in its column names ("TargetDD"),
// "UNK" for a number outside the table.
inline const char* shipClassAbbreviation(EShipClass shipClass) {
    static const char* const kAbbreviations[] = {"DD",   "CL",   "CA",   "BB", "CV", "SS", "APA", "LGA", "LGL", "AAW",
                                                 "AIRF", "TORP", "GARR", "DD", "CL", "CA", "BB",  "CV",  "SS"};
    const int index = static_cast<int>(shipClass);
    if (index < 0 || index >= static_cast<int>(sizeof(kAbbreviations) / sizeof(kAbbreviations[0]))) {
        return "UNK";
    }
    return kAbbreviations[index];
}
