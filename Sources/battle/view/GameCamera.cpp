/*
 * Holds the battle's view and converts points between its coordinate spaces. World points project
 * onto axisRight and axisUp to give isometry points; view points are the same measured from the
 * view's centre, and screen points are view points divided by the scale, with the window's corner
 * as origin. The wanted centre lives in positionNode, so engine actions can move it. Changes to it
 * go through updateDesiredPosition, which clamps it to the map, and then updatePosition, which
 * places the 3D camera and the 2D layers together. update runs the shake first, then either a
 * running action or ship following and gliding.
 */
#include "battle/view/GameCamera.h"

#include "battle/scene/BattleScene.h"
#include "battle/view/Water3D.h"
#include "battle/world/Ship.h"
#include "battle/world/ShipCache.h"
#include "engine/Camera.h"
#include "engine/Director.h"
#include "engine/Node.h"
#include "foundation/Options.h"

#include <algorithm>
#include <cmath>
#include <utility>

namespace {

constexpr float kDegreesToRadians = 0.017453292f;
constexpr float kTwoPi = 6.2831853f;

engine::Vec3 scaled(const engine::Vec3& v, float s) { return engine::Vec3(v.x * s, v.y * s, v.z * s); }

} // namespace

GameCamera::GameCamera(BattleScene* owner) : scene(owner) {
    viewSize = engine::Director::getInstance()->getWinSize();
    scaledViewSize = viewSize;
    positionNode = engine::Node::create();
    // The node has no parent to keep it alive, so this reference does until the destructor, which
    // also undoes the two enter calls.
    positionNode->retain();
    // Never part of the scene: it enters by hand so that camera actions run on it.
    positionNode->onEnter();
    positionNode->onEnterTransitionDidFinish();
    camera = engine::Camera::createOrthographic(viewSize.width, viewSize.height, kNearPlane, kFarPlane);
    camera->setCameraFlag(kWorldCameraFlag);
    camera->setDepth(-1);
    camera->retain();
    if (scene) {
        scene->addChild(camera);
    }
    // Needs both the node and the camera, so it comes last; it also sets the first position.
    updateOrientation();
}

GameCamera::~GameCamera() {
    camera->removeFromParent();
    camera->release();
    positionNode->onExitTransitionDidStart();
    positionNode->onExit();
    positionNode->release();
}

void GameCamera::setPitchAngle(float degrees) {
    pitchAngle = std::min(kMaxPitch, std::max(kMinPitch, degrees));
    updateOrientation();
}

void GameCamera::setWorldBounds(const engine::Rect& bounds) {
    worldBounds = bounds;
    updateDesiredPosition();
}

// The scale is world shown per window size: a larger value shows more. The range runs between 1
// and getMaxScale whichever is larger, so a limit of 1.5 allows 1 to 1.5 and a limit of 0.8 allows
// 0.8 to 1. Ignored while an action runs.
void GameCamera::setScale(float value) {
    if (action) {
        return;
    }
    const float limit = getMaxScale();
    scale = std::min(std::max(1.0f, limit), std::max(std::min(1.0f, limit), value));
    updateDesiredPosition();
}

// Zoom is the inverse of the scale: a zoom of 0.5 asks for scale 2. It must not be 0.
void GameCamera::setSceneScale(float zoom) { setScale(1.0f / zoom); }

// On a map smaller than twice the window the limit is the scale at which the map
// just fills the view along its tighter axis.
float GameCamera::getMaxScale() const {
    const engine::Vec2 a = isometryToWorld(engine::Vec2(viewSize.width, viewSize.height));
    const engine::Vec2 b = isometryToWorld(engine::Vec2(viewSize.width, viewSize.height) * kMaxZoomOut);
    const float width = worldBounds.size.width;
    const float height = worldBounds.size.height;
    if (width <= 0.0f || height <= 0.0f) {
        return 1.0f; // no map yet: a zero limit would collapse the view
    }
    if (b.x <= width && b.y <= height) {
        return kMaxZoomOut;
    }
    // Takes the smaller of the two ratios, so the view does not reach past the map on either axis.
    // A window covering 1000 by 800 on a map of 1500 by 2000 gives 1.5, not 2.5.
    if (width / height < a.x / a.y) {
        return width / a.x;
    }
    return height / a.y;
}

void GameCamera::setDesiredPosition(const engine::Vec2& point) {
    if (action) {
        return;
    }
    positionNode->setPosition(point);
    updateDesiredPosition();
}

void GameCamera::addDesiredPosition(const engine::Vec2& delta) {
    if (action) {
        return;
    }
    setDesiredPosition(positionNode->getPosition() + delta);
}

