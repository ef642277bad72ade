// One warship or land unit of a battle: the player's own ship, the computer's ships
// of an offline mission and the mirrors of other players' ships online. It holds its
// identities, the static battle parameters of its type scaled by the hull's
// condition, its live state and its five components. A ship is client-simulated
// when this program computes its state itself (every ship offline; online a ship
// whose server id is negative); the others follow the server's frames.
//
// How it is shown and heard (four sprite layers of heading frames or a 3D model,
// sinking animations, engine sounds, searchlights, sonar and radar markers, icons)
// lives in ShipSprites.cpp and ShipPresentation.cpp.
// Created, owned and deleted by the battle's registry (ShipCache); engine thread.
#pragma once

#include "engine/Types.h"
#include "foundation/EShipClass.h"
#include "foundation/Variant.h"

#include <array>
#include <cstdint>
#include <list>
#include <string>
#include <vector>

namespace engine {
class Animation;
class Node;
class ParticleSystem;
class Sprite;
class Sprite3D;
} // namespace engine

class BattleScene;
class ComponentAircraftControl;
class ComponentFireControl;
class ComponentTurret;
class ComponentItemsControl;
class ComponentRestoreControl;
class ComponentVisualEffects;
class Bullet;
class Projector;
class ShipBehavior;
class ShipBuff;
struct Salvo;

// The ship's ability factors, in the order of the server's and the game data's keys.
enum AbilityType {
    ABILITY_ACCURACY = 0,
    ABILITY_GUN_RELOAD = 1,
    ABILITY_TORPEDO_RELOAD = 2,
    ABILITY_REPAIR_SPEED = 3,
    ABILITY_REPAIR = 4,
    ABILITY_REDUCE_DAMAGE = 5,
    ABILITY_SKILL_COOLTIME = 6,
    ABILITY_AIR_LAUNCH_TIME = 7,
    ABILITY_AIR_FUEL = 8,
    ABILITY_AIR_SPEED = 9,
    ABILITY_AIR_SIGHT_RANGE = 10,
    ABILITY_COUNT = 11,
};

// The server key of an ability; empty above the last one.
std::string getAbilityKeyName(AbilityType type);

enum ESubmarineState { SUBMARINE_SURFACED = 0, SUBMARINE_PERISCOPE = 1, SUBMARINE_DEEP = 2 };

// The server's last "sync" values of a ship, integers as the server sends them.
struct SShipSyncState {
    int x = 0;
    int y = 0;
    int angle = 0;
    int desiredAngle = 0;
    int power = 0;
    int speed = 0;
    int overTicks = 0;
    int health = 0;
    int repairDP = 0;
    int maxSpeed = 0;
    int maxOverSpeed = 0;
    int maxOverTicks = 0;
    int subState = 0;
    int depth = 0;
    int setDepth = 0;
    int oxygen = 0;
};

class Ship {
public:
    // The start data of a ship beyond its game data: from the account for the player's
    // own ship of a mission, the defaults for every other ship.
    struct InitData {
        InitData() = default;
        // Reads the account's record of the ship with that account id.
        explicit InitData(int accountShipID);

        int smokes = 0;
        int repairs = 0;
        int condition = 100;
        int fuel = 100;
        int strength = 0;
        std::vector<int> upgrades;
        std::vector<float> abilityFactors;
    };

    // Below this fuel (percent) the engine does not start.
    static constexpr int kMinFuelPercent = 5;
    // The depths a submarine dives to, and the depth from which it counts as submerged.
    static constexpr float kPeriscopeDepth = 12.0f;
    static constexpr float kDeepDepth = 50.0f;
    // Searchlights show the way but halve how far the ship sees.
    static constexpr float kSearchlightViewFactor = 0.5f;
    // A ship burns at a quarter of its hit points or less.
    static constexpr float kBurningHealthFraction = 0.25f;
    // The damage that repairs itself over time starts at this part of the health.
    static constexpr float kRepairPoolFraction = 0.7f;
    // One anti-air engagement per this much anti-air strength.
    static constexpr float kAawPerShot = 40.0f;
    // Hits of one shooter and weapon class this close after the first make one number.
    static constexpr float kSalvoSeconds = 0.5f;
    // Sync jumps farther than 1000 units are not interpolated (squared).
    static constexpr float kTeleportDistanceSquared = 1000000.0f;
    // A shell more than this far from the vertical meets the belt, else the deck.
    static constexpr float kBeltImpactDegrees = 60.0f;
    // The anti-air sound repeats at most this often.
    static constexpr float kAawSoundSeconds = 2.0f;

