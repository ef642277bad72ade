// The battle's registry of live objects: ships (and land units, which fight as
// ships), aircraft, floating and parachute boxes, smoke clouds and salvos. It
// creates them (locally or from the server's start state), finds them by local,
// server and user id, moves ships and aircraft between teams, removes them (with the
// sinking of a ship and the player's counters), advances them every tick with the
// server's frame of that tick (and again in a catch-up of late frames) and every
// drawn frame, and works out what each team sees, hears by sonar and finds by radar.
// Other objects keep local ids only and look the objects up again, because an
// object may go between two ticks.
//
// Server-made objects are built only from a complete state map: a map without a
// required key is logged and builds nothing. Team passes visit the teams that have
// members, so a server's team number never sets how long a pass runs.
//
// Sprite batches are made on first use through getBatch. The geometric queries
// (nearest enemy, touches, collisions, lead points) are in ShipCacheQueries.cpp; they
// change nothing.
//
// Owned by the battle scene for one battle; the registry of the running battle is
// _instance. Engine thread.
#pragma once

#include "battle/world/Salvo.h"
#include "battle/world/Ship.h"
#include "foundation/Variant.h"

#include <cstdint>
#include <functional>
#include <list>
#include <map>
#include <memory>
#include <set>
#include <unordered_map>
#include <vector>

namespace engine {
class Animation;
class Sprite;
class SpriteBatchNode;
} // namespace engine

class Aircraft;
class BattleObject;
class BattleScene;
class ShipBatchCache;
class SmokeCloud;

// One contact of a team: 0 seen, 1 heard by sonar, 2 radar echo.
struct SContact {
    int kind = 0;
    int shipID = -1;
    float age = 0.0f;
    engine::Vec2 position;
};

// Where and when a projectile meets a moving ship. Every query that gives one sets
// a real point, also when nothing is found.
struct SLeadingResult {
    bool found = false;
    engine::Vec2 point;
    float time = 0.0f;
};

class ShipCache {
public:
    // The clouds of a smoke screen: how far they hide and how long they stand.
    static constexpr int kSmokeCloudRadius = 300;
    static constexpr int kSmokeCloudLifetime = 20;
    // Team contacts are rebuilt once a second and forgotten ten seconds after the
    // last confirmation.
    static constexpr float kContactPeriod = 1.0f;
    static constexpr float kContactMaxAge = 10.0f;
    // A point is fully seen within 80 % of an observer's range and fades out over the rest.
    static constexpr float kFogClearFraction = 0.8f;
    // A submerged ship sees torpedoes only at 80 % of the distance.
    static constexpr float kSubmergedTorpedoFraction = 0.8f;
    // Off-screen hits shake the screen at most once in this many seconds.
    static constexpr float kShakeCooldown = 8.0f;
    // The camera looks this far up the map from the player's ship at the start.
    static constexpr float kStartCameraOffset = 200.0f;
    // Sink animations, one per 40 degrees of heading.
    static constexpr int kSinkDirections = 9;
    static constexpr float kSinkSectorDegrees = 40.0f;
    // The sinking is drawn at twice the ship's size, over the water at the ship's place.
    static constexpr float kSinkSpriteScale = 2.0f;
    static constexpr int kZSinkSprites = 10;
    // Frames of a simple effect animation.
    static constexpr float kSimpleFrameDelay = 0.1f;
    // A touch selects a ship within twice its breadth and this margin of its keel.
    static constexpr float kTouchMargin = 10.0f;
    // A touch picks up a floating box nearer than this.
    static constexpr float kBoxTouchDistance = 80.0f;
    // A projectile that never catches its target.
    static constexpr float kNeverTime = 1000000.0f;
    // What a battle's server can make the registry hold: far above any real battle (a
    // few dozen ships a side with their planes). Ships and aircraft past these are not
    // created, with one line a frame or start state.
    static constexpr size_t kMaxShips = 1024;
    static constexpr size_t kMaxAircraft = 8192;
    // Team numbers run from 0; there are never more teams than ships.
    static constexpr int kMaxTeam = static_cast<int>(kMaxShips) - 1;

    // The running battle's registry, or null outside battles.
    static ShipCache* _instance;

