#include "engine/Scene.h"

#include "engine/Director.h"

#include <new>

namespace engine {

Scene* Scene::create() {
    Scene* scene = new (std::nothrow) Scene();
    if (scene && scene->init()) {
        scene->autorelease();
        return scene;
    }
    delete scene;
    return nullptr;
}

bool Scene::init() {
    if (!Node::init()) {
        return false;
    }
    setIgnoreAnchorPointForPosition(true);
    setAnchorPoint(Vec2(0.5f, 0.5f));
    setContentSize(Director::getInstance()->getWinSize());
    return true;
}

std::string Scene::getDescription() const { return "Scene"; }

} // namespace engine
