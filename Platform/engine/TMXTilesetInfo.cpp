#include "engine/TMXTilesetInfo.h"

#include <algorithm>
#include <cmath>
#include <new>

namespace engine {

namespace {

// Sizes are whole pixels; anything beyond a few million is damage, not a picture.
int64_t pixels(float size) {
    constexpr float kLargest = 1 << 24;
    return static_cast<int64_t>(std::fmin(std::fmax(size, 0.0f), kLargest));
}

} // namespace

TMXTilesetInfo* TMXTilesetInfo::create() {
    auto* info = new (std::nothrow) TMXTilesetInfo();
    if (info) {
        info->autorelease();
    }
    return info;
}

Rect TMXTilesetInfo::getRectForGID(uint32_t gid) const {
    const int64_t tileWidth = pixels(tileSize.width);
    const int64_t tileHeight = pixels(tileSize.height);
    const int64_t usableWidth = pixels(imageSize.width) - 2 * int64_t{margin} + spacing;
    // An image narrower than one tile still has one column, so every gid has a place.
    const int64_t columns = std::max<int64_t>(1, tileWidth + spacing > 0 ? usableWidth / (tileWidth + spacing) : 1);
    const int64_t local = static_cast<int64_t>(gid & kTMXGidMask) - firstGid;
    const int64_t column = ((local % columns) + columns) % columns;
    const int64_t row = (local - column) / columns;
    return Rect(static_cast<float>(column * (tileWidth + spacing) + margin),
                static_cast<float>(row * (tileHeight + spacing) + margin), tileSize.width, tileSize.height);
}

} // namespace engine
