// The root of a node tree that the Director can run. Sized to the design
// resolution when created; like a layer it ignores its anchor (centred) for its
// position. It owns a default camera (flag 1, a protected child) that draws the
// nodes of the default mask; a scene embedded under another node drops it and
// makes a new one when it stands alone again. Retained by the Director while
// running; engine thread.
#pragma once

#include "engine/Node.h"

namespace engine {

class Camera;

class Scene : public Node {
public:
    static Scene* create();
    bool init() override;
    std::string getDescription() const override;

    // The default camera, or null after removeDefaultCamera().
    Camera* getDefaultCamera() const { return _defaultCamera; }
    void removeDefaultCamera();
    // Replaces the default camera with a new one.
    void createDefaultCamera();

protected:
    Scene() = default;

private:
    Camera* _defaultCamera = nullptr;
};

} // namespace engine
