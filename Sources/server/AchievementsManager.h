// The static achievements table of the game database and every answer about
// achievements that does not depend on the server: names and descriptions, the
// progress thresholds of up to three levels, their rewards, the game-service
// achievement behind each level, which achievements a captain can see, which are
// finished and how many rewards are waiting. The player's progress is a captain's
// "Achievements" map (id in decimal -> {"Value", "RewardLevel"}); queries only read it.
// One instance, created on first use and kept until the process ends; engine thread.
#pragma once

#include "foundation/Variant.h"

#include <map>
#include <string>
#include <vector>

enum ACHIEVEMENT_ID {
    UPGRADE_CREW = 1,
    UPGRADE_SHIP = 2,
    SUNK_CAMPAIGN = 3,
    WIN_CAMPAIGN = 4,
    SUNK_SURVIVAL = 5,
    WIN_SURVIVAL = 6,
    SUNK_ONLINE = 7,
    WIN_ONLINE = 8,
    UNLOCK_HEAVY = 9,
    FULLSET_BB = 10,
    FULLSET_CV = 11,
    FULLSET_SS = 12,
    RESOURCE_STEEL = 13,
    ONLINE_RATING = 14,
    MASTER_BB = 15,
    MASTER_CV = 16,
    MASTER_SS = 17,
    RESOURCE_OIL = 18,
    UPGRADE_BUILDING = 19,
    UPGRADE_DEFWEAPON = 20,
    WINSTREAK_ONLINE = 21,
    NEVER_GIVE_UP = 22,
    FUEL_RAID = 23,
    STEEL_HEIST = 24,
    MASTER_SMOKE = 25,
    MASTER_REPAIR = 26,
    ESCAPE_BEGINNERS = 27,
    ON_OFFENSIVE = 28,
    MASTER_MULTIPLAYER = 29,
    BATTLE_COMMANDER = 30,
    ARCHITECT = 31,
    IMPREGNABLE_DEFENSE = 32,
    RICH = 33,
    FLEET_COMMAND = 34,
    WINSTREAK_FLEET = 35,
    MASTER_FLEET = 36,
    MASTER_EQUIPMENT = 37,
    TRIAL_ERROR = 38,
};

// The enumerator's name for ids 1 to 38, "<UNKNOWN>" otherwise.
std::string achievIDToString(int id);

class AchievementsManager {
public:
    static constexpr int kMaxLevels = 3;
    // Achievements 1 to this one may have game-service ids.
    static constexpr int kLastServiceAchievement = 17;

    static AchievementsManager* GetInstance();
    // Test only: the next GetInstance() reads the table again.
    static void DestroyInstance();

    AchievementsManager(const AchievementsManager&) = delete;
    AchievementsManager& operator=(const AchievementsManager&) = delete;

    // Level indexes count from 0; an id without row answers 0, false, null or "".
    const VariantMap* GetAchievementByID(int id) const;
    const VariantMap* GetParentAchievement(int id) const;
    static int GetAchievementID(const VariantMap& row);
    std::string GetAchievementName(int id) const;
    // The localised description with its first "%@" (else "@%") replaced by the level's threshold.
    std::string GetAchievementDescription(int id, int level) const;
    // The level is clamped to the table's three levels.
    int GetAchievementLevelValue(int id, int level) const;
    int GetAchievementXP(int id, int level) const;
    int GetAchievementGold(int id, int level) const;
    std::string GetAchievementGameServiceID(int id, int level) const;
    int GetAchievementNumLevels(int id) const;
    // The number of thresholds, in order, that the value reaches.
    int GetAchievementLevel(int id, int value) const;

    static int GetAchievedValue(int id, const VariantMap& achievements);
    static int GetAchievementRewardLevel(int id, const VariantMap& achievements);
    int GetAchievementLevel(int id, const VariantMap& achievements) const;
    // Every level reward of the achievement and of each one above it in the parent chain
    // is collected; false for an id without row.
    bool IsAchievementCompleted(int id, const VariantMap& achievements) const;
    bool IsAchievementVisible(int id, const VariantMap& achievements, int captainLevel) const;
    // Ids in ascending order.
    std::vector<int> GetIncompletedAchievements(const VariantMap& achievements, int captainLevel) const;
    std::vector<int> GetStartedAndCompletedAchievements(const VariantMap& achievements, int captainLevel) const;
    int GetRewardsCount(const VariantMap& achievements, int captainLevel) const;
    bool HasCompletedRewards(const VariantMap& achievements) const;

private:
    AchievementsManager();

    int levelColumn(int id, const char* prefix, int level) const;

    static AchievementsManager* _instance;

    std::map<int, VariantMap> _achievements;
};
