#include "engine/Camera.h"

#include "engine/Director.h"
#include "engine/Scene.h"

#include <new>

namespace engine {

namespace {

// The distance a perspective default camera keeps from the design plane, as a
// 60-degree field of view that shows the whole window.
float defaultEyeDistance(const Size& window) { return window.height / 1.1547005f; }

} // namespace

Camera* Camera::create() {
    auto* camera = new (std::nothrow) Camera();
    if (!camera || !camera->init()) {
        delete camera;
        return nullptr;
    }
    const Size window = Director::getInstance()->getWinSize();
    camera->_viewSize = window;
    camera->_nearPlane = 1.0f;
    camera->_farPlane = 1000.0f + defaultEyeDistance(window);
    camera->_position3D = Vec3(window.width / 2.0f, window.height / 2.0f, defaultEyeDistance(window));
    camera->_lookAtTarget = Vec3(window.width / 2.0f, window.height / 2.0f, 0.0f);
    camera->setName("defaultCamera");
    camera->autorelease();
    return camera;
}

Camera* Camera::createOrthographic(float width, float height, float nearPlane, float farPlane) {
    auto* camera = new (std::nothrow) Camera();
    if (!camera || !camera->init()) {
        delete camera;
        return nullptr;
    }
    camera->_type = Type::ORTHOGRAPHIC;
    camera->_viewSize = Size(width, height);
    camera->_nearPlane = nearPlane;
    camera->_farPlane = farPlane;
    camera->autorelease();
    return camera;
}

std::string Camera::getDescription() const { return "Camera"; }

void Camera::setPosition3D(const Vec3& position) {
    _position3D = position;
    setPosition(Vec2(position.x, position.y));
}

void Camera::lookAt(const Vec3& target, const Vec3& up) {
    _lookAtTarget = target;
    _upVector = up;
}

// Nothing is drawn here, so no frame is ever being drawn.
const Camera* Camera::getVisitingCamera() {
    const Scene* scene = Director::getInstance()->getRunningScene();
    return scene ? scene->getDefaultCamera() : nullptr;
}

} // namespace engine
