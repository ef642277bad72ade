#include "battle/world/CollisionMap.h"

#include <cmath>

CollisionMap::CollisionMap(const std::string& imagePath, const engine::Size& worldSize)
    : _imagePath(imagePath), _worldSize(worldSize) {}

int CollisionMap::getValueByWorldPosition(const engine::Vec2& point) const {
    for (const engine::Rect& rect : _obstacles) {
        if (rect.containsPoint(point)) {
            return 1;
        }
    }
    return 0;
}

bool CollisionMap::findIntersect(const engine::Vec2& from, const engine::Vec2& to, engine::Vec2& out) const {
    if (_obstacles.empty()) {
        return false;
    }
    const float length = from.distance(to);
    if (!std::isfinite(length)) {
        return false;
    }
    const int steps = static_cast<int>(std::ceil(length / kWalkStep));
    for (int i = 0; i <= steps; ++i) {
        const float t = steps == 0 ? 0.0f : static_cast<float>(i) / static_cast<float>(steps);
        const engine::Vec2 point = from + (to - from) * t;
        if (getValueByWorldPosition(point) != 0) {
            out = point;
            return true;
        }
    }
    return false;
}
