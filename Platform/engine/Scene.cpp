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
    setContentSize(Director::getInstance()->getWinSize());
    return true;
}

} // namespace engine
