#include "battle/view/Fireworks.h"

#include "battle/scene/BattleScene.h"
#include "battle/view/GameCamera.h"
#include "engine/ActionInstant.h"
#include "engine/ActionInterval.h"

#include <new>

Fireworks* Fireworks::create(BattleScene* scene, const engine::Vec3& position) {
    auto* rocket = new (std::nothrow) Fireworks();
    if (rocket && rocket->init(scene, position)) {
        rocket->autorelease();
        return rocket;
    }
    delete rocket;
    return nullptr;
}

bool Fireworks::init(BattleScene* scene, const engine::Vec3& position) {
    if (!scene || !engine::Node::init()) {
        return false;
    }
    _worldPosition = position;
    setPosition(scene->camera ? scene->camera->worldToIsometry(position) : engine::Vec2(position.x, position.y));
    runAction(engine::Sequence::create(
        {engine::MoveBy::create(kClimbSeconds, engine::Vec2(0.0f, kClimb)), engine::RemoveSelf::create()}));
    return true;
}
