// One smoke-screen cloud on the sea: a cloud sprite with a dark shadow, a radius
// within which it hides ships and a lifetime that ends in a fade-out. It grows for
// its first second, stands, fades over its last two seconds (and hides nothing
// from then on) and is then finished; the battle's registry (ShipCache) creates,
// updates, asks and deletes it. Plain class; engine thread.
#pragma once

#include "engine/Types.h"

namespace engine {
class Sprite;
}

class BattleScene;
class Ship;

class SmokeCloud {
public:
    // The frame of the cloud, and the atlas that holds it when it is not cached yet.
    static constexpr const char* kCloudFrame = "smoke_clouds_512.png";
    static constexpr const char* kCloudAtlas = "menu/ui_battle.plist";
    // A cloud stops hiding ships and fades out over its last two seconds.
    static constexpr float kFadeSeconds = 2.0f;

    SmokeCloud(BattleScene* scene, const engine::Vec2& worldPoint, int radius, int lifetime);
    ~SmokeCloud();

    SmokeCloud(const SmokeCloud&) = delete;
    SmokeCloud& operator=(const SmokeCloud&) = delete;

    void setWorldPosition(const engine::Vec2& point);
    const engine::Vec2& getWorldPosition() const { return worldPosition; }
    void update(float dt);
    // False once the cloud fades; else whether the ship lies strictly within the radius.
    bool isShipIn(const Ship* ship) const;
    bool isFinished() const { return finished; }
    bool isFading() const { return fading; }
    float getRadius() const { return radius; }
    int getID() const { return id; }
    engine::Sprite* getCloudSprite() const { return cloudSprite; }
    engine::Sprite* getShadowSprite() const { return shadowSprite; }

private:
    static engine::Sprite* createCloudSprite();
    void startFadeOut(float seconds);

    static int nextID;

    BattleScene* scene;
    bool finished = false;
    bool fading = false;
    engine::Vec2 worldPosition;
    engine::Sprite* cloudSprite = nullptr;
    engine::Sprite* shadowSprite = nullptr;
    float elapsed = 0.0f;
    float lifetime;
    float radius;
    int id;
};
