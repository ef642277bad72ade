/*
 * Flies one plane from the deck to its orders and back, as a state machine run once per simulation
 * tick. fixedUpdate restores the simulated pose, runs the handler of the current state, applies
 * the transitions and then steers towards _targetPoint; update later blends the last two poses for
 * drawing. Handlers and orders mostly set a state and a target point, and steerAndMove does the
 * flying. Transitions are decided where _clientSimulated is set; elsewhere the handlers mainly
 * keep the pose up to date. The carrier is looked up by ID each time, so the code copes with it
 * vanishing.
 */
#include "battle/scene/Aircraft.h"

#include "battle/scene/AircraftDiveBomber.h"
#include "battle/scene/AircraftFighter.h"
#include "battle/scene/AircraftHeavyBomber.h"
#include "battle/scene/AircraftScout.h"
#include "battle/scene/AircraftTorpedoBomber.h"
#include "battle/scene/AircraftTransport.h"
#include "battle/scene/BattleScene.h"
#include "battle/scene/BlastCache.h"
#include "battle/view/GameCamera.h"
#include "battle/world/ComponentAircraftControl.h"
#include "battle/world/Ship.h"
#include "battle/world/ShipCache.h"
#include "engine/DrawNode.h"
#include "engine/ParticleSystem.h"
#include "engine/Random.h"
#include "foundation/AudioManager.h"
#include "foundation/Helper.h"
#include "foundation/KVLog.h"
#include "foundation/VoiceManager.h"
#include "foundation/Zarezaduv.h"
#include "missions/MissionStage.h"

#include <algorithm>
#include <cmath>
#include <new>
#include <string>

namespace {

// Degrees in one radian (180 / pi): multiplying turns radians into degrees, dividing turns them
// back.
constexpr float kDegrees = 57.29578f;
// Vectors no longer than this are not normalised, which avoids dividing by a length near zero.
constexpr float kEpsilon = 1.1920929e-7f;
// Blast kinds of a plane hitting land or the sea.
constexpr int kBlastCrashLand = 7;
constexpr int kBlastCrashSea = 14;
// Voice line of one of the player's own planes going down.
constexpr int kVoiceAircraftLost = 47;
constexpr const char* kFireEffectFile = "pd_particle/ship_damaged_2.plist";
// Above the planes' own sprites.
constexpr int kFireEffectZ = 100;
// A plane whose engine loop got no channel (no file, or every channel taken) asks
// again this much later, not every frame: each try reads the file system.
constexpr float kFlySoundRetrySeconds = 1.0f;
constexpr unsigned int kDebugCircleSegments = 12;

float normaliseAngle(float degrees) { return Ship::wrapAngle(degrees); }

float horizontalDistance(const engine::Vec3& a, const engine::Vec3& b) { return std::hypot(a.x - b.x, a.y - b.y); }

engine::Vec3 onGround(const engine::Vec2& point, float height) { return engine::Vec3(point.x, point.y, height); }

template <class Kind> Aircraft* make(BattleScene* scene, int trvq) { return new (std::nothrow) Kind(scene, trvq); }

} // namespace

// Returns null for an unknown type and also when memory runs out, since make uses the nothrow new;
// callers must check. init runs after construction because a call made inside the base constructor
// would not reach a subclass's version of a method.
Aircraft* Aircraft::create(BattleScene* scene, int type, int trvq, Ship* carrier) {
    Aircraft* aircraft = nullptr;
    switch (type) {
    case AIRCRAFT_SCOUT:
        aircraft = make<AircraftScout>(scene, trvq);
        break;
    case AIRCRAFT_FIGHTER:
        aircraft = make<AircraftFighter>(scene, trvq);
        break;
    case AIRCRAFT_TORPEDO_BOMBER:
        aircraft = make<AircraftTorpedoBomber>(scene, trvq);
        break;
    case AIRCRAFT_DIVE_BOMBER:
        aircraft = make<AircraftDiveBomber>(scene, trvq);
        break;
    case AIRCRAFT_TRANSPORT:
        aircraft = make<AircraftTransport>(scene, trvq);
        break;
    case AIRCRAFT_HEAVY_BOMBER:
        aircraft = make<AircraftHeavyBomber>(scene, trvq);
        break;
    default:
        return nullptr;
    }
    if (aircraft) {
        aircraft->init(carrier);
    }
    return aircraft;
}

Aircraft::Aircraft(BattleScene* scene, int trvq) : _scene(scene), _trvq(trvq) {}

Aircraft::~Aircraft() {
    removeAllTrails();
    removeFireEffect();
    releaseSprites();
    // A negative _flySound means no loop was started. A running loop has to be stopped here, as
    // the ID is lost with the plane.
    if (_flySound >= 0) {
        AudioManager::getInstance()->stopEffect(static_cast<uint32_t>(_flySound));
    }
}

