// Carriers and airfields: they keep scouts searching and send bombers at what the
// scouts find, keep attacking a lost target's last position for a while, and then
// call the bombers home. Carriers sail; an airfield stays where it is. Owned by its
// ship, engine thread.
#pragma once

#include "battle/world/ShipBehavior.h"

class ComponentAircraftControl;

class ShipBehaviorCarrier : public ShipBehavior {
public:
    // The flight deck's plane kinds of a slot and the plane states the carrier reads.
    static constexpr int kSlotScout = 0;
    static constexpr int kSlotFighter = 1;
    static constexpr int kSlotTorpedoBomber = 2;
    static constexpr int kSlotDiveBomber = 3;
    static constexpr int kSlotEmpty = 6;
    static constexpr int kStateReady = 1;
    static constexpr int kStateMoving = 4;
    static constexpr int kStateCirclingShip = 5;
    static constexpr int kStateCirclingPoint = 6;
    // A lost target is still attacked at its last place this long.
    static constexpr float kTargetMemorySeconds = 20.0f;
    static constexpr int kMaxAttackPlanes = 3;

    ShipBehaviorCarrier(BattleScene* scene, Ship* ship);

    void update(float dt) override;
    float getRepulseContactThreatsDistance() override;
    float getAttractionContactDistance() override;
    float getRepulseSonarThreatsDistance() override;
    float getAttractionSonarDistance() override;

    void updateSlots();
    void createSearchSlot();
    void createAttackSlot();
    void updateSearchBehavior(int slot);
    void updateAttackBehavior(int slot);

    bool hasAttackTarget() const { return _hasAttackTarget; }
    int getAttackTargetID() const { return _attackTargetID; }
    const engine::Vec2& getAttackPosition() const { return _attackPosition; }

private:
    void sendAtTarget(int slot);

    ComponentAircraftControl* _aircraftControl;
    engine::Vec2 _attackPosition;
    float _attackSeenTime = 0.0f;
    bool _hasAttackTarget = false;
    int _attackTargetID = -1;
};
