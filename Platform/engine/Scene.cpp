/*
 * Builds a scene in two steps, allocation and then init(), and keeps its default camera in step
 * with the protected child that backs it.
 */
#include "engine/Scene.h"

#include "engine/Camera.h"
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
    createDefaultCamera();
    return true;
}

void Scene::removeDefaultCamera() {
    if (_defaultCamera) {
        Camera* camera = _defaultCamera;
        // Cleared before the removal, so getDefaultCamera() no longer returns this camera while
        // the child is being taken out.
        _defaultCamera = nullptr;
        removeProtectedChild(camera, true);
    }
}

void Scene::createDefaultCamera() {
    removeDefaultCamera();
    if (Camera* camera = Camera::create()) {
        // When creation fails the old camera is already gone and _defaultCamera stays null.
        _defaultCamera = camera;
        addProtectedChild(camera);
    }
}

std::string Scene::getDescription() const { return "Scene"; }

} // namespace engine
