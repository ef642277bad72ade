// AchievementsManager over its own achievements table (set up per test):
//   1: thresholds 10, 50, 0 (two levels), from captain level 1, no parent
//   2: thresholds 10, 50, 100, from level 3, parent 1
//   10: one level (threshold 1), from level 1, no parent
//   12: one level, parent 2 (so the chain 12 -> 2 -> 1)
//   40 and 41: each the other's parent, no levels (a broken chain)
// and service ids for 1 (three levels), 2 (three), 10 (one), 33 (beyond the ids read)
// and 5 (no row).
#include "server/AchievementsManager.h"

#include "../foundation/ZarezaduvDataFixture.h"
#include "AchievementsTableFixture.h"
#include "LogCapture.h"
#include "server/GameServiceSettings.h"

#include <gtest/gtest.h>

#include <array>
#include <initializer_list>
#include <string>
#include <vector>

namespace {

// Each key is an achievement ID, and the position in its array is the level counted from zero.
const char* const kServiceSettings = R"(<?xml version="1.0" encoding="UTF-8"?>
<plist version="1.0">
<dict>
	<key>Achievements</key>
	<dict>
		<key>1</key><array><string>ach-1-1</string><string>ach-1-2</string><string>ach-1-3</string></array>
		<key>2</key><array><string>ach-2-1</string><string>ach-2-2</string><string>ach-2-3</string></array>
		<key>5</key><array><string>ach-5-1</string></array>
		<key>10</key><array><string>ach-10-1</string></array>
		<key>33</key><array><string>ach-33-1</string></array>
	</dict>
</dict>
</plist>
)";

// The manager is a single instance, dropped by useAchievements(), so the first call of table() in
// a test works on the rows written in SetUp().
class AchievementsManagerTest : public AchievementsTableFixture<ZarezaduvDataFixture> {
protected:
    void SetUp() override {
        ZarezaduvDataFixture::SetUp();
        // A skip inside the base's SetUp() only leaves that function. Without this check the code
        // below would go on to patch game data that are not there.
        if (IsSkipped()) {
            return;
        }
        // After the ID come the parent, the captain level needed, the name and the description,
        // then three thresholds, three XP rewards and three gold rewards. For achievement 2 the
        // second level thus has threshold 50, 40 XP and 20 gold.
        useAchievements("INSERT INTO ACHIEVEMENT VALUES (1, 0, 1, 'LS_ACH_1', 'Upgrade %@ crews', "
                        "  10, 50, 0, 5, 15, 0, 1, 2, 0);"
                        "INSERT INTO ACHIEVEMENT VALUES (2, 1, 3, 'LS_ACH_2', 'Win @% battles', "
                        "  10, 50, 100, 20, 40, 80, 10, 20, 40);"
                        "INSERT INTO ACHIEVEMENT VALUES (10, 0, 1, 'LS_ACH_10', 'Set %@ of @% and %@', "
                        "  1, 0, 0, 0, 0, 0, 0, 0, 0);"
                        "INSERT INTO ACHIEVEMENT VALUES (12, 2, 1, 'LS_ACH_12', NULL, 3, 0, 0, 0, 0, 0, 0, 0, 0);"
                        "INSERT INTO ACHIEVEMENT VALUES (40, 41, 1, 'LS_ACH_40', NULL, 0, 0, 0, 0, 0, 0, 0, 0, 0);"
                        "INSERT INTO ACHIEVEMENT VALUES (41, 40, 1, 'LS_ACH_41', NULL, 0, 0, 0, 0, 0, 0, 0, 0, 0);",
                        kServiceSettings);
    }

    static AchievementsManager& table() { return *AchievementsManager::GetInstance(); }

    // A captain's achievements map from (id, value, reward level) entries.
    static VariantMap achievements(std::initializer_list<std::array<int, 3>> entries) {
        VariantMap map;
        for (const auto& entry : entries) {
            // The key is the ID as decimal text: {1, 50, 2} becomes "1" with Value 50 and
            // RewardLevel 2. An ID given twice keeps its last entry.
            map[std::to_string(entry[0])] = VariantMap{{"Value", entry[1]}, {"RewardLevel", entry[2]}};
        }
        return map;
    }
};

// ---- The table's rows.

