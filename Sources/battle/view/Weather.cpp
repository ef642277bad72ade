#include "battle/view/Weather.h"

#include "foundation/Helper.h"

#include <new>

Weather* Weather::create(BattleScene* scene, const engine::Size& worldSize, bool online) {
    auto* weather = new (std::nothrow) Weather();
    if (weather && weather->init(scene, worldSize, online)) {
        weather->autorelease();
        return weather;
    }
    delete weather;
    return nullptr;
}

bool Weather::init(BattleScene* scene, const engine::Size& worldSize, bool online) {
    if (!engine::Node::init()) {
        return false;
    }
    _scene = scene;
    _worldSize = worldSize;
    _online = online;
    return true;
}

void Weather::loadServerState(const VariantMap& state) { _state = Helper::getMapInt(state, "state", 0); }

void Weather::handleServerCommand(const VariantMap& command) {
    if (command.count("state")) {
        _state = Helper::getMapInt(command, "state", _state);
    }
}

void Weather::update(float /*dt*/) {}
