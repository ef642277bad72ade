#include "battle/view/WaterSprite.h"

#include <new>

WaterSprite* WaterSprite::create(const engine::Size& size, int mode, int colour) {
    auto* water = new (std::nothrow) WaterSprite();
    if (water && water->init(size, mode, colour)) {
        water->autorelease();
        return water;
    }
    delete water;
    return nullptr;
}

bool WaterSprite::init(const engine::Size& size, int mode, int colour) {
    if (!Node::init()) {
        return false;
    }
    setContentSize(size);
    _mode = mode;
    _colour = colour;
    return true;
}

std::string WaterSprite::getDescription() const { return "WaterSprite"; }
