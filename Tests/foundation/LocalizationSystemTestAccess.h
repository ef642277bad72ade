// The localisation's language list as tests set it: the platform always names every
// shipped language, so only a test can give one an empty name. LocalizationSystem
// names this class its friend.
#pragma once

#include "foundation/LocalizationSystem.h"

#include <map>
#include <string>

class LocalizationSystemTestAccess {
public:
    static std::map<std::string, std::string>& languageNames(LocalizationSystem* localization) {
        return localization->_languageNames;
    }
};