    explicit ShipCache(BattleScene* scene);
    ~ShipCache();

    ShipCache(const ShipCache&) = delete;
    ShipCache& operator=(const ShipCache&) = delete;

    // ---- Ships.
    Ship* createShip(int trvq, int dbID, int team, const std::string& name, const std::string& playerName,
                     const Ship::InitData& initData);
    // Null, with a log line, for a state without one of the required keys or with a
    // team outside 0 to kMaxTeam; null when the registry is full (counted for the
    // frame's or start state's line, see reportRefusals).
    Ship* createShipServer(const VariantMap& state);
    // Removes the ship with its open salvos (each shown once). A ship leaving alive, or
    // sunk in this battle (its delete flag), plays its sinking and counts for the player
    // who sank it; any other ship just goes.
    void deleteShipByID(int shipID);
    void setShipTeam(int shipID, int team);
    static bool isPlayerShip(const Ship* ship);
    void createShipSinkEffect(const Ship* ship);
    // The sink animation of a heading: heading / 40 rounded, modulo 9.
    static int getSinkAnimationIndex(float heading);
    // The wreck of a ship type at a heading: one frame of its debris atlas per
    // 360 / n degrees (whole-number division). Null without the atlas or its frames,
    // and, with a log line, for more than 360 frames.
    engine::Sprite* createModelDebris(int trvq, float heading);
    // The debris frame of a heading among `frameCount` frames; -1 when there are none
    // or more than one per degree.
    static int getDebrisFrameIndex(float heading, int frameCount);
    // All frames of the atlas folder + name in order, 0.1 s each, played once, after
    // which the sprite shows its own picture again; null without frames. Autoreleased.
    engine::Animation* getSimpleFramesAnimation(const std::string& folder, const std::string& name);

    // ---- Aircraft.
    // Null, registering nothing, for a type outside the plane types.
    Aircraft* createAircraft(int trvq, int type, Ship* carrier, int team, int serverID);
    Aircraft* createAircraftServer(const VariantMap& state);
    void setAircraftTeam(int aircraftID, int team);
    void deleteAircraftByID(int aircraftID);
    void deleteAircraftData(Aircraft* aircraft);

    // ---- Boxes, clouds, salvos.
    BattleObject* createFloatingBox(const engine::Vec3& position);
    BattleObject* createParachuteBox(const engine::Vec3& position);
    BattleObject* createFloatingBoxServer(const VariantMap& state);
    BattleObject* createParachuteBoxServer(const VariantMap& state);
    void deleteBoxByID(std::map<int, BattleObject*>& boxMap, std::list<BattleObject*>& boxList, int boxID);
    SmokeCloud* createSmokeCloud(const engine::Vec2& position);
    Salvo* createSalvo(int weaponClass, int shooterShipID, int targetShipID);
    Salvo* getSalvoByID(int salvoID);
    void deleteSalvoByID(int salvoID);

