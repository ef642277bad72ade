/*
 * Runs the LocalizationSystem singleton against string tables and filter files on disk, with the
 * device language set by the test. The instance picks its language when it is first asked for, so
 * a test arranges the device code, resource root and search paths before its first ls() call. A
 * language is looked up first as "<code>/Localizable.strings", the place of a resource pack, and
 * then as "localizable/<code>/Localizable.strings", the packaged table. That is why nearly every
 * test announces a missing-file line for the first of the two. Temporary folders put on the search
 * path stand in for packs and for changed or missing files.
 */
#include "foundation/LocalizationSystem.h"
#include "PackageLines.h"

#include "LogCapture.h"
#include "TempDir.h"
#include "community/ChatChannel.h"
#include "community/ChatView.h"
#include "engine/Application.h"
#include "engine/AutoreleasePool.h"
#include "engine/FileUtils.h"
#include "foundation/android/LocalizationSystemImp.h"
#include "ui/ButtonToggle.h"

#include <gtest/gtest.h>

#include <memory>

namespace {

// Only the device language is asked of the application here.
class DeviceStub : public engine::Application {
public:
    bool applicationDidFinishLaunching() override { return true; }
    void applicationDidEnterBackground() override {}
    void applicationWillEnterForeground() override {}
};

// Ends in a slash because tests append to it directly, as in kFixtures + "pack/".
const std::string kFixtures = std::string(KVR_FIXTURES_DIR) + "/";

// Package = the fixtures: "localizable/en", "de" and "zh-Hans" tables and both filters.
class LocalizationSystemTest : public ::testing::Test {
protected:
    void SetUp() override {
        // An instance left by an earlier test would keep that test's language and table, since
        // both are loaded on creation.
        LocalizationSystem::destroyInstance();
        // The stub is made only when the process has no application yet. The lines below rely on
        // its construction making it the current instance.
        if (!engine::Application::getInstance()) {
            device = std::make_unique<DeviceStub>();
        }
        // An application that was already there outlives this test, so its language code is kept
        // for TearDown() to put back.
        previousLanguage = engine::Application::getInstance()->getCurrentLanguageCode();
        setDevice("en");
        auto* files = engine::FileUtils::getInstance();
        files->setDefaultResourceRootPath(kFixtures);
        // Emptied so that a pack folder set by an earlier test cannot supply a table here.
        files->setSearchPaths({});
    }
    void TearDown() override {
        LocalizationSystem::destroyInstance();
        // Must come before device.reset(): once the stub is gone there may be no application left
        // to call.
        engine::Application::getInstance()->setCurrentLanguageCode(previousLanguage);
        device.reset();
    }

    static void setDevice(const std::string& code) { engine::Application::getInstance()->setCurrentLanguageCode(code); }
    // Creates the instance on first use, and that is when the device language is read. Anything
    // the first load depends on has to be set before this is called.
    static LocalizationSystem* ls() { return LocalizationSystem::getInstance(); }
    static std::string text(const std::string& key) { return ls()->getLocalizedString(key); }

