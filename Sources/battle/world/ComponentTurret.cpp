/*
 * Runs one weapon mount of a ship, from its data row to its sprites. Loading the weapon settles
 * its class, sound, range and reload time; aiming then sets a target yaw and distance, and update
 * advances the clock, turns the mount and retries a shot that is waiting. setFire decides whether
 * a shot may go, and makeFireDirectly creates the projectiles in the scene's bullet cache, starts
 * the reload and tells the ship. Yaws are kept relative to the ship's bow, and the ship's heading
 * is added wherever a world direction is needed.
 */
#include "battle/world/ComponentTurret.h"

#include "battle/scene/BattleScene.h"
#include "battle/scene/BlastCache.h"
#include "battle/scene/Bullet.h"
#include "battle/scene/BulletCache.h"
#include "battle/scene/BulletMine.h"
#include "battle/scene/BulletTorpedo.h"
#include "battle/scene/BulletZarezaduv.h"
#include "battle/scene/BulletZarezaduvAAW.h"
#include "battle/scene/GameController.h"
#include "battle/view/GameCamera.h"
#include "battle/view/ShipBatchCache.h"
#include "battle/world/Ship.h"
#include "battle/world/ShipCache.h"
#include "engine/ParticleSystem.h"
#include "engine/Random.h"
#include "engine/Sprite.h"
#include "engine/SpriteBatchNode.h"
#include "foundation/AudioManager.h"
#include "foundation/Helper.h"
#include "foundation/Zarezaduv.h"

#include <algorithm>
#include <cmath>

namespace {

constexpr float kDegreesPerRadian = 57.29578f;
constexpr float kPi = 3.14159265f;
// Below this a distance is taken as none: no direction can be drawn from it.
constexpr float kTinyDistance = 1e-4f;
// Barrels of one mount stand one unit apart across the line of fire.
constexpr float kBarrelSpacing = 1.0f;
// Projectiles leave the mount at this height above the sea.
constexpr float kMuzzleHeight = 1.0f;
// Each shell of a shot strays by up to this many degrees from the mount's line.
constexpr float kShellSpreadDegrees = 0.25f;
// Torpedoes enter the water this far ahead of the launcher.
constexpr float kTorpedoLeadOut = 10.0f;
// Mines go this far out from the launcher, plus up to kMineScatter, and each one of
// a drop this much further astern.
constexpr float kMineDistance = 20.0f;
constexpr float kMineScatter = 10.0f;
constexpr float kMineSpacing = 30.0f;
constexpr int kMineSplashBlast = 13;
// The muzzle flash starts this far out along the barrel.
constexpr float kMuzzleFlashDistance = 10.0f;
constexpr int kZFireEffect = 70;
constexpr int kZSprites = 50;
// Launcher foam: start size and life in seconds.
constexpr float kWakeSize = 100.0f;
constexpr float kWakeLife = 4.0f;
// A deck layer's height shows on screen at this fraction.
constexpr float kLayerHeightOnScreen = 0.86f;
// Barrel frames: eight elevation steps of 10 degrees per heading frame.
constexpr int kBarrelElevationFrames = 8;
// Headings are drawn in steps of 10 degrees, so 36 frames close the circle and frame 9 shows 90
// degrees.
constexpr int kHeadingFrames = 36;

float radians(float degrees) { return degrees / kDegreesPerRadian; }

// Maps 0..1 to -1..1. It draws from the simulation's generator, so an added or dropped call shifts
// the numbers that later callers get.
float randomSigned() { return engine::Random::simulation().nextFloat01() * 2.0f - 1.0f; }

// Between two points of the error curve; two points at one distance give the lower value.
float interpolate(float x, float x0, float x1, float v0, float v1) {
    if (x1 - x0 <= 0.0f) {
        return std::min(v0, v1);
    }
    // Halfway between distances 100 and 200 with values 2 and 6 the result is 4.
    return v0 + (v1 - v0) * (x - x0) / (x1 - x0);
}

// Four groups of three. getMistakeFromDistance reads them by position, as k, 3 + k, 6 + k and 9 +
// k, so the order must not change.
const char* const kAccuracyKeys[12] = {"D0_MIN", "D0_MID", "D0_MAX", "V0_MIN", "V0_MID", "V0_MAX",
                                       "D1_MIN", "D1_MID", "D1_MAX", "V1_MIN", "V1_MID", "V1_MAX"};

} // namespace

ComponentTurret::ComponentTurret(Ship* ship, const TurretData& data)
    : _ship(ship), _scene(ship ? ship->getScene() : nullptr), _data(data) {
    // The mount works on its own copy of the data, because applyInitialState may later put another
    // weapon into it.
    loadWeaponData();
    reloadGraphics();
}

ComponentTurret::~ComponentTurret() { removeGraphics(); }

// ---- Weapon data

void ComponentTurret::loadWeaponData() {
    // This also runs when the weapon is exchanged, so what the former weapon set is cleared first;
    // otherwise a launcher could keep pointing at a gun's rows.
    _isLauncher = false;
    _gunData = nullptr;
    _aawGunData = nullptr;
    _aawCapable = false;
    _aawMode = false;
    Zarezaduv* data = Zarezaduv::getInstance();
    // The gun table is asked first and the launcher table only when it has no row. A weapon found
    // in neither leaves _gunData null and _isLauncher false.
    if (const SZarezaduvGunData* gun = data->getZarezaduvGunData(_data.weaponTRVQ)) {
        _gunData = gun;
        loadZarezaduvData();
    } else if (!data->getLauncherData(_data.weaponTRVQ).empty()) {
        loadLauncherData();
    }
    const float length = _ship ? _ship->getLength() : 0.0f;
    // layerY counts from the bow, the local position from the ship's middle with the bow at
    // positive y: on a ship 200 long, a layerY of 30 gives 100 - 30 = 70.
    _localPosition = engine::Vec3(static_cast<float>(_data.layerX), length * 0.5f - static_cast<float>(_data.layerY),
                                  static_cast<float>(_data.layerHeight));
    // The order matters from here on: the class needs the launcher flag and shell type just read,
    // and the default aim at half range needs _range.
    calculateWeaponClass();
    loadAccuracyData();
    setDefaultTurretDirection();
    setTargetDistance(getMaximumRange() * 0.5f);
    if (_ship) {
        // The ability is a fraction taken off the time: 0.2 turns 30 seconds into 24. It applies
        // to the freshly loaded time, so it does not add up when the weapon is loaded again.
        _reloadTime *= 1.0f - _ship->getAbility(_isLauncher ? ABILITY_TORPEDO_RELOAD : ABILITY_GUN_RELOAD);
    }
    // Places the last shot one whole reload before clock time 0, so the mount starts out loaded.
    _lastShotTime = -_reloadTime;
}

