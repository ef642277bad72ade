// A searchlight: a beam from a world point at an angle, optionally swept by a
// behaviour. For now it only keeps its switch, ray distance, position and angle;
// no beam or light zone is drawn, no behaviour sweeps it. Owned by a ship or a
// mission stage; engine thread.
#pragma once

#include "engine/Types.h"

class BattleScene;

class Projector {
public:
    explicit Projector(BattleScene* scene) : _scene(scene) {}

    void SetEnabled(bool enabled) { _enabled = enabled; }
    bool IsEnabled() const { return _enabled; }
    void SetRayDistance(float distance) { _rayDistance = distance; }
    void SetPos(const engine::Vec2& point) { _position = point; }
    const engine::Vec2& GetPos() const { return _position; }
    // Radians.
    void SetAngle(float angle) { _angle = angle; }
    void Update(float /*dt*/) {}

private:
    BattleScene* _scene;
    bool _enabled = false;
    float _rayDistance = 0.0f;
    engine::Vec2 _position;
    float _angle = 0.0f;
};
