// One weapon mount of a ship: a gun turret (shells, anti-air shells or a hedgehog
// pattern) or a launcher (torpedoes or mines). It loads its weapon's data, turns
// towards its aim within its traverse limits, reloads, decides whether it may fire,
// creates the projectiles with their spread and aiming error, plays its muzzle effect
// and sound and keeps its turret and barrel sprites over the hull. Created and owned
// by the ship's fire control; engine thread.
#pragma once

#include "battle/world/TurretData.h"
#include "engine/Types.h"
#include "foundation/EWeaponClass.h"
#include "foundation/Variant.h"

#include <array>
#include <string>

namespace engine {
class Sprite;
class SpriteBatchNode;
} // namespace engine

class BattleScene;
class Bullet;
class Ship;
struct SZarezaduvAAWGunData;
struct SZarezaduvGunData;

class ComponentTurret {
public:
    // New mounts start with these until the weapon's data say otherwise.
    static constexpr float kDefaultRotationSpeed = 60.0f;
    static constexpr float kDefaultMaxElevation = 30.0f;
    // Anti-air guns start with their shells fused at this height.
    static constexpr int kDefaultAAWHeight = 300;
    // Secondary guns wait this much longer than their reload time between shots.
    static constexpr float kSecondaryGunExtraReload = 1.0f;
    // A turn of at most the speed times this is taken at once when aiming.
    static constexpr float kSnapSeconds = 0.1f;
    // The hedgehog's projectiles land on a circle of this radius around the aim point.
    static constexpr float kHedgehogRadius = 50.0f;
    // Torpedoes of one salvo leave this many degrees apart.
    static constexpr float kTorpedoFanDegrees = 5.0f;

    ComponentTurret(Ship* ship, const TurretData& data);
    ~ComponentTurret();

    ComponentTurret(const ComponentTurret&) = delete;
    ComponentTurret& operator=(const ComponentTurret&) = delete;

    void applyInitialState(const VariantMap& turretState);
    void setVisible(bool visible);
    void setGraphicsSortLevel(int level);
    void setTarget(float angle, float distance);
    void setTargetDistance(float distance);
    void setAAWHeight(int height);
    void setAAWMode(bool on);
    float getMaximumRange() const;

    void update(float dt);
    // A fire request; false when refused at once.
    bool setFire();
    void makeFireDirectly();
    // Shows a shot the server reported, without projectiles.
    void makeFireFake();
    Bullet* createServerBullet(int bulletID, const engine::Vec3& position, float yaw, float pitch, int index);

    bool isReloaded() const { return getReloadPercent() >= 1.0f; }
    float getReloadPercent() const;
    bool isAimed() const { return _enabled && _onTarget && _inArc; }
    bool isCanFireToTarget() const { return _enabled && _ready && _onTarget && _inRange && _inArc; }

    // A vector of the ship's frame turned counter-clockwise by a heading in degrees.
    static engine::Vec2 rotate(const engine::Vec2& v, float degrees);
    engine::Vec2 getWorldPosition() const;
    float getWorldYaw() const;
    float getTargetWorldYaw() const;
    engine::Vec2 getWorldDirection() const;
    engine::Vec3 getDirection3D() const;
    void updateSprites(const engine::Vec3& shipPosition, uint8_t opacity);
    engine::Vec2 getSpritePosition() const { return _spritePosition; }

    // The aiming error at an aim distance: the ship's accuracy between the two curves
    // of its class's data.
    float getMistakeFromDistance(float distance) const;

    // ---- Arcs, in the mount's own degrees [0, 360).
    bool isInAngleLimits(float yaw, float a, float b) const;
    float clampAngleLimits(float yaw, float a, float b) const;
    bool isCanSetTargetInNextFrameRotation(float seconds) const;