    static Ship* create(BattleScene* scene, int serial, int accountShipID, int localID, int team,
                        const std::string& name, const std::string& playerName, const InitData& initData);
    ~Ship();

    Ship(const Ship&) = delete;
    Ship& operator=(const Ship&) = delete;

    // The short class name used in column names of the game data ("TargetDD" ...);
    // "UNK" for a value above the last class.
    static std::string classToAbbr(EShipClass shipClass);
    // Only the seven ship classes have an abbreviation that reads back; 19 otherwise.
    static EShipClass classFromAbbr(const std::string& abbr);
    static bool isRealShipClass(EShipClass shipClass);
    static bool isLandClass(EShipClass shipClass);
    // An angle in degrees moved into [0, 360).
    static float wrapAngle(float degrees);

    void loadDefaultData(const VariantMap& data);
    void loadDefaultShieldData(const VariantMap& data);
    void updateDerivedParameters();
    void applyInitialState(const VariantMap& state);
    // The condition factor K: 1.0 from 75 %, 0.8 from 50 %, 0.5 from 20 %, 0.1 below.
    float getGlobalAbilityFactor() const;

    // ---- Ticks and frames.
    void fixedUpdate(float dt);
    void applyServerFrame(const VariantMap& frame);
    void rollbackTicks(int ticks);
    void update(float dt);
    void lateUpdate(float dt);

    // ---- Movement, steering and depth (ShipMovement.cpp, ShipSubmarine.cpp).
    void updatePosition(float dt);
    float getCurrMaxSpeed() const;
    void setPower(int percent);
    int getPower() const { return _power; }
    float getSpeed() const { return _speed; }
    bool isOverheated() const { return _overheated; }
    void updateRudder(float dt);
    void updateTurnRadius();
    float getTurnRadius() const { return _turnRadius; }
    void setSubmarineState(ESubmarineState state);
    bool isCanSubmarineDive() const;
    ESubmarineState getRealSubmarineState() const;
    void updateSubmarine(float dt);
    float getTargetDepth() const { return _targetDepth; }
    float getSurfaceCooldown() const { return _surfaceCooldown; }
    float getCollisionDistanceChecking() const;
    float resolveHalfSectorCollision(float stepAngle, float distance) const;
    void updateMapEdges();
    // Bits of what stopped the ship: land ahead, land astern, a ship ahead, a ship astern.
    int getContactFlags() const { return _contactFlags; }
    bool isBlockedAhead() const { return _blockedAhead; }
    bool isEdgeAhead() const { return _edgeAhead; }
    bool isOutsideMapRect() const { return _outsideMapRect; }
    const engine::Vec2& getCollisionPoint() const { return _collisionPoint; }
    void changeShipEngineSounds(bool started);
    float getEngineSoundStart() const { return _engineSoundStart; }
    ShipBehavior* getBehavior() const { return _behavior; }
    bool isVisible() const { return _visible; }
    bool isSonarVisible() const { return _sonarVisible; }
    bool isRadarVisible() const { return _radarVisible; }
    float getFade() const { return _fade; }
    const engine::Vec2& getRadarPosition() const { return _radarPosition; }

    // ---- Buffs (ShipBuffs.cpp).
    // The new buff, or the running one of that kind when the same id came again;
    // null when the game data have no such buff.
    ShipBuff* createBuff(int buffID);
    // Older form: the duration always comes from the game data, `seconds` is not read.
    ShipBuff* createBuff(int buffType, float seconds);
    void deleteBuff(int buffID);
    ShipBuff* getBuff(const std::string& param) const;
    void updateBuffs(float dt);
    void rewardBox();
    const std::list<ShipBuff*>& getBuffs() const { return _buffs; }

