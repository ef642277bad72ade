// The land and obstacles of the battle map on a grid stretched over the world,
// answering "is this point blocked" and "where does this segment first hit land".
// For now the collision image is not read: the map holds only the blocked world
// rectangles a caller adds, a segment is walked in steps of one unit, and there is
// no debug image. Owned by the battle scene; engine thread.
#pragma once

#include "engine/Types.h"

#include <string>
#include <vector>

namespace engine {
class Node;
}

class CollisionMap {
public:
    // The distance between two probes of the stand-in segment walk.
    static constexpr float kWalkStep = 1.0f;

    CollisionMap(const std::string& imagePath, const engine::Size& worldSize);
    ~CollisionMap() = default;

    // 1 on a blocked point, 0 elsewhere.
    int getValueByWorldPosition(const engine::Vec2& point) const;
    // The first blocked point on the segment from `from`; `out` untouched when none.
    bool findIntersect(const engine::Vec2& from, const engine::Vec2& to, engine::Vec2& out) const;
    void addObstacle(const engine::Rect& worldRect) { _obstacles.push_back(worldRect); }

    bool isMapVisible() const { return _mapVisible; }
    void setMapVisible(bool visible) { _mapVisible = visible; }
    // The debug image of the grid, or null when there is none.
    engine::Node* getDebugSprite() const { return nullptr; }
    const std::string& getImagePath() const { return _imagePath; }
    const engine::Size& getWorldSize() const { return _worldSize; }

private:
    std::string _imagePath;
    engine::Size _worldSize;
    std::vector<engine::Rect> _obstacles;
    bool _mapVisible = false;
};
