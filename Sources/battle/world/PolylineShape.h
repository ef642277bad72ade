// An open line of the battle map (nets, land-defence placements, team paths); it
// contains no point. Plain object; engine thread.
#pragma once

#include "battle/world/PolygonShape.h"

class PolylineShape : public PolygonShape {
public:
    static constexpr EShapeType kType = SHAPE_POLYLINE;

    explicit PolylineShape(BattleScene* scene) : PolygonShape(scene, SHAPE_POLYLINE) {}

    bool contains(const engine::Vec2& /*point*/) const override { return false; }
    void draw(engine::DrawNode* node, const GameCamera* camera, const engine::Color4F& color) const override;
};
