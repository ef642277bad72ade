/*
 * Checks how the player's account is cached on disk, how a server profile is merged into it, and
 * how changes to it reach level-up events, open screens, the chat store and the rating
 * leaderboard. The tests write into the profile map directly or through addCaptain, call the
 * method in question and read the result from getters, captured log lines or the raw cache bytes.
 * The account is a singleton: destroying it and calling player() again plays a restart, which
 * reads the cache anew. A save is encoded at once but written by a separate writer, so the file
 * may only be looked at after a flush. Which captain is active decides whether screens and chat
 * hear of a change.
 */
#include "player/GamePlayer.h"

#include "ClanInventoryLayout.h"
#include "EquipmentScreenLayout.h"
#include "LogCapture.h"
#include "PackageLines.h"
#include "PlayerFixture.h"
#include "RecordingGameService.h"
#include "community/ChatChannel.h"
#include "community/ChatMessageCache.h"
#include "community/ChatView.h"
#include "engine/Clock.h"
#include "engine/FileUtils.h"
#include "engine/Label.h"
#include "fleets/MenuClanInventory.h"
#include "foundation/DataStream.h"
#include "foundation/Helper.h"
#include "foundation/Options.h"
#include "foundation/PlatformHelper.h"
#include "screens/fleet_development/MenuEquipment.h"
#include "screens/fleet_development/MenuResearch.h"
#include "screens/fleet_development/MenuShopShip.h"
#include "server/GameServer.h"
#include "server/SocialClient.h"
#include "server/SocialManager.h"
#include "ui/ButtonSimple.h"
#include "ui/PsdScene.h"

#include <gtest/gtest.h>
#include <regex>

#include <fstream>
#include <functional>
#include <iterator>
#include <string>
#include <utility>
#include <vector>

namespace {

// The fixture's time under a short name. Harbour times can be compared with it exactly, with no
// allowance for a running clock.
constexpr int64_t kNow = kPlayerTestNow;

class GamePlayerTest : public PlayerFixture {
protected:
    // The whole cache file as a string, or an empty string if it cannot be opened. The flush comes
    // first because a save that returned may not be on disk yet. Binary mode keeps the bytes
    // untranslated, which the exact comparisons below depend on.
    static std::string cacheBytes() {
        player()->flushProfile();
        std::ifstream in(GamePlayer::getCacheFilePath(), std::ios::binary);
        return std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
    }

    // Replaces the cache file. The stream closes when the function returns, so the bytes are
    // complete before an account is created to read them.
    static void writeCache(const std::string& bytes) {
        std::ofstream out(GamePlayer::getCacheFilePath(), std::ios::binary);
        out << bytes;
    }

