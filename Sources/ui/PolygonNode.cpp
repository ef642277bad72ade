/*
 * Keeps a copy of a point list, draws it as a closed outline and tests points against it. create()
 * refuses a list that init() cannot use, so a node it returns has a polygon to test.
 */
#include "ui/PolygonNode.h"

#include "engine/DrawNode.h"
#include "foundation/Helper.h"

#include <new>

namespace {

constexpr float kOutlineWidth = 2.0f;

} // namespace

PolygonNode* PolygonNode::create(const std::vector<engine::Vec2>& points, const engine::Color4F& colour) {
    auto* node = new (std::nothrow) PolygonNode();
    if (node && node->init(points, colour)) {
        node->autorelease();
        return node;
    }
    delete node;
    return nullptr;
}

bool PolygonNode::init(const std::vector<engine::Vec2>& points, const engine::Color4F& colour) {
    if (!Node::init() || points.size() < 3) {
        return false;
    }
    _points = points;
    _drawNode = engine::DrawNode::create();
    _drawNode->setLineWidth(kOutlineWidth);
    _drawNode->drawPoly(_points, true, colour);
    addProtectedChild(_drawNode);
    return true;
}

std::string PolygonNode::getDescription() const { return "PolygonNode"; }

bool PolygonNode::contains(const engine::Vec2& point) const {
    const engine::Size& size = getContentSize();
    // The cheap rectangle test comes first and also cuts off parts of the polygon outside the
    // content size. While that size is zero, the origin is the one point that can pass.
    if (point.x < 0.0f || point.y < 0.0f || point.x > size.width || point.y > size.height) {
        return false;
    }
    return Helper::polygonContains(_points, point);
}
