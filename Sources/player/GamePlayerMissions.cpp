// Progress of the offline missions (campaign chapters and missions, survival waves,
// operation stages) of the active captain and the tutorial's step and mission of the
// account: the questions of the mission screens, the commands the mission stages send
// when a mission ends, and their replies, which credit the rewards and record the
// progress.
#include "player/GamePlayer.h"

#include "foundation/Helper.h"
#include "foundation/KVLog.h"
#include "foundation/Zarezaduv.h"
#include "server/GameServer.h"
#include "server/ServerReply.h"

#include <string>

namespace {

GameServer* server() { return GameServer::getInstance(); }

int mapInt(const VariantMap& map, const char* key) { return Helper::getMapInt(map, key); }

// The captain's progress list of a mode, or null when the mode lies outside it.
const Variant* modeEntry(const VariantMap* captain, const char* key, int mode) {
    // The getters pass the result of getCaptain() in unchecked, so this test is what lets them
    // answer for a slot without a captain.
    if (captain == nullptr) {
        return nullptr;
    }
    const VariantVector& modes = Helper::getMapVector(*captain, key);
    // Modes count from 0, so a list of three entries accepts 0 to 2 and refuses 3. An empty list
    // refuses every mode. The sign is tested before the cast below, which would turn -1 into a
    // huge index.
    if (mode < 0 || mode >= static_cast<int>(modes.size())) {
        return nullptr;
    }
    // The address is that of an element inside the list, so it holds only until the list is
    // resized or replaced. The callers here read it at once and do not keep it.
    return &modes[static_cast<size_t>(mode)];
}

// Writes a mode's progress; a mode the captain's list does not hold is logged and left
// alone rather than growing the list from a server value.
void storeModeProgress(VariantMap* captain, const char* key, int mode, int value, const char* caller) {
    // A null captain is caught here as well, because modeEntry() answers null for it. The
    // dereference, the vector access and the index below all rest on this one test.
    if (modeEntry(captain, key, mode) == nullptr) {
        KVLog("%s -> mode out of range [%i]", caller, mode);
        return;
    }
    (*captain)[key].asValueVector()[static_cast<size_t>(mode)] = Variant(value);
}

} // namespace

// ---- Campaign.

int GamePlayer::getCampaignMissionProgress(int chapter, int mission) const {
    const VariantMap* captain = getCaptain(getSlot());
    if (captain == nullptr) {
        return 0;
    }
    // Progress lies two maps deep under decimal string keys: chapter 2, mission 5 is read from
    // "CampaignData", then "2", then "5". The setter builds the same keys, so the two must change
    // together.
    const VariantMap& chapterData =
        Helper::getMapMap(Helper::getMapMap(*captain, "CampaignData"), std::to_string(chapter));
    return Helper::getMapInt(chapterData, std::to_string(mission));
}

// Changes the local captain and nothing else. Sending and saving are left to the caller, as
// handleCampaignMissionCompleted() does with its saveProfile() at the end.
void GamePlayer::setCampaignMissionProgress(int chapter, int mission, int progress) {
    VariantMap* captain = getCaptain(getSlot());
    if (captain == nullptr) {
        return;
    }
    // operator[] adds the entry when the captain has none. Whatever is not a map is then replaced
    // by an empty one, because asValueMap() is called on it next; an existing map stays, and with
    // it the progress of the other chapters.
    Variant& campaign = (*captain)["CampaignData"];
    if (campaign.getType() != Variant::Type::MAP) {
        campaign = Variant(VariantMap());
    }
    // The chapter gets the same treatment one level down, so the first mission recorded in a
    // chapter creates the chapter's map.
    Variant& chapterData = campaign.asValueMap()[std::to_string(chapter)];
    if (chapterData.getType() != Variant::Type::MAP) {
        chapterData = Variant(VariantMap());
    }
    chapterData.asValueMap()[std::to_string(mission)] = Variant(progress);
}

// The count is looked up by nation as well as by chapter, so it should be asked for again after a
// change of captain and not kept.
int GamePlayer::getCampaignMissionsCount(int chapter) const {
    return Zarezaduv::getInstance()->getCampaignMissionsCount(getNation(), chapter);
}

