/*
 * Keeps an area as corner offsets from its anchor and tests, draws and exports it from them.
 * Loading converts the map object's points to world offsets and passes them to setPoints, which
 * also renews the bounding box that contains relies on. World and screen points are worked out on
 * request and not stored, so they follow the current position and camera.
 */
#include "battle/world/PolygonShape.h"

#include "battle/view/GameCamera.h"
#include "battle/world/LevelMap.h"
#include "engine/DrawNode.h"
#include "foundation/Helper.h"

#include <algorithm>

// The point is first made relative to the anchor, since both the box and the corners are stored
// that way.
bool PolygonShape::contains(const engine::Vec2& point) const {
    const engine::Vec2 offset = point - _position;
    if (offset.x < _bboxMin.x || offset.x > _bboxMax.x || offset.y < _bboxMin.y || offset.y > _bboxMax.y) {
        return false;
    }
    return Helper::polygonContains(_points, offset);
}

void PolygonShape::draw(engine::DrawNode* node, const GameCamera* camera, const engine::Color4F& color) const {
    const std::vector<engine::Vec2> screen = getScreenPoints(camera);
    if (node && !screen.empty()) {
        node->drawSolidPoly(screen, color);
    }
}

std::vector<engine::Vec2> PolygonShape::getScreenPoints(const GameCamera* camera) const {
    std::vector<engine::Vec2> screen;
    // A zero scale would divide by zero below; the empty list makes the draw methods skip the
    // shape.
    if (!camera || camera->getScale() == 0.0f) {
        return screen;
    }
    const engine::Vec2 centre = camera->worldToScreen(_position);
    const float k = 1.0f / camera->getScale();
    screen.reserve(_points.size());
    for (const engine::Vec2& point : _points) {
        // Only the offset is projected and scaled here, as the anchor is already on the screen: at
        // scale 2 a projected offset of (40, 10) lands (20, 5) from the centre.
        screen.push_back(centre + camera->worldToIsometry(point) * k);
    }
    return screen;
}

// Object points are offsets from the object's anchor in map pixels, y down.
bool PolygonShape::load(const LevelMap* map, const VariantMap& object) {
    Shape::load(map, object);
    // The kind given at construction picks the key, so a polyline reuses this whole method.
    const char* key = _type == SHAPE_POLYLINE ? "polylinePoints" : "points";
    if (!object.count(key)) {
        return false;
    }
    _position = mapToWorld(map, engine::Vec2(Helper::getMapFloat(object, "x"), Helper::getMapFloat(object, "y")));
    std::vector<engine::Vec2> points;
    for (const Variant& value : Helper::getMapVector(object, key)) {
        if (value.getType() != Variant::Type::MAP) {
            continue;
        }
        const VariantMap& p = value.asValueMap();
        // The y is negated to point up before the conversion: a point at (10, 20) goes in as (10,
        // -20).
        points.push_back(isometryToWorld(engine::Vec2(Helper::getMapFloat(p, "x"), -Helper::getMapFloat(p, "y"))));
    }
    setPoints(points);
    return !_points.empty();
}

// Points and box corners go out as offsets; a reader adds "posx" and "posy" to get world
// coordinates.
VariantMap PolygonShape::exportData() const {
    VariantMap data = Shape::exportData();
    VariantVector points;
    points.reserve(_points.size());
    for (const engine::Vec2& point : _points) {
        points.push_back(Variant(VariantMap{{"x", Variant(point.x)}, {"y", Variant(point.y)}}));
    }
    data["points"] = Variant(std::move(points));
    data["minPointx"] = Variant(_bboxMin.x);
    data["minPointy"] = Variant(_bboxMin.y);
    data["maxPointx"] = Variant(_bboxMax.x);
    data["maxPointy"] = Variant(_bboxMax.y);
    return data;
}

// Change the points through here: writing _points directly would leave contains testing against
// the old box.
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
    // Starting from the first point rather than zero keeps the anchor out of the box: x values 5
    // to 9 give a minimum of 5, not 0.
    _bboxMin = _bboxMax = _points.front();
    for (const engine::Vec2& point : _points) {
        _bboxMin = engine::Vec2(std::min(_bboxMin.x, point.x), std::min(_bboxMin.y, point.y));
        _bboxMax = engine::Vec2(std::max(_bboxMax.x, point.x), std::max(_bboxMax.y, point.y));
    }
    _center = (_bboxMin + _bboxMax) * 0.5f;
}
