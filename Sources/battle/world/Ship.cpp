/*
 * Builds a battle unit from the data of its type, overlays the state the server gives it, and
 * answers the geometric questions that hit tests ask of its hull. Creation runs through one fixed
 * sequence: the start condition, two components, the type data, the names, the other components,
 * then the values derived from all of these. A server start state later replaces many of the
 * loaded numbers and derives the same values again. The condition factor links these steps, so the
 * condition has to be set before anything is scaled by it. The geometry turns world points into a
 * frame where the hull is an upright box round the ship's position, with a cheap circle test in
 * front of the exact one.
 */
#include "battle/world/Ship.h"

#include "battle/scene/BattleScene.h"
#include "battle/view/Projector.h"
#include "battle/world/ComponentAircraftControl.h"
#include "battle/world/ComponentFireControl.h"
#include "battle/world/ComponentItemsControl.h"
#include "battle/world/ComponentRestoreControl.h"
#include "battle/world/ComponentVisualEffects.h"
#include "battle/world/ShipBehavior.h"
#include "battle/world/ShipBuff.h"
#include "battle/world/ShipCache.h"
#include "engine/Animation.h"
#include "foundation/Helper.h"
#include "foundation/KVLog.h"
#include "foundation/LocalizationSystem.h"
#include "foundation/Zarezaduv.h"
#include "player/GamePlayer.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <cstring>
#include <new>

namespace {

constexpr float kDegreesToRadians = 3.14159265358979f / 180.0f;
// The bounding circle of a hull for the quick miss test: one percent and one world
// unit larger than the box's corners, far above float rounding at world scale.
constexpr float kHullReachFactor = 1.01f;
// Keeps the reach positive even for a hull without dimensions: 0 * 1.01 + 1 = 1.
constexpr float kHullReachMargin = 1.0f;
// Keys of the server's start state, indexed by AbilityType. The order must follow the enum, and an
// entry left out would be a null pointer that getAbilityKeyName turns into a string.
const char* const kAbilityKeys[ABILITY_COUNT] = {"abilAccuracy",      "abilGunReload",     "abilTorpedoReload",
                                                 "abilRepairSpeed",   "abilRepair",        "abilReduceDamage",
                                                 "abilSkillCooltime", "abilAirLaunchTime", "abilAirFuel",
                                                 "abilAirSpeed",      "abilAirSightRange"};

// The same abilities in the type data, in the same order. Here the values are plain floats, while
// the server sends thousandths.
const char* const kAbilityDataKeys[ABILITY_COUNT] = {
    "ABILITY_ACCURACY", "ABILITY_GUN_RELOAD",    "ABILITY_TORPEDO_RELOAD", "ABILITY_REPAIR_SPEED",
    "ABILITY_REPAIR",   "ABILITY_REDUCE_DAMAGE", "ABILITY_SKILL_COOLTIME", "ABILITY_AIR_LAUNCH_TIME",
    "ABILITY_AIR_FUEL", "ABILITY_AIR_SPEED",     "ABILITY_AIR_SIGHT_RANGE"};

// The flight deck's plane types in the order of its stock keys and serial keys.
const char* const kDeckStockKeys[ComponentAircraftControl::kPlaneTypes] = {
    "FLIGHTDECK_SCOUTS", "FLIGHTDECK_FIGHTERS", "FLIGHTDECK_TBOMBERS", "FLIGHTDECK_DBOMBERS"};
// Entry i must name the same plane type as entry i of the stock keys, since both go to the
// aircraft control under that one index.
const char* const kDeckSerialKeys[ComponentAircraftControl::kPlaneTypes] = {
    "AircraftScoutTRVQ", "AircraftFighterTRVQ", "AircraftTorpedoTRVQ", "AircraftBomberTRVQ"};

float mapFloat(const VariantMap& map, const char* key) { return Helper::getMapFloat(map, key); }

// Integers the server sends multiplied by 100 or by 1000.
float hundredths(const VariantMap& map, const char* key) {
    // The cast comes before the division, so 1234 gives 12.34 and not 12.
    return static_cast<float>(Helper::getMapInt(map, key)) / 100.0f;
}

} // namespace

std::string getAbilityKeyName(AbilityType type) {
    const int index = static_cast<int>(type);
    // The lower bound matters as well: a negative value cast to the enum gives an empty string
    // instead of reading before the table.
    return index >= 0 && index < ABILITY_COUNT ? kAbilityKeys[index] : std::string();
}