// Counts the unbroken run from mission 1, not the number of missions with progress. With progress
// 3, 1, 0, 2 the loop stops at mission 3 and the answer is 2, although mission 4 has progress too.
int GamePlayer::getCampaignMissionsCompleted(int chapter) const {
    const int count = getCampaignMissionsCount(chapter);
    for (int mission = 1; mission <= count; ++mission) {
        if (getCampaignMissionProgress(chapter, mission) == 0) {
            return mission - 1;
        }
    }
    return count;
}

// A chapter for which the game data gives 0 missions counts as completed, since both sides are
// then 0.
bool GamePlayer::isCampaignChapterCompleted(int chapter) const {
    return getCampaignMissionsCompleted(chapter) == getCampaignMissionsCount(chapter);
}

// Works like the mission count one level up and stops at the first chapter with a gap: with
// chapters 1 and 2 finished and 3 one mission short, the answer is 2 whatever chapter 4 holds.
int GamePlayer::getCampaignChaptersCompleted() const {
    if (!hasCaptain(getSlot())) {
        // Without a captain the answer is the full count, while getCampaignMissionProgress() gives
        // 0 in the same case. Callers must not take this value as proof that a captain has played
        // the campaign.
        return kCampaignChapterCount;
    }
    for (int chapter = 1; chapter <= kCampaignChapterCount; ++chapter) {
        if (getCampaignMissionsCompleted(chapter) < getCampaignMissionsCount(chapter)) {
            return chapter - 1;
        }
    }
    return kCampaignChapterCount;
}

// Reports the result and changes nothing locally. Progress, crew and balances move when the reply
// reaches handleCampaignMissionCompleted(), so a screen reading them right after this call still
// sees the old values.
void GamePlayer::campaignMissionCompleted(int chapter, int mission, int progress, int sunkenShips) {
    if (!hasCaptain(getSlot())) {
        return;
    }
    // The active ship is read at the moment of sending. The handler later updates the crew of the
    // ship named in the reply, so a change of active ship in between does not move the battle's
    // results to another crew.
    server()->sendProfileCommand("campaignMissionCompleted",
                                 VariantMap{{"chapter", Variant(chapter)},
                                            {"mission", Variant(mission)},
                                            {"shipID", Variant(getActiveShipID())},
                                            {"numSunkenShips", Variant(sunkenShips)},
                                            {"progress", Variant(progress)}},
                                 this, [this](const VariantMap& reply) { handleCampaignMissionCompleted(reply); });
}

// Every test comes before the first write, so a reply that fails one leaves the captain untouched.
// What is recorded comes from the reply, not from the arguments that were sent.
void GamePlayer::handleCampaignMissionCompleted(const VariantMap& reply) {
    if (!checkCurrSlot(reply) ||
        !ServerReply::hasKeys("campaignMissionCompleted", reply,
                              {"chapter", "mission", "progress", "gold", "steel", "fuel", "xp", "level"}) ||
        !ServerReply::hasNumbers(
            "GamePlayer::handleCampaignMissionCompleted()", reply,
            {"chapter", "mission", "progress", "shipID", "gold", "steel", "fuel", "xp", "level"})) {
        return;
    }
    VariantMap& captain = *getCaptain(getSlot());
    captain["CampaignChapter"] = Variant(mapInt(reply, "chapter"));
    captain["CampaignMission"] = Variant(mapInt(reply, "mission"));
    setCampaignMissionProgress(mapInt(reply, "chapter"), mapInt(reply, "mission"), mapInt(reply, "progress"));
    updateSailors(mapInt(reply, "shipID"), Helper::getMapVector(reply, "shipSailors"));
    creditMissionRewards(reply);
    // Saving comes last so that progress, crew and rewards of one mission go into the same save.
    saveProfile();
}

// Whether the chapter really is finished is not tested here; the caller has to know, for example
// from isCampaignChapterCompleted().
void GamePlayer::campaignChapterCompleted(int chapter) {
    if (!hasCaptain(getSlot())) {
        return;
    }
    server()->sendProfileCommand("campaignChapterCompleted", VariantMap{{"chapter", Variant(chapter)}}, this,
                                 [this](const VariantMap& reply) { handleCampaignChapterCompleted(reply); });
}

