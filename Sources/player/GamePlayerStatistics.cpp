// The captains' battle statistics, achievement progress and collected rewards, and
// quests: what replies and battle results send is stored, the matching game-service
// achievements are unlocked, and the two collection commands are sent from here.
#include "player/GamePlayer.h"

#include "community/MenuAchievements.h"
#include "engine/Log.h"
#include "foundation/Helper.h"
#include "foundation/KVLog.h"
#include "foundation/Zarezaduv.h"
#include "server/AchievementsManager.h"
#include "server/GameServer.h"
#include "server/GameService.h"
#include "server/ServerReply.h"
#include "server/SocialManager.h"

#include <algorithm>
#include <string>
#include <utility>
#include <vector>

namespace {

AchievementsManager* achievementsTable() { return AchievementsManager::GetInstance(); }

// The captain's entry of an achievement, created with zero values when missing (a
// mistyped "Achievements" or entry is replaced, as the profile repair would).
VariantMap* achievementEntry(VariantMap* captain, int id) {
    // A null captain comes back as null, so callers need one check for both a missing captain and
    // a missing entry.
    if (captain == nullptr) {
        return nullptr;
    }
    // References are taken into the captain's own map, so whatever is written through the returned
    // pointer changes the stored profile directly.
    Variant& all = (*captain)["Achievements"];
    if (all.getType() != Variant::Type::MAP) {
        all = Variant(VariantMap());
    }
    // Entries are keyed by the id in decimal text: achievement 12 is stored under "12".
    Variant& entry = all.asValueMap()[std::to_string(id)];
    if (entry.getType() != Variant::Type::MAP) {
        entry = Variant(VariantMap{{"Value", Variant(0)}, {"RewardLevel", Variant(0)}});
    }
    return &entry.asValueMap();
}

// Levels unlocked before are unlocked again: the service ignores repeats, and a
// device that missed one catches up.
void unlockServiceAchievements(int id, int levels) {
    // Service ids are gathered for levels 0 to levels - 1, so a count of 2 asks for levels 0 and
    // 1. A level without a service id is left out, and with none at all the service is not
    // touched.
    std::vector<std::string> serviceIDs;
    for (int level = 0; level < levels; ++level) {
        std::string serviceID = achievementsTable()->GetAchievementGameServiceID(id, level);
        if (!serviceID.empty()) {
            serviceIDs.push_back(std::move(serviceID));
        }
    }
    if (serviceIDs.empty()) {
        return;
    }
    // Without a game service the unlock is skipped quietly; the value stored in the profile does
    // not depend on it.
    GameService* service = SocialManager::getInstance()->gameService;
    if (service == nullptr) {
        return;
    }
    for (const std::string& serviceID : serviceIDs) {
        service->unlockAchievement(serviceID);
    }
}

// Writable counterpart of getQuest(): the pointer leads into the stored list, so
// handleRewardQuest() can mark the quest in place. Elements that are not maps are passed over and
// the first matching "QuestID" wins.
VariantMap* findQuest(VariantMap* captain, int id) {
    if (captain == nullptr) {
        return nullptr;
    }
    auto quests = captain->find("Quests");
    if (quests == captain->end() || quests->second.getType() != Variant::Type::VECTOR) {
        return nullptr;
    }
    for (Variant& quest : quests->second.asValueVector()) {
        if (quest.getType() == Variant::Type::MAP && Helper::getMapInt(quest.asValueMap(), "QuestID") == id) {
            return &quest.asValueMap();
        }
    }
    return nullptr;
}

int mapInt(const VariantMap& map, const char* key) { return Helper::getMapInt(map, key); }

} // namespace

// ---- Statistics.

const VariantMap& GamePlayer::getStatistic() const {
    // Without a captain the shared empty map is returned, so the reference is valid in both cases.
    // It refers to stored data, not to a copy.
    const VariantMap* captain = getCaptain(getSlot());
    return captain ? Helper::getMapMap(*captain, "Statistic") : engine::ValueMapNull;
}

void GamePlayer::applyStatistic(const VariantMap& statistic) { applyStatistic(getSlot(), statistic); }

