// A box of supplies floating on the sea, collected by the first ship that passes over
// it. For now it is only a position with its ids: no sprite, and nobody collects it.
// Owned by the battle's registry (ShipCache); engine thread.
#pragma once

#include "battle/world/BattleObject.h"

class FloatingBox : public BattleObject {
public:
    static FloatingBox* create(BattleScene* scene, const engine::Vec3& position);

protected:
    explicit FloatingBox(BattleScene* scene) : BattleObject(scene) {}
    virtual bool init(const engine::Vec3& position);
};