void ComponentTurret::loadZarezaduvData() {
    const SZarezaduvGunData& gun = *_gunData;
    _shellType = gun.shellType;
    _calibre = static_cast<int>(gun.calibre);
    _shellMass = static_cast<int>(gun.shellMass);
    _damage = static_cast<float>(gun.heDamage);
    _maxElevation = gun.angleMaxVertical;
    _reloadTime = gun.reloadTime;
    _barrelCount = gun.turretType;
    _rotationSpeed = gun.taskSpeed;
    _muzzleSpeed = gun.muzzleSpeed;
    _range = gun.maxDistance;
    _aawCapable = gun.aaw;
    _hitRadius = gun.hitRadius;
    _aaDamage = gun.aaDamage;
    // Anti-air fire uses a second row chosen by target height; the default height stands until
    // setAAWHeight is called.
    if (_aawCapable) {
        setAAWHeight(kDefaultAAWHeight);
    }
}

void ComponentTurret::loadLauncherData() {
    const VariantMap row = Zarezaduv::getInstance()->getLauncherData(_data.weaponTRVQ);
    _isLauncher = true;
    _damage = Helper::getMapFloat(row, "HEDamage");
    _rotationSpeed = Helper::getMapFloat(row, "Task_Speed");
    _barrelCount = Helper::getMapInt(row, "Bundle");
    _maxElevation = 0.0f;
    // A value of 1500 makes 15 seconds.
    _reloadTime = Helper::getMapFloat(row, "ReloadTime") * 0.01f; // hundredths of a second
    _shellType = Helper::getMapInt(row, "ShellType");
    // Knots of the data to world units a second.
    _speedLow = Helper::getMapFloat(row, "SpeedLo") * 10.0f * 25.0f / 200.0f;
    // A data value of 40 gives 40 * 10 * 25 / 200 = 50 units a second.
    _speedHigh = Helper::getMapFloat(row, "SpeedHi") * 10.0f * 25.0f / 200.0f;
    _rangeLow = Helper::getMapFloat(row, "Crusing_Range_SpeedLo");
    _rangeHigh = Helper::getMapFloat(row, "Crusing_Range_SpeedHi");
    // Range checks use the slow setting, the same one fireTorpedos and createServerBullet launch
    // with, so a target accepted as in range fits the torpedo's run.
    _range = _rangeLow;
    _muzzleSpeed = _speedLow;
}

void ComponentTurret::loadAccuracyData() {
    const int basicClass = _ship ? static_cast<int>(_ship->getBasicClass()) : 0;
    const VariantMap row = Zarezaduv::getInstance()->getAccuracyData(basicClass);
    for (size_t i = 0; i < _accuracy.size(); ++i) {
        _accuracy[i] = Helper::getMapFloat(row, kAccuracyKeys[i]);
    }
}

// Picks the class by the kind of ship first and by the weapon second, since the same weapon counts
// differently on different ships. The sound follows from the class, and for guns from the calibre,
// so the weapon data must be loaded before.
void ComponentTurret::calculateWeaponClass() {
    const int shipClass = _ship ? static_cast<int>(_ship->getShipClass()) : static_cast<int>(SHIP_CLASS_MAX);
    switch (shipClass) {
    case SHIP_CLASS_CV:
    case SHIP_CLASS_APA:
    case SHIP_CLASS_CV_VARIANT:
        _weaponClass = calculateWeaponClassCarrier();
        break;
    case SHIP_CLASS_SS:
    case SHIP_CLASS_TORP:
    case SHIP_CLASS_SS_VARIANT:
        _weaponClass = calculateWeaponClassSubmarine();
        break;
    case SHIP_CLASS_AAW:
    case SHIP_CLASS_AIRF:
        _weaponClass = WEAPON_CLASS_LAND;
        break;
    default:
        // Garrisons and anything past the last class carry no usable weapon.
        const bool armed = shipClass != SHIP_CLASS_GARR && shipClass <= SHIP_CLASS_SS_VARIANT;
        _weaponClass = armed ? calculateWeaponClassBattleship() : WEAPON_CLASS_NONE;
        break;
    }

    switch (_weaponClass) {
    case WEAPON_CLASS_PRIMARY_GUN:
    case WEAPON_CLASS_HEDGEHOG:
    case WEAPON_CLASS_SECONDARY_GUN:
    case WEAPON_CLASS_ANTI_AIR:
        _fireSound = getWeaponGunFireSound();
        break;
    case WEAPON_CLASS_PRIMARY_TORPEDO:
    case WEAPON_CLASS_SECONDARY_TORPEDO:
    case WEAPON_CLASS_STERN_TORPEDO:
        _fireSound = _ship && _ship->isSubmarine() ? "sounds/torpedo_fire/OMSE_010_03.ogg"
                                                   : "sounds/torpedo_fire/OMSE_010_01.ogg";
        break;
    case WEAPON_CLASS_MINE:
        _fireSound = "sounds/mine_fire/OMSE_013_01.ogg";
        break;
    default:
        _fireSound.clear();
        break;
    }
}

