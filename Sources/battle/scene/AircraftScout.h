// One plane kind, a scout: it circles the ship it is sent to so that its side sees
// it, lifts floating boxes out of the sea and brings them to its carrier, and can
// drop one small charge. Owned by the battle's registry (ShipCache); engine thread.
#pragma once

#include "battle/scene/Aircraft.h"

class AircraftScout : public Aircraft {
public:
    // The scout takes a box it is over once it is this close (horizontally).
    static constexpr float kPickupDistance = 20.0f;
    // It skims the sea at this height to lift a box.
    static constexpr float kLowHeight = 10.0f;

    AircraftScout(BattleScene* scene, int trvq) : Aircraft(scene, trvq) {}

    int getType() const override;
    void initAditional(VariantMap& row) override;
    void useCommandWeapon() override;
    void setStateMoveTo(const engine::Vec2& point, bool force) override;
    void setStateTargetBox(int boxID) override;
    void applyServerFrame(const VariantMap& frame) override;
    void updateSpecial(float dt) override;
    void updateDown() override;
    // The release sound alone, as a server-driven scout plays it.
    void useCommandWeaponOffline();

    int getTargetBoxID() const { return _targetBoxID; }
    bool hasBox() const { return _hasBox; }

private:
    // Whether it gave a move order.
    bool updateSpotting();
    void updateBoxRun();

    float _torpedoHEDamage = 0.0f;
    int _torpedoCalibre = 0;
    int _torpedoShellMass = 0;
    int _targetBoxID = 0;
    bool _hasBox = false;
};
