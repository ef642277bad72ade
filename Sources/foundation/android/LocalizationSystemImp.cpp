#include "foundation/android/LocalizationSystemImp.h"

#include "engine/Application.h"

std::vector<std::pair<std::string, std::string>> LocalizationSystemImp::getSystemLanguagesAndDisplayNames() {
    return {
        {"ar", "العربية"},       {"de", "Deutsch"},    {"en", "English"},       {"es", "español"},
        {"fa", "فارسی"},         {"fr", "français"},   {"id", "Indonesia"},     {"it", "italiano"},
        {"ja", "日本語"},        {"ko", "한국어"},     {"ms", "Bahasa Melayu"}, {"nl", "Nederlands"},
        {"pl", "polski"},        {"pt", "português"},  {"ru", "русский"},       {"th", "ไทย"},
        {"tr", "Türkçe"},        {"uk", "українська"}, {"vi", "Tiếng Việt"},    {"zh-Hans", "简体中文"},
        {"zh-Hant", "繁體中文"},
    };
}

std::string LocalizationSystemImp::getSystemLanguage() {
    // Before the application object exists there is no device to ask; English is the
    // language every build ships.
    const engine::Application* application = engine::Application::getInstance();
    std::string code = application ? application->getCurrentLanguageCode() : std::string("en");
    // The device reports Chinese without its script; the tables are kept per script.
    if (code == "zh") {
        code = "zh-Hans";
    }
    return code;
}

std::string LocalizationSystemImp::getUserlanguage() { return getSystemLanguage(); }