    // ---- Battle parameters the buffs change and restore.
    void setMaxSpeed(float speed) { _maxSpeed = speed; }
    void setMaxOverSpeed(float speed) { _maxOverSpeed = speed; }
    void setMaxOverTicks(int ticks) { _maxOverTicks = ticks; }
    void setViewDistance(float distance) { _viewDistance = distance; }
    void setRadarRange(float range) { _radarRange = range; }
    void setSonarRange(float range) { _sonarRange = range; }
    void setCriticalBonus(int bonus) { _criticalBonus = bonus; }
    void setAbility(AbilityType type, float factor);
    void setHealth(float health) { _health = health; }
    // A ship in god mode takes no damage and never sinks by surfacing under a ship.
    void setGodMode(bool godMode) { _godMode = godMode; }

    // ---- Identities and state.
    int getTRVQ() const { return _serial; }
    int getAccountShipID() const { return _accountShipID; }
    int getLocalID() const { return _localID; }
    int getServerID() const { return _serverID; }
    int getUserID() const { return _userID; }
    int getPlayerID() const { return _playerID; }
    bool isGodMode() const { return _godMode; }
    bool isClientSimulated() const { return _clientSimulated; }
    int getTeam() const { return _team; }
    // Only the registry changes a team (ShipCache::setShipTeam).
    void setTeam(int team) { _team = team; }
    const std::string& getName() const { return _name; }
    // The name shown over the ship and on its indicator.
    void setName(const std::string& name) { _name = name; }
    const std::string& getTypeName() const { return _typeName; }
    const std::string& getPlayerName() const { return _playerName; }
    int getClanIcon() const { return _clanIcon; }
    int getClanID() const { return _clanID; }
    const std::string& getClanShortName() const { return _clanShortName; }
    // The mark over the ship's name: 0 none, 1 gold star, above 1 grey star.
    int getStar() const { return _star; }
    void setStar(int star) { _star = star; }
    EShipClass getShipClass() const { return _shipClass; }
    EShipClass getBasicClass() const { return _basicClass; }
    int getGrade() const { return _grade; }
    int getNation() const { return _nation; }
    bool isAlive() const { return _alive; }
    void setEnabled(bool enabled);
    // An always-visible ship counts as seen by the player's team whatever the fog says
    // (the ship models of the harbour screens).
    void setAlwaysVisible(bool always) { _alwaysVisible = always; }
    bool isAlwaysVisible() const { return _alwaysVisible; }
    bool isPlayer() const { return _isPlayer; }
    void setPlayer(bool player) { _isPlayer = player; }
    void setCriticalLevel(int level) { _criticalLevel = level; }
    int getCriticalLevel() const { return _criticalLevel; }
    // Set once a client-simulated ship's sinking is announced: the registry's tick then
    // deletes the ship with its sinking. Ships of an online battle leave as the server
    // says (a user leaving the room), never by this flag.
    bool isDeleteFlag() const { return _deleteFlag; }
    void setDeleteFlag(bool flag) { _deleteFlag = flag; }

    const engine::Vec2& getPosition() const { return _position; }
    void setWorldPosition(const engine::Vec2& position);
    // Degrees from +y, counter-clockwise, in [0, 360).
    float getAngle() const { return _angle; }
    void setAngle(float degrees);
    float getDesiredAngle() const { return _desiredAngle; }
    void setDesiredAngle(float degrees);
    static engine::Vec2 getDirection(float degrees);
    engine::Vec2 getDirection() const { return getDirection(_angle); }
    void setTargetMove(const engine::Vec2& point);
    void resetTargetMove() { _hasMoveTarget = false; }
    bool hasTargetMove() const { return _hasMoveTarget; }
    const engine::Vec2& getTargetMovePoint() const { return _moveTarget; }
    Ship* getTargetShip();
    void setTargetShipID(int id) { _targetShipID = id; }