    const TurretData& getData() const { return _data; }
    int getIndex() const { return _data.index; }
    int getWeaponTRVQ() const { return _data.weaponTRVQ; }
    EWeaponClass getWeaponClass() const { return _weaponClass; }
    bool isLauncher() const { return _isLauncher; }
    bool isEnabled() const { return _enabled; }
    void setEnabled(bool enabled) { _enabled = enabled; }
    bool isReady() const { return _ready; }
    bool isOnTarget() const { return _onTarget; }
    bool isInArc() const { return _inArc; }
    bool isInRange() const { return _inRange; }
    bool isFirePending() const { return _firePending; }
    bool isAAWCapable() const { return _aawCapable; }
    bool isAAWMode() const { return _aawMode; }
    int getAAWHeight() const { return _aawHeight; }
    float getYaw() const { return _yaw; }
    // Puts the mount at a yaw at once (the server's start state and tests).
    void setYaw(float yaw);
    float getTargetYaw() const { return _targetYaw; }
    float getElevation() const { return _elevation; }
    float getMaxElevation() const { return _maxElevation; }
    float getReloadTime() const { return _reloadTime; }
    float getRotationSpeed() const { return _rotationSpeed; }
    int getBarrelCount() const { return _barrelCount; }
    float getMuzzleSpeed() const { return _muzzleSpeed; }
    float getDamage() const { return _damage; }
    float getRange() const { return _range; }
    float getTargetDistance() const { return _targetDistance; }
    const engine::Vec3& getLocalPosition() const { return _localPosition; }
    const std::string& getFireSound() const { return _fireSound; }
    engine::Sprite* getTurretSprite() const { return _turretSprite; }
    engine::Sprite* getBarrelSprite() const { return _barrelSprite; }
    int getGraphicsSortLevel() const { return _sortLevel; }

private:
    void loadWeaponData();
    void loadZarezaduvData();
    void loadLauncherData();
    void loadAccuracyData();
    void calculateWeaponClass();
    EWeaponClass calculateWeaponClassCarrier() const;
    EWeaponClass calculateWeaponClassSubmarine() const;
    EWeaponClass calculateWeaponClassBattleship() const;
    std::string getWeaponGunFireSound() const;
    void setDefaultTurretDirection();
    void setTargetAngle(float worldAngle);
    void updateAngleLimits();
    void updateRotation(float dt);

    void fireZarezaduv();
    void fireZarezaduvAAW();
    void fireShells(bool antiAir);
    void fireZarezaduvCircle();
    void fireTorpedos();
    void fireMines();
    // The three marks every projectile of a shot carries.
    void markBullet(Bullet* bullet, int number) const;
    void makeFireEffect();
    void createFireEffect(const engine::Vec2& point, float angle);
    void makeLauncherEffect();
    void playFireSound();
    engine::Vec2 toIsometry(const engine::Vec3& point) const;

    void reloadGraphics();
    void removeGraphics();
    void showFrame(engine::Sprite* sprite, engine::SpriteBatchNode* batch, int frame, int& shown);

    Ship* _ship;
    BattleScene* _scene;
    TurretData _data;
    std::array<float, 12> _accuracy{};
    const SZarezaduvAAWGunData* _aawGunData = nullptr;
    const SZarezaduvGunData* _gunData = nullptr;
    bool _enabled = true;
    bool _isLauncher = false;
    EWeaponClass _weaponClass = WEAPON_CLASS_NONE;
    float _clock = 0.0f;
    float _lastShotTime = 0.0f;
    engine::Vec3 _localPosition;
    float _yaw = 0.0f;
    float _targetYaw = 0.0f;
    float _elevation = 0.0f;
    float _maxElevation = kDefaultMaxElevation;
    float _reloadTime = 0.0f;
    bool _ready = false;
    float _rotationSpeed = kDefaultRotationSpeed;
    int _barrelCount = 0;
    bool _inArc = false;
    bool _onTarget = false;
    bool _inRange = false;
    bool _firePending = false;
    float _muzzleSpeed = 0.0f;
    float _damage = 0.0f;
    int _shellMass = 0;
    int _calibre = 0;
    int _shellType = 0;
    float _rangeLow = 0.0f;
    float _rangeHigh = 0.0f;
    float _speedHigh = 0.0f;
    float _speedLow = 0.0f;
    float _range = 0.0f;
    float _targetDistance = 0.0f;
    engine::SpriteBatchNode* _turretBatch = nullptr;
    engine::SpriteBatchNode* _barrelBatch = nullptr;
    engine::Sprite* _turretSprite = nullptr;
    engine::Sprite* _barrelSprite = nullptr;
    std::string _fireSound;
    bool _aawCapable = false;
    bool _aawMode = false;
    int _hitRadius = 0;
    int _aaDamage = 0;
    int _aawHeight = 0;

    int _sortLevel = 0;
    int _turretFrame = -1;
    int _barrelFrame = -1;
    engine::Vec2 _spritePosition;
};
