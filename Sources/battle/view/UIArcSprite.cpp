/*
 * Turns the ring's parameters into triangles and edge lines in a child draw node. Angles arrive in
 * degrees and are stored in radians, which is what the comparisons and the geometry use. A setter
 * that sees a change stores it and calls updateGeometry, which redraws the whole shape from the
 * fields, so the draw node has to exist before the first call.
 */
#include "battle/view/UIArcSprite.h"

#include "foundation/KVLog.h"

#include <algorithm>
#include <cmath>
#include <new>

namespace {

constexpr float kDegreesToRadians = 0.017453292f;
constexpr float kLineWidth = 2.0f;

// Angle zero lies on the positive x axis and angles grow counter-clockwise: a quarter turn at
// radius 10 gives about (0, 10).
engine::Vec2 onCircle(float angle, float radius) { return {std::cos(angle) * radius, std::sin(angle) * radius}; }

} // namespace

UIArcSprite* UIArcSprite::create(float radiusStart, float radiusEnd, int segments, float angleStartDegrees,
                                 float lengthDegrees, const engine::Color4F& color) {
    auto* arc = new (std::nothrow) UIArcSprite();
    if (arc && arc->init(radiusStart, radiusEnd, segments, angleStartDegrees, lengthDegrees, color)) {
        arc->autorelease();
        return arc;
    }
    delete arc;
    return nullptr;
}

bool UIArcSprite::init(float radiusStart, float radiusEnd, int segments, float angleStartDegrees, float lengthDegrees,
                       const engine::Color4F& color) {
    if (!engine::Node::init()) {
        return false;
    }
    _radiusStart = radiusStart;
    _radiusEnd = radiusEnd;
    // At least one segment, so the step is always defined.
    _segments = std::max(segments, 1);
    _angleStart = angleStartDegrees * kDegreesToRadians;
    _length = lengthDegrees * kDegreesToRadians;
    _arcColor = color;
    _drawNode = engine::DrawNode::create();
    if (!_drawNode) {
        return false;
    }
    _drawNode->setLineWidth(kLineWidth);
    addChild(_drawNode);
    // The square that encloses the full outer circle, whatever part of it the arc covers.
    setContentSize(engine::Size(2.0f * radiusEnd, 2.0f * radiusEnd));
    updateGeometry();
    return true;
}

std::string UIArcSprite::getDescription() const { return "UIArcSprite"; }

void UIArcSprite::setRadiusEnd(float radius) {
    if (radius != _radiusEnd) {
        _radiusEnd = radius;
        updateGeometry();
    }
}

void UIArcSprite::setArcColor(const engine::Color4F& color) {
    if (!(color == _arcColor)) {
        _arcColor = color;
        updateGeometry();
    }
}

void UIArcSprite::setLength(float degrees) {
    if (std::fabs(degrees) > 180.0f) {
        KVLog("UIArcSprite degrees > 180 %d", static_cast<int>(degrees));
    }
    const float length = degrees * kDegreesToRadians;
    // Compared in radians, the unit of the stored length.
    if (length != _length) {
        _length = length;
        updateGeometry();
    }
}

void UIArcSprite::addLineEdges(float from, float to, const engine::Color4F& color) {
    _hasLineEdges = true;
    // Both radii start at zero, so the first call with a non-zero radius draws the lines.
    if (from != _edgeRadiusFrom || to != _edgeRadiusTo) {
        _edgeRadiusFrom = from;
        _edgeRadiusTo = to;
        _edgeColor = color;
        updateGeometry();
    }
}

void UIArcSprite::drawEdge(float angle) {
    _drawNode->drawLine(onCircle(angle, _edgeRadiusFrom), onCircle(angle, _edgeRadiusTo), _edgeColor);
}

void UIArcSprite::updateGeometry() {
    _drawNode->clear();
    // The old shape is already cleared, so an arc that shrinks below the limit disappears together
    // with its edge lines. For example, 2 degrees are 0.035 radians and draw nothing, while 3
    // degrees are 0.052 and are drawn.
    if (std::fabs(_length) <= kMinimumLength) {
        return;
    }
    if (_hasLineEdges) {
        drawEdge(_angleStart);
    }
    // The step keeps the sign of the length: -90 degrees in 3 segments gives steps of -30,
    // clockwise.
    const float step = _length / static_cast<float>(_segments);
    engine::Vec2 outer = onCircle(_angleStart, _radiusEnd);
    engine::Vec2 inner = onCircle(_angleStart, _radiusStart);
    for (int i = 0; i < _segments; ++i) {
        // Computed from the index rather than summed up, so rounding errors do not pile up towards
        // the end edge.
        const float next = _angleStart + static_cast<float>(i + 1) * step;
        const engine::Vec2 outerNext = onCircle(next, _radiusEnd);
        const engine::Vec2 innerNext = onCircle(next, _radiusStart);
        // Two triangles fill the four-cornered piece between neighbouring angles. The next piece
        // reuses this one's far corners, so no gap opens between them.
        _drawNode->drawTriangle(outer, outerNext, inner, _arcColor);
        _drawNode->drawTriangle(inner, outerNext, innerNext, _arcColor);
        outer = outerNext;
        inner = innerNext;
    }
    if (_hasLineEdges) {
        drawEdge(_angleStart + _length);
    }
}