    // A captain in `slot` with the default harbour.
    static VariantMap& addCaptain(VariantMap& profile, int slot, int level, int id) {
        // Level and id are written over the defaults, and the captain is stored under its slot
        // number as text.
        VariantMap captain = GamePlayer::createCaptainImp(slot);
        captain["Level"] = level;
        captain["ID"] = id;
        // Looking up "Caps" creates it if it is missing, but not as a map. An existing map is
        // kept, so that repeated calls add captains side by side.
        if (profile["Caps"].getType() != Variant::Type::MAP) {
            profile["Caps"] = VariantMap();
        }
        profile["Caps"].asValueMap()[std::to_string(slot)] = captain;
        // Storing made a copy, so the reference is taken from the profile and not from the local
        // captain. Tests change the stored captain through it; it ends with the profile or when
        // the entry is removed.
        return profile["Caps"].asValueMap()[std::to_string(slot)].asValueMap();
    }
};

// ---- The cache file.

TEST_F(GamePlayerTest, WithoutACacheFileTheProfileIsEmptyAndOnlyTheConstructorLogs) {
    // The capture has to exist before the first call of player(), because that call constructs the
    // account and the constructor writes the line looked for.
    LogCapture log;
    GamePlayer* account = player();
    EXPECT_TRUE(log.contains("GamePlayer() -> loading local profile..."));
    EXPECT_FALSE(log.contains("loadProfile() -> loading saved profile"));
    EXPECT_EQ(account->getSlot(), -1);
    EXPECT_FALSE(account->hasCaptains());
    // The active slot is mirrored in the stored options, where -1 stands for no nation as well.
    EXPECT_EQ(Options::GetInstance()->GetOption(Options::STORE_CURR_SLOT).asInt(), -1);
}

TEST_F(GamePlayerTest, TheCacheRoundTripsTheProfileWithoutThePasswordInClear) {
    VariantMap& profile = player()->getProfile();
    profile["ID"] = 41;
    profile["Name"] = "p1234";
    profile["TerminalID"] = "term-1";
    profile["Password"] = "s3cret-pass";
    addCaptain(profile, 2, 5, 900);
    ASSERT_TRUE(player()->saveProfile());

    const std::string bytes = cacheBytes();
    ASSERT_GE(bytes.size(), 4u);
    // The length is passed because the text contains zero bytes; built from the literal alone, the
    // string would end after its first byte.
    EXPECT_EQ(bytes.substr(0, 4), std::string("\x01\x00\x00\x00", 4)) << "version 1, little-endian";
    EXPECT_EQ(bytes.find("s3cret-pass"), std::string::npos);
    EXPECT_NE(bytes.find("term-1"), std::string::npos) << "only the password is sealed";

    // Plays a restart. The profile reference taken above belongs to the old account and must not
    // be used from here on.
    GamePlayer::destroyInstance();
    LogCapture log;
    GamePlayer* account = player();
    EXPECT_TRUE(log.contains("loadProfile() -> loading saved profile"));
    EXPECT_EQ(account->getPlayerID(), 41);
    EXPECT_EQ(account->getName(), "p1234");
    EXPECT_EQ(account->getTerminalID(), "term-1");
    EXPECT_EQ(account->getLevel(2), 5);
    EXPECT_EQ(account->getCharID(2), 900);
    // Without the device's protected store the password cannot come back from the file.
    EXPECT_EQ(account->getPassword(), "");
    EXPECT_EQ(account->getSlot(), -1) << "no nation is active after reading the cache";
}

TEST_F(GamePlayerTest, ACacheOfAnotherVersionOrDamagedGivesAnEmptyProfileAndALogLine) {
    struct Case {
        const char* name;
        std::string bytes;
        const char* line;
    };
    // Each case breaks the file at another point: the version, the length, the map, the end and
    // the type of one value. Two bytes cannot hold a version, which is then reported as 0. A case
    // without a line of its own expects the "wrong shape" message, which needs the path and is put
    // together in the loop.
    const Case cases[] = {
        {"version 2", std::string("\x02\x00\x00\x00", 4) + std::string("\x09\x00\x00\x00\x00", 5),
         "loadProfile() -> invalid profile version (required:1 got:2)"},
        {"too short for a version", std::string("\x01\x00", 2),
         "loadProfile() -> invalid profile version (required:1 got:0)"},
        // Version 1, then a map tag (9) announcing 5 entries that are not there.
        {"truncated map", std::string("\x01\x00\x00\x00", 4) + std::string("\x09\x05\x00\x00\x00", 5),
         "loadProfile() -> error reading binary profile"},
        // An empty map followed by bytes that belong to nothing.
        {"bytes after the map", std::string("\x01\x00\x00\x00", 4) + std::string("\x00\x00\x00\x00\x07", 5), nullptr},
        // One entry, "Caps" = 7: the captains of the account are not in a map.
        {"captains not a map",
         std::string("\x01\x00\x00\x00\x01\x00\x00\x00\x04\x00", 10) + "Caps" + std::string("\x02\x07\x00\x00\x00", 5),
         nullptr},
    };
    const std::string path = GamePlayer::getCacheFilePath();
    const std::string aside = path + ".broken";
    for (const Case& c : cases) {
        // The old account goes before the bytes are written. Its save from the end of the previous
        // case could otherwise land on top of them, and player() would return the same account
        // without reading anything.
        GamePlayer::destroyInstance();
        writeCache(c.bytes);
        LogCapture log;
        GamePlayer* account = player();
        const std::string line =
            c.line ? c.line : "GamePlayer::loadProfile() -> cache of the wrong shape [" + path + "]";
        const int reported = log.indexOf(line);
        // This check also guards the next one. A missing line would be reported as -1, and -1 + 1
        // would then accept the other message in first place.
        EXPECT_GE(reported, 0) << c.name;
        // The message about keeping the file must directly follow the reason for it.
        EXPECT_EQ(log.indexOf("GamePlayer::loadProfile() -> damaged cache kept aside [" + aside + "]"), reported + 1)
            << c.name;
        // A damaged cache is not taken in part: the id, the captains and the products are all
        // empty, even where the version was right.
        EXPECT_EQ(account->getPlayerID(), 0) << c.name;
        EXPECT_FALSE(account->hasCaptains()) << c.name;
        EXPECT_TRUE(Helper::getMapVector(account->getProfile(), "Products").empty()) << c.name;
        // The damaged bytes stay for a look; the next save writes a new cache beside them.
        EXPECT_FALSE(std::filesystem::exists(path)) << c.name;
        // The copy kept aside must hold exactly the bytes that were written. Each case reuses the
        // same path, so the comparison also shows that a newer damaged file replaces the one
        // before.
        std::ifstream kept(aside, std::ios::binary);
        EXPECT_EQ(std::string(std::istreambuf_iterator<char>(kept), std::istreambuf_iterator<char>()), c.bytes)
            << c.name;
        ASSERT_TRUE(account->saveProfile());
        kept.close();
        // A new stream reads the file again from its start, to show that the save left it alone.
        std::ifstream still(aside, std::ios::binary);
        EXPECT_EQ(std::string(std::istreambuf_iterator<char>(still), std::istreambuf_iterator<char>()), c.bytes)
            << c.name;
    }
}

TEST_F(GamePlayerTest, AProfileWithATextTooLongForTheCacheKeepsTheOldCache) {
    LogCapture::expect("saveProfile() -> error saving profile into binary");
    player()->getProfile()["TerminalID"] = "term-1";
    ASSERT_TRUE(player()->saveProfile());
    const std::string before = cacheBytes();
    // 70000 characters are more than the encoder accepts for one text. The encoding fails before
    // anything is handed to the writer, so saveProfile itself can report it, unlike a failed
    // write.
    player()->getProfile()["TerminalID"] = std::string(70000, 't');
    LogCapture log;
    EXPECT_FALSE(player()->saveProfile());
    // The lines are compared as a whole: the failure is logged once, with no second message from
    // the writer.
    EXPECT_EQ(log.lines(), std::vector<std::string>{"saveProfile() -> error saving profile into binary"});
    EXPECT_EQ(cacheBytes(), before) << "nothing is written cut";

    // The overlong text exists only in memory, so a restart brings back the last id that was
    // saved.
    GamePlayer::destroyInstance();
    EXPECT_EQ(player()->getTerminalID(), "term-1");
}

TEST_F(GamePlayerTest, AFailedWriteKeepsTheOldCache) {
    // The folder in front of the file name is left open in both patterns, but it may not contain a
    // space.
    LogCapture::expect(
        std::regex(R"(engine::FileUtils::writeToFile\(\) \-> cannot open \[[^ ]*/player_local_default\.bin\.tmp\])"));
    LogCapture::expect(
        std::regex(R"(saveProfile\(\) \-> error writing profile file \[[^ ]*/player_local_default\.bin\])"));
    player()->getProfile()["ID"] = 7;
    ASSERT_TRUE(player()->saveProfile());
    const std::string before = cacheBytes();
    // A folder where the temporary file should go makes the write fail.
    std::filesystem::create_directories(GamePlayer::getCacheFilePath() + ".tmp");
    player()->getProfile()["ID"] = 8;
    LogCapture log;
    // The result covers the encoding only. That the disk refused the data is known after the
    // flush, which is why the two calls disagree here.
    EXPECT_TRUE(player()->saveProfile()) << "encoded and handed to the writer";
    EXPECT_FALSE(player()->flushProfile());
    // The file helper reports the open that failed, then the account reports the save. Both name
    // the full path, the first with the temporary ending.
    EXPECT_EQ(log.lines(),
              (std::vector<std::string>{
                  "engine::FileUtils::writeToFile() -> cannot open [" + GamePlayer::getCacheFilePath() + ".tmp]",
                  "saveProfile() -> error writing profile file [" + GamePlayer::getCacheFilePath() + "]",
              }));
    // The data goes to the temporary file first, so failing there never touches the cache, which
    // still holds ID 7.
    EXPECT_EQ(cacheBytes(), before);
}

// The cache is what the encoder has always written: a sealed copy of the profile
// encoded whole. The save now seals while it writes, without the copy.
TEST_F(GamePlayerTest, TheCacheHoldsTheBytesOfASealedCopyEncodedWhole) {
    // The profile mixes numbers, texts, a fraction, a list of different types and two nested
    // captains, so that the comparison covers more than flat texts.
    VariantMap& profile = player()->getProfile();
    profile["ID"] = 41;
    profile["TerminalID"] = "term-1";
    profile["Password"] = "s3cret-pass";
    profile["Ratio"] = 0.25f;
    profile["Flags"] = VariantVector{Variant(true), Variant(static_cast<unsigned char>(7)), Variant("x")};
    addCaptain(profile, 2, 5, 900);
    addCaptain(profile, 4, 9, 901);
    ASSERT_TRUE(player()->saveProfile());

    // The expected bytes are built the long way: copy the profile, seal the password in the copy,
    // write the version and then the map. The order has to match the file. The password is sealed
    // here a second time, so the comparison holds only while sealing the same text gives the same
    // result.
    VariantMap sealed = profile;
    sealed["Password"] = PlatformHelper::sealValue("s3cret-pass");
    DataStream expected;
    expected.setCapacity(GamePlayer::kEncoderReserve);
    expected.write(GamePlayer::kCacheVersion);
    ASSERT_TRUE(expected.writeValueMap(sealed));
    EXPECT_EQ(cacheBytes(), std::string(reinterpret_cast<const char*>(expected.getBytes()),
                                        static_cast<size_t>(expected.getLength())));
    EXPECT_EQ(player()->getPassword(), "s3cret-pass") << "the profile in memory keeps the clear password";
}

TEST_F(GamePlayerTest, SavesInARowLeaveTheNewestOnDisk) {
    // Twenty saves without waiting for the disk. Not each of them has to reach the file, but an
    // older one must never end up over a newer one.
    for (int id = 1; id <= 20; ++id) {
        player()->getProfile()["ID"] = id;
        ASSERT_TRUE(player()->saveProfile());
    }
    ASSERT_TRUE(player()->flushProfile());
    GamePlayer::destroyInstance();
    EXPECT_EQ(player()->getPlayerID(), 20);
}

TEST_F(GamePlayerTest, SavesWithinABatchBecomeOneSaveAtItsEnd) {
    // The counter belongs to the account object, so the count before the batch is remembered and
    // compared with the count after it.
    const int before = player()->getSaveProfileCount();
    {
        // Batches nest. A save inside one is only noted, and closing the inner batch does not
        // carry it out; that happens when the outermost one ends. Two requests thus become one
        // save.
        GamePlayer::SaveBatch outer(*player());
        player()->saveProfile();
        {
            GamePlayer::SaveBatch inner(*player());
            player()->saveProfile();
        }
        EXPECT_EQ(player()->getSaveProfileCount(), before) << "nothing is saved while a batch is open";
        // Changed after the last save request but before the batch ends. The profile is encoded at
        // the end, so the value is included.
        player()->getProfile()["ID"] = 9;
    }
    EXPECT_EQ(player()->getSaveProfileCount(), before + 1);
    // No flush before this: the restart reads ID 9, so destroying the account lets the waiting
    // save finish.
    GamePlayer::destroyInstance();
    EXPECT_EQ(player()->getPlayerID(), 9) << "the one save holds what the batch wrote last";

    { GamePlayer::SaveBatch idle(*player()); }
    // The account is new after the restart and counts from zero, so the earlier count plays no
    // part here.
    EXPECT_EQ(player()->getSaveProfileCount(), 0) << "a batch without saves writes nothing";
}

TEST_F(GamePlayerTest, ResetDeletesTheCacheAndTheModeHistory) {
    player()->getProfile()["ID"] = 7;
    // Not flushed, so the reset may meet a save that is still on its way. The cache file has to be
    // gone all the same.
    player()->saveProfile();
    // Only the existence of the file matters here, not its content.
    writable.write("game_mode_history.plist", "<plist/>");
    player()->resetProfile(false);
    EXPECT_FALSE(std::filesystem::exists(GamePlayer::getCacheFilePath()));
    EXPECT_FALSE(std::filesystem::exists(writable.file("game_mode_history.plist")));
    EXPECT_EQ(player()->getPlayerID(), 0);
}

// ---- The server's profile.

TEST_F(GamePlayerTest, AnEmptyServerProfileChangesNothing) {
    player()->getProfile()["ID"] = 7;
    LogCapture log;
    // An empty map counts as no profile at all. Treating it as a profile without entries would
    // wipe the account.
    player()->loadProfile(VariantMap());
    EXPECT_TRUE(log.contains("loadProfile() -> objProfile is empty"));
    EXPECT_EQ(player()->getPlayerID(), 7);
}

TEST_F(GamePlayerTest, AnotherAccountLeavesNoNationActiveAndTheSameKeepsIt) {
    VariantMap cached;
    cached["ID"] = 41;
    addCaptain(cached, 1, 3, 11);
    // Put in place directly, so that the account already has ID 41 and an active captain before
    // the first server profile arrives.
    player()->getProfile() = cached;
    player()->setActiveCaptain(1);
    ASSERT_EQ(player()->getSlot(), 1);

    // The account is recognised by its id. The profile gains a login pair but keeps 41, so slot 1
    // stays active.
    VariantMap same = cached;
    same["TerminalID"] = "t";
    same["Password"] = "p";
    player()->loadProfile(same);
    EXPECT_EQ(player()->getSlot(), 1) << "the same account keeps its nation";
    EXPECT_EQ(Options::GetInstance()->GetOption(Options::STORE_CURR_SLOT).asInt(), 1);

    // Only the id changes. The captain in slot 1 exists in this account too, and still the slot is
    // cleared, both in the account and in the stored options.
    VariantMap other = same;
    other["ID"] = 42;
    player()->loadProfile(other);
    EXPECT_EQ(player()->getSlot(), -1);
    EXPECT_EQ(Options::GetInstance()->GetOption(Options::STORE_CURR_SLOT).asInt(), -1);
    // Adopting a profile is not a level-up: the captain arrives at level 3 without an event in the
    // queue.
    EXPECT_TRUE(Helper::getMapVector(*player()->getCaptain(1), "GameEvents").empty());
    player()->flushProfile();
    EXPECT_TRUE(std::filesystem::exists(GamePlayer::getCacheFilePath())) << "the adopted profile is cached";
}

TEST_F(GamePlayerTest, AServerProfileWithHalfALoginPairKeepsTheStoredPair) {
    GameServer* server = GameServer::getInstance();
    server->setTerminalID("stored-id", "stored-pw");
    // Either half may be the empty one. Taking the other alone would leave an id next to a
    // password that does not belong to it, so the pair is replaced whole or not at all.
    const std::pair<const char*, const char*> halves[] = {{"", "new-pw"}, {"new-id", ""}};
    for (const auto& half : halves) {
        LogCapture log;
        player()->loadProfile(VariantMap{{"ID", 5}, {"TerminalID", half.first}, {"Password", half.second}});
        EXPECT_TRUE(log.contains("loadProfile() -> terminal id or password empty, stored pair kept"));
        EXPECT_EQ(server->getTerminalID(), "stored-id");
        EXPECT_EQ(server->getPassword(), "stored-pw");
    }
    player()->loadProfile(VariantMap{{"ID", 5}, {"TerminalID", "new-id"}, {"Password", "new-pw"}});
    EXPECT_EQ(server->getTerminalID(), "new-id");
    EXPECT_EQ(server->getPassword(), "new-pw");
}

TEST_F(GamePlayerTest, AServerProfileWhoseCaptainsAreNotAMapKeepsTheStoredCaptains) {
    VariantMap stored{{"ID", 5}};
    addCaptain(stored, 1, 12, 700);
    player()->loadProfile(stored);
    ASSERT_EQ(player()->getLevel(1), 12);
    // A list and a text stand for any value that is not a map. The loop runs on the same account,
    // so the stored captain has to survive both.
    const Variant mistyped[] = {Variant(VariantVector{Variant(1)}), Variant("caps")};
    for (const Variant& caps : mistyped) {
        LogCapture log;
        // The mistyped entry is replaced by the stored captains, while the gold beside it is
        // taken. The profile is neither refused as a whole nor accepted blindly.
        player()->loadProfile(VariantMap{{"ID", 5}, {"Gold", 40}, {"Caps", caps}});
        EXPECT_TRUE(log.contains("GamePlayer::loadProfile() -> [Caps] of the wrong kind, stored captains kept"))
            << caps.asString();
        EXPECT_EQ(player()->getLevel(1), 12) << caps.asString();
        EXPECT_EQ(player()->getCharID(1), 700) << caps.asString();
        EXPECT_EQ(player()->getGold(), 40) << "the rest of the profile is taken";
    }
    // A missing entry is a different matter from a mistyped one: it means that the account has no
    // captains, and the stored ones go.
    player()->loadProfile(VariantMap{{"ID", 5}});
    EXPECT_FALSE(player()->hasCaptain(1)) << "a profile without captains has none, as before";
}

TEST_F(GamePlayerTest, ACaptainSlotThatIsNotAMapKeepsTheStoredCaptainOfThatSlot) {
    VariantMap stored{{"ID", 5}};
    addCaptain(stored, 0, 12, 700);
    addCaptain(stored, 1, 3, 701);
    player()->loadProfile(stored);
    VariantMap profile{{"ID", 5}};
    addCaptain(profile, 1, 4, 701);
    // Set after addCaptain, which has made "Caps" a map; before that there would be no map to
    // write into. Slot 0 has a stored captain to fall back on, slot 2 has none.
    profile["Caps"].asValueMap()["0"] = Variant(5);
    profile["Caps"].asValueMap()["2"] = Variant("lots");
    LogCapture log;
    player()->loadProfile(profile);
    // Each bad slot is logged once, even when nothing is stored to take its place, as with slot 2.
    EXPECT_EQ(log.count("GamePlayer::loadProfile() -> captain [0] of the wrong kind, stored captain kept"), 1u);
    EXPECT_EQ(log.count("GamePlayer::loadProfile() -> captain [2] of the wrong kind, stored captain kept"), 1u);
    EXPECT_EQ(player()->getLevel(0), 12) << "the stored captain stays";
    EXPECT_EQ(player()->getCharID(0), 700);
    EXPECT_EQ(player()->getLevel(1), 4) << "a captain of the right kind is taken";
    EXPECT_FALSE(player()->hasCaptain(2)) << "nothing stored: no captain";
}

TEST_F(GamePlayerTest, TheServerProfileStampsHarbourTimesWithTheDeviceClock) {
    VariantMap profile{{"ID", 5}};
    VariantMap& captain = addCaptain(profile, 0, 1, 3);
    // The captain is a reference into the profile, so both times are in place before the load. The
    // 1 from the server must be gone afterwards, for the harbour and for each ship.
    captain["Time"] = 1;
    captain["Ships"] = VariantVector{VariantMap{{"ID", 8}, {"Time", 1}}};
    player()->loadProfile(profile);
    const VariantMap* adopted = player()->getCaptain(0);
    ASSERT_NE(adopted, nullptr);
    EXPECT_EQ(Helper::getMapInt(*adopted, "Time"), kNow);
    EXPECT_EQ(Helper::getMapInt(Helper::getMapVector(*adopted, "Ships")[0].asValueMap(), "Time"), kNow);
}

TEST_F(GamePlayerTest, TheHighestCaptainLevelSetsAnUnstartedTutorialStep) {
    struct Case {
        std::vector<int> levels;
        int step;
        int expected;
    };
    // The highest level decides, not the first or the last. 26 and 30 give step 20, 2 and 25 give
    // step 15, and 1 leaves the step at 0. A tutorial already at step 3 stays there even with a
    // captain at level 30.
    const Case cases[] = {
        {{30, 1}, 0, 20}, {{2, 1}, 0, 15}, {{1}, 0, 0}, {{26}, 0, 20}, {{25}, 0, 15}, {{30}, 3, 3},
    };
    for (const Case& c : cases) {
        VariantMap profile{{"ID", 5}, {"TutorialStep", c.step}};
        for (size_t i = 0; i < c.levels.size(); ++i) {
            // Ids start at 1, because 0 is treated as no id when a captain is looked up.
            addCaptain(profile, static_cast<int>(i), c.levels[i], static_cast<int>(i) + 1);
        }
        player()->loadProfile(profile);
        EXPECT_EQ(player()->getTutorialStep(), c.expected) << "first level " << c.levels[0] << ", step " << c.step;
    }
}

TEST_F(GamePlayerTest, ValidationReplacesMistypedContainers) {
    // The repair works on the profile in place, so this reference shows the result without being
    // taken again.
    VariantMap& profile = player()->getProfile();
    profile["Products"] = "not a vector";
    profile["ModifiersTimeLeft"] = VariantVector{1};
    VariantMap& captain = addCaptain(profile, 0, 1, 1);
    captain["Marauders"] = 3;
    // The sailor has one list of the wrong type and lacks the other, and the second ship has no
    // list of sailors at all. Wrong and missing values are to be repaired alike.
    captain["Ships"] = VariantVector{VariantMap{{"ID", 4}, {"Sailors", VariantVector{VariantMap{{"XPLevels", 1}}}}},
                                     VariantMap{{"ID", 5}}};
    player()->validateProfile();

    EXPECT_EQ(profile["Products"], Variant(VariantVector()));
    EXPECT_EQ(profile["ModifiersTimeLeft"], Variant(VariantMap()));
    // This entry was never set. The lookup itself would only add an empty value, which is not
    // equal to an empty list, so the list must come from the validation.
    EXPECT_EQ(profile["FavoritePlayers"], Variant(VariantVector()));
    const VariantMap& repaired = *player()->getCaptain(0);
    EXPECT_EQ(Helper::getMapMap(repaired, "Marauders"), VariantMap());
    const VariantVector& ships = Helper::getMapVector(repaired, "Ships");
    const VariantMap& sailor = Helper::getMapVector(ships[0].asValueMap(), "Sailors")[0].asValueMap();
    const Variant fourZeros(VariantVector{0, 0, 0, 0});
    EXPECT_EQ(sailor.at("XPLevels"), fourZeros);
    EXPECT_EQ(sailor.at("TimeLevels"), fourZeros);
    EXPECT_EQ(ships[1].asValueMap().at("Sailors"), Variant(VariantVector()))
        << "a ship without crew gets an empty list";
}

TEST_F(GamePlayerTest, AProductReplacesItsEntryOrGoesToTheFront) {
    VariantMap& profile = player()->getProfile();
    // Traced: ID 2 is found and replaced where it stands, ID 3 is unknown and goes in front, and
    // the product without an ID is dropped. The order is then 3, 1, 2, with N = 2 on the last.
    profile["Products"] = VariantVector{VariantMap{{"ID", 1}, {"N", 1}}, VariantMap{{"ID", 2}, {"N", 1}}};
    player()->setProductLocal(VariantMap{{"ID", 2}, {"N", 2}});
    player()->setProductLocal(VariantMap{{"ID", 3}, {"N", 1}});
    player()->setProductLocal(VariantMap{{"N", 9}});
    const VariantVector expected{VariantMap{{"ID", 3}, {"N", 1}}, VariantMap{{"ID", 1}, {"N", 1}},
                                 VariantMap{{"ID", 2}, {"N", 2}}};
    EXPECT_EQ(player()->getProducts(), expected);
}

TEST_F(GamePlayerTest, SupportIDReadsInGroupsOfFourFromTheEnd) {
    // Counting from the end puts the short group first: ten characters split into 2, 4 and 4, and
    // five into 1 and 4. Exactly four get no leading dash.
    const std::pair<const char*, const char*> cases[] = {
        {"AB12345678", "AB-1234-5678"},
        {"1234", "1234"},
        {"12345", "1-2345"},
        {"", ""},
    };
    for (const auto& c : cases) {
        player()->getProfile()["SupportID"] = c.first;
        EXPECT_EQ(player()->getSupportID(), c.second) << c.first;
    }
}

// ---- Captains and resources.

TEST_F(GamePlayerTest, CaptainLookups) {
    VariantMap& profile = player()->getProfile();
    EXPECT_TRUE(player()->isProfileUpgraded()) << "no captains at all";
    addCaptain(profile, 0, 4, 0);
    addCaptain(profile, 2, 7, 55);
    EXPECT_EQ(player()->getSlotByCharID(0), -1) << "id 0 never matches";
    EXPECT_EQ(player()->getSlotByCharID(55), 2);
    EXPECT_EQ(player()->getSlotByCharID(56), -1);
    // No captain is active yet, which gives nation 0. The nation is the slot plus one, so slot 2
    // becomes nation 3 below.
    EXPECT_EQ(player()->getNation(), 0);
    player()->setActiveCaptain(2);
    EXPECT_EQ(player()->getNation(), 3);
    EXPECT_EQ(player()->getLevel(), 7);
    // The highest captain is at level 7, so the minimum is inclusive and 8 finds nobody.
    EXPECT_TRUE(player()->hasNationsWithMinLevel(7));
    EXPECT_FALSE(player()->hasNationsWithMinLevel(8));
    // A name stored in a single captain is enough for the profile to count as not upgraded.
    profile["Caps"].asValueMap()["0"].asValueMap()["Name"] = "Old";
    EXPECT_FALSE(player()->isProfileUpgraded());
    // The previous choice, slot 2, is not kept when the new one fails.
    player()->setActiveCaptain(5);
    EXPECT_EQ(player()->getSlot(), -1) << "a slot without captain activates nothing";
}

TEST_F(GamePlayerTest, ResourcesAreClampedFromAboveToTheirBuildingsCapacity) {
    VariantMap& captain = addCaptain(player()->getProfile(), 0, 1, 1);
    // A reference into the stored captain: changing a building here changes the capacity that the
    // next setter works with.
    VariantVector& buildings = captain["Buildings"].asValueVector();
    buildings[6].asValueMap()["Level"] = 3; // steel depot, row stores 20000
    // 25000 is more than the 20000 a depot of level 3 holds, so the rest is lost. The value is cut
    // when it is set.
    player()->setSteelLocal(0, 25000);
    EXPECT_EQ(player()->getSteel(0), 20000);
    player()->setSteelLocal(0, -5);
    EXPECT_EQ(player()->getSteel(0), -5) << "the clamp is only from above";

    buildings[6].asValueMap()["Built"] = false; // its upgrade to 3 is not built: level 2 counts
    EXPECT_EQ(player()->getSteelDepotCapacity(0), 10000);

    // The range building's row stores 50: the capacity is in hundredths.
    EXPECT_EQ(player()->getRangePointsCapacity(0), 5000);
    // The row's 50 becomes 50 * 100 = 5000, so 6000 is cut to 5000. Comparing with the bare 50
    // would cut nearly everything.
    player()->setRangePointsLocal(0, 6000);
    EXPECT_EQ(player()->getRangePoints(0), 5000);
    EXPECT_EQ(player()->getFuelDepotCapacity(0), 5000);
    player()->setCrewPointsLocal(0, 999999);
    EXPECT_EQ(player()->getCrewPoints(0), 999999) << "crew points have no capacity";

    player()->setSteelLocal(3, 10);
    EXPECT_FALSE(player()->hasCaptain(3)) << "a setter for an empty slot creates nothing";
}

TEST_F(GamePlayerTest, AHigherLevelQueuesOneLevelUpEvent) {
    addCaptain(player()->getProfile(), 1, 3, 1);
    LogCapture log;
    // The level stays at 3 and only the experience changes, so no event is queued.
    player()->setXPAndLevelLocal(1, 50, 3);
    EXPECT_TRUE(Helper::getMapVector(*player()->getCaptain(1), "GameEvents").empty());
    // From 3 to 4. The experience drops to 0 in the same call, which shows that the level alone
    // decides about the event.
    player()->setXPAndLevelLocal(1, 0, 4);
    const VariantVector& events = Helper::getMapVector(*player()->getCaptain(1), "GameEvents");
    ASSERT_EQ(events.size(), 1u);
    EXPECT_EQ(events[0], Variant(VariantMap{{"type", 0}, {"level", 4}}));
    EXPECT_TRUE(log.contains("Level UP! 4"));
    EXPECT_EQ(player()->getLevel(1), 4);
}

TEST_F(GamePlayerTest, ModifierBitsAndScales) {
    EXPECT_EQ(player()->getStarterScale(), 1);
    // 5 is binary 101, so two modifiers are on at once. The starter boost is one of them and
    // doubles the scale; the captain boost is not.
    player()->setModifierBits(5);
    EXPECT_TRUE(player()->hasModifierBit(GamePlayer::StarterBoost));
    EXPECT_FALSE(player()->hasModifierBit(GamePlayer::CaptainBoost));
    EXPECT_EQ(player()->getStarterScale(), 2);
    EXPECT_EQ(player()->getCrewXPScale(), 2);
    EXPECT_FALSE(player()->hasModifierBit(static_cast<GamePlayer::ModifierType>(40)));
}

TEST_F(GamePlayerTest, ANationWithACaptainIsNotCreatedAgain) {
    addCaptain(player()->getProfile(), 2, 1, 1);
    // Logged in on purpose: the missing request below must come from the captain who already
    // exists and not from a missing login.
    GameServer::getInstance()->_loggedIn = true;
    LogCapture log;
    // Nation 3 belongs to slot 2, where the captain was just added.
    player()->createNation(3);
    EXPECT_TRUE(log.contains("createNation() -> ID[3]"));
    EXPECT_TRUE(log.contains("createNation([3]) -> already created"));
    EXPECT_TRUE(GameServer::getInstance()->getResponses("createNation").empty());
    // The server outlives this test. The checks above do not end the test when they fail, so this
    // line is reached in any case.
    GameServer::getInstance()->_loggedIn = false;
}

TEST_F(GamePlayerTest, ANewCaptainHasTheDefaultHarbour) {
    const VariantMap captain = GamePlayer::createCaptainImp(4);
    EXPECT_EQ(Helper::getMapInt(captain, "Slot"), 4);
    EXPECT_EQ(Helper::getMapInt(captain, "Time"), kNow);
    const VariantVector& buildings = Helper::getMapVector(captain, "Buildings");
    ASSERT_EQ(buildings.size(), 8u);
    // A building's place in the list is its type minus one. Type 2 produces and carries two
    // counters for it, which type 3 at the next place does not have.
    EXPECT_EQ(
        buildings[1],
        Variant(VariantMap{
            {"Type", 2}, {"Level", 1}, {"Built", true}, {"ElapsedTime", 0}, {"Produced", 0}, {"RealProduced", 0}}));
    EXPECT_EQ(buildings[2], Variant(VariantMap{{"Type", 3}, {"Level", 1}, {"Built", true}, {"ElapsedTime", 0}}));
    const VariantMap& defenders = Helper::getMapMap(captain, "Defenders");
    EXPECT_EQ(Helper::getMapVector(defenders, "Ships").size(), 6u);
    EXPECT_EQ(Helper::getMapVector(defenders, "Weapons")[7],
              Variant(VariantMap{{"Type", 8}, {"Level", 0}, {"TimeLeft", 0}, {"Built", true}}));
    // The round brackets matter: they make four zeros, while braces would list the two arguments
    // as elements.
    EXPECT_EQ(Helper::getMapVector(captain, "SurvivalData"), VariantVector(4, Variant(0)));
    EXPECT_EQ(Helper::getMapVector(captain, "OperationData"), VariantVector(6, Variant(0)));
}

} // namespace

