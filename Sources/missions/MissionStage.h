// The referee of an offline battle (campaign, operation, survival, history, the
// tutorial): made by class name when the battle scene starts, it builds the map, the
// player's ship and the other ships, hears of every hit, kill and shot, decides victory
// or defeat once (gameFinish), writes the outcome to the account through its kind and
// hands a result map to the result screen. The kinds derive from it; stages that the
// tests register by name are built beside the class table. Owned by its battle scene;
// engine thread.
#pragma once

#include "battle/world/SpawnPoint.h"
#include "foundation/GameLogic.h"
#include "foundation/Variant.h"

#include <functional>
#include <map>
#include <string>
#include <vector>

class BattleScene;
class MenuSceneLayer;

namespace engine {
class DrawNode;
}

class MissionStage {
public:
    using Factory = std::function<MissionStage*(BattleScene* scene, const VariantMap& params)>;
    using SpawnGroups = std::map<std::string, std::vector<SpawnPoint>>;

    // While set, spawn points are not used up when taken: the data export builds every
    // mission and reads the points each would have.
    static bool _exporting;

    // The stage of that class name with its parameters, or null when the name is
    // unknown or the stage it gives is not valid.
    static MissionStage* create(BattleScene* scene, const std::string& className, const VariantMap& params);
    // Test kinds: found by name before the class table, taken as they are.
    static void registerStage(const std::string& name, Factory factory);
    static void clearRegisteredStages();
    // Developer export of every mission of every kind into the writable folder's
    // "MissionsData".
    static void exportAllMissionTypesDataIntoJsons();
    // The export data of the stage of that class name, built in a scene of its own (the
    // battle on screen stays the current one); empty when no stage is built.
    static VariantMap exportStageData(const std::string& className, const VariantMap& params);

    virtual ~MissionStage() = default;
    MissionStage(const MissionStage&) = delete;
    MissionStage& operator=(const MissionStage&) = delete;

    virtual bool isValid() const { return !_mapName.empty(); }
    virtual void update(float dt);
    // The stage's own marks on the HUD's drawing layer, drawn every frame.
    virtual void drawOnGui(engine::DrawNode* drawNode);
    virtual void shipHit(int shipID, int attackerID, int shellType, float damage) = 0;
    virtual void shipKilled(int shipID, int killerID, int shellType, bool byAircraft) = 0;
    virtual void shipUsedArmament(int shipID, int weaponClass) = 0;
    virtual void aircraftDamaged(int aircraftID, float damage, int attackerID) = 0;
    virtual void aircraftKilled(int aircraftID, int attackerID) = 0;
    // The player left the battle: a defeat.
    virtual void setBattleCancel();
    virtual VariantMap exportData() const;

    // Ends the battle once; later calls are ignored.
    void gameFinish(bool victory, const std::string& reason);
    void setResults(GameLogic::BattleType type, const VariantMap& results);
    // The result screen for the stored results (autoreleased), or null.
    MenuSceneLayer* createMenuResults() const;
    // False only for an empty group (after a warning box); a missing group leaves
    // `point` as it was.
    bool takeRandomSpawnPoint(const std::string& group, SpawnPoint& point);

    const std::string& getMapName() const { return _mapName; }
    int getPlayerShipID() const { return _playerShipID; }
    int getPlayerShipSerial() const { return _playerShipSerial; }
    const SpawnPoint& getPlayerSpawnPoint() const { return _playerSpawnPoint; }
    bool isFinished() const { return _finished; }
    bool isBattleCancelled() const { return _battleCancel; }
    GameLogic::BattleType getResultType() const { return _resultType; }
    const VariantMap& getResults() const { return _results; }
    const SpawnGroups& getSpawnGroups() const { return _spawnGroups; }
    // What the player's own ship did, for the result map.
    int getSunkByPlayer() const { return _sunkByPlayer; }
    int getAircraftDownedByPlayer() const { return _aircraftDownedByPlayer; }
    float getDamageToShips() const { return _damageToShips; }
    float getDamageToAircraft() const { return _damageToAircraft; }

protected:
    explicit MissionStage(BattleScene* scene) : _scene(scene) {}

    // The account writes and the result map of the kind; called once by gameFinish.
    virtual void doGameFinish(bool victory, const std::string& reason) = 0;

    void createMap(bool localWeather);
    void createPlayerShip(const SpawnPoint& point, float startSpeed);
    void createMapAndPlayerShip(bool localWeather, float startSpeed);
    // A random point of the list from the battle stream, used up unless the export runs;
    // false, leaving `point` as it was, for an empty list.
    static bool takeRandomPoint(std::vector<SpawnPoint>& points, SpawnPoint& point);

    // The player's figures: each counts only when the player's ship did it. The kill
    // count says whether it was the player's.
    void countPlayerShipHit(int attackerID, float damage);
    bool countPlayerShipKill(int killerID);
    void countPlayerAircraftHit(int attackerID, float damage);
    void countPlayerAircraftKill(int attackerID);
    // The result entries of every kind: the ship, the outcome, the battle time, the map
    // and the player's figures.
    VariantMap playerResults(bool victory, const std::string& reason) const;

    BattleScene* _scene;
    std::string _mapName;
    // 0: the account's active ship.
    int _playerShipSerial = 0;
    std::string _playerShipName;
    int _playerShipID = -1;
    SpawnPoint _playerSpawnPoint;
    bool _finished = false;
    GameLogic::BattleType _resultType = GameLogic::Campaign;
    VariantMap _results;
    bool _battleCancel = false;
    SpawnGroups _spawnGroups;
    int _sunkByPlayer = 0;
    int _aircraftDownedByPlayer = 0;
    float _damageToShips = 0.0f;
    float _damageToAircraft = 0.0f;
};