// Strength, upgrades and ability factors take effect through the type data that init requests with
// them; smokes, repairs, condition and fuel are applied to the ship directly.
Ship::InitData::InitData(int accountShipID) {
    GamePlayer* player = GamePlayer::getInstance();
    const VariantMap items = player->getPlayerShipItems(accountShipID);
    smokes = Helper::getMapInt(items, "Smokes");
    repairs = Helper::getMapInt(items, "Repairs");
    condition = player->getShipConditionPercent(accountShipID);
    fuel = player->getShipFuelPercent(accountShipID);
    strength = player->getShipStrength(accountShipID);
    upgrades = player->getShipCurrentUpgrades(accountShipID);
    abilityFactors = player->getPlayerShipAbilityFactors(accountShipID);
}

Ship* Ship::create(BattleScene* scene, int serial, int accountShipID, int localID, int team, const std::string& name,
                   const std::string& playerName, const InitData& initData) {
    // A failed allocation of the ship gives null instead of an exception, so the caller has to
    // test the result.
    auto* ship = new (std::nothrow) Ship(scene);
    if (ship) {
        ship->init(serial, accountShipID, localID, team, name, playerName, initData);
    }
    return ship;
}

Ship::Ship(BattleScene* scene) : _scene(scene) {}

void Ship::init(int serial, int accountShipID, int localID, int team, const std::string& name,
                const std::string& playerName, const InitData& initData) {
    _serial = serial;
    _accountShipID = accountShipID;
    _team = team;
    _localID = localID;
    // Must precede loadDefaultData, which scales speeds, ranges and abilities by the factor of
    // this condition.
    _condition = initData.condition;
    // Exactly 5 percent still counts as fuel, 4 does not.
    _hasFuel = initData.fuel >= kMinFuelPercent;

    // Created ahead of the type data because loadDefaultData hands this component its plane
    // stocks, slots and serials, and skips them when it is null.
    _aircraftControl = ComponentAircraftControl::create(this);
    _restoreControl = ComponentRestoreControl::create(this);

    const VariantMap data = Zarezaduv::getInstance()->getShipDataFull(serial, initData.strength, initData.upgrades,
                                                                      initData.abilityFactors);
    loadDefaultData(data);

    // loadDefaultData has just set the name to the localized type name, so a given name can
    // replace it only from here on; an empty one leaves the type name in place.
    if (!name.empty()) {
        _name = name;
    }
    if (!playerName.empty()) {
        _playerName = playerName;
    }

    _visualEffects = ComponentVisualEffects::create(this);
    _fireControl = ComponentFireControl::create(this, data);
    _itemsControl = ComponentItemsControl::create(this);

    if (_restoreControl) {
        _restoreControl->loadDefaultData(Helper::getMapMap(data, "RESTORE_DATA"));
    }
    if (_itemsControl) {
        _itemsControl->applyItems(initData.smokes, initData.repairs);
    }

    // Comes after the type data: health, oxygen and overheat ticks are filled from the maxima
    // loaded there.
    updateDerivedParameters();
    loadGraphics2D();
    createSonarEffects();
}

Ship::~Ship() {
    deleteShipSound();
    for (Projector* light : _searchlights) {
        delete light;
    }
    // The remaining buffs go without undoing their changes: the ship goes with them.
    for (ShipBuff* buff : _buffs) {
        delete buff;
    }
    // Deleting a null pointer does nothing, so a ship without a behaviour or without some
    // component needs no test here.
    delete _behavior;
    deleteShipFrames();
    setModel3D(nullptr);
    deleteSonarEffects();
    delete _visualEffects;
    delete _aircraftControl;
    delete _fireControl;
    delete _itemsControl;
    delete _restoreControl;
    for (engine::Animation* animation : _sinkAnimations) {
        // The ship gives back its own reference; an animation retained elsewhere lives on.
        animation->release();
    }
    KVLog("Ship dealloc complete");
}

std::string Ship::classToAbbr(EShipClass shipClass) { return shipClassAbbreviation(shipClass); }

