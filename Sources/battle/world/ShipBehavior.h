// The computer's control of one ship: where it sails and when it shoots. It steers
// by a potential field (pulled by its path, its move target, contacts and floating
// boxes, pushed by threats, other ships, the map's edges and torpedoes coming at
// it), backs off when land stops it, re-plans every two seconds and picks targets
// and weapons. This base gives the defaults; each kind of ship overrides what it
// does otherwise. The ship owns it and runs its update at the start of every tick;
// the look-ahead clears its move vector once the ship has reached its move target.
// Engine thread.
#pragma once

#include "engine/Types.h"
#include "foundation/EShipClass.h"
#include "foundation/EWeaponClass.h"

#include <list>
#include <set>
#include <vector>

class BattleScene;
class Ship;

class ShipBehavior {
public:
    // The pull towards the next waypoint or the move target.
    static constexpr float kMoveVectorLength = 5.0f;
    // A blocked, stopped ship backs off this long before steering again.
    static constexpr float kBackOffSeconds = 7.0f;
    static constexpr int kBackOffPower = -100;
    static constexpr float kReplanSeconds = 2.0f;
    static constexpr int kCruisePower = 100;
    static constexpr int kFlankPower = 200;
    // Torpedoes farther than this (submerged: kTorpedoWatchSubmerged) are not watched.
    static constexpr float kTorpedoWatch = 500.0f;
    static constexpr float kTorpedoWatchSubmerged = 250.0f;
    // Only a hit between these times ahead is worth turning away for: sooner is too
    // late to dodge, later the torpedo may still miss.
    static constexpr float kTorpedoMinTime = 1.0f;
    static constexpr float kTorpedoMaxTime = 20.0f;
    static constexpr float kTorpedoEvasionForce = 10.0f;
    // Ships within 150 degrees of the bow (cos 150 = -0.866) push each other by
    // (500 / r)^3; map edges within 800 by (800 / d)^3.
    static constexpr float kCollisionSectorCos = -0.8660254f;
    static constexpr float kCollisionForce = 125000000.0f;
    static constexpr float kEdgeDistance = 800.0f;
    static constexpr float kEdgeForce = 512000000.0f;
    // Boxes nearer than this are left to the ship's course: it is about to reach them.
    static constexpr float kBoxMinDistance = 200.0f;
    static constexpr float kBoxAttractionDistance = 5000.0f;
    // Threats are kept at these parts of the view distance.
    static constexpr float kThreatFraction = 0.8f;
    static constexpr float kSonarThreatFraction = 0.9f;
    // Forces of objects closer than this are skipped: the powers of the distance
    // would make them infinite and the heading undefined.
    static constexpr float kMinForceDistance = 1.0f;
    // A turn this small is not worth an order.
    static constexpr float kMinTurnDegrees = 0.1f;
    static constexpr float kSecondaryWeaponSeconds = 3.0f;
    static constexpr float kTorpedoScanSeconds = 0.5f;
    static constexpr float kFrontTorpedoSeconds = 1.0f;
    static constexpr float kBackTorpedoSeconds = 2.0f;
    // Torpedoes are held when a friendly ship is in the half circle towards the aim
    // point, up to this far.
    static constexpr float kFriendlySectorDegrees = 180.0f;
    static constexpr float kFriendlySectorRange = 1200.0f;

    // The behaviour of the ship's class, or null for a class that has none (the
    // garrison and unknown classes).
    static ShipBehavior* create(BattleScene* scene, Ship* ship);
    virtual ~ShipBehavior() = default;

    ShipBehavior(const ShipBehavior&) = delete;
    ShipBehavior& operator=(const ShipBehavior&) = delete;