    // ---- Look-ups.
    Ship* getShipByID(int shipID) const;
    Ship* getPlayerShip() const;
    bool isPlayerShipSubmerged() const;
    Ship* getShipByServerID(int serverID) const;
    int getShipIDByServerID(int serverID) const;
    void setShipUser(int userID, int shipID) { _userShips[userID] = shipID; }
    // -1 when the user has no ship.
    int getShipIDByUserID(int userID) const;
    int getEnemyShipsCount(int team, bool countAll) const;
    Aircraft* getAircraftByID(int aircraftID) const;
    Aircraft* getAircraftByServerID(int serverID) const;
    int getAircraftIDByServerID(int serverID) const;
    BattleObject* getFloatingBoxByID(int boxID) const;
    BattleObject* getParachuteBoxByID(int boxID) const;
    const std::list<Ship*>& getShips() const { return _ships; }
    const std::list<Aircraft*>& getAircrafts() const { return _aircraft; }
    const std::list<BattleObject*>& getFloatingBoxes() const { return _floatingBoxes; }
    const std::list<BattleObject*>& getParachuteBoxes() const { return _parachuteBoxes; }
    const std::list<SmokeCloud*>& getSmokeClouds() const { return _smokeClouds; }
    // The members of a team in the order they joined it; empty for a team without ships.
    const std::vector<int>& getTeamShips(int team) const;
    const std::vector<int>& getTeamAircraft(int team) const;
    int getTeamCount() const { return _teamCount; }
    // ---- Target, collision and aiming queries (ShipCacheQueries.cpp).
    // A condition a candidate must pass; empty for none.
    using ShipCondition = std::function<bool(const Ship*)>;
    // The nearest enemy the searcher's team sees or hears; null when the searcher is
    // missing, sunk or in smoke.
    Ship* findClosestEnemyShip(const Ship* ship) const;
    // ... that is neither submerged nor in smoke.
    Ship* findClosestEnemyShipForGuns(const Ship* ship) const;
    Ship* findClosestEnemyShipByClasses(const Ship* ship, const std::set<EShipClass>& classes) const;
    Ship* findClosestEnemyShipWithCondition(const Ship* ship, const ShipCondition& condition) const;
    // The nearest flying enemy plane within the ship's view distance.
    Aircraft* findClosestEnemyAircraft(const Ship* ship) const;
    // The nearest floating box at least `minDistance` away.
    BattleObject* getClosestFloatingBox(const engine::Vec2& point, float minDistance) const;
    // The local id of the ship touched at `point`, or -1 when none or one the player's
    // team does not see or hear.
    int findShipByTouch(const engine::Vec2& point) const;
    // The local id of the first enabled floating box near the point, or 0.
    int findFloatingBoxByTouch(const engine::Vec2& point) const;
    bool isFriendlyShipInSector(const Ship* ship, const engine::Vec2& direction, float range, float sectorAngle) const;
    // The first alive, surfaced ship other than the shooter whose hull the segment crosses.
    Ship* findShipCollisionByBullet(engine::Vec3& hitPoint, const engine::Vec3& from, const engine::Vec3& to,
                                    int shooterID) const;
    // The same over `ships` only, in their order.
    static Ship* findShipCollisionByBullet(engine::Vec3& hitPoint, const engine::Vec3& from, const engine::Vec3& to,
                                           int shooterID, const std::vector<Ship*>& ships);
    // Appends to `out`, in the registry's order, every ship whose hull may meet a
    // segment that starts at `center` and is at most `distance` long.
    void gatherShipsNear(const engine::Vec2& center, float distance, std::vector<Ship*>& out) const;
    // The same for a torpedo, which also hits a submarine at periscope depth.
    Ship* findShipCollisionByTorpedo(engine::Vec3& hitPoint, const engine::Vec3& from, const engine::Vec3& to,
                                     int shooterID) const;
    // An enemy not deep under water that a mine's circle touches; destroyers and light
    // cruisers count twice their breadth.
    Ship* findShipCollisionByMine(const engine::Vec2& point, float radius, int team) const;
    Ship* findShipCollisionByCircle(const engine::Vec2& point, float radius, int team) const;
    // Every alive ship of `team` (of any team when negative) whose hull the circle meets.
    std::vector<Ship*> findAllShipsHitRadius(const engine::Vec2& center, float radius, int team) const;
    // Whether the point lies in the hull of an alive, surfaced ship other than `excludeID`.
    bool isInsideShip2D(const engine::Vec2& point, int excludeID) const;
    bool isShipInCircle(const Ship* ship, const engine::Vec2& center, float radius) const;

    static bool isIntersectCircleAARect(const engine::Vec2& offset, float radius, float length, float breadth);
    static float distancePointToSegment(const engine::Vec2& p, const engine::Vec2& a, const engine::Vec2& b);
    static bool isInsideBox2D(const engine::Vec2& center, float heading, const engine::Vec3& boxMin,
                              const engine::Vec3& boxMax, const engine::Vec2& point);

    // Where to send a projectile of constant speed so that it meets the target, fired
    // `delay` seconds from now.
    static SLeadingResult getLeadingTargetPoint(const engine::Vec2& from, float projectileSpeed, const Ship* target,
                                                float delay);
    // The aim point of a gun's shell; callers judge it by a time above 0.
    static SLeadingResult getLeadingTargetPointGun(const engine::Vec2& from, int gunTRVQ, const Ship* target);
    static SLeadingResult getHitPointForTorpedo(const engine::Vec2& from, const engine::Vec2& direction, float speed,
                                                float maxTime, const Ship* ship);
    // The ship a torpedo would hit first, of any team; null for none.
    Ship* getHitShipForTorpedoFire(const engine::Vec2& from, const engine::Vec2& direction, float speed, float maxTime,
                                   int shooterID) const;

