/*
 * Creates the cloud and shadow sprites, places them through the scene's camera and runs the
 * cloud's life on a clock that update advances. Growing and fading are actions on the sprites,
 * whereas hiding ships and finishing follow from the elapsed time, so they work without any
 * picture. The object keeps its own reference on both sprites, beside the one the scene takes,
 * until it is destroyed.
 */
#include "battle/view/SmokeCloud.h"

#include "battle/scene/BattleScene.h"
#include "battle/view/GameCamera.h"
#include "battle/world/Ship.h"
#include "engine/ActionInterval.h"
#include "engine/Sprite.h"
#include "engine/SpriteFrameCache.h"

namespace {

// The cloud grows from half to twice its frame over its first second and fades in
// over the first half of it.
constexpr float kStartScale = 0.5f;
constexpr float kGrownScale = 2.0f;
constexpr float kGrowSeconds = 1.0f;
constexpr float kFadeInSeconds = 0.5f;
constexpr uint8_t kShadowOpacity = 150;
// The shadow falls to the lower right of the cloud, below the ships.
const engine::Vec2 kShadowOffset(30.0f, -10.0f);
constexpr int kZCloud = 100;
constexpr int kZShadow = 2;

void startGrowing(engine::Sprite* sprite) {
    sprite->runAction(engine::ScaleTo::create(kGrowSeconds, kGrownScale));
    sprite->runAction(engine::FadeIn::create(kFadeInSeconds));
}

void removeSprite(engine::Sprite* sprite) {
    if (sprite) {
        // The sprite leaves its parent while our reference still keeps it alive; releasing first
        // could leave a dead pointer.
        sprite->removeFromParent();
        sprite->release();
    }
}

} // namespace

// Shared by all clouds and only counted up, so deleting a cloud does not free its id for the next.
int SmokeCloud::nextID = 0;

SmokeCloud::SmokeCloud(BattleScene* owner, const engine::Vec2& worldPoint, int radiusUnits, int lifetimeSeconds)
    : scene(owner), lifetime(static_cast<float>(lifetimeSeconds)), radius(static_cast<float>(radiusUnits)),
      id(nextID++) {
    cloudSprite = createCloudSprite();
    shadowSprite = createCloudSprite();
    for (engine::Sprite* sprite : {cloudSprite, shadowSprite}) {
        if (sprite) {
            // Without a scene nothing else would hold the sprite, so the cloud takes its own
            // reference at once.
            sprite->retain();
            sprite->setScale(kStartScale);
            sprite->setOpacity(0);
        }
    }
    if (shadowSprite) {
        shadowSprite->setColor(engine::Color3B(0, 0, 0));
        shadowSprite->setOpacity(kShadowOpacity);
    }
    for (engine::Sprite* sprite : {cloudSprite, shadowSprite}) {
        if (sprite) {
            startGrowing(sprite);
        }
    }
    setWorldPosition(worldPoint);
    if (scene) {
        if (cloudSprite) {
            scene->addToWorld2d(cloudSprite, kZCloud);
        }
        if (shadowSprite) {
            scene->addToWorld2d(shadowSprite, kZShadow);
        }
    }
}

SmokeCloud::~SmokeCloud() {
    removeSprite(cloudSprite);
    removeSprite(shadowSprite);
}

engine::Sprite* SmokeCloud::createCloudSprite() {
    engine::SpriteFrameCache* frames = engine::SpriteFrameCache::getInstance();
    // The atlas is loaded only when the frame is not cached, so later clouds normally skip the
    // file.
    if (!frames->getSpriteFrameByName(kCloudFrame)) {
        frames->addSpriteFramesWithFile(kCloudAtlas);
    }
    if (frames->getSpriteFrameByName(kCloudFrame)) {
        return engine::Sprite::createWithSpriteFrameName(kCloudFrame);
    }
    // Without its atlas the cloud still hides ships; it is only not drawn.
    return engine::Sprite::create();
}

void SmokeCloud::setWorldPosition(const engine::Vec2& point) {
    // Stored before the early return, because isShipIn measures in world units and needs the point
    // even without a camera.
    worldPosition = point;
    if (!scene || !scene->camera) {
        return;
    }
    const engine::Vec2 isometric = scene->camera->worldToIsometry(point);
    if (cloudSprite) {
        cloudSprite->setPosition(isometric);
    }
    if (shadowSprite) {
        // The offset is added after the projection, so the shadow lies equally far from the cloud
        // anywhere on the map.
        shadowSprite->setPosition(isometric + kShadowOffset);
    }
}

void SmokeCloud::update(float dt) {
    elapsed += dt;
    // With a lifetime of 10 the fade starts at the first update past 8 seconds; at 8.1 it gets the
    // remaining 1.9 seconds and so ends with the cloud. The flag keeps it from starting again.
    if (lifetime - elapsed <= kFadeSeconds && !fading) {
        fading = true;
        startFadeOut(lifetime - elapsed);
    }
    if (lifetime > 0.0f && elapsed >= lifetime) {
        if (cloudSprite) {
            cloudSprite->setVisible(false);
        }
        finished = true;
    }
}

void SmokeCloud::startFadeOut(float seconds) {
    // One long frame can step past the end: a lifetime of 1 at 1.5 seconds elapsed gives -0.5,
    // which becomes an instant fade.
    const float duration = seconds > 0.0f ? seconds : 0.0f;
    for (engine::Sprite* sprite : {cloudSprite, shadowSprite}) {
        if (sprite) {
            sprite->runAction(engine::FadeOut::create(duration));
        }
    }
}

bool SmokeCloud::isShipIn(const Ship* ship) const {
    if (fading || !ship) {
        return false;
    }
    // Squares are compared to spare the root. With radius 100, a ship 60 and 80 units away along
    // the axes gives 10000 on both sides and counts as outside.
    return (ship->getPosition() - worldPosition).lengthSquared() < radius * radius;
}
