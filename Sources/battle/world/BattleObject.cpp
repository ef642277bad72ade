#include "battle/world/BattleObject.h"

#include "foundation/Helper.h"

void BattleObject::applyServerFrame(const VariantMap& frame) {
    if (Helper::getMapBool(frame, "delete")) {
        _removed = true;
    }
}
