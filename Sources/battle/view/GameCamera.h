// The battle's one camera. It looks at the sea plane (z = 0) from a tilted
// direction with an orthographic projection and owns every conversion between the
// battle's four spaces: world (sea plane and heights, map units), isometry (the
// world projected on the camera's screen plane, same units), view (isometry
// relative to the camera centre) and screen (window points, origin lower left). It
// keeps the view inside the world bounds, follows the player's ship and moves the
// scene's 2D layers so that sprites at isometric points line up with the 3D world.
// For now the drag inertia and bounce spring, the zoom limits of pinching and the
// shake motion are not built: setScale only stores its value and startShaking
// records the shake without moving the view. Plain class owned by its battle
// scene; engine thread.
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

private:
    void updateOrientation();
    void updateDesiredPosition();
    void updatePosition();
    void setShakingOffset(const engine::Vec2& offset);

    float scale = 1.0f;
    float pitchAngle = 0.0f;
    engine::Vec3 axisRight{1.0f, 0.0f, 0.0f};
    engine::Vec3 axisUp{0.0f, 1.0f, 0.0f};
    engine::Vec3 axisForward{0.0f, 0.0f, -1.0f};
    engine::Size viewSize;
    engine::Size scaledViewSize;
    engine::Vec2 visibleWorldSize;
    engine::Rect worldBounds;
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
