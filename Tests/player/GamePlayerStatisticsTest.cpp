// The captains' statistics, achievements and quests, on the fixture database with its
// own achievements table: 2 (thresholds 10, 50, 100, service ids for all three
// levels), 3 (threshold 10, one level) and 33 (thresholds 100, 1000, no service ids);
// QUEST 1 has the target 10. Captains sit in slots 0 (active), 2 and 5.
#include "player/GamePlayer.h"

#include "../server/AchievementsTableFixture.h"
#include "LogCapture.h"
#include "PlayerFixture.h"
#include "RecordingGameService.h"
#include "community/MenuAchievements.h"
#include "engine/UIScrollView.h"
#include "foundation/Helper.h"
#include "server/AchievementsManager.h"
#include "server/GameServer.h"
#include "server/GameService.h"
#include "server/GameServiceSettings.h"
#include "server/SocialManager.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <regex>
#include <string>
#include <vector>

namespace {

// Only achievement 2 has a list here, so achievements 3 and 33 can pass a threshold without
// leaving a trace in the recording service. The order of the strings matters: position in the
// array follows the order of the thresholds, and the tests compare the recorded ids as ordered
// lists.
const char* const kServiceSettings = R"(<?xml version="1.0" encoding="UTF-8"?>
<plist version="1.0">
<dict>
	<key>Achievements</key>
	<dict>
		<key>2</key><array><string>ach-2-1</string><string>ach-2-2</string><string>ach-2-3</string></array>
	</dict>
</dict>
</plist>
)";

// Each test starts with the same three captains, a table of its own and a service that records
// unlocks instead of sending them. The server and the social manager are singletons, so whatever
// SetUp changes in them has to be undone in TearDown.
class GamePlayerStatisticsTest : public AchievementsTableFixture<PlayerFixture> {
protected:
    void SetUp() override {
        PlayerFixture::SetUp();
        // A skip raised inside the base SetUp only leaves that function. Without this check the
        // rest would run on a fixture that is only partly built.
        if (IsSkipped()) {
            return;
        }
        useAchievements("INSERT INTO ACHIEVEMENT VALUES (2, 0, 1, 'LS_ACH_2', NULL, 10, 50, 100, 0, 0, 0, 0, 0, 0);"
                        "INSERT INTO ACHIEVEMENT VALUES (3, 0, 1, 'LS_ACH_3', NULL, 10, 0, 0, 0, 0, 0, 0, 0, 0);"
                        "INSERT INTO ACHIEVEMENT VALUES (33, 0, 1, 'LS_ACH_33', NULL, 100, 1000, 0, 0, 0, 0, 0, 0, 0);",
                        kServiceSettings);
        SocialManager* social = SocialManager::getInstance();
        // The manager owns its service through a plain pointer, so the old one is deleted before
        // the new one takes its place. From here on the manager deletes the recorder, and the
        // tests only borrow it.
        delete social->gameService;
        service = new RecordingGameService();
        social->gameService = service;
        giveCaptains({0, 2, 5});
        // The flag is set by hand, with no login exchange, so that the reward requests further
        // down can be sent.
        GameServer::getInstance()->_loggedIn = true;
    }

    void TearDown() override {
        // The flag lives in a singleton and would otherwise still say "logged in" when the next
        // test starts.
        GameServer::getInstance()->_loggedIn = false;
        // This also ends the recorder, so `service` must not be used afterwards. The next test
        // gets a manager without the recording service.
        SocialManager::destroyInstance();
        AchievementsTableFixture::TearDown();
    }

    // Reads the stored entry itself. The result of the lookup is dereferenced unchecked, so the
    // slot must hold a captain: for slot 1, which is empty, the lookup gives null.
    static const VariantMap& entry(int slot, int id) { return *player()->getCapAchievement(slot, id); }

    RecordingGameService* service = nullptr; // owned by the social manager
};

// ---- Statistics.