void Aircraft::init(Ship* carrier) {
    initModel(carrier);
    loadSprites();
}

// Builds the plane's figures from its table row, then applies the carrier's abilities as shares.
// Times in the table are multiplied by 10 to become ticks: a ReadyTime of 5 gives 50 ticks, and a
// launch time ability of 0.2 takes off 10, leaving 40. Without a carrier the plain table values
// stand and _shipID keeps its initial value.
void Aircraft::initModel(Ship* carrier) {
    VariantMap row = Zarezaduv::getInstance()->getAircraftData(_trvq);
    _name = Helper::getMapString(row, "AircraftName");
    _maxHealth = Helper::getMapFloat(row, "DP");
    _health = _maxHealth;
    _defenceAP = Helper::getMapFloat(row, "DefenceAP");
    _fuelTicks = Helper::getMapInt(row, "Fuel") * 10;
    _attack = Helper::getMapFloat(row, "Attack");
    // The factors come to 0.15, so a table speed of 400 becomes 60 units per second.
    _baseSpeed = static_cast<float>(static_cast<double>(Helper::getMapFloat(row, "Speed")) * 15.0 * 10.0 / 1000.0);
    _readyTicks = Helper::getMapInt(row, "ReadyTime") * 10;
    _sightRange = Helper::getMapFloat(row, "SightRange");
    if (carrier) {
        _shipID = carrier->getLocalID();
        _team = carrier->getTeam();
        _ownPlane = carrier->isPlayer();
        _baseSpeed *= 1.0f + carrier->getAbility(ABILITY_AIR_SPEED);
        _readyTicks -= static_cast<int>(carrier->getAbility(ABILITY_AIR_LAUNCH_TIME) * static_cast<float>(_readyTicks));
        _sightRange *= 1.0f + carrier->getAbility(ABILITY_AIR_SIGHT_RANGE);
        _fuelTicks += static_cast<int>(carrier->getAbility(ABILITY_AIR_FUEL) * static_cast<float>(_fuelTicks));
    }
    // Must follow the abilities, because the current speed and the turn rate both derive from the
    // final _baseSpeed. Speed over radius is the turn in radians per second, which kDegrees
    // converts.
    _speed = _baseSpeed;
    _radius = kTurnRadius;
    _turnRate = _baseSpeed / kTurnRadius * kDegrees;
    // Comes last so that a subclass's version finds the common values already worked out and can
    // change them.
    initAditional(row);
}

void Aircraft::initAditional(VariantMap& /*row*/) {}

// Null when the plane has no carrier, when there is no scene or ship cache, or when the cache
// finds no ship for the ID. Callers test the result on each use instead of keeping the pointer.
Ship* Aircraft::getCarrier() const {
    if (_shipID < 0 || !_scene || !_scene->shipCache) {
        return nullptr;
    }
    return _scene->shipCache->getShipByID(_shipID);
}

ShipCache* Aircraft::getRegistry() const { return _scene ? _scene->shipCache : nullptr; }

bool Aircraft::isOverLand() const { return _scene && _scene->getCollision(engine::Vec2(_position.x, _position.y)); }

void Aircraft::playSoundHere(const std::string& file) const {
    AudioManager::getInstance()->playSound3D(file, engine::Vec2(_position.x, _position.y));
}

Aircraft* Aircraft::getFlyingAircraft(int aircraftID) const {
    const ShipCache* registry = getRegistry();
    Aircraft* plane = registry && aircraftID >= 0 ? registry->getAircraftByID(aircraftID) : nullptr;
    return plane && isFlying(plane->getState()) ? plane : nullptr;
}

// ---- Pose.

void Aircraft::setWorldPosition(const engine::Vec3& position) {
    _prevPosition = position;
    _currPosition = position;
    _position = position;
}

// Sets the previous, current and shown angle together, so the next frame does not swing the plane
// round from its old heading.
void Aircraft::setAngle(float angle) {
    _angle = normaliseAngle(angle);
    _prevAngle = _angle;
    _currAngle = _angle;
}

// Result in degrees from -90 to 90, positive when climbing. Equal heights are settled first, so
// two identical points give 0, and a point straight above or below skips the division by zero.
float Aircraft::pitchTowards(const engine::Vec3& from, const engine::Vec3& to) {
    const float dz = to.z - from.z;
    const float distance = horizontalDistance(to, from);
    if (dz == 0.0f) {
        return 0.0f;
    }
    if (distance == 0.0f) {
        return dz > 0.0f ? 90.0f : -90.0f;
    }
    return std::atan(dz / distance) * kDegrees;
}