    float getHealth() const { return _health; }
    float getTotalHealth() const { return _totalHealth; }
    float getRepairPool() const { return _repairPool; }
    int getCondition() const { return _condition; }
    bool hasFuel() const { return _hasFuel; }
    float getMaxSpeed() const { return _maxSpeed; }
    float getMaxSpeedDefault() const { return _maxSpeedDefault; }
    float getMaxOverSpeed() const { return _maxOverSpeed; }
    int getMaxOverTicks() const { return _maxOverTicks; }
    int getOverheatTicks() const { return _overheatTicks; }
    float getViewDistance() const { return _viewDistance; }
    // The sight of the ship now: halved while its searchlights are on (night maps),
    // times the weather's factor.
    float getCurrentViewDistance() const;
    // The same under the scene's view factor `viewFactor`, for a caller that asks of
    // many ships at once.
    float getCurrentViewDistance(float viewFactor) const {
        return _viewDistance * (_searchlightsOn ? kSearchlightViewFactor : 1.0f) * viewFactor;
    }
    float getRadarRange() const { return _radarRange; }
    float getSonarRange() const { return _sonarRange; }
    float getDiveTime() const { return _diveTime; }
    float getOxygen() const { return _oxygen; }
    // Seconds of air left, within the dive time.
    void setOxygen(float seconds) { _oxygen = seconds; }
    float getTurnForce() const { return _turnForce; }
    float getAaw() const { return _aaw; }
    int getAawRange() const { return _aawRange; }
    int getAawShots() const { return _aawShots; }
    int getCriticalBonus() const { return _criticalBonus; }
    int getAccuracyBonus() const { return _accuracyBonus; }
    int getXPBonus() const { return _xpBonus; }
    int getBulge() const { return _bulge; }
    const std::array<int, 16>& getBeltArmour() const { return _beltArmour; }
    const std::array<int, 16>& getDeckArmour() const { return _deckArmour; }
    float getAbility(AbilityType type) const;
    float getLength() const { return _length; }
    // The hull's "Depth" from the game data.
    float getHullDepth() const { return _hullDepth; }
    float getBreadth() const { return _breadth; }
    const SShipSyncState& getSyncState() const { return _sync; }

    bool isSubmarine() const { return _isSubmarine; }
    ESubmarineState getSubState() const { return _subState; }
    // Puts a submarine at a depth at once, without diving there.
    void setSubmarineState(ESubmarineState state, float depth);
    float getDepth() const { return _depth; }
    bool isSubmerged() const { return _isSubmarine && _depth >= kPeriscopeDepth; }
    bool isDeep() const { return _isSubmarine && _subState == SUBMARINE_DEEP; }
    bool isBurning() const { return _health <= kBurningHealthFraction * _totalHealth; }
    bool isInSmoke() const { return _inSmoke; }

    // ---- Who hit the ship last.
    int getLastAttackerID() const { return _lastAttackerID; }
    void setLastAttacker(int shipID, int team, int weaponClass);

    // ---- Components and searchlights.
    ComponentFireControl* getFireControl() const { return _fireControl; }
    ComponentAircraftControl* getAircraftControl() const { return _aircraftControl; }
    ComponentItemsControl* getItemsControl() const { return _itemsControl; }
    ComponentRestoreControl* getRestoreControl() const { return _restoreControl; }
    ComponentVisualEffects* getVisualEffects() const { return _visualEffects; }
    void setProjectorsEnabled(bool enabled);
    bool isProjectorsEnabled() const { return _searchlightsOn; }
    // The sinking animations by heading sector; empty when the ship has no sinking atlas.
    const std::vector<engine::Animation*>& getSinkAnimations() const { return _sinkAnimations; }
    // Nine runs of the frames of the atlas folder + part in order, 0.2 s a frame, each
    // played once and back to the picture before; none with fewer than nine frames.
    // The animations are retained for the caller.
    std::vector<engine::Animation*> createSinkAnimations(const std::string& folder, const std::string& part);