TEST_F(GamePlayerStatisticsTest, AStatisticReplacesTheCaptainsWholeMap) {
    // The second map leaves out "Losses" on purpose. If the maps were merged, Losses 1 would
    // survive; the expected result holds Wins 4 and nothing else.
    player()->applyStatistic(VariantMap{{"Wins", 3}, {"Losses", 1}});
    player()->applyStatistic(VariantMap{{"Wins", 4}});
    EXPECT_EQ(player()->getStatistic(), (VariantMap{{"Wins", 4}}));
    player()->applyStatistic(2, VariantMap{{"Sunk", 9}});
    EXPECT_EQ(Helper::getMapMap(*player()->getCaptain(2), "Statistic"), (VariantMap{{"Sunk", 9}}));
    EXPECT_EQ(player()->getStatistic(), (VariantMap{{"Wins", 4}})) << "another slot leaves the active one alone";
    // Slot 1 has no captain. Applying a statistic to it must neither fail nor bring a captain into
    // being.
    player()->applyStatistic(1, VariantMap{{"Sunk", 1}});
    EXPECT_EQ(player()->getCaptain(1), nullptr);
}

// ---- Achievements of the active captain.

TEST_F(GamePlayerStatisticsTest, AnAchievementAskedForIsCreatedWithZeroValues) {
    // Reading has a side effect: asking for an unknown id stores an entry for it under the id
    // written as text. Id 7 is not in the achievements table, so the entry does not depend on a
    // row there.
    EXPECT_EQ(player()->getAchievementValue(7), 0);
    EXPECT_EQ(Helper::getMapMap(player()->getAchievements(), "7"), (VariantMap{{"Value", 0}, {"RewardLevel", 0}}));
    EXPECT_EQ(player()->getAchievRewardLevel(8), 0);
    // One entry comes from asking for the value of 7, the other from asking for the reward level
    // of 8. Asking for 7 twice did not add a second one.
    EXPECT_EQ(player()->getAchievements().size(), 2u);

    // With no active captain there is no map to create entries in, so getters answer null, zero or
    // an empty map, and setters do nothing. The value 60 would reach two thresholds of achievement
    // 2, so the empty unlock list shows that the setter stops before it reports to the service.
    player()->setActiveCaptain(-1);
    EXPECT_EQ(player()->getAchievement(7), nullptr);
    EXPECT_EQ(player()->getAchievementValue(7), 0);
    player()->setAchievementValue(2, 60);
    player()->setAchievRewardLevel(2, 1);
    EXPECT_TRUE(player()->getAchievements().empty());
    EXPECT_TRUE(player()->getStatistic().empty());
    EXPECT_TRUE(service->unlocked.empty());
}

// The setter keeps no memory of what it has reported. Reaching a threshold exactly counts: 9 is
// below 10 and unlocks nothing, 60 passes 10 and 50, and 100 meets the third threshold. The second
// 60 changes no value and still reports both levels again.
TEST_F(GamePlayerStatisticsTest, SettingAValueUnlocksEveryLevelItReachesEachTime) {
    const struct {
        int value;
        std::vector<std::string> unlocked;
    } cases[] = {
        {9, {}},
        {60, {"ach-2-1", "ach-2-2"}},
        {60, {"ach-2-1", "ach-2-2"}},
        {100, {"ach-2-1", "ach-2-2", "ach-2-3"}},
    };
    for (const auto& c : cases) {
        // The recorder only adds to its list, so it is emptied to leave just the ids of the
        // current case.
        service->unlocked.clear();
        player()->setAchievementValue(2, c.value);
        EXPECT_EQ(player()->getAchievementValue(2), c.value);
        EXPECT_EQ(service->unlocked, c.unlocked) << c.value;
    }
    // Value and reward level are separate fields of one entry: collecting level 2 must leave the
    // value at 100.
    player()->setAchievRewardLevel(2, 2);
    EXPECT_EQ(player()->getAchievRewardLevel(2), 2);
    EXPECT_EQ(player()->getAchievementValue(2), 100);
}