    // ---- Counters.
    // The sums are 64-bit: a battle's hits can add past the int range.
    void addAttackPoints(int points, int targetID, int shooterID);
    int getShipsSunkByPlayer() const { return _shipsSunkByPlayer; }
    int getLandUnitsSunkByPlayer() const { return _landUnitsSunkByPlayer; }
    int64_t getPlayerAttackPoints() const { return _playerAttackPoints; }
    int64_t getPlayerTeamAttackPoints() const { return _playerTeamAttackPoints; }
    int64_t getEnemyTeamAttackPoints() const { return _enemyTeamAttackPoints; }

    // ---- What the server sent that the registry did not take.
    // Counts an entry of the current frame that names no object of the registry.
    void noteUnknownEntry() { ++_unknownEntries; }
    // A whole number of a server frame's entry (positions, angles, health, speeds):
    // true with `value` set when `map` holds `key` as a finite number in the int range.
    // A value of another kind, not finite or out of range (text "lots", a map, 1e39)
    // leaves `value` as it was and is counted for the running registry's line a frame.
    static bool readFrameInt(const VariantMap& map, const char* key, int& value);
    // Logs one line for each kind of refusal counted since the last report (ships and
    // aircraft past the caps, entries naming unknown objects), then starts counting
    // anew; the tick reports after each frame, the scene after its start state.
    void reportRefusals(const char* where);
    size_t getShipCount() const { return _ships.size(); }
    size_t getAircraftCount() const { return _aircraft.size(); }
    size_t getSalvoCount() const { return _salvos.size(); }

    // ---- Ticks and frames (ShipCacheTick.cpp).
    void fixedUpdate(float dt, const VariantMap& frame, bool skipped);
    void fixedUpdateShips(float dt, const VariantMap& ships, bool skipped);
    void fixedUpdateAircrafts(float dt, const VariantMap& aircraft, bool skipped);
    void fixedUpdateBoxes(std::map<int, BattleObject*>& boxMap, std::list<BattleObject*>& boxList,
                          const VariantMap& frameBoxes);
    void fixedUpdateSmokes();
    void skippedFramesClear();
    void update(float dt);
    void lateUpdate(float dt);
    float getTime() const { return _time; }

    // ---- Team contacts and visibility (ShipCacheTick.cpp).
    void updateTeamContacts(float dt);
    std::vector<SContact>& getTeamContact(int team) { return _teamContacts[team]; }
    std::vector<SContact>& getTeamContactHistory(int team) { return _teamContactHistory[team]; }
    std::vector<int>& getTeamContactVisibleShips(int team) { return _teamVisibleShips[team]; }
    std::vector<int>& getTeamContactSonarShips(int team) { return _teamSonarShips[team]; }
    std::vector<engine::Vec2>& getTeamContactRadarPoints(int team) { return _teamRadarPoints[team]; }
    bool isShipVisibleForTeam(int team, int shipID) const;
    bool isShipVisibleSonarForTeam(int team, int shipID) const;
    bool isShipVisibleRadarForTeam(int team, int shipID) const;
    bool isShipVisibleForPlayerTeam(int shipID) const;
    bool isShipVisibleSonarForPlayerTeam(int shipID) const;
    bool isShipVisibleRadarForPlayerTeam(int shipID) const;
    bool isPointVisible(const engine::Vec2& point, int team) const;
    bool isPointVisibleByPlayerTeam(const engine::Vec2& point) const;
    bool isPointVisibleBySonar(const engine::Vec2& point, int team) const;
    bool isPointVisibleByRadar(const engine::Vec2& point, int team) const;
    bool isTorpedoVisible(const engine::Vec2& point, int team, float distance) const;
    bool isShipInSmokes(const Ship* ship) const;
    float getFogOfWarDensity(const engine::Vec2& point, int team) const;
    // An observer of the fog rule: where it stands and how far it sees.
    struct FogObserver {
        engine::Vec2 position;
        float range = 0.0f;
    };
    // The team's observers that clear the fog (alive ships out of smoke, aircraft in
    // the air), ships first, into `out` (emptied first): what getFogOfWarDensity reads,
    // gathered once for many points.
    void collectFogObservers(int team, std::vector<FogObserver>& out) const;
    // getFogOfWarDensity's answer from gathered observers.
    static float getFogOfWarDensity(const engine::Vec2& point, const std::vector<FogObserver>& observers);
    void shipHitted(const Ship* ship);

