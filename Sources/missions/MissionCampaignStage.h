// The referee of one campaign mission: the player's active ship against the computer
// ships of the mission's rows, placed from the map's spawn groups with their start
// delays, speeds, escort targets and health. Critical ships are the enemy's primary and
// secondary targets and the player's side's ships to bring to the escape zone; they give
// the stars, the stars give the rewards, and the mission is reported to the account and
// handed to the result screen. Also the developer's check and export of all campaign
// data. Owned by its battle scene; engine thread.
#pragma once

#include "battle/world/SpawnPoint.h"
#include "foundation/Variant.h"
#include "missions/MissionStage.h"
#include "missions/ShipTriggerListener.h"

#include <map>
#include <memory>
#include <string>
#include <utility>
#include <vector>

namespace engine {
class Node;
}
class Ship;
class ShipTrigger;

class MissionCampaignStage : public MissionStage, public ShipTriggerListener {
public:
    // One computer ship still in play.
    struct ShipState {
        Ship* ship = nullptr;
        // The ship it follows, or null.
        Ship* target = nullptr;
        int shipIndex = 0;
        // 0: the player's ship.
        int targetShipIndex = 0;
        SpawnPoint targetPoint;
        bool hasTargetPoint = false;
        int power = 0;
        // Seconds of battle time.
        float startTime = 0.0f;
        bool started = false;
        // False holds the ship's secondary torpedoes.
        bool subWeapon = true;
    };

    // The counts of one team's critical ships.
    enum CriticalCount { TOTAL_PRIMARY = 0, TOTAL_SECONDARY, COMPLETED_PRIMARY, COMPLETED_SECONDARY, CRITICAL_COUNTS };

    // Sailor XP for a first win, times the crew scale.
    static constexpr int kSailorsXP = 15;
    static constexpr int kDefeatConditionPercent = 3;
    static constexpr int kFuelPercent = 5;
    static constexpr float kStartSpeed = 20.0f;

    // The chapter of the campaign stage built last: the result screen reopens its map.
    static int _lastChapter;

    MissionCampaignStage(BattleScene* scene, int nation, int chapter, int mission);
    ~MissionCampaignStage() override;

    // Every campaign mission's export data, by nation, chapter and mission.
    static VariantMap exportAllMissionsData();
    // Developer check of all campaign data; shows what it found.
    static void checkAllMissions();
    // The rewards of a won mission: recorded stars `v`, stars now `w`.
    struct Rewards {
        int xp = 0;
        int steel = 0;
        int gold = 0;
        int sailorsXP = 0;
    };
    static Rewards computeRewards(const VariantMap& missionData, int v, int w, int starterScale, int xpBonus,
                                  int crewScale);

    void update(float dt) override;
    void shipHit(int shipID, int attackerID, int shellType, float damage) override;
    void shipKilled(int shipID, int killerID, int shellType, bool byAircraft) override;
    void shipUsedArmament(int shipID, int weaponClass) override;
    void aircraftDamaged(int aircraftID, float damage, int attackerID) override;
    void aircraftKilled(int aircraftID, int attackerID) override;
    VariantMap exportData() const override;

    void shipTriggerShipEnterred(ShipTrigger* trigger, Ship* ship) override;
    void shipTriggerShipInside(ShipTrigger* trigger, Ship* ship) override;
    void shipTriggerShipExited(ShipTrigger* trigger, Ship* ship) override;

    // The stars, 0 to 3.
    int getCriticalProgress() const;
    bool isCriticalShipsCompleted(int level) const;
    bool isCriticalShipsExists(int team) const;
    void addCriticalShipsCompleted(int team, int level);
    int getAllCriticalShips(int team) const;
    int getCriticalCount(int team, CriticalCount count) const;

    // A random point of the group, not used up; the default point when there is none.
    SpawnPoint getRandomSpawnPoint(const std::string& group) const;
    void removeShipFromStates(const Ship* ship);
    ShipState* findShipState(const Ship* ship);
    // The first point towards the world's origin, in steps of 100, that is inside the
    // world and not land; the origin when there is none.
    engine::Vec2 getReturnTargetPointForGoneShip(const Ship* ship) const;

    const std::vector<ShipState>& getShipStates() const { return _shipStates; }
    const VariantMap& getMissionData() const { return _missionData; }
    float getTimer() const { return _timer; }
    const ShipTrigger* getEscapeTrigger() const { return _escapeTrigger.get(); }
    engine::Node* getEscapeMarker() const { return _escapeMarker; }
    int getSunkByPlayer() const { return _sunkByPlayer; }
    int getAircraftDownedByPlayer() const { return _aircraftDownedByPlayer; }
    float getDamageToShips() const { return _damageToShips; }
    float getDamageToAircraft() const { return _damageToAircraft; }
    int getXPBonus() const { return _xpBonus; }

protected:
    void doGameFinish(bool victory, const std::string& reason) override;

private:
    // Ship serials for the rows of serial 0, by nation index and class.
    using ShipLists = std::map<std::pair<int, int>, std::vector<int>>;

    void createShips();
    void createShip(const VariantMap& row, const int nationIndex[2], ShipLists& shipLists, size_t rowIndex);
    void linkTargets();
    void createEscapeZone();
    void updateTargetShip(Ship* ship, Ship* target);
    void payTutorialSteps();
    bool hasEnemyShips() const;
    static int teamIndex(int team) { return team == 0 ? 0 : 1; }

    int _nation;
    int _chapter;
    int _mission;
    VariantMap _missionData;
    float _timer = 0.0f;
    std::unique_ptr<ShipTrigger> _escapeTrigger;
    engine::Node* _escapeMarker = nullptr;
    std::vector<ShipState> _shipStates;
    int _critical[2][CRITICAL_COUNTS] = {};
    int _sunkByPlayer = 0;
    int _aircraftDownedByPlayer = 0;
    float _damageToShips = 0.0f;
    float _damageToAircraft = 0.0f;
    int _xpBonus = 0;
};