    // ---- Presentation: hull layers and 3D model (ShipSprites.cpp).
    // The four 2D layers of heading frames, bottom to top.
    enum ShipDeckType { DECK_SHADOW = 1, DECK_BODY = 2, DECK_MIDDLE = 3, DECK_TOP = 4 };
    // The hull sprites hang a little below their middle, as the frames are drawn.
    static constexpr float kDeckAnchorY = 0.4f;
    static constexpr int kHeadingFrames = 36;
    // The heading frame of a heading: tenths of a turn of 36, rounded (heading 355 is
    // frame 0), in 0 .. frames - 1 for any heading.
    static int getHeadingFrame(float degrees, int frames);
    void loadGraphics2D();
    // One sprite per frame of the atlas folder + part, hidden, in frame order; empty
    // when the atlas is missing. The sprites are retained for the ship.
    std::vector<engine::Sprite*> createShipLevel(const std::string& folder, const std::string& part, float scale, int z,
                                                 bool shadowBlend, bool toWake);
    void updateGraphics2D();
    void updateGraphics3D();
    void updateDeckSprite(ShipDeckType type, const std::vector<engine::Sprite*>& layer, int frame,
                          const engine::Vec2& position, float alpha);
    void setDeckColor(const engine::Color3B& color);
    const engine::Color3B& getDeckColor() const { return _deckColor; }
    void setModelLayerEnable(const std::vector<engine::Sprite*>& layer, bool enabled);
    void removeSpritesFromDeck(std::vector<engine::Sprite*>& layer);
    void deleteShipFrames();
    const std::vector<engine::Sprite*>& getShipLayer(ShipDeckType type) const;
    int getFrameIndex() const { return _frameIndex; }
    // A 3D model drawn instead of the 2D layers; the ship keeps it retained.
    void setModel3D(engine::Sprite3D* model);
    engine::Sprite3D* getModel3D() const { return _model3D; }

    // ---- Presentation: searchlights, engine sounds, markers (ShipPresentation.cpp).
    void updateProjectorsEnabled();
    const std::vector<Projector*>& getSearchlights() const { return _searchlights; }
    void createShipSound();
    void updateShipSound();
    void deleteShipSound();
    // The looping engine sound's channel; 0 while none plays.
    uint32_t getEngineSoundID() const { return _engineSoundID; }
    void updateSonarEffect();
    void refreshRadarEffect();
    engine::ParticleSystem* getSonarEffect() const { return _sonarEffect; }
    engine::Node* getSonarBodyNode() const { return _sonarBodyNode; }
    engine::ParticleSystem* getSonarBodyEffect() const { return _sonarBodyEffect; }
    // A picture of the atlas frame in a bubble over the ship, rising and fading out.
    void addIconOnShip(const std::string& frameName, float seconds);
    void resetVisualControl();

    // ---- Geometry, in the ship's frame.
    // The radius of a circle round the position that holds the whole hull, with a
    // margin above float rounding: nothing farther can touch it.
    float getHullReach() const { return _hullReach; }
    const engine::Vec3& getBoxMin() const { return _boxMin; }
    const engine::Vec3& getBoxMax() const { return _boxMax; }
    // Current speed in units per second, negative astern.
    void setSpeed(float speed) { _speed = speed; }
    bool isInsideBox2D(const engine::Vec2& point) const;
    // Where the segment first crosses the hull box, written to `out` (zero on a miss).
    bool isIntersect(engine::Vec3& out, const engine::Vec3& from, const engine::Vec3& to) const;
    bool isIntersectCircle(const engine::Vec2& centre, float radius, float scaleX, float scaleY) const;

    // ---- Server state (ShipServerState.cpp). A frame entry's keys apply in a fixed
    // order; each key is optional and a missing one keeps the ship's value.
    void updateSyncState(const VariantMap& sync);
    void applySyncState();
    // The sync values beyond position and heading taken from the ship as it stands, so
    // that a first "sync" without a key keeps what the start state gave.
    void seedSyncState();
    void applyTeamState(const VariantMap& team);
    bool isPositionEnabled() const { return _positionEnabled; }