    // The batch of an atlas, made on first use and added to the 2D world at `z`;
    // null when the atlas is missing.
    engine::SpriteBatchNode* getBatch(const std::string& name, int z);

    bool isNightMap() const { return _nightMap; }
    void setNightMap(bool night) { _nightMap = night; }

private:
    void playSinkAnimation(const Ship* ship, const engine::Vec2& isometric);
    void removeFromTeam(std::map<int, std::vector<int>>& teams, int team, int id);
    // Brings the team's array of ships up to its member list.
    void syncTeamShipObjects(int team);
    // Whether `visit` holds for one of the team's ships (existing ones, in the order of
    // the member list); stops at the first.
    template <typename Visit> bool anyTeamShip(int team, const Visit& visit) const;
    void updateTimeContacts(std::vector<SContact>& contacts, float dt, float maxAge);
    void sightTeamContacts(int team);
    void rebuildTeamLists(int team);
    int playerTeam() const;
    int playerShipID() const;
    BattleObject* addBox(BattleObject* box, int& lastID, std::list<BattleObject*>& boxList,
                         std::map<int, BattleObject*>& boxMap);
    BattleObject* createBoxServer(const VariantMap& state, bool parachute);

    BattleScene* _scene;
    std::unique_ptr<ShipBatchCache> _batchCache;
    int _nextShipID = 0;
    std::vector<Ship*> _shipsByID;
    std::list<Ship*> _ships;
    int _teamCount = 0;
    std::map<int, std::vector<int>> _teamShips;
    // The same members as ships, indexed by team for teams 0 .. kIndexedTeams - 1: the
    // visibility rules walk them for every question, without a look-up per member.
    static constexpr int kIndexedTeams = 64;
    std::vector<std::vector<Ship*>> _teamShipObjects;
    float _contactTimer = 0.0f;
    std::map<int, std::vector<SContact>> _teamContacts;
    std::map<int, std::vector<int>> _teamVisibleShips;
    std::map<int, std::vector<int>> _teamSonarShips;
    std::map<int, std::vector<engine::Vec2>> _teamRadarPoints;
    std::map<int, std::vector<SContact>> _teamContactHistory;
    std::unordered_map<int, int> _userShips;
    std::set<Ship*> _skippedShips;
    std::vector<Aircraft*> _aircraftByID;
    std::list<Aircraft*> _aircraft;
    std::map<int, std::vector<int>> _teamAircraft;
    std::set<Aircraft*> _skippedAircraft;
    int _lastFloatingBoxID = 0;
    std::list<BattleObject*> _floatingBoxes;
    std::map<int, BattleObject*> _floatingBoxByID;
    int _lastParachuteBoxID = 0;
    std::list<BattleObject*> _parachuteBoxes;
    std::map<int, BattleObject*> _parachuteBoxByID;
    std::list<SmokeCloud*> _smokeClouds;
    float _time = 0.0f;
    float _shakeCooldown = 0.0f;
    bool _nightMap = false;
    int _shipsSunkByPlayer = 0;
    int _landUnitsSunkByPlayer = 0;
    int64_t _playerAttackPoints = 0;
    int64_t _playerTeamAttackPoints = 0;
    int64_t _enemyTeamAttackPoints = 0;
    int _refusedShips = 0;
    int _refusedAircraft = 0;
    int _unknownEntries = 0;
    int _wrongValues = 0;
    int _nextSalvoID = 0;
    std::list<Salvo> _salvos;
    std::map<int, std::list<Salvo>::iterator> _salvoByID;
};