// Fixes the pitch and speed for the flight to this point: steep climbs halve the speed, steep
// dives raise it. A point 100 away and 200 higher gives about 63 degrees and half speed.
// steerAndMove turns the heading but does not aim the pitch again, so a handler following
// something that moves must call this every tick.
void Aircraft::setTargetPoint(const engine::Vec3& point) {
    _targetPoint = point;
    _pitch = pitchTowards(_position, point);
    float factor = 1.0f;
    if (_pitch > 45.0f) {
        factor = 0.5f;
    } else if (_pitch < -80.0f) {
        factor = 2.0f;
    } else if (_pitch < -45.0f) {
        factor = 1.5f;
    }
    _speed = _baseSpeed * factor;
}

// Unit vector of heading and pitch. Angle 0 points along +y and grows anticlockwise, so 90 degrees
// points along -x.
engine::Vec3 Aircraft::getDirection() const {
    const float a = _angle / kDegrees;
    const float p = _pitch / kDegrees;
    return engine::Vec3(-std::sin(a) * std::cos(p), std::cos(a) * std::cos(p), std::sin(p));
}

engine::Vec2 Aircraft::getDirection2D() const { return Ship::getDirection(_angle); }

// ---- Tick.

void Aircraft::fixedUpdate(float dt) {
    // update overwrites _position and _angle with blended values for drawing. The simulated pose
    // is put back before anything moves, otherwise the frame rate would leak into the simulation.
    _prevPosition = _currPosition;
    _prevAngle = _currAngle;
    _position = _currPosition;
    _angle = _currAngle;
    // Ticks are counted before the handler runs, so the handler already sees the current tick
    // included.
    if (_state == AIR_STATE_ARMING) {
        ++_armingTicks;
    } else if (_state >= AIR_STATE_LAUNCH) {
        ++_flownTicks;
    }
    updatePosition(dt);
    setTeam(_team);
    _currPosition = _position;
    _currAngle = _angle;
}

void Aircraft::updatePosition(float dt) {
    // The handler goes first because it may set a new target point or state, which the transitions
    // and the steering then use in the same tick.
    runStateHandler(dt);
    if (_clientSimulated) {
        checkClientTransitions();
    }
    // The code compares states by order here and in several other places, so the order of the
    // enumerators matters: a state added in the wrong place would change which planes move, burn
    // fuel or take orders.
    if (_state >= AIR_STATE_MOVE) {
        steerAndMove(dt);
    }
}

void Aircraft::runStateHandler(float dt) {
    switch (_state) {
    case AIR_STATE_ARMING:
        updateArming();
        break;
    case AIR_STATE_READY:
        updateReady();
        break;
    case AIR_STATE_WAIT_FOR_LAUNCH:
        updateWaitForLaunch();
        break;
    case AIR_STATE_LAUNCH:
        updateLaunch();
        break;
    case AIR_STATE_MOVE:
        updateMove(dt);
        break;
    case AIR_STATE_ROUTING_SHIP:
        updateRoutingShip(dt);
        break;
    case AIR_STATE_ROUTING_POINT:
        updateRoutingPoint(dt);
        break;
    case AIR_STATE_RETURN:
        updateReturn();
        break;
    case AIR_STATE_LANDING:
        updateLanding();
        break;
    case AIR_STATE_TARGET:
        updateSpecial(dt);
        break;
    case AIR_STATE_DOWN:
        updateDown();
        break;
    default:
        break;
    }
}

void Aircraft::checkClientTransitions() {
    // A plane that had a carrier goes down once that ship can no longer be found; a plane made
    // without one is exempt.
    if (_shipID >= 0 && !getCarrier()) {
        setStateDown();
    }
    if (_state >= AIR_STATE_LAUNCH) {
        if (_flownTicks > _fuelTicks) {
            setStateDown();
        }
        // _lowFuel is a latch that nothing in these methods clears. Once set, the move, routing
        // and target orders are refused, so the plane cannot be called away from its way home.
        if (!_lowFuel && checkLowFuel()) {
            _lowFuel = true;
        }
        // AIR_STATE_RETURN is left out because setStateReturn resets _phase to 0, and repeating
        // that each tick would keep the approach from getting past its first steps. Planes landing
        // or going down are turned away inside setStateReturn.
        if (_state != AIR_STATE_RETURN && (_lowFuel || _health < _maxHealth * kReturnHealthShare)) {
            setStateReturn();
        }
    }
    if (_health <= 0.0f) {
        setStateDown();
    }
}

