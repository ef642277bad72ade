/*
 * Loads the achievement rows into a map by id once, then answers each query from that map and,
 * where progress matters, from the captain's map passed in. Levels come from numbered threshold
 * columns; comparing the levels reached with the reward level collected decides what is complete,
 * visible or waiting. The completion check walks up the parent chain, and the visibility check,
 * the id lists and the reward count all build on it. The table isn't changed after construction,
 * so row pointers stay valid until the instance is destroyed.
 */
#include "server/AchievementsManager.h"

#include "engine/SingletonRegistry.h"
#include "foundation/Helper.h"
#include "foundation/KVLog.h"
#include "foundation/LocalizationSystem.h"
#include "foundation/Zarezaduv.h"
#include "server/GameServiceSettings.h"

#include <algorithm>

namespace {

// In id order, with id 1 at index 0. A new entry must keep the same place as its enumerator in
// ACHIEVEMENT_ID, because achievIDToString() looks names up by position only.
const char* const kAchievementNames[] = {
    "UPGRADE_CREW",     "UPGRADE_SHIP",        "SUNK_CAMPAIGN",  "WIN_CAMPAIGN",       "SUNK_SURVIVAL",
    "WIN_SURVIVAL",     "SUNK_ONLINE",         "WIN_ONLINE",     "UNLOCK_HEAVY",       "FULLSET_BB",
    "FULLSET_CV",       "FULLSET_SS",          "RESOURCE_STEEL", "ONLINE_RATING",      "MASTER_BB",
    "MASTER_CV",        "MASTER_SS",           "RESOURCE_OIL",   "UPGRADE_BUILDING",   "UPGRADE_DEFWEAPON",
    "WINSTREAK_ONLINE", "NEVER_GIVE_UP",       "FUEL_RAID",      "STEEL_HEIST",        "MASTER_SMOKE",
    "MASTER_REPAIR",    "ESCAPE_BEGINNERS",    "ON_OFFENSIVE",   "MASTER_MULTIPLAYER", "BATTLE_COMMANDER",
    "ARCHITECT",        "IMPREGNABLE_DEFENSE", "RICH",           "FLEET_COMMAND",      "WINSTREAK_FLEET",
    "MASTER_FLEET",     "MASTER_EQUIPMENT",    "TRIAL_ERROR",
};
constexpr int kNamedCount = static_cast<int>(sizeof(kAchievementNames) / sizeof(kAchievementNames[0]));

// Replaces the first occurrence of `placeholder`; false when there is none.
bool replaceFirst(std::string& text, const std::string& placeholder, const std::string& value) {
    const size_t at = text.find(placeholder);
    if (at == std::string::npos) {
        return false;
    }
    text.replace(at, placeholder.size(), value);
    return true;
}

} // namespace

// Id 1 reads index 0 and id 38 index 37; the range check keeps 0, negative and larger ids out of
// the array.
std::string achievIDToString(int id) {
    if (id < 1 || id > kNamedCount) {
        return "<UNKNOWN>";
    }
    return kAchievementNames[id - 1];
}

AchievementsManager* AchievementsManager::_instance = nullptr;

AchievementsManager* AchievementsManager::GetInstance() {
    if (_instance == nullptr) {
        _instance = new AchievementsManager();
        engine::SingletonRegistry::noteCreated(&AchievementsManager::DestroyInstance);
    }
    return _instance;
}

void AchievementsManager::DestroyInstance() {
    delete _instance;
    _instance = nullptr;
}

// Works in two passes: the first moves every row into the map, the second fills in the
// game-service ids for the rows that may have them.
AchievementsManager::AchievementsManager() {
    for (VariantMap& row : Zarezaduv::getInstance()->getAchievementData()) {
        // Gives every row an empty list, so that ids above kLastServiceAchievement also have the
        // key that GetAchievementGameServiceID() reads.
        row["GameServiceIDs"] = Variant(VariantVector());
        // The id has to be read before the row is moved from. If two rows share an id, the later
        // one replaces the earlier.
        const int id = Helper::getMapInt(row, "ID");
        _achievements[id] = std::move(row);
    }
    for (int id = 1; id <= kLastServiceAchievement; ++id) {
        auto row = _achievements.find(id);
        if (row == _achievements.end()) {
            continue;
        }
        VariantVector ids;
        for (const std::string& serviceID : GameServiceSettings::getAchievementIDs(id)) {
            ids.emplace_back(serviceID);
        }
        row->second["GameServiceIDs"] = Variant(std::move(ids));
    }
}

