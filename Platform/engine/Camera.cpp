/*
 * Sets up perspective cameras from the window size and orthographic ones from given bounds, and
 * turns an orthographic view into a 2D transform from the plane at z = 0 to the window. lookAt()
 * takes the view direction from the position of that moment, so setPosition3D() has to come before
 * it; a later move keeps the old direction. The transform is built from that direction, the up
 * vector, the position and the node's horizontal scale, which acts as zoom.
 */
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
    // The eye distance is added so that the far plane lies 1000 units behind the design plane: for
    // a window 640 high, the eye stands at about 554 and the far plane is about 1554 away from it.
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
    // Not normalized here; getPlaneToWindowTransform() does that when it needs the axes.
    _lookDirection = target - _position3D;
}

namespace {

Vec3 crossOf(const Vec3& u, const Vec3& v) {
    return Vec3(u.y * v.z - u.z * v.y, u.z * v.x - u.x * v.z, u.x * v.y - u.y * v.x);
}

Vec3 unit(const Vec3& v) {
    const float length = v.length();
    // A vector without length has no direction, and dividing by its length must be avoided.
    return length > 0.0f ? v * (1.0f / length) : Vec3();
}

} // namespace

AffineTransform Camera::getPlaneToWindowTransform() const {
    const Vec3 forward = unit(_lookDirection);
    // When the view runs along the up vector the cross product vanishes and there is no right
    // axis; the length test below catches this.
    const Vec3 right = unit(crossOf(forward, _upVector));
    // Replaces the given up vector, which may lean, by one at right angles to both other axes. Its
    // inputs are perpendicular unit vectors, so it needs no scaling.
    const Vec3 up = crossOf(right, forward);
    const Size window = Director::getInstance()->getWinSize();
    const float zoom = getScaleX();
    // Besides the perspective case, this keeps zero sizes and a zero zoom out of the divisions
    // below.
    if (_type != Type::ORTHOGRAPHIC || zoom == 0.0f || _viewSize.width <= 0.0f || _viewSize.height <= 0.0f ||
        right.length() == 0.0f) {
        return AffineTransform::identity();
    }
    // A window 960 wide over a view 480 wide gives 2 window units per plane unit; a zoom of 2
    // brings that down to 1, so a larger scale shows more of the plane.
    const float kx = window.width / _viewSize.width / zoom;
    const float ky = window.height / _viewSize.height / zoom;
    // The last two values move the camera's position to the window's origin: for a camera at (100,
    // 50) that looks straight along negative z with y up, the plane point (100, 50) lands on (0,
    // 0).
    return AffineTransform(right.x * kx, up.x * ky, right.y * kx, up.y * ky, -_position3D.dot(right) * kx,
                           -_position3D.dot(up) * ky);
}

// Nothing is drawn here, so no frame is ever being drawn.
const Camera* Camera::getVisitingCamera() {
    // Null while no scene is running.
    const Scene* scene = Director::getInstance()->getRunningScene();
    return scene ? scene->getDefaultCamera() : nullptr;
}

} // namespace engine
