// The battle's land and obstacle map: one byte per pixel of the collision image,
// which is stretched over the whole battle world with its centre on the world
// origin. Answers look-ups by world position and walks a segment to its first
// blocked pixel. Built by the battle scene right after the level map, owned and
// deleted by it; the scene also adds the debug sprite to its 3D world. The bytes
// never change after construction. Engine thread only.
#pragma once

#include "engine/Types.h"

#include <cstdint>
#include <string>
#include <vector>

namespace engine {
class Sprite;
}

class CollisionMap {
public:
    // Grid size used when there is no image: nothing blocks.
    static constexpr int kEmptySide = 4;
    // Opacity of the debug picture over the sea (of 255).
    static constexpr uint8_t kDebugOpacity = 64;

    // `imagePath` is the collision image's full path; `worldSize` the world extent
    // it covers. A missing or unreadable image leaves an empty 4 x 4 grid.
    CollisionMap(const std::string& imagePath, const engine::Size& worldSize);
    ~CollisionMap();

    CollisionMap(const CollisionMap&) = delete;
    CollisionMap& operator=(const CollisionMap&) = delete;

    // The byte under a world point; 0 outside the image.
    int getValueByWorldPosition(const engine::Vec2& world) const;
    // Walks the cells the segment crosses from `from` on; at the first blocked one
    // writes its centre to `out` and returns true. False (out untouched) when none
    // blocks or an end point is not a finite grid position.
    bool findIntersect(const engine::Vec2& from, const engine::Vec2& to, engine::Vec2& out) const;
    void fillHitPoint(int x, int y, engine::Vec2& out) const;

    // Fractional grid position of a world point; columns grow right, rows up.
    engine::Vec2 worldToMap(const engine::Vec2& world) const;
    // World centre of pixel (x, y).
    engine::Vec2 mapToWorld(int x, int y) const;
    // 0 outside the grid.
    int checkPixelValue(int x, int y) const;

    bool isMapVisible() const { return _mapVisible; }
    void setMapVisible(bool visible);

    int getWidth() const { return _width; }
    int getHeight() const { return _height; }
    const engine::Size& getWorldSize() const { return _worldSize; }
    // The image drawn over the world when the debug option asks; null without one.
    engine::Sprite* getDebugSprite() const { return _debugSprite; }

private:
    void createDebugSprite(const std::string& imagePath);
    // The summed-area table of blocked cells, built once the pixels are read.
    void buildLandSums();
    // Whether any cell of the rectangle (ends included, clipped to the grid) blocks.
    bool hasLandIn(int x0, int y0, int x1, int y1) const;
    // Walks from start to end cell along the major axis `u`; `v` is the other.
    // The cells are tested through `test`, which gets (u, v).
    template <typename Test> static bool walkCells(float u0, float v0, float u1, float v1, const Test& test);

    std::vector<uint8_t> _pixels;
    std::vector<uint32_t> _landSums;
    engine::Size _worldSize;
    int _width = kEmptySide;
    int _height = kEmptySide;
    float _pixelWidth = 0.0f;
    float _pixelHeight = 0.0f;
    float _invPixelWidth = 0.0f;
    float _invPixelHeight = 0.0f;
    bool _mapVisible = false;
    engine::Sprite* _debugSprite = nullptr;
};
