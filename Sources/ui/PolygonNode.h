// A node that carries a closed polygon in its own space, draws its outline and
// answers whether a point lies inside; a button's touch polygon and the layout
// loader's shape layers are made of it. The caller sets the content size, which
// bounds what counts as inside. Reference counted; engine thread only.
#pragma once

#include "engine/Node.h"

#include <vector>

namespace engine {
class DrawNode;
}

class PolygonNode : public engine::Node {
public:
    // Autoreleased, or null for fewer than 3 points.
    static PolygonNode* create(const std::vector<engine::Vec2>& points, const engine::Color4F& colour);

    using engine::Node::init;
    virtual bool init(const std::vector<engine::Vec2>& points, const engine::Color4F& colour);
    std::string getDescription() const override;

    // A node-space point inside the content rectangle (edges included) and the
    // polygon (a vertex counts as inside).
    bool contains(const engine::Vec2& point) const;
    const std::vector<engine::Vec2>& getPoints() const { return _points; }
    engine::DrawNode* getDrawNode() const { return _drawNode; }

protected:
    PolygonNode() = default;

private:
    std::vector<engine::Vec2> _points;
    engine::DrawNode* _drawNode = nullptr;
};
