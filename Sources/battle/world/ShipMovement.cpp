// The ship's tick: engine, speed, rudder and moving; the look-ahead that steers away
// from land, ships and the world edge; the drawing between two ticks.
#include "battle/scene/BattleScene.h"
#include "battle/view/GuiLayer.h"
#include "battle/world/ComponentAircraftControl.h"
#include "battle/world/ComponentFireControl.h"
#include "battle/world/ComponentItemsControl.h"
#include "battle/world/ComponentRestoreControl.h"
#include "battle/world/ComponentVisualEffects.h"
#include "battle/world/Ship.h"
#include "battle/world/ShipBehavior.h"
#include "battle/world/ShipCache.h"

#include <algorithm>
#include <cmath>

namespace {

constexpr float kDegreesToRadians = 3.14159265358979f / 180.0f;
constexpr float kRadiansToDegrees = 180.0f / 3.14159265358979f;
// Engines speed a ship up and slow it down by this many units a second.
constexpr float kAcceleration = 4.0f;
constexpr int kMinPower = -50;
constexpr int kMaxPower = 200;
constexpr int kFullPower = 100;
// Going astern from the world edge the computer backs off at half power.
constexpr int kEdgeBackOffPower = 50;
// A ship repairs itself only between these parts of its hit points: a burning ship
// must be saved by a kit, a nearly whole one has nothing worth the crew's time.
constexpr float kRepairFromFraction = 0.25f;
constexpr float kRepairToFraction = 0.8f;
// A burning ship loses a quarter percent of its hit points a second.
constexpr float kBurningLossPercentPerSecond = 0.25f;
// The pressure at the deep depth costs 5 % of the hit points a minute.
constexpr float kDeepLossFractionPerMinute = 0.05f;
// What the hull's damage leaves of the engine.
constexpr float kStoppedHealth = 0.1f;
constexpr float kHalfSpeedHealth = 0.25f;
constexpr float kThreeQuarterSpeedHealth = 0.5f;
constexpr float kSubmergedSpeedFactor = 0.85f;
constexpr float kDeepMaxSpeed = 3.0f;
// The rudder's rate at full speed comes from the type's turn force against this norm.
constexpr float kTurnForceNorm = 510.0f;
constexpr float kTurnRate = 25.0f * 0.1f;
// Steering away probes every 10 degrees each side; a full sector blocked turns about.
constexpr float kEvasionStep = 10.0f;
constexpr float kTurnAbout = 180.0f;
// Backing off looks this far beyond the stern.
constexpr float kBackOffLookAhead = 50.0f;
// The player is turning by hand while the desired heading is this far off.
constexpr float kPlayerTurningDegrees = 1.0f;
// For the first seconds of a battle every ship is shown, so the player sees the
// fleets before the fog closes.
constexpr float kAllVisibleSeconds = 12.0f;
// Fading in takes 5 s, fading out 2 s.
constexpr float kFadeInPerSecond = 0.2f;
constexpr float kFadeOutPerSecond = 0.5f;
// A server-driven ship the server does not place is kept far outside every map.
constexpr float kHiddenPosition = 100000.0f;

// Contact bits.
constexpr int kLandAhead = 1;
constexpr int kLandAstern = 2;
constexpr int kShipAhead = 4;
constexpr int kShipAstern = 8;

// The difference of two headings wrapped into (-180, 180].
float headingDelta(float degrees) {
    float delta = std::fmod(degrees, 360.0f);
    if (delta <= -180.0f) {
        delta += 360.0f;
    } else if (delta > 180.0f) {
        delta -= 360.0f;
    }
    return delta;
}

float turnStepAtFullSpeed(float turnForce) { return turnForce * 100.0f / kTurnForceNorm * kTurnRate; }

} // namespace

// ---- The tick.

void Ship::fixedUpdate(float dt) {
    if (!_alive) {
        return;
    }
    _position = _prevPosition = _nextPosition;
    _angle = _prevAngle = _nextAngle;
    updateBuffs(dt);
    if (_behavior) {
        _behavior->update(dt);
    }
    // Anti-air fire is worked out on every fourth tick of the regular loop only, never
    // while the clock jumps or simulates late frames again.
    if (_scene && _scene->tickLoopActive && _scene->loopTickCount % 4 == 0) {
        updateAAW(dt);
    }
    ShipCache* registry = _scene ? _scene->shipCache : nullptr;
    _inSmoke = registry && registry->isShipInSmokes(this);
    updatePosition(dt);
    if (_clientSimulated) {
        checkSinking();
    }
    _nextPosition = _position;
    _nextAngle = _angle;
}

