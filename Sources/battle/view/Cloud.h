// One drifting cloud of the battle: a cloud sprite in the sky and its dark shadow
// on the sea. The shadow drifts through the world, wrapping around a rectangle a
// little larger than the map; the cloud floats above it at its own height, so it
// shifts against the view as the camera moves. Rain darkens it, a dull sun pales
// its shadow. Owned by the `CloudSystem`; engine thread.
#pragma once

#include "engine/Types.h"

class BattleScene;

namespace engine {
class Sprite;
class SpriteFrame;
} // namespace engine

class Cloud {
public:
    static constexpr int kShadowOpacity = 80;

    // Draws from the presentation stream.
    Cloud(BattleScene* scene, int index, const engine::Vec2& position, const engine::Size& areaSize,
          engine::SpriteFrame* frame);
    ~Cloud();

    Cloud(const Cloud&) = delete;
    Cloud& operator=(const Cloud&) = delete;

    // Degrees; the cloud drifts within 20 degrees of it at its own speed.
    void setDirection(float angle);
    void update(float dt);
    void setShadowFactor(float factor);
    void setRainFactor(float factor);

    int getIndex() const { return index; }
    const engine::Vec2& getPosition() const { return position; }
    const engine::Vec2& getCloudPosition() const { return cloudPosition; }
    const engine::Vec2& getAreaMin() const { return areaMin; }
    const engine::Vec2& getAreaMax() const { return areaMax; }
    float getHeight() const { return parallax.x; }
    float getDirectionAngle() const { return directionAngle; }
    const engine::Vec2& getVelocityDir() const { return velocityDir; }
    float getSpeed() const { return speed; }
    int getBrightness() const { return brightness; }
    engine::Sprite* getCloudSprite() const { return cloudSprite; }
    engine::Sprite* getShadowSprite() const { return shadowSprite; }

private:
    void updateCloudPosition(const engine::Vec2& view);
    static float wrap(float value, float min, float max);

    BattleScene* scene;
    int index;
    engine::Vec2 areaMin;
    engine::Vec2 areaMax;
    engine::Vec2 position;
    engine::Vec2 offset;
    engine::Vec2 parallax;
    engine::Vec2 cloudPosition;
    float directionAngle = 0.0f;
    engine::Vec2 velocityDir;
    float speed = 0.0f;
    int shadowOpacity = kShadowOpacity;
    int brightness = 255;
    engine::Sprite* cloudSprite = nullptr;
    engine::Sprite* shadowSprite = nullptr;
};