    virtual void update(float dt) = 0;
    virtual void updateMove(float dt);
    virtual void updateMoveWithPath(float dt);
    virtual void updateMoveWithPotential(float dt);
    virtual void setMoveRandomTarget();
    virtual float getAttractionContactDistance();
    virtual float getAttractionSonarDistance();
    virtual float getAttractionRadarDistance();
    virtual float getAttractionFloatingBoxDistance();
    virtual float getRepulseContactThreatsDistance();
    virtual float getRepulseSonarThreatsDistance();
    virtual engine::Vec2 calculateRepulseFromThreats(float distance);
    virtual engine::Vec2 calculateRepulseFromSonarThreats(float distance);
    virtual engine::Vec2 calculateAttractionVisibleContact(float distance);
    virtual engine::Vec2 calculateAttractionRadarContact(float distance);
    virtual engine::Vec2 calculateAttractionSonarContact(float distance);
    virtual engine::Vec2 calculateAttractionFloatingBox(float distance);
    virtual Ship* findEnemyShip(EWeaponClass weaponClass);
    virtual Ship* findClosestEnemyShip(EWeaponClass weaponClass);
    virtual void checkGuns(float dt);
    virtual void updateAAW(float dt);
    virtual void checkTorpedos(float dt);
    virtual void checkHedgeHog(float dt);

    void setPathPoints(const std::vector<engine::Vec2>& points);
    const std::list<engine::Vec2>& getPathPoints() const { return _path; }
    const engine::Vec2& getMoveVector() const { return _moveVector; }
    void setMoveVector(const engine::Vec2& vector) { _moveVector = vector; }
    engine::Vec2 calculateRepulseFromTorpedoes();
    engine::Vec2 calculateRepulseFromCollisionShips();
    void moveToRandomPoint();
    void updateTorpedoFront(float dt);
    void updateTorpedoBack(float dt);

    void setActive(bool active) { _active = active; }
    bool isActive() const { return _active; }
    float getBackOffTimer() const { return _backOffTimer; }
    float getReplanTimer() const { return _replanTimer; }
    const engine::Vec2& getAttraction() const { return _attraction; }
    const engine::Vec2& getRepulsion() const { return _repulsion; }
    void setDistanceFactor(float factor) { _distanceFactor = factor; }

protected:
    ShipBehavior(BattleScene* scene, Ship* ship) : _scene(scene), _ship(ship) {}

    // The default path step with the pull `pull`; `stopAtEnd` stops the engine when the
    // path runs out instead of going on at cruise.
    void followPath(float pull, bool stopAtEnd);
    // A random waypoint of the map, or without one a random point of the world
    // rectangle centred on the origin; from the simulation's stream.
    engine::Vec2 randomMapPoint() const;
    // -u x (D / r)^3 from every live contact seen (or heard, `sonar`) by the team.
    engine::Vec2 repulseFromShips(bool sonar, float distance, bool withTransports) const;
    // The range of the primary guns, 0 without them.
    float getPrimaryGunRange() const;
    // The closest enemy of those classes, or null.
    Ship* findClosestEnemyOfClasses(const std::set<EShipClass>& classes) const;
    // Guns, anti-air, secondary torpedoes and hedgehogs, in that order.
    void updateWeapons(float dt);
    // Fires the first reloaded, enabled and aimed mount of the class; true when one did.
    bool fireFirstReady(EWeaponClass weaponClass);
    void updateTorpedoLine(float dt, EWeaponClass weaponClass, float& attemptTimer, float& scanTimer,
                           float attemptSeconds);

    BattleScene* _scene;
    Ship* _ship;
    bool _active = true;
    float _elapsed = 0.0f;
    float _backOffTimer = 0.0f;
    float _replanTimer = 0.0f;
    std::list<engine::Vec2> _path;
    engine::Vec2 _moveVector;
    engine::Vec2 _attraction;
    engine::Vec2 _repulsion;
    float _frontTorpedoTimer = 0.0f;
    float _backTorpedoTimer = 0.0f;
    float _frontScanTimer = 0.0f;
    float _backScanTimer = 0.0f;
    float _weaponTimer = 0.0f;
    float _distanceFactor = 1.0f;
};
