#include "battle/world/Shape.h"

#include "battle/world/LevelMap.h"
#include "battle/world/PolygonShape.h"
#include "battle/world/PolylineShape.h"
#include "foundation/Helper.h"

#include <new>

Shape* Shape::create(BattleScene* scene, EShapeType type) {
    switch (type) {
    case SHAPE_POLYGON: return new (std::nothrow) PolygonShape(scene);
    case SHAPE_POLYLINE: return new (std::nothrow) PolylineShape(scene);
    default: return nullptr;
    }
}

bool Shape::load(const LevelMap* map, const VariantMap& object) {
    _name = Helper::getMapString(object, "name");
    const engine::Vec2 corner(Helper::getMapFloat(object, "x"), Helper::getMapFloat(object, "y"));
    _position = map ? map->mapToWorld(corner) : corner;
    return true;
}

VariantMap Shape::exportData() const { return VariantMap(); }
