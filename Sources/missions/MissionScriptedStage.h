// The machinery shared by the campaign and the operation stages: the player's active
// ship against computer ships built from the kind's data rows, placed from the map's
// spawn groups with their start delays, speeds and escort targets; an optional time
// limit, an escape zone for critical ships, victory once no enemy ship is left, the
// player's figures for the result map and the account's fuel and save at the end.
// The kinds say how a row's ship is named and marked and what a critical ship's loss
// or escape means. Owned by its battle scene; engine thread.
#pragma once

#include "battle/world/SpawnPoint.h"
#include "foundation/GameLogic.h"
#include "foundation/Variant.h"
#include "missions/MissionStage.h"
#include "missions/ShipTriggerListener.h"

#include <map>
#include <memory>
#include <sstream>
#include <string>
#include <utility>
#include <vector>

namespace engine {
class Node;
}
class Ship;
class ShipTrigger;

class MissionScriptedStage : public MissionStage, public ShipTriggerListener {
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

    // What a won battle pays, as the result screen shows it.
    struct Rewards {
        int xp = 0;
        int steel = 0;
        int gold = 0;
        int sailorsXP = 0;
    };

    // Sailor XP for a first win, times the crew scale.
    static constexpr int kSailorsXP = 15;
    static constexpr int kDefeatConditionPercent = 3;
    static constexpr int kFuelPercent = 5;
    static constexpr float kStartSpeed = 20.0f;
    static constexpr const char* kEscapeTrigger = "trigger_escape";

    ~MissionScriptedStage() override;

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

    // A random point of the group, not used up; the default point when there is none.
    SpawnPoint getRandomSpawnPoint(const std::string& group) const;
    void removeShipFromStates(const Ship* ship);
    ShipState* findShipState(const Ship* ship);
    // The first point towards the world's origin, in steps of 100, that is inside the
    // world and not land; the origin when there is none.
    engine::Vec2 getReturnTargetPointForGoneShip(const Ship* ship) const;

    const std::vector<ShipState>& getShipStates() const { return _shipStates; }
    float getTimer() const { return _timer; }
    const ShipTrigger* getEscapeTrigger() const { return _escapeTrigger.get(); }
    engine::Node* getEscapeMarker() const { return _escapeMarker; }
    int getXPBonus() const { return _xpBonus; }

    // ---- The developer's check and export of the kinds.
    // A scene without a mission to load maps in, or null (logged).
    static BattleScene* createCheckScene(const char* caller);
    // The map file, its point groups and, per spawn group of `rows`, enough points.
    // Returns false when the map is missing.
    static bool checkMap(std::ostringstream& errors, BattleScene* scene, const std::string& prefix,
                         const std::string& map, const std::vector<VariantMap>& rows);
    // Logs and shows the check's outcome under the kind's texts.
    static void showCheckResult(const std::ostringstream& errors, const char* kind, const char* okTitle,
                                const char* errorTitle);

protected:
    // `logName` names the kind in its log lines.
    MissionScriptedStage(BattleScene* scene, const char* logName);

    // The map, the player's ship, the spawn groups, the ships and the escape zone.
    void createBattle();
    // `text` as a screen message 4 s into the battle, then the top bar's count.
    void showDelayedText(const std::string& text);
    // The fuel, the save and premium's double steel and sailor XP, then the result map
    // of the kind with its `extra` figures.
    void finishResults(GameLogic::BattleType type, bool victory, const std::string& reason, Rewards rewards,
                       const VariantMap& extra);
    bool hasEnemyShips() const;
    static int teamIndex(int team) { return team == 0 ? 0 : 1; }
    static std::string localized(const std::string& key);

    // The kind's ship rows, in order.
    virtual std::vector<VariantMap> shipRows() const = 0;
    // The name a row's ship shows.
    virtual std::string shipName(const VariantMap& row) const = 0;
    // A row's ship was built: the kind's health and critical marks.
    virtual void shipCreated(Ship* ship, const VariantMap& row) = 0;
    // A ship of critical `level` sank; its state is gone.
    virtual void criticalShipKilled(Ship* ship, int level) = 0;
    // A ship of critical `level` reached the escape zone and left the battle.
    virtual void criticalShipEscaped(Ship* ship, int level) = 0;

    const char* _logName;
    float _timer = 0.0f;
    std::unique_ptr<ShipTrigger> _escapeTrigger;
    engine::Node* _escapeMarker = nullptr;
    std::vector<ShipState> _shipStates;
    int _xpBonus = 0;

private:
    // Ship serials for the rows of serial 0, by nation index and class.
    using ShipLists = std::map<std::pair<int, int>, std::vector<int>>;

    void createShips();
    void createShip(const VariantMap& row, const int nationIndex[2], ShipLists& shipLists, size_t rowIndex);
    void linkTargets();
    void createEscapeZone();
    void updateTargetShip(Ship* ship, Ship* target);
};
