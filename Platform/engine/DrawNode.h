// A node that draws shapes given in its own space: dots, circles, lines, segments,
// rectangles and polygons, outlined or filled. Headless: the shapes are recorded in
// order so tests and tools can read what would be drawn; clear() forgets them. A
// whole-scene picture draws them as filled triangles (polygons as fans, lines as
// thin quads, circles with their segments).
// Reference counted; engine thread only.
#pragma once

#include "engine/Node.h"

#include <vector>

namespace engine {

class DrawNode : public Node {
public:
    enum class Kind { DOT, CIRCLE, SOLID_CIRCLE, LINE, SEGMENT, RECT, SOLID_RECT, POLY, SOLID_POLY, TRIANGLE };

    struct Shape {
        Kind kind = Kind::DOT;
        std::vector<Vec2> points;
        float radius = 0.0f;
        // Circles: the number of segments and the vertical squash.
        unsigned int segments = 0;
        float scaleX = 1.0f;
        float scaleY = 1.0f;
        // Polygons: whether the last point joins the first.
        bool closed = false;
        Color4F fillColor;
        Color4F borderColor;
        float borderWidth = 0.0f;
    };

    // Autoreleased.
    static DrawNode* create();
    std::string getDescription() const override;

    void drawDot(const Vec2& position, float radius, const Color4F& color);
    void drawCircle(const Vec2& center, float radius, float angle, unsigned int segments, bool drawLineToCenter,
                    float scaleX, float scaleY, const Color4F& color);
    void drawSolidCircle(const Vec2& center, float radius, float angle, unsigned int segments, float scaleX,
                         float scaleY, const Color4F& color);
    void drawLine(const Vec2& origin, const Vec2& destination, const Color4F& color);
    void drawSegment(const Vec2& from, const Vec2& to, float radius, const Color4F& color);
    void drawRect(const Vec2& origin, const Vec2& destination, const Color4F& color);
    void drawSolidRect(const Vec2& origin, const Vec2& destination, const Color4F& color);
    void drawPoly(const std::vector<Vec2>& points, bool closePolygon, const Color4F& color);
    void drawPolygon(const std::vector<Vec2>& points, const Color4F& fillColor, float borderWidth,
                     const Color4F& borderColor);
    void drawSolidPoly(const std::vector<Vec2>& points, const Color4F& color);
    // One filled triangle.
    void drawTriangle(const Vec2& p1, const Vec2& p2, const Vec2& p3, const Color4F& color);
    // Removes every shape; their storage is kept for the next ones, so a node redrawn
    // each frame with the same shapes allocates nothing.
    void clear();

    void setLineWidth(float width) { _lineWidth = width; }
    float getLineWidth() const { return _lineWidth; }

    const std::vector<Shape>& getShapes() const { return _shapes; }

    // Queues the shapes while a whole-scene picture is drawn.
    void draw(Renderer* renderer, const AffineTransform& transform, uint32_t flags) override;

protected:
    DrawNode() = default;

private:
    Shape& add(Kind kind, const Color4F& color);

    std::vector<Shape> _shapes;
    // Shapes removed by clear(), reused by add() with their point storage.
    std::vector<Shape> _spare;
    float _lineWidth = 1.0f;
};

} // namespace engine