TEST_F(GamePlayerStatisticsTest, AppliedAchievementsNeedAnIDAndAValueAndGoInOrder) {
    LogCapture log;
    // Four entries, two of them usable. Value 10 reports the first level, the entry without a
    // value and the plain number are passed over, and value 50 reports the first two levels. One
    // bad entry does not stop those after it.
    player()->applyAchievements(VariantVector{
        VariantMap{{"AchievID", 2}, {"Value", 10}},
        VariantMap{{"AchievID", 3}},
        Variant(5),
        VariantMap{{"AchievID", 2}, {"Value", 50}},
    });
    EXPECT_EQ(player()->getAchievementValue(2), 50);
    // The refused entry leaves nothing behind. An entry created by a getter would have two fields,
    // so the size is checked on the map and not through a getter that would create it.
    EXPECT_EQ(Helper::getMapMap(player()->getAchievements(), "3").size(), 0u);
    EXPECT_TRUE(log.contains("ServerReply::hasKeys() -> [applyAchievements] ignored, missing key [Value]"));
    EXPECT_TRUE(log.contains("GamePlayer::applyAchievements() -> achievement is not a map"));
    // Three ids from two applied entries: one for the value 10, then two for the value 50. The
    // order also proves that the entries were taken from first to last.
    EXPECT_EQ(service->unlocked, (std::vector<std::string>{"ach-2-1", "ach-2-1", "ach-2-2"}));
}

TEST_F(GamePlayerStatisticsTest, AReplyWithoutAchievementsChangesNothingAndLogsOnce) {
    LogCapture::expect("applyAchievements() -> achievements not found");
    player()->setAchievementValue(2, 10);
    // A copy, not a reference, because comparing the live map with itself would pass whatever
    // happened to it.
    const VariantMap before = player()->getAchievements();
    LogCapture log;
    player()->applyAchievementsFromParams(VariantMap{{"gold", 5}});
    EXPECT_EQ(player()->getAchievements(), before);
    const std::vector<std::string> lines = log.lines();
    // Counting whole lines catches a message that is logged twice, which a plain search for the
    // text would let through.
    EXPECT_EQ(std::count(lines.begin(), lines.end(), "applyAchievements() -> achievements not found"), 1);

    // The counterpart with the key present: the list under "achievements" is handed on, and id 3
    // takes its value.
    player()->applyAchievementsFromParams(
        VariantMap{{"achievements", VariantVector{VariantMap{{"AchievID", 3}, {"Value", 12}}}}});
    EXPECT_EQ(player()->getAchievementValue(3), 12);
}

// The number of collected levels picks the next threshold, and the value must have reached it.
// With 100/3 no level is left; 10/1 needs 50 and 5/0 needs 10, so both are refused; 50/1 and 100/2
// meet their thresholds exactly and are sent. Id 99 has no row in the table.
TEST_F(GamePlayerStatisticsTest, ARewardLevelIsSentOnlyWhenReachedAndNotYetCollected) {
    const struct {
        int id;
        int value;
        int collected;
        const char* refusal;
    } cases[] = {
        {2, 100, 3, "addAchievRewardLevel() -> last reward level already achieved"},
        {2, 10, 1, "addAchievRewardLevel() -> attempt to reward from incompleted achievement level"},
        {2, 5, 0, "addAchievRewardLevel() -> attempt to reward from incompleted achievement level"},
        {99, 100, 0, "addAchievRewardLevel() -> invalid achievementID:99"},
        {2, 50, 1, nullptr},
        {2, 100, 2, nullptr},
    };
    for (const auto& c : cases) {
        // The fifth case leaves a request waiting and the sixth looks for one of the same name, so
        // each case begins with a new session.
        restartSession();
        player()->setAchievementValue(c.id, c.value);
        player()->setAchievRewardLevel(c.id, c.collected);
        // The capture begins after the two setters, so the lines searched below come from the
        // reward call alone.
        LogCapture log;
        player()->addAchievRewardLevel(c.id);
        const std::string name =
            std::to_string(c.id) + " at " + std::to_string(c.value) + "/" + std::to_string(c.collected);
        // Checked both ways: a refused case must leave no request waiting, and an accepted one
        // must.
        EXPECT_EQ(waitsFor("addAchievRewardLevel"), c.refusal == nullptr) << name;
        if (c.refusal != nullptr) {
            EXPECT_TRUE(log.contains(c.refusal)) << name;
        }
    }
}

