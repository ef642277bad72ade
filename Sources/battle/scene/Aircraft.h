// One plane of a battle: a carrier plane that its flight deck arms, launches and
// recovers, or an air-strike bomber without a carrier. Every plane runs the same
// flight state machine once per 0.1 s tick and is drawn between its last two tick
// positions; a client-simulated plane decides its own state changes, a server-driven
// one takes them from the server and only flies between its frames. The kinds derive
// from it. It owns its sprites, marks and smoke trails, drawn after each frame for
// what the player's side sees, and the fire of a plane going down.
// Owned by the battle's registry (ShipCache); engine thread.
#pragma once

#include "engine/Types.h"
#include "foundation/Variant.h"

#include <functional>
#include <string>
#include <vector>

class BattleScene;
class Bullet;
class BulletCache;
class BulletPath;
class Ship;
class ShipCache;
namespace engine {
class DrawNode;
class Node;
class ParticleSystem;
class ProgressTimer;
class Sprite;
class SpriteFrame;
} // namespace engine

// The plane kinds.
enum EAircraftType {
    AIRCRAFT_SCOUT = 0,
    AIRCRAFT_FIGHTER = 1,
    AIRCRAFT_TORPEDO_BOMBER = 2,
    AIRCRAFT_DIVE_BOMBER = 3,
    AIRCRAFT_TRANSPORT = 4,
    AIRCRAFT_HEAVY_BOMBER = 5,
};

// The flight states; the server sends them as "airState".
enum EAirState {
    AIR_STATE_ARMING = 0,
    AIR_STATE_READY = 1,
    AIR_STATE_WAIT_FOR_LAUNCH = 2,
    AIR_STATE_LAUNCH = 3,
    AIR_STATE_MOVE = 4,
    AIR_STATE_ROUTING_SHIP = 5,
    AIR_STATE_ROUTING_POINT = 6,
    AIR_STATE_RETURN = 7,
    AIR_STATE_LANDING = 8,
    AIR_STATE_TARGET = 9,
    AIR_STATE_DOWN = 10,
    // Deck queries answer this for no plane; never a plane's state.
    AIR_STATE_NONE = 11,
};

// The last server synchronisation record of a plane, in the server's units:
// hundredths of a unit for places, thousandths for angles and speed. Every key of
// the record is optional, so the values are kept from one record to the next.
struct SAircraftSyncState {
    int tick = -1;
    int state = AIR_STATE_ARMING;
    int x = 0;
    int y = 0;
    int z = 0;
    int angle = 0;
    int pitch = 0;
    int speed = 0;
    int targetX = 0;
    int targetY = 0;
    int targetZ = 0;
    bool targetSet = false;
    int targetShipID = 0;
    int routingX = 0;
    int routingY = 0;
    int routingZ = 0;
    int routingRadius = 0;
    int routingShipID = 0;
};

class Aircraft {
public:
    // The plane types (EAircraftType).
    static constexpr int kTypeCount = 6;
    // Planes climb no higher than this unless their kind says otherwise.
    static constexpr float kBaseMaxHeight = 300.0f;
    // Turning radius and arrival distance of every plane.
    static constexpr float kTurnRadius = 50.0f;
    // Radius of the circle flown around a reached point.
    static constexpr float kRoutingRadius = 150.0f;
    // Below this share of its health a plane heads home.
    static constexpr float kReturnHealthShare = 0.3f;
    // Planes of one slot take off this many ticks apart.
    static constexpr int kLaunchSpacingTicks = 5;
    // The way home must leave this much fuel in hand, in world units.
    static constexpr float kFuelReserve = 1000.0f;
    // Deck height when the carrier is gone.
    static constexpr float kDefaultDeckHeight = 10.0f;
    // A plane back in sight after it faded out shows its trails again this much later.
    static constexpr float kTrailReappearSeconds = 2.0f;

    // Null for a type outside 0..5.
    static Aircraft* create(BattleScene* scene, int type, int trvq, Ship* carrier);
    virtual ~Aircraft();

