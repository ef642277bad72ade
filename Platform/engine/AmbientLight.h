// The ambient light of a 3D scene: the node's colour lights every face alike.
// Headless: kept for the renderer and for tests. A child of the node whose 3D
// content it lights; engine thread only.
#pragma once

#include "engine/Node.h"

namespace engine {

class AmbientLight : public Node {
public:
    static AmbientLight* create(const Color3B& color);
    std::string getDescription() const override;

protected:
    AmbientLight() = default;
};

} // namespace engine