EShipClass Ship::classFromAbbr(const std::string& abbr) {
    // Reverse lookup by trying the abbreviation of each class in turn. The comparison is exact,
    // upper and lower case included.
    for (int value = SHIP_CLASS_DD; value <= SHIP_CLASS_APA; ++value) {
        if (abbr == shipClassAbbreviation(static_cast<EShipClass>(value))) {
            return static_cast<EShipClass>(value);
        }
    }
    KVLog("shipClassFromAbbr() -> invalid abbr: %s", abbr.c_str());
    return SHIP_CLASS_MAX;
}

bool Ship::isRealShipClass(EShipClass shipClass) {
    // Both tests rely on the numeric order of the enum: a class inserted between the ends of
    // either range counts as a real ship.
    return (shipClass >= SHIP_CLASS_DD && shipClass <= SHIP_CLASS_APA) ||
           (shipClass >= SHIP_CLASS_DD_VARIANT && shipClass <= SHIP_CLASS_SS_VARIANT);
}

bool Ship::isLandClass(EShipClass shipClass) {
    // Land classes are listed singly, so a new one counts as land only once it has a case here.
    switch (shipClass) {
    case SHIP_CLASS_LGA:
    case SHIP_CLASS_LGL:
    case SHIP_CLASS_AAW:
    case SHIP_CLASS_AIRF:
    case SHIP_CLASS_GARR:
        return true;
    default:
        return false;
    }
}

float Ship::wrapAngle(float degrees) {
    // fmod keeps the sign of its input: 725 gives 5, while -30 stays -30 and needs the full turn
    // added to become 330.
    float wrapped = std::fmod(degrees, 360.0f);
    if (wrapped < 0.0f) {
        wrapped += 360.0f;
    }
    // A tiny negative angle such as -1e-9 plus 360 rounds to exactly 360 in float, which would
    // fall outside the half-open range; it becomes 0.
    return wrapped >= 360.0f ? 0.0f : wrapped;
}

float Ship::getGlobalAbilityFactor() const {
    // The steps are tested from the top, so the first match decides: 75 gives 1.0, 74 gives 0.8,
    // 19 gives 0.1. Even condition 0 leaves a tenth.
    if (_condition >= 75) {
        return 1.0f;
    }
    if (_condition >= 50) {
        return 0.8f;
    }
    if (_condition >= 20) {
        return 0.5f;
    }
    return 0.1f;
}

