#include "battle/world/Ship.h"

std::string Ship::classToAbbr(EShipClass shipClass) {
    static const char* const kAbbreviations[] = {"DD",  "CL",  "CA",  "BB",   "CV",   "SS",   "APA",
                                                 "LGA", "LGL", "AAW", "AIRF", "TORP", "GARR", "DD",
                                                 "CL",  "CA",  "BB",  "CV",   "SS"};
    const int index = static_cast<int>(shipClass);
    if (index < 0 || index >= static_cast<int>(sizeof(kAbbreviations) / sizeof(kAbbreviations[0]))) {
        return "UNK";
    }
    return kAbbreviations[index];
}