// Turns the heading towards the target by at most _turnRate * dt, then moves along heading and
// pitch. With a turn rate of 30 and a dt of 0.1, a target 90 degrees off is approached by 3
// degrees in this tick.
void Aircraft::steerAndMove(float dt) {
    const engine::Vec2 f = getDirection2D();
    const engine::Vec2 v(_targetPoint.x - _position.x, _targetPoint.y - _position.y);
    const float length = std::hypot(v.x, v.y);
    // Right above or below the target there is no direction to turn to, so the present heading is
    // used and the turn comes out as zero.
    const engine::Vec2 u = length <= kEpsilon ? f : engine::Vec2(v.x / length, v.y / length);
    // Rounding can push the dot product slightly past 1, where acos gives NaN; the clamp prevents
    // that.
    const float turn = std::acos(std::clamp(f.x * u.x + f.y * u.y, -1.0f, 1.0f)) * kDegrees;
    if (turn > 0.0f) {
        float step = std::min(turn, _turnRate * dt);
        // acos gives the size of the turn but not its side. A negative cross product means that
        // the target lies clockwise, where angles fall.
        if (f.x * u.y - f.y * u.x < 0.0f) {
            step = -step;
        }
        _angle = normaliseAngle(_angle + step);
    }
    _position = _position + getDirection() * (_speed * dt);
    // Levels off at the ceiling. A downward pitch is kept, so a plane at the top can still
    // descend.
    if (_position.z >= getMaxHeight()) {
        _position.z = getMaxHeight();
        _pitch = std::min(_pitch, 0.0f);
    }
}

// ---- State handlers.

void Aircraft::sitOnDeck(const Ship* carrier) {
    _position = getPositionOnDeck();
    _angle = normaliseAngle(carrier->getAngle());
}

void Aircraft::updateArming() {
    // The planes of a slot arm one after another, see getReadyTicks. The pose is still updated in
    // the tick that makes the plane ready.
    if (_clientSimulated && getReadyTicks() >= _readyTicks) {
        _state = AIR_STATE_READY;
    }
    if (const Ship* carrier = getCarrier()) {
        sitOnDeck(carrier);
    }
}

void Aircraft::updateReady() {
    if (const Ship* carrier = getCarrier()) {
        sitOnDeck(carrier);
    }
}

void Aircraft::updateWaitForLaunch() {
    const Ship* carrier = getCarrier();
    if (!carrier) {
        return;
    }
    sitOnDeck(carrier);
    ++_waitTicks;
    // Staggers the take-offs: the plane with index 0 leaves on its first waiting tick, index 2
    // after twice the spacing. _flownTicks restarts here because both the take-off run and the
    // fuel use are measured from it.
    if (_clientSimulated && _waitTicks >= kLaunchSpacingTicks * _slotIndex) {
        _state = AIR_STATE_LAUNCH;
        _flownTicks = 0;
    }
}

void Aircraft::updateLaunch() {
    const Ship* carrier = getCarrier();
    if (!carrier) {
        return;
    }
    _pitch = 0.0f;
    _angle = normaliseAngle(carrier->getAngle());
    // Ten ticks make a second, so a speed of 60 after 5 ticks gives a run of 30. The run is added
    // to the deck position, which is worked out anew each tick, so the plane keeps up with a
    // moving ship.
    const float run = _speed * static_cast<float>(_flownTicks) / 10.0f;
    const engine::Vec2 direction = carrier->getDirection();
    _position = getPositionOnDeck() + engine::Vec3(direction.x, direction.y, 0.0f) * run;
    const ComponentAircraftControl* deck = carrier->getAircraftControl();
    const float spacing = deck ? deck->getDeckSpacing() : ComponentAircraftControl::kDefaultDeckSpacing;
    // Planes further back stand _slotIndex spacings astern, so their run must cover that distance
    // as well as half the ship's length.
    if (!_clientSimulated || run < spacing * static_cast<float>(_slotIndex) + carrier->getLength() * 0.5f) {
        return;
    }
    // Orders given on deck were stored and take effect now: a point comes first, then a target
    // ship, and with neither the plane circles its own carrier.
    if (_targetPointSet) {
        _state = AIR_STATE_MOVE;
    } else if (_targetShipID >= 0) {
        _state = AIR_STATE_TARGET;
    } else {
        setStateRoutingShip(_shipID);
    }
}

void Aircraft::updateMove(float /*dt*/) {
    // Having come within _radius of its point, the plane circles there, as it cannot stop in the
    // air.
    if (_clientSimulated && _state != AIR_STATE_DOWN && !_lowFuel &&
        horizontalDistance(_targetPoint, _position) <= _radius) {
        startRoutingPoint(_targetPoint, kRoutingRadius);
    }
}

