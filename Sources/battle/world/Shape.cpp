/*
 * Makes shapes by kind and holds the loading and export steps that the kinds share. A kind's load
 * takes the name from the base, then places itself through the map and camera conversions at the
 * end.
 */
#include "battle/world/Shape.h"

#include "battle/scene/BattleScene.h"
#include "battle/view/GameCamera.h"
#include "battle/world/BoxShape.h"
#include "battle/world/EllipseShape.h"
#include "battle/world/LevelMap.h"
#include "battle/world/PolygonShape.h"
#include "battle/world/PolylineShape.h"
#include "foundation/Helper.h"

#include <new>

// The caller owns the result, which has no geometry until it is loaded. Null can also mean that
// memory ran out.
Shape* Shape::create(BattleScene* scene, EShapeType type) {
    switch (type) {
    case SHAPE_BOX:
        return new (std::nothrow) BoxShape(scene);
    case SHAPE_ELLIPSE:
        return new (std::nothrow) EllipseShape(scene);
    case SHAPE_POLYGON:
        return new (std::nothrow) PolygonShape(scene);
    case SHAPE_POLYLINE:
        return new (std::nothrow) PolylineShape(scene);
    }
    return nullptr;
}

bool Shape::load(const LevelMap* /*map*/, const VariantMap& object) {
    _name = Helper::getMapString(object, "name");
    return true;
}

VariantMap Shape::exportData() const {
    return VariantMap{{"type", Variant(static_cast<int>(_type))},
                      {"name", Variant(_name)},
                      {"posx", Variant(_position.x)},
                      {"posy", Variant(_position.y)},
                      {"centerx", Variant(_center.x)},
                      {"centery", Variant(_center.y)}};
}

// Shape::load is named in full because a virtual call would enter the kind's own load, which may
// be the caller. A rectangle at (100, 40) sized 60 by 20 is placed by its middle, (130, 50).
engine::Vec2 Shape::loadRect(const LevelMap* map, const VariantMap& object) {
    Shape::load(map, object);
    const float x = Helper::getMapFloat(object, "x");
    const float y = Helper::getMapFloat(object, "y");
    const float width = Helper::getMapFloat(object, "width");
    const float height = Helper::getMapFloat(object, "height");
    _position = mapToWorld(map, engine::Vec2(x + width * 0.5f, y + height * 0.5f));
    return engine::Vec2(width, height);
}

// Loaded points keep the converted value, so the scene needs its camera before shapes are loaded;
// later camera changes do not redo them.
engine::Vec2 Shape::isometryToWorld(const engine::Vec2& point) const {
    const GameCamera* camera = _scene ? _scene->camera : nullptr;
    return camera ? camera->isometryToWorld(point) : point;
}

engine::Vec2 Shape::mapToWorld(const LevelMap* map, const engine::Vec2& point) {
    return map ? map->mapToWorld(point) : point;
}
