/*
 * Keeps the light's state in world coordinates and derives the three sprites from it. Each setter
 * stores its value and then calls UpdateRay, which projects the beam through the scene's camera
 * and turns, stretches and places the sprites; the constructor does not, so the layout comes with
 * the first setter call. A behaviour drives the sweep from Update by calling back into
 * SetRayAngle. The zone test uses the world values alone and does not depend on the projection.
 */
#include "battle/view/Projector.h"

#include "battle/scene/BattleScene.h"
#include "battle/view/GameCamera.h"
#include "engine/Sprite.h"

#include <cmath>

namespace {

constexpr const char* kLampImage = "projector/projector_point.png";
constexpr const char* kRayImage = "projector/projector_ray.png";
constexpr const char* kZoneImage = "projector/projector_zone.png";
const engine::Size kZoneSize(253.0f, 253.0f);
const engine::Size kRaySize(645.0f, 253.0f);
constexpr int kZLight = 20;
constexpr float kRadiansToDegrees = 57.29578f;
constexpr float kZoneScaleY = 0.5f;

// The image, or an empty sprite of the same role when the image is missing: the
// lit zone still answers from its set size.
engine::Sprite* createRetained(const char* image) {
    engine::Sprite* sprite = engine::Sprite::create(image);
    if (!sprite) {
        sprite = engine::Sprite::create();
    }
    if (sprite) {
        // This reference belongs to the Projector, so its raw pointer outlives removal from the
        // scene; the destructor releases it.
        sprite->retain();
        sprite->setBlendFunc(engine::BlendFunc{engine::BlendFunc::SRC_ALPHA, engine::BlendFunc::ONE});
    }
    return sprite;
}

} // namespace

Projector::Projector(BattleScene* owner) : scene(owner) {
    lampSprite = createRetained(kLampImage);
    raySprite = createRetained(kRayImage);
    zoneSprite = createRetained(kZoneImage);
    if (zoneSprite) {
        zoneSprite->setContentSize(kZoneSize);
    }
    if (raySprite && lampSprite) {
        raySprite->setContentSize(kRaySize);
        // Anchored at the middle of its left edge and set on the lamp's centre, the beam stretches
        // outward from the lamp and turns with it.
        raySprite->setAnchorPoint(engine::Vec2(0.0f, 0.5f));
        const engine::Size lamp = lampSprite->getContentSize();
        raySprite->setPosition(engine::Vec2(lamp.width / 2.0f, lamp.height / 2.0f));
        lampSprite->addChild(raySprite);
    }
    if (scene) {
        if (zoneSprite) {
            scene->addToWorld2d(zoneSprite, kZLight);
        }
        if (lampSprite) {
            scene->addToWorld2d(lampSprite, kZLight);
        }
    }
}

Projector::~Projector() {
    // The beam first: it is the lamp's child.
    for (engine::Sprite* sprite : {raySprite, lampSprite, zoneSprite}) {
        if (sprite) {
            sprite->removeFromParent();
            sprite->release();
        }
    }
    // The behaviour is shared and may outlive this light, so its back pointer must be cleared
    // here.
    SetBehaviour(nullptr);
}

// Switching off also halts the sweep, since Update tests the flag; the setters go on moving the
// hidden sprites.
void Projector::SetEnabled(bool enabled) {
    if (enabled == isEnabled) {
        return;
    }
    isEnabled = enabled;
    for (engine::Sprite* sprite : {lampSprite, raySprite, zoneSprite}) {
        if (sprite) {
            sprite->setVisible(enabled);
        }
    }
}

engine::Vec2 Projector::toIsometry(const engine::Vec2& world) const {
    return scene && scene->camera ? scene->camera->worldToIsometry(world) : world;
}

void Projector::SetPos(const engine::Vec2& worldPoint) {
    // Stored before UpdateRay, which reads it through GetZonePos.
    position = worldPoint;
    if (lampSprite) {
        lampSprite->setPosition(toIsometry(worldPoint));
    }
    UpdateRay();
}

void Projector::SetAngle(float radians) {
    angle = radians;
    UpdateRay();
}

void Projector::SetRayDistance(float distance) {
    rayDistance = distance;
    UpdateRay();
}

void Projector::SetRayAngle(float radians) {
    rayAngle = radians;
    UpdateRay();
}

engine::Vec2 Projector::GetZonePos() const {
    // Heading and sweep add up: at position (0, 0), with angle 0, rayAngle of a quarter turn and
    // distance 100, the zone lies at (0, 100).
    const float theta = angle + rayAngle;
    return position + engine::Vec2(std::cos(theta), std::sin(theta)) * rayDistance;
}

bool Projector::IsPointInZone(const engine::Vec2& worldPoint) const {
    // The content size ignores the sprite's scale, so the zone is a full circle in the world
    // although it is drawn squashed: at width 253, a point 126 away is inside and one 127 away is
    // not.
    const float halfWidth = 0.5f * (zoneSprite ? zoneSprite->getContentSize().width : kZoneSize.width);
    return (worldPoint - GetZonePos()).lengthSquared() < halfWidth * halfWidth;
}

void Projector::SetBehaviour(const std::shared_ptr<ProjectorBehaviour>& newBehaviour) {
    // Detached before the new one is attached, so giving the same behaviour again leaves it
    // attached.
    if (behaviour) {
        behaviour->SetProjector(nullptr);
    }
    behaviour = newBehaviour;
    if (behaviour) {
        behaviour->SetProjector(this);
    }
}

void Projector::Update(float dt) {
    if (isEnabled && behaviour) {
        behaviour->Update(dt);
    }
}

void Projector::UpdateRay() {
    const float theta = angle + rayAngle;
    // The beam's direction and its normal as the oblique view shows them.
    const engine::Vec2 i = toIsometry(engine::Vec2(std::cos(theta), std::sin(theta)));
    const float phi = std::atan2(i.y, i.x);
    // A unit vector was projected, so its length is the factor by which the view shortens this
    // direction. That needs a projection that keeps the origin in place.
    const float length = i.length();
    const engine::Vec2 m = toIsometry(engine::Vec2(-i.y, i.x).getNormalized());
    if (lampSprite) {
        // atan2 counts counter-clockwise in radians, the sprite clockwise in degrees, hence the
        // sign. Only the lamp is turned; the beam follows as its child.
        lampSprite->setRotation(phi * -kRadiansToDegrees);
    }
    if (raySprite) {
        // With a view factor of 0.5 and a distance of 1290, the 645 wide picture gets scale 1.
        raySprite->setScaleX(length * rayDistance / kRaySize.width);
        raySprite->setScaleY(m.length());
    }
    if (zoneSprite) {
        // The zone is not the lamp's child, so it needs its own projected position.
        zoneSprite->setPosition(toIsometry(GetZonePos()));
        zoneSprite->setScale(1.0f, kZoneScaleY);
    }
}