namespace {

// ---- Open screens and the chat store follow the account.

// The four resource screens, open for as long as the object lives; the fleet inventory
// on its layout, put into the package at `packagePath`.
struct OpenResourceScreens {
    // The equipment screen opens as a member of this object, so its layout has to be in the
    // package before the object is created. The layout of the inventory is installed on the way.
    explicit OpenResourceScreens(const std::string& packagePath)
        : shop(openShop()), inventory(openInventory(packagePath)), research(openResearch()) {
        // Each refresh of the equipment screen writes the ship's name over this one.
        if (equipment.screen) {
            Helper::findNodeByNameSetText(equipment.screen->getPsdScene(), "SHIPNAME", kStaleName);
        }
        // Held until the destructor, so that the screens stay alive however long the test runs.
        // Each retain has its release there.
        shop->retain();
        inventory->retain();
        research->retain();
        // Without an active ship each refresh of the store points the tutorial at its
        // lists again: the veil shows that the store was refreshed.
        shop->tutorialRemoveLayerDark();
    }
    // Tells a refresh only while there is no active ship and after the constructor has removed the
    // veil.
    bool shopRefreshed() const { return shop->getTutorialLayerDark() != nullptr; }
    // The research screen's new-card badge is set apart: a refresh counts the cards again.
    bool researchRefreshed() const { return research->getListButton()->getLabelNumber() != kBadgeApart; }
    // Reads the label itself and so needs no marker. A missing node gives a text that no amount of
    // gold can equal, so the comparison fails with a readable message and no null is used.
    std::string inventoryGold() const {
        engine::Node* store = Helper::findNodeByName(inventory->getPsdScene(), "storeGold");
        auto* value = store ? Helper::findNodeByName<engine::Label>(store, "VALUE") : nullptr;
        return value ? value->getString() : "(no gold)";
    }
    // Has to differ from any count a refresh can produce in these tests, or a refresh would go
    // unseen.
    static constexpr int kBadgeApart = 99;
    // The expected messages about missing resources are announced first, since they are logged
    // while the screen is being created.
    static MenuResearch* openResearch() {
        PackageLines::expectNoResearchResources();
        MenuResearch* research = MenuResearch::create();
        research->getListButton()->setLabelNumber(kBadgeApart);
        return research;
    }
    // The stale name was written over the real one in the constructor, and only a refresh puts the
    // ship's name back.
    bool equipmentRefreshed() const { return equipment.text("#button_name", "SHIPNAME") != kStaleName; }
    static constexpr const char* kStaleName = "stale";
    // The layout has to be in the package first, because the screen is built from it.
    static MenuClanInventory* openInventory(const std::string& packagePath) {
        installClanInventoryLayout(packagePath);
        return MenuClanInventory::create();
    }
    static MenuShopShip* openShop() {
        PackageLines::expectNoShipStoreResources();
        return MenuShopShip::create();
    }
    ~OpenResourceScreens() {
        shop->release();
        inventory->release();
        research->release();
    }
    // A copy would release the same three screens a second time.
    OpenResourceScreens(const OpenResourceScreens&) = delete;
    OpenResourceScreens& operator=(const OpenResourceScreens&) = delete;

