// The weapons component of one ship: it builds the ship's mounts from its data, groups
// them by weapon class, keeps one aim (world angle and distance) and one target ship
// per class, fires a class on request, runs the automatic secondary guns, anti-air
// fire and target tracking, counts down and launches the air and nuclear strikes and
// applies the server's fire frames. Orders of the player's own ship go to the game
// controller, which applies them later with `fromServer` set. Owned by its ship, which
// updates it from its late update every drawn frame; engine thread.
#pragma once

#include "engine/Types.h"
#include "foundation/EWeaponClass.h"
#include "foundation/Variant.h"

#include <array>
#include <vector>

class Aircraft;
class BattleScene;
class ComponentTurret;
class Ship;

class ComponentFireControl {
public:
    // Deck layers a ship's data may describe.
    static constexpr int kDeckLayerCount = 20;
    // Full strike reload times before their random part of up to a fifth.
    static constexpr float kAirStrikeSeconds = 180.0f;
    static constexpr float kNuclearSeconds = 300.0f;
    static constexpr float kStrikeTimeSpread = 0.2f;
    // The strike bomber's serial and its aircraft type (heavy bomber).
    static constexpr int kStrikeBomberTRVQ = 6080;
    static constexpr int kHeavyBomberType = 5;
    // Bombers start six seconds of flight before the target and fly on a hundred past it.
    static constexpr float kBomberLeadSeconds = 6.0f;
    static constexpr float kBomberRunSeconds = 100.0f;
    // Anti-air shells burst no lower than this.
    static constexpr int kMinAAWHeight = 50;

    static ComponentFireControl* create(Ship* ship, const VariantMap& shipData);
    ~ComponentFireControl();

    ComponentFireControl(const ComponentFireControl&) = delete;
    ComponentFireControl& operator=(const ComponentFireControl&) = delete;

    void applyInitialState(const VariantMap& state);
    void setEnabled(bool enabled);
    bool isEnabled() const { return _enabled; }
    // The ship's "fire" entry of a server frame.
    void applyServerFrame(const VariantMap& frame);

    void setDisableAutoGuns(bool off);
    bool isAutoGunsDisabled() const { return _autoGunsDisabled; }
    void setHoldSecondaryTorpedoes(bool hold) { _holdSecondaryTorpedoes = hold; }
    bool isHoldSecondaryTorpedoes() const { return _holdSecondaryTorpedoes; }
    void setTargetShipID(int weaponClass, int id);
    int getTargetShipID(int weaponClass) const;
    bool isTargetShipChanged(int weaponClass) const;
    engine::Vec2 getTargetPoint(int weaponClass) const;
    void setTargetPoint(int weaponClass, const engine::Vec2& point, bool fromServer);
    // Angle in x, distance in y.
    engine::Vec2 targetPointToAngleAndDistance(const engine::Vec2& point) const;
    void setTarget(int weaponClass, float angle, float distance, bool fromServer);
    float getTargetAngle(int weaponClass) const;
    float getTargetDistance(int weaponClass) const;
    bool setFire(int weaponClass);
    bool isShipCanFire(int weaponClass) const;
    bool hasTurretGroup(int weaponClass) const;
    // Empty for a class outside 0 to 12.
    const std::vector<ComponentTurret*>& getTurretGroup(int weaponClass) const;
    // The mount of that index, or null.
    ComponentTurret* getTurret(int index) const;
    // Fits one more mount (owned from now on) and regroups the mounts by class.
    void addTurret(ComponentTurret* turret);
    const std::vector<ComponentTurret*>& getTurrets() const { return _turrets; }
    int getWeaponGroupCount() const { return _weaponGroupCount; }
    float getReadyReloadPercentToFire(int weaponClass) const;
    float getMuzzleSpeed(int weaponClass) const;
    float getMaximumRange(int weaponClass) const;
    bool isCanFireToTarget(int weaponClass) const;

    bool isAirStrikeAvailable() const;
    bool isNuclearAvailable() const;
    float getAirStrikePercent() const;
    float getNuclearPercent() const;
    float getAirStrikeTimer() const { return _airStrikeTimer; }
    float getNuclearTimer() const { return _nuclearTimer; }
    float getAirStrikeTotal() const { return _airStrikeTotal; }
    float getNuclearTotal() const { return _nuclearTotal; }
    void setAirStrike(const engine::Vec2& point);
    void setNuclear(const engine::Vec2& point);
    Aircraft* createAirStrikeBomber(int trvq, const engine::Vec2& direction, const engine::Vec2& target,
                                    const engine::Vec2& offset, int team, int serverID);

    void setAAWHeight(int height);
    int getAAWHeight() const { return _aawHeight; }
    void setAAWMode(bool on);
    bool isAAWMode() const { return _aawMode; }

    void update(float dt);

private:
    ComponentFireControl(Ship* ship, const VariantMap& shipData);

    void createTurrets(const VariantMap& shipData);
    void updateTurretsGroup();
    void updateLogic(float dt);
    void updateTurrets(float dt);
    int getGraphicsSortLevel(const ComponentTurret& turret, int n, bool facingUp) const;
    void updateAutoGuns();
    void updateAAWMode();
    void updateAllTargetShips();
    void updateTargetShipForPrimaryGun();
    void updateTargetShipForSecondaryTorpedoes();
    // Fires every mount of the group that can fire at its target, skipping the mounts
    // in anti-air mode unless `antiAir`.
    void fireReadyMounts(int weaponClass, bool antiAir);
    // The unit vector from the ship to the point; the ship's heading at its own position.
    engine::Vec2 getStrikeDirection(const engine::Vec2& point) const;
    void applyServerShots(const VariantVector& shots);
    void applyServerCommand(const VariantMap& command);
    bool isPlayerShipWithController() const;

    Ship* _ship;
    BattleScene* _scene;
    std::array<float, kWeaponClassCount> _targetAngle{};
    std::array<float, kWeaponClassCount> _targetDistance{};
    std::vector<ComponentTurret*> _turrets;
    std::array<std::vector<ComponentTurret*>, kWeaponClassCount> _turretGroups;
    bool _autoGunsDisabled = false;
    bool _holdSecondaryTorpedoes = false;
    std::array<int, kWeaponClassCount> _targetShipID{};
    std::array<bool, kWeaponClassCount> _targetShipChanged{};
    int _weaponGroupCount = 0;
    std::array<bool, kWeaponClassCount> _aimedAtPoint{};
    int _aawHeight = 0;
    bool _aawMode = false;
    float _airStrikeTimer = 0.0f;
    float _nuclearTimer = 0.0f;
    float _airStrikeTotal = 0.0f;
    float _nuclearTotal = 0.0f;

    bool _enabled = true;
};
