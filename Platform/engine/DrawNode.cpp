/*
 * Turns draw calls into recorded shapes and, while a scene is being drawn, into coloured triangles
 * for the renderer. The public draw methods go through add(), which appends a Shape carrying the
 * current line width, and then fill in its geometry. draw() later walks the list in order and
 * hands each shape to queueShape(), which picks a fan or an outline; ShapeQueue then transforms
 * the points and applies the node's opacity. clear() moves the shapes to a spare list, from which
 * add() takes point storage.
 */
#include "engine/DrawNode.h"

#include "engine/Renderer.h"

#include <algorithm>
#include <cmath>
#include <new>
#include <utility>

namespace engine {

namespace {

// Circles keep a bounded number of segments whatever they were given.
constexpr unsigned int kMaxSegments = 256;
constexpr float kPi = 3.14159265358979f;

// Clamps each channel to 0..1 and rounds it to a byte, so 0.5 becomes 128. Opacity scales alpha
// alone, with 127 added to round the division by 255: alpha 128 at opacity 128 gives (16384 + 127)
// / 255 = 64. The 0.0f stands first in std::max so that a NaN channel yields 0.
Color4B toBytes(const Color4F& c, uint8_t opacity) {
    auto byte = [](float v) { return static_cast<uint8_t>(std::lround(std::min(1.0f, std::max(0.0f, v)) * 255.0f)); };
    return Color4B(byte(c.r), byte(c.g), byte(c.b), static_cast<uint8_t>((byte(c.a) * opacity + 127) / 255));
}

// Queues shapes in node space through the node's transform.
struct ShapeQueue {
    Renderer* renderer;
    AffineTransform transform;
    uint8_t opacity;