// Replaces the whole "Statistic" map instead of merging into it: keys absent from the new map are
// gone afterwards. Without a captain in the slot nothing is stored.
void GamePlayer::applyStatistic(int slot, const VariantMap& statistic) {
    if (VariantMap* captain = getCaptain(slot)) {
        (*captain)["Statistic"] = Variant(statistic);
    }
}

// ---- Achievements of the active captain.

const VariantMap& GamePlayer::getAchievements() const {
    const VariantMap* captain = getCaptain(getSlot());
    return captain ? Helper::getMapMap(*captain, "Achievements") : engine::ValueMapNull;
}

VariantMap* GamePlayer::getAchievement(int id) { return achievementEntry(getCaptain(getSlot()), id); }

// Not const, because asking for an id the captain lacks adds a zero entry to the profile. The same
// holds for getAchievRewardLevel().
int GamePlayer::getAchievementValue(int id) {
    const VariantMap* entry = getAchievement(id);
    return entry ? mapInt(*entry, "Value") : 0;
}

int GamePlayer::getAchievRewardLevel(int id) {
    const VariantMap* entry = getAchievement(id);
    return entry ? mapInt(*entry, "RewardLevel") : 0;
}

// Stores the value exactly as given, lower ones included, then turns it into a level count and
// passes that on. A value that reaches level 2 therefore asks the service for its first two
// levels, not just the newest. Without a captain neither step happens.
void GamePlayer::setAchievementValue(int id, int value) {
    VariantMap* entry = getAchievement(id);
    if (entry == nullptr) {
        return;
    }
    (*entry)["Value"] = Variant(value);
    unlockServiceAchievements(id, achievementsTable()->GetAchievementLevel(id, value));
}

// Records how far rewards were collected. This is separate from "Value", which decides how far
// they may be collected, and it unlocks nothing in the service.
void GamePlayer::setAchievRewardLevel(int id, int level) {
    if (VariantMap* entry = getAchievement(id)) {
        (*entry)["RewardLevel"] = Variant(level);
    }
}

// Each element is judged alone: a malformed one is skipped and those after it are still applied.
// Achievements not named in the list keep their values.
void GamePlayer::applyAchievements(const VariantVector& achievements) {
    for (const Variant& element : achievements) {
        if (element.getType() != Variant::Type::MAP) {
            KVLog("GamePlayer::applyAchievements() -> achievement is not a map");
            continue;
        }
        const VariantMap& achievement = element.asValueMap();
        // Both keys must exist and be numbers before anything is written, so a broken element
        // cannot overwrite progress with a default.
        if (ServerReply::hasKeys("applyAchievements", achievement, {"AchievID", "Value"}) &&
            ServerReply::hasNumbers("GamePlayer::applyAchievements()", achievement, {"AchievID", "Value"})) {
            setAchievementValue(mapInt(achievement, "AchievID"), mapInt(achievement, "Value"));
        }
    }
}

void GamePlayer::applyAchievementsFromParams(const VariantMap& params) {
    auto achievements = params.find("achievements");
    if (achievements == params.end()) {
        engine::log("applyAchievements() -> achievements not found");
        return;
    }
    applyAchievements(Helper::getMapVector(params, "achievements"));
}

// Works on the stored map as it is: unlike getAchievement(), getAchievements() adds no missing
// entries.
int GamePlayer::getRewardsCount() const { return achievementsTable()->GetRewardsCount(getAchievements(), getLevel()); }

bool GamePlayer::hasCompletedRewards() const { return achievementsTable()->HasCompletedRewards(getAchievements()); }