    // ---- Kind behaviour.
    virtual void initAditional(VariantMap& row);
    // The start state of a server plane: "ID", "x", "y", "z" (hundredths) and "angle"
    // (thousandths of a degree).
    virtual void applyInitialState(const VariantMap& state);
    virtual float getMaxHeight() const { return kBaseMaxHeight; }
    virtual int getType() const = 0;
    virtual bool canUseCommandWeapon() const { return false; }
    virtual void useCommandWeapon() {}
    virtual void setStateMoveTo(const engine::Vec2& point, bool force);
    virtual void setStateTargetShip(int shipID);
    virtual void setStateTargetBox(int boxID);
    virtual void fixedUpdate(float dt);
    virtual void applyServerFrame(const VariantMap& frame);
    virtual void updateMove(float dt);
    virtual void updateRoutingPoint(float dt);
    virtual void updateSpecial(float dt);
    virtual void updateDown();
    virtual void createEngineTrail();

    void rollbackTicks(int ticks);
    void update(float dt);
    void lateUpdate(float dt);

    // ---- Identity and set-up.
    int getTRVQ() const { return _trvq; }
    int getLocalID() const { return _id; }
    void setLocalID(int id) { _id = id; }
    int getServerID() const { return _serverID; }
    void setServerID(int id) { _serverID = id; }
    bool isClientSimulated() const { return _clientSimulated; }
    void setClientSimulated(bool simulated) { _clientSimulated = simulated; }
    int getTeam() const { return _team; }
    // Recolours the team mark.
    void setTeam(int team);
    // The local id of the carrier, -1 for none, and the deck slot the plane flew from.
    int getCarrierID() const { return _shipID; }
    int getSlot() const { return _slot; }
    // Rebuilds the slot marker of an own plane.
    void setSlot(int slot);
    int getSlotIndex() const { return _slotIndex; }
    void setSlotIndex(int index) { _slotIndex = index; }
    // The local id of the slot leader the plane follows in formation, -1 for none.
    int getLeaderID() const { return _leaderID; }
    void setLeaderID(int id) { _leaderID = id; }
    bool isSelected() const { return _selected; }
    void setSelected(bool selected) { _selected = selected; }
    bool isOwnPlane() const { return _ownPlane; }
    const std::string& getName() const { return _name; }
    bool isDeleteFlag() const { return _toDelete; }
    void setDeleteFlag(bool flag) { _toDelete = flag; }
    int getState() const { return _state; }
    void setState(int state) { _state = static_cast<EAirState>(state); }
    const SAircraftSyncState& getSyncState() const { return _sync; }

    // ---- Pose. Setting the position or heading sets the previous, current and
    // working values at once, so no interpolation follows.
    const engine::Vec3& getPosition() const { return _position; }
    void setPosition(const engine::Vec3& position) { setWorldPosition(position); }
    void setWorldPosition(const engine::Vec3& position);
    float getAngle() const { return _angle; }
    void setAngle(float angle);
    float getPitch() const { return _pitch; }
    void setPitch(float degrees) { _pitch = degrees; }
    float getSpeed() const { return _speed; }
    void setSpeed(float speed) { _speed = speed; }
    float getBaseSpeed() const { return _baseSpeed; }
    float getTurnRate() const { return _turnRate; }
    float getRadius() const { return _radius; }
    const engine::Vec3& getTargetPoint() const { return _targetPoint; }
    bool isTargetPointSet() const { return _targetPointSet; }
    const engine::Vec3& getRoutingPoint() const { return _routingPoint; }
    float getRoutingRadius() const { return _routingRadius; }
    int getRoutingShipID() const { return _routingShipID; }
    int getTargetShipID() const { return _targetShipID; }
    int getPhase() const { return _phase; }
    // Points the plane at `point`: pitch towards it, and the speed of that pitch.
    void setTargetPoint(const engine::Vec3& point);

    // ---- Orders.
    void setStateLaunch();
    void setStateRoutingPoint(const engine::Vec2& point, float radius);
    void setStateRoutingShip(int shipID);
    void setStateReturn();
    void setStateDown();

    // ---- Damage.
    float getHealth() const { return _health; }
    float getMaxHealth() const { return _maxHealth; }
    void setHealth(float health);
    bool isDamaged() const { return _damaged; }
    // The fire of a plane going down; null before, or when its particle file is missing.
    engine::Node* getFireEffect() const { return _fireEffect; }
    // Subtracted from the fighter hits it takes.
    float getDefenceAP() const { return _defenceAP; }
    void setDefenceAP(float defence) { _defenceAP = defence; }
    float getAttack() const { return _attack; }
    // Ignored for damage of 0 or less.
    void addDamage(float damage, int attackerID);
    void hitByFlakGun(float damage, int attackerID);
    int getLastAttackerID() const { return _lastAttackerID; }