void Aircraft::updateRoutingShip(float dt) {
    const Ship* ship = _scene && _scene->shipCache ? _scene->shipCache->getShipByID(_routingShipID) : nullptr;
    // When the ship is gone or out of the team's sight, the plane goes on circling the last centre
    // and radius copied from it. The null test also guards the _scene access after it, since ship
    // is null when the scene or cache is missing.
    if (_clientSimulated && (!ship || !_scene->shipCache->isShipVisibleForTeam(_team, _routingShipID))) {
        _state = AIR_STATE_ROUTING_POINT;
        return;
    }
    if (ship) {
        _routingPoint = onGround(ship->getPosition(), getMaxHeight());
        _routingRadius = ship->getLength();
    }
    updateRoutingPoint(dt);
}

// Aims at a point on the circle, one step ahead of the plane's bearing from the centre and
// anticlockwise. a lies along that bearing and b across it, chosen so that the chord equals the
// step s. With r = 100 and s = 10, a is 99.5 and b about 9.99. A plane off the circle is drawn
// onto it, as the aim always lies on the circle while s is at most 2r.
void Aircraft::updateRoutingPoint(float dt) {
    // The radius is a divisor below, so zero is replaced by the default.
    if (_routingRadius == 0.0f) {
        KVLog("Aircraft::updateRoutingPoint() -> routing radius 0");
        _routingRadius = kRoutingRadius;
    }
    const engine::Vec2 toPlane(_position.x - _routingPoint.x, _position.y - _routingPoint.y);
    const float length = std::hypot(toPlane.x, toPlane.y);
    const engine::Vec2 u =
        length < kEpsilon ? engine::Vec2(1.0f, 0.0f) : engine::Vec2(toPlane.x / length, toPlane.y / length);
    const float r = _routingRadius;
    const float s = _speed * dt;
    const float a = r - s * s / (2.0f * r);
    // A step longer than the circle's diameter would take the root of a negative.
    const float b = std::sqrt(std::max(0.0f, r * r - a * a));
    // Aiming 1 unit higher each tick gives a gentle climb to the ceiling.
    const float h = _position.z < getMaxHeight() ? _position.z + 1.0f : getMaxHeight();
    setTargetPoint(engine::Vec3(_routingPoint.x + u.x * a - u.y * b, _routingPoint.y + u.y * a + u.x * b, h));
}

// Flies home in phases: 0 sets one climb target, 1 waits until the plane is within 1 unit of the
// ceiling, and 2 steers to a point one ship length astern of the carrier. That point is renewed
// each tick because the carrier moves.
void Aircraft::updateReturn() {
    const Ship* carrier = getCarrier();
    if (!_clientSimulated || !carrier) {
        return;
    }
    const float maxHeight = getMaxHeight();
    const engine::Vec2& home = carrier->getPosition();
    if (_phase == 0) {
        const engine::Vec2 v(home.x - _position.x, home.y - _position.y);
        const float length = std::hypot(v.x, v.y);
        const engine::Vec2 d = length > kEpsilon ? engine::Vec2(v.x / length, v.y / length) : engine::Vec2();
        // Going as far forward as up makes a climb of 45 degrees towards the carrier.
        const float climb = maxHeight - _position.z;
        setTargetPoint(engine::Vec3(_position.x + climb * d.x, _position.y + climb * d.y, maxHeight));
        _phase = 1;
    } else if (_phase == 1) {
        if (maxHeight - _position.z < 1.0f) {
            _phase = 2;
        }
    } else {
        const engine::Vec2 astern = home - carrier->getDirection() * carrier->getLength();
        setTargetPoint(onGround(astern, maxHeight));
        // A submarine whose sub state is not 0 cannot take the plane, which then keeps steering
        // for the point astern until the state changes or its fuel runs out.
        const bool carrierDived = carrier->isSubmarine() && carrier->getSubState() != 0;
        if (horizontalDistance(_targetPoint, _position) < _radius && !carrierDived) {
            // updateLanding uses the same counter and must start from 0.
            _phase = 0;
            _state = AIR_STATE_LANDING;
        }
    }
}

// Approaches half a length astern first, then the middle of the ship, both at deck height; _phase
// goes up each time the plane is within _radius of the current point. The last phase reports the
// plane to the deck under its slot and ID and flags it for removal.
void Aircraft::updateLanding() {
    Ship* carrier = getCarrier();
    if (!carrier) {
        return;
    }
    const engine::Vec2& home = carrier->getPosition();
    if (_phase == 0) {
        setTargetPoint(onGround(home - carrier->getDirection() * (carrier->getLength() * 0.5f), getShipDeckHeight()));
    } else if (_phase == 1) {
        setTargetPoint(onGround(home, getShipDeckHeight()));
    } else if (_clientSimulated) {
        if (ComponentAircraftControl* deck = carrier->getAircraftControl()) {
            deck->aircraftReturned(_slot, _id);
        }
        _toDelete = true;
    }
    if (horizontalDistance(_targetPoint, _position) < _radius) {
        ++_phase;
    }
}

