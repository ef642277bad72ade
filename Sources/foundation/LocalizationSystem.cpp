/*
 * Holds one string table in memory and answers text lookups from it, next to two word lists used
 * for checking names. Construction collects the known language codes, then chooses a language,
 * then reads the lists; the choice depends on the codes being there already. Choosing a language
 * resolves a code to a table file, and parsing that file replaces the whole table, so texts
 * fetched earlier are copies in the old language. Lookups and checks change nothing.
 */
#include "foundation/LocalizationSystem.h"

#include "community/ChatView.h"
#include "engine/FileUtils.h"
#include "engine/SingletonRegistry.h"
#include "foundation/KVLog.h"
#include "foundation/PlatformHelper.h"
#include "foundation/android/LocalizationSystemImp.h"

#include <algorithm>

LocalizationSystem* LocalizationSystem::_instance = nullptr;

namespace {

const char kTableFolder[] = "localizable/";
const char kTableFile[] = "/Localizable.strings";
const char kFallbackLanguage[] = "en";
const char kReservedNamesFile[] = "name_filter.txt";
const char kBadWordsFile[] = "bad_filter.txt";
const char kLineBreakMark[] = "[BR]";

// The chat's language channels are numbered in this order.
const char* const kLanguagesByIndex[LocalizationSystem::kLanguageCount] = {
    "en", "ru", "ar", "de", "es", "fa", "fr", "id", "it",      "ja",     "ko",
    "ms", "nl", "pl", "pt", "th", "tr", "uk", "vi", "zh-Hans", "zh-Hant"};

// Unlike a tokenizer this keeps empty pieces, and the result has at least one element: a text
// without the separator comes back whole. The separator must not be empty, or start would never
// advance.
std::vector<std::string> split(const std::string& text, const std::string& separator) {
    std::vector<std::string> pieces;
    size_t start = 0;
    while (true) {
        const size_t found = text.find(separator, start);
        if (found == std::string::npos) {
            pieces.push_back(text.substr(start));
            return pieces;
        }
        pieces.push_back(text.substr(start, found - start));
        start = found + separator.size();
    }
}

// The text between the first double quote and the next one; the text itself when it
// holds no quote. There are no escapes.
std::string unquote(const std::string& text) {
    const size_t open = text.find('"');
    if (open == std::string::npos) {
        return text;
    }
    const size_t close = text.find('"', open + 1);
    // With no closing quote the count is npos, which makes substr take the rest of the text.
    return text.substr(open + 1, close == std::string::npos ? std::string::npos : close - open - 1);
}

bool fileFound(const std::string& name) {
    auto* files = engine::FileUtils::getInstance();
    const std::string path = files->fullPathForFilename(name);
    return !path.empty() && files->isFileExist(path);
}

// "en" becomes "localizable/en/Localizable.strings".
std::string tablePath(const std::string& code) { return kTableFolder + code + kTableFile; }

// One entry per line. A blank line, or the "\r" a Windows editor leaves, is not an entry:
// an empty entry would be found inside every name.
std::vector<std::string> readFilterLines(const char* fileName) {
    std::vector<std::string> lines;
    auto* files = engine::FileUtils::getInstance();
    const std::string path = files->fullPathForFilename(fileName);
    if (path.empty() || !files->isFileExist(path)) {
        KVLog("LocalizationSystem::loadFilters() -> file not found [%s]", fileName);
        return lines;
    }
    for (std::string& line : split(files->getStringFromFile(path), "\n")) {
        if (!line.empty() && line.back() == '\r') {
            line.pop_back();
        }
        if (!line.empty()) {
            lines.push_back(std::move(line));
        }
    }
    return lines;
}

} // namespace

LocalizationSystem* LocalizationSystem::getInstance() {
    if (!_instance) {
        _instance = new LocalizationSystem();
        engine::SingletonRegistry::noteCreated(&LocalizationSystem::destroyInstance);
    }
    return _instance;
}

// Pointers obtained from getInstance() before this call are dangling afterwards, so the returned
// one has to be used.
LocalizationSystem* LocalizationSystem::restart() {
    if (!_instance) {
        return nullptr;
    }
    destroyInstance();
    return getInstance();
}

void LocalizationSystem::destroyInstance() {
    delete _instance;
    _instance = nullptr;
}

// The codes must be collected before setLanguage(), which treats a code outside this list as
// unknown. _instance is still unset while this runs.
LocalizationSystem::LocalizationSystem() {
    for (const auto& language : LocalizationSystemImp::getSystemLanguagesAndDisplayNames()) {
        _languageCodes.push_back(language.first);
        _languageNames[language.first] = language.second;
    }
    setLanguage(LocalizationSystemImp::getSystemLanguage());
    loadFilters();
}

bool LocalizationSystem::isKnownLanguage(const std::string& code) const {
    return std::find(_languageCodes.begin(), _languageCodes.end(), code) != _languageCodes.end();
}