    // ---- Queries.
    int getReadyTicks() const;
    float getReadyPercent() const;
    float getFuelPercent() const;
    int getFlownTicks() const { return _flownTicks; }
    int getFuelTicks() const { return _fuelTicks; }
    int getArmingTicks() const { return _armingTicks; }
    int getReadyTimeTicks() const { return _readyTicks; }
    bool isLowFuel() const { return _lowFuel; }
    bool checkLowFuel() const;
    float getSightRange() const { return _sightRange; }
    float getCurrentViewDistance() const;
    engine::Vec3 getDirection() const;
    engine::Vec2 getDirection2D() const;
    engine::Vec3 getVisualTargetPoint() const { return engine::Vec3(_targetPoint.x, _targetPoint.y, 0.0f); }
    engine::Vec3 getPositionOnDeck() const;
    float getShipDeckHeight() const;
    std::string getShortTypeName() const;
    int getCommandWeapons() const { return _commandWeapons; }
    int getFlySound() const { return _flySound; }
    void drawSpecial(engine::DrawNode* drawNode) const;

    // ---- Server synchronisation (AircraftSync.cpp).
    void updateSyncState(const VariantMap& sync);
    void applySyncState();
    void applyTeamState(const VariantMap& team);

    // ---- Sprites, marks and trails (AircraftSprites.cpp).
    // One smoke trail: where it leaves the plane (across and along the heading) and
    // its path, retained by the plane.
    struct SAirTrail {
        engine::Vec2 offset;
        BulletPath* path = nullptr;
    };
    bool isVisible() const { return _visible; }
    float getAlpha() const { return _alpha; }
    float getFadeDelay() const { return _fadeDelay; }
    const std::vector<SAirTrail>& getTrails() const { return _trails; }
    // The frame of a table of `frameCount` for a heading and pitch: 18 headings, 36
    // headings, or 18 headings of 5 pitches for any other size; -1 for none (an empty
    // table, a non-finite pose or an index past the table).
    static int getFrameIndex(float heading, float pitch, int frameCount);
    engine::SpriteFrame* getBodyFrame() const;
    engine::SpriteFrame* getShadowFrame() const;
    engine::Sprite* getBodySprite() const { return _body; }
    engine::Sprite* getShadowSprite() const { return _shadow; }
    engine::Sprite* getTeamMark() const { return _teamMark; }
    engine::Sprite* getSlotMarker() const { return _slotMarker; }
    engine::Sprite* getSlotPanel() const { return _slotPanel; }
    engine::Sprite* getTargetMark() const { return _targetMark; }
    engine::Sprite* getMoveLine() const { return _moveLine; }
    engine::Sprite* getAAWMark() const { return _aawMark; }
    engine::Sprite* getAAWHeightLine() const { return _aawHeightLine; }
    engine::ProgressTimer* getHealthBar() const { return _healthBar; }
    engine::ProgressTimer* getFuelBar() const { return _fuelBar; }

protected:
    Aircraft(BattleScene* scene, int trvq);
    void init(Ship* carrier);
    void initModel(Ship* carrier);
    void loadSprites();
    void updateSprites(float dt);
    Ship* getCarrier() const;

