/*
 * Runs a campaign mission from its data rows and turns the fate of its critical ships into a
 * result, stars and rewards. The constructor loads the mission data and builds the battle, and
 * shipCreated counts the critical ships into the totals of _critical. Sinkings and escapes then
 * raise the completed counts in the same table, and comparing the two decides the target messages,
 * the victory and the stars. At the finish the stars are compared with the recorded ones to find
 * the rewards, before the win is reported to the player's account.
 */
#include "missions/MissionCampaignStage.h"

#include "battle/scene/BattleScene.h"
#include "battle/view/GuiLayer.h"
#include "battle/world/Ship.h"
#include "engine/MessageBox.h"
#include "foundation/Helper.h"
#include "foundation/KVLog.h"
#include "foundation/Zarezaduv.h"
#include "player/GamePlayer.h"
#include "server/GameAnalytics.h"

#include <algorithm>
#include <cstdio>

int MissionCampaignStage::_lastChapter = 0;

namespace {

const engine::Color3B kWhite(255, 255, 255);
constexpr int kTargetMessageFontSize = 22;
// The tutorial steps that a campaign win moves on, with their progress stages.
constexpr int kTutorialFirstMissionStep = 7;
constexpr int kTutorialSecondMissionStep = 9;
constexpr int kTutorialSecondMission = 2;
constexpr int kProgressFirstMission = 17;
constexpr int kProgressSecondMission = 18;

// The pattern must take exactly three ints. Text beyond 159 characters is cut off, not overrun.
std::string format(const char* pattern, int a, int b, int c) {
    char text[160];
    std::snprintf(text, sizeof(text), pattern, a, b, c);
    return text;
}

} // namespace

MissionCampaignStage::MissionCampaignStage(BattleScene* scene, int nation, int chapter, int mission)
    : MissionScriptedStage(scene, "MissionCampaignStage"), _nation(nation), _chapter(chapter), _mission(mission) {
    KVLog("MissionCampaignStage() -> nation:%i chapter:%i mission:%i", nation, chapter, mission);
    // Set before the map check, so it holds the chapter even when no battle is built.
    _lastChapter = chapter;
    _missionData = Zarezaduv::getInstance()->getCampaignMissionData(nation, chapter, mission);
    _timer = Helper::getMapFloat(_missionData, "Timer");
    _mapName = Helper::getMapString(_missionData, "Map");
    if (_mapName.empty()) {
        KVLog("MissionCampaignStage(nation:%i chapter:%i, mission:%i) -> map is empty", nation, chapter, mission);
        engine::MessageBox::show(
            format("Map for campaign is empty (nation:%i chapter:%i mission:%i)", nation, chapter, mission), "Error");
        // Leaves the stage without a battle or mission text; the critical counts stay at zero.
        return;
    }
    // Needs the mission data and map name set above. It is called from this body because virtual
    // calls made during a base constructor would not reach this class's overrides.
    createBattle();
    showDelayedText(localized(Helper::getMapString(_missionData, "MissionText")));
}

// ---- Ships.

std::vector<VariantMap> MissionCampaignStage::shipRows() const {
    return Zarezaduv::getInstance()->getCampaignShipsData(_nation, _chapter, _mission);
}

std::string MissionCampaignStage::shipName(const VariantMap& row) const {
    return localized(Helper::getMapString(row, "ShipName"));
}

void MissionCampaignStage::shipCreated(Ship* ship, const VariantMap& row) {
    // ShipHealth is a percentage of total health: 75 on a ship of 800 gives 600.
    ship->setHealth(ship->getTotalHealth() * Helper::getMapFloat(row, "ShipHealth") / 100.0f);
    const int level = Helper::getMapInt(row, "Critical");
    if (level != 0) {
        ship->setCriticalLevel(level);
        // Only levels 1 (primary) and 2 (secondary) enter the totals that completion is measured
        // against.
        if (level == 1 || level == 2) {
            ++_critical[teamIndex(ship->getTeam())][level == 1 ? TOTAL_PRIMARY : TOTAL_SECONDARY];
        }
    }
}

void MissionCampaignStage::criticalShipKilled(Ship* ship, int level) {
    if (ship->getTeam() != 0) {
        addCriticalShipsCompleted(1, level);
        // This test covers both sides. With two enemy primaries sunk and one primary of the
        // player's side still to escape, it is false and the battle goes on.
        if (isCriticalShipsCompleted(1)) {
            gameFinish(true, localized("LS_MISSION_COMPLETED"));
        }
    } else if (level == 1) {
        gameFinish(false, localized("LS_PLAYER_CRITICAL_SHIP_SUNK"));
    }
}

void MissionCampaignStage::criticalShipEscaped(Ship* ship, int level) {
    // Done for either side, before any result is decided. An enemy escape loses the mission only
    // at level 1 and is never counted as completed.
    removeShipFromStates(ship);
    if (ship->getTeam() == 1) {
        if (level == 1) {
            gameFinish(false, localized("LS_PLAYER_ENEMY_RETREATED"));
        }
        return;
    }
    addCriticalShipsCompleted(0, level);
    // Victory needs both levels of the player's side done: with one primary and one secondary
    // ship, the first escape leaves the other outstanding and only the second wins.
    if (!isCriticalShipsExists(0)) {
        gameFinish(true, localized("LS_PLAYER_SHIPS_ESCAPE"));
    }
}

// ---- Critical ships and stars.

