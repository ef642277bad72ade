// What the air and nuclear strikes show while they wait: red target ellipses for
// the caller's team and the coloured smoke over the target. Stateless; engine
// thread.
#pragma once

#include "engine/Types.h"

#include <cstdint>

class BattleScene;

namespace engine {
class Node;
}

class BulletStrikeEffects {
public:
    // A filled red ellipse (half as high as wide) of `radius` at the camera
    // projection of `target`, in the 2D world under the ships; null without a scene.
    static engine::Node* createTargetEllipse(BattleScene* scene, const engine::Vec2& target, float radius,
                                             uint8_t opacity);
    // The node waits `seconds`, fades out over half a second and is removed.
    static void fadeOutAndRemove(engine::Node* node, float seconds);
    // The two smoke emitters over the target; they stop emitting after `seconds`
    // and then remove themselves.
    static void addTargetSmoke(BattleScene* scene, const engine::Vec2& target, float seconds);
    // The camera projection of a world point; the point itself without a camera.
    static engine::Vec2 toIsometry(const BattleScene* scene, const engine::Vec3& point);
};
