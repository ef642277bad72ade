// Turns text keys ("LS_...") into the text of the interface language. Knows the 21
// languages the game ships, picks the player's choice, the device language or English,
// loads that language's string table through the search paths, and checks names a
// player types against the reserved-name list and the forbidden-word patterns.
// One instance, created on first use and replaced whole by restart(); engine thread only.
#pragma once

#include <map>
#include <string>
#include <unordered_map>
#include <vector>

class LocalizationSystem {
public:
    // Number of shipped languages; language indices run from 0 to kLanguageCount - 1.
    static constexpr int kLanguageCount = 21;

    static LocalizationSystem* getInstance();
    // Rebuilds the instance when one exists (the language is chosen again from the
    // device); returns null and creates nothing otherwise.
    static LocalizationSystem* restart();
    // Test only: forgets the instance.
    static void destroyInstance();

    void setLanguage(const std::string& code);
    const std::string& getLanguage() const { return _language; }
    const std::vector<std::string>& getLanguageCodes() const { return _languageCodes; }

    std::string getLocalizedString(const std::string& key) const;
    std::string getLanguageDisplayName(const std::string& code) const;
    static std::string getLangCode(int index);

    bool containsReservedName(const std::string& text) const;
    bool containsBadWord(const std::string& text) const;

private:
    friend class LocalizationSystemTestAccess;

    LocalizationSystem();
    ~LocalizationSystem() = default;

    bool isKnownLanguage(const std::string& code) const;
    void reloadLocaleTable(const std::string& path);
    void loadFilters();

    static LocalizationSystem* _instance;

    std::vector<std::string> _languageCodes;
    std::string _language;
    std::map<std::string, std::string> _languageNames;
    std::unordered_map<std::string, std::string> _table;
    std::vector<std::string> _reservedNames;
    std::vector<std::string> _badWords;
};
