// An axis-aligned rectangle of the battle map, from a Tiled rectangle object: its
// position is the middle, its size the world size of the rectangle. The edge
// itself is outside. Plain object; engine thread.
#pragma once

#include "battle/world/Shape.h"

class BoxShape : public Shape {
public:
    static constexpr EShapeType kType = SHAPE_BOX;

    explicit BoxShape(BattleScene* scene) : Shape(scene, SHAPE_BOX) {}

    bool contains(const engine::Vec2& point) const override;
    void draw(engine::DrawNode* node, const GameCamera* camera, const engine::Color4F& color) const override;
    bool load(const LevelMap* map, const VariantMap& object) override;
    VariantMap exportData() const override;

    const engine::Vec2& getSize() const { return _size; }

private:
    engine::Vec2 _size;
};
