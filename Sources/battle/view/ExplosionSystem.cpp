#include "battle/view/ExplosionSystem.h"

#include "battle/scene/BattleScene.h"
#include "battle/view/GameCamera.h"
#include "engine/ActionInstant.h"
#include "engine/ActionInterval.h"
#include "engine/FileUtils.h"
#include "foundation/KVLog.h"

#include <new>
#include <utility>

ExplosionSystem* ExplosionSystem::create(BattleScene* scene, const std::string& file) {
    engine::ValueMap parameters = engine::FileUtils::getInstance()->getValueMapFromFile(file);
    if (parameters.empty()) {
        KVLog("ExplosionSystem::create() -> parameters not found [%s]", file.c_str());
        return nullptr;
    }
    auto* system = new (std::nothrow) ExplosionSystem();
    if (system && system->init(scene, file, std::move(parameters))) {
        system->autorelease();
        return system;
    }
    delete system;
    return nullptr;
}

bool ExplosionSystem::init(BattleScene* scene, const std::string& file, engine::ValueMap parameters) {
    if (!engine::Node::init()) {
        return false;
    }
    _scene = scene;
    _file = file;
    _parameters = std::move(parameters);
    auto duration = _parameters.find("Duration");
    const float seconds = duration == _parameters.end() ? kDefaultDuration : duration->second.asFloat();
    runAction(engine::Sequence::create({engine::DelayTime::create(seconds), engine::RemoveSelf::create()}));
    return true;
}

void ExplosionSystem::setWorldPosition(const engine::Vec3& position) {
    _worldPosition = position;
    const GameCamera* camera = _scene ? _scene->camera : nullptr;
    setPosition(camera ? camera->worldToIsometry(position) : engine::Vec2(position.x, position.y));
}
