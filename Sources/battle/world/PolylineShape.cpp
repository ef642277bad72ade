/*
 * Draws the points as an open line; the false given to drawPoly leaves the ends unjoined.
 */
#include "battle/world/PolylineShape.h"

#include "engine/DrawNode.h"

void PolylineShape::draw(engine::DrawNode* node, const GameCamera* camera, const engine::Color4F& color) const {
    const std::vector<engine::Vec2> screen = getScreenPoints(camera);
    if (node && !screen.empty()) {
        node->drawPoly(screen, false, color);
    }
}
