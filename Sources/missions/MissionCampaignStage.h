// The referee of one campaign mission: the player's active ship against the computer
// ships of the mission's rows, placed from the map's spawn groups with their start
// delays, speeds, escort targets and health. Critical ships are the enemy's primary and
// secondary targets and the player's side's ships to bring to the escape zone; they give
// the stars, the stars give the rewards, and the mission is reported to the account and
// handed to the result screen. Also the developer's check and export of all campaign
// data. Owned by its battle scene; engine thread.
#pragma once

#include "foundation/Variant.h"
#include "missions/MissionScriptedStage.h"

#include <string>
#include <vector>

class MissionCampaignStage : public MissionScriptedStage {
public:
    // The counts of one team's critical ships.
    enum CriticalCount { TOTAL_PRIMARY = 0, TOTAL_SECONDARY, COMPLETED_PRIMARY, COMPLETED_SECONDARY, CRITICAL_COUNTS };

    // The chapter of the campaign stage built last: the result screen reopens its map.
    static int _lastChapter;

    MissionCampaignStage(BattleScene* scene, int nation, int chapter, int mission);

    // Every campaign mission's export data, by nation, chapter and mission.
    static VariantMap exportAllMissionsData();
    // Developer check of all campaign data; shows what it found.
    static void checkAllMissions();
    // The rewards of a won mission: recorded stars `v`, stars now `w`.
    static Rewards computeRewards(const VariantMap& missionData, int v, int w, int starterScale, int xpBonus,
                                  int crewScale);

    // The stars, 0 to 3.
    int getCriticalProgress() const;
    bool isCriticalShipsCompleted(int level) const;
    bool isCriticalShipsExists(int team) const;
    void addCriticalShipsCompleted(int team, int level);
    int getAllCriticalShips(int team) const;
    int getCriticalCount(int team, CriticalCount count) const;

    const VariantMap& getMissionData() const { return _missionData; }

protected:
    void doGameFinish(bool victory, const std::string& reason) override;
    std::vector<VariantMap> shipRows() const override;
    std::string shipName(const VariantMap& row) const override;
    void shipCreated(Ship* ship, const VariantMap& row) override;
    void criticalShipKilled(Ship* ship, int level) override;
    void criticalShipEscaped(Ship* ship, int level) override;

private:
    void payTutorialSteps();

    int _nation;
    int _chapter;
    int _mission;
    VariantMap _missionData;
    int _critical[2][CRITICAL_COUNTS] = {};
};