    // The members are built in this order, whatever order the constructor's list has: the
    // equipment screen opens after the inventory and before the research screen.
    MenuShopShip* shop;
    MenuClanInventory* inventory;
    OpenEquipmentScreen equipment;
    MenuResearch* research;
};

TEST_F(GamePlayerTest, EveryResourceChangeRefreshesTheOpenResourceScreens) {
    installEquipmentLayout(package);
    addCaptain(player()->getProfile(), 0, 2, 1);
    player()->setActiveCaptain(0);
    // The random box reply sets several resources in one go, and its level equals the captain's,
    // so no level-up mixes in.
    const VariantMap boxResources{{"gold", 9}, {"steel", 10}, {"oil", 10},   {"debris", 0},
                                  {"xp", 0},   {"level", 2},  {"crewXP", 0}, {"crewPoints", 0}};
    struct Case {
        const char* caller;
        std::function<void()> change;
        int refreshes;
    };
    const Case cases[] = {
        {"gold setter", [] { player()->setGoldLocal(5); }, 1},
        {"steel setter", [] { player()->setSteelLocal(0, 10); }, 1},
        {"fuel setter", [] { player()->setFuelLocal(0, 10); }, 1},
        {"debris setter", [] { player()->setDebrisLocal(0, 0); }, 1},
        {"server profile",
         [this] {
             // The login pair is filled in so that the load does not stop to keep a stored one.
             VariantMap profile{{"ID", 8}, {"TerminalID", "t"}, {"Password", "p"}};
             addCaptain(profile, 0, 2, 1);
             player()->loadProfile(profile);
         },
         1},
        // Its gold, steel, fuel and debris setters, then the reply itself.
        {"random box reply",
         [&boxResources] {
             player()->handleOpenRandomBox(VariantMap{{"randomBox", 1}, {"slot", 0}, {"resources", boxResources}});
         },
         5},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.caller);
        // Needed in each round: the server profile brings another account id, which leaves no
        // nation active, and the case after it works on slot 0.
        player()->setActiveCaptain(0);
        // Opened anew for each case, so that the markers of the previous round cannot pass for a
        // refresh. They close at the end of the round.
        OpenResourceScreens screens(package.path());
        // Writing to the map tells nobody, so the inventory goes on showing the old gold. After
        // the steel setter, for example, it can show 4,321 only if that setter refreshed it. The
        // gold setter replaces the value, and 5 is expected.
        player()->getProfile()["Gold"] = 4321; // set behind the setters' back
        c.change();
        EXPECT_TRUE(screens.shopRefreshed());
        EXPECT_TRUE(screens.equipmentRefreshed());
        EXPECT_TRUE(screens.researchRefreshed());
        EXPECT_EQ(screens.inventoryGold(), Helper::IntToThousandString(player()->getGold()))
            << "the inventory shows the gold now";
    }
    // Nothing is open: nothing to tell, nothing breaks.
    player()->setGoldLocal(6);
    player()->setSteelLocal(0, 20);
    EXPECT_EQ(player()->getGold(), 6);
}

