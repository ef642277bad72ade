// A tile layer of a Tiled map as a node: its tiles, the tileset it draws from, the
// texture and blend function a renderer would use. Its content size is the layer
// size times the map's tile size. Headless: nothing is drawn. Made and retained by
// the tiled-map node; may be moved to another map. Engine thread only.
#pragma once

#include "engine/Node.h"
#include "engine/Sprite.h"
#include "engine/TMXLayerInfo.h"

#include <cstdint>
#include <string>

namespace engine {

class Texture2D;
class TMXTilesetInfo;

class TMXLayer : public Node {
public:
    // Autoreleased. The tileset (may be null for a layer without tiles) is retained
    // and its image loaded through the texture cache; a missing image leaves the
    // layer without texture (the cache logs it).
    static TMXLayer* create(TMXTilesetInfo* tileset, const TMXLayerInfo& info, const Size& mapTileSize);

    ~TMXLayer() override;

    const std::string& getLayerName() const { return _info.name; }
    // In tiles.
    Size getLayerSize() const { return Size(static_cast<float>(_info.width), static_cast<float>(_info.height)); }
    const Size& getMapTileSize() const { return _mapTileSize; }
    TMXTilesetInfo* getTileSet() const { return _tileset; }
    // Stored gids (flip flags kept), row by row from the top row.
    const std::vector<uint32_t>& getTiles() const { return _info.tiles; }
    // Column x, row y from the top; 0 outside the layer.
    uint32_t getTileGIDAt(int x, int y) const { return _info.getTileGIDAt(x, y); }
    const ValueMap& getProperties() const { return _info.properties; }
    // Null value when missing.
    Value getProperty(const std::string& name) const;

    Texture2D* getTexture() const { return _texture; }
    // Null: no texture.
    void setTexture(Texture2D* texture);
    const BlendFunc& getBlendFunc() const { return _blendFunc; }
    void setBlendFunc(const BlendFunc& blend) { _blendFunc = blend; }

    std::string getDescription() const override;

protected:
    TMXLayer() = default;

private:
    bool initWithInfo(TMXTilesetInfo* tileset, const TMXLayerInfo& info, const Size& mapTileSize);

    TMXLayerInfo _info;
    Size _mapTileSize;
    TMXTilesetInfo* _tileset = nullptr;
    Texture2D* _texture = nullptr;
    BlendFunc _blendFunc;
};

} // namespace engine
