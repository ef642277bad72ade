// The weapons component of one ship: its mounts grouped by weapon class, the aim
// and target of each class and the automatic fire. For now it only keeps the ship's
// parameter map it was built with, the last start state and frame entry the server
// gave it and whether it is enabled: no mounts are built and nothing fires. The aim,
// the anti-air mode and burst height are only stored per class (no mount is aimed,
// and an order of the player's own ship is not passed to the game controller); the
// mounts are the ones added by hand. Owned by its ship; engine thread.
#pragma once

#include "engine/Types.h"
#include "foundation/EWeaponClass.h"
#include "foundation/Variant.h"

#include <array>
#include <memory>
#include <vector>

class ComponentTurret;
class Ship;

class ComponentFireControl {
public:
    // One aim per weapon class, indexed by EWeaponClass 0 to 12.
    static constexpr int kWeaponClasses = 13;

    static ComponentFireControl* create(Ship* ship, const VariantMap& shipData);
    ~ComponentFireControl();
    ComponentFireControl(const ComponentFireControl&) = delete;
    ComponentFireControl& operator=(const ComponentFireControl&) = delete;

    // `fromServer` is true when the order must not go back through the controller.
    void setTarget(EWeaponClass weaponClass, float angle, float distance, bool fromServer);
    float getTargetAngle(EWeaponClass weaponClass) const;
    float getTargetDistance(EWeaponClass weaponClass) const;
    void setAAWMode(bool on) { _aawMode = on; }
    bool isAAWMode() const { return _aawMode; }
    void setAAWHeight(float height) { _aawHeight = height; }
    float getAAWHeight() const { return _aawHeight; }
    // The mount with that index, or null.
    ComponentTurret* getTurret(int index) const;
    // Takes the mount over; its index is its place in the list.
    void addTurret(ComponentTurret* turret);

    // ---- Orders of the computer's ships (bodies in PendingFireControl.cpp).
    bool hasTurretGroup(EWeaponClass weaponClass) const;
    std::vector<ComponentTurret*> getTurretGroup(EWeaponClass weaponClass) const;
    // The largest reload fraction of the class's mounts, -1 without mounts.
    float getReadyReloadPercentToFire(EWeaponClass weaponClass) const;
    float getMuzzleSpeed(EWeaponClass weaponClass) const;
    float getMaximumRange(EWeaponClass weaponClass) const;
    void setTargetShipID(EWeaponClass weaponClass, int id);
    int getTargetShipID(EWeaponClass weaponClass) const;
    void setTargetPoint(EWeaponClass weaponClass, const engine::Vec2& point, bool fromServer);
    bool isHoldSecondaryTorpedoes() const { return _holdSecondaryTorpedoes; }
    void setHoldSecondaryTorpedoes(bool hold) { _holdSecondaryTorpedoes = hold; }

    void applyInitialState(const VariantMap& state) { _initialState = state; }
    void setEnabled(bool enabled) { _enabled = enabled; }
    bool isEnabled() const { return _enabled; }
    const VariantMap& getInitialState() const { return _initialState; }
    // The ship's "fire" entry of a server frame.
    void applyServerFrame(const VariantMap& frame) { _lastFrame = frame; }
    const VariantMap& getLastFrame() const { return _lastFrame; }

private:
    ComponentFireControl(Ship* ship, const VariantMap& shipData);

    Ship* _ship;
    VariantMap _shipData;
    VariantMap _initialState;
    VariantMap _lastFrame;
    bool _enabled = true;
    std::array<float, kWeaponClasses> _targetAngles{};
    std::array<float, kWeaponClasses> _targetDistances{};
    bool _aawMode = false;
    float _aawHeight = 0.0f;
    std::vector<std::unique_ptr<ComponentTurret>> _turrets;
    std::array<int, kWeaponClasses> _targetShipIDs{-1, -1, -1, -1, -1, -1, -1, -1, -1, -1, -1, -1, -1};
    bool _holdSecondaryTorpedoes = false;
};
