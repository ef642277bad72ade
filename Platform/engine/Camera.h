// A camera node: which nodes it draws (those whose camera mask shares a bit with
// its flag), in which order among the cameras (depth, lower first), its projection
// (orthographic over a view size, or the perspective default of a scene) and where
// it looks from. Headless: nothing is rendered, the settings are kept for the
// renderer and for tests. A child of the scene it draws; engine thread only.
#pragma once

#include "engine/Node.h"

namespace engine {

class Camera : public Node {
public:
    enum class Type { PERSPECTIVE, ORTHOGRAPHIC };

    // The flag of a scene's default camera and the mask every node starts with.
    static constexpr unsigned short kDefaultFlag = 1;

    // A scene's default camera: perspective over the window, flag 1, depth 0.
    static Camera* create();
    // An orthographic camera whose view spans width x height from its position.
    static Camera* createOrthographic(float width, float height, float nearPlane, float farPlane);
    std::string getDescription() const override;

    // The camera through which the scene is being seen: while a frame is drawn, the
    // one drawing; between frames (where touches are handled) the running scene's
    // default camera. Null without a running scene or camera.
    static const Camera* getVisitingCamera();

    Type getType() const { return _type; }
    unsigned short getCameraFlag() const { return _flag; }
    void setCameraFlag(unsigned short flag) { _flag = flag; }
    // Cameras of lower depth draw first.
    int getDepth() const { return _depth; }
    void setDepth(int depth) { _depth = depth; }
    float getNearPlane() const { return _nearPlane; }
    float getFarPlane() const { return _farPlane; }
    const Size& getViewSize() const { return _viewSize; }
    // True when the camera draws that node.
    bool isVisibleTo(const Node* node) const { return node && (node->getCameraMask() & _flag) != 0; }

    const Vec3& getPosition3D() const { return _position3D; }
    void setPosition3D(const Vec3& position);
    // Points the camera at a 3D point with the given up direction; kept until the
    // next call (moving the camera does not re-aim it).
    void lookAt(const Vec3& target, const Vec3& up);
    const Vec3& getLookAtTarget() const { return _lookAtTarget; }
    const Vec3& getUpVector() const { return _upVector; }

    // Points of the z = 0 plane of the scene to the window's design points as an
    // orthographic camera shows them: its position is the view's bottom left
    // corner, its look and up directions orient the view, its scale zooms out and
    // its view size spans the window. A perspective camera (a scene's default)
    // shows the window as it is: the identity.
    AffineTransform getPlaneToWindowTransform() const;

protected:
    Camera() = default;

private:
    Type _type = Type::PERSPECTIVE;
    unsigned short _flag = kDefaultFlag;
    int _depth = 0;
    float _nearPlane = 1.0f;
    float _farPlane = 1000.0f;
    Size _viewSize;
    Vec3 _position3D;
    Vec3 _lookAtTarget{0.0f, 0.0f, -1.0f};
    Vec3 _upVector{0.0f, 1.0f, 0.0f};
    // Where the camera looked when last aimed; moving it keeps the direction.
    Vec3 _lookDirection{0.0f, 0.0f, -1.0f};
};

} // namespace engine
