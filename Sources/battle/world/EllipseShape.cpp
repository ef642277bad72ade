/*
 * Answers whether a point lies in a world-space ellipse, draws it through the camera, and loads
 * and exports its half size.
 */
#include "battle/world/EllipseShape.h"

#include "battle/view/GameCamera.h"
#include "engine/DrawNode.h"

namespace {

constexpr unsigned int kDrawSegments = 30;

} // namespace

bool EllipseShape::contains(const engine::Vec2& point) const {
    const float dx = point.x - _position.x;
    const float dy = point.y - _position.y;
    // With half size (4, 2) and the centre at the origin, (4, 0) gives 1 and counts as inside,
    // while (4, 1) gives 1.25 and does not.
    return dx * dx / (_halfSize.x * _halfSize.x) + dy * dy / (_halfSize.y * _halfSize.y) <= 1.0f;
}

void EllipseShape::draw(engine::DrawNode* node, const GameCamera* camera, const engine::Color4F& color) const {
    // The scale is a divisor below, so zero is refused.
    if (!node || !camera || camera->getScale() == 0.0f) {
        return;
    }
    const engine::Vec2 centre = camera->worldToScreen(_position);
    const engine::Vec2 extent = camera->worldToIsometry(_halfSize) * (1.0f / camera->getScale());
    node->drawSolidCircle(centre, 1.0f, 0.0f, kDrawSegments, extent.x, extent.y, color);
}

bool EllipseShape::load(const LevelMap* map, const VariantMap& object) {
    _halfSize = isometryToWorld(loadRect(map, object) * 0.5f);
    return true;
}

VariantMap EllipseShape::exportData() const {
    VariantMap data = Shape::exportData();
    data["halfx"] = Variant(_halfSize.x);
    data["halfy"] = Variant(_halfSize.y);
    return data;
}
