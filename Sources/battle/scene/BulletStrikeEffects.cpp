/*
 * Builds short-lived nodes in the scene's 2D world to mark a strike's target. Ground points are
 * projected through the camera first, so markers and smoke share the same screen position. The
 * smoke removes itself, while an ellipse stays until its caller hands it to fadeOutAndRemove() or
 * removes it.
 */
#include "battle/scene/BulletStrikeEffects.h"

#include "battle/scene/BattleScene.h"
#include "battle/view/GameCamera.h"
#include "engine/ActionInstant.h"
#include "engine/ActionInterval.h"
#include "engine/DrawNode.h"
#include "engine/ParticleSystem.h"

namespace {
constexpr unsigned int kEllipseSegments = 36;
constexpr float kEllipseLineWidth = 2.0f;
constexpr float kFadeSeconds = 0.5f;
// The markers lie on the sea under the ships, the smoke above everything.
constexpr int kMarkerZ = 2;
constexpr int kSmokeZ = 100;
const char* const kSmokeFiles[] = {"pd_particle/smoke shell_02.plist", "pd_particle/smoke shell_03.plist"};
} // namespace

engine::Vec2 BulletStrikeEffects::toIsometry(const BattleScene* scene, const engine::Vec3& point) {
    return scene && scene->camera ? scene->camera->worldToIsometry(point) : engine::Vec2(point.x, point.y);
}

engine::Node* BulletStrikeEffects::createTargetEllipse(BattleScene* scene, const engine::Vec2& target, float radius,
                                                       uint8_t opacity) {
    if (!scene) {
        return nullptr;
    }
    engine::DrawNode* ellipse = engine::DrawNode::create();
    if (!ellipse) {
        return nullptr;
    }
    ellipse->setLineWidth(kEllipseLineWidth);
    // Drawn around the node's own origin, so the position set below is what places it. The scales
    // 1 and 0.5 turn a radius of 450 into 450 across and 225 up.
    ellipse->drawSolidCircle(engine::Vec2(), radius, 0.0f, kEllipseSegments, 1.0f, 0.5f,
                             engine::Color4F(1.0f, 0.0f, 0.0f, 1.0f));
    ellipse->setOpacity(opacity);
    ellipse->setPosition(toIsometry(scene, engine::Vec3(target.x, target.y, 0.0f)));
    scene->addToWorld2d(ellipse, kMarkerZ);
    return ellipse;
}

// `node` must not be null, which createTargetEllipse() can return. With 8 `seconds` the fade
// begins at 8 s and the node goes at 8.5 s; removal has to come last in the sequence.
void BulletStrikeEffects::fadeOutAndRemove(engine::Node* node, float seconds) {
    node->runAction(engine::Sequence::create(
        {engine::DelayTime::create(seconds), engine::FadeOut::create(kFadeSeconds), engine::RemoveSelf::create()}));
}

void BulletStrikeEffects::addTargetSmoke(BattleScene* scene, const engine::Vec2& target, float seconds) {
    if (!scene) {
        return;
    }
    const engine::Vec2 point = toIsometry(scene, engine::Vec3(target.x, target.y, 0.0f));
    for (const char* file : kSmokeFiles) {
        engine::ParticleSystem* smoke = engine::ParticleSystem::create(file);
        // An emitter that cannot be created is skipped, and the other one still appears.
        if (!smoke) {
            continue;
        }
        // The particles move with the emitter; it stops emitting after `seconds`.
        smoke->setPositionType(engine::ParticleSystem::PositionType::GROUPED);
        // The finite duration is what lets the emitter finish, and so lets the automatic removal
        // below take place.
        smoke->setDuration(seconds);
        smoke->setAutoRemoveOnFinish(true);
        smoke->setPosition(point);
        scene->addToWorld2d(smoke, kSmokeZ);
    }
}