// A ship has no state counters to wind back: it takes the frame's state as it comes.
void Ship::rollbackTicks(int /*ticks*/) {}

void Ship::updatePosition(float dt) {
    const float repairable = _health - _totalHealth * kRepairFromFraction;
    if (_repairPool > 0.0f && repairable > 0.0f && _health < _totalHealth * kRepairToFraction) {
        const float amount = std::min(dt * getAbility(ABILITY_REPAIR_SPEED), _repairPool);
        _repairPool -= amount;
        _health += amount;
    }
    if (!_godMode) {
        if (isBurning()) {
            _health -= dt * _totalHealth * kBurningLossPercentPerSecond / 100.0f;
        }
        if (_subState == SUBMARINE_DEEP) {
            _health -= dt * _totalHealth * kDeepLossFractionPerMinute / 60.0f;
        }
    }
    const float target = getEngineTargetSpeed();
    const float step = kAcceleration * dt;
    _speed = _speed < target ? std::min(target, _speed + step) : std::max(target, _speed - step);
    updateRudder(dt);
    updateSubmarine(dt);
    moveAlong(dt);
}

// Counts the over-speed ticks down while they last and back up at normal power, so
// the engine cools down one tick for each tick it ran hot.
float Ship::getEngineTargetSpeed() {
    if (_power > kFullPower) {
        const int before = _overheatTicks--;
        if (before < 2) {
            _overheated = true;
            _overheatTicks = 0;
            setPower(kFullPower);
            return getCurrMaxSpeed() * static_cast<float>(_power) / 100.0f;
        }
        return getCurrMaxSpeed();
    }
    if (_overheatTicks < _maxOverTicks) {
        _overheated = true;
        ++_overheatTicks;
    }
    if (_overheatTicks >= _maxOverTicks) {
        _overheated = false;
        _overheatTicks = _maxOverTicks;
    }
    return getCurrMaxSpeed() * static_cast<float>(_power) / 100.0f;
}

void Ship::moveAlong(float dt) {
    const engine::Vec2 half = getDirection() * (_length / 2.0f);
    if (_speed == 0.0f) {
        clearShipContacts();
        return;
    }
    _contactFlags = 0;
    const bool astern = _speed < 0.0f;
    const engine::Vec2 next = _position + getDirection() * (_speed * dt);
    const engine::Vec2 probe = astern ? next - half : next + half;
    if (_scene && _scene->getCollision(probe)) {
        _contactFlags |= astern ? kLandAstern : kLandAhead;
    } else if (!isSubmerged() && isOtherShipAt(probe)) {
        _contactFlags |= astern ? kShipAstern : kShipAhead;
    }
    if (_contactFlags == 0) {
        _position = next;
        return;
    }
    setPower(0);
    _speed = 0.0f;
}

// A stopped ship may sail on once the ship in its way has gone; land stays in the way
// until it moves again.
void Ship::clearShipContacts() {
    const engine::Vec2 half = getDirection() * (_length / 2.0f);
    if ((_contactFlags & kShipAhead) && !isOtherShipAt(_position + half)) {
        _contactFlags &= ~kShipAhead;
    }
    if ((_contactFlags & kShipAstern) && !isOtherShipAt(_position - half)) {
        _contactFlags &= ~kShipAstern;
    }
}

bool Ship::isOtherShipAt(const engine::Vec2& point) const {
    ShipCache* registry = _scene ? _scene->shipCache : nullptr;
    return registry && registry->isInsideShip2D(point, _localID);
}

float Ship::getCurrMaxSpeed() const {
    float base = _power > kFullPower ? _maxOverSpeed : _maxSpeed;
    if (_isSubmarine && _subState != SUBMARINE_SURFACED) {
        base *= kSubmergedSpeedFactor;
        if (_subState == SUBMARINE_DEEP) {
            return std::min(base, kDeepMaxSpeed);
        }
    }
    const float h = _totalHealth > 0.0f ? _health / _totalHealth : 0.0f;
    if (h < kStoppedHealth) {
        return 0.0f;
    }
    if (h < kHalfSpeedHealth) {
        return base * 0.5f;
    }
    if (h < kThreeQuarterSpeedHealth) {
        return base * 0.75f;
    }
    return base;
}

