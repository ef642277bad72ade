#include "engine/ProgressTimer.h"

#include "engine/Sprite.h"

#include <algorithm>
#include <new>

namespace engine {

ProgressTimer* ProgressTimer::create(Sprite* sprite) {
    if (!sprite) {
        return nullptr;
    }
    auto* timer = new (std::nothrow) ProgressTimer();
    if (!timer || !timer->init()) {
        delete timer;
        return nullptr;
    }
    timer->setAnchorPoint(Vec2(0.5f, 0.5f));
    timer->setSprite(sprite);
    timer->autorelease();
    return timer;
}

ProgressTimer::~ProgressTimer() {
    if (_sprite) {
        _sprite->release();
    }
}

std::string ProgressTimer::getDescription() const { return "ProgressTimer"; }

void ProgressTimer::setSprite(Sprite* sprite) {
    if (sprite == _sprite) {
        return;
    }
    if (sprite) {
        sprite->retain();
    }
    if (_sprite) {
        _sprite->release();
    }
    _sprite = sprite;
    setContentSize(sprite ? sprite->getContentSize() : Size());
}

void ProgressTimer::setPercentage(float percentage) { _percentage = std::clamp(percentage, 0.0f, 100.0f); }

} // namespace engine