engine::Vec2 GameCamera::getDesiredPosition() const { return positionNode->getPosition(); }

void GameCamera::runAction(engine::Action* cameraAction) {
    // A set action locks out setScale and the position setters, so nothing fights the move. update
    // clears it once the node has no action left, stopAction at once.
    action = cameraAction;
    positionNode->runAction(cameraAction);
}

void GameCamera::stopAction() {
    action = nullptr;
    positionNode->stopAllActions();
}

void GameCamera::attachToShip(int shipID) {
    if (!Options::GetInstance()->GetOption(Options::STORE_FREE_CAMERA).asBool()) {
        // Attaching again to the same ship must not pull the view back to it after the player has
        // dragged away.
        if (shipID == attachedShipID) {
            return;
        }
        ShipCache* ships = scene ? scene->shipCache : nullptr;
        Ship* ship = shipID >= 0 && ships ? ships->getShipByID(shipID) : nullptr;
        if (ship) {
            isAttached = true;
            attachedShipID = shipID;
            setDesiredPosition(ship->getPosition());
            // Records the ship's own position, not the clamped centre, since followShip adds only
            // the movement from here on.
            lastShipPosition = ship->getPosition();
            return;
        }
    }
    attachedShipID = -1;
    isAttached = false;
}

// Takes the ship's present position as the new starting point without moving the view, so movement
// up to now is not added by the next followShip. That matters after an action, during which
// following is suspended.
void GameCamera::updateAttachedShipPosition() {
    if (!isAttached) {
        return;
    }
    ShipCache* ships = scene ? scene->shipCache : nullptr;
    Ship* ship = ships ? ships->getShipByID(attachedShipID) : nullptr;
    if (!ship) {
        attachToShip(-1);
        return;
    }
    lastShipPosition = ship->getPosition();
}

void GameCamera::startShaking() {
    shakeAmplitude = kShakeAmplitude;
    shakeFrequency = kShakeFrequency;
    shakeDuration = kShakeDuration;
    shakeTime = 0.0f;
}

void GameCamera::stopShaking() {
    // With a zero duration updateShake finds the shake over and comes back here on each update,
    // which also keeps the camera and the layers in place.
    shakeDuration = 0.0f;
    shakeTime = 0.0f;
    setShakingOffset(engine::Vec2());
}

void GameCamera::setShakingOffset(const engine::Vec2& offset) {
    shakeOffset = offset;
    updatePosition();
}

void GameCamera::update(float dt) {
    updateShake(dt);
    // A finished move is gone from the node: the camera follows and takes orders again.
    if (action && positionNode->getNumberOfRunningActions() == 0) {
        action = nullptr;
    }
    if (action) {
        velocity = engine::Vec2();
        // The action moves only positionNode; this clamps the result and carries it to the camera
        // and the layers.
        updateDesiredPosition();
        return;
    }
    if (isAttached) {
        followShip();
    }
    if (isDragging) {
        velocity = engine::Vec2();
    } else {
        glide(dt);
    }
    updateEdges();
}

// A horizontal swing that dies out with the square of the time left.
void GameCamera::updateShake(float dt) {
    if (shakeTime >= shakeDuration) {
        stopShaking();
        return;
    }
    // The test above leaves shakeDuration greater than 0 here. Halfway through, fade is 0.5 and
    // the swing a quarter of its full size.
    const float fade = 1.0f - shakeTime / shakeDuration;
    const float amplitude = std::max(0.0f, shakeAmplitude * fade * fade);
    const float phase = kTwoPi * shakeFrequency * shakeTime;
    shakeOffset = engine::Vec2(amplitude * std::cos(phase), 0.0f);
    updatePosition();
    shakeTime += dt;
}

// The ship's movement is added, so a player who dragged away keeps the offset.
void GameCamera::followShip() {
    ShipCache* ships = scene ? scene->shipCache : nullptr;
    Ship* ship = ships ? ships->getShipByID(attachedShipID) : nullptr;
    if (!ship) {
        attachToShip(-1);
        return;
    }
    addDesiredPosition(ship->getPosition() - lastShipPosition);
    lastShipPosition = ship->getPosition();
}

