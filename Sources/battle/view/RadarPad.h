// The radar scope in a top corner of the battle HUD. A ray sweeps the scope once in
// four seconds; each contact of the player's team that the ray passes is painted as
// a dot for a moment (green for friends, red for enemies, a star for a mission's
// critical ship) and shows its radar marker in the world. Once a second it looks at
// the team's contact lists and the torpedoes in the water, speaks when contacts first
// appear and raises the HUD's torpedo alert. A submerged boat has no radar: the ray
// stops and no dots appear, but sonar contacts and torpedo warnings go on. A tap
// centres the camera on the player's ship; a long touch toggles the HUD's
// transparency. Created by the HUD, child of it; its own per-frame update; engine
// thread.
#pragma once

#include "ui/ButtonSimple.h"

#include <map>

class BattleScene;
class Ship;

namespace engine {
class Sprite;
}

class RadarPad : public ButtonSimple {
public:
    static constexpr float kScopeRadius = 70.0f;
    static constexpr float kSweepDegreesPerSecond = 90.0f;
    static constexpr float kCheckSeconds = 1.0f;
    static constexpr float kDotSeconds = 2.0f;
    static constexpr float kDotFadeSeconds = 2.0f;
    static constexpr float kTorpedoWatch = 500.0f;
    static constexpr float kTorpedoWatchSubmerged = 250.0f;
    static constexpr float kTorpedoLookAhead = 20.0f;
    // A hit sooner than this is past warning; the alert would only flash.
    static constexpr float kTorpedoWarnFrom = 1.0f;
    static constexpr const char* kDotName = "RadarDot";
    static constexpr int kDotZ = 3;

    // Autoreleased, or null (also when the ray's picture is missing).
    static RadarPad* create(BattleScene* scene);

    void radarTapped();
    void longTouchAction();
    void setTransparent(bool transparent);
    bool isTransparent() const { return _isTransparent; }
    bool isIncomingTorpedos() const;
    // A dot at a point of the scope that waits `seconds`, fades out and removes itself.
    void createSelfRemovedDot(bool isCritical, bool isEnemy, const engine::Vec2& point, float seconds);
    void update(float dt) override;

    engine::Sprite* getRay() const { return _ray; }
    float getRayAngle() const { return _rayAngle; }
    float getRange() const { return _range; }
    bool isTorpedoWarning() const { return _isTorpedoWarning; }
    const engine::Vec2& getScopeCenter() const { return _scopeCenter; }

protected:
    using ButtonSimple::init;
    RadarPad() = default;
    bool init(BattleScene* scene);

private:
    void checkContacts(const Ship* ship, bool radarOn);
    void sweep(const Ship* ship, float dt);
    void showTorpedoAlert(bool show);
    Ship* getPlayerShip() const;

    BattleScene* _scene = nullptr;
    engine::Sprite* _ray = nullptr;
    engine::Vec2 _playerPosition;
    engine::Vec2 _rayDirection{-1.0f, 0.0f};
    float _range = 3000.0f;
    float _scopeRadius = kScopeRadius;
    float _rayAngle = 0.0f;
    engine::Vec2 _scopeCenter;
    bool _isTransparent = false;
    float _checkTimer = 0.0f;
    int _radarPointCount = 0;
    int _visibleShipCount = 0;
    int _sonarShipCount = 0;
    bool _isTorpedoWarning = false;
    std::map<int, float> _lastAngles;
};