    void triangle(const Vec2& a, const Vec2& b, const Vec2& c, const Color4F& color) const {
        ColouredTriangle t;
        t.points[0] = transform.apply(a);
        t.points[1] = transform.apply(b);
        t.points[2] = transform.apply(c);
        t.colors[0] = t.colors[1] = t.colors[2] = toBytes(color, opacity);
        renderer->addTriangle(t);
    }
    // The triangles share points[0], so n points give n - 2 of them: a rectangle's four corners
    // give two. With fewer than three points the loop does not run.
    void fan(const std::vector<Vec2>& points, const Color4F& color) const {
        for (size_t i = 2; i < points.size(); ++i) {
            triangle(points[0], points[i - 1], points[i], color);
        }
    }
    // Builds a quad around the line from two triangles. From (0,0) to (10,0) with halfWidth 0.5,
    // side is (0,0.5) and the corners lie at y 0.5 and -0.5.
    void line(const Vec2& from, const Vec2& to, float halfWidth, const Color4F& color) const {
        const Vec2 along = to - from;
        const float length = along.length();
        // A zero length would divide by zero below, and no width leaves nothing to fill.
        if (length <= 0.0f || halfWidth <= 0.0f) {
            return;
        }
        const Vec2 side = Vec2(-along.y, along.x) * (halfWidth / length);
        triangle(from + side, from - side, to - side, color);
        triangle(from + side, to - side, to + side, color);
    }
    void outline(const std::vector<Vec2>& points, bool closed, float halfWidth, const Color4F& color) const {
        for (size_t i = 1; i < points.size(); ++i) {
            line(points[i - 1], points[i], halfWidth, color);
        }
        // With two points the closing line would cover the first one a second time.
        if (closed && points.size() > 2) {
            line(points.back(), points.front(), halfWidth, color);
        }
    }
};

// The points start at angle 0 and the first is not repeated at the end, so outlines must be closed
// by the caller. Four segments of radius 10 with scaleY 0.5 around (0,0) give about (10,0), (0,5),
// (-10,0) and (0,-5).
std::vector<Vec2> circlePoints(const DrawNode::Shape& shape) {
    // A count of 0 becomes 3, the fewest points that enclose an area.
    const unsigned int segments = std::min(std::max(shape.segments, 3u), kMaxSegments);
    std::vector<Vec2> points;
    points.reserve(segments);
    const Vec2 centre = shape.points.empty() ? Vec2() : shape.points[0];
    for (unsigned int i = 0; i < segments; ++i) {
        const float angle = 2.0f * kPi * static_cast<float>(i) / static_cast<float>(segments);
        points.emplace_back(centre.x + std::cos(angle) * shape.radius * shape.scaleX,
                            centre.y + std::sin(angle) * shape.radius * shape.scaleY);
    }
    return points;
}

// Needs exactly the two opposite corners; callers check the size first. The result goes round the
// edge, (0,0) and (4,2) giving (0,0), (4,0), (4,2), (0,2), so neither a fan nor an outline crosses
// itself.
std::vector<Vec2> rectPoints(const DrawNode::Shape& shape) {
    const Vec2& a = shape.points[0];
    const Vec2& b = shape.points[1];
    return {a, Vec2(b.x, a.y), b, Vec2(a.x, b.y)};
}

void queueShape(const ShapeQueue& queue, const DrawNode::Shape& shape, float lineWidth) {
    // Outlines are at least one unit wide in node space, even for a line width of 0.
    const float half = std::max(0.5f, lineWidth * 0.5f);
    switch (shape.kind) {
    case DrawNode::Kind::DOT: {
        DrawNode::Shape circle = shape;
        circle.segments = 16;
        queue.fan(circlePoints(circle), shape.fillColor);
        break;
    }
    case DrawNode::Kind::CIRCLE:
        queue.outline(circlePoints(shape), true, half, shape.fillColor);
        break;
    case DrawNode::Kind::SOLID_CIRCLE:
        queue.fan(circlePoints(shape), shape.fillColor);
        break;
    case DrawNode::Kind::LINE:
    case DrawNode::Kind::POLY:
        queue.outline(shape.points, shape.closed, half, shape.fillColor);
        break;
    case DrawNode::Kind::SEGMENT:
        if (shape.points.size() == 2) {
            // A segment takes its radius as the half width, without the minimum above, so a radius
            // of 0 draws nothing.
            queue.line(shape.points[0], shape.points[1], shape.radius, shape.fillColor);
        }
        break;
    case DrawNode::Kind::RECT:
        if (shape.points.size() == 2) {
            queue.outline(rectPoints(shape), true, half, shape.fillColor);
        }
        break;
    case DrawNode::Kind::SOLID_RECT:
        if (shape.points.size() == 2) {
            queue.fan(rectPoints(shape), shape.fillColor);
        }
        break;
    case DrawNode::Kind::SOLID_POLY:
    case DrawNode::Kind::TRIANGLE:
        queue.fan(shape.points, shape.fillColor);
        // The border is queued after the fill so that it comes later in the renderer's order. It
        // straddles the edge, half its width on either side.
        if (shape.borderWidth > 0.0f) {
            queue.outline(shape.points, true, shape.borderWidth * 0.5f, shape.borderColor);
        }
        break;
    }
}

} // namespace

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

// Moving from the back reverses the order, so the first shape ends up last in _spare. add() takes
// from that end, and a node redrawn with the same sequence gives each shape the storage it had
// before.
void DrawNode::clear() {
    while (!_shapes.empty()) {
        _spare.push_back(std::move(_shapes.back()));
        _shapes.pop_back();
    }
}

// The returned reference is valid until the next add() or clear(), since _shapes may move its
// elements when it grows.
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
    // Copied now, so a later setLineWidth() affects only shapes added after it.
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
    // add() stored the line width here; left in place, it would make queueShape() outline the
    // fill.
    shape.borderWidth = 0.0f;
}

void DrawNode::drawTriangle(const Vec2& p1, const Vec2& p2, const Vec2& p3, const Color4F& color) {
    Shape& shape = add(Kind::TRIANGLE, color);
    shape.points = {p1, p2, p3};
    shape.closed = true;
    shape.borderWidth = 0.0f;
}

void DrawNode::draw(Renderer* renderer, const AffineTransform& transform, uint32_t) {
    if (!renderer || !renderer->isDrawingScene()) {
        return;
    }
    // The shapes outline with the width each was given when added.
    const ShapeQueue queue{renderer, transform, getDisplayedOpacity()};
    for (const Shape& shape : _shapes) {
        queueShape(queue, shape, shape.borderWidth);
    }
}

} // namespace engine