void GamePlayer::handleCampaignChapterCompleted(const VariantMap& reply) {
    if (!checkCurrSlot(reply) || !ServerReply::hasKeys("campaignChapterCompleted", reply, {"gold"}) ||
        !ServerReply::hasNumbers("GamePlayer::handleCampaignChapterCompleted()", reply, {"gold"})) {
        return;
    }
    // "gold" is passed on as it came, with nothing added to it. "rewardGold" serves the log line
    // below and does not enter the balance.
    setGoldLocal(mapInt(reply, "gold"));
    KVLog("handleCampaignChapterCompleted() -> chapter[%i] rewardGold[%i]", mapInt(reply, "chapter"),
          mapInt(reply, "rewardGold"));
}

// ---- Survival.

int GamePlayer::getSurvivalWaveNumber(int mode) const {
    // A missing captain and a mode outside the list both read as wave 0, the same answer as for a
    // mode whose stored wave is 0.
    const Variant* wave = modeEntry(getCaptain(getSlot()), "SurvivalData", mode);
    return wave ? wave->asInt() : 0;
}

void GamePlayer::survivalMissionCompleted(int mode, int waveNumber, int sunkenShips) {
    if (!hasCaptain(getSlot())) {
        return;
    }
    KVLog("survivalMissionCompleted -> mode:%i waveNumber:%i", mode, waveNumber);
    // This has to come before the wave comparison: for an unknown mode getSurvivalWaveNumber()
    // gives 0, which would let any wave from 0 up through to the server.
    if (modeEntry(getCaptain(getSlot()), "SurvivalData", mode) == nullptr) {
        KVLog("survivalMissionCompleted() -> mode out of range [%i]", mode);
        return;
    }
    // An equal number passes. With wave 5 stored, wave 4 is dropped here, while 5 and 6 are both
    // sent.
    if (waveNumber < getSurvivalWaveNumber(mode)) {
        KVLog("wave: %i already completed", waveNumber);
        return;
    }
    server()->sendProfileCommand("survivalMissionCompleted",
                                 VariantMap{{"mode", Variant(mode)},
                                            {"number", Variant(waveNumber)},
                                            {"shipID", Variant(getActiveShipID())},
                                            {"numSunkenShips", Variant(sunkenShips)}},
                                 this, [this](const VariantMap& reply) { handleSurvivalMissionCompleted(reply); });
}

// The stored wave becomes the reply's "number". If the reply names a mode outside the captain's
// list, only the progress is dropped with a log line; the crew values and rewards are still
// applied and saved.
void GamePlayer::handleSurvivalMissionCompleted(const VariantMap& reply) {
    if (!checkCurrSlot(reply) ||
        !ServerReply::hasKeys("survivalMissionCompleted", reply,
                              {"mode", "number", "gold", "steel", "fuel", "xp", "level"}) ||
        !ServerReply::hasNumbers("GamePlayer::handleSurvivalMissionCompleted()", reply,
                                 {"mode", "number", "shipID", "gold", "steel", "fuel", "xp", "level"})) {
        return;
    }
    storeModeProgress(getCaptain(getSlot()), "SurvivalData", mapInt(reply, "mode"), mapInt(reply, "number"),
                      "handleSurvivalMissionCompleted()");
    updateSailors(mapInt(reply, "shipID"), Helper::getMapVector(reply, "shipSailors"));
    creditMissionRewards(reply);
    saveProfile();
}

// ---- Operations.

int GamePlayer::getOperationMission(int mode) const {
    const Variant* stage = modeEntry(getCaptain(getSlot()), "OperationData", mode);
    return stage ? stage->asInt() : 0;
}

