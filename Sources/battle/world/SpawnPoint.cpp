#include "battle/world/SpawnPoint.h"

#include "battle/view/GameCamera.h"
#include "battle/world/LevelMap.h"
#include "engine/DrawNode.h"
#include "foundation/Helper.h"

#include <cmath>

namespace {

constexpr float kDrawRadius = 20.0f;
constexpr unsigned int kDrawSegments = 16;
constexpr float kDegreesToRadians = 0.017453292f;

} // namespace

bool SpawnPoint::load(const LevelMap* map, const VariantMap& object) {
    _name = Helper::getMapString(object, "name");
    const engine::Vec2 corner(Helper::getMapFloat(object, "x"), Helper::getMapFloat(object, "y"));
    _position = map ? map->mapToWorld(corner) : corner;
    _rotation = Helper::getMapFloat(object, "rot");
    return true;
}

void SpawnPoint::draw(engine::DrawNode* node, const GameCamera* camera, const engine::Color4F& fill,
                      const engine::Color4F& line) const {
    if (!node || !camera) {
        return;
    }
    const engine::Vec2 centre = camera->worldToScreen(_position);
    const float radians = _rotation * kDegreesToRadians;
    const engine::Vec2 heading(std::cos(radians), std::sin(radians));
    node->drawSolidCircle(centre, kDrawRadius, 0.0f, kDrawSegments, 1.0f, 1.0f, fill);
    node->drawLine(centre, centre + heading * (kDrawRadius * 2.0f), line);
}
