// One tileset of a Tiled map: where its gids start, its image and how the image is
// cut into tiles. Made by the map-info reader; shared (retained) by the reader and
// by the layer nodes drawn from it. Engine thread only.
#pragma once

#include "engine/Ref.h"
#include "engine/Types.h"

#include <cstdint>
#include <string>

namespace engine {

// Tiled keeps three flip flags in the top bits of a stored gid.
constexpr uint32_t kTMXFlippedHorizontally = 0x80000000u;
constexpr uint32_t kTMXFlippedVertically = 0x40000000u;
constexpr uint32_t kTMXFlippedDiagonally = 0x20000000u;
constexpr uint32_t kTMXGidMask = 0x1FFFFFFFu;

class TMXTilesetInfo : public Ref {
public:
    // Autoreleased.
    static TMXTilesetInfo* create();

    // The rectangle of a gid's tile in image pixels from the image's top-left
    // corner, the flip flags ignored. Tiles run left to right, then down.
    Rect getRectForGID(uint32_t gid) const;

    std::string name;
    int firstGid = 0;
    Size tileSize;
    int spacing = 0;
    int margin = 0;
    // The image as the map names it, behind the resource path the map was read with.
    std::string sourceImage;
    // As the map declares it; a reader that loads the image may set the real one.
    Size imageSize;

private:
    TMXTilesetInfo() = default;
};

} // namespace engine