TEST_F(AchievementsManagerTest, RowsAndParentsAreFoundByID) {
    ASSERT_NE(table().GetAchievementByID(2), nullptr);
    EXPECT_EQ(AchievementsManager::GetAchievementID(*table().GetAchievementByID(2)), 2);
    ASSERT_NE(table().GetParentAchievement(2), nullptr);
    EXPECT_EQ(AchievementsManager::GetAchievementID(*table().GetParentAchievement(2)), 1);
    EXPECT_EQ(table().GetParentAchievement(1), nullptr) << "PARENT 0 has no row";
    EXPECT_EQ(table().GetAchievementByID(3), nullptr);
    EXPECT_EQ(table().GetParentAchievement(3), nullptr);
    EXPECT_EQ(table().GetAchievementName(1), "LS_ACH_1");
    EXPECT_EQ(table().GetAchievementName(3), "");
}

TEST_F(AchievementsManagerTest, ThresholdsEndAtTheFirstZeroAndValuesReachLevelsInOrder) {
    // The level count is the number of thresholds before the first zero: 10, 50, 0 gives 2, and a
    // row starting with zero gives 0, the same as an ID without a row.
    EXPECT_EQ(table().GetAchievementNumLevels(1), 2);
    EXPECT_EQ(table().GetAchievementNumLevels(2), 3);
    EXPECT_EQ(table().GetAchievementNumLevels(40), 0);
    EXPECT_EQ(table().GetAchievementNumLevels(3), 0);
    const struct {
        int id;
        int value;
        int level;
    } cases[] = {{1, 9, 0},  {1, 10, 1},  {1, 49, 1}, {1, 50, 2},    {1, 5000, 2},
                 {1, -1, 0}, {2, 100, 3}, {2, 99, 2}, {40, 1000, 0}, {3, 1000, 0}};
    // A threshold counts as reached on equality: for achievement 1, value 49 passes only 10 and
    // gives level 1, while 50 gives 2. The zero in third place is not a threshold, so 5000 still
    // gives 2 and not 3.
    for (const auto& c : cases) {
        EXPECT_EQ(table().GetAchievementLevel(c.id, c.value), c.level) << c.id << " at " << c.value;
    }
    // This overload takes the value from the captain's map; an achievement without an entry counts
    // as value 0.
    EXPECT_EQ(table().GetAchievementLevel(1, achievements({{1, 50, 0}})), 2);
    EXPECT_EQ(table().GetAchievementLevel(1, VariantMap{}), 0);
}

TEST_F(AchievementsManagerTest, LevelValuesClampTheLevelWhileRewardsReadTheLevelAsGiven) {
    const struct {
        int level;
        int value;
        int xp;
        int gold;
    } cases[] = {{-1, 10, 0, 0}, {0, 10, 20, 10}, {1, 50, 40, 20}, {2, 100, 80, 40}, {5, 100, 0, 0}};
    // Levels are zero-based here. Level -1 reads the threshold of level 0 and level 5 that of
    // level 2, so 10 and 100, but their XP and gold are 0. A caller must not take a valid
    // threshold as a sign that the level exists.
    for (const auto& c : cases) {
        EXPECT_EQ(table().GetAchievementLevelValue(2, c.level), c.value) << c.level;
        EXPECT_EQ(table().GetAchievementXP(2, c.level), c.xp) << c.level;
        EXPECT_EQ(table().GetAchievementGold(2, c.level), c.gold) << c.level;
    }
    EXPECT_EQ(table().GetAchievementLevelValue(3, 0), 0);
}

TEST_F(AchievementsManagerTest, TheDescriptionTakesTheLevelsThresholdInItsFirstPlaceholder) {
    const struct {
        int id;
        int level;
        const char* text;
    } cases[] = {
        {1, 1, "Upgrade 50 crews"},
        {1, 0, "Upgrade 10 crews"},
        {2, 2, "Win 100 battles"},     // the reversed mark when there is no "%@"
        {10, 0, "Set 1 of @% and %@"}, // only the first "%@"
        {12, 0, ""},                   // no description
        {3, 0, ""},                    // no row
    };
    // The level is zero-based, so level 1 of achievement 1 puts in its second threshold, 50. At
    // most one mark is replaced: in achievement 10 the "%@" takes the number and the "@%" stays as
    // it is.
    for (const auto& c : cases) {
        EXPECT_EQ(table().GetAchievementDescription(c.id, c.level), c.text) << c.id << " " << c.level;
    }
}