void Aircraft::updateSpecial(float /*dt*/) {}

// Waits until the dive has taken the plane below sea level, then puts it at height 0.
void Aircraft::updateDown() {
    if (_position.z >= 0.0f) {
        return;
    }
    _position.z = 0.0f;
    if (_clientSimulated) {
        _toDelete = true;
    }
    // The plane may come through here again, for instance where it is not simulated and so not
    // flagged for removal; _crashed limits the blast to one.
    if (!_crashed) {
        _crashed = true;
        if (_scene && _scene->blastCache) {
            const bool land = _scene->getCollision(engine::Vec2(_position.x, _position.y));
            _scene->blastCache->blastFrom(_position, land ? kBlastCrashLand : kBlastCrashSea, nullptr);
        }
    }
}

// ---- Orders.

void Aircraft::startRoutingPoint(const engine::Vec3& centre, float radius) {
    _state = AIR_STATE_ROUTING_POINT;
    _routingPoint = centre;
    _routingRadius = radius;
}

// Puts the plane in the launch queue; updateWaitForLaunch decides when it really starts.
void Aircraft::setStateLaunch() {
    if (_state != AIR_STATE_DOWN) {
        _state = AIR_STATE_WAIT_FOR_LAUNCH;
    }
}

// An order for a point within _radius of the present routing centre just moves the circle there.
// Otherwise the point replaces any target ship. A plane still on deck or taking off keeps its
// state and flies there after launch, unless force is set.
void Aircraft::setStateMoveTo(const engine::Vec2& point, bool force) {
    if (_state == AIR_STATE_DOWN || _lowFuel) {
        return;
    }
    const engine::Vec3 target = onGround(point, getMaxHeight());
    if (horizontalDistance(target, _routingPoint) < _radius) {
        startRoutingPoint(target, kRoutingRadius);
        return;
    }
    setTargetPoint(target);
    _targetShipID = -1;
    _targetPointSet = true;
    if (_state > AIR_STATE_LAUNCH || force) {
        _state = AIR_STATE_MOVE;
    }
}

void Aircraft::setStateRoutingPoint(const engine::Vec2& point, float radius) {
    if (_state == AIR_STATE_DOWN || _lowFuel) {
        return;
    }
    startRoutingPoint(onGround(point, getMaxHeight()), radius);
}

// Copies the ship's position and radius at once, so that there is a valid circle to fall back on
// if the ship is lost before the next tick.
void Aircraft::setStateRoutingShip(int shipID) {
    if (_state == AIR_STATE_DOWN || _lowFuel || !_scene || !_scene->shipCache) {
        return;
    }
    const Ship* ship = _scene->shipCache->getShipByID(shipID);
    if (!ship) {
        return;
    }
    _state = AIR_STATE_ROUTING_SHIP;
    _routingShipID = shipID;
    _routingPoint = onGround(ship->getPosition(), getMaxHeight());
    _routingRadius = ship->getLength();
}

void Aircraft::setStateReturn() {
    // Landing is excluded because a plane on its final approach would otherwise be sent back to
    // the climb.
    if (_state == AIR_STATE_LANDING || _state == AIR_STATE_DOWN || !getCarrier()) {
        return;
    }
    _targetPointSet = false;
    _phase = 0;
    _targetShipID = -1;
    _state = AIR_STATE_RETURN;
}

void Aircraft::setStateTargetShip(int shipID) {
    if (_state == AIR_STATE_DOWN || _lowFuel) {
        return;
    }
    // Targeting the own carrier is read as an order to come home.
    if (shipID >= 0 && shipID == _shipID) {
        setStateReturn();
        return;
    }
    // A negative ID clears the target without changing the state. On deck the target is just
    // stored for updateLaunch.
    _targetShipID = shipID;
    _targetPointSet = false;
    if (shipID >= 0 && _state > AIR_STATE_LAUNCH) {
        _state = AIR_STATE_TARGET;
    }
}

void Aircraft::setStateTargetBox(int /*boxID*/) {}

void Aircraft::setStateDown() {
    if (_state == AIR_STATE_DOWN) {
        return;
    }
    _state = AIR_STATE_DOWN;
    // The crash point lies 200 to 400 units ahead and 10 below the sea, so the dive crosses height
    // 0, which updateDown waits for. The early return above keeps later calls from drawing a new
    // point.
    const float d = 200.0f + 200.0f * engine::Random::simulation().nextFloat01();
    const engine::Vec2 ahead = getDirection2D() * d;
    setTargetPoint(engine::Vec3(_position.x + ahead.x, _position.y + ahead.y, -10.0f));
}

// ---- Damage.

