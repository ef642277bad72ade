// The Tiled map reader: any text gives a map or a refusal. What it accepts keeps
// its promises: every layer holds exactly its declared tiles within the bounds,
// and every object has finite coordinates.
#include "FuzzSupport.h"
#include "engine/AutoreleasePool.h"
#include "engine/TMXMapInfo.h"

#include <cmath>
#include <cstddef>
#include <cstdint>
#include <string>

extern "C" int LLVMFuzzerInitialize(int*, char***) {
    silenceEngineLog();
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    // The length is passed explicitly because the input has no terminating zero and may hold zero
    // bytes in the middle.
    const std::string text(reinterpret_cast<const char*>(data), size);
    if (engine::TMXMapInfo* info = engine::TMXMapInfo::createWithXML(text, "")) {
        const engine::Size& mapSize = info->getMapSize();
        const engine::Size& tileSize = info->getTileSize();
        FUZZ_CHECK(mapSize.width * tileSize.width <= engine::TMXMapInfo::kMaxMapPixels);
        FUZZ_CHECK(mapSize.height * tileSize.height <= engine::TMXMapInfo::kMaxMapPixels);
        // Summed over the layers, since many layers that each respect their own cap could still be
        // too large together.
        size_t total = 0;
        for (const engine::TMXLayerInfo& layer : info->getLayers()) {
            FUZZ_CHECK(layer.width > 0 && layer.height > 0);
            // A 3 by 2 layer must hold exactly 6 tiles; casting each factor first keeps the
            // product out of the narrower type.
            FUZZ_CHECK(layer.tiles.size() == static_cast<size_t>(layer.width) * static_cast<size_t>(layer.height));
            FUZZ_CHECK(layer.tiles.size() <= engine::TMXMapInfo::kMaxLayerTiles);
            total += layer.tiles.size();
            engine::TMXTilesetInfo* tileset = info->getTilesetForLayer(layer);
            // The last tile stands as the sample for the rectangle lookup; a layer for which no
            // tileset is found skips it.
            if (tileset && !layer.tiles.empty()) {
                const engine::Rect rect = tileset->getRectForGID(layer.tiles.back());
                FUZZ_CHECK(std::isfinite(rect.origin.x) && std::isfinite(rect.origin.y));
            }
        }
        FUZZ_CHECK(total <= engine::TMXMapInfo::kMaxTotalTiles);
        for (const engine::TMXObjectGroup& group : info->getObjectGroups()) {
            for (const engine::Value& object : group.getObjects()) {
                const engine::ValueMap& map = object.asValueMap();
                // at() throws on a missing key, so an object lacking x or y also stops the run.
                FUZZ_CHECK(std::isfinite(map.at("x").asFloat()) && std::isfinite(map.at("y").asFloat()));
            }
        }
    }
    // Placed outside the branch so that refused input is cleaned up too, and after the last use of
    // info, which is never retained here.
    engine::AutoreleasePool::getInstance()->clear();
    return 0;
}
