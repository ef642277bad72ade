#include "battle/world/PolygonShape.h"

#include "battle/view/GameCamera.h"
#include "battle/world/LevelMap.h"
#include "engine/DrawNode.h"
#include "foundation/Helper.h"

#include <algorithm>

bool PolygonShape::contains(const engine::Vec2& point) const {
    return Helper::polygonContains(_points, point - _position);
}

void PolygonShape::draw(engine::DrawNode* node, const GameCamera* camera, const engine::Color4F& color) const {
    if (!node || !camera) {
        return;
    }
    node->drawSolidPoly(getScreenPoints(camera), color);
}

std::vector<engine::Vec2> PolygonShape::getScreenPoints(const GameCamera* camera) const {
    std::vector<engine::Vec2> screen;
    for (const engine::Vec2& point : getWorldPoints()) {
        screen.push_back(camera->worldToScreen(point));
    }
    return screen;
}

// Object points are offsets from the object's corner in map pixels.
bool PolygonShape::load(const LevelMap* map, const VariantMap& object) {
    Shape::load(map, object);
    const char* key = _type == SHAPE_POLYLINE ? "polylinePoints" : "points";
    const engine::Vec2 corner(Helper::getMapFloat(object, "x"), Helper::getMapFloat(object, "y"));
    std::vector<engine::Vec2> points;
    for (const Variant& value : Helper::getMapVector(object, key)) {
        if (value.getType() != Variant::Type::MAP) {
            continue;
        }
        const VariantMap& p = value.asValueMap();
        const engine::Vec2 mapPoint = corner + engine::Vec2(Helper::getMapFloat(p, "x"), Helper::getMapFloat(p, "y"));
        points.push_back((map ? map->mapToWorld(mapPoint) : mapPoint) - _position);
    }
    setPoints(points);
    return true;
}

void PolygonShape::setPoints(const std::vector<engine::Vec2>& points) {
    _points = points;
    updateBBox();
}

std::vector<engine::Vec2> PolygonShape::getWorldPoints() const {
    std::vector<engine::Vec2> world;
    world.reserve(_points.size());
    for (const engine::Vec2& point : _points) {
        world.push_back(point + _position);
    }
    return world;
}

void PolygonShape::updateBBox() {
    if (_points.empty()) {
        _bboxMin = _bboxMax = _center = engine::Vec2();
        return;
    }
    _bboxMin = _bboxMax = _points.front();
    for (const engine::Vec2& point : _points) {
        _bboxMin = engine::Vec2(std::min(_bboxMin.x, point.x), std::min(_bboxMin.y, point.y));
        _bboxMax = engine::Vec2(std::max(_bboxMax.x, point.x), std::max(_bboxMax.y, point.y));
    }
    _center = (_bboxMin + _bboxMax) * 0.5f;
}
