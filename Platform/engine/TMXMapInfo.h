// The Tiled map-info reader: parses a ".tmx" document (orthogonal maps) into its
// map and tile sizes, properties, tilesets, tile layers and object groups, without
// loading any image. Tile data may be CSV, base64, or base64 compressed with zlib
// or gzip; the older one-element-per-tile form is read too. Layers and object
// groups inside group layers are read as if they stood at the top.
//
// Outside data is bounded before anything is allocated: the map's pixel size, the
// tiles of one layer and of all layers. The reader is sticky: the first problem
// ends the parse with one log line and the result is refused as a whole.
// Reference counted; engine thread, or a worker that owns it.
#pragma once

#include "engine/Ref.h"
#include "engine/TMXLayerInfo.h"
#include "engine/TMXObjectGroup.h"
#include "engine/TMXTilesetInfo.h"
#include "engine/Types.h"
#include "engine/Value.h"

#include <cstddef>
#include <string>
#include <vector>

namespace engine {

class TMXMapInfo : public Ref {
public:
    // Shadows are scattered one per million square map pixels: a map this wide and
    // high stays within a few thousand of them.
    static constexpr int kMaxMapPixels = 65536;
    // A 65,536-pixel map of 32-pixel tiles, per layer and over all layers.
    static constexpr size_t kMaxLayerTiles = 2048u * 2048u;
    static constexpr size_t kMaxTotalTiles = 4u * kMaxLayerTiles;

    // Reads the file through the search paths; its images are named relative to its
    // folder. Null (logged) when missing or refused.
    static TMXMapInfo* create(const std::string& tmxFile);
    // Images are named behind `resourcePath` ("" keeps them as the map names them).
    // Null (logged) when the text is refused.
    static TMXMapInfo* createWithXML(const std::string& xml, const std::string& resourcePath);

    ~TMXMapInfo() override;

    // Map size in tiles, tile size in pixels.
    const Size& getMapSize() const { return _mapSize; }
    const Size& getTileSize() const { return _tileSize; }
    const std::string& getOrientation() const { return _orientation; }
    const ValueMap& getProperties() const { return _properties; }

    // In file order; retained by the reader.
    const std::vector<TMXTilesetInfo*>& getTilesets() const { return _tilesets; }
    const std::vector<TMXLayerInfo>& getLayers() const { return _layers; }
    const std::vector<TMXObjectGroup>& getObjectGroups() const { return _objectGroups; }

    // The tileset a layer draws from: the last one whose first gid some tile of the
    // layer reaches; null for a layer without tiles.
    TMXTilesetInfo* getTilesetForLayer(const TMXLayerInfo& layer) const;

private:
    TMXMapInfo() = default;

    bool parse(const std::string& xml, const std::string& resourcePath);

    Size _mapSize;
    Size _tileSize;
    std::string _orientation;
    ValueMap _properties;
    std::vector<TMXTilesetInfo*> _tilesets;
    std::vector<TMXLayerInfo> _layers;
    std::vector<TMXObjectGroup> _objectGroups;
};

} // namespace engine
