// A searchlight: a beam from a world point at an angle, optionally swept by a
// behaviour. For now it only keeps its switch, ray distance, position, angle and
// behaviour and counts the time it was updated; no beam or light zone is drawn, no
// behaviour sweeps it. Owned by a ship or a mission stage; engine thread.
#pragma once

#include "battle/view/ProjectorBehaviourRotation.h"
#include "engine/Types.h"

#include <memory>

class BattleScene;

class Projector {
public:
    explicit Projector(BattleScene* scene) : _scene(scene) {}

    void SetEnabled(bool enabled) { _enabled = enabled; }
    bool IsEnabled() const { return _enabled; }
    void SetRayDistance(float distance) { _rayDistance = distance; }
    float GetRayDistance() const { return _rayDistance; }
    // Takes ownership; a later behaviour replaces it.
    void SetBehaviour(ProjectorBehaviourRotation* behaviour) { _behaviour.reset(behaviour); }
    const ProjectorBehaviourRotation* GetBehaviour() const { return _behaviour.get(); }
    void SetPos(const engine::Vec2& point) { _position = point; }
    const engine::Vec2& GetPos() const { return _position; }
    // Radians.
    void SetAngle(float angle) { _angle = angle; }
    float GetAngle() const { return _angle; }
    void Update(float dt) { _updatedTime += dt; }
    float GetUpdatedTime() const { return _updatedTime; }
    BattleScene* GetScene() const { return _scene; }

private:
    BattleScene* _scene;
    bool _enabled = false;
    float _rayDistance = 0.0f;
    std::unique_ptr<ProjectorBehaviourRotation> _behaviour;
    engine::Vec2 _position;
    float _angle = 0.0f;
    float _updatedTime = 0.0f;
};
