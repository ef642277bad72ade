#include "battle/world/ParachuteBox.h"

#include <new>

ParachuteBox* ParachuteBox::create(BattleScene* scene, const engine::Vec3& position) {
    auto* box = new (std::nothrow) ParachuteBox(scene);
    if (box && !box->init(position)) {
        delete box;
        return nullptr;
    }
    return box;
}

bool ParachuteBox::init(const engine::Vec3& position) {
    setWorldPosition(position);
    return true;
}