    // ---- Damage, salvos, sinking, anti-air, boxes (ShipDamage.cpp).
    // A locally simulated projectile hit the ship; teams are the caller's concern.
    void hitBullet(const Bullet* bullet);
    // The hit's damage, already reduced, taken off the health and recorded.
    void bookHit(const Bullet* bullet, float damage, int criticalLevel);
    // Records a hit into its salvo: the local rule and the server's hit list both end
    // here. The salvos are the only store of hits.
    void addBullet(int damage, int criticalLevel, int shooterID, int weaponClass, const engine::Vec3& hitPoint,
                   float flightTime);
    // The open salvo of that shooter and weapon class, or null.
    Salvo* getSalvo(int shooterID, int weaponClass);
    // Shows and closes the salvos older than kSalvoSeconds; every frame.
    void updateSalvos(float dt);
    // Shows and closes the open salvos: those older than kSalvoSeconds, or all of them
    // when the ship leaves the battle.
    void closeSalvos(bool all);
    void showSalvo(const Salvo& salvo);
    // The armour table row of a calibre: 0 below 600 mm/100, 15 from 2000.
    static int getShieldNumberFromCalibre(int calibre);
    // Announces a client-simulated ship whose health fell below 0, once, then disables
    // it and flags it for deletion.
    void checkSinking();
    // Announces a server-driven ship the server reports sunk.
    void createKilledInOnlineMessage();
    // The ship's anti-aircraft fire; every fourth loop tick.
    void updateAAW(float dt);
    // Hit points from a repair ship.
    void addRestoreHealth(float amount);
    void collectBox(int boxID);
    void pickupBox(int boxID);
    bool isDeathReported() const { return _deathReported; }
    // A ship that leaves the battle alive (an escape) is never reported sunk.
    void setDeathReported(bool reported) { _deathReported = reported; }
    // Destroys the ship outright, as a mine would: the stage hears it as a hit of the
    // health it had, and the next tick reports it sunk. Nothing in god mode.
    void kill();
    int getLastSalvoID() const { return _lastSalvoID; }
    int getLastAttackerTeam() const { return _lastAttackerTeam; }
    int getLastWeaponClass() const { return _lastWeaponClass; }
    int getLastShellType() const { return _lastShellType; }
    bool isLastHitFromAircraft() const { return _lastHitFromAircraft; }

    // ---- Weapons.
    BattleScene* getScene() const { return _scene; }
    // A mount of this ship fired: the mission stage counts the weapon used.
    void turretFired(const ComponentTurret* turret);

    // ---- Evasion and the computer's behaviour.
    // Works out the heading that keeps the ship clear of land, ships and edges.
    void updateEvasion(float dt);
    // The behaviour of the ship's class, replacing the one it had; along the points
    // when given (a mission's path).
    void createBehavior();
    void createBehavior(const std::vector<engine::Vec2>& points);

private:
    explicit Ship(BattleScene* scene);
    void init(int serial, int accountShipID, int localID, int team, const std::string& name,
              const std::string& playerName, const InitData& initData);
    engine::Vec2 toShipFrame(const engine::Vec2& point) const;
    // False only when the segment clearly misses the hull's bounding circle.
    bool mayTouchHull(const engine::Vec2& from, const engine::Vec2& to) const;
    void updateHullReach();
    // The cosine and sine of the heading in radians.
    void headingCosSin(float& c, float& s) const;
    // The sinking from the ship's sprite folder, or from its basic folder without one there.
    void loadSinkAnimations();
    void createSearchlights();
    void createSonarEffects();
    void updateSearchlights(float dt);
    void deleteSonarEffects();
    engine::Vec2 getScreenPosition() const;
    float getEngineTargetSpeed();
    void moveAlong(float dt);
    void clearShipContacts();
    bool isOtherShipAt(const engine::Vec2& point) const;
    // `ships`: the ships the probe can reach, in the registry's order; null for all.
    int findObstacle(float heading, float distance, engine::Vec2& point,
                     const std::vector<Ship*>* ships = nullptr) const;
    // The evasion turn: the first free step of either half sector, nearest first.
    float resolveSectorCollision(float distance, const std::vector<Ship*>& ships) const;
    bool isBlockingObstacle(int obstacle) const;
    void surfaced();
    bool updateVisibility();

