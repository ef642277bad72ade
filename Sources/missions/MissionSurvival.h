// The referee of one survival wave ("mode", "wave"): the player's active ship and a few
// friendly ships against the enemy ships of the wave's row, all placed at random on the
// map's team start points. The wave is won when no enemy ship is left and lost when the
// player's ship sinks; a won wave is reported to the account, and the result map holds
// the wave's rewards (none on a defeat). Placement never draws from an empty list: a
// class without ships is skipped and a team's placement stops when its points run out,
// the friendly ships always leaving one team 0 point to the player's ship. Owned by its
// battle scene; engine thread.
#pragma once

#include "battle/world/SpawnPoint.h"
#include "foundation/EShipClass.h"
#include "foundation/Variant.h"
#include "missions/MissionStage.h"

#include <vector>

class Ship;

class MissionSurvival : public MissionStage {
public:
    // One enemy ship sunk by the player.
    struct KillRecord {
        EShipClass shipClass = SHIP_CLASS_DD;
        int shellType = 0;
        bool byAircraft = false;
    };

    static constexpr int kSailorsXP = 15;
    static constexpr int kDefeatConditionPercent = 3;
    static constexpr int kFuelPercent = 5;
    static constexpr float kStartSpeed = 20.0f;
    static constexpr int kModes = 4;

    MissionSurvival(BattleScene* scene, int mode, int wave);

    // Every wave of every mode as the export lists them.
    static VariantMap exportAllMissionsData();

    int getMode() const { return _mode; }
    int getWave() const { return _wave; }

    void update(float dt) override;
    void drawOnGui(engine::DrawNode* drawNode) override;
    void shipHit(int shipID, int attackerID, int shellType, float damage) override;
    void shipKilled(int shipID, int killerID, int shellType, bool byAircraft) override;
    void shipUsedArmament(int shipID, int weaponClass) override;
    void aircraftDamaged(int aircraftID, float damage, int attackerID) override;
    void aircraftKilled(int aircraftID, int attackerID) override;
    VariantMap exportData() const override;

    // A random free start point of team 0, or of team 1 for any other team; used up
    // unless the export runs. The default point when the team has none left.
    SpawnPoint takeNextRandomSpawnPoint(int team);
    // Steering aids for computer ships: a random waypoint (or a random point of the
    // world) unless the ship already has somewhere to go or keeps clear of something,
    // and, for surface combatants, the closest enemy when it is far.
    void moveShipToRandomPoint(Ship* ship);
    void updateBots(float dt);

    const std::vector<SpawnPoint>& getWaypoints() const { return _waypoints; }
    const std::vector<SpawnPoint>& getTeamPoints(int team) const { return _teamPoints[team == 0 ? 0 : 1]; }
    const std::vector<KillRecord>& getKillRecords() const { return _killRecords; }
    int getXPBonus() const { return _xpBonus; }
    int getRewardXP() const { return _rewardXP; }
    int getRewardSteel() const { return _rewardSteel; }
    int getRewardGold() const { return _rewardGold; }
    int getRewardSailorsXP() const { return _rewardSailorsXP; }

protected:
    void doGameFinish(bool victory, const std::string& reason) override;

private:
    void loadLevel();
    void createShips(const VariantMap& row);
    void createShipsByClass(EShipClass shipClass, int count, int nationIndex, int team);
    // Whether a ship of the team can still be placed: the friendly ships keep the last
    // team 0 point for the player's ship.
    bool hasPointForShip(int team) const;
    void drawShipSpawnPoints(engine::DrawNode* drawNode) const;
    std::vector<SpawnPoint>& teamPoints(int team) { return _teamPoints[team == 0 ? 0 : 1]; }

    int _mode;
    int _wave;
    std::vector<SpawnPoint> _waypoints;
    std::vector<SpawnPoint> _teamPoints[2];
    std::vector<KillRecord> _killRecords;
    int _rewardSailorsXP = 0;
    int _rewardXP = 0;
    int _xpBonus = 0;
    int _rewardSteel = 0;
    int _rewardGold = 0;
};