TEST_F(GamePlayerStatisticsTest, TheRewardReplyOfTheActiveNationCollectsAndRefreshesTheScreen) {
    LogCapture::expect("ServerReply::hasKeys() -> [addAchievRewardLevel] ignored, missing key [xp]");
    LogCapture::expect(std::regex(
        R"((engine::FileUtils|SpriteFrameCache::addSpriteFramesWithFile\(\)) -> file not found \[menu/menu_achievements_def\.plist\])"));
    LogCapture::expect(std::regex(
        R"(Sprite::initWithSpriteFrameName\(\) -> frame not found \[menu_(stars\d|rounded_box_shadow|button_green|achievements_item_bar_back)\.png\])"));
    (*player()->getCaptain(player()->getSlot()))["Level"] = 1;
    // 60 reaches the first level, and none is collected yet, so each of the three reward requests
    // below passes the checks made before sending.
    player()->setAchievementValue(2, 60);
    MenuAchievements* screen = MenuAchievements::create();
    ASSERT_NE(screen, nullptr);
    screen->retain();
    engine::Node* row = screen->getScrollView()->getInnerContainer()->getChildByName("item0");
    ASSERT_NE(row, nullptr);
    // The rebuild takes this row out of its container. Without a reference of its own the test
    // would later ask a destroyed node for its parent.
    row->retain();
    const VariantMap answer{{"slot", 0}, {"achievID", 2}, {"rewardLevel", 1}, {"gold", 777}, {"xp", 120}, {"level", 4}};

    // This reply is complete and differs from the good one only in its slot, 2 instead of the
    // active 0, so the slot alone must be the reason for ignoring it.
    player()->addAchievRewardLevel(2);
    deliverReply(
        "addAchievRewardLevel",
        VariantMap{{"slot", 2}, {"achievID", 2}, {"rewardLevel", 1}, {"gold", 777}, {"xp", 120}, {"level", 4}});
    EXPECT_EQ(player()->getAchievRewardLevel(2), 0) << "another nation's reply is ignored";

    // A new request goes out before each reply. This reply has the right slot but no xp, and it is
    // refused as a whole: the gold it does carry must not be taken either.
    player()->addAchievRewardLevel(2);
    VariantMap withoutXP = answer;
    withoutXP.erase("xp");
    deliverReply("addAchievRewardLevel", withoutXP);
    EXPECT_EQ(player()->getAchievRewardLevel(2), 0);
    EXPECT_NE(player()->getGold(), 777);

    player()->addAchievRewardLevel(2);
    deliverReply("addAchievRewardLevel", answer);
    EXPECT_EQ(player()->getAchievRewardLevel(2), 1);
    EXPECT_EQ(player()->getGold(), 777);
    EXPECT_EQ(player()->getXP(), 120);
    EXPECT_EQ(player()->getLevel(), 4);
    // The row seen at the start is detached, while the container has a row of the same name again:
    // the list was built anew and not just updated.
    EXPECT_EQ(row->getParent(), nullptr) << "the open popup rebuilt its rows";
    EXPECT_NE(screen->getScrollView()->getInnerContainer()->getChildByName("item0"), nullptr);
    row->release();
    screen->release();
}

// The count is of achievements with a reward waiting, not of levels. At 60, achievement 2 has
// reached two levels but adds one; achievement 3 at 10 adds the other. Collecting the single level
// of 3 takes it out of the count.
TEST_F(GamePlayerStatisticsTest, WaitingRewardsComeFromTheTableForTheActiveCaptain) {
    (*player()->getCaptain(0))["Level"] = 1;
    EXPECT_EQ(player()->getRewardsCount(), 0);
    EXPECT_FALSE(player()->hasCompletedRewards());
    player()->setAchievementValue(2, 60);
    player()->setAchievementValue(3, 10);
    EXPECT_EQ(player()->getRewardsCount(), 2);
    player()->setAchievRewardLevel(3, 1);
    EXPECT_EQ(player()->getRewardsCount(), 1);
    EXPECT_TRUE(player()->hasCompletedRewards());
}