    BattleScene* _scene;
    EShipClass _shipClass = SHIP_CLASS_MAX;
    EShipClass _basicClass = SHIP_CLASS_MAX;
    int _grade = 0;
    int _localID = 0;
    int _serverID = -1;
    int _userID = -1;
    int _playerID = 0;
    bool _godMode = false;
    bool _isPlayer = false;
    bool _clientSimulated = true;
    SShipSyncState _sync;
    int _contactFlags = 0;
    int _criticalLevel = 0;
    bool _blockedAhead = false;
    bool _edgeAhead = false;
    bool _outsideMapRect = false;
    bool _inSmoke = false;
    int _serial = 0;
    int _accountShipID = 0;
    int _team = 0;
    std::string _name;
    std::string _typeName;
    int _nation = 0;
    std::string _playerName;
    int _clanIcon = 0;
    int _clanID = 0;
    std::string _clanShortName;
    int _star = 0;
    bool _alive = true;
    bool _deathReported = false;
    engine::Vec2 _prevPosition;
    engine::Vec2 _nextPosition;
    float _prevAngle = 0.0f;
    float _nextAngle = 0.0f;
    engine::Vec2 _position;
    float _angle = 0.0f;
    float _desiredAngle = 0.0f;
    int _power = 0;
    float _speed = 0.0f;
    int _overheatTicks = 0;
    bool _overheated = false;
    float _health = 0.0f;
    std::array<int, 16> _beltArmour{};
    std::array<int, 16> _deckArmour{};
    int _bulge = 0;
    float _repairPool = 0.0f;
    std::array<float, ABILITY_COUNT> _abilities{};
    engine::Vec2 _collisionPoint;
    engine::Vec2 _moveTarget;
    bool _hasMoveTarget = false;
    float _length = 0.0f;
    float _breadth = 0.0f;
    float _hullDepth = 0.0f;
    engine::Vec3 _boxMin;
    engine::Vec3 _boxMax;
    float _hullReach = 0.0f;
    // The heading's cosine and sine, kept for the heading whose bits they were made for.
    mutable bool _trigValid = false;
    mutable uint32_t _trigAngleBits = 0;
    mutable float _trigCos = 1.0f;
    mutable float _trigSin = 0.0f;
    // The ships within reach of the look-ahead, gathered once per look-ahead.
    std::vector<Ship*> _lookAheadShips;
    float _turnRadius = 0.0f;
    float _turnForce = 0.0f;
    float _totalHealth = 0.0f;
    int _condition = 100;
    bool _hasFuel = false;
    float _aaw = 0.0f;
    int _aawRange = 0;
    int _aawShots = 0;
    float _aawSoundTimer = 0.0f;
    float _maxSpeed = 0.0f;
    float _maxSpeedDefault = 0.0f;
    float _maxOverSpeed = 0.0f;
    int _maxOverTicks = 0;
    float _viewDistance = 0.0f;
    float _radarRange = 0.0f;
    float _sonarRange = 0.0f;
    int _criticalBonus = 0;
    int _accuracyBonus = 0;
    bool _isSubmarine = false;
    ESubmarineState _subState = SUBMARINE_SURFACED;
    float _depth = 0.0f;
    float _targetDepth = 0.0f;
    float _oxygen = 0.0f;
    float _diveTime = 0.0f;
    float _surfaceCooldown = 0.0f;
    int _xpBonus = 0;
    std::list<ShipBuff*> _buffs;
    int _targetShipID = -1;
    std::vector<Projector*> _searchlights;
    bool _searchlightsOn = false;
    bool _alwaysVisible = false;
    bool _visible = true;
    bool _sonarVisible = false;
    bool _radarVisible = false;
    engine::Vec2 _radarPosition;
    bool _positionEnabled = true;
    float _fade = 1.0f;
    engine::Color3B _deckColor{255, 255, 255};
    ComponentFireControl* _fireControl = nullptr;
    ComponentAircraftControl* _aircraftControl = nullptr;
    ComponentItemsControl* _itemsControl = nullptr;
    ComponentRestoreControl* _restoreControl = nullptr;
    ComponentVisualEffects* _visualEffects = nullptr;
    int _frameIndex = -1;
    std::vector<engine::Animation*> _sinkAnimations;
    std::vector<engine::Sprite*> _shadowLayer;
    std::vector<engine::Sprite*> _bodyLayer;
    std::vector<engine::Sprite*> _middleLayer;
    std::vector<engine::Sprite*> _topLayer;
    engine::Sprite3D* _model3D = nullptr;
    engine::ParticleSystem* _sonarEffect = nullptr;
    engine::Node* _sonarBodyNode = nullptr;
    engine::ParticleSystem* _sonarBodyEffect = nullptr;
    uint32_t _engineSoundID = 0;
    float _engineSoundStart = 0.0f;
    int _lastAttackerID = -1;
    int _lastAttackerTeam = 0;
    int _lastWeaponClass = 0;
    int _lastShellType = 0;
    bool _lastHitFromAircraft = false;
    int _lastSalvoID = -1;
    // The ids of the salvos being collected over this ship; the registry holds them.
    std::vector<int> _salvoIDs;

    bool _deleteFlag = false;
    ShipBehavior* _behavior = nullptr;
};