void Ship::loadDefaultData(const VariantMap& data) {
    // Scales speeds, overdrive time, ranges, dive time, bulge and abilities below. Total health
    // stays unscaled here, because updateDerivedParameters applies the factor to the live health
    // and would otherwise count it twice.
    const float k = getGlobalAbilityFactor();
    // A row without "Class" reads 0, as every missing key of the type data does.
    const int shipClass = Helper::getMapInt(data, "Class");
    // The range is checked on the integer before the cast, so an unknown number becomes
    // SHIP_CLASS_MAX.
    _shipClass = shipClass >= 0 && shipClass <= SHIP_CLASS_MAX ? static_cast<EShipClass>(shipClass) : SHIP_CLASS_MAX;
    _basicClass = Zarezaduv::getShipClassBasic(_shipClass);
    _grade = Helper::getMapInt(data, "Grade");
    _typeName = LocalizationSystem::getInstance()->getLocalizedString(Helper::getMapString(data, "FrameName"));
    _name = _typeName;
    _nation = Helper::getMapInt(data, "Nation");
    _length = mapFloat(data, "Length");
    _breadth = mapFloat(data, "Breadth");
    _hullDepth = mapFloat(data, "Depth");
    // The ship's position is the middle of the box in plan, and height runs up from 0. Length 200,
    // breadth 30 and depth 10 give (-15, -100, 0) to (15, 100, 10).
    _boxMin = engine::Vec3(-_breadth / 2.0f, -_length / 2.0f, 0.0f);
    _boxMax = engine::Vec3(_breadth / 2.0f, _length / 2.0f, _hullDepth);
    // Has to follow any change of the box: with a reach too small, isIntersect would reject
    // segments that do cross the hull.
    updateHullReach();

    _totalHealth = static_cast<float>(Helper::getMapInt(data, "DP_Default"));
    _aaw = static_cast<float>(Helper::getMapInt(data, "AA_Def"));
    _aawRange = Helper::getMapInt(data, "AAWRange");
    _turnForce = static_cast<float>(Helper::getMapInt(data, "Turn_Differ"));
    _isSubmarine = _shipClass == SHIP_CLASS_SS || _shipClass == SHIP_CLASS_SS_VARIANT;

    // Kept without the condition factor, beside the scaled maximum on the next line.
    _maxSpeedDefault = static_cast<float>(Helper::getMapInt(data, "ENGINE_MAX_SPEED"));
    _maxSpeed = _maxSpeedDefault * k;
    _maxOverSpeed = static_cast<float>(Helper::getMapInt(data, "ENGINE_OVER_SPEED")) * k;
    // Ten ticks for each unit of the data's time, fractions cut off: 30 at factor 0.5 gives 150
    // ticks.
    _maxOverTicks = static_cast<int>(static_cast<float>(Helper::getMapInt(data, "ENGINE_OVER_SPEED_TIME")) * 10.0f * k);

    _viewDistance = static_cast<float>(Helper::getMapInt(data, "FCS_VIEW_DISTANCE")) * k;
    _radarRange = static_cast<float>(Helper::getMapInt(data, "FCS_RADAR_RANGE")) * k;
    _sonarRange = static_cast<float>(Helper::getMapInt(data, "FCS_SONAR_RANGE")) * k;
    _criticalBonus = Helper::getMapInt(data, "FCS_CRITICAL_BONUS");
    _accuracyBonus = Helper::getMapInt(data, "ACCURACY_BONUS");
    _diveTime = static_cast<float>(Helper::getMapInt(data, "OXYGEN_DIVE_TIME")) * k;
    _xpBonus = Helper::getMapInt(data, "XPBonus");

    if (_aircraftControl) {
        for (int type = 0; type < ComponentAircraftControl::kPlaneTypes; ++type) {
            _aircraftControl->setAircraftStock(type, Helper::getMapInt(data, kDeckStockKeys[type]));
        }
        _aircraftControl->setAircraftSlots(Helper::getMapInt(data, "FLIGHTDECK_SLOTS"));
    }

    // Must run after the speeds are set, since it multiplies them in place, and before the bulge
    // is scaled, since it loads the bulge.
    loadDefaultShieldData(data);
    // Adding a half before the cast rounds to the nearest whole number: a bulge of 25 at factor
    // 0.5 is 12.5 and becomes 13.
    _bulge = static_cast<int>(0.5f + k * static_cast<float>(_bulge));

    if (_aircraftControl) {
        for (int type = 0; type < ComponentAircraftControl::kPlaneTypes; ++type) {
            _aircraftControl->setAircraftSerial(type, Helper::getMapInt(data, kDeckSerialKeys[type]));
        }
    }
    for (int i = 0; i < ABILITY_COUNT; ++i) {
        _abilities[static_cast<size_t>(i)] = mapFloat(data, kAbilityDataKeys[i]) * k;
    }
}

void Ship::loadDefaultShieldData(const VariantMap& data) {
    // Cleared first, so that a type without shield data does not keep the armour of an earlier
    // load.
    _beltArmour.fill(0);
    _deckArmour.fill(0);
    _bulge = 0;
    const VariantMap& shield = Helper::getMapMap(data, "SHIELD_DATA");
    if (shield.empty()) {
        // Leaving here keeps both speeds as loaded; the speed percentage applies only along with
        // shield data.
        return;
    }
    for (size_t i = 0; i < _beltArmour.size(); ++i) {
        // The sixteen rows are numbered from 5 in the data: row 0 reads "b5" and "d5", row 15
        // reads "b20" and "d20".
        const std::string number = std::to_string(i + 5);
        _beltArmour[i] = Helper::getMapInt(shield, "b" + number);
        _deckArmour[i] = Helper::getMapInt(shield, "d" + number);
    }
    _bulge = Helper::getMapInt(shield, "Bulge");
    // A percentage of the normal speed: 90 turns a maximum of 30 into 27. Non-empty shield data
    // needs this key, because an absent one reads 0.
    const float speedFactor = static_cast<float>(Helper::getMapInt(shield, "SpeedPercent")) / 100.0f;
    // Multiplied in place, so a second call without reloading the speeds would reduce them twice.
    _maxSpeed *= speedFactor;
    _maxOverSpeed *= speedFactor;
}