// On a launcher shell type 1 means mines, on a gun type 3 means a hedgehog; the other two helpers
// read the types the same way. A carrier's guns and torpedoes are always secondary weapons.
EWeaponClass ComponentTurret::calculateWeaponClassCarrier() const {
    if (_isLauncher) {
        return _shellType == 1 ? WEAPON_CLASS_MINE : WEAPON_CLASS_SECONDARY_TORPEDO;
    }
    return _shellType == 3 ? WEAPON_CLASS_HEDGEHOG : WEAPON_CLASS_SECONDARY_GUN;
}

EWeaponClass ComponentTurret::calculateWeaponClassSubmarine() const {
    if (_isLauncher) {
        if (_shellType == 1) {
            return WEAPON_CLASS_MINE;
        }
        // Only submarines tell bow tubes from stern tubes, and controlFlag marks the stern ones.
        // setTargetAngle holds both within their drive limits.
        return _data.controlFlag != 0 ? WEAPON_CLASS_STERN_TORPEDO : WEAPON_CLASS_PRIMARY_TORPEDO;
    }
    return _shellType == 3 ? WEAPON_CLASS_HEDGEHOG : WEAPON_CLASS_SECONDARY_GUN;
}

EWeaponClass ComponentTurret::calculateWeaponClassBattleship() const {
    if (_isLauncher) {
        return _shellType == 1 ? WEAPON_CLASS_MINE : WEAPON_CLASS_SECONDARY_TORPEDO;
    }
    if (_shellType == 3) {
        return WEAPON_CLASS_HEDGEHOG;
    }
    return _data.driveFlag <= 0 ? WEAPON_CLASS_PRIMARY_GUN : WEAPON_CLASS_SECONDARY_GUN;
}

// The bounds belong to the louder step: 599 still takes the first sound, 600 the second.
std::string ComponentTurret::getWeaponGunFireSound() const {
    if (_calibre < 600) {
        return "sounds/gun_fire/OMSE_001_01.ogg";
    }
    if (_calibre < 1000) {
        return "sounds/gun_fire/OMSE_001_02.ogg";
    }
    if (_calibre < 1500) {
        return "sounds/gun_fire/OMSE_001_03.ogg";
    }
    if (_calibre < 2000) {
        return "sounds/gun_fire/OMSE_001_04.ogg";
    }
    return "sounds/gun_fire/OMSE_001_05.ogg";
}

// Chooses the rest position from the mount's flags. Yaw grows counter-clockwise from the bow, so
// 90 looks to port, 180 astern and 270 to starboard; mountFlag is asked before controlFlag.
void ComponentTurret::setDefaultTurretDirection() {
    float yaw = 0.0f;
    if (_data.mountFlag == 1) {
        yaw = 90.0f;
    } else if (_data.mountFlag != 0) {
        yaw = 270.0f;
    } else if (_data.controlFlag != 0) {
        yaw = 180.0f;
    }
    // Setting both keeps the mount from turning before it gets its first target.
    _yaw = _targetYaw = yaw;
}

void ComponentTurret::applyInitialState(const VariantMap& turretState) {
    // The weapon goes first, because loading one overwrites the reload time that the server's
    // "timeReload" may replace below.
    const int weapon = Helper::getMapInt(turretState, "weaponTRVQ", _data.weaponTRVQ);
    if (weapon != _data.weaponTRVQ) {
        _data.weaponTRVQ = weapon;
        loadWeaponData();
        reloadGraphics();
    }
    // Without the key the mount keeps the reload time of its weapon.
    if (turretState.count("timeReload") != 0) {
        // 250 hundredths become 2.5 seconds; the ship's reload ability is not applied to this
        // value.
        _reloadTime = Helper::getMapFloat(turretState, "timeReload") / 100.0f;
    }
    _lastShotTime = -_reloadTime;
}

// ---- Aim

float ComponentTurret::getMaximumRange() const { return _range; }

// Stores the distance and derives the elevation from it. Launchers and anti-air fire are cut to
// just inside their range: with a range of 500 an order for 800 becomes 499. Other guns keep the
// true distance, so setFire can hold the shot until the target comes closer.
void ComponentTurret::setTargetDistance(float distance) {
    const float maxRange = _aawMode ? (_aawGunData ? _aawGunData->maxDistance : 0.0f) : _range;
    if (_isLauncher || _aawMode) {
        _targetDistance = std::min(std::max(maxRange - 1.0f, 0.0f), distance);
    } else {
        _targetDistance = distance;
    }
    // Compares the distance asked for, not the one cut above.
    _inRange = distance <= maxRange;
    // A launcher has no elevation, so nothing is left to work out.
    if (_isLauncher) {
        return;
    }
    Zarezaduv* data = Zarezaduv::getInstance();
    if (_aawMode) {
        _elevation = Zarezaduv::getAngleFromDistancesAAW(_aawGunData, std::min(maxRange, _targetDistance));
    } else if (_gunData) {
        _elevation = data->getAngleFromDistances(_targetDistance, _data.weaponTRVQ);
    }
}

// Selects the anti-air row for this height; guns without anti-air ability ignore the call. The
// elevation follows with the next setTargetDistance.
void ComponentTurret::setAAWHeight(int height) {
    if (!_aawCapable) {
        return;
    }
    _aawHeight = height;
    _aawGunData = Zarezaduv::getInstance()->getZarezaduvAAWGunData(_data.weaponTRVQ, height);
}

void ComponentTurret::setAAWMode(bool on) { _aawMode = on && _aawCapable; }

// Takes an aim seen from the ship's middle and turns it into one seen from the mount. With heading
// 0, a target 100 straight ahead and a mount 30 ahead of the middle, v is (0, 70): the mount aims
// at angle 0 and distance 70.
void ComponentTurret::setTarget(float angle, float distance) {
    const float heading = _ship ? _ship->getAngle() : 0.0f;
    const engine::Vec2 offset = rotate(engine::Vec2(_localPosition.x, _localPosition.y), heading);
    const engine::Vec2 v = Ship::getDirection(angle) * distance - offset;
    // A vector's angle counts from the x axis, while yaw 0 looks along y, hence the 90 degrees.
    setTargetAngle(v.getAngle() * kDegreesPerRadian - 90.0f);
    setTargetDistance(v.length());
    // Small corrections are taken at once, so a target that moves slightly does not keep the mount
    // off target. This has to follow setTargetAngle, which clears _onTarget and sets the yaw
    // compared here.
    if (isCanSetTargetInNextFrameRotation(kSnapSeconds)) {
        _onTarget = true;
        _yaw = _targetYaw;
        updateAngleLimits();
    }
}