const VariantMap* AchievementsManager::GetAchievementByID(int id) const {
    auto it = _achievements.find(id);
    return it == _achievements.end() ? nullptr : &it->second;
}

// A parent id that matches no row gives null, and that is how a parent chain ends.
const VariantMap* AchievementsManager::GetParentAchievement(int id) const {
    const VariantMap* row = GetAchievementByID(id);
    return row ? GetAchievementByID(Helper::getMapInt(*row, "PARENT")) : nullptr;
}

int AchievementsManager::GetAchievementID(const VariantMap& row) { return Helper::getMapInt(row, "ID"); }

std::string AchievementsManager::GetAchievementName(int id) const {
    const VariantMap* row = GetAchievementByID(id);
    if (!row) {
        return std::string();
    }
    return LocalizationSystem::getInstance()->getLocalizedString(Helper::getMapString(*row, "NAME"));
}

std::string AchievementsManager::GetAchievementDescription(int id, int level) const {
    const VariantMap* row = GetAchievementByID(id);
    if (!row) {
        return std::string();
    }
    std::string text = LocalizationSystem::getInstance()->getLocalizedString(Helper::getMapString(*row, "DESC"));
    const std::string value = std::to_string(GetAchievementLevelValue(id, level));
    // Only one placeholder is filled, and "@%" is tried only if "%@" is absent. A text with
    // neither is returned as it is.
    if (!replaceFirst(text, "%@", value)) {
        replaceFirst(text, "@%", value);
    }
    return text;
}

// Columns count from 1 and levels from 0: level 0 with the prefix "VALUE" reads "VALUE1", level 2
// reads "VALUE3".
int AchievementsManager::levelColumn(int id, const char* prefix, int level) const {
    const VariantMap* row = GetAchievementByID(id);
    if (!row) {
        return 0;
    }
    return Helper::getMapInt(*row, prefix + std::to_string(level + 1));
}

int AchievementsManager::GetAchievementLevelValue(int id, int level) const {
    // Level -1 becomes 0 and reads "VALUE1"; level 3 becomes 2 and reads "VALUE3". The description
    // relies on this for its threshold.
    return levelColumn(id, "VALUE", std::max(0, std::min(level, kMaxLevels - 1)));
}

// Unlike the threshold, the level isn't clamped here or for gold: level 3 would ask for "XP4".
// Callers should pass 0 to 2.
int AchievementsManager::GetAchievementXP(int id, int level) const { return levelColumn(id, "XP", level); }

int AchievementsManager::GetAchievementGold(int id, int level) const { return levelColumn(id, "GOLD", level); }

std::string AchievementsManager::GetAchievementGameServiceID(int id, int level) const {
    const VariantMap* row = GetAchievementByID(id);
    if (!row || level < 0) {
        return std::string();
    }
    const VariantVector& ids = Helper::getMapVector(*row, "GameServiceIDs");
    // A level may have no service id, as the list can be shorter than the number of levels. The
    // negative check above has to come before the cast to an unsigned index.
    if (level >= static_cast<int>(ids.size()) || ids[static_cast<size_t>(level)].getType() != Variant::Type::STRING) {
        return std::string();
    }
    return ids[static_cast<size_t>(level)].asString();
}

// The first zero threshold ends the count. Thresholds 5, 10, 0 make two levels, and a zero in the
// first column makes none, whatever follows it.
int AchievementsManager::GetAchievementNumLevels(int id) const {
    int levels = 0;
    while (levels < kMaxLevels && levelColumn(id, "VALUE", levels) != 0) {
        ++levels;
    }
    return levels;
}

// Stops at the first threshold not reached, so the columns are expected to rise. With 5, 10 and
// 20, a value of 10 gives 2, because reaching a threshold exactly counts, and 9 gives 1.
int AchievementsManager::GetAchievementLevel(int id, int value) const {
    const int levels = GetAchievementNumLevels(id);
    int reached = 0;
    while (reached < levels && value >= levelColumn(id, "VALUE", reached)) {
        ++reached;
    }
    return reached;
}