TEST_F(GamePlayerTest, ASetterForAnotherNationLeavesTheScreensAlone) {
    installEquipmentLayout(package);
    addCaptain(player()->getProfile(), 0, 2, 1);
    addCaptain(player()->getProfile(), 3, 2, 2);
    player()->setActiveCaptain(0);
    OpenResourceScreens screens(package.path());
    // Slot 3 does have a captain, so the three setters store their values. The screens stay as
    // they are only because slot 0 is the active one.
    player()->setSteelLocal(3, 10);
    player()->setFuelLocal(3, 10);
    player()->setDebrisLocal(3, 0);
    EXPECT_FALSE(screens.shopRefreshed());
    EXPECT_FALSE(screens.researchRefreshed());
    EXPECT_FALSE(screens.equipmentRefreshed());
}

TEST_F(GamePlayerTest, TheChatStoreLearnsWhoThePlayerIsAndWhenChatOpens) {
    // A store left by an earlier test is removed, so that the answers below come from this
    // profile.
    ChatMessageCache::destroyInstance();
    VariantMap profile{{"ID", 8}, {"Status", 1}, {"TerminalID", "t"}, {"Password", "p"}};
    profile["Clan"] = VariantMap{{"ID", 77}};
    addCaptain(profile, 0, 3, 1);
    player()->loadProfile(profile);
    ChatMessageCache* chat = ChatMessageCache::getInstance();
    EXPECT_TRUE(chat->isEnabled()) << "a captain above level 2";
    EXPECT_TRUE(chat->isChannelEnabled(CHAT_CHANNEL_ADMIN));
    EXPECT_TRUE(chat->isChannelEnabled(CHAT_CHANNEL_CLAN));

    // Without a cache file the profile at start is nobody's.
    player()->resetProfile(false);
    // The same store object is asked again without being fetched anew: the reset has to update the
    // existing store and not just the next one.
    EXPECT_FALSE(chat->isEnabled());
    EXPECT_FALSE(chat->isChannelEnabled(CHAT_CHANNEL_ADMIN));
    EXPECT_FALSE(chat->isChannelEnabled(CHAT_CHANNEL_CLAN));
    // The next test must not find a store that knows this player.
    ChatMessageCache::destroyInstance();
}