void ComponentTurret::setTargetAngle(float worldAngle) {
    // A new aim cancels a waiting shot, which was ordered for the old one.
    _firePending = false;
    _onTarget = false;
    const float heading = _ship ? _ship->getAngle() : 0.0f;
    // Makes the world angle relative to the bow: 30 with a heading of 350 gives -320, wrapped to
    // 40.
    _targetYaw = Ship::wrapAngle(Ship::wrapAngle(worldAngle) - heading);
    const bool fixedLauncher = _weaponClass == WEAPON_CLASS_PRIMARY_TORPEDO || _weaponClass == WEAPON_CLASS_MINE ||
                               _weaponClass == WEAPON_CLASS_STERN_TORPEDO;
    const float a = static_cast<float>(_data.driveLimitA);
    const float b = static_cast<float>(_data.driveLimitB);
    // Tubes and mine racks aim at the nearest limit they can reach and can still fire from there.
    // Other mounts keep a target outside their arc; updateAngleLimits stops them at the limit, off
    // target.
    if (fixedLauncher && !isInAngleLimits(_targetYaw, a, b)) {
        _targetYaw = clampAngleLimits(_targetYaw, a, b);
    }
}

void ComponentTurret::setYaw(float yaw) {
    _yaw = Ship::wrapAngle(yaw);
    updateAngleLimits();
}

// The meaning of a and b depends on the mount: a range on both sides for mountFlag 3, a plain
// range for controlFlag 1, and otherwise the two edges of a blind arc astern.
bool ComponentTurret::isInAngleLimits(float yaw, float a, float b) const {
    if (b - a >= 360.0f) {
        return true;
    }
    if (_data.mountFlag == 3) {
        // The two halves share one range, so 250 is tested as 70.
        const float folded = yaw > 180.0f ? yaw - 180.0f : yaw;
        return a <= folded && folded <= b;
    }
    if (_data.controlFlag == 1) {
        return a <= yaw && yaw <= b;
    }
    // A forward mount's arc wraps through 0.
    return yaw <= a || yaw >= b;
}

// Moves a yaw to the edge of the allowed arc, reading the limits as isInAngleLimits does; a change
// in one needs the same change in the other.
float ComponentTurret::clampAngleLimits(float yaw, float a, float b) const {
    if (_data.mountFlag == 3) {
        // a to b serve the front half, a + 180 to b + 180 the rear half.
        if (yaw < a) {
            return a;
        }
        if (yaw < 180.0f && yaw > b) {
            return b;
        }
        if (yaw <= 180.0f) {
            return yaw;
        }
        // With a = 30 and b = 150 the rear half allows 210 to 330, so 200 becomes 210.
        if (yaw < a + 180.0f) {
            return a + 180.0f;
        }
        if (yaw > b + 180.0f) {
            return b + 180.0f;
        }
        return yaw;
    }
    if (_data.controlFlag == 1) {
        return std::min(std::max(yaw, a), b);
    }
    // With a = 140 and b = 220 a yaw of 160 goes back to 140 and one of 200 on to 220, each to the
    // edge on its own side.
    if (yaw < 180.0f && yaw > a) {
        return a;
    }
    if (yaw > 180.0f && yaw < b) {
        return b;
    }
    return yaw;
}

namespace {

// The shorter angle between two yaws without regard to the jump at 360: 350 and 10 are 20 apart.
float angleBetween(float yaw, float otherYaw) {
    const float dot = Ship::getDirection(yaw).dot(Ship::getDirection(otherYaw));
    // Rounding can push the product of two equal directions just above 1, where acos gives no
    // number.
    return std::acos(std::min(1.0f, std::max(-1.0f, dot))) * kDegreesPerRadian;
}

} // namespace

bool ComponentTurret::isCanSetTargetInNextFrameRotation(float seconds) const {
    return angleBetween(_yaw, _targetYaw) <= _rotationSpeed * seconds;
}

void ComponentTurret::updateAngleLimits() {
    // Two pairs of limits are in use: the angle limits set only _inArc, the drive limits stop the
    // mount.
    _inArc = isInAngleLimits(_yaw, static_cast<float>(_data.angleLimitA), static_cast<float>(_data.angleLimitB));
    const float a = static_cast<float>(_data.driveLimitA);
    const float b = static_cast<float>(_data.driveLimitB);
    if (!isInAngleLimits(_yaw, a, b)) {
        _yaw = clampAngleLimits(_yaw, a, b);
        // A mount held at its stop does not look at its target, so setFire must not take it as
        // aimed.
        _onTarget = false;
    }
}

// Turns the mount by at most one step towards its target. The side it turns to depends on the
// mount, because the shorter way may lead through an angle it cannot pass.
void ComponentTurret::updateRotation(float dt) {
    const float diff = angleBetween(_yaw, _targetYaw);
    const float step = _rotationSpeed * dt;
    // Landing exactly on the target when it is within one step keeps the mount from swinging back
    // and forth around it.
    if (diff <= step) {
        _onTarget = true;
        _yaw = _targetYaw;
    } else {
        _onTarget = false;
        float signedStep = step;
        if (_data.mountFlag == 3) {
            // The sign of the sine picks the shorter way: from 350 to 10 the sine of 340 degrees
            // is negative, so the yaw grows and passes through 0.
            signedStep = std::sin(radians(_yaw - _targetYaw)) < 0.0f ? step : -step;
        } else if (_data.controlFlag != 0) {
            // A rear mount compares the plain numbers, so it goes by way of 180 and never across
            // the bow.
            signedStep = _yaw < _targetYaw ? step : -step;
        } else if (_targetYaw < 180.0f) {
            // A forward mount never turns through its stern.
            signedStep = _yaw < _targetYaw ? step : (_yaw < 180.0f ? -step : step);
        } else {
            // From 90 to 270 the yaw falls through 0 instead of rising through 180.
            signedStep = _yaw > _targetYaw ? -step : (_yaw > 180.0f ? step : -step);
        }
        _yaw += signedStep;
    }
    // The step may have left the circle's range, and the limit checks compare wrapped yaws.
    _yaw = Ship::wrapAngle(_yaw);
    updateAngleLimits();
}

