// A directional light of a 3D scene: a direction and the node's colour. Headless:
// kept for the renderer and for tests. A child of the node whose 3D content it
// lights; engine thread only.
#pragma once

#include "engine/Node.h"

namespace engine {

class DirectionLight : public Node {
public:
    static DirectionLight* create(const Vec3& direction, const Color3B& color);
    std::string getDescription() const override;

    const Vec3& getDirection() const { return _direction; }
    void setDirection(const Vec3& direction) { _direction = direction; }

protected:
    DirectionLight() = default;

private:
    Vec3 _direction;
};

} // namespace engine
