/*
 * Draws a share of one sprite: draw() takes the sprite's quad, adds either a sweep or a clip
 * rectangle worked out from the percentage, and queues it with the renderer. The timer holds a
 * reference to its sprite, and its own colour, opacity and size replace the sprite's in the quad.
 */
#include "engine/ProgressTimer.h"

#include "engine/Renderer.h"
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
    // The new sprite is retained before the old one is released, in case the old one held the last
    // reference to it.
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

void ProgressTimer::draw(Renderer* renderer, const AffineTransform& transform, uint32_t) {
    if (!renderer || !renderer->isDrawingScene() || !_sprite || !_sprite->getTexture()) {
        return;
    }
    SpriteQuad quad = _sprite->makeQuad(transform);
    const Size size = getContentSize();
    quad.contentSize = size;
    quad.color = getDisplayedColor();
    quad.opacity = getDisplayedOpacity();
    const float fraction = _percentage / 100.0f;
    if (_type == Type::RADIAL) {
        quad.sweep = fraction;
        quad.sweepCentre = Vec2(_midpoint.x * size.width, _midpoint.y * size.height);
        quad.sweepReversed = _reverseDirection;
    } else {
        // Along each axis the shown share grows from the midpoint by the change rate.
        const float shareX = _barChangeRate.x * fraction + (1.0f - _barChangeRate.x);
        // A rate of 0 gives a share of 1 at any percentage, so that axis stays full.
        const float shareY = _barChangeRate.y * fraction + (1.0f - _barChangeRate.y);
        // At 25 percent, rate 1 and midpoint 0.5 the share is 0.25 and the bar runs from 0.375 to
        // 0.625.
        const float minX = _midpoint.x * (1.0f - shareX);
        const float minY = _midpoint.y * (1.0f - shareY);
        quad.clip = Rect(minX * size.width, minY * size.height, shareX * size.width, shareY * size.height);
        // An empty bar queues nothing.
        if (quad.clip.size.width <= 0.0f || quad.clip.size.height <= 0.0f) {
            return;
        }
    }
    renderer->addQuad(quad);
}

} // namespace engine