    // Stays null when the application already existed; the test then borrows that one and does not
    // destroy it.
    std::unique_ptr<DeviceStub> device;
    std::string previousLanguage;
};

TEST_F(LocalizationSystemTest, KeysBecomeTheTextOfTheTable) {
    LogCapture::expect("engine::FileUtils -> file not found [en/Localizable.strings]");
    LogCapture log;
    ASSERT_EQ(ls()->getLanguage(), "en");
    EXPECT_EQ(text("LS_ATTENTION"), "Attention");
    // A key without an entry comes back unchanged, so a missing translation shows as its key and
    // not as blank text.
    EXPECT_EQ(text("LS_NOT_IN_THE_TABLE"), "LS_NOT_IN_THE_TABLE");
    EXPECT_EQ(text("LS_GAME_EXIT_DESC"), "Leave the game?\nYour progress is saved.");
    EXPECT_EQ(text("LS_TWO_LINES"), "first\nsecond\n");
    // A repeated key keeps its last value, across a line that is skipped.
    EXPECT_EQ(text("LS_REPEATED"), "new");
    // No escapes: the value ends at its second quote.
    EXPECT_EQ(text("LS_QUOTED_VALUE"), "stops at the ");
    EXPECT_EQ(text("LS_LANGUAGE"), "English");
    // The bad line costs only itself: it is logged, and the rest of the table still loads.
    EXPECT_TRUE(log.contains("reloadLocaleTable() -> cannot parse: 'this line has no separator'"));
}

TEST_F(LocalizationSystemTest, ATableWithWindowsLineEndsLoadsCompletely) {
    // The first two lines come from the English table, which the device language loads when ls()
    // creates the instance, before setLanguage("ja") runs.
    LogCapture::expect("engine::FileUtils -> file not found [en/Localizable.strings]");
    LogCapture::expect("reloadLocaleTable() -> cannot parse: 'this line has no separator'");
    LogCapture::expect("engine::FileUtils -> file not found [ja/Localizable.strings]");
    TempDir pack;
    // "K1" = "one";\r\n "K2" = "two[BR]lines";\r\n "K3" = "three";\r\n
    pack.write("localizable/ja/Localizable.strings", "\"K1\" = \"one\";\r\n"
                                                     "\"K2\" = \"two[BR]lines\";\r\n"
                                                     "\"K3\" = \"three\";\r\n");
    // The search path adds the Japanese table, while the English one is still found under the
    // fixtures root.
    engine::FileUtils::getInstance()->setSearchPaths({pack.path()});
    ls()->setLanguage("ja");
    EXPECT_EQ(ls()->getLanguage(), "ja");
    EXPECT_EQ(text("K1"), "one");
    // "[BR]" in a value is turned into a line feed. The "\r" at the end of a line must not reach
    // the value or stop the lines after it from being read.
    EXPECT_EQ(text("K2"), "two\nlines");
    EXPECT_EQ(text("K3"), "three");
    // The new table replaces the English one and is not laid over it: a key that only English has
    // is now missing and comes back as itself.
    EXPECT_EQ(text("LS_ATTENTION"), "LS_ATTENTION");
}

TEST_F(LocalizationSystemTest, TheDeviceLanguageIsChosenWithTheFallbacks) {
    LogCapture::expect("engine::FileUtils -> file not found [de/Localizable.strings]");
    LogCapture::expect("engine::FileUtils -> file not found [zh-Hans/Localizable.strings]");
    LogCapture::expect("reloadLocaleTable() -> cannot parse: 'this line has no separator'");
    // Both places are tried for "ja" before English is taken. No such lines are listed for "sv",
    // which is not a shipped code.
    LogCapture::expect("engine::FileUtils -> file not found [ja/Localizable.strings]");
    LogCapture::expect("engine::FileUtils -> file not found [localizable/ja/Localizable.strings]");
    struct Case {
        const char* device;
        const char* language;
        const char* attention;
    } cases[] = {
        {"de", "de", "Achtung"},
        {"zh", "zh-Hans", "注意"},
        {"sv", "en", "Attention"}, // not shipped
        {"ja", "en", "Attention"}, // shipped, but no table here
    };
    for (const Case& row : cases) {
        SCOPED_TRACE(row.device);
        // The device language is chosen on creation, so each row needs a new instance; otherwise
        // the second row would still see German.
        LocalizationSystem::destroyInstance();
        setDevice(row.device);
        EXPECT_EQ(ls()->getLanguage(), row.language);
        EXPECT_EQ(text("LS_ATTENTION"), row.attention);
    }
}

TEST_F(LocalizationSystemTest, AChosenLanguageWithoutATableFallsBackToTheDeviceThenEnglish) {
    LogCapture::expect("engine::FileUtils -> file not found [de/Localizable.strings]");
    LogCapture::expect("engine::FileUtils -> file not found [fr/Localizable.strings]");
    LogCapture::expect("engine::FileUtils -> file not found [localizable/fr/Localizable.strings]");
    LogCapture::expect("engine::FileUtils -> file not found [it/Localizable.strings]");
    LogCapture::expect("engine::FileUtils -> file not found [localizable/it/Localizable.strings]");
    LogCapture::expect("reloadLocaleTable() -> cannot parse: 'this line has no separator'");
    setDevice("de");
    // Neither place holds a French table, so the device language is next in line. getLanguage()
    // then names the language that was really loaded, not the one asked for.
    ls()->setLanguage("fr");
    EXPECT_EQ(ls()->getLanguage(), "de");
    EXPECT_EQ(text("LS_ATTENTION"), "Achtung");

    // The instance is kept this time, so the fallback has to ask for the device language again and
    // not reuse the "de" it started with. As "sv" is not shipped, the chain goes on to English.
    setDevice("sv");
    ls()->setLanguage("it");
    EXPECT_EQ(ls()->getLanguage(), "en");
    EXPECT_EQ(text("LS_ATTENTION"), "Attention");
}

TEST_F(LocalizationSystemTest, AResourcePackTableComesFirst) {
    LogCapture::expect("engine::FileUtils -> file not found [en/Localizable.strings]");
    LogCapture::expect("reloadLocaleTable() -> cannot parse: 'this line has no separator'");
    // Holds "de/Localizable.strings". The fixtures also have a packaged German table whose text is
    // plain "Achtung", so the "(Paket)" text proves which of the two was read.
    engine::FileUtils::getInstance()->setSearchPaths({kFixtures + "pack/"});
    ls()->setLanguage("de");
    EXPECT_EQ(ls()->getLanguage(), "de");
    EXPECT_EQ(text("LS_ATTENTION"), "Achtung (Paket)");
}

TEST_F(LocalizationSystemTest, ACodeOutsideTheShippedLanguagesNeverBecomesAPath) {
    LogCapture::expect("engine::FileUtils -> file not found [de/Localizable.strings]");
    LogCapture::expect("engine::FileUtils -> file not found [en/Localizable.strings]");
    LogCapture::expect("reloadLocaleTable() -> cannot parse: 'this line has no separator'");
    TempDir pack;
    // These tables lie where the codes below would lead if they were joined into a path: "xx"
    // names the first two and ".." the third. Reading one would turn LS_ATTENTION into "pack xx",
    // "xx" or "up".
    pack.write("xx/Localizable.strings", "\"LS_ATTENTION\" = \"pack xx\";\n\"LS_OK\" = \"x\";\n");
    pack.write("localizable/xx/Localizable.strings", "\"LS_ATTENTION\" = \"xx\";\n\"LS_OK\" = \"x\";\n");
    pack.write("localizable/../Localizable.strings", "\"LS_ATTENTION\" = \"up\";\n\"LS_OK\" = \"x\";\n");
    engine::FileUtils::getInstance()->setSearchPaths({pack.path()});
    setDevice("de");
    for (const char* code : {"xx", "..", "de/../xx"}) {
        SCOPED_TRACE(code);
        // Back to English before each code, so that the rejected code itself has to bring the
        // device's German back. Without this, the "de" left by the round before would pass even if
        // the call did nothing.
        ls()->setLanguage("en");
        ls()->setLanguage(code);
        EXPECT_EQ(ls()->getLanguage(), "de");
        EXPECT_EQ(text("LS_ATTENTION"), "Achtung");
    }
}

TEST_F(LocalizationSystemTest, SettingTheCurrentLanguageAgainDoesNotReload) {
    LogCapture::expect("engine::FileUtils -> file not found [en/Localizable.strings]");
    LogCapture::expect("reloadLocaleTable() -> cannot parse: 'this line has no separator'");
    LogCapture::expect("engine::FileUtils -> file not found [de/Localizable.strings]");
    TempDir pack;
    pack.write("localizable/de/Localizable.strings", "\"LS_ATTENTION\" = \"erste\";\n\"LS_OK\" = \"OK\";\n");
    engine::FileUtils::getInstance()->setSearchPaths({pack.path()});
    ls()->setLanguage("de");
    ASSERT_EQ(text("LS_ATTENTION"), "erste");
    // The file changes on disk while its language stays current, so any reload would show up as
    // "zweite".
    pack.write("localizable/de/Localizable.strings", "\"LS_ATTENTION\" = \"zweite\";\n\"LS_OK\" = \"OK\";\n");
    ls()->setLanguage("de");
    ls()->setLanguage("");
    EXPECT_EQ(text("LS_ATTENTION"), "erste");
}

// The chat's channel names are texts of the table: a new packaged table reloads them.
TEST_F(LocalizationSystemTest, ANewPackagedTableReloadsAnOpenChatView) {
    PackageLines::expectNoPackage();
    LogCapture::expect("reloadLocaleTable() -> cannot parse: 'this line has no separator'");
    PackageLines::expectNoChatResources();
    // Creates the instance before the view exists, so the first load cannot count as a reload of
    // the view.
    ls();
    ChatView* view = ChatView::create();
    // A reload builds the tabs anew: the tab taken before it has left the tab bar.
    ButtonToggle* tab = nullptr;
    // Keeps a reference to the tab, because a reload drops it from the tab bar and the pointer
    // must still be valid when reloaded() asks for its parent. The tab held before is released
    // first.
    auto takeTab = [&]() {
        if (tab) {
            tab->release();
        }
        tab = view->getTab(CHAT_CHANNEL_GLOBAL);
        ASSERT_NE(tab, nullptr);
        tab->retain();
    };
    // A tab that has lost its parent stays without one, so this goes on answering true until
    // takeTab() fetches a current tab. Hence the takeTab() after each expected reload.
    auto reloaded = [&]() { return tab->getParent() == nullptr; };
    takeTab();
    ls()->setLanguage("de");
    EXPECT_TRUE(reloaded());
    takeTab();
    ls()->setLanguage("de");
    EXPECT_FALSE(reloaded()) << "the same language changes nothing";
    // From here on German comes from the pack. English is still packaged, so switching to it
    // reloads the view as before.
    engine::FileUtils::getInstance()->setSearchPaths({kFixtures + "pack/"});
    ls()->setLanguage("en");
    EXPECT_TRUE(reloaded()) << "English reloaded it";
    takeTab();
    ls()->setLanguage("de");
    // The texts did change; only the view was left as it is. Both checks are needed to tell this
    // from a switch that did nothing.
    EXPECT_EQ(text("LS_ATTENTION"), "Achtung (Paket)");
    EXPECT_FALSE(reloaded()) << "the pack's German table does not";
    tab->release();
    // With the last tab reference released, clearing the pool destroys the view. A view that
    // something still held would show up in the next check.
    engine::AutoreleasePool::getInstance()->clear();
    EXPECT_EQ(ChatView::_instance, nullptr);
    // A packaged table is loaded once more with no chat view open, which the reload has to cope
    // with.
    ls()->setLanguage("en");
}

TEST_F(LocalizationSystemTest, WithoutAnEnglishTableEveryKeyComesBack) {
    LogCapture::expect("engine::FileUtils -> file not found [en/Localizable.strings]");
    LogCapture::expect("engine::FileUtils -> file not found [localizable/en/Localizable.strings]");
    LogCapture::expect("engine::FileUtils -> file not found [name_filter.txt]");
    LogCapture::expect("engine::FileUtils -> file not found [bad_filter.txt]");
    TempDir empty;
    // The root itself is replaced, since tables and filters would otherwise still be found in the
    // fixtures. It has to happen before the first ls().
    engine::FileUtils::getInstance()->setDefaultResourceRootPath(empty.path());
    LogCapture log;
    // English is the end of the fallback chain, so it is reported as the language even though its
    // table did not load.
    EXPECT_EQ(ls()->getLanguage(), "en");
    EXPECT_EQ(text("LS_ATTENTION"), "LS_ATTENTION");
    EXPECT_TRUE(log.contains("LocalizationSystem::reloadLocaleTable() -> file not found "
                             "[localizable/en/Localizable.strings]"));
    // No filter files: nothing is reserved or forbidden.
    EXPECT_TRUE(log.contains("LocalizationSystem::loadFilters() -> file not found [name_filter.txt]"));
    EXPECT_TRUE(log.contains("LocalizationSystem::loadFilters() -> file not found [bad_filter.txt]"));
    // With the fixtures' filters in place, both "admin" and "foobar" would be found.
    EXPECT_FALSE(ls()->containsReservedName("admin"));
    EXPECT_FALSE(ls()->containsBadWord("foobar"));
}

TEST_F(LocalizationSystemTest, ReservedNamesAreFoundInAnyLetterCase) {
    LogCapture::expect("engine::FileUtils -> file not found [en/Localizable.strings]");
    LogCapture::expect("reloadLocaleTable() -> cannot parse: 'this line has no separator'");
    // name_filter.txt: "admin", "Moderator", "СИСТЕМА" and a blank last line.
    struct Case {
        const char* name;
        bool reserved;
    } cases[] = {
        {"SuperAdmin1", true}, {"xMODERATORx", true}, {"moderator", true}, {"системаX", true},
        {"Captain", false},    {"", false},           {"adm in", false},
    };
    for (const Case& row : cases) {
        SCOPED_TRACE(row.name);
        // A reserved word counts anywhere inside the name, and the letter case is ignored outside
        // ASCII too: "системаX" matches the entry "СИСТЕМА". Spaces are not skipped, so "adm in"
        // passes. The blank last line must not become an entry, because an empty word is contained
        // in every name, "Captain" included.
        EXPECT_EQ(ls()->containsReservedName(row.name), row.reserved);
    }
}

TEST_F(LocalizationSystemTest, EachBadWordLineIsAPatternSoOneLineCoversSeveralWords) {
    LogCapture::expect("engine::FileUtils -> file not found [en/Localizable.strings]");
    LogCapture::expect("reloadLocaleTable() -> cannot parse: 'this line has no separator'");
    // bad_filter.txt: "f[o0]{2}bar|bad(word|name)", "^evil" and a blank last line.
    struct Case {
        const char* text;
        bool bad;
    } cases[] = {
        {"myfoobar", true}, {"F00BAR", true},   {"a badword here", true}, {"BadName", true},
        {"evilcat", true},  {"notevil", false}, {"fine name", false},     {"", false},
    };
    for (const Case& row : cases) {
        SCOPED_TRACE(row.text);
        // A pattern may match anywhere in the text unless it is anchored: "myfoobar" is caught,
        // while "^evil" takes "evilcat" but not "notevil". "F00BAR" needs both the [o0] class and
        // the ignored letter case. An empty pattern from the blank line would match "fine name" as
        // well.
        EXPECT_EQ(ls()->containsBadWord(row.text), row.bad);
    }
}

TEST_F(LocalizationSystemTest, APatternThatDoesNotCompileFindsNothingAndTheOthersStillApply) {
    LogCapture::expect("engine::FileUtils -> file not found [en/Localizable.strings]");
    LogCapture::expect("reloadLocaleTable() -> cannot parse: 'this line has no separator'");
    TempDir filters;
    // Windows line ends as well: the "\r" is not part of a pattern.
    filters.write("bad_filter.txt", "bad([\r\nworse\r\n");
    // Puts this filter file ahead of the one in the fixtures.
    engine::FileUtils::getInstance()->setSearchPaths({filters.path()});
    LogCapture log;
    // The text equals the broken pattern, so false also shows that there is no fallback to a plain
    // text comparison.
    EXPECT_FALSE(ls()->containsBadWord("bad(["));
    // Only the beginning is compared, up to the logged pattern. The closing bracket right after
    // "bad([" shows that no "\r" was kept.
    EXPECT_GE(log.indexOfPrefix("PlatformHelper::regexContains() -> bad pattern [bad([]"), 0);
    // "worse" with its "\r" kept would not match here.
    EXPECT_TRUE(ls()->containsBadWord("worse"));
    EXPECT_FALSE(ls()->containsBadWord("wors"));
}

TEST_F(LocalizationSystemTest, LanguageListNamesAndIndices) {
    LogCapture::expect("engine::FileUtils -> file not found [en/Localizable.strings]");
    LogCapture::expect("reloadLocaleTable() -> cannot parse: 'this line has no separator'");
    // This list has a different order from getLangCode() below: it starts with "ar", while index 0
    // there is "en" and "ar" is index 2. A position in one must not be used as an index into the
    // other.
    const std::vector<std::string>& codes = ls()->getLanguageCodes();
    ASSERT_EQ(codes.size(), 21u);
    EXPECT_EQ(codes.front(), "ar");
    EXPECT_EQ(codes.back(), "zh-Hant");
    EXPECT_EQ(LocalizationSystemImp::getSystemLanguagesAndDisplayNames().size(), 21u);

    EXPECT_EQ(ls()->getLanguageDisplayName("de"), "Deutsch");
    EXPECT_EQ(ls()->getLanguageDisplayName("ja"), "日本語");
    EXPECT_EQ(ls()->getLanguageDisplayName("zh-Hant"), "繁體中文");
    // A code that is not shipped has an empty display name, not the code itself.
    EXPECT_EQ(ls()->getLanguageDisplayName("sv"), "");

    // The valid indices run from 0 to 20. The last two rows step just past either end and must
    // give "UNKNOWN" without reading outside the list.
    struct Case {
        int index;
        const char* code;
    } cases[] = {{0, "en"},       {1, "ru"},       {2, "ar"},       {18, "vi"},
                 {19, "zh-Hans"}, {20, "zh-Hant"}, {21, "UNKNOWN"}, {-1, "UNKNOWN"}};
    for (const Case& row : cases) {
        SCOPED_TRACE(row.index);
        EXPECT_EQ(LocalizationSystem::getLangCode(row.index), row.code);
    }
}

TEST_F(LocalizationSystemTest, RestartChoosesTheDeviceLanguageAgain) {
    LogCapture::expect("engine::FileUtils -> file not found [en/Localizable.strings]");
    LogCapture::expect("reloadLocaleTable() -> cannot parse: 'this line has no separator'");
    LogCapture::expect("engine::FileUtils -> file not found [de/Localizable.strings]");
    // SetUp() destroyed the instance and nothing has asked for one since. A restart then returns
    // null and does not create one.
    EXPECT_EQ(LocalizationSystem::restart(), nullptr);
    ls()->setLanguage("de");
    ASSERT_EQ(ls()->getLanguage(), "de");
    // Replaces the live instance, so a pointer taken before this call must not be used afterwards.
    // The German chosen by hand is not carried over, and the device's English applies again.
    LocalizationSystem* fresh = LocalizationSystem::restart();
    ASSERT_NE(fresh, nullptr);
    EXPECT_EQ(LocalizationSystem::getInstance(), fresh);
    EXPECT_EQ(fresh->getLanguage(), "en");
    EXPECT_EQ(text("LS_ATTENTION"), "Attention");
}

TEST_F(LocalizationSystemTest, TheDeviceNamesChineseByItsSimplifiedScript) {
    setDevice("zh");
    // These static calls need no instance. A bare "zh" gets its script added, while a code such as
    // "pt" passes through as it is.
    EXPECT_EQ(LocalizationSystemImp::getSystemLanguage(), "zh-Hans");
    EXPECT_EQ(LocalizationSystemImp::getUserlanguage(), "zh-Hans");
    setDevice("pt");
    EXPECT_EQ(LocalizationSystemImp::getSystemLanguage(), "pt");
}

} // namespace
