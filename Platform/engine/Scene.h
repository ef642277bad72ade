// The root of a node tree that the Director can run. Sized to the design
// resolution when created; like a layer it ignores its anchor (centred) for its
// position. Retained by the Director while running; engine thread.
#pragma once

#include "engine/Node.h"

namespace engine {

class Scene : public Node {
public:
    static Scene* create();
    bool init() override;
    std::string getDescription() const override;

protected:
    Scene() = default;
};

} // namespace engine