void Ship::setPower(int percent) {
    if (!_hasFuel) {
        _power = 0;
    } else {
        if (percent != _power) {
            if (_power == 0) {
                changeShipEngineSounds(true);
            } else if (percent == 0) {
                changeShipEngineSounds(false);
            }
        }
        _power = std::max(kMinPower, std::min(kMaxPower, percent));
        if (_power > kFullPower && _overheated) {
            _power = kFullPower;
        }
    }
    if (_isPlayer && (percent == 0 || !_hasFuel) && _scene && _scene->guiLayer) {
        _scene->guiLayer->setEngineState(GuiLayer::ENGINE_STOP);
    }
}

// Only a ship going ahead answers its rudder.
void Ship::updateRudder(float dt) {
    if (_speed <= 0.0f || _maxSpeedDefault <= 0.0f) {
        return;
    }
    const float delta = headingDelta(_desiredAngle - _angle);
    const float step = _speed / _maxSpeedDefault * turnStepAtFullSpeed(_turnForce) * dt;
    if (std::fabs(delta) > step) {
        _angle += delta >= 0.0f ? step : -step;
    } else {
        _angle = _desiredAngle;
    }
    _angle = wrapAngle(_angle);
}

// A type without turn force gets no radius rather than an infinite one, which would
// send the look-ahead beyond every map.
void Ship::updateTurnRadius() {
    const float radiansPerSecond = turnStepAtFullSpeed(_turnForce) * kDegreesToRadians;
    _turnRadius = radiansPerSecond > 0.0f ? _maxSpeedDefault / radiansPerSecond : 0.0f;
}

// ---- The look-ahead.

float Ship::getCollisionDistanceChecking() const {
    return _speed >= 0.0f ? _length + _turnRadius : -(kBackOffLookAhead + _length / 2.0f);
}

int Ship::findObstacle(float heading, float distance, engine::Vec2& point, const std::vector<Ship*>* ships) const {
    if (!_scene) {
        return BattleScene::OBSTACLE_NONE;
    }
    const engine::Vec2 probe = _position + getDirection(heading) * distance;
    // Transports sail in from beyond the world edge and out again.
    return _scene->findIntersectWithMapEdgesShips(_position, probe, point, _localID, _shipClass != SHIP_CLASS_APA,
                                                  ships);
}

// A submerged submarine passes under ships; land and the world edge stop everyone.
bool Ship::isBlockingObstacle(int obstacle) const {
    if (obstacle == BattleScene::OBSTACLE_SHIP) {
        return !(_isSubmarine && _subState != SUBMARINE_SURFACED);
    }
    return obstacle != BattleScene::OBSTACLE_NONE;
}

void Ship::updateEvasion(float /*dt*/) {
    if (!_alive) {
        return;
    }
    const float distance = getCollisionDistanceChecking();
    // Every probe is a segment from the position at most |distance| long.
    _lookAheadShips.clear();
    if (_scene && _scene->shipCache) {
        _scene->shipCache->gatherShipsNear(_position, std::fabs(distance), _lookAheadShips);
    }
    const int obstacle = findObstacle(_angle, distance, _collisionPoint, &_lookAheadShips);
    _blockedAhead = obstacle != BattleScene::OBSTACLE_EDGE && isBlockingObstacle(obstacle);
    _edgeAhead = obstacle == BattleScene::OBSTACLE_EDGE;
    if (_speed < 0.0f && _edgeAhead) {
        if (_isPlayer) {
            if (_scene && _scene->guiLayer) {
                _scene->guiLayer->setEngineState(GuiLayer::ENGINE_FULL_SPEED);
            }
        } else {
            setPower(kEdgeBackOffPower);
        }
    }
    const bool playerTurning = _isPlayer && std::fabs(headingDelta(_desiredAngle - _angle)) >= kPlayerTurningDegrees;
    if (_speed >= 0.0f && (_edgeAhead || _blockedAhead) && !playerTurning) {
        setDesiredAngle(_angle + resolveSectorCollision(distance, _lookAheadShips));
    }
    if (!_behavior) {
        updateMapEdges();
    }
    if (!_blockedAhead && !_edgeAhead && !_outsideMapRect && _speed > 0.0f && _hasMoveTarget &&
        (_moveTarget - _position).lengthSquared() < _length * _length) {
        resetTargetMove();
        if (_behavior) {
            _behavior->setMoveVector(engine::Vec2());
        }
    }
}