// Collects one reward level per call. The checks run on local data first, then the command goes
// out; nothing is stored here, as the collected level moves only when handleAddAchievRewardLevel()
// gets the reply.
void GamePlayer::addAchievRewardLevel(int id) {
    if (achievementsTable()->GetAchievementByID(id) == nullptr) {
        KVLog("addAchievRewardLevel() -> invalid achievementID:%d", id);
        return;
    }
    const int level = achievementsTable()->GetAchievementLevel(id, getAchievementValue(id));
    const int collected = getAchievRewardLevel(id);
    // Reward levels end at 3: with 2 collected the third can still be requested, with 3 the call
    // stops here.
    if (collected > 2) {
        KVLog("addAchievRewardLevel() -> last reward level already achieved");
        return;
    }
    // With level 2 reached and 1 collected, the call goes on and requests level 2. With 2
    // collected it stops, since level 3 is not reached yet.
    if (collected >= level) {
        KVLog("addAchievRewardLevel() -> attempt to reward from incompleted achievement level");
        return;
    }
    GameServer::getInstance()->sendProfileCommand(
        "addAchievRewardLevel", VariantMap{{"achievID", Variant(id)}, {"rewardLevel", Variant(collected + 1)}}, this,
        [this](const VariantMap& reply) { handleAddAchievRewardLevel(reply); });
}

void GamePlayer::handleAddAchievRewardLevel(const VariantMap& reply) {
    // All conditions are tested before the first write, so an incomplete reply changes neither the
    // reward level nor gold and experience.
    if (!checkCurrSlot(reply) ||
        !ServerReply::hasKeys("addAchievRewardLevel", reply, {"achievID", "rewardLevel", "gold", "xp", "level"}) ||
        !ServerReply::hasNumbers("GamePlayer::handleAddAchievRewardLevel()", reply,
                                 {"achievID", "rewardLevel", "gold", "xp", "level"})) {
        return;
    }
    // The numbers replace the local ones and are not added to them: they are read as new totals,
    // not as the size of the reward.
    setAchievRewardLevel(mapInt(reply, "achievID"), mapInt(reply, "rewardLevel"));
    setGoldLocal(mapInt(reply, "gold"));
    setXPAndLevelLocal(mapInt(reply, "xp"), mapInt(reply, "level"));
    // Comes last so that an open achievements screen redraws from the values just stored. The
    // instance is null when there is no such screen.
    if (MenuAchievements::_instance != nullptr) {
        MenuAchievements::_instance->updateAchievements();
    }
}

// ---- Achievements of any captain.

VariantMap* GamePlayer::getCapAchievement(int slot, int id) { return achievementEntry(getCaptain(slot), id); }

int GamePlayer::getCapAchievementValue(int slot, int id) {
    const VariantMap* entry = getCapAchievement(slot, id);
    return entry ? mapInt(*entry, "Value") : 0;
}

// Only stores the value. Unlike setAchievementValue() it asks for no service unlock, which lets
// increaseCapsAchievementValueTo() write every slot and unlock once.
void GamePlayer::setCapAchievementValue(int slot, int id, int value) {
    if (VariantMap* entry = getCapAchievement(slot, id)) {
        (*entry)["Value"] = Variant(value);
    }
}

// Brings all captains to one common value, the larger of the requested one and the best any of
// them has, so nobody loses progress. With captains at 3 and 5, a request for 4 sets all to 5 and
// a request for 7 sets all to 7.
void GamePlayer::increaseCapsAchievementValueTo(int achievementID, int value) {
    // Slots without a captain read as 0 and so never raise the maximum.
    int highest = 0;
    for (int slot = 0; slot < kNationCount; ++slot) {
        highest = std::max(highest, getCapAchievementValue(slot, achievementID));
    }
    for (int slot = 0; slot < kNationCount; ++slot) {
        setCapAchievementValue(slot, achievementID, std::max(value, highest));
    }
    // Somebody had already reached the requested value, so there is no new level to unlock. The
    // slots were levelled above all the same.
    if (highest >= value) {
        return;
    }
    unlockServiceAchievements(achievementID, achievementsTable()->GetAchievementLevel(achievementID, value));
}

// ---- Quests of the active captain.

const VariantVector* GamePlayer::getQuests() const {
    const VariantMap* captain = getCaptain(getSlot());
    if (captain == nullptr) {
        return nullptr;
    }
    auto quests = captain->find("Quests");
    if (quests == captain->end() || quests->second.getType() != Variant::Type::VECTOR) {
        return nullptr;
    }
    return &quests->second.asValueVector();
}

