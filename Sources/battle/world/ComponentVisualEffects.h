// The moving-water and damage look of one ship: a wake near the bow and one behind
// the middle that brighten with speed, funnel smoke that thickens with engine power,
// and fire and smoke once the ship is badly damaged. The wakes and the smoke fade
// out while the local player's team cannot see the ship. Created with its ship and
// owned by it (Ship::resetVisualControl makes a new one); updated every frame from
// the ship's late update; engine thread.
#pragma once

#include "engine/Types.h"

#include <vector>

namespace engine {
class ParticleSystem;
} // namespace engine

class BattleScene;
class ParticleSystemQuadPause;
class ParticleWake;
class Ship;

class ComponentVisualEffects {
public:
    // Both wakes reach full strength at this speed.
    static constexpr float kFullIntensitySpeed = 8.0f;
    // Below this engine power (percent) the funnels stop smoking.
    static constexpr int kMinSmokePower = 11;
    // Smoke particles a second and their start size, per percent of power.
    static constexpr float kSmokeRatePerPower = 0.05f;
    static constexpr float kSmokeSizePerPower = 0.5f;
    // A ship burns once its hit points fall below a quarter of the total.
    static constexpr float kFireHealthFraction = 0.25f;
    // Fading the wakes and smoke in or out as the ship comes into or leaves sight.
    static constexpr float kFadeSeconds = 2.0f;
    // The past wake: ten seconds of sailing, filled in half-second steps.
    static constexpr float kPastWakeSeconds = 10.0f;
    static constexpr float kPastWakeStep = 0.5f;

    // Null only when out of memory.
    static ComponentVisualEffects* create(Ship* ship);
    ~ComponentVisualEffects();

    ComponentVisualEffects(const ComponentVisualEffects&) = delete;
    ComponentVisualEffects& operator=(const ComponentVisualEffects&) = delete;

    void setEnabled(bool enabled);
    bool isEnabled() const { return _enabled; }
    void update(float dt);

    // Screen points of the emitters for the ship's present place and speed.
    engine::Vec2 getWakeFrontPosition() const;
    engine::Vec2 getWakeBackPosition() const;
    engine::Vec2 getSmokePosition() const;

    void createFires();
    void deleteFires();
    void updateFires();
    // Fills the front wake as if the ship had sailed for ten seconds at that speed,
    // for a ship that enters the battle already under way.
    void createWakeInPastTimeWithSpeed(float speed);

    bool isShown() const { return _shown; }
    ParticleWake* getFrontWake() const { return _frontWake; }
    ParticleWake* getBackWake() const { return _backWake; }
    // Null for ships without funnels (land units, harbours, submarines).
    ParticleSystemQuadPause* getFunnelSmoke() const { return _funnelSmoke; }
    const std::vector<engine::ParticleSystem*>& getFires() const { return _fires; }

private:
    explicit ComponentVisualEffects(Ship* ship);
    void createWakes();
    void createFunnelSmoke();
    bool hasBigFires() const;
    engine::Vec2 toScreen(const engine::Vec2& world) const;
    // The emission angle of the wakes: straight astern of the hull's heading.
    float getWakeAngle(float speed) const;
    void updateShown();
    void updateFunnelSmoke();

    Ship* _ship;
    BattleScene* _scene;
    int _shipID;
    float _halfLength;
    bool _enabled = true;
    bool _shown = true;
    // The fires were made for this bout of damage (also when their files are
    // missing), so a missing file is not looked for again every frame.
    bool _burning = false;
    ParticleWake* _frontWake = nullptr;
    ParticleWake* _backWake = nullptr;
    ParticleSystemQuadPause* _funnelSmoke = nullptr;
    std::vector<engine::ParticleSystem*> _fires;
};