float Ship::resolveHalfSectorCollision(float stepAngle, float distance) const {
    if (stepAngle == 0.0f) {
        return kTurnAbout;
    }
    const int steps = static_cast<int>(std::fabs(180.0f / stepAngle)) - 1;
    for (int i = 1; i <= steps; ++i) {
        const float turn = static_cast<float>(i) * stepAngle;
        engine::Vec2 point;
        if (!isBlockingObstacle(findObstacle(wrapAngle(_angle + turn), distance, point))) {
            return turn;
        }
    }
    return kTurnAbout;
}

// Both half sectors probed nearest step first, the +10 degree side before the -10
// degree one: the first free step is the turn that the two full half-sector walks
// would choose (the smaller turn, the + side on a tie), for half the probes or less.
float Ship::resolveSectorCollision(float distance, const std::vector<Ship*>& ships) const {
    const int steps = static_cast<int>(std::fabs(180.0f / kEvasionStep)) - 1;
    for (int i = 1; i <= steps; ++i) {
        for (const float turn : {static_cast<float>(i) * kEvasionStep, static_cast<float>(i) * -kEvasionStep}) {
            engine::Vec2 point;
            if (!isBlockingObstacle(findObstacle(wrapAngle(_angle + turn), distance, point, &ships))) {
                return turn;
            }
        }
    }
    return kTurnAbout;
}

void Ship::updateMapEdges() {
    if (_blockedAhead || _speed == 0.0f || !_scene) {
        return;
    }
    const engine::Rect& map = _scene->worldBounds;
    const float left = map.origin.x;
    const float right = map.origin.x + map.size.width;
    const float bottom = map.origin.y;
    const float top = map.origin.y + map.size.height;
    _outsideMapRect = !(_position.x > left && _position.x < right && _position.y > bottom && _position.y < top);
    if (!_outsideMapRect) {
        return;
    }
    engine::Vec2 back;
    if (_position.x >= right) {
        back.x = -1.0f;
    } else if (_position.x <= left) {
        back.x = 1.0f;
    }
    if (_position.y >= top) {
        back.y = -1.0f;
    } else if (_position.y <= bottom) {
        back.y = 1.0f;
    }
    back = back.getNormalized();
    setDesiredAngle(std::atan2(back.y, back.x) * kRadiansToDegrees - 90.0f);
}

// ---- Between ticks.

void Ship::update(float /*dt*/) {
    if (!_alive || !_scene) {
        return;
    }
    const float t = (_scene->clockTime - _scene->fixedTime) / BattleScene::kTickSeconds;
    _position = _prevPosition + (_nextPosition - _prevPosition) * t;
    _angle = wrapAngle(_prevAngle + t * headingDelta(_nextAngle - _prevAngle));
}

void Ship::lateUpdate(float dt) {
    if (!_alive || !_scene) {
        return;
    }
    const bool computedHere = updateVisibility();
    if (_visible || computedHere) {
        _radarPosition = _position;
    }
    _fade += _visible ? dt * kFadeInPerSecond : -dt * kFadeOutPerSecond;
    _fade = std::max(0.0f, std::min(1.0f, _fade));
    if (_model3D) {
        updateGraphics3D();
    } else {
        updateGraphics2D();
    }
    updateSonarEffect();
    if (_engineSoundStart > 0.0f && _scene->runTime >= _engineSoundStart) {
        _engineSoundStart = 0.0f;
        createShipSound();
    }
    updateShipSound();
    updateSearchlights(dt);
    if (_fireControl) {
        _fireControl->update(dt);
    }
    if (_aircraftControl) {
        _aircraftControl->update(dt);
    }
    if (_itemsControl) {
        _itemsControl->update(dt);
    }
    if (_restoreControl) {
        _restoreControl->update(dt);
    }
    if (_visualEffects) {
        _visualEffects->update(dt);
    }
    updateSalvos(dt);
}

// Whether the visibility was worked out here: for client-simulated ships, and for
// every ship of a replay; the server tells the others'.
bool Ship::updateVisibility() {
    if (!_clientSimulated && !_scene->observerMode) {
        if (!_positionEnabled) {
            setWorldPosition(engine::Vec2(kHiddenPosition, kHiddenPosition));
        }
        return false;
    }
    const ShipCache* registry = _scene->shipCache;
    _visible = _alwaysVisible || _scene->runTime < kAllVisibleSeconds ||
               (registry && registry->isShipVisibleForPlayerTeam(_localID));
    _sonarVisible = !_visible && registry && registry->isShipVisibleSonarForPlayerTeam(_localID);
    _radarVisible = !_visible && !_sonarVisible && registry && registry->isShipVisibleRadarForPlayerTeam(_localID);
    return true;
}