void Ship::updateDerivedParameters() {
    // Refills the live values from their maxima. This suits the start of a battle; a call later on
    // would restore health, oxygen and overheat ticks.
    _overheatTicks = _maxOverTicks;
    _oxygen = _diveTime;
    // Total health 1000 at condition 60 starts with 800. The repair pool below builds on this
    // result and comes to 560, so the two lines cannot swap.
    _health = _totalHealth * getGlobalAbilityFactor();
    _repairPool = kRepairPoolFraction * _health;
    // The added 1 gives even a ship without anti-air strength one shot: 0 gives 1, 39 gives 1, 40
    // gives 2, 100 gives 3.
    _aawShots = static_cast<int>(_aaw / kAawPerShot + 1.0f);
    updateTurnRadius();
}

void Ship::applyInitialState(const VariantMap& state) {
    _serverID = Helper::getMapInt(state, "ID");
    // A negative id marks a ship whose state is computed here; 0 and above follow the server.
    _clientSimulated = _serverID < 0;
    _userID = Helper::getMapInt(state, "userID");
    _playerID = Helper::getMapInt(state, "playerID");
    _godMode = Helper::getMapBool(state, "godMode");
    _clanIcon = Helper::getMapInt(state, "clanIcon");
    _clanID = Helper::getMapInt(state, "clanID");
    _clanShortName = Helper::getMapString(state, "clanShortName");

    // The raw integers are kept in the sync record and converted for the ship itself: 12345
    // becomes 123.45 units.
    _sync.x = Helper::getMapInt(state, "x");
    _sync.y = Helper::getMapInt(state, "y");
    setWorldPosition(engine::Vec2(static_cast<float>(_sync.x) / 100.0f, static_cast<float>(_sync.y) / 100.0f));
    _sync.angle = Helper::getMapInt(state, "angle");
    // The start state has the ship on its desired heading, so no turn is pending. Angles come in
    // thousandths of a degree: 90500 is 90.5.
    _sync.desiredAngle = _sync.angle;
    setAngle(static_cast<float>(_sync.angle) / 1000.0f);

    _totalHealth = hundredths(state, "totalHealth");
    // Server values are taken as they are, without the condition factor; the condition still has
    // to be in place for the health derived at the end.
    _condition = Helper::getMapInt(state, "condition");
    _hasFuel = Helper::getMapBool(state, "hasFuel");
    _aaw = hundredths(state, "AAW");
    _aawRange = Helper::getMapInt(state, "AAWRange");
    _turnForce = hundredths(state, "turnForce");
    // Tested for presence because an absent key would read 0 and wipe out the value from the type
    // data.
    if (state.count("maxSpeedDefault")) {
        _maxSpeedDefault = hundredths(state, "maxSpeedDefault");
    }
    _maxSpeed = hundredths(state, "maxSpeed");
    _maxOverSpeed = hundredths(state, "maxOverSpeed");
    // Already a count of ticks, so unlike the time in the type data it is not multiplied by ten.
    _maxOverTicks = Helper::getMapInt(state, "maxOverTicks");
    _viewDistance = hundredths(state, "viewDistance");
    _radarRange = hundredths(state, "radarDistance");
    _sonarRange = hundredths(state, "sonarRange");
    _diveTime = hundredths(state, "diveTime");
    for (int i = 0; i < ABILITY_COUNT; ++i) {
        _abilities[static_cast<size_t>(i)] = static_cast<float>(Helper::getMapInt(state, kAbilityKeys[i])) / 1000.0f;
    }

    if (_fireControl) {
        _fireControl->applyInitialState(Helper::getMapMap(state, "fire"));
    }
    if (_aircraftControl) {
        _aircraftControl->applyInitialState(Helper::getMapMap(state, "flightDeck"));
    }
    if (_itemsControl) {
        _itemsControl->applyInitialState(Helper::getMapMap(state, "items"));
    }
    if (_restoreControl) {
        _restoreControl->applyInitialState(Helper::getMapMap(state, "restore"));
    }
    // The values derived in init came from the type data and are stale once the maxima above have
    // changed.
    updateDerivedParameters();
    // Stays last, as it copies the ship as it now stands, including the health just derived.
    seedSyncState();
}

void Ship::setEnabled(bool enabled) {
    // Enabled and alive are one flag: isAlive() reads what is set here. The health is not touched.
    _alive = enabled;
    if (_fireControl) {
        _fireControl->setEnabled(enabled);
    }
    if (_visualEffects) {
        _visualEffects->setEnabled(enabled);
    }
    for (const std::vector<engine::Sprite*>* layer : {&_shadowLayer, &_bodyLayer, &_middleLayer, &_topLayer}) {
        setModelLayerEnable(*layer, enabled);
    }
    updateProjectorsEnabled();
}

