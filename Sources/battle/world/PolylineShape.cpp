#include "battle/world/PolylineShape.h"

#include "battle/view/GameCamera.h"
#include "engine/DrawNode.h"

void PolylineShape::draw(engine::DrawNode* node, const GameCamera* camera, const engine::Color4F& color) const {
    if (!node || !camera) {
        return;
    }
    node->drawPoly(getScreenPoints(camera), false, color);
}
