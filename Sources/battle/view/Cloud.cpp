/*
 * Moves a shadow sprite over the map and derives the cloud sprite's place from it. The constructor
 * draws the size, height and brightness once; setDirection then gives the drift, without which the
 * speed stays 0. Each update advances and wraps the shadow position before the cloud is placed
 * from it and the camera's position. The rain and shadow factors change only the sprites' colour
 * and opacity.
 */
#include "battle/view/Cloud.h"

#include "battle/scene/BattleScene.h"
#include "battle/view/GameCamera.h"
#include "engine/Random.h"
#include "engine/Sprite.h"

#include <cmath>

namespace {

constexpr int kZShadow = 101;
constexpr int kZCloudBase = 100;
constexpr float kAreaMargin = 400.0f;
constexpr float kAreaFarMargin = 800.0f;
constexpr float kDegreesToRadians = 3.14159265358979f / 180.0f;

float draw01() { return engine::Random::presentation().nextFloat01(); }

// Takes a reference that the destructor releases. A null result is allowed, and the sprites' users
// check for it.
engine::Sprite* createRetained(engine::SpriteFrame* frame) {
    engine::Sprite* sprite = frame ? engine::Sprite::createWithSpriteFrame(frame) : nullptr;
    if (sprite) {
        sprite->retain();
    }
    return sprite;
}

} // namespace

Cloud::Cloud(BattleScene* owner, int cloudIndex, const engine::Vec2& start, const engine::Size& areaSize,
             engine::SpriteFrame* frame)
    : scene(owner), index(cloudIndex), position(start) {
    const float r1 = draw01();
    const float r2 = draw01();
    const float r3 = draw01();
    const float r4 = draw01();
    // The height h runs from 1.1 to 1.8 and the width m from 0.9 to 1.3. The vertical scale n is
    // 80% to 100% of m, so a cloud is never stretched upwards.
    const float h = 1.1f + 0.7f * r3;
    const float m = 0.9f + 0.4f * r1;
    const float n = 0.8f * m + 0.2f * m * r2;
    offset = engine::Vec2(-400.0f * h, 300.0f * h);
    parallax = engine::Vec2(h, h);
    brightness = static_cast<int>(200.0f + 55.0f * r4);
    areaMin = engine::Vec2(-(areaSize.width / 2.0f + kAreaMargin), -(areaSize.height / 2.0f + kAreaMargin));
    areaMax = engine::Vec2(areaSize.width / 2.0f + kAreaFarMargin, areaSize.height / 2.0f + kAreaFarMargin);
    cloudPosition = position;

    shadowSprite = createRetained(frame);
    if (shadowSprite) {
        shadowSprite->setColor(engine::Color3B(0, 0, 0));
        shadowSprite->setPosition(position);
        shadowSprite->setOpacity(static_cast<uint8_t>(shadowOpacity));
        shadowSprite->setScale(m * h, n * h);
        if (scene) {
            scene->addToWorld2d(shadowSprite, kZShadow);
        }
    }
    cloudSprite = createRetained(frame);
    if (cloudSprite) {
        cloudSprite->setPosition(position);
        cloudSprite->setScale(m, n);
        const auto grey = static_cast<uint8_t>(brightness);
        cloudSprite->setColor(engine::Color3B(grey, grey, grey));
        if (scene) {
            // Higher clouds are drawn over lower ones: h = 1.5 gives 96 + 100 = 196.
            scene->addToSky2d(cloudSprite, static_cast<int>(64.0f * h) + kZCloudBase);
        }
    }
}

Cloud::~Cloud() {
    for (engine::Sprite* sprite : {cloudSprite, shadowSprite}) {
        if (sprite) {
            sprite->removeFromParent();
            sprite->release();
        }
    }
}

void Cloud::setDirection(float angle) {
    // Angle 0 points along +y and 90 along -x. The speed drawn below lies between 2 and 10 units
    // per second.
    directionAngle = angle + 20.0f * (draw01() * 2.0f - 1.0f);
    const float radians = directionAngle * kDegreesToRadians;
    velocityDir = engine::Vec2(-std::sin(radians), std::cos(radians));
    speed = 2.0f + 8.0f * draw01();
}

// Shifts by one range at most, enough for small steps. On a map 2000 wide the limits are -1400 and
// 1800, so 1810 becomes -1390.
float Cloud::wrap(float value, float min, float max) {
    const float range = max - min;
    if (value < min) {
        return value + range;
    }
    return value > max ? value - range : value;
}

void Cloud::update(float dt) {
    const engine::Vec2 view = scene && scene->camera ? scene->camera->getDesiredPosition() : engine::Vec2();
    position = position + velocityDir * (speed * dt);
    position = engine::Vec2(wrap(position.x, areaMin.x, areaMax.x), wrap(position.y, areaMin.y, areaMax.y));
    if (shadowSprite) {
        shadowSprite->setPosition(position);
    }
    updateCloudPosition(view);
}

void Cloud::updateCloudPosition(const engine::Vec2& view) {
    // A higher cloud shifts further against the view.
    cloudPosition = position + (position - view) * (parallax.x - 1.0f) + offset;
    if (cloudSprite) {
        cloudSprite->setPosition(cloudPosition);
    }
}

void Cloud::setShadowFactor(float factor) {
    shadowOpacity = static_cast<int>(static_cast<float>(kShadowOpacity) * factor) % 256;
    if (shadowSprite) {
        shadowSprite->setOpacity(static_cast<uint8_t>(shadowOpacity));
    }
}

void Cloud::setRainFactor(float factor) {
    // Blends from the cloud's own brightness at factor 0 to grey 100 at factor 1: brightness 240
    // at 0.5 gives 170.
    const auto grey = static_cast<uint8_t>(100.0f + (1.0f - factor) * static_cast<float>(brightness - 100));
    if (cloudSprite) {
        cloudSprite->setColor(engine::Color3B(grey, grey, grey));
    }
}