void Ship::setWorldPosition(const engine::Vec2& position) {
    // Previous, current and next position become one point, so no movement between them remains
    // and the ship stands there at once.
    _position = position;
    _prevPosition = position;
    _nextPosition = position;
}

void Ship::setAngle(float degrees) {
    _angle = wrapAngle(degrees);
    // The desired heading moves along with the current one; otherwise the ship would start turning
    // back to its old goal.
    _desiredAngle = _angle;
    _prevAngle = _angle;
    _nextAngle = _angle;
}

// Changes the goal only; the current heading stays as it is.
void Ship::setDesiredAngle(float degrees) { _desiredAngle = wrapAngle(degrees); }

engine::Vec2 Ship::getDirection(float degrees) {
    const float radians = degrees * kDegreesToRadians;
    // A unit vector with 0 along +y and angles growing counter-clockwise: 0 gives (0, 1), 90 gives
    // (-1, 0).
    return engine::Vec2(-std::sin(radians), std::cos(radians));
}

void Ship::setTargetMove(const engine::Vec2& point) {
    _moveTarget = point;
    // The flag alone says whether a target exists, so the point (0, 0) is a valid one.
    _hasMoveTarget = true;
}

Ship* Ship::getTargetShip() {
    ShipCache* registry = _scene ? _scene->shipCache : nullptr;
    // The target is kept as an id and looked up on each call, so a ship deleted meanwhile yields
    // null instead of a dangling pointer.
    Ship* target = registry ? registry->getShipByID(_targetShipID) : nullptr;
    if (!target) {
        // Forgetting the id on a miss stops a ship registered later under the same id from
        // becoming the target unasked.
        _targetShipID = -1;
    }
    return target;
}

float Ship::getAbility(AbilityType type) const {
    const int index = static_cast<int>(type);
    return index >= 0 && index < ABILITY_COUNT ? _abilities[static_cast<size_t>(index)] : 0.0f;
}

void Ship::setSubmarineState(ESubmarineState state, float depth) {
    if (!_isSubmarine) {
        return;
    }
    _subState = state;
    _depth = depth;
    // With the target equal to the depth, no dive or climb is left to carry out.
    _targetDepth = depth;
}

void Ship::setLastAttacker(int shipID, int team, int weaponClass) {
    _lastAttackerID = shipID;
    _lastAttackerTeam = team;
    _lastWeaponClass = weaponClass;
}

// The point relative to the ship, turned by minus the heading: x across the beam,
// y along the keel towards the bow.
engine::Vec2 Ship::toShipFrame(const engine::Vec2& point) const {
    // At heading 90 the bow points to -x. A point 10 units that way has d = (-10, 0), with c = 0
    // and s = -1, and comes out as (0, 10): straight ahead.
    const engine::Vec2 d = point - _position;
    const float radians = -_angle * kDegreesToRadians;
    const float c = std::cos(radians);
    const float s = std::sin(radians);
    return engine::Vec2(d.x * c - d.y * s, d.x * s + d.y * c);
}

bool Ship::isInsideBox2D(const engine::Vec2& point) const {
    const engine::Vec2 local = toShipFrame(point);
    // The comparisons are strict, so a point on the edge is outside, as is any point for a hull
    // without size. Height plays no part.
    return _boxMin.x < local.x && local.x < _boxMax.x && _boxMin.y < local.y && local.y < _boxMax.y;
}

