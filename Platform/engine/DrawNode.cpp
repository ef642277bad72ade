#include "engine/DrawNode.h"

#include <new>
#include <utility>

namespace engine {

DrawNode* DrawNode::create() {
    auto* node = new (std::nothrow) DrawNode();
    if (node && node->init()) {
        node->autorelease();
        return node;
    }
    delete node;
    return nullptr;
}

std::string DrawNode::getDescription() const { return "DrawNode"; }

void DrawNode::clear() {
    while (!_shapes.empty()) {
        _spare.push_back(std::move(_shapes.back()));
        _shapes.pop_back();
    }
}

DrawNode::Shape& DrawNode::add(Kind kind, const Color4F& color) {
    Shape shape;
    if (!_spare.empty()) {
        // Only the point storage is carried over; every other field starts afresh.
        shape.points = std::move(_spare.back().points);
        shape.points.clear();
        _spare.pop_back();
    }
    shape.kind = kind;
    shape.fillColor = color;
    shape.borderColor = color;
    shape.borderWidth = _lineWidth;
    _shapes.push_back(std::move(shape));
    return _shapes.back();
}

void DrawNode::drawDot(const Vec2& position, float radius, const Color4F& color) {
    Shape& shape = add(Kind::DOT, color);
    shape.points = {position};
    shape.radius = radius;
}

void DrawNode::drawCircle(const Vec2& center, float radius, float /*angle*/, unsigned int segments,
                          bool drawLineToCenter, float scaleX, float scaleY, const Color4F& color) {
    Shape& shape = add(Kind::CIRCLE, color);
    shape.points = {center};
    shape.radius = radius;
    shape.segments = segments;
    shape.scaleX = scaleX;
    shape.scaleY = scaleY;
    shape.closed = drawLineToCenter;
}

void DrawNode::drawSolidCircle(const Vec2& center, float radius, float /*angle*/, unsigned int segments, float scaleX,
                               float scaleY, const Color4F& color) {
    Shape& shape = add(Kind::SOLID_CIRCLE, color);
    shape.points = {center};
    shape.radius = radius;
    shape.segments = segments;
    shape.scaleX = scaleX;
    shape.scaleY = scaleY;
}

void DrawNode::drawLine(const Vec2& origin, const Vec2& destination, const Color4F& color) {
    add(Kind::LINE, color).points = {origin, destination};
}

void DrawNode::drawSegment(const Vec2& from, const Vec2& to, float radius, const Color4F& color) {
    Shape& shape = add(Kind::SEGMENT, color);
    shape.points = {from, to};
    shape.radius = radius;
}

void DrawNode::drawRect(const Vec2& origin, const Vec2& destination, const Color4F& color) {
    Shape& shape = add(Kind::RECT, color);
    shape.points = {origin, destination};
    shape.closed = true;
}

void DrawNode::drawSolidRect(const Vec2& origin, const Vec2& destination, const Color4F& color) {
    add(Kind::SOLID_RECT, color).points = {origin, destination};
}

void DrawNode::drawPoly(const std::vector<Vec2>& points, bool closePolygon, const Color4F& color) {
    Shape& shape = add(Kind::POLY, color);
    shape.points = points;
    shape.closed = closePolygon;
}

void DrawNode::drawPolygon(const std::vector<Vec2>& points, const Color4F& fillColor, float borderWidth,
                           const Color4F& borderColor) {
    Shape& shape = add(Kind::SOLID_POLY, fillColor);
    shape.points = points;
    shape.closed = true;
    shape.borderWidth = borderWidth;
    shape.borderColor = borderColor;
}

void DrawNode::drawSolidPoly(const std::vector<Vec2>& points, const Color4F& color) {
    Shape& shape = add(Kind::SOLID_POLY, color);
    shape.points = points;
    shape.closed = true;
    shape.borderWidth = 0.0f;
}

void DrawNode::drawTriangle(const Vec2& p1, const Vec2& p2, const Vec2& p3, const Color4F& color) {
    Shape& shape = add(Kind::TRIANGLE, color);
    shape.points = {p1, p2, p3};
    shape.closed = true;
    shape.borderWidth = 0.0f;
}

} // namespace engine
