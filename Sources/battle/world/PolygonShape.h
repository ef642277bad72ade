// A closed area of the battle map given by its corners, world offsets from the
// shape's position (the object's anchor); mine fields and scripted zones. The
// point bounding box answers most containment tests before the exact one. Plain
// object; engine thread.
#pragma once

#include "battle/world/Shape.h"

#include <vector>

class PolygonShape : public Shape {
public:
    static constexpr EShapeType kType = SHAPE_POLYGON;

    explicit PolygonShape(BattleScene* scene) : PolygonShape(scene, SHAPE_POLYGON) {}

    bool contains(const engine::Vec2& point) const override;
    void draw(engine::DrawNode* node, const GameCamera* camera, const engine::Color4F& color) const override;
    // Reads the point list ("points" for a polygon, "polylinePoints" for a line);
    // false without that key or without a point in it.
    bool load(const LevelMap* map, const VariantMap& object) override;
    VariantMap exportData() const override;

    void setPoints(const std::vector<engine::Vec2>& points);
    const std::vector<engine::Vec2>& getPoints() const { return _points; }
    std::vector<engine::Vec2> getWorldPoints() const;
    // The bounding box of the points, as world offsets from the position.
    const engine::Vec2& getBBoxMin() const { return _bboxMin; }
    const engine::Vec2& getBBoxMax() const { return _bboxMax; }

protected:
    PolygonShape(BattleScene* scene, EShapeType type) : Shape(scene, type) {}
    // Empty without points or camera.
    std::vector<engine::Vec2> getScreenPoints(const GameCamera* camera) const;

    std::vector<engine::Vec2> _points;
    engine::Vec2 _bboxMin;
    engine::Vec2 _bboxMax;

private:
    void updateBBox();
};