void Aircraft::addDamage(float damage, int attackerID) {
    if (damage <= 0.0f) {
        return;
    }
    _lastAttackerID = attackerID;
    setHealth(_health - damage);
    if (_scene && _scene->missionStage) {
        _scene->missionStage->aircraftDamaged(_id, damage, attackerID);
        if (_health <= 0.0f) {
            _scene->missionStage->aircraftKilled(_id, attackerID);
        }
    }
}

void Aircraft::hitByFlakGun(float damage, int attackerID) {
    // The hit does a random share of the damage. Simulation and presentation draws are kept apart:
    // the choice of sound must not use up a number meant for the simulation.
    addDamage(engine::Random::simulation().nextFloat01() * damage, attackerID);
    const int number = engine::Random::presentation().nextInt(1, 4);
    AudioManager::getInstance()->playSound3D("sounds/air_hit/OMSE_019_0" + std::to_string(number) + ".ogg",
                                             engine::Vec2(_position.x, _position.y));
}

// Reaching zero starts the visible damage at once, but the state changes to down later, in
// checkClientTransitions on the next tick.
void Aircraft::setHealth(float health) {
    _health = health;
    updateHealthBar();
    if (_health <= 0.0f) {
        setDamaged();
    }
}

void Aircraft::setDamaged() {
    // Further hits on a lost plane must not start the smoke or repeat the voice line.
    if (_damaged) {
        return;
    }
    _damaged = true;
    startDownSmoke();
    createFireEffect();
    if (_ownPlane) {
        VoiceManager::getInstance()->playVoice(kVoiceAircraftLost, 1.0f);
    }
}

// The fire follows the plane: it sits in the 2D world and moves with the sprites.
void Aircraft::createFireEffect() {
    if (_fireEffect || !_scene) {
        return;
    }
    engine::ParticleSystem* fire = engine::ParticleSystem::create(kFireEffectFile);
    if (!fire) {
        return;
    }
    fire->setPositionType(engine::ParticleSystem::PositionType::RELATIVE);
    // Our own reference, given back in removeFireEffect, keeps _fireEffect valid even if the world
    // drops the node first.
    fire->retain();
    _fireEffect = fire;
    _scene->addToWorld2d(fire, kFireEffectZ);
}

void Aircraft::removeFireEffect() {
    if (!_fireEffect) {
        return;
    }
    _fireEffect->removeFromParent();
    _fireEffect->release();
    _fireEffect = nullptr;
}

// ---- Queries.

int Aircraft::getReadyTicks() const { return std::max(0, _armingTicks - _slotIndex * _readyTicks); }

float Aircraft::getReadyPercent() const {
    // A plane that needs no arming time counts as fully ready, and the division by zero is
    // avoided.
    if (_readyTicks <= 0) {
        return 100.0f;
    }
    return static_cast<float>(getReadyTicks()) / static_cast<float>(_readyTicks) * 100.0f;
}

float Aircraft::getFuelPercent() const {
    if (_fuelTicks <= 0) {
        return 0.0f;
    }
    return (1.0f - static_cast<float>(_flownTicks) / static_cast<float>(_fuelTicks)) * 100.0f;
}

// Tells whether the fuel left, less a reserve, still covers the way home. The carrier's own motion
// counts: at speed 60 with the carrier running straight away at 10, the gap closes at 50, so 100
// ticks reach 500 units. Without a carrier there is no way home to measure and the answer is
// false.
bool Aircraft::checkLowFuel() const {
    const Ship* carrier = getCarrier();
    if (!carrier) {
        return false;
    }
    const engine::Vec2 v(carrier->getPosition().x - _position.x, carrier->getPosition().y - _position.y);
    const float distance = std::hypot(v.x, v.y);
    const engine::Vec2 u = distance > kEpsilon ? engine::Vec2(v.x / distance, v.y / distance) : engine::Vec2();
    const engine::Vec2 heading = carrier->getDirection();
    const float closing = _speed - (u.x * heading.x + u.y * heading.y) * carrier->getSpeed();
    const float reach = closing * static_cast<float>(_fuelTicks - _flownTicks) / 10.0f;
    return distance + kFuelReserve > reach;
}

float Aircraft::getCurrentViewDistance() const { return _scene ? _sightRange * _scene->getViewFactor() : _sightRange; }