// ---- Achievements of every captain.

TEST_F(GamePlayerStatisticsTest, RaisingAllCaptainsKeepsTheHighestAndUnlocksOnlyAboveIt) {
    // The raise brings every captain to the highest of all their values and the requested one: 150
    // in slot 2 beats 100, so slots 0 and 5 end at 150 too.
    player()->setCapAchievementValue(2, 33, 150);
    player()->increaseCapsAchievementValueTo(33, 100);
    for (int slot : {0, 2, 5}) {
        EXPECT_EQ(player()->getCapAchievementValue(slot, 33), 150) << slot;
    }
    EXPECT_TRUE(service->unlocked.empty());
    // The same for an achievement with service ids: a captain already above the value
    // had its levels unlocked when it got there.
    player()->setCapAchievementValue(5, 2, 150);
    // 150 is above all three thresholds, yet the list stays empty: setting the value of one slot
    // reports nothing, and the raise to 100 stays below the highest captain.
    player()->increaseCapsAchievementValueTo(2, 100);
    for (int slot : {0, 2, 5}) {
        EXPECT_EQ(player()->getCapAchievementValue(slot, 2), 150) << slot;
    }
    EXPECT_TRUE(service->unlocked.empty());
    // Back to zero, because the highest value would otherwise hide the raise to 60 that follows.
    for (int slot : {0, 2, 5}) {
        player()->setCapAchievementValue(slot, 2, 0);
    }

    // Here 60 is above the highest captain, who has 20. All three slots rise, but the levels at 10
    // and 50 are reported once and not once per captain. The level at 10 is included although 20
    // had already passed it.
    player()->setCapAchievementValue(5, 2, 20);
    player()->increaseCapsAchievementValueTo(2, 60);
    for (int slot : {0, 2, 5}) {
        EXPECT_EQ(Helper::getMapInt(entry(slot, 2), "Value"), 60) << slot;
    }
    EXPECT_EQ(service->unlocked, (std::vector<std::string>{"ach-2-1", "ach-2-2"}));
    // Empty slots are skipped: the raise creates no entry for slot 1, and its value reads as zero.
    EXPECT_EQ(player()->getCapAchievement(1, 2), nullptr);
    EXPECT_EQ(player()->getCapAchievementValue(1, 2), 0);
}

TEST_F(GamePlayerStatisticsTest, PurchasedGoldFollowsIntoTheRichAchievementOfEveryCaptain) {
    // One account-wide number lands in achievement 33 of each captain, including the two who are
    // not active.
    player()->setPurchasedGoldLocal(250);
    for (int slot : {0, 2, 5}) {
        EXPECT_EQ(player()->getCapAchievementValue(slot, 33), 250) << slot;
    }
}

// ---- Quests.

TEST_F(GamePlayerStatisticsTest, AQuestIsReadyWhenItsValueReachesItsRowsTargetUncollected) {
    EXPECT_EQ(player()->getQuestsCountReadyToReward(), 0);
    // A quest counts when its value is at least the target of 10 and it is not collected; a
    // missing "Reward" reads as not collected. Quest 77 carries the largest 32-bit value, so only
    // the absence of a table row can keep it out.
    const struct {
        const char* name;
        VariantMap quest;
        int ready;
    } cases[] = {
        {"reached", VariantMap{{"QuestID", 1}, {"Value", 10}, {"Reward", false}}, 1},
        {"beyond", VariantMap{{"QuestID", 1}, {"Value", 11}}, 1},
        {"collected", VariantMap{{"QuestID", 1}, {"Value", 10}, {"Reward", true}}, 0},
        {"short by one", VariantMap{{"QuestID", 1}, {"Value", 9}}, 0},
        {"without row", VariantMap{{"QuestID", 77}, {"Value", 2147483647}}, 0},
    };
    for (const auto& c : cases) {
        // Setting the quests replaces the slot's list, so each count belongs to the one quest of
        // its case.
        player()->setQuests(0, VariantVector{c.quest});
        EXPECT_EQ(player()->getQuestsCountReadyToReward(), c.ready) << c.name;
    }
    // Three quests share the id 1. Each is judged by itself, so the first two count and the
    // collected one does not, while a lookup by id stops at the first, whose value is 10 and not
    // 11.
    player()->setQuests(0, VariantVector{cases[0].quest, cases[1].quest, cases[2].quest});
    EXPECT_EQ(player()->getQuestsCountReadyToReward(), 2);
    ASSERT_NE(player()->getQuest(1), nullptr);
    EXPECT_EQ(Helper::getMapInt(*player()->getQuest(1), "Value"), 10) << "the first quest of the id";
    EXPECT_EQ(player()->getQuest(2), nullptr);
}