// The segment first meets the hull's bounding circle, with a margin far above the
// rounding of either test; only a segment that may touch the hull pays for the box
// test. One sine and cosine serve both frame changes: the frame turned by -heading
// has the same cosine and the negated sine (exactly, in the maths library too).
bool Ship::isIntersect(engine::Vec3& out, const engine::Vec3& from, const engine::Vec3& to) const {
    if (!mayTouchHull(engine::Vec2(from.x, from.y), engine::Vec2(to.x, to.y))) {
        out = engine::Vec3();
        return false;
    }
    float c = 0.0f;
    float s = 0.0f;
    headingCosSin(c, s);
    // The sine of the negated heading; with it the next lines apply the same turn as toShipFrame
    // to both ends of the segment.
    const float back = -s;
    const engine::Vec2 da = engine::Vec2(from.x, from.y) - _position;
    const engine::Vec2 db = engine::Vec2(to.x, to.y) - _position;
    const engine::Vec2 a(da.x * c - da.y * back, da.x * back + da.y * c);
    const engine::Vec2 b(db.x * c - db.y * back, db.x * back + db.y * c);
    engine::Vec3 hit;
    // Heights pass unchanged, because the heading turns the ship only about the vertical axis.
    if (!Helper::GetIntersectionLineWithBox(_boxMin, _boxMax, engine::Vec3(a.x, a.y, from.z),
                                            engine::Vec3(b.x, b.y, to.z), hit)) {
        out = engine::Vec3();
        return false;
    }
    // Turns the hit back by plus the heading and adds the position: a box hit at (0, 10, 3) on a
    // ship at (100, 50) heading 90 becomes (90, 50, 3).
    out = engine::Vec3(hit.x * c - hit.y * s + _position.x, hit.x * s + hit.y * c + _position.y, hit.z);
    return true;
}

// A look-ahead tests the same hulls again and again within one heading; the heading
// is compared bit for bit, so a cached pair is the pair the maths library gives.
void Ship::headingCosSin(float& c, float& s) const {
    uint32_t bits = 0;
    // Copying the bytes reads the float's bits without breaking the aliasing rules. The cache is
    // written from a const method, so two threads must not ask the same ship at once.
    std::memcpy(&bits, &_angle, sizeof(bits));
    if (!_trigValid || bits != _trigAngleBits) {
        const float radians = _angle * kDegreesToRadians;
        _trigCos = std::cos(radians);
        _trigSin = std::sin(radians);
        _trigAngleBits = bits;
        _trigValid = true;
    }
    c = _trigCos;
    s = _trigSin;
}

void Ship::updateHullReach() {
    // Takes the farther side on each axis, so the circle would still hold a box not centred on the
    // position.
    const float halfX = std::max(std::fabs(_boxMin.x), std::fabs(_boxMax.x));
    const float halfY = std::max(std::fabs(_boxMin.y), std::fabs(_boxMax.y));
    // Half sides of 15 and 100 put the corner at 101.12, which gives a reach of about 103.13.
    _hullReach = std::sqrt(halfX * halfX + halfY * halfY) * kHullReachFactor + kHullReachMargin;
}

bool Ship::mayTouchHull(const engine::Vec2& from, const engine::Vec2& to) const {
    const float reach = _hullReach;
    const engine::Vec2 d = to - from;
    const engine::Vec2 p = _position - from;
    const float lengthSq = d.x * d.x + d.y * d.y;
    // Projects the ship's position onto the segment, 0 at its start and 1 at its end. A segment of
    // no length would divide by zero, so it is tested as a single point.
    float t = lengthSq > 0.0f ? (p.x * d.x + p.y * d.y) / lengthSq : 0.0f;
    // Keeps the nearest point on the segment. From (0, 0) to (100, 0) with the ship at (150, 0), t
    // is 1.5 and becomes 1, so the distance is 50 and not 0.
    t = std::clamp(t, 0.0f, 1.0f);
    const float x = p.x - d.x * t;
    const float y = p.y - d.y * t;
    // Squares are compared to spare a square root; a distance equal to the reach counts as
    // touching.
    return x * x + y * y <= reach * reach;
}

bool Ship::isIntersectCircle(const engine::Vec2& centre, float radius, float scaleX, float scaleY) const {
    // In the ship's frame the hull is an axis-aligned rectangle. The length lies along y and takes
    // scaleY, the breadth takes scaleX, and the length is passed first.
    return ShipCache::isIntersectCircleAARect(toShipFrame(centre), radius, _length * scaleY, _breadth * scaleX);
}

// A new behaviour replaces the old one, as when a mission hands a ship a new path.
void Ship::createBehavior() {
    // Pointers obtained earlier from getBehavior() are invalid from here on.
    delete _behavior;
    _behavior = ShipBehavior::create(_scene, this);
}

void Ship::createBehavior(const std::vector<engine::Vec2>& points) {
    // Starts from a fresh behaviour, so nothing of an earlier path remains; if none could be
    // created, the points are dropped.
    createBehavior();
    if (_behavior) {
        _behavior->setPathPoints(points);
    }
}
