// An axis-aligned ellipse of the battle map, from a Tiled ellipse object: its
// position is the middle, its half size the world half size of the object's
// rectangle. The boundary is inside. Plain object; engine thread.
#pragma once

#include "battle/world/Shape.h"

class EllipseShape : public Shape {
public:
    static constexpr EShapeType kType = SHAPE_ELLIPSE;

    explicit EllipseShape(BattleScene* scene) : Shape(scene, SHAPE_ELLIPSE) {}

    bool contains(const engine::Vec2& point) const override;
    void draw(engine::DrawNode* node, const GameCamera* camera, const engine::Color4F& color) const override;
    bool load(const LevelMap* map, const VariantMap& object) override;
    VariantMap exportData() const override;

    const engine::Vec2& getHalfSize() const { return _halfSize; }

private:
    engine::Vec2 _halfSize;
};
