// One tile layer of a Tiled map as the map-info reader found it: its name, size in
// tiles and the stored gid of every tile (flip flags kept), row by row from the
// map's top row. A plain value; engine thread only.
#pragma once

#include "engine/Types.h"
#include "engine/Value.h"

#include <cstdint>
#include <string>
#include <vector>

namespace engine {

struct TMXLayerInfo {
    std::string name;
    int width = 0;
    int height = 0;
    // width x height gids; 0 is an empty cell.
    std::vector<uint32_t> tiles;
    bool visible = true;
    uint8_t opacity = 255;
    // Pixel offset as the file gives it (x right, y down).
    Vec2 offset;
    ValueMap properties;

    // The stored gid at column x, row y (0 is the top row); 0 outside the layer.
    uint32_t getTileGIDAt(int x, int y) const {
        if (x < 0 || y < 0 || x >= width || y >= height) {
            return 0;
        }
        return tiles[static_cast<size_t>(y) * static_cast<size_t>(width) + static_cast<size_t>(x)];
    }
};

} // namespace engine
