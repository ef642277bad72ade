// An area or line of the battle map (box, ellipse, polygon, polyline) with its
// containment test and debug drawing. For now only polygons and polylines exist
// (Shape::create gives null for boxes and ellipses) and nothing is exported. Plain
// object, owned by whoever loaded it; engine thread.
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
    // A new shape of that kind, or null.
    static Shape* create(BattleScene* scene, EShapeType type);

    virtual ~Shape() = default;

    virtual bool contains(const engine::Vec2& point) const = 0;
    virtual void draw(engine::DrawNode* node, const GameCamera* camera, const engine::Color4F& color) const = 0;
    // Reads "name" and the object's position.
    virtual bool load(const LevelMap* map, const VariantMap& object);
    virtual VariantMap exportData() const;

    EShapeType getType() const { return _type; }
    const std::string& getName() const { return _name; }
    const engine::Vec2& getPosition() const { return _position; }
    const engine::Vec2& getCenter() const { return _center; }

protected:
    Shape(BattleScene* scene, EShapeType type) : _scene(scene), _type(type) {}

    BattleScene* _scene;
    EShapeType _type;
    std::string _name;
    engine::Vec2 _position;
    engine::Vec2 _center;
};