TEST_F(GamePlayerTest, ALevelChangeOfTheActiveNationReEvaluatesChat) {
    ChatMessageCache::destroyInstance();
    addCaptain(player()->getProfile(), 0, 2, 1);
    addCaptain(player()->getProfile(), 4, 2, 2);
    player()->setActiveCaptain(0);
    ChatMessageCache* chat = ChatMessageCache::getInstance();
    // Both captains are at level 2, which is not enough to open chat.
    ASSERT_FALSE(chat->isEnabled());
    // Slot 4 reaches level 3, which would open chat, but the slot is not active and nothing looks
    // at the condition.
    player()->setXPAndLevelLocal(4, 0, 3);
    EXPECT_FALSE(chat->isEnabled()) << "only a change of the active nation re-evaluates chat";
    // The level of the active captain stays at 2. The call alone makes the condition count again,
    // and now the level 3 in slot 4 is seen: any captain can open chat, but only the active one
    // triggers the check.
    player()->setXPAndLevelLocal(0, 10, 2);
    EXPECT_TRUE(chat->isEnabled());
    ChatMessageCache::destroyInstance();
}

// ---- The rating leaderboard.

class GamePlayerLeaderboardTest : public GamePlayerTest {
protected:
    void SetUp() override {
        GamePlayerTest::SetUp();
        SocialManager* social = SocialManager::getInstance();
        // As the manager owns the service, the old one is deleted here and the recorder is later
        // deleted with the manager.
        delete social->gameService;
        service = new RecordingGameService();
        social->gameService = service;
    }
    void TearDown() override {
        // Takes the recorder along and leaves the next test with a manager that does not know it.
        SocialManager::destroyInstance();
        GamePlayerTest::TearDown();
    }

