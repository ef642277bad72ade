// A box of supplies sinking under its parachute towards the sea, where it becomes a
// floating box. For now it is only a position with its ids: it does not sink and shows
// no sprite. Owned by the battle's registry (ShipCache); engine thread.
#pragma once

#include "battle/world/BattleObject.h"

class ParachuteBox : public BattleObject {
public:
    static ParachuteBox* create(BattleScene* scene, const engine::Vec3& position);

protected:
    explicit ParachuteBox(BattleScene* scene) : BattleObject(scene) {}
    virtual bool init(const engine::Vec3& position);
};
