// A 3D model node: a mesh placed in the 3D world by a position and a rotation of
// its own. Headless: no mesh is loaded or drawn; the placement is kept for a
// renderer and for tests. Reference counted like any node; engine thread only.
#pragma once

#include "engine/Node.h"

namespace engine {

class Sprite3D : public Node {
public:
    // Autoreleased; an empty model until a renderer loads meshes.
    static Sprite3D* create();
    std::string getDescription() const override;

    const Vec3& getPosition3D() const { return _position3D; }
    void setPosition3D(const Vec3& position) { _position3D = position; }
    // Degrees about the x, y and z axes.
    const Vec3& getRotation3D() const { return _rotation3D; }
    void setRotation3D(const Vec3& degrees) { _rotation3D = degrees; }

protected:
    Sprite3D() = default;

private:
    Vec3 _position3D;
    Vec3 _rotation3D;
};

} // namespace engine