void MissionCampaignStage::addCriticalShipsCompleted(int team, int level) {
    ++_critical[teamIndex(team)][level <= 1 ? COMPLETED_PRIMARY : COMPLETED_SECONDARY];
    const bool primary = level < 2;
    // Tested after the count is raised, so the message comes with the ship that completes the
    // level on both sides.
    if (isCriticalShipsCompleted(primary ? 1 : 2) && _scene->guiLayer) {
        _scene->guiLayer->showScreenMessage(
            localized(primary ? "LS_PRIMARY_TARGET_COMPLETED" : "LS_SECONDARY_TARGET_COMPLETED"), kWhite,
            kTargetMessageFontSize);
    }
}

// Looks at one level across both teams, whereas isCriticalShipsExists looks at one team across
// both levels. Levels outside 1 to 2 are clamped. A level without any ships is not completed,
// which keeps a mission without primaries from being won through it; a side with none passes as 0
// >= 0.
bool MissionCampaignStage::isCriticalShipsCompleted(int level) const {
    const bool primary = std::min(std::max(level, 1), 2) == 1;
    const int total = primary ? TOTAL_PRIMARY : TOTAL_SECONDARY;
    const int completed = primary ? COMPLETED_PRIMARY : COMPLETED_SECONDARY;
    if (_critical[0][total] == 0 && _critical[1][total] == 0) {
        return false;
    }
    return _critical[0][completed] >= _critical[0][total] && _critical[1][completed] >= _critical[1][total];
}

bool MissionCampaignStage::isCriticalShipsExists(int team) const {
    const int* counts = _critical[teamIndex(team)];
    return counts[COMPLETED_PRIMARY] < counts[TOTAL_PRIMARY] || counts[COMPLETED_SECONDARY] < counts[TOTAL_SECONDARY];
}

int MissionCampaignStage::getAllCriticalShips(int team) const {
    const int* counts = _critical[teamIndex(team)];
    return counts[TOTAL_PRIMARY] + counts[TOTAL_SECONDARY];
}

int MissionCampaignStage::getCriticalCount(int team, CriticalCount count) const {
    return _critical[teamIndex(team)][count];
}

int MissionCampaignStage::getCriticalProgress() const {
    if (isCriticalShipsCompleted(1) && isCriticalShipsCompleted(2)) {
        return 3;
    }
    int progress = 0;
    if (isCriticalShipsCompleted(1)) {
        const int completed = _critical[0][COMPLETED_SECONDARY] + _critical[1][COMPLETED_SECONDARY];
        const int total = _critical[0][TOTAL_SECONDARY] + _critical[1][TOTAL_SECONDARY];
        // The half is an integer division: of 3 secondaries, 0 done gives 1 star and 1 done gives
        // 2. With no secondaries 0 < 0 is false, so the result is 2.
        progress = completed < total / 2 ? 1 : 2;
    }
    // Once hasEnemyShips is false the result is 3, whatever the critical counts say.
    return hasEnemyShips() ? progress : 3;
}

// ---- Finish.

MissionCampaignStage::Rewards MissionCampaignStage::computeRewards(const VariantMap& missionData, int v, int w,
                                                                   int starterScale, int xpBonus, int crewScale) {
    Rewards rewards;
    // Paid only for stars newly reached; XP only on the first completion.
    if (v == 0 && w >= 1) {
        rewards.xp = Helper::getMapInt(missionData, "XP");
        rewards.sailorsXP = kSailorsXP * crewScale;
    }
    // From 0 recorded stars to 3, XP, steel and gold are all paid; from 1 to 3, steel and gold;
    // from 2 to 3, gold alone; at 3 recorded, nothing.
    if (v <= 1 && w >= 2) {
        rewards.steel = Helper::getMapInt(missionData, "Steel") * starterScale;
    }
    if (v <= 2 && w >= 3) {
        rewards.gold = Helper::getMapInt(missionData, "Gold") * starterScale;
    }
    if (rewards.xp > 0) {
        // The bonus is a percentage with the fraction dropped: 125 XP with a bonus of 50 adds 62
        // and gives 187. The sailors' XP is not raised by it.
        rewards.xp += static_cast<int>(static_cast<float>(xpBonus) / 100.0f * static_cast<float>(rewards.xp));
    }
    return rewards;
}

void MissionCampaignStage::payTutorialSteps() {
    GamePlayer* player = GamePlayer::getInstance();
    const int step = player->getTutorialStep();
    // Any campaign win moves the first step on, but the second needs mission 2. The else keeps one
    // win from moving both.
    if (step == kTutorialFirstMissionStep) {
        player->setNextTutorialStep();
        GameAnalytics::getInstance()->eventProgress(kProgressFirstMission);
    } else if (_mission == kTutorialSecondMission && step == kTutorialSecondMissionStep) {
        player->setNextTutorialStep();
        GameAnalytics::getInstance()->eventProgress(kProgressSecondMission);
    }
}

void MissionCampaignStage::doGameFinish(bool victory, const std::string& reason) {
    GamePlayer* player = GamePlayer::getInstance();
    Rewards rewards;
    if (victory) {
        // The recorded stars must be read before campaignMissionCompleted reports the new ones,
        // since the rewards depend on the difference. A defeat keeps the default rewards and costs
        // the active ship some condition.
        rewards = computeRewards(_missionData, player->getCampaignMissionProgress(_chapter, _mission),
                                 getCriticalProgress(), player->getStarterScale(), _xpBonus, player->getCrewXPScale());
        payTutorialSteps();
        player->campaignMissionCompleted(_chapter, _mission, getCriticalProgress(), _sunkByPlayer);
    } else {
        player->reduceShipConditionPercent(player->getActiveShipID(), kDefeatConditionPercent);
    }
    const VariantMap extra{
        {"nation", Variant(_nation)}, {"chapter", Variant(_chapter)}, {"mission", Variant(_mission)}};
    finishResults(GameLogic::Campaign, victory, reason, rewards, extra);
}