// ---- Reload and fire

float ComponentTurret::getReloadPercent() const {
    if (_reloadTime <= 0.0f) {
        return 0.0f;
    }
    // Six seconds after a shot with a reload of 24 this is 0.25; it stays at 1 once loaded.
    return std::min(1.0f, (_clock - _lastShotTime) / _reloadTime);
}

// The order counts: readiness and yaw are brought up to date before a waiting shot is tried, so it
// can leave in the very frame the mount comes on target.
void ComponentTurret::update(float dt) {
    _clock += dt;
    const float extra = _weaponClass == WEAPON_CLASS_SECONDARY_GUN ? kSecondaryGunExtraReload : 0.0f;
    // A reload time of 0 or less never makes the mount ready, so a mount without usable data does
    // not fire.
    _ready = _reloadTime > 0.0f && _reloadTime + extra <= _clock - _lastShotTime;
    updateRotation(dt);
    if (_firePending) {
        setFire();
    }
}

// Returns true when the order is taken, even if the shot has to wait for the mount to turn or the
// target to come in range; update then calls this again. It returns false for a disabled or
// unloaded mount and for a submarine's guns from the periscope state on.
bool ComponentTurret::setFire() {
    if (!_enabled) {
        return false;
    }
    if (!_isLauncher && _ship && _ship->isSubmarine() && _ship->getSubState() >= SUBMARINE_PERISCOPE) {
        return false;
    }
    if (!_ready) {
        return false;
    }
    // Worked out anew, since _targetDistance may have been cut to the range after the order came
    // in.
    _inRange = _targetDistance <= _range;
    if (_onTarget && _inRange) {
        _firePending = false;
        GameController* controller = GameController::_instance;
        const ShipCache* registry = _scene ? _scene->shipCache : nullptr;
        // The player's shots are handed to the game controller by mount index; other ships' mounts
        // fire at once.
        if (controller && registry && registry->getPlayerShip() == _ship) {
            controller->setTurretFire(_data.index);
        } else {
            makeFireDirectly();
        }
    } else {
        _firePending = true;
    }
    return true;
}

// Fires without asking about reload, aim or range, which is setFire's part; only a disabled mount
// refuses. The reload starts before the ship is told, so turretFired already sees the mount as
// unloaded.
void ComponentTurret::makeFireDirectly() {
    if (!_enabled) {
        return;
    }
    if (_isLauncher) {
        if (_weaponClass == WEAPON_CLASS_MINE) {
            fireMines();
        } else {
            fireTorpedos();
        }
        makeLauncherEffect();
    } else {
        if (_weaponClass == WEAPON_CLASS_HEDGEHOG) {
            fireZarezaduvCircle();
        } else if (_aawMode) {
            fireZarezaduvAAW();
        } else {
            fireZarezaduv();
        }
        makeFireEffect();
    }
    _ready = false;
    _lastShotTime = _clock;
    if (_ship) {
        _ship->turretFired(this);
    }
}

// Shows a shot and starts the reload, but makes no projectile and does not call turretFired.
void ComponentTurret::makeFireFake() {
    _ready = false;
    _lastShotTime = _clock;
    if (_isLauncher) {
        makeLauncherEffect();
    } else {
        makeFireEffect();
    }
}

// Gives the largest aiming error for a distance from a curve of three points, flat before the
// first and after the last. The ship's accuracy ability blends the curve from the first set of
// values towards the second.
float ComponentTurret::getMistakeFromDistance(float distance) const {
    const float a = _ship ? _ship->getAbility(ABILITY_ACCURACY) : 0.0f;
    const float f = _scene ? _scene->getAccuracyFactor() : 1.0f;
    float d[3];
    float v[3];
    for (int k = 0; k < 3; ++k) {
        const float d0 = _accuracy[static_cast<size_t>(k)];
        const float v0 = _accuracy[static_cast<size_t>(3 + k)];
        const float d1 = _accuracy[static_cast<size_t>(6 + k)];
        const float v1 = _accuracy[static_cast<size_t>(9 + k)];
        // With f = 1, an ability of 0.5 and distances 1000 and 1400 the point lies at 1200. The
        // scene's factor stretches only the first set's distance.
        d[k] = f * d0 + a * (d1 - d0);
        v[k] = v0 + a * (v1 - v0);
    }
    if (distance < d[0]) {
        return v[0];
    }
    if (distance < d[1]) {
        return interpolate(distance, d[0], d[1], v[0], v[1]);
    }
    if (distance < d[2]) {
        return interpolate(distance, d[1], d[2], v[1], v[2]);
    }
    return v[2];
}

// Accepts null, so callers can pass on what the bullet cache returns without a check of their own.
void ComponentTurret::markBullet(Bullet* bullet, int number) const {
    if (!bullet) {
        return;
    }
    bullet->setSalvoIndex(number);
    bullet->setTurretIndex(_data.index);
    bullet->setWeaponClass(_weaponClass);
}

void ComponentTurret::fireZarezaduv() { fireShells(false); }

void ComponentTurret::fireZarezaduvAAW() { fireShells(true); }