// The drag's glide, pulled back by a spring that grows with the square of the
// distance into the margin; the return speed is capped so the view never jumps.
void GameCamera::glide(float dt) {
    setDesiredPosition(positionNode->getPosition() + velocity * dt);
    const engine::Vec2 dist = getBounceDist(positionNode->getPosition());
    const auto step = [dt](float v, float d) {
        // d times its absolute value squares the distance but keeps its sign, so the pull points
        // back inside. Within the bounds d is 0 and only the damping acts.
        v += dt * kBounceStiffness * d * std::fabs(d);
        if (std::fabs(v) < kMinSpeed) {
            // Only a return speed is capped, where v and d have the same sign; a fast drag
            // outwards is left to the spring and the damping.
            v = 0.0f;
        } else if (std::fabs(v) > kMaxBounceSpeed && d * v > 0.0f) {
            v = std::min(kMaxBounceSpeed, std::max(-kMaxBounceSpeed, v));
        }
        // The inner minimum keeps a long frame from turning the velocity round: a product of 1.2
        // stops the glide instead of reversing it.
        return v * (1.0f - std::min(1.0f, kVelocityDamping * dt));
    };
    velocity = engine::Vec2(step(velocity.x, dist.x), step(velocity.y, dist.y));
}

// The flags tell on which sides the centre has entered the bounce margin, not whether it touches
// the map's hard limit.
void GameCamera::updateEdges() {
    const engine::Vec2 dist = getBounceDist(positionNode->getPosition());
    edgeLeft = dist.x > 0.0f;
    edgeRight = dist.x < 0.0f;
    edgeTop = dist.y < 0.0f;
    edgeBottom = dist.y > 0.0f;
}

engine::Vec2 GameCamera::getBounceSize() const {
    return isometryToWorld(engine::Vec2(kBounceMargin, kBounceMargin)) / scale;
}

// The range of centres that feel no spring. On an axis from 0 to 1000 with 400 visible and a
// margin of 50 it is 250 to 750, while updateDesiredPosition lets the centre go from 200 to 800;
// the strip between is where the view bounces.
engine::Rect GameCamera::getBounceBounds() const {
    const engine::Vec2 inset = getBounceSize() + visibleWorldSize / 2.0f;
    const float minX = worldBounds.getMinX() + inset.x;
    const float minY = worldBounds.getMinY() + inset.y;
    return engine::Rect(minX, minY, worldBounds.getMaxX() - inset.x - minX, worldBounds.getMaxY() - inset.y - minY);
}

// Positive below the low edge, negative above the high edge, 0 inside.
engine::Vec2 GameCamera::getBounceDist(const engine::Vec2& point) const {
    const engine::Rect inner = getBounceBounds();
    const auto axis = [](float p, float lo, float hi) {
        if (p < lo) {
            return lo - p;
        }
        if (p > hi) {
            return hi - p;
        }
        return 0.0f;
    };
    return engine::Vec2(axis(point.x, inner.origin.x, inner.origin.x + inner.size.width),
                        axis(point.y, inner.origin.y, inner.origin.y + inner.size.height));
}

void GameCamera::updateOrientation() {
    const float theta = pitchAngle * kDegreesToRadians;
    axisRight = engine::Vec3(1.0f, 0.0f, 0.0f);
    // At pitch 0 the camera looks straight down and up is the world's y. At 60 degrees up is (0,
    // 0.5, 0.87), so ground distances along y appear at half their length and height shows as
    // upward shift.
    axisUp = engine::Vec3(0.0f, std::cos(theta), std::sin(theta));
    axisForward = engine::Vec3(0.0f, std::sin(theta), -std::cos(theta));
    const engine::Vec3 eye = camera->getPosition3D();
    // The target is one step ahead of the camera's own position, so this turns it without moving
    // it.
    camera->lookAt(eye + axisForward, axisUp);
    // The pitch changes how much ground the view covers, so the clamping must be redone.
    updateDesiredPosition();
}

void GameCamera::updateDesiredPosition() {
    scaledViewSize = viewSize * scale;
    visibleWorldSize = isometryToWorld(engine::Vec2(scaledViewSize.width, scaledViewSize.height));
    engine::Vec2 point = positionNode->getPosition();
    const auto clampAxis = [](float value, float lo, float hi) {
        // On a map smaller than the view the limits cross. With 100 of map and 160 visible they
        // are 80 and 20; swapped, they let the centre move from 20 to 80 with the whole map still
        // in view.
        if (lo > hi) {
            std::swap(lo, hi);
        }
        return std::min(hi, std::max(lo, value));
    };
    point.x = clampAxis(point.x, worldBounds.getMinX() + visibleWorldSize.x / 2.0f,
                        worldBounds.getMaxX() - visibleWorldSize.x / 2.0f);
    point.y = clampAxis(point.y, worldBounds.getMinY() + visibleWorldSize.y / 2.0f,
                        worldBounds.getMaxY() - visibleWorldSize.y / 2.0f);
    positionNode->setPosition(point);
    updatePosition();
}