TEST_F(AchievementsManagerTest, ServiceIDsAreReadForTheFirstSeventeenAchievementsWithRows) {
    const struct {
        int id;
        int level;
        const char* serviceID;
    } cases[] = {{1, 0, "ach-1-1"}, {1, 2, "ach-1-3"}, {1, 3, ""},  {1, -1, ""}, {10, 0, "ach-10-1"},
                 {10, 1, ""},       {12, 0, ""},       {33, 0, ""}, {5, 0, ""}};
    // A level outside the array, below or above, gives an empty ID instead of an error. The
    // array's length is the bound, not the row's thresholds: achievement 1 has two levels but
    // still answers "ach-1-3" for index 2.
    for (const auto& c : cases) {
        EXPECT_EQ(table().GetAchievementGameServiceID(c.id, c.level), c.serviceID) << c.id << " " << c.level;
    }
}

// ---- A captain's progress.

TEST_F(AchievementsManagerTest, ACaptainsEntriesReadZeroWhereTheyLackValues) {
    // Both entries are incomplete on purpose, one without a reward level and one without a value,
    // and achievement 10 has no entry. Each missing number must read as 0 without hiding the
    // number beside it.
    const VariantMap progress{{"1", VariantMap{{"Value", 12}}}, {"2", VariantMap{{"RewardLevel", 2}}}};
    EXPECT_EQ(AchievementsManager::GetAchievedValue(1, progress), 12);
    EXPECT_EQ(AchievementsManager::GetAchievementRewardLevel(1, progress), 0);
    EXPECT_EQ(AchievementsManager::GetAchievedValue(2, progress), 0);
    EXPECT_EQ(AchievementsManager::GetAchievementRewardLevel(2, progress), 2);
    EXPECT_EQ(AchievementsManager::GetAchievedValue(10, progress), 0);
}

TEST_F(AchievementsManagerTest, CompletionNeedsEveryRewardUpTheParentChain) {
    const struct {
        const char* name;
        VariantMap progress;
        bool completed1, completed2, completed12;
        bool visible1, visible2, visible12;
    } cases[] = {
        {"nothing collected", achievements({}), false, false, false, true, false, false},
        {"the parent half collected", achievements({{1, 50, 1}, {2, 100, 3}}), false, false, false, true, false, false},
        {"the parent collected", achievements({{1, 50, 2}}), true, false, false, false, true, false},
        {"the chain collected below the leaf", achievements({{1, 50, 2}, {2, 100, 3}}), true, true, false, false, false,
         true},
        {"the leaf without its parents", achievements({{12, 3, 1}}), false, false, false, true, false, false},
    };
    // Completed means that the collected reward level covers the levels of the achievement and of
    // its ancestors. In the second case achievement 1 has collected 1 of 2, so 2 is not completed
    // even with 3 of 3, and it stays hidden. Visible means that the parent, if there is one, is
    // completed and the achievement itself is not. Captain level 3 satisfies all three rows.
    for (const auto& c : cases) {
        EXPECT_EQ(table().IsAchievementCompleted(1, c.progress), c.completed1) << c.name;
        EXPECT_EQ(table().IsAchievementCompleted(2, c.progress), c.completed2) << c.name;
        EXPECT_EQ(table().IsAchievementCompleted(12, c.progress), c.completed12) << c.name;
        EXPECT_EQ(table().IsAchievementVisible(1, c.progress, 3), c.visible1) << c.name;
        EXPECT_EQ(table().IsAchievementVisible(2, c.progress, 3), c.visible2) << c.name;
        EXPECT_EQ(table().IsAchievementVisible(12, c.progress, 3), c.visible12) << c.name;
    }
}

TEST_F(AchievementsManagerTest, AnAchievementIsHiddenBelowItsCaptainLevelAndWithoutRow) {
    const VariantMap progress = achievements({{1, 50, 2}});
    // The parent is completed here, so only the captain level can decide: 2 is below the needed 3,
    // and 3 itself is enough. Without a row, no level helps.
    EXPECT_FALSE(table().IsAchievementVisible(2, progress, 2));
    EXPECT_TRUE(table().IsAchievementVisible(2, progress, 3));
    EXPECT_FALSE(table().IsAchievementVisible(3, progress, 99));
    EXPECT_FALSE(table().IsAchievementCompleted(3, progress));
}

