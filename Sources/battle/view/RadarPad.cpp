#include "battle/view/RadarPad.h"

#include <new>

RadarPad* RadarPad::create(BattleScene* scene) {
    auto* pad = new (std::nothrow) RadarPad();
    if (pad && pad->init()) {
        pad->scene = scene;
        pad->setContentSize(engine::Size(kSize, kSize));
        pad->setAnchorPoint(engine::Vec2(0.5f, 0.5f));
        pad->autorelease();
        return pad;
    }
    delete pad;
    return nullptr;
}