const VariantMap* GamePlayer::getQuest(int id) const {
    const VariantVector* quests = getQuests();
    if (quests == nullptr) {
        return nullptr;
    }
    for (const Variant& quest : *quests) {
        if (quest.getType() == Variant::Type::MAP && mapInt(quest.asValueMap(), "QuestID") == id) {
            return &quest.asValueMap();
        }
    }
    return nullptr;
}

// Swaps the whole list, so pointers obtained earlier from getQuest() or getQuests() must not be
// used after it.
void GamePlayer::setQuests(int slot, const VariantVector& quests) {
    if (VariantMap* captain = getCaptain(slot)) {
        (*captain)["Quests"] = Variant(quests);
    }
}

int GamePlayer::getQuestsCountReadyToReward() const {
    const VariantVector* quests = getQuests();
    if (quests == nullptr) {
        return 0;
    }
    int ready = 0;
    for (const Variant& element : *quests) {
        if (element.getType() != Variant::Type::MAP) {
            continue;
        }
        const VariantMap& quest = element.asValueMap();
        // A quest without its row has no target it could reach.
        const VariantMap* row = Zarezaduv::getInstance()->getQuestData(mapInt(quest, "QuestID"));
        // Ready means the target is reached and the reward not yet taken. With a target of 10, a
        // value of 10 or 12 counts and 9 does not; once "Reward" is true the quest drops out of
        // the count.
        if (row != nullptr && !Helper::getMapBool(quest, "Reward") && mapInt(quest, "Value") >= mapInt(*row, "Value")) {
            ++ready;
        }
    }
    return ready;
}

// Needs both the quest's data row, which holds the target, and the captain's own record, which
// holds the progress. The reward itself is booked in handleRewardQuest() when the reply arrives.
void GamePlayer::rewardQuest(int id) {
    const VariantMap* row = Zarezaduv::getInstance()->getQuestData(id);
    const VariantMap* quest = getQuest(id);
    if (row == nullptr || quest == nullptr) {
        KVLog("rewardQuest() -> quest[%i] not found", id);
        return;
    }
    const int reached = mapInt(*quest, "Value");
    const int target = mapInt(*row, "Value");
    // A value equal to the target is enough: 5 of 5 is sent, 4 of 5 is logged and dropped.
    if (reached < target) {
        KVLog("rewardQuest() -> reached vlaue too small (reached:%i to reach:%i)", reached, target);
        return;
    }
    GameServer::getInstance()->sendProfileCommand("rewardQuest", VariantMap{{"id", Variant(id)}}, this,
                                                  [this](const VariantMap& reply) { handleRewardQuest(reply); });
}

void GamePlayer::handleRewardQuest(const VariantMap& reply) {
    // "reward" must be present but is missing from the number check, because it is read as a bool
    // below. A reply that fails any test leaves quest and resources untouched.
    if (!hasCaptain(getSlot()) ||
        !ServerReply::hasKeys("rewardQuest", reply,
                              {"id", "reward", "gold", "steel", "fuel", "debris", "xp", "level", "crewPoints"}) ||
        !ServerReply::hasNumbers("GamePlayer::handleRewardQuest()", reply,
                                 {"id", "gold", "steel", "fuel", "debris", "xp", "level", "crewPoints"})) {
        return;
    }
    // The quest may no longer be in the list when the reply comes; the resources below are still
    // updated then.
    if (VariantMap* quest = findQuest(getCaptain(getSlot()), mapInt(reply, "id"))) {
        (*quest)["Reward"] = Variant(Helper::getMapBool(reply, "reward"));
    }
    setGoldLocal(mapInt(reply, "gold"));
    setSteelLocal(mapInt(reply, "steel"));
    setFuelLocal(mapInt(reply, "fuel"));
    setDebrisLocal(mapInt(reply, "debris"));
    setXPAndLevelLocal(mapInt(reply, "xp"), mapInt(reply, "level"));
    setCrewPointsLocal(mapInt(reply, "crewPoints"));
}