    RecordingGameService* service = nullptr; // owned by the social manager
};

TEST_F(GamePlayerLeaderboardTest, TheBestRatingGoesToTheRatingLeaderboard) {
    // The id decides whether a score is sent at all; the next test leaves it unset.
    service->leaderboardID = "board-rating";
    player()->setBestRating(1840);
    EXPECT_EQ(player()->getBestRating(), 1840);
    EXPECT_EQ(service->scores, (std::vector<std::pair<std::string, uint32_t>>{{"board-rating", 1840u}}));
}

TEST_F(GamePlayerLeaderboardTest, WithoutALeaderboardOrServiceNothingIsSentOrLogged) {
    player()->getProfile()["ID"] = 8; // the account and its session exist before the capture
    LogCapture log;
    player()->setBestRating(1200);
    EXPECT_TRUE(service->scores.empty()) << "no leaderboard id";
    delete SocialManager::getInstance()->gameService;
    // The pointer is cleared after the delete, or the manager would delete the same service again
    // in TearDown. The test's own pointer is dead from here on and is not used any more.
    SocialManager::getInstance()->gameService = nullptr;
    player()->setBestRating(1300);
    // The rating is kept in the profile although there is no service to send it to.
    EXPECT_EQ(player()->getBestRating(), 1300);
    EXPECT_EQ(log.lines(), std::vector<std::string>());
}