void ComponentTurret::fireShells(bool antiAir) {
    BulletCache* pool = _scene ? _scene->bulletCache : nullptr;
    if (!pool || !_ship) {
        return;
    }
    // All shells of a shot share one aiming error.
    const float error = getMistakeFromDistance(_targetDistance) * randomSigned();
    // The range caps the aim but not the error: for a range of 1000, a target at 800 and an error
    // of 20 the shells are laid for 810.
    const float distance = std::min(_range, _targetDistance) + error * 0.5f;
    const float elevation = antiAir ? Zarezaduv::getAngleFromDistancesAAW(_aawGunData, distance)
                                    : Zarezaduv::getInstance()->getAngleFromDistances(distance, _data.weaponTRVQ);
    const float heading = getWorldYaw();
    const engine::Vec2 w = getWorldPosition();
    const int team = _ship->getTeam();
    const int shooter = _ship->getLocalID();
    for (int i = 0; i < _barrelCount; ++i) {
        // Centres the barrels on the mount: three stand at -1, 0 and 1, two at -0.5 and 0.5.
        const float offset = (static_cast<float>(i) - static_cast<float>(_barrelCount - 1) * 0.5f) * kBarrelSpacing;
        // Fire goes along (-sin, cos) of the heading, so (cos, sin) runs at right angles to it and
        // sets the barrels side by side.
        const engine::Vec3 start(w.x + std::cos(radians(heading)) * offset, w.y + std::sin(radians(heading)) * offset,
                                 kMuzzleHeight);
        // Drawn anew for each shell, so a salvo spreads a little although its distance error is
        // shared.
        const engine::Vec2 direction = Ship::getDirection(heading + randomSigned() * kShellSpreadDegrees);
        Bullet* shell = antiAir
                            ? static_cast<Bullet*>(pool->createZarezaduvAAW(start, direction, _muzzleSpeed, elevation,
                                                                            _calibre, _shellMass, team, shooter,
                                                                            _aaDamage, _aawHeight, _hitRadius))
                            : pool->createZarezaduv(start, direction, _muzzleSpeed, elevation, _calibre, _shellMass,
                                                    _shellType, _damage, team, shooter);
        markBullet(shell, i);
    }
}

// Lands the shells on a ring around the target point instead of on it. Each one gets its own
// heading and elevation, as its point on the ring has its own direction and distance from the
// mount.
void ComponentTurret::fireZarezaduvCircle() {
    BulletCache* pool = _scene ? _scene->bulletCache : nullptr;
    if (!pool || !_ship) {
        return;
    }
    const float d = _targetDistance;
    const float heading = getWorldYaw();
    const engine::Vec2 w = getWorldPosition();
    const engine::Vec3 start(w.x, w.y, kMuzzleHeight);
    for (int i = 0; i < _barrelCount; ++i) {
        const float phase = 2.0f * kPi * static_cast<float>(i) / static_cast<float>(_barrelCount);
        // The point is laid out with x along the line of fire and y across it.
        const engine::Vec2 v(d + kHedgehogRadius * std::cos(phase), kHedgehogRadius * std::sin(phase));
        const float l = v.length();
        float angle = heading;
        // At no distance there is no side to turn to.
        if (std::fabs(v.y) > kTinyDistance && d > kTinyDistance && l > kTinyDistance) {
            // The law of cosines gives the turn at the mount. For d = 40 and a ring of 30, the
            // point (40, 30) is l = 50 away: (1600 + 2500 - 900) / 4000 = 0.8, about 37 degrees.
            const float cosine = (d * d + l * l - kHedgehogRadius * kHedgehogRadius) / (2.0f * d * l);
            const float turn = std::acos(std::min(1.0f, std::max(-1.0f, cosine))) * kDegreesPerRadian;
            // Positive y lies to the right of the line of fire, and turning right lowers the
            // angle.
            angle += v.y < 0.0f ? turn : -turn;
        }
        const float elevation = Zarezaduv::getInstance()->getAngleFromDistances(l, _data.weaponTRVQ);
        markBullet(pool->createZarezaduv(start, Ship::getDirection(angle), _muzzleSpeed, elevation, _calibre,
                                         _shellMass, _shellType, _damage, _ship->getTeam(), _ship->getLocalID()),
                   i);
    }
}

void ComponentTurret::fireTorpedos() {
    BulletCache* pool = _scene ? _scene->bulletCache : nullptr;
    if (!pool || !_ship) {
        return;
    }
    const float heading = getWorldYaw();
    const engine::Vec2 w = getWorldPosition();
    // Half the fan goes to each side: three torpedoes run one fan step left of the heading, on it
    // and one step right.
    const float first = heading - static_cast<float>(_barrelCount - 1) * kTorpedoFanDegrees * 0.5f;
    for (int i = 0; i < _barrelCount; ++i) {
        const engine::Vec2 direction = Ship::getDirection(first + kTorpedoFanDegrees * static_cast<float>(i));
        // Each starts along its own course, so the torpedoes of a fan are already apart when they
        // enter the water.
        const engine::Vec2 start = w + direction * kTorpedoLeadOut;
        markBullet(pool->createTorpedo(engine::Vec3(start.x, start.y, kMuzzleHeight), direction, _speedLow, _rangeLow,
                                       _damage, _ship->getTeam(), _ship->getLocalID()),
                   i);
    }
}

void ComponentTurret::fireMines() {
    BulletCache* pool = _scene ? _scene->bulletCache : nullptr;
    if (!pool || !_ship) {
        return;
    }
    const engine::Vec2 out = Ship::getDirection(getWorldYaw());
    const engine::Vec2 w = getWorldPosition();
    const engine::Vec2 astern = _ship->getDirection() * kMineSpacing;
    for (int i = 0; i < _barrelCount; ++i) {
        const float distance = kMineDistance + engine::Random::simulation().nextFloat01() * kMineScatter;
        // The mines leave sideways with the mount but line up behind the ship: the third lies 60
        // units further astern than the first.
        const engine::Vec2 point = w + out * distance - astern * static_cast<float>(i);
        const engine::Vec3 position(point.x, point.y, kMuzzleHeight);
        markBullet(pool->createMine(position, _damage, _ship->getTeam(), _ship->getLocalID()), i);
        if (_scene->blastCache) {
            _scene->blastCache->blastFrom(position, kMineSplashBlast, nullptr);
        }
    }
}

