/*
 * Draws a pie slice as one polygon in a child draw node, from the centre and points along the arc.
 * Angles come in as degrees and are stored as radians. Creation and both setters end in the same
 * rebuild, which reads the stored fields and needs the draw node to exist already.
 */
#include "battle/view/UISectorSprite.h"

#include "foundation/KVLog.h"

#include <algorithm>
#include <cmath>
#include <new>
#include <vector>

namespace {

constexpr float kDegreesToRadians = 0.017453292f;
constexpr float kLineWidth = 2.0f;

} // namespace

UISectorSprite* UISectorSprite::create(float radius, int segments, float angleStartDegrees, float lengthDegrees,
                                       const engine::Color4F& color) {
    auto* sector = new (std::nothrow) UISectorSprite();
    if (sector && sector->init(radius, segments, angleStartDegrees, lengthDegrees, color)) {
        sector->autorelease();
        return sector;
    }
    delete sector;
    return nullptr;
}

bool UISectorSprite::init(float radius, int segments, float angleStartDegrees, float lengthDegrees,
                          const engine::Color4F& color) {
    if (!engine::Node::init()) {
        return false;
    }
    _radius = radius;
    // At least one segment, so the step is always defined.
    _segments = std::max(segments, 1);
    _angleStart = angleStartDegrees * kDegreesToRadians;
    _length = lengthDegrees * kDegreesToRadians;
    _sectorColor = color;
    _drawNode = engine::DrawNode::create();
    if (!_drawNode) {
        return false;
    }
    _drawNode->setLineWidth(kLineWidth);
    addChild(_drawNode);
    // The box of a half disc, whatever the slice's length.
    setContentSize(engine::Size(2.0f * radius, radius));
    updateGeometry();
    return true;
}

std::string UISectorSprite::getDescription() const { return "UISectorSprite"; }

void UISectorSprite::setLength(float degrees) {
    // A longer slice is logged but still applied.
    if (degrees > 180.0f) {
        KVLog("UISectorSprite degrees > 180  %d", static_cast<int>(degrees));
    }
    const float length = degrees * kDegreesToRadians;
    // An exact comparison is enough, since the same degrees convert to the same float and a
    // repeated call then costs no rebuild.
    if (length != _length) {
        _length = length;
        updateGeometry();
    }
}

void UISectorSprite::setSectorColor(const engine::Color4F& color) {
    if (!(color == _sectorColor)) {
        _sectorColor = color;
        updateGeometry();
    }
}

void UISectorSprite::updateGeometry() {
    // Cleared before the length test, so a slice too short to draw also erases the previous one.
    _drawNode->clear();
    if (std::fabs(_length) <= kMinimumLength) {
        return;
    }
    std::vector<engine::Vec2> points;
    points.reserve(static_cast<size_t>(_segments) + 2);
    points.emplace_back(0.0f, 0.0f);
    // The step carries the sign of the length. Start 0, length 90 degrees and 3 segments put arc
    // points at 0, 30, 60 and 90 degrees, one more than the segments.
    const float step = _length / static_cast<float>(_segments);
    for (int i = 0; i <= _segments; ++i) {
        const float a = _angleStart + static_cast<float>(i) * step;
        points.emplace_back(std::cos(a) * _radius, std::sin(a) * _radius);
    }
    _drawNode->drawPolygon(points, _sectorColor, 0.0f, _sectorColor);
}
