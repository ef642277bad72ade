// The battle's one camera. It looks at the sea plane (z = 0) from a tilted
// direction with an orthographic projection and owns every conversion between the
// battle's four spaces: world (sea plane and heights, map units), isometry (the
// world projected on the camera's screen plane, same units), view (isometry
// relative to the camera centre) and screen (window points, origin lower left). It
// keeps the view inside the world bounds with a soft, springy margin, carries the
// inertia of a drag, follows the player's ship, shakes on hits and moves the
// scene's 2D layers so that sprites at isometric points line up with the 3D world.
// Plain class owned by its battle scene; engine thread. Nothing is allocated per
// frame.
#pragma once

#include "engine/Types.h"

namespace engine {
class Action;
class Camera;
class Node;
} // namespace engine

class BattleScene;

class GameCamera {
public:
    // The tilt range: 0 looks straight down, beyond 80 the sea plane degenerates.
    static constexpr float kMinPitch = 0.0f;
    static constexpr float kMaxPitch = 80.0f;
    // The render camera's depth range around the sea plane.
    static constexpr float kNearPlane = -2048.0f;
    static constexpr float kFarPlane = 2048.0f;
    // The camera flag of the 3D world; the default camera (flag 1) draws the rest.
    static constexpr unsigned short kWorldCameraFlag = 2;
    // A hit shakes the screen this far (points), this fast (Hz) and this long (s).
    static constexpr float kShakeAmplitude = 6.0f;
    static constexpr float kShakeFrequency = 6.0f;
    static constexpr float kShakeDuration = 1.5f;
    // Zooming out stops at twice the window, or where the map just fills the view.
    static constexpr float kMaxZoomOut = 2.0f;
    // The margin (screen points) the centre may be dragged past the hard bounds.
    static constexpr float kBounceMargin = 200.0f;
    // The spring's stiffness, its top return speed (world units/s), the drag's
    // damping per second, and the speed under which the glide stops.
    static constexpr float kBounceStiffness = 5.0f;
    static constexpr float kMaxBounceSpeed = 100.0f;
    static constexpr float kVelocityDamping = 4.0f;
    static constexpr float kMinSpeed = 1.0f;

    explicit GameCamera(BattleScene* owner);
    ~GameCamera();

    GameCamera(const GameCamera&) = delete;
    GameCamera& operator=(const GameCamera&) = delete;

    void setPitchAngle(float degrees);
    float getPitchAngle() const { return pitchAngle; }
    void setWorldBounds(const engine::Rect& bounds);
    const engine::Rect& getWorldBounds() const { return worldBounds; }
    void setScale(float value);
    float getScale() const { return scale; }
    // The pinch zoom's inverse scale: larger shows the sea closer.
    void setSceneScale(float zoom);
    float getMaxScale() const;

    void setDesiredPosition(const engine::Vec2& point);
    void addDesiredPosition(const engine::Vec2& delta);
    // The desired centre (before the shake offset).
    engine::Vec2 getDesiredPosition() const;
    void runAction(engine::Action* cameraAction);
    void stopAction();
    void attachToShip(int shipID);
    void updateAttachedShipPosition();
    bool isAttachedToShip() const { return isAttached; }
    int getAttachedShipID() const { return attachedShipID; }
    void startShaking();
    void stopShaking();
    bool isShaking() const { return shakeTime < shakeDuration; }
    void update(float dt);
    const engine::Vec2& getShakeOffset() const { return shakeOffset; }

    // The springy margin inside the hard bounds (world units).
    engine::Vec2 getBounceSize() const;
    engine::Rect getBounceBounds() const;
    engine::Vec2 getBounceDist(const engine::Vec2& point) const;
    // True while the centre lies in the margin on any side.
    bool getBounceEdges() const { return edgeLeft || edgeRight || edgeTop || edgeBottom; }

    // Coordinate transforms; world 2D points lie on the sea plane.
    engine::Vec2 worldToIsometry(const engine::Vec3& point) const;
    engine::Vec2 worldToIsometry(const engine::Vec2& point) const;
    engine::Vec2 isometryToWorld(const engine::Vec2& point) const;
    engine::Vec2 isometryToView(const engine::Vec2& point) const;
    engine::Vec2 viewToIsometry(const engine::Vec2& point) const;
    engine::Vec2 worldToView(const engine::Vec3& point) const;
    engine::Vec2 worldToView(const engine::Vec2& point) const;
    engine::Vec2 viewToWorld(const engine::Vec2& point) const;
    engine::Vec2 viewToScreen(const engine::Vec2& point) const;
    engine::Vec2 screenToView(const engine::Vec2& point) const;
    engine::Vec2 worldToScreen(const engine::Vec2& point) const;
    engine::Vec2 worldToScreen(const engine::Vec3& point) const;
    engine::Vec2 screenToWorld(const engine::Vec2& point) const;
    engine::Vec2 isometryToScreen(const engine::Vec2& point) const;

    const engine::Vec3& getAxisRight() const { return axisRight; }
    const engine::Vec3& getAxisUp() const { return axisUp; }
    const engine::Vec3& getAxisForward() const { return axisForward; }
    const engine::Size& getViewSize() const { return viewSize; }
    engine::Camera* getCamera() const { return camera; }

    BattleScene* scene;
    // The point the camera centres on (z = 0), shake offset included.
    engine::Vec3 position;
    // Set by the HUD: the glide of the last drag (world units per second), and
    // whether a finger is dragging the battlefield now.
    engine::Vec2 velocity;
    bool isDragging = false;

private:
    void updateOrientation();
    void updateDesiredPosition();
    void updatePosition();
    void setShakingOffset(const engine::Vec2& offset);
    void updateShake(float dt);
    void followShip();
    void glide(float dt);
    void updateEdges();

    float scale = 1.0f;
    float pitchAngle = 0.0f;
    engine::Vec3 axisRight{1.0f, 0.0f, 0.0f};
    engine::Vec3 axisUp{0.0f, 1.0f, 0.0f};
    engine::Vec3 axisForward{0.0f, 0.0f, -1.0f};
    engine::Size viewSize;
    engine::Size scaledViewSize;
    engine::Vec2 visibleWorldSize;
    engine::Rect worldBounds;
    bool edgeLeft = false;
    bool edgeRight = false;
    bool edgeTop = false;
    bool edgeBottom = false;
    engine::Node* positionNode = nullptr;
    engine::Camera* camera = nullptr;
    engine::Vec2 shakeOffset;
    float shakeAmplitude = 0.0f;
    float shakeFrequency = 0.0f;
    float shakeDuration = 0.0f;
    float shakeTime = 0.0f;
    engine::Action* action = nullptr;
    bool isAttached = false;
    int attachedShipID = -1;
    engine::Vec2 lastShipPosition;
};