TEST_F(AchievementsManagerTest, ABrokenParentCycleEndsTheWalkAsNotCompleted) {
    LogCapture log;
    // Neither achievement has levels, so no uncollected reward stops the walk: it goes from 40 to
    // 41 and back to 40. Only the cycle check ends it, and the line names the ID asked for.
    EXPECT_FALSE(table().IsAchievementCompleted(40, VariantMap{}));
    EXPECT_TRUE(log.contains("AchievementsManager::IsAchievementCompleted() -> parent chain has a cycle [40]"));
    EXPECT_FALSE(table().IsAchievementVisible(41, VariantMap{}, 10));
}

TEST_F(AchievementsManagerTest, ListsAreInAscendingIDOrder) {
    const VariantMap progress = achievements({{1, 50, 2}, {10, 1, 1}});
    // Achievements 1 and 10 are completed, which leaves 2 open. 12 is left out because its parent
    // 2 is not completed, and 40 and 41 because of their cycle.
    EXPECT_EQ(table().GetIncompletedAchievements(progress, 3), (std::vector<int>{2}));
    // The started list holds the completed achievements as well as the open ones; 2 is in it
    // although the captain has no entry for it.
    EXPECT_EQ(table().GetStartedAndCompletedAchievements(progress, 3), (std::vector<int>{1, 2, 10}));
    // At captain level 1 with no progress, 2 fails twice: its level is not reached and its parent
    // is not completed.
    EXPECT_EQ(table().GetIncompletedAchievements(achievements({}), 1), (std::vector<int>{1, 10}));
}

TEST_F(AchievementsManagerTest, WaitingRewardsAreLevelsReachedButNotCollectedOfOpenAchievements) {
    EXPECT_EQ(table().GetRewardsCount(VariantMap{}, 10), 0);
    EXPECT_FALSE(table().HasCompletedRewards(VariantMap{}));
    const struct {
        const char* name;
        VariantMap progress;
        int captainLevel;
        int waiting;
        bool anyCollected;
    } cases[] = {
        {"two reached, none collected", achievements({{1, 60, 0}, {10, 1, 0}}), 1, 2, false},
        {"one of two levels collected", achievements({{1, 60, 1}, {10, 0, 0}}), 1, 1, true},
        {"all collected: completed, not waiting", achievements({{1, 60, 2}, {10, 1, 1}}), 1, 0, true},
        {"the child reached while its parent is open", achievements({{1, 10, 1}, {2, 100, 0}}), 3, 0, true},
        {"the child of a completed parent", achievements({{1, 50, 2}, {2, 100, 1}}), 3, 1, true},
    };
    // The count is of achievements with something to collect, not of levels. In the first case
    // value 60 reaches both levels of achievement 1 and value 1 the only level of 10, three levels
    // in all, yet the count is 2. In the last case 2 has two levels uncollected and counts once.
    for (const auto& c : cases) {
        EXPECT_EQ(table().GetRewardsCount(c.progress, c.captainLevel), c.waiting) << c.name;
        // This asks only whether some reward has been collected so far, so it can be true while
        // nothing is waiting, as in the third case.
        EXPECT_EQ(table().HasCompletedRewards(c.progress), c.anyCollected) << c.name;
    }
}

TEST_F(AchievementsManagerTest, EveryNamedIDHasItsEnumeratorsName) {
    const struct {
        int id;
        const char* name;
    } cases[] = {{1, "UPGRADE_CREW"}, {17, "MASTER_SS"}, {33, "RICH"},     {38, "TRIAL_ERROR"},
                 {0, "<UNKNOWN>"},    {39, "<UNKNOWN>"}, {-5, "<UNKNOWN>"}};
    // 0 and 39 lie directly beside the named IDs 1 and 38, so a range check that is off by one
    // would show here. IDs without a name give a fixed text, negative ones too.
    for (const auto& c : cases) {
        EXPECT_EQ(achievIDToString(c.id), c.name) << c.id;
    }
    EXPECT_EQ(achievIDToString(RICH), "RICH");
}

} // namespace