int AchievementsManager::GetAchievedValue(int id, const VariantMap& achievements) {
    return Helper::getMapInt(Helper::getMapMap(achievements, std::to_string(id)), "Value");
}

int AchievementsManager::GetAchievementRewardLevel(int id, const VariantMap& achievements) {
    return Helper::getMapInt(Helper::getMapMap(achievements, std::to_string(id)), "RewardLevel");
}

int AchievementsManager::GetAchievementLevel(int id, const VariantMap& achievements) const {
    return GetAchievementLevel(id, GetAchievedValue(id, achievements));
}

// Goes by rewards collected, not by progress: with three levels reached but only two collected,
// the achievement is still incomplete. The same test is then applied to its parent, that one's
// parent and so on, and the first failure decides.
bool AchievementsManager::IsAchievementCompleted(int id, const VariantMap& achievements) const {
    const VariantMap* row = GetAchievementByID(id);
    if (row == nullptr) {
        return false;
    }
    // A chain longer than the table can only be a cycle in the data; it ends the walk
    // rather than the program.
    size_t steps = 0;
    while (row) {
        const int rowID = GetAchievementID(*row);
        if (GetAchievementRewardLevel(rowID, achievements) < GetAchievementNumLevels(rowID)) {
            return false;
        }
        // A chain without a repeat visits each row once at most. If two rows in a table of two
        // name each other as parent, the third step exceeds the size and ends the walk.
        if (++steps > _achievements.size()) {
            KVLog("AchievementsManager::IsAchievementCompleted() -> parent chain has a cycle [%d]", id);
            return false;
        }
        row = GetParentAchievement(rowID);
    }
    return true;
}

// Visible means open to work on now: the captain's level is high enough, something is still to be
// collected, and the parent, if there is one, is complete. A completed achievement is therefore
// not visible.
bool AchievementsManager::IsAchievementVisible(int id, const VariantMap& achievements, int captainLevel) const {
    const VariantMap* row = GetAchievementByID(id);
    if (!row || captainLevel < Helper::getMapInt(*row, "LEVEL") || IsAchievementCompleted(id, achievements)) {
        return false;
    }
    const VariantMap* parent = GetParentAchievement(id);
    // Asking about the direct parent is enough, as its completion check covers everything above
    // it.
    return parent == nullptr || IsAchievementCompleted(GetAchievementID(*parent), achievements);
}

std::vector<int> AchievementsManager::GetIncompletedAchievements(const VariantMap& achievements,
                                                                 int captainLevel) const {
    std::vector<int> ids;
    for (const auto& entry : _achievements) {
        if (!IsAchievementCompleted(entry.first, achievements) &&
            IsAchievementVisible(entry.first, achievements, captainLevel)) {
            ids.push_back(entry.first);
        }
    }
    return ids;
}

// Adds the completed achievements to the visible ones. Left out are those still locked by captain
// level or by an unfinished parent.
std::vector<int> AchievementsManager::GetStartedAndCompletedAchievements(const VariantMap& achievements,
                                                                         int captainLevel) const {
    std::vector<int> ids;
    for (const auto& entry : _achievements) {
        if (IsAchievementCompleted(entry.first, achievements) ||
            IsAchievementVisible(entry.first, achievements, captainLevel)) {
            ids.push_back(entry.first);
        }
    }
    return ids;
}

// Counts achievements, not levels: one that has reached level 2 with nothing collected adds 1.
// Those not yet visible are left out even if their progress has reached a threshold.
int AchievementsManager::GetRewardsCount(const VariantMap& achievements, int captainLevel) const {
    int count = 0;
    for (int id : GetIncompletedAchievements(achievements, captainLevel)) {
        if (GetAchievementRewardLevel(id, achievements) < GetAchievementLevel(id, achievements)) {
            ++count;
        }
    }
    return count;
}

// One collected level of any achievement is enough; neither captain level nor completion matters.
bool AchievementsManager::HasCompletedRewards(const VariantMap& achievements) const {
    for (const auto& entry : _achievements) {
        if (GetAchievementRewardLevel(entry.first, achievements) > 0) {
            return true;
        }
    }
    return false;
}
