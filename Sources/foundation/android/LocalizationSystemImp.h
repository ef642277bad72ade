// The platform part of the localisation: the languages the game ships, each with its
// own name, and the device's interface language. Static only; engine thread only.
#pragma once

#include <string>
#include <utility>
#include <vector>

class LocalizationSystemImp {
public:
    // (code, own name) of every shipped language, in list order.
    static std::vector<std::pair<std::string, std::string>> getSystemLanguagesAndDisplayNames();
    // The device's language code, with the bare "zh" named as the simplified script.
    static std::string getSystemLanguage();
    static std::string getUserlanguage();
};
