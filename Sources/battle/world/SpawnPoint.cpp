/*
 * Turns a map object into a world position with a heading, and can export that point or draw it.
 * Loading tries the polyline route first and falls back to the middle of the object's box when the
 * shape is another one or the path fails to load. Given a map, loading converts map coordinates to
 * world ones, while the export writes the world position as it is.
 */
#include "battle/world/SpawnPoint.h"

#include "battle/view/GameCamera.h"
#include "battle/world/LevelMap.h"
#include "battle/world/PolylineShape.h"
#include "engine/DrawNode.h"
#include "foundation/Helper.h"

#include <cmath>

namespace {

constexpr float kDrawRadius = 20.0f;
constexpr unsigned int kDrawSegments = 20;
constexpr float kDegreesToRadians = 0.017453292f;

} // namespace

bool SpawnPoint::load(const LevelMap* map, const VariantMap& object) {
    if (LevelMap::detectShapeType(object) == SHAPE_POLYLINE && loadFromPolyline(map, object)) {
        return true;
    }
    _name = Helper::getMapString(object, "name");
    // An object at x 100 with a width of 40 has its middle at 120.
    const float x = Helper::getMapFloat(object, "x") + Helper::getMapFloat(object, "width") * 0.5f;
    const float y = Helper::getMapFloat(object, "y") + Helper::getMapFloat(object, "height") * 0.5f;
    _position = map ? map->mapToWorld(engine::Vec2(x, y)) : engine::Vec2(x, y);
    _rotation = Helper::getMapFloat(object, "rot");
    return true;
}

// A path's start: the name stays as it was, as the ends of land-defence lines are
// unnamed ships.
bool SpawnPoint::loadFromPolyline(const LevelMap* map, const VariantMap& object) {
    PolylineShape line(map ? map->getScene() : nullptr);
    if (!line.load(map, object)) {
        // Nothing has been written yet, so load can carry on with the box.
        return false;
    }
    const SpawnPoint start = LevelMap::createSpawnPointFromPoints(line.getWorldPoints());
    _position = start.getPosition();
    _rotation = start.getRotation();
    return true;
}

VariantMap SpawnPoint::exportData() const {
    return VariantMap{{"name", Variant(_name)},
                      {"x", Variant(_position.x)},
                      {"y", Variant(_position.y)},
                      {"rot", Variant(_rotation)}};
}

void SpawnPoint::draw(engine::DrawNode* node, const GameCamera* camera, const engine::Color4F& fill,
                      const engine::Color4F& line) const {
    if (!node || !camera) {
        return;
    }
    const engine::Vec2 centre = camera->worldToScreen(_position);
    const float radians = _rotation * kDegreesToRadians;
    const engine::Vec2 heading(std::cos(radians), std::sin(radians));
    // The radius is not scaled by the camera, unlike the centre, which is projected.
    node->drawSolidCircle(centre, kDrawRadius, 0.0f, kDrawSegments, 1.0f, 1.0f, fill);
    node->drawLine(centre, centre + heading * kDrawRadius, line);
}