void LocalizationSystem::setLanguage(const std::string& code) {
    // Asking for the current language again does not read its table again.
    if (code.empty() || code == _language) {
        return;
    }
    _language = code;
    // Only the shipped codes ever become part of a file path; any other code is a
    // language without a table.
    const bool known = isKnownLanguage(code);
    // The folder without the "localizable/" prefix is tried first, so a table there wins over the
    // one under kTableFolder.
    if (known && fileFound(code + kTableFile)) {
        // A language folder of an installed resource pack.
        reloadLocaleTable(code + kTableFile);
        return;
    }
    // Fallback runs in two steps: an unusable code gives way to the device language, and that one
    // to English if it is unknown or has no table. _language is changed along with it, so
    // getLanguage() reports the language chosen and not the one asked for.
    if (!known || !fileFound(tablePath(code))) {
        _language = LocalizationSystemImp::getSystemLanguage();
        if (!isKnownLanguage(_language) || !fileFound(tablePath(_language))) {
            _language = kFallbackLanguage;
        }
    }
    reloadLocaleTable(tablePath(_language));
    // The channel names are texts of the table. Not while the service is being made: the
    // panel's reload would ask for the service, and make another.
    if (ChatView::_instance && _instance == this) {
        ChatView::_instance->reloadAllChannels();
    }
}

// The expected form is one entry such as "LS_OK" = "Yes"; per line. It is cut at the semicolon
// with its line break, then at the first " = ", and both halves lose their quotes. A semicolon
// inside a text is harmless unless a line break follows it.
void LocalizationSystem::reloadLocaleTable(const std::string& path) {
    auto* files = engine::FileUtils::getInstance();
    const std::string fullPath = files->fullPathForFilename(path);
    if (fullPath.empty()) {
        KVLog("LocalizationSystem::reloadLocaleTable() -> file not found [%s]", path.c_str());
    }
    const std::string text = fullPath.empty() ? std::string() : files->getStringFromFile(fullPath);
    std::vector<std::string> pieces = split(text, ";\n");
    // Fewer than two pieces means that ";\n" does not occur, so the file is tried with Windows
    // line ends.
    if (pieces.size() < 2) {
        pieces = split(text, ";\r\n");
    }
    // The old table goes even when the file was not found; lookups then give back their keys.
    _table.clear();
    for (const std::string& piece : pieces) {
        // The terminator of the last entry leaves an empty piece behind it.
        if (piece.empty()) {
            continue;
        }
        const size_t separator = piece.find(" = ");
        if (separator == std::string::npos) {
            KVLog("reloadLocaleTable() -> cannot parse: '%s'", piece.c_str());
            continue;
        }
        // The 3 is the length of " = ". A key that occurs twice keeps its later text.
        _table[unquote(piece.substr(0, separator))] = unquote(piece.substr(separator + 3));
    }
}

void LocalizationSystem::loadFilters() {
    _reservedNames.clear();
    for (const std::string& name : readFilterLines(kReservedNamesFile)) {
        // Names are lowered once here because containsReservedName() lowers the text it checks;
        // both sides must use the same conversion to match.
        _reservedNames.push_back(PlatformHelper::toLowerCase(name));
    }
    // These lines are regular expressions and stay as written: lowering them would turn a class
    // such as \S into its opposite, \s.
    _badWords = readFilterLines(kBadWordsFile);
}

// An unknown key is returned unchanged, so a missing text shows up as its key on screen.
std::string LocalizationSystem::getLocalizedString(const std::string& key) const {
    auto it = _table.find(key);
    if (it == _table.end()) {
        return key;
    }
    // A copy is edited and the table keeps its marks. "A[BR]B" comes back with a line break
    // between A and B.
    std::string text = it->second;
    // sizeof counts the terminating zero too, so the mark's length is 5 - 1 = 4.
    const size_t markSize = sizeof(kLineBreakMark) - 1;
    for (size_t at = text.find(kLineBreakMark); at != std::string::npos; at = text.find(kLineBreakMark, at + 1)) {
        text.replace(at, markSize, "\n");
    }
    return text;
}

std::string LocalizationSystem::getLanguageDisplayName(const std::string& code) const {
    auto it = _languageNames.find(code);
    return it == _languageNames.end() ? std::string() : it->second;
}

// Index 0 gives "en" and index 20 "zh-Hant"; anything outside the range gives "UNKNOWN" rather
// than reading past the array.
std::string LocalizationSystem::getLangCode(int index) {
    if (index < 0 || index >= kLanguageCount) {
        return "UNKNOWN";
    }
    return kLanguagesByIndex[index];
}

// A reserved name counts anywhere inside the text: with "admin" in the list, "MyAdmin1" is caught.
bool LocalizationSystem::containsReservedName(const std::string& text) const {
    const std::string lowered = PlatformHelper::toLowerCase(text);
    return std::any_of(_reservedNames.begin(), _reservedNames.end(),
                       [&lowered](const std::string& name) { return lowered.find(name) != std::string::npos; });
}

bool LocalizationSystem::containsBadWord(const std::string& text) const {
    return std::any_of(_badWords.begin(), _badWords.end(), [&text](const std::string& pattern) {
        return PlatformHelper::regexContains(text, pattern, true);
    });
}
