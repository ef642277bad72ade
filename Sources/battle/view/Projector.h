// A searchlight: a lamp sprite at a world point, a beam sprite turning with it and a
// lit zone on the sea at the beam's end, with an optional behaviour that sweeps the
// beam. Each ship carries two (fore and aft); a mission stage places its own on the
// shore and asks whether a point lies in the lit zone. Owned (deleted) by that ship
// or stage; engine thread.
#pragma once

#include "battle/view/ProjectorBehaviour.h"
#include "engine/Types.h"

#include <memory>

class BattleScene;

namespace engine {
class Sprite;
}

class Projector {
public:
    explicit Projector(BattleScene* scene);
    ~Projector();

    Projector(const Projector&) = delete;
    Projector& operator=(const Projector&) = delete;

    // Shows or hides the three sprites, only when the value changes.
    void SetEnabled(bool enabled);
    bool IsEnabled() const { return isEnabled; }
    void SetPos(const engine::Vec2& worldPoint);
    const engine::Vec2& GetPos() const { return position; }
    // Heading of the lamp, radians counter-clockwise from the world x axis.
    void SetAngle(float radians);
    float GetAngle() const { return angle; }
    // World distance from the lamp to the centre of the lit zone.
    void SetRayDistance(float distance);
    float GetRayDistance() const { return rayDistance; }
    // Offset of the beam from the heading (the sweep), radians.
    void SetRayAngle(float radians);
    float GetRayAngle() const { return rayAngle; }
    engine::Vec2 GetZonePos() const;
    // Strictly within half the zone's width of its centre.
    bool IsPointInZone(const engine::Vec2& worldPoint) const;
    // The old behaviour lets go of this light, the new one (may be null) takes it.
    void SetBehaviour(const std::shared_ptr<ProjectorBehaviour>& newBehaviour);
    const std::shared_ptr<ProjectorBehaviour>& GetBehaviour() const { return behaviour; }
    // Runs the behaviour while the light is on.
    void Update(float dt);
    BattleScene* GetScene() const { return scene; }

    engine::Sprite* GetLampSprite() const { return lampSprite; }
    engine::Sprite* GetRaySprite() const { return raySprite; }
    engine::Sprite* GetZoneSprite() const { return zoneSprite; }

private:
    void UpdateRay();
    engine::Vec2 toIsometry(const engine::Vec2& world) const;

    BattleScene* scene;
    bool isEnabled = true;
    engine::Vec2 position;
    float angle = 0.0f;
    float rayDistance = 0.0f;
    float rayAngle = 0.0f;
    engine::Sprite* lampSprite = nullptr;
    engine::Sprite* raySprite = nullptr;
    engine::Sprite* zoneSprite = nullptr;
    std::shared_ptr<ProjectorBehaviour> behaviour;
};