    // ---- What the kinds share.
    ShipCache* getRegistry() const;
    // Whether the point below the plane is land.
    bool isOverLand() const;
    void playSoundHere(const std::string& file) const;
    // Degrees from `from` up to `to`: 0 level, +90 or -90 straight above or below.
    static float pitchTowards(const engine::Vec3& from, const engine::Vec3& to);
    // A plane of the registry that is in the air, Move to Target; null otherwise.
    Aircraft* getFlyingAircraft(int aircraftID) const;
    static bool isFlying(int state) { return state >= AIR_STATE_MOVE && state <= AIR_STATE_TARGET; }
    void addTrail(const engine::Vec2& offset);
    void removeAllTrails();
    void releaseSprites();
    // Adds `sprite` hidden to the 2D world at `z` and keeps it; passes null through.
    engine::Sprite* addWorldSprite(engine::Sprite* sprite, int z);
    void loadBodySprites();
    void showSprites();
    void placeSprites();
    void startTrail(const engine::Vec2& offset, const VariantMap& parameters);
    void updateMoveMarks();
    void updateAAWMarks();
    void updateHealthBar();
    // The black smoke of a plane going down, in place of its engine trails.
    void startDownSmoke();
    void createFireEffect();
    void removeFireEffect();
    // One shot per map entry of the frame's "bullets", made by `make` from the entry's
    // start and direction while the pool takes server bullets of `kind`; each shot is
    // the plane's and only flies, as the server names its hits by the entry's "ID".
    using ServerShotMaker = std::function<Bullet*(BulletCache& pool, const engine::Vec3& position,
                                                  const engine::Vec2& direction, const VariantMap& entry)>;
    void createServerShots(const VariantMap& frame, int kind, const ServerShotMaker& make);

    BattleScene* _scene;
    int _trvq;
    int _id = -1;
    int _serverID = -1;
    int _slotIndex = 0;
    int _shipID = -1;
    int _team = -1;
    int _slot = 0;
    bool _toDelete = false;
    bool _clientSimulated = true;
    bool _ownPlane = false;
    SAircraftSyncState _sync;
    std::string _name;
    engine::Vec3 _prevPosition;
    engine::Vec3 _currPosition;
    float _prevAngle = 0.0f;
    float _currAngle = 0.0f;
    EAirState _state = AIR_STATE_ARMING;
    engine::Vec3 _position;
    float _angle = 0.0f;
    float _pitch = 0.0f;
    float _speed = 0.0f;
    float _baseSpeed = 0.0f;
    float _turnRate = 0.0f;
    float _radius = kTurnRadius;
    float _sightRange = 0.0f;
    int _targetShipID = -1;
    engine::Vec3 _targetPoint;
    bool _targetPointSet = false;
    int _phase = 0;
    engine::Vec3 _routingPoint;
    float _routingRadius = 0.0f;
    int _routingShipID = -1;
    int _flownTicks = 0;
    int _armingTicks = 0;
    int _waitTicks = 0;
    int _readyTicks = 0;
    float _health = 0.0f;
    float _maxHealth = 0.0f;
    bool _damaged = false;
    engine::Node* _fireEffect = nullptr;
    float _defenceAP = 0.0f;
    int _fuelTicks = 0;
    bool _lowFuel = false;
    int _leaderID = -1;
    float _attack = 0.0f;
    float _gunSoundTimer = 0.0f;
    int _flySound = -1;
    // Seconds until a plane without its engine loop asks for a channel again.
    float _flySoundRetry = 0.0f;
    bool _selected = false;
    int _commandWeapons = 1;
    bool _visible = true;
    float _alpha = 1.0f;
    float _fadeDelay = 0.0f;
    bool _engineTrailCreated = false;
    bool _crashed = false;
    int _lastAttackerID = -1;
    std::vector<SAirTrail> _trails;
    engine::Sprite* _body = nullptr;
    engine::Sprite* _shadow = nullptr;
    engine::Sprite* _moveLine = nullptr;
    engine::Sprite* _targetMark = nullptr;
    engine::Sprite* _slotMarker = nullptr;
    engine::Sprite* _slotPanel = nullptr;
    engine::Sprite* _teamMark = nullptr;
    engine::Sprite* _aawMark = nullptr;
    engine::Sprite* _aawHeightLine = nullptr;
    engine::ProgressTimer* _healthBar = nullptr;
    engine::ProgressTimer* _fuelBar = nullptr;
    // Frames of the kind's batches; the registry's batches own them.
    std::vector<engine::SpriteFrame*> _bodyFrames;
    std::vector<engine::SpriteFrame*> _shadowFrames;

private:
    void updatePosition(float dt);
    void runStateHandler(float dt);
    void checkClientTransitions();
    void steerAndMove(float dt);
    void sitOnDeck(const Ship* carrier);
    void updateArming();
    void updateReady();
    void updateWaitForLaunch();
    void updateLaunch();
    void updateRoutingShip(float dt);
    void updateReturn();
    void updateLanding();
    void updateFlySound(float dt);
    void setDamaged();
    void startRoutingPoint(const engine::Vec3& centre, float radius);
};
