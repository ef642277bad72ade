// An area or line of the battle map (box, ellipse, polygon, polyline) with its
// containment test, debug drawing and export for the stages' debug dump. Made by
// the map from its objects, or by Shape::create for a kind. Plain object, owned by
// whoever loaded it (map, battle scene, trigger); engine thread.
#pragma once

#include "engine/Types.h"
#include "foundation/Variant.h"

#include <string>

namespace engine {
class DrawNode;
}
class BattleScene;
class GameCamera;
class LevelMap;

enum EShapeType { SHAPE_BOX = 0, SHAPE_ELLIPSE = 1, SHAPE_POLYGON = 2, SHAPE_POLYLINE = 3 };

class Shape {
public:
    // A new shape of that kind, or null for any other value.
    static Shape* create(BattleScene* scene, EShapeType type);

    virtual ~Shape() = default;

    // `point` in world coordinates.
    virtual bool contains(const engine::Vec2& point) const = 0;
    // In screen coordinates through the camera.
    virtual void draw(engine::DrawNode* node, const GameCamera* camera, const engine::Color4F& color) const = 0;
    // Takes the object's "name"; the kinds read the rest.
    virtual bool load(const LevelMap* map, const VariantMap& object);
    // "type", "name", "posx", "posy", "centerx", "centery", plus each kind's own.
    virtual VariantMap exportData() const;

    EShapeType getType() const { return _type; }
    const std::string& getName() const { return _name; }
    // World: the middle of a box or ellipse, the anchor of a polygon or polyline.
    const engine::Vec2& getPosition() const { return _position; }
    // The middle of a polygon's points, relative to the position.
    const engine::Vec2& getCenter() const { return _center; }

protected:
    Shape(BattleScene* scene, EShapeType type) : _scene(scene), _type(type) {}

    // Through the battle's camera; unchanged without one.
    engine::Vec2 isometryToWorld(const engine::Vec2& point) const;
    // Takes the name and sets the position to the middle of the object's rectangle;
    // returns the rectangle's size in map pixels.
    engine::Vec2 loadRect(const LevelMap* map, const VariantMap& object);
    // The world point of map pixels; unchanged without a map.
    static engine::Vec2 mapToWorld(const LevelMap* map, const engine::Vec2& point);

    BattleScene* _scene;
    EShapeType _type;
    std::string _name;
    engine::Vec2 _position;
    engine::Vec2 _center;
};
