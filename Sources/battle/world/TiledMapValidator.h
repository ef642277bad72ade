// A developer check of a battle map for the map viewer: re-reads the map file,
// checks that every tileset image loads and that every tile of every layer lies
// inside its tileset's image, and draws the tile grid with a mark on every tile
// (green valid, red not) into a "debug" child of the map node. Made by the viewer
// for the map it shows; engine thread.
#pragma once

#include "engine/Types.h"

#include <cstdint>
#include <string>

namespace engine {
class DrawNode;
class TMXMapInfo;
class TMXTiledMap;
class TMXTilesetInfo;
struct TMXLayerInfo;
} // namespace engine

class TiledMapValidator {
public:
    static constexpr int kDebugZ = 10000;
    // The viewer's camera that shows the overlay.
    static constexpr unsigned short kDebugCameraMask = 2;

    // Retains `tiledMap` and replaces its "debug" child with the drawing.
    TiledMapValidator(const std::string& levelName, engine::TMXTiledMap* tiledMap);
    ~TiledMapValidator();

    TiledMapValidator(const TiledMapValidator&) = delete;
    TiledMapValidator& operator=(const TiledMapValidator&) = delete;

    // "" when the map is valid, else what is wrong with it (the first problem).
    std::string doValidate();
    // doValidate, its result in a message box.
    void validate();

    // The last tileset whose first id some tile of the layer reaches; null for none.
    static engine::TMXTilesetInfo* getTilesetForLayer(const engine::TMXMapInfo* mapInfo,
                                                      const engine::TMXLayerInfo& layerInfo);
    void drawGrid(const engine::Color4F& colour);
    // `id` without flip flags; the tileset's image size must be known.
    static bool isTileValid(uint32_t id, const engine::TMXTilesetInfo* tileset);

    engine::DrawNode* getDrawNode() const { return _drawNode; }

private:
    bool loadTilesetImages(engine::TMXMapInfo* info, std::string& result) const;
    // False when some tile was marked red.
    bool drawLayerMarks(const engine::TMXLayerInfo& layer, const engine::TMXTilesetInfo* tileset);

    std::string _levelName;
    engine::TMXTiledMap* _tiledMap = nullptr;
    engine::Size _tileSize;
    int _mapWidth = 0;
    int _mapHeight = 0;
    engine::Size _contentSize;
    engine::DrawNode* _drawNode = nullptr;
};
