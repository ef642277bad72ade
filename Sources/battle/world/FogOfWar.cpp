#include "battle/world/FogOfWar.h"

#include <new>

FogOfWar* FogOfWar::create(BattleScene* scene) {
    auto* fog = new (std::nothrow) FogOfWar();
    if (fog && fog->init(scene)) {
        fog->autorelease();
        return fog;
    }
    delete fog;
    return nullptr;
}

bool FogOfWar::init(BattleScene* scene) {
    if (!engine::Node::init()) {
        return false;
    }
    _scene = scene;
    return true;
}