// Turns the slot's deck offset by the ship's angle and adds the ship's position. Each index stands
// one spacing further astern: at 90 degrees an offset of (0, -20) becomes (20, 0), behind a ship
// heading along -x. Without a carrier the result is the origin.
engine::Vec3 Aircraft::getPositionOnDeck() const {
    const Ship* carrier = getCarrier();
    if (!carrier) {
        return engine::Vec3();
    }
    const ComponentAircraftControl* deck = carrier->getAircraftControl();
    const engine::Vec2 slotOffset = deck ? deck->getSlot(_slot).deckOffset : engine::Vec2();
    const float spacing = deck ? deck->getDeckSpacing() : ComponentAircraftControl::kDefaultDeckSpacing;
    const engine::Vec2 offset(slotOffset.x, slotOffset.y - spacing * static_cast<float>(_slotIndex));
    const float a = carrier->getAngle() / kDegrees;
    const engine::Vec2 rotated(offset.x * std::cos(a) - offset.y * std::sin(a),
                               offset.x * std::sin(a) + offset.y * std::cos(a));
    return onGround(carrier->getPosition() + rotated, getShipDeckHeight());
}

float Aircraft::getShipDeckHeight() const {
    const Ship* carrier = getCarrier();
    return carrier ? carrier->getHullDepth() / 0.86f : kDefaultDeckHeight;
}

std::string Aircraft::getShortTypeName() const {
    switch (getType()) {
    case AIRCRAFT_SCOUT:
        return "LS_AIRCRAFT_TYPE_SHORT_SCOUT";
    case AIRCRAFT_FIGHTER:
        return "LS_AIRCRAFT_TYPE_SHORT_FIGHTER";
    case AIRCRAFT_TORPEDO_BOMBER:
        return "LS_AIRCRAFT_TYPE_SHORT_TORPEDOBOMBER";
    case AIRCRAFT_DIVE_BOMBER:
        return "LS_AIRCRAFT_TYPE_SHORT_DIVEBOMBER";
    // Transports and heavy bombers have no short name here and end up in this branch.
    default:
        return "UNKNOWN";
    }
}

// ---- Frame.

void Aircraft::update(float dt) {
    float t = 1.0f;
    if (_scene) {
        // How far the frame lies between two ticks. The clamp stops the plane being drawn beyond
        // its last simulated pose when a tick is late.
        t = std::clamp((_scene->clockTime - _scene->fixedTime) / BattleScene::kTickSeconds, 0.0f, 1.0f);
    }
    _position = _prevPosition + (_currPosition - _prevPosition) * t;
    // Takes the short way round: from 350 to 10 degrees the difference of -340 becomes 20, so
    // halfway the plane points to 0 and not to 180.
    float delta = std::fmod(_currAngle - _prevAngle, 360.0f);
    if (delta > 180.0f) {
        delta -= 360.0f;
    } else if (delta < -180.0f) {
        delta += 360.0f;
    }
    _angle = normaliseAngle(_prevAngle + t * delta);
    if (_state >= AIR_STATE_WAIT_FOR_LAUNCH) {
        updateFlySound(dt);
    }
}

void Aircraft::updateFlySound(float dt) {
    static const std::string kFiles[] = {"sounds/air_fly/OMSE_021_01.ogg", "sounds/air_fly/OMSE_021_02.ogg",
                                         "sounds/air_fly/OMSE_021_03.ogg", "sounds/air_fly/OMSE_021_04.ogg"};
    AudioManager* audio = AudioManager::getInstance();
    const engine::Vec2 here(_position.x, _position.y);
    // No loop yet: wait for the retry time, then ask for one of the four files at random. Once a
    // channel is held, each frame just moves the sound to the plane.
    if (_flySound < 0) {
        _flySoundRetry -= dt;
        if (_flySoundRetry > 0.0f) {
            return;
        }
        const int number = engine::Random::presentation().nextInt(1, 4);
        const uint32_t channel = audio->playSound3DLoop(kFiles[number - 1], here);
        // The sound system answers 0 for no channel.
        if (channel == 0) {
            _flySoundRetry = kFlySoundRetrySeconds;
            return;
        }
        _flySound = static_cast<int>(channel);
    }
    audio->updateSound3DPosition(static_cast<uint32_t>(_flySound), here);
}

void Aircraft::lateUpdate(float dt) { updateSprites(dt); }

// Where the plane steers to (white) and where it is drawn (green), for the debug view.
void Aircraft::drawSpecial(engine::DrawNode* drawNode) const {
    const GameCamera* camera = _scene ? _scene->camera : nullptr;
    if (!drawNode || !camera) {
        return;
    }
    const float radius = _radius * 0.5f;
    drawNode->drawCircle(camera->worldToScreen(_targetPoint), radius, 0.0f, kDebugCircleSegments, false, 1.0f, 1.0f,
                         engine::Color4F(1.0f, 1.0f, 1.0f, 1.0f));
    drawNode->drawCircle(camera->worldToScreen(_position), radius, 0.0f, kDebugCircleSegments, false, 1.0f, 1.0f,
                         engine::Color4F(0.0f, 1.0f, 0.0f, 1.0f));
}
