/*
 * Exercises the Options singleton against an options.plist in a temporary folder that serves as
 * the writable path. The file is loaded when the instance is created and saved when a value
 * changes, so a test prepares the file and the clock before its first GetInstance(), and
 * destroyInstance() followed by GetInstance() plays the part of a restart. Results are checked on
 * both sides, in the values the instance returns and in the file read back from disk. Some options
 * are also pushed on to audio, chat, the running battle or the top screen. Those are shared by the
 * whole process, so the tests and TearDown() put them back.
 */
#include "foundation/Options.h"
#include "PackageLines.h"

#include "HudLayouts.h"
#include "LogCapture.h"
#include "RecordingChatLinks.h"
#include "TempDir.h"
#include "battle/scene/BattleScene.h"
#include "battle/view/GuiLayer.h"
#include "battle/view/GuiWeaponPad.h"
#include "community/ChatMessageCache.h"
#include "engine/AutoreleasePool.h"
#include "engine/Clock.h"
#include "engine/FileUtils.h"
#include "foundation/AudioManager.h"
#include "foundation/GameLogic.h"
#include "player/GamePlayer.h"
#include "ui/MenuSceneLayer.h"

#include <cstdio>
#include <gtest/gtest.h>
#include <regex>

namespace {

// Install time is stored as an int; this value still fits into 32 bits, so the casts in the tests
// lose nothing.
constexpr int64_t kNow = 1700000000;

class OptionsTest : public ::testing::Test {
protected:
    void SetUp() override {
        // The account may read options when it is first created: let it, before the
        // options under test are loaded from this test's folder.
        GamePlayer::getInstance()->getProfile().clear();
        Options::destroyInstance();
        // The path has to be in place before the next GetInstance(), which looks for options.plist
        // there.
        engine::FileUtils::getInstance()->setWritablePath(dir.path());
        setNow(kNow);
    }
    void TearDown() override {
        Options::destroyInstance();
        engine::Clock::setSource(nullptr);
        // The list is emptied before the pool is cleared, because the pool may hold the last
        // reference to the screens a test put into it.
        GameLogic::getInstance()->_sceneLayers.clear();
        engine::AutoreleasePool::getInstance()->clear();
    }

    // The clock source delivers microseconds: kNow becomes 1700000000000000, which needs the
    // 64-bit type. The time stands still until the next call.
    static void setNow(int64_t seconds) {
        engine::Clock::setSource([seconds] { return seconds * 1000000; });
    }

    // Writes past Options, straight to disk. An instance that is already loaded does not notice,
    // so destroy it first and fetch it again afterwards.
    void writeOptionsFile(const VariantMap& map) {
        ASSERT_TRUE(engine::FileUtils::getInstance()->writeValueMapToFile(map, dir.file("options.plist")));
    }

    // Reads the disk and not the instance, which shows whether a value was really saved.
    VariantMap readOptionsFile() {
        return engine::FileUtils::getInstance()->getValueMapFromFile(dir.file("options.plist"));
    }

    // The chart's layout, read from the test's folder.
    void useLagChartLayout() {
        // This moves the resource root away from its former place, so other layouts are no longer
        // found there either. Tests call it after announcing the missing resources they expect.
        engine::FileUtils::getInstance()->setDefaultResourceRootPath(dir.path());
        installHudLayouts(dir, {"ui_lag_chart"});
    }

