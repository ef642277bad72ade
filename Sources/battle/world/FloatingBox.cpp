#include "battle/world/FloatingBox.h"

#include <new>

FloatingBox* FloatingBox::create(BattleScene* scene, const engine::Vec3& position) {
    auto* box = new (std::nothrow) FloatingBox(scene);
    if (box && !box->init(position)) {
        delete box;
        return nullptr;
    }
    return box;
}

bool FloatingBox::init(const engine::Vec3& position) {
    setWorldPosition(position);
    return true;
}