// Follows the survival command up to the comparison, but differs in what it sends: stageIndex
// decides whether the win counts, and the server gets the stored stage.
void GamePlayer::operationMissionCompleted(int mode, int stageIndex, int sunkenShips) {
    if (!hasCaptain(getSlot())) {
        return;
    }
    KVLog("operationMissionCompleted() -> mode:%i stageIndex:%i", mode, stageIndex);
    if (modeEntry(getCaptain(getSlot()), "OperationData", mode) == nullptr) {
        KVLog("operationMissionCompleted() -> mode out of range [%i]", mode);
        return;
    }
    // Read after the range test, so a 0 here is the value stored for the mode and not the getter's
    // answer for a missing one.
    const int stored = getOperationMission(mode);
    // With stage 3 stored, winning stage 2 again ends here, while a win with index 3 is sent as
    // number 3.
    if (stageIndex < stored) {
        KVLog("operationMissionCompleted() -> stage %i already completed", stageIndex);
        return;
    }
    // The stored stage goes out: stages are played in order, so it is the one just won.
    server()->sendProfileCommand("operationMissionCompleted",
                                 VariantMap{{"mode", Variant(mode)},
                                            {"number", Variant(stored)},
                                            {"shipID", Variant(getActiveShipID())},
                                            {"numSunkenShips", Variant(sunkenShips)}},
                                 this, [this](const VariantMap& reply) { handleOperationMissionCompleted(reply); });
}

// The "number" stored here is what the next operationMissionCompleted() compares with and sends,
// so the server's answer decides which stage counts next.
void GamePlayer::handleOperationMissionCompleted(const VariantMap& reply) {
    if (!checkCurrSlot(reply) ||
        !ServerReply::hasKeys("operationMissionCompleted", reply,
                              {"mode", "number", "gold", "steel", "fuel", "xp", "level"}) ||
        !ServerReply::hasNumbers("GamePlayer::handleOperationMissionCompleted()", reply,
                                 {"mode", "number", "shipID", "gold", "steel", "fuel", "xp", "level"})) {
        return;
    }
    storeModeProgress(getCaptain(getSlot()), "OperationData", mapInt(reply, "mode"), mapInt(reply, "number"),
                      "handleOperationMissionCompleted()");
    updateSailors(mapInt(reply, "shipID"), Helper::getMapVector(reply, "shipSailors"));
    creditMissionRewards(reply);
    saveProfile();
}

// A lost stage leaves "OperationData" as it was, both here and in the reply's handler. The number
// goes out as the caller gave it, without a look at the stored stage.
void GamePlayer::operationMissionFailed(int mode, int number) {
    if (!hasCaptain(getSlot())) {
        return;
    }
    server()->sendProfileCommand("operationMissionFailed",
                                 VariantMap{{"mode", Variant(mode)}, {"number", Variant(number)}}, this,
                                 [this](const VariantMap& reply) { handleOperationMissionFailed(reply); });
}

// No keys are demanded, since a defeat credits no resources; achievements are all that is taken
// from the reply.
void GamePlayer::handleOperationMissionFailed(const VariantMap& reply) {
    if (checkCurrSlot(reply)) {
        applyAchievementsFromParams(reply);
    }
}

// Shared by the campaign, survival and operation handlers, which must have checked the five keys
// first because nothing is tested here. The figures are handed over as the reply gives them,
// without adding them to the present balances.
void GamePlayer::creditMissionRewards(const VariantMap& reply) {
    setGoldLocal(mapInt(reply, "gold"));
    setSteelLocal(mapInt(reply, "steel"));
    setFuelLocal(mapInt(reply, "fuel"));
    setXPAndLevelLocal(mapInt(reply, "xp"), mapInt(reply, "level"));
    applyAchievementsFromParams(reply);
}

// ---- Tutorial.

void GamePlayer::setTutorialStep(int step) {
    // The step belongs to the account's profile and not to a captain, so it does not depend on the
    // active slot. It is written before sending and no handler is registered, so no reply corrects
    // it later.
    _profile["TutorialStep"] = Variant(step);
    server()->sendProfileCommand("setTutorialStep", VariantMap{{"value", Variant(step)}});
}

// With step 4 as the current one, 5 is stored and sent. There is no upper bound here, so the
// caller has to know when the tutorial is over.
void GamePlayer::setNextTutorialStep() { setTutorialStep(getTutorialStep() + 1); }

// Stored and sent in the same way as the step but under its own key; changing the mission does not
// reset the step.
void GamePlayer::setTutorialMission(int mission) {
    _profile["TutorialMission"] = Variant(mission);
    server()->sendProfileCommand("setTutorialMission", VariantMap{{"value", Variant(mission)}});
}
