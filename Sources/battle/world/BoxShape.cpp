/*
 * Tests, draws, loads and exports a rectangle stored as a centre and a full world size.
 */
#include "battle/world/BoxShape.h"

#include "battle/view/GameCamera.h"
#include "engine/DrawNode.h"

#include <cmath>

bool BoxShape::contains(const engine::Vec2& point) const {
    // Half the size reaches each way from the centre: with width 10 and centre 0, x = 4.9 is
    // inside and 5 is not.
    return std::fabs(point.x - _position.x) < _size.x * 0.5f && std::fabs(point.y - _position.y) < _size.y * 0.5f;
}

void BoxShape::draw(engine::DrawNode* node, const GameCamera* camera, const engine::Color4F& color) const {
    // The scale is a divisor below, so zero must stop here.
    if (!node || !camera || camera->getScale() == 0.0f) {
        return;
    }
    const engine::Vec2 centre = camera->worldToScreen(_position);
    const engine::Vec2 extent = camera->worldToIsometry(_size) * (0.5f / camera->getScale());
    node->drawSolidRect(centre - extent, centre + extent, color);
}

bool BoxShape::load(const LevelMap* map, const VariantMap& object) {
    _size = isometryToWorld(loadRect(map, object));
    return true;
}

VariantMap BoxShape::exportData() const {
    VariantMap data = Shape::exportData();
    data["sizex"] = Variant(_size.x);
    data["sizey"] = Variant(_size.y);
    return data;
}