    TempDir dir;
};

struct DefaultCase {
    // Refers to the static key in Options, which lives as long as the program; a temporary string
    // must not be bound here.
    const std::string& key;
    Variant value;
};

TEST_F(OptionsTest, FirstRunWritesTheDefaultsAndTheInstallTime) {
    Options* options = Options::GetInstance();
    ASSERT_TRUE(dir.exists("options.plist"));
    VariantMap stored = readOptionsFile();

    // The current slot is the row to watch: its default is -1, while an absent key would read as
    // 0, so leaving the default out would change its meaning.
    const DefaultCase cases[] = {
        {Options::STORE_ADVANCED_WATER, Variant(true)},
        {Options::STORE_ANIM_NORMAL_WATER, Variant(false)},
        {Options::STORE_RENDER_COLLISION, Variant(false)},
        {Options::STORE_RENDER_LINES, Variant(false)},
        {Options::STORE_GOD_MODE, Variant(false)},
        {Options::STORE_NUKE_ENABLED, Variant(false)},
        {Options::STORE_MUSIC, Variant(true)},
        {Options::STORE_SOUND, Variant(true)},
        {Options::STORE_VOICE, Variant(true)},
        {Options::STORE_SHOW_TRANSLATE, Variant(true)},
        {Options::STORE_CHAT_FONT_SIZE, Variant(1)},
        {Options::STORE_CHAT_NOTIFY, Variant(true)},
        {Options::STORE_CHAT_DISABLE_NOTIFY_CLAN, Variant(false)},
        {Options::STORE_CLAN_NOTIFICATIONS, Variant(true)},
        {Options::STORE_SCREEN_SHAKING, Variant(true)},
        {Options::STORE_AUTO_EVADE, Variant(true)},
        {Options::STORE_MANUAL_GUN_MODE, Variant(false)},
        {Options::STORE_MANUAL_AAW_MODE, Variant(false)},
        {Options::STORE_TRANSPARENT_AT_EDGES, Variant(false)},
        {Options::STORE_DISABLE_SIMPLE_MOVE, Variant(false)},
        {Options::STORE_RESOURCES_VERSION, Variant(0)},
        {Options::STORE_INSTALL_TIME, Variant(static_cast<int>(kNow))},
        {Options::STORE_PAYMENTS_COUNT, Variant(0)},
        {Options::STORE_SOCIAL_NICKNAME, Variant("")},
        {Options::STORE_CURR_TIME, Variant(0)},
        {Options::STORE_CURR_SLOT, Variant(-1)},
        {Options::STORE_CURR_MENU, Variant(0)},
        {Options::STORE_PUBLISHER, Variant("")},
        {Options::STORE_SERVER_ID, Variant("")},
        {Options::STORE_SERVER_URL_INDEX, Variant(0)},
        {Options::STORE_BATTLE_INVITES, Variant(true)},
    };
    for (const auto& row : cases) {
        SCOPED_TRACE(row.key);
        // Asserted first because at() throws on a missing key, which would end the test without
        // naming the row's key as clearly.
        ASSERT_EQ(stored.count(row.key), 1u);
        EXPECT_EQ(stored.at(row.key), row.value);
        EXPECT_EQ(options->GetOption(row.key), row.value);
    }
    // Keys without a default stay absent until first set.
    for (const auto* key : {&Options::STORE_LAG_CHART, &Options::STORE_LANGUAGE, &Options::STORE_CHAT_CHANNEL,
                            &Options::STORE_UPDATE_URL_INDEX, &Options::STORE_DISABLE_DOUBLE_TOUCH}) {
        EXPECT_EQ(stored.count(*key), 0u) << *key;
    }
    // The data packs' build numbers read 0 until a pack is installed: its first update
    // fetches it whole. Their stored names are those an installed game already keeps.
    const std::pair<const std::string*, const char*> packKeys[] = {
        {&Options::KEY_DATA_DBASE_LOCAL_VERSION, "DATA_DBASE_LOCAL_VERSION"},
        {&Options::KEY_DATA_ONLINE_MAP_LOCAL_VERSION, "DATA_ONLINE_MAP_LOCAL_VERSION"},
        {&Options::KEY_DATA_LOCALIZABLE_LOCAL_VERSION, "DATA_LOCALIZABLE_LOCAL_VERSION"},
    };
    for (const auto& [key, name] : packKeys) {
        // Compared with literal names on purpose: comparing the constants with themselves would
        // not notice a renamed key, and a renamed key reads as 0 in a game that already has packs.
        EXPECT_EQ(*key, name);
        EXPECT_EQ(stored.count(*key), 0u) << name;
        EXPECT_EQ(options->GetOption(*key).asInt(), 0) << name;
    }
    // Debug settings live under their own stored names.
    EXPECT_EQ(Options::STORE_LAG_CHART, "DEBUG_STORE_LAG_CHART");
    EXPECT_EQ(Options::STORE_GOD_MODE, "DEBUG_STORE_GOD_MODE");
}

TEST_F(OptionsTest, ASecondRunKeepsTheInstallTime) {
    Options::GetInstance();
    Options::destroyInstance();
    // If the second run wrote the install time again, it would read 1700000500.
    setNow(kNow + 500);
    EXPECT_EQ(Options::GetInstance()->GetOption(Options::STORE_INSTALL_TIME).asInt(), static_cast<int>(kNow));
}

TEST_F(OptionsTest, OlderFilesAreUpgradedInMemory) {
    struct UpgradeCase {
        const char* what;
        VariantMap file;
        // As in DefaultCase, this refers to a static key of Options.
        const std::string& key;
        Variant expected;
    };
    // A file with nothing but an install time stands for an older one: it exists, so this is not a
    // first run, but it lacks the options added later.
    const VariantMap base{{Options::STORE_INSTALL_TIME, Variant(100)}};
    // Works on a copy of base, so no row's extra key leaks into another row.
    auto with = [&base](const std::string& key, const Variant& value) {
        VariantMap map = base;
        map[key] = value;
        return map;
    };
    const UpgradeCase cases[] = {
        {"voice added on", base, Options::STORE_VOICE, Variant(true)},
        {"translation added on", base, Options::STORE_SHOW_TRANSLATE, Variant(true)},
        {"chat font medium", base, Options::STORE_CHAT_FONT_SIZE, Variant(1)},
        {"fleet notices on", base, Options::STORE_CLAN_NOTIFICATIONS, Variant(true)},
        {"screen shaking on", base, Options::STORE_SCREEN_SHAKING, Variant(true)},
        {"auto evade on", base, Options::STORE_AUTO_EVADE, Variant(true)},
        {"battle invites on", base, Options::STORE_BATTLE_INVITES, Variant(true)},
        {"a stored voice off stays off", with(Options::STORE_VOICE, Variant(false)), Options::STORE_VOICE,
         Variant(false)},
        {"double touch off moves nothing", with(Options::STORE_DISABLE_DOUBLE_TOUCH, Variant(false)),
         Options::STORE_DISABLE_SIMPLE_MOVE, Variant()},
        {"double touch on disables simple move", with(Options::STORE_DISABLE_DOUBLE_TOUCH, Variant(true)),
         Options::STORE_DISABLE_SIMPLE_MOVE, Variant(true)},
    };
    for (const auto& row : cases) {
        SCOPED_TRACE(row.what);
        Options::destroyInstance();
        // Written between destroying the old instance and creating the new one, so that the load
        // below sees exactly this row's file.
        writeOptionsFile(row.file);
        Options* options = Options::GetInstance();
        EXPECT_EQ(options->GetOption(row.key), row.expected);
        // Upgrades are not written until the next change.
        EXPECT_EQ(readOptionsFile().count(Options::STORE_VOICE), row.file.count(Options::STORE_VOICE));
    }
    // A stored simple-move setting wins over the older double-touch one.
    Options::destroyInstance();
    VariantMap both = with(Options::STORE_DISABLE_DOUBLE_TOUCH, Variant(true));
    both[Options::STORE_DISABLE_SIMPLE_MOVE] = Variant(false);
    writeOptionsFile(both);
    EXPECT_FALSE(Options::GetInstance()->GetOptionBool(Options::STORE_DISABLE_SIMPLE_MOVE));
}

TEST_F(OptionsTest, LoadingLogsThePathEveryOptionAndTheEnd) {
    writeOptionsFile({{Options::STORE_INSTALL_TIME, Variant(100)}, {Options::STORE_LANGUAGE, Variant("de")}});
    LogCapture log;
    Options::GetInstance();
    const int start = log.indexOf("loading options path [" + dir.file("options.plist") + "]");
    const int language = log.indexOf("option [STORE_LANGUAGE] value [de]");
    const int done = log.indexOf("loading options done");
    ASSERT_GE(start, 0);
    // Comparing positions checks the order and the presence together: a line that was not found
    // has a negative index and fails here too.
    EXPECT_GT(language, start);
    EXPECT_GT(done, language);
}

TEST_F(OptionsTest, AnUnchangedValueWritesNothingAndHasNoSideEffect) {
    Options* options = Options::GetInstance();
    // These two have no default, so they are given a value first; the same calls further down are
    // then repeats.
    options->SetOption(Options::STORE_LANGUAGE, "fr");
    options->SetOption(Options::STORE_HISTORY_SET_HEALTH, 0.5f);
    // With the file gone, any write, even of identical content, would bring it back and be seen.
    std::remove(dir.file("options.plist").c_str());
    // Switched off behind the back of Options, whose stored value is still true. If setting true
    // again were passed on, the music would come back on.
    AudioManager::getInstance()->setMusicEnabled(false);

    options->SetOption(Options::STORE_MUSIC, true);
    options->SetOption(Options::STORE_CURR_SLOT, -1);
    // Set as a literal before and as a std::string now: the comparison goes by the text, not by
    // the argument's type.
    options->SetOption(Options::STORE_LANGUAGE, std::string("fr"));
    options->SetOption(Options::STORE_HISTORY_SET_HEALTH, 0.5f);
    // A missing key reads as false, so setting false changes nothing either.
    options->SetOption(Options::STORE_FREE_CAMERA, false);

    EXPECT_FALSE(dir.exists("options.plist"));
    EXPECT_FALSE(AudioManager::getInstance()->isMusicEnabled());
    // The audio manager is shared with other tests, so the switch is put back.
    AudioManager::getInstance()->setMusicEnabled(true);
}

TEST_F(OptionsTest, AChangedValueIsSavedAtOnce) {
    Options* options = Options::GetInstance();
    options->SetOption(Options::STORE_CURR_MENU, 12);
    // A string literal converts to bool more readily than to std::string, so without a fitting
    // overload this would store true. Reading "eu1" back guards against that.
    options->SetOption(Options::STORE_SERVER_ID, "eu1");
    options->SetOption(Options::STORE_HISTORY_SET_OXYGEN, 0.25f);
    options->SetOption(Options::STORE_REPLAY_CACHE_SIZE, Variant(40));
    // Nothing is closed or flushed in between: each SetOption() must have saved before it
    // returned.
    VariantMap stored = readOptionsFile();
    EXPECT_EQ(stored[Options::STORE_CURR_MENU].asInt(), 12);
    EXPECT_EQ(stored[Options::STORE_SERVER_ID].asString(), "eu1");
    EXPECT_FLOAT_EQ(stored[Options::STORE_HISTORY_SET_OXYGEN].asFloat(), 0.25f);
    EXPECT_EQ(stored[Options::STORE_REPLAY_CACHE_SIZE].asInt(), 40);
}

TEST_F(OptionsTest, SetOptionsStoresEveryPairWithOneWrite) {
    Options* options = Options::GetInstance();
    // Both values differ from their defaults of 0, so neither pair can pass by having been left
    // alone.
    options->SetOptions({{Options::STORE_CURR_TIME, Variant(123)}, {Options::STORE_CURR_MENU, Variant(8)}});
    VariantMap stored = readOptionsFile();
    EXPECT_EQ(stored[Options::STORE_CURR_TIME].asInt(), 123);
    EXPECT_EQ(stored[Options::STORE_CURR_MENU].asInt(), 8);
}

TEST_F(OptionsTest, AudioSwitchesReachTheAudioManager) {
    Options* options = Options::GetInstance();
    AudioManager* audio = AudioManager::getInstance();
    // All three are on by default, so false is a real change; setting an equal value would not be
    // passed on. Turning them on again below tests the other direction and also restores the
    // shared audio manager.
    options->SetOption(Options::STORE_MUSIC, false);
    options->SetOption(Options::STORE_SOUND, false);
    options->SetOption(Options::STORE_VOICE, false);
    EXPECT_FALSE(audio->isMusicEnabled());
    EXPECT_FALSE(audio->isEffectsEnabled());
    EXPECT_FALSE(audio->isVoiceEnabled());
    options->SetOption(Options::STORE_MUSIC, true);
    options->SetOption(Options::STORE_SOUND, true);
    options->SetOption(Options::STORE_VOICE, true);
    EXPECT_TRUE(audio->isMusicEnabled());
    EXPECT_TRUE(audio->isEffectsEnabled());
    EXPECT_TRUE(audio->isVoiceEnabled());
}

TEST_F(OptionsTest, ChatAndFleetSwitchesReachTheirServices) {
    Options* options = Options::GetInstance();
    RecordingChatLinks chat;
    // The panel is made available before the links are installed, so the option finds a panel to
    // reload.
    chat.hasPanel = true;
    chat.install();
    LogCapture log;
    options->SetOption(Options::STORE_SHOW_TRANSLATE, false);
    options->SetOption(Options::STORE_CLAN_NOTIFICATIONS, false);
    // Exactly one reload: the translation switch causes it, and the fleet notifications switch
    // must not add another.
    EXPECT_EQ(chat.panel.reloads, 1) << "the chat panel shows translations again or not";
    EXPECT_TRUE(log.contains("enableClanNotifications() -> enable[0]"));
    // Other booleans have no side effect.
    log.clear();
    options->SetOption(Options::STORE_CHAT_NOTIFY, false);
    EXPECT_EQ(chat.panel.reloads, 1);
    EXPECT_FALSE(log.contains("enableClanNotifications() -> enable[0]"));
    ChatMessageCache::destroyInstance();
}

TEST_F(OptionsTest, BattleSwitchesReachTheRunningBattle) {
    PackageLines::expectNoBattleResources();
    useLagChartLayout();
    Options* options = Options::GetInstance();
    // Without a battle nothing breaks.
    options->SetOption(Options::STORE_AUTO_EVADE, false);
    options->SetOption(Options::STORE_MANUAL_GUN_MODE, true);

    BattleScene* battle = BattleScene::create(std::string(), VariantMap(), false, true);
    ASSERT_NE(battle, nullptr);
    // Holds the battle until the release at the end, so its lifetime does not depend on the
    // autorelease pool.
    battle->retain();
    GuiLayer* hud = battle->guiLayer;
    ASSERT_NE(hud, nullptr);
    GuiWeaponPad* pad = GuiWeaponPad::create(battle);
    options->SetOption(Options::STORE_AUTO_EVADE, true);
    EXPECT_TRUE(battle->autoEvade);
    options->SetOption(Options::STORE_AUTO_EVADE, false);
    EXPECT_FALSE(battle->autoEvade);

    // A HUD without a weapon pad is left alone.
    options->SetOption(Options::STORE_MANUAL_AAW_MODE, true);
    hud->weaponPad = pad;
    // Each of these three calls changes the stored value, gun mode from true to false to true and
    // anti-air from true to false, so each one is passed on to the pad.
    options->SetOption(Options::STORE_MANUAL_GUN_MODE, false);
    options->SetOption(Options::STORE_MANUAL_AAW_MODE, false);
    options->SetOption(Options::STORE_MANUAL_GUN_MODE, true);
    // A pad without a ship has no gun or anti-air button to take the switches; the
    // buttons' side of the round trip is the weapon pad's own test.
    EXPECT_FALSE(pad->isManualPrimaryGunMode());
    EXPECT_FALSE(pad->isManualAAWMode());

    options->SetOption(Options::STORE_LAG_CHART, true);
    EXPECT_TRUE(hud->hasLagChart());

    battle->release();
    // Once the test's own reference is released, clearing the pool must end the battle. One that
    // stayed alive would receive the switches of later tests.
    engine::AutoreleasePool::getInstance()->clear();
    EXPECT_EQ(BattleScene::_instance, nullptr);
}

TEST_F(OptionsTest, LagChartOutsideBattlesGoesToTheTopScreen) {
    PackageLines::expectNoModeScreenResources();
    PackageLines::expectNoShipyardResources();
    Options* options = Options::GetInstance();
    // No battle and no screen: nothing happens.
    options->SetOption(Options::STORE_LAG_CHART, true);
    options->SetOption(Options::STORE_LAG_CHART, false);

    PackageLines::expectNoScreenResources();
    PackageLines::expectNoPackage(); // the screens' texts
    useLagChartLayout();
    MenuSceneLayer* lower = MenuSceneLayer::create(3);
    MenuSceneLayer* top = MenuSceneLayer::create(8);
    // The last entry is the top screen. With no battle running, the chart goes to that one and the
    // screens below it stay as they are.
    GameLogic::getInstance()->_sceneLayers = {lower, top};
    options->SetOption(Options::STORE_LAG_CHART, true);
    EXPECT_TRUE(top->hasLagChart());
    EXPECT_FALSE(lower->hasLagChart());
}

TEST_F(OptionsTest, ReadMarksHaveOneKeyPerChannelLanguageAndFleet) {
    VariantMap& profile = GamePlayer::getInstance()->getProfile();
    // Channel 1 appends the chat language to its key, "_ru". Channel 2 appends the player's ID
    // followed directly by the fleet's, so 123 and 45 give "_12345". The remaining channels tested
    // use just their number.
    profile["ID"] = Variant(123);
    profile["ChatLang"] = Variant("ru");
    profile["Clan"] = Variant(VariantMap{{"ID", Variant(45)}});
    Options* options = Options::GetInstance();

    const std::pair<int, const char*> cases[] = {
        {0, "STORE_LAST_MSGID_0"}, {1, "STORE_LAST_MSGID_1_ru"}, {2, "STORE_LAST_MSGID_2_12345"},
        {3, "STORE_LAST_MSGID_3"}, {4, "STORE_LAST_MSGID_4"},
    };
    for (const auto& row : cases) {
        EXPECT_EQ(options->getLastMsgIDKey(row.first), row.second) << "channel " << row.first;
    }

    options->setLastReadMsgID(2, 77);
    EXPECT_EQ(options->getLastReadMsgID(2), 77);
    EXPECT_EQ(readOptionsFile()["STORE_LAST_MSGID_2_12345"].asInt(), 77);
    // Another fleet has its own mark.
    profile["Clan"] = Variant(VariantMap{{"ID", Variant(46)}});
    // The key now ends in "12346", under which nothing was stored, so the mark reads 0.
    EXPECT_EQ(options->getLastReadMsgID(2), 0);
    // Back to the first fleet, whose mark is 77. With fleet 46 still set, the 0 after the reset
    // would prove nothing.
    profile["Clan"] = Variant(VariantMap{{"ID", Variant(45)}});

    // The reset is in memory only.
    options->resetLastReadMsgIDs();
    EXPECT_EQ(options->getLastReadMsgID(2), 0);
    // The saved mark survives, so loading this file again would bring the 77 back.
    EXPECT_EQ(readOptionsFile()["STORE_LAST_MSGID_2_12345"].asInt(), 77);
}

TEST_F(OptionsTest, DaysSinceInstallCountWholeDays) {
    // The install time is taken here, at kNow, before the loop moves the clock on.
    Options* options = Options::GetInstance();
    // Started days do not count: 86399 s is still day 0, 86400 s is day 1, and one second short of
    // ten days gives 9.
    const std::pair<int64_t, int> cases[] = {{0, 0}, {86399, 0}, {86400, 1}, {10 * 86400 - 1, 9}};
    for (const auto& row : cases) {
        setNow(kNow + row.first);
        EXPECT_EQ(options->getNumDaysSinceInstall(), row.second) << row.first << " s after install";
    }
}

TEST_F(OptionsTest, ABrokenFileGivesTheDefaultsAndIsKeptBeside) {
    // A pattern is needed because the temporary folder's name differs from run to run.
    LogCapture::expect(std::regex(
        R"re(engine::FileUtils::getValueMapFromFile\(\) \-> bad property list \S*kvr-test-\w+/options\.plist\])re"));
    // Ends in the middle of a tag, like a file whose writing was interrupted, so it cannot be
    // parsed as a property list.
    const std::string broken = "<?xml version=\"1.0\"?><plist><dict><key>STORE_MUSIC</key><fal";
    dir.write("options.plist", broken);
    LogCapture log;
    Options* options = Options::GetInstance();
    EXPECT_TRUE(options->GetOptionBool(Options::STORE_MUSIC));
    // The former install time is lost with the unreadable file, so the count of days starts again
    // from the current time.
    EXPECT_EQ(options->GetOption(Options::STORE_INSTALL_TIME).asInt(), static_cast<int>(kNow));
    EXPECT_EQ(dir.read("options.plist.broken"), broken);
    // options.plist itself has been written anew. The -1 proves it, since a missing key would read
    // as 0.
    EXPECT_EQ(readOptionsFile()[Options::STORE_CURR_SLOT].asInt(), -1);
    EXPECT_TRUE(log.contains("Options::LoadOptions() -> unreadable options file, defaults used [" +
                             dir.file("options.plist") + "] kept [" + dir.file("options.plist.broken") + "]"));
}

TEST_F(OptionsTest, AnEmptyFileIsAFirstRun) {
    LogCapture::expect(std::regex(
        R"re(engine::FileUtils::getValueMapFromFile\(\) \-> bad property list \S*kvr-test-\w+/options\.plist\])re"));
    // An empty file fails to parse as well, hence the same log line as for a broken one. There is
    // no content worth keeping, though, so no ".broken" copy is made.
    dir.write("options.plist", "");
    Options* options = Options::GetInstance();
    EXPECT_EQ(options->GetOption(Options::STORE_CURR_SLOT).asInt(), -1);
    EXPECT_FALSE(dir.exists("options.plist.broken"));
}

TEST_F(OptionsTest, NoTemporaryFileIsLeftBehind) {
    Options* options = Options::GetInstance();
    options->SetOption(Options::STORE_CURR_MENU, 3);
    // Two saves have happened by now, the defaults of the first run and the change from 0 to 3,
    // and neither may leave this file beside the real one.
    EXPECT_FALSE(dir.exists("options.plist.tmp"));
}

} // namespace
