// A firework rocket launched from a point of the battle: it climbs and bursts,
// then removes itself. For now the rocket is an empty node that climbs from the
// camera projection of its world point and is removed when it bursts; its trail,
// burst particles and sound are not built. Created by the blast visuals
// (BlastCache), which add it to the 2D world; engine thread.
#pragma once

#include "engine/Node.h"
#include "engine/Types.h"

class BattleScene;

class Fireworks : public engine::Node {
public:
    // The climb before the burst, in seconds and screen-plane units.
    static constexpr float kClimbSeconds = 1.0f;
    static constexpr float kClimb = 200.0f;

    // Null without a scene.
    static Fireworks* create(BattleScene* scene, const engine::Vec3& position);

    const engine::Vec3& getWorldPosition() const { return _worldPosition; }

protected:
    Fireworks() = default;
    bool init(BattleScene* scene, const engine::Vec3& position);

private:
    using engine::Node::init;
    engine::Vec3 _worldPosition;
};
