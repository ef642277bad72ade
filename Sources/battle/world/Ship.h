// One warship or land unit of a battle: its identities, team, position and
// heading, and the hits it takes. For now the ship is only its identities and
// pose: it does not move, steer, fire or sink; its hull is a circle; hits are
// recorded; the evasion and the computer behaviour are not built (updateEvasion
// applies a turn a caller set with setPendingEvasionTurn, createBehavior records
// the request). Owned by the battle's registry (ShipCache); engine thread.
#pragma once

#include "foundation/EShipClass.h"
#include "engine/Types.h"

#include <string>
#include <vector>

class BattleScene;

class Ship {
public:
    // What the account or the mission gives a ship beyond its game data.
    struct InitData {
        int smokes = 0;
        int repairs = 0;
        int condition = 100;
        int fuel = 100;
        int strength = 0;
    };

    // One hit as the ship recorded it.
    struct Hit {
        int damage = 0;
        int critical = 0;
        int shooterID = -1;
        int weaponClass = 0;
        engine::Vec3 position;
    };

    // The hull of a ship that is not built yet.
    static constexpr float kStandInHullRadius = 20.0f;

    static Ship* create(BattleScene* scene, int trvq, int dbID, int localID, int team, const std::string& name,
                        const std::string& playerName, const InitData& initData);
    // The short class name used in column names of the game data ("TargetDD" ...);
    // "UNK" for a value above the last class.
    static std::string classToAbbr(EShipClass shipClass);

    int getTRVQ() const { return _trvq; }
    int getLocalID() const { return _localID; }
    int getServerID() const { return _serverID; }
    void setServerID(int id) { _serverID = id; }
    int getUserID() const { return _userID; }
    void setUserID(int id) { _userID = id; }
    int getTeam() const { return _team; }
    void setTeam(int team) { _team = team; }
    const std::string& getName() const { return _name; }
    bool isAlive() const { return _alive; }
    void setAlive(bool alive) { _alive = alive; }
    bool isPlayer() const { return _player; }
    void setPlayer(bool player) { _player = player; }

    const engine::Vec2& getPosition() const { return _position; }
    void setPosition(const engine::Vec2& position) { _position = position; }
    // Degrees from +y, counter-clockwise, in [0, 360).
    float getAngle() const { return _angle; }
    void setAngle(float degrees);
    float getDesiredAngle() const { return _desiredAngle; }
    void setDesiredAngle(float degrees);

    void addBullet(int damage, int critical, int shooterID, int weaponClass, const engine::Vec3& position,
                   float delay);
    const std::vector<Hit>& getHits() const { return _hits; }
    // Works out the heading that keeps the ship clear of land, ships and edges.
    void updateEvasion(float dt);
    void setPendingEvasionTurn(float degrees) { _pendingEvasionTurn = degrees; }
    void createBehavior();
    void createBehavior(const std::vector<engine::Vec2>& points);
    int getBehaviorRequests() const { return _behaviorRequests; }
    const std::vector<engine::Vec2>& getBehaviorPoints() const { return _behaviorPoints; }
    // Where the segment first crosses the hull (at any height), written to `hitPoint`.
    bool isIntersect(engine::Vec3& hitPoint, const engine::Vec3& from, const engine::Vec3& to) const;

private:
    Ship() = default;

    BattleScene* _scene = nullptr;
    int _trvq = 0;
    int _dbID = 0;
    int _localID = -1;
    int _serverID = -1;
    int _userID = -1;
    int _team = 0;
    std::string _name;
    std::string _playerName;
    InitData _initData;
    bool _alive = true;
    bool _player = false;
    engine::Vec2 _position;
    float _angle = 0.0f;
    float _desiredAngle = 0.0f;
    float _pendingEvasionTurn = 0.0f;
    int _behaviorRequests = 0;
    std::vector<engine::Vec2> _behaviorPoints;
    std::vector<Hit> _hits;
};