// Makes the local copy of a shot the server reports, with position and angles from the server and
// the other values from this mount. It touches neither reload nor effects. Null means no cache, a
// refused bullet or none made, so callers must check.
Bullet* ComponentTurret::createServerBullet(int bulletID, const engine::Vec3& position, float yaw, float pitch,
                                            int index) {
    BulletCache* pool = _scene ? _scene->bulletCache : nullptr;
    if (!pool || !_ship) {
        return nullptr;
    }
    const engine::Vec2 direction = Ship::getDirection(yaw);
    const int team = _ship->getTeam();
    const int shooter = _ship->getLocalID();
    // The kind must match the create call chosen below, as the limit is counted by kind.
    const int kind = !_isLauncher                        ? Bullet::BULLET_ZAREZADUV
                     : _weaponClass == WEAPON_CLASS_MINE ? Bullet::BULLET_MINE
                                                         : Bullet::BULLET_TORPEDO;
    // The server's shots count against its limit like its other bullets.
    if (!pool->acceptServerBullet(kind)) {
        return nullptr;
    }
    Bullet* bullet = nullptr;
    if (kind == Bullet::BULLET_MINE) {
        bullet = pool->createMine(position, _damage, team, shooter);
    } else if (kind == Bullet::BULLET_TORPEDO) {
        bullet = pool->createTorpedo(position, direction, _speedLow, _rangeLow, _damage, team, shooter);
    } else {
        bullet = pool->createZarezaduv(position, direction, _muzzleSpeed, pitch, _calibre, _shellMass, _shellType,
                                       _damage, team, shooter);
    }
    if (bullet) {
        // Ties the bullet to the server's id.
        pool->setServerBullet(bullet, bulletID);
        markBullet(bullet, index);
    }
    return bullet;
}

// ---- Effects

engine::Vec2 ComponentTurret::toIsometry(const engine::Vec3& point) const {
    const GameCamera* camera = _scene ? _scene->camera : nullptr;
    // Without a camera the world's x and y serve as screen coordinates.
    return camera ? camera->worldToIsometry(point) : engine::Vec2(point.x, point.y);
}

void ComponentTurret::playFireSound() {
    // Classes without a sound, such as land weapons, leave the name empty in calculateWeaponClass.
    if (!_fireSound.empty()) {
        AudioManager::getInstance()->playSound3D(_fireSound, getWorldPosition());
    }
}

void ComponentTurret::makeFireEffect() {
    const engine::Vec3 d = getDirection3D();
    const engine::Vec2 w = getWorldPosition();
    const engine::Vec3 muzzle(w.x + d.x * kMuzzleFlashDistance, w.y + d.y * kMuzzleFlashDistance,
                              kMuzzleHeight + d.z * kMuzzleFlashDistance);
    // Half the rise is added to the screen's vertical, so a raised barrel flashes upwards: firing
    // along x at 30 degrees gives atan2(0.25, 0.87), about 16 degrees.
    createFireEffect(toIsometry(muzzle), std::atan2(d.y + d.z * 0.5f, d.x) * kDegreesPerRadian);
    playFireSound();
}

void ComponentTurret::createFireEffect(const engine::Vec2& point, float angle) {
    if (!_scene) {
        return;
    }
    // A short, small and bright burst.
    engine::ParticleSystem* burst = engine::ParticleSystem::createWithTotalParticles(12);
    if (!burst) {
        return;
    }
    // Made once: a shot builds no name of its own.
    static const std::string kFireTexture = "particles/fire.png";
    burst->setTextureFile(kFireTexture);
    burst->setBlendAdditive(true);
    burst->setAngle(angle);
    burst->setAngleVar(10.0f);
    burst->setDuration(0.1f);
    burst->setLife(0.15f);
    burst->setSpeed(60.0f);
    burst->setStartSize(12.0f);
    burst->setEndSize(4.0f);
    // At 120 a second for 0.1 seconds the burst emits the 12 particles it was created with.
    burst->setEmissionRate(120.0f);
    burst->setStartColor(engine::Color4F(0.76f, 0.25f, 0.12f, 1.0f));
    burst->setEndColor(engine::Color4F(0.76f, 0.25f, 0.12f, 0.0f));
    // No pointer to the burst is kept, so it has to remove itself.
    burst->setAutoRemoveOnFinish(true);
    burst->setPosition(point);
    _scene->addToWorld2d(burst, kZFireEffect);
}

void ComponentTurret::makeLauncherEffect() {
    if (_scene && _scene->blastCache) {
        const engine::Vec2 w = getWorldPosition();
        // The wake lies on the water, so its point is projected at height 0 rather than at the
        // muzzle's.
        _scene->blastCache->createWaveWake(toIsometry(engine::Vec3(w.x, w.y, 0.0f)), kWakeSize, kWakeLife);
    }
    playFireSound();
}

// ---- Geometry

engine::Vec2 ComponentTurret::rotate(const engine::Vec2& v, float degrees) {
    // Turns counter-clockwise, as yaws do: (0, 10) turned by 90 degrees becomes (-10, 0).
    const float c = std::cos(radians(degrees));
    const float s = std::sin(radians(degrees));
    return engine::Vec2(v.x * c - v.y * s, v.x * s + v.y * c);
}

engine::Vec2 ComponentTurret::getWorldPosition() const {
    if (!_ship) {
        return engine::Vec2(_localPosition.x, _localPosition.y);
    }
    // The mount's place on deck turns with the ship, so this has to be asked again after every
    // move.
    return _ship->getPosition() + rotate(engine::Vec2(_localPosition.x, _localPosition.y), _ship->getAngle());
}

float ComponentTurret::getWorldYaw() const { return Ship::wrapAngle((_ship ? _ship->getAngle() : 0.0f) + _yaw); }

float ComponentTurret::getTargetWorldYaw() const {
    return Ship::wrapAngle((_ship ? _ship->getAngle() : 0.0f) + _targetYaw);
}

engine::Vec2 ComponentTurret::getWorldDirection() const { return Ship::getDirection(getWorldYaw()); }

