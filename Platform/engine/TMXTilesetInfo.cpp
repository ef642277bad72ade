#include "engine/TMXTilesetInfo.h"

#include <algorithm>
#include <new>

namespace engine {

TMXTilesetInfo* TMXTilesetInfo::create() {
    auto* info = new (std::nothrow) TMXTilesetInfo();
    if (info) {
        info->autorelease();
    }
    return info;
}

Rect TMXTilesetInfo::getRectForGID(uint32_t gid) const {
    const int tileWidth = static_cast<int>(tileSize.width);
    const int tileHeight = static_cast<int>(tileSize.height);
    const int usableWidth = static_cast<int>(imageSize.width) - 2 * margin + spacing;
    // An image narrower than one tile still has one column, so every gid has a place.
    const int64_t columns = std::max(1, tileWidth + spacing > 0 ? usableWidth / (tileWidth + spacing) : 1);
    const int64_t local = static_cast<int64_t>(gid & kTMXGidMask) - firstGid;
    const int64_t column = ((local % columns) + columns) % columns;
    const int64_t row = (local - column) / columns;
    return Rect(static_cast<float>(column * (tileWidth + spacing) + margin),
                static_cast<float>(row * (tileHeight + spacing) + margin), tileSize.width, tileSize.height);
}

} // namespace engine
