// The battle's registry of live objects: ships (and land units), aircraft, boxes,
// smoke clouds and salvos, found by local, server and user ids. For now it holds
// ships only (created, looked up, mapped to SmartFox users, deleted), counts the
// aircraft and boxes of the server's start state, and records the ticks and frame
// updates it is given without advancing anything; team lists, visibility,
// contacts and the spatial queries other than the bullet test are not built.
// Sprite batches are fetched through getBatch, which makes them on first use.
// Owned by the battle scene for one battle; the registry of the running battle is
// _instance. Engine thread.
#pragma once

#include "battle/view/ShipBatchCache.h"
#include "battle/world/Ship.h"
#include "foundation/Variant.h"

#include <unordered_map>
#include <vector>

class BattleScene;

class ShipCache {
public:
    // One tick as the registry was given it.
    struct TickRecord {
        // The frame's "tick", or -1 for a tick without a frame.
        int frameTick = -1;
        bool skipped = false;
        // The scene's repeated ticks still to run, this one included.
        int skippedTickCount = 0;
    };

    // The running battle's registry, or null outside battles.
    static ShipCache* _instance;

    explicit ShipCache(BattleScene* scene);
    ~ShipCache();

    ShipCache(const ShipCache&) = delete;
    ShipCache& operator=(const ShipCache&) = delete;

    Ship* createShip(int trvq, int dbID, int team, const std::string& name, const std::string& playerName,
                     const Ship::InitData& initData);
    Ship* createShipServer(const VariantMap& state);
    void createAircraftServer(const VariantMap& state);
    void createFloatingBoxServer(const VariantMap& state);
    void createParachuteBoxServer(const VariantMap& state);
    void deleteShipByID(int shipID);

    Ship* getShipByID(int shipID) const;
    Ship* getShipByServerID(int serverID) const;
    int getShipIDByServerID(int serverID) const;
    void setShipUser(int userID, int shipID) { _userShips[userID] = shipID; }
    // -1 when the user has no ship.
    int getShipIDByUserID(int userID) const;
    const std::vector<Ship*>& getShips() const { return _ships; }
    // The first alive ship other than the shooter whose hull the segment crosses.
    Ship* findShipCollisionByBullet(engine::Vec3& hitPoint, const engine::Vec3& from, const engine::Vec3& to,
                                    int shooterID) const;

    void fixedUpdate(float dt, const VariantMap& frame, bool skipped);
    void update(float dt);
    void lateUpdate(float dt);
    void skippedFramesClear() { ++_skippedFramesClears; }

    // The batch of an atlas, made on first use and added to the 2D world at `z`;
    // null when the atlas is missing.
    engine::SpriteBatchNode* getBatch(const std::string& name, int z);

    bool isNightMap() const { return _nightMap; }
    void setNightMap(bool night) { _nightMap = night; }

    const std::vector<TickRecord>& getTicks() const { return _ticks; }
    int getUpdateCount() const { return _updates; }
    int getLateUpdateCount() const { return _lateUpdates; }
    int getSkippedFramesClears() const { return _skippedFramesClears; }
    int getAircraftCount() const { return _aircraftCount; }
    int getFloatingBoxCount() const { return _floatingBoxCount; }
    int getParachuteBoxCount() const { return _parachuteBoxCount; }

private:
    BattleScene* _scene;
    ShipBatchCache _batchCache;
    // Indexed by local id; deleted ships leave an empty slot, ids are never reused.
    std::vector<Ship*> _shipsByID;
    // Live ships in creation order.
    std::vector<Ship*> _ships;
    std::unordered_map<int, int> _userShips;
    bool _nightMap = false;
    std::vector<TickRecord> _ticks;
    int _updates = 0;
    int _lateUpdates = 0;
    int _skippedFramesClears = 0;
    int _aircraftCount = 0;
    int _floatingBoxCount = 0;
    int _parachuteBoxCount = 0;
};