engine::Vec3 ComponentTurret::getDirection3D() const {
    const float w = radians(getWorldYaw());
    const float e = radians(_elevation);
    // A unit vector: yaw 0 looks along y, and elevation moves length from the level part into z.
    return engine::Vec3(-std::sin(w) * std::cos(e), std::cos(w) * std::cos(e), std::sin(e));
}

// ---- Sprites

void ComponentTurret::removeGraphics() {
    // Goes over the addresses of the members, so that the pointers themselves can be cleared. The
    // release matches the retain in reloadGraphics.
    for (engine::Sprite** sprite : {&_turretSprite, &_barrelSprite}) {
        if (*sprite) {
            (*sprite)->removeFromParent();
            (*sprite)->release();
            *sprite = nullptr;
        }
    }
    // The batches are only forgotten, since the mount takes no reference to them.
    _turretBatch = nullptr;
    _barrelBatch = nullptr;
    _turretFrame = -1;
    _barrelFrame = -1;
}

namespace {

const ShipBatchCache::FrameList* framesOf(const engine::SpriteBatchNode* batch) {
    // The cast relies on the batch carrying its frame list as user data; a batch with anything
    // else there must not come here.
    return batch ? static_cast<const ShipBatchCache::FrameList*>(batch->getUserData()) : nullptr;
}

} // namespace

void ComponentTurret::reloadGraphics() {
    // The old sprites belong to the former weapon and go first, so a weapon without pictures ends
    // up with none.
    removeGraphics();
    ShipCache* registry = _scene ? _scene->shipCache : nullptr;
    if (!registry) {
        return;
    }
    std::string folder = Zarezaduv::getInstance()->getAssetGunQVFolder(_data.weaponTRVQ);
    // The data service ends every folder with a slash, also a missing one.
    if (folder.empty() || folder == "/") {
        return;
    }
    _turretBatch = registry->getBatch(folder + "qvturret", 0);
    _barrelBatch = registry->getBatch(folder + "qvbarrel", 0);
    // Each pair holds the address of a sprite member, so writing through it fills the member
    // itself.
    for (auto [batch, sprite] :
         {std::make_pair(_turretBatch, &_turretSprite), std::make_pair(_barrelBatch, &_barrelSprite)}) {
        const ShipBatchCache::FrameList* frames = framesOf(batch);
        // Turret and barrel are handled apart: a missing atlas for one still leaves the other
        // drawn.
        if (!frames || frames->empty()) {
            continue;
        }
        *sprite = engine::Sprite::createWithSpriteFrame(frames->front());
        if (*sprite) {
            (*sprite)->retain();
            _scene->addToWorld2d(*sprite, kZSprites);
        }
    }
    // Both sprites were made from the first frame, so frame 0 is noted as the one on show.
    _turretFrame = _barrelFrame = 0;
}

void ComponentTurret::setVisible(bool visible) {
    for (engine::Sprite* sprite : {_turretSprite, _barrelSprite}) {
        if (sprite) {
            sprite->setVisible(visible);
        }
    }
}

void ComponentTurret::setGraphicsSortLevel(int level) {
    _sortLevel = level;
    for (engine::Sprite* sprite : {_turretSprite, _barrelSprite}) {
        if (sprite) {
            sprite->setLocalZOrder(level);
        }
    }
}

// Changes the picture only when the frame differs from the one on show, and notes the new number
// only after a real change.
void ComponentTurret::showFrame(engine::Sprite* sprite, engine::SpriteBatchNode* batch, int frame, int& shown) {
    const ShipBatchCache::FrameList* frames = framesOf(batch);
    if (!sprite || !frames || frame == shown) {
        return;
    }
    // An atlas with fewer frames than the headings and elevations keeps the frame it shows.
    if (frame < 0 || frame >= static_cast<int>(frames->size())) {
        return;
    }
    sprite->setSpriteFrame((*frames)[static_cast<size_t>(frame)]);
    shown = frame;
}

// Places both sprites over the ship and picks their frames from heading, yaw and elevation. It
// reads the values update has set, so it belongs after it in a frame.
void ComponentTurret::updateSprites(const engine::Vec3& shipPosition, uint8_t opacity) {
    const float heading = _ship ? _ship->getAngle() : 0.0f;
    // Rounds to the nearest 10 degrees: 47 gives 5, and 356 gives 36, which the modulo brings back
    // to 0.
    const int h10 = static_cast<int>(heading / 10.0f + 0.5f) % kHeadingFrames;
    // The place on deck turns in the same 10 degree steps as the pictures, not with the exact
    // heading.
    const engine::Vec2 s = rotate(engine::Vec2(_localPosition.x, _localPosition.y), static_cast<float>(h10) * 10.0f);
    _spritePosition = toIsometry(engine::Vec3(shipPosition.x + s.x, shipPosition.y + s.y + shipPosition.z, 0.0f));
    _spritePosition.y += static_cast<float>(_data.layerHeight) * kLayerHeightOnScreen;
    // The sum can pass a full circle: yaw 270 with heading 350 is 620, rounded to 62, which leaves
    // frame 26 for 260 degrees.
    int frame = static_cast<int>(std::floor((_yaw + heading) / 10.0f + 0.5f)) % kHeadingFrames;
    if (frame < 0) {
        frame += kHeadingFrames;
    }
    // An elevation of 35 takes step 3; from 70 degrees on the last step, 7, stays.
    const int elevationStep = std::min(static_cast<int>(_elevation / 10.0f), kBarrelElevationFrames - 1);
    for (engine::Sprite* sprite : {_turretSprite, _barrelSprite}) {
        if (sprite) {
            sprite->setPosition(_spritePosition);
            sprite->setOpacity(opacity);
        }
    }
    showFrame(_turretSprite, _turretBatch, frame, _turretFrame);
    // The barrel atlas holds the eight elevations of one heading side by side: heading frame 9 at
    // step 3 is frame 75.
    showFrame(_barrelSprite, _barrelBatch, frame * kBarrelElevationFrames + elevationStep, _barrelFrame);
}