void GameCamera::updatePosition() {
    const engine::Vec2 node = positionNode->getPosition();
    // The shake is multiplied by the scale, so it looks equally strong at any zoom. As it goes
    // into position, the view and screen conversions follow it too.
    position = engine::Vec3(node.x, node.y, 0.0f) + scaled(axisRight, scale * shakeOffset.x) +
               scaled(axisUp, scale * shakeOffset.y);
    // position is the middle of the view, while the camera is placed at its lower left corner,
    // half a scaled view away on both axes.
    camera->setPosition3D(position - scaled(axisRight, scaledViewSize.width / 2.0f) -
                          scaled(axisUp, scaledViewSize.height / 2.0f));
    camera->setScale(scale, scale);
    if (!scene) {
        return;
    }
    const engine::Vec2 centre = worldToIsometry(position);
    // A layer point i lands at half the window plus (i - centre) / scale, which is what
    // isometryToScreen returns, so sprites in the 2D layers stay over their 3D points.
    const engine::Vec2 layerPosition(viewSize.width / 2.0f - centre.x / scale,
                                     viewSize.height / 2.0f - centre.y / scale);
    for (engine::Node* layer : {scene->worldLayer2d, scene->skyLayer2d}) {
        if (layer) {
            layer->setPosition(layerPosition);
            layer->setScale(1.0f / scale);
        }
    }
    if (scene->water) {
        scene->water->setViewDir(-axisForward);
    }
}

engine::Vec2 GameCamera::worldToIsometry(const engine::Vec3& p) const {
    return engine::Vec2(p.dot(axisRight), p.dot(axisUp));
}

engine::Vec2 GameCamera::worldToIsometry(const engine::Vec2& p) const {
    return worldToIsometry(engine::Vec3(p.x, p.y, 0.0f));
}

engine::Vec2 GameCamera::isometryToWorld(const engine::Vec2& i) const {
    // Goes along the viewing direction to the ground plane z = 0. At a pitch of 60 degrees an
    // isometry y of 100 becomes a world y of 200. The division needs a pitch below 90 degrees,
    // where axisForward.z would be 0.
    const float g = -(i.x * axisRight.z + i.y * axisUp.z) / axisForward.z;
    const engine::Vec3 q = scaled(axisRight, i.x) + scaled(axisUp, i.y) + scaled(axisForward, g);
    return engine::Vec2(q.x, q.y);
}

engine::Vec2 GameCamera::isometryToView(const engine::Vec2& i) const { return i - worldToIsometry(position); }

engine::Vec2 GameCamera::viewToIsometry(const engine::Vec2& v) const { return v + worldToIsometry(position); }

// Gives the same as isometryToView of the projected point, but subtracts the centre before
// projecting.
engine::Vec2 GameCamera::worldToView(const engine::Vec3& p) const {
    const engine::Vec3 d = p - position;
    return engine::Vec2(d.dot(axisRight), d.dot(axisUp));
}

engine::Vec2 GameCamera::worldToView(const engine::Vec2& p) const { return worldToView(engine::Vec3(p.x, p.y, 0.0f)); }

// Undoes worldToView for ground points only: height is lost in the projection, so the result is
// where the line of sight meets z = 0.
engine::Vec2 GameCamera::viewToWorld(const engine::Vec2& v) const {
    const float h = -(position.z + v.x * axisRight.z + v.y * axisUp.z) / axisForward.z;
    const engine::Vec3 q = position + scaled(axisRight, v.x) + scaled(axisUp, v.y) + scaled(axisForward, h);
    return engine::Vec2(q.x, q.y);
}

engine::Vec2 GameCamera::viewToScreen(const engine::Vec2& v) const {
    // With scale 2 and a window 800 wide, a view x of 100 lands at 450; screenToView turns 450
    // back into 100.
    return engine::Vec2(v.x / scale + viewSize.width / 2.0f, v.y / scale + viewSize.height / 2.0f);
}

engine::Vec2 GameCamera::screenToView(const engine::Vec2& s) const {
    return engine::Vec2((s.x - viewSize.width * 0.5f) * scale, (s.y - viewSize.height * 0.5f) * scale);
}

engine::Vec2 GameCamera::worldToScreen(const engine::Vec2& p) const { return viewToScreen(worldToView(p)); }

engine::Vec2 GameCamera::worldToScreen(const engine::Vec3& p) const { return viewToScreen(worldToView(p)); }

// Gives the ground point under a screen point; for something above the ground that is a spot
// behind it, not below it.
engine::Vec2 GameCamera::screenToWorld(const engine::Vec2& s) const { return viewToWorld(screenToView(s)); }

engine::Vec2 GameCamera::isometryToScreen(const engine::Vec2& i) const { return viewToScreen(isometryToView(i)); }