TEST_F(GamePlayerStatisticsTest, AQuestIsCollectedOnlyWithItsRowAndItsTargetReached) {
    // Quest 77 is in the captain's list but has no table row, and quest 2 is not in the list. Both
    // are refused with the same "not found" message.
    player()->setQuests(0, VariantVector{VariantMap{{"QuestID", 1}, {"Value", 9}, {"Reward", false}},
                                         VariantMap{{"QuestID", 77}, {"Value", 50}}});
    const struct {
        int id;
        const char* refusal;
    } cases[] = {
        {77, "rewardQuest() -> quest[77] not found"},
        {2, "rewardQuest() -> quest[2] not found"},
        {1, "rewardQuest() -> reached vlaue too small (reached:9 to reach:10)"},
    };
    for (const auto& c : cases) {
        LogCapture log;
        player()->rewardQuest(c.id);
        EXPECT_TRUE(log.contains(c.refusal)) << c.id;
        EXPECT_FALSE(waitsFor("rewardQuest")) << c.id;
    }
    (*player()->getCaptain(0))["Quests"].asValueVector()[0].asValueMap()["Value"] = 10;
    // The stored value was just raised from 9 to 10 in place. Nothing else differs from the
    // refused call, so reaching the target is what lets the request go out.
    player()->rewardQuest(1);
    EXPECT_TRUE(waitsFor("rewardQuest"));
}

TEST_F(GamePlayerStatisticsTest, TheQuestReplyMarksTheQuestAndSetsTheResourcesOfTheActiveCaptain) {
    LogCapture::expect("ServerReply::hasKeys() -> [rewardQuest] ignored, missing key [crewPoints]");
    player()->setQuests(0, VariantVector{VariantMap{{"QuestID", 1}, {"Value", 10}, {"Reward", false}}});
    // The slot is 2 although the active captain sits in 0. The quest and the resources are then
    // expected on the active captain.
    const VariantMap answer{{"slot", 2}, {"id", 1},     {"reward", true}, {"gold", 55}, {"steel", 0},
                            {"fuel", 0}, {"debris", 0}, {"xp", 30},       {"level", 2}, {"crewPoints", 0}};
    VariantMap withoutCrewPoints = answer;
    withoutCrewPoints.erase("crewPoints");
    player()->rewardQuest(1);
    deliverReply("rewardQuest", withoutCrewPoints);
    // One missing key refuses the whole reply, so the quest stays uncollected and can be asked for
    // again.
    EXPECT_FALSE(Helper::getMapBool(*player()->getQuest(1), "Reward"));

    player()->rewardQuest(1);
    deliverReply("rewardQuest", answer);
    EXPECT_TRUE(Helper::getMapBool(*player()->getQuest(1), "Reward")) << "the slot is not compared";
    EXPECT_EQ(player()->getGold(), 55);
    EXPECT_EQ(player()->getXP(), 30);
    EXPECT_EQ(player()->getLevel(), 2);
    // The value still meets the target, so only the collected mark takes the quest out of the
    // count.
    EXPECT_EQ(player()->getQuestsCountReadyToReward(), 0);
}

} // namespace