// ---- Range points and social ids.

TEST_F(GamePlayerTest, RealRangePointsCountWhatTheRangeHasProduced) {
    VariantMap& captain = addCaptain(player()->getProfile(), 2, 3, 1);
    player()->setActiveCaptain(2);
    // Two amounts are added: 300 points already credited and 250 that the range has produced,
    // together 550. The captain is a reference into the profile, so the call sees both.
    captain["RangePoints"] = 300;
    captain["Buildings"].asValueVector()[1].asValueMap()["RealProduced"] = 250; // the range
    EXPECT_EQ(player()->getRangePointsReal(), 550);
    player()->setActiveCaptain(-1);
    EXPECT_EQ(player()->getRangePointsReal(), 0);
}

TEST_F(GamePlayerTest, SocialIdsLiveUnderTheProvidersAccountKey) {
    // Some of these types have no field name. For them the setter must store nothing, the getter
    // must answer with an empty text, and the count shows that no entry was made under an empty
    // key.
    for (int type = 0; type <= 6; ++type) {
        SCOPED_TRACE("type " + std::to_string(type));
        const std::string key = SocialClient::typeToFieldName(type);
        player()->setSocialID(type, "id-" + std::to_string(type));
        EXPECT_EQ(player()->getSocialID(type), key.empty() ? "" : "id-" + std::to_string(type));
        EXPECT_EQ(player()->getProfile().count(key), key.empty() ? 0u : 1u);
    }
}

} // namespace
