/*
 * Checks that every tile used by a Tiled map lies inside its tileset's image, and reports the
 * outcome in a message box. The map file is parsed afresh for the check, while the map already
 * loaded supplies the tile size and carries the drawing. Image sizes have to be filled in first,
 * as the tile test compares against them. Layers are then checked one at a time, each drawn over a
 * grid with one mark per tile, and the first bad layer ends the run.
 */
#include "battle/world/TiledMapValidator.h"

#include "engine/Director.h"
#include "engine/DrawNode.h"
#include "engine/MessageBox.h"
#include "engine/TMXLayerInfo.h"
#include "engine/TMXMapInfo.h"
#include "engine/TMXTiledMap.h"
#include "engine/TMXTilesetInfo.h"
#include "engine/Texture2D.h"
#include "engine/TextureCache.h"

#include <cstdio>

namespace {

constexpr float kLineWidth = 2.0f;
constexpr unsigned int kMarkSegments = 16;
// A tile may reach half a pixel past the image, as the exporter rounds sizes.
constexpr float kEdgeTolerance = 0.5f;

const engine::Color4F kGridColour(0.0f, 0.0f, 1.0f, 1.0f);
const engine::Color4F kValidColour(0.0f, 1.0f, 0.0f, 1.0f);
const engine::Color4F kInvalidColour(1.0f, 0.0f, 0.0f, 1.0f);

} // namespace

// Without a map the constructor leaves at once and there is no node to draw on.
TiledMapValidator::TiledMapValidator(const std::string& levelName, engine::TMXTiledMap* tiledMap)
    : _levelName(levelName), _tiledMap(tiledMap) {
    if (!_tiledMap) {
        return;
    }
    _tiledMap->retain();
    _tileSize = _tiledMap->getTileSize();
    _mapWidth = static_cast<int>(_tiledMap->getMapSize().width);
    _mapHeight = static_cast<int>(_tiledMap->getMapSize().height);
    _contentSize = _tiledMap->getContentSize();
    _drawNode = engine::DrawNode::create();
    _drawNode->setLineWidth(kLineWidth);
    _drawNode->setCameraMask(kDebugCameraMask, true);
    // The node of an earlier validator goes first, so that drawings do not pile up on the same
    // map.
    _tiledMap->removeChildByName("debug");
    _tiledMap->addChild(_drawNode, kDebugZ, "debug");
}

// Gives back only the map. The draw node is the map's child, so the marks stay on screen for as
// long as something else keeps the map alive.
TiledMapValidator::~TiledMapValidator() {
    if (_tiledMap) {
        _tiledMap->release();
    }
}

// An empty result means success. A very long level name is cut to fit the title buffer.
void TiledMapValidator::validate() {
    const std::string result = doValidate();
    char title[512];
    std::snprintf(title, sizeof(title), "%s validation", _levelName.c_str());
    engine::MessageBox::show(result.empty() ? "Succeeded" : result, title);
}

std::string TiledMapValidator::doValidate() {
    engine::TMXMapInfo* info = engine::TMXMapInfo::create(_levelName + ".tmx");
    if (!info) {
        return "Cannot parse map data of map:" + _levelName;
    }
    // Holds the parsed map through all the checks; every path below leads to the one release at
    // the end.
    info->retain();
    std::string result;
    if (loadTilesetImages(info, result)) {
        for (const engine::TMXLayerInfo& layer : info->getLayers()) {
            const engine::TMXTilesetInfo* tileset = getTilesetForLayer(info, layer);
            // A layer with no tiles gets no tileset and has nothing to check.
            if (!tileset || !_drawNode) {
                continue;
            }
            // Cleared for each layer, so what remains visible is the last one checked: the bad
            // layer, if there was one.
            _drawNode->clear();
            drawGrid(kGridColour);
            if (!drawLayerMarks(layer, tileset)) {
                result = "Found invalid tiles on layer:" + layer.name;
                break;
            }
        }
    }
    info->release();
    return result;
}

// Stores each image's pixel size in its tileset, where isTileValid reads it. The first image that
// fails to load stops the validation before any layer is looked at.
bool TiledMapValidator::loadTilesetImages(engine::TMXMapInfo* info, std::string& result) const {
    engine::TextureCache* textures = engine::Director::getInstance()->getTextureCache();
    for (engine::TMXTilesetInfo* tileset : info->getTilesets()) {
        // Reset first, so that a texture that did not load is caught by the zero test below.
        tileset->imageSize = engine::Size();
        if (const engine::Texture2D* texture = textures->addImage(tileset->sourceImage)) {
            tileset->imageSize = engine::Size(static_cast<float>(texture->getPixelsWide()),
                                              static_cast<float>(texture->getPixelsHigh()));
        }
        if (tileset->imageSize.width == 0.0f || tileset->imageSize.height == 0.0f) {
            result = "Cannot load tileset texture:" + tileset->sourceImage;
            return false;
        }
    }
    return true;
}

// Goes on after a bad tile, so that all the bad tiles of the layer are marked and not just the
// first.
bool TiledMapValidator::drawLayerMarks(const engine::TMXLayerInfo& layer, const engine::TMXTilesetInfo* tileset) {
    bool valid = true;
    const float radius = _tileSize.width * 0.5f;
    for (int row = 0; row < layer.height; ++row) {
        for (int column = 0; column < layer.width; ++column) {
            // The top bits of a stored TMX tile number hold flip flags and have to be masked off.
            // Zero is an empty cell.
            const uint32_t id = layer.getTileGIDAt(column, row) & engine::kTMXGidMask;
            if (id == 0) {
                continue;
            }
            const bool tileValid = isTileValid(id, tileset);
            valid = valid && tileValid;
            // TMX rows count down from the top while y grows upwards, so the row is flipped. With
            // 10 rows of height 32, row 0 has its centre at 16 + 32 * 9 = 304.
            const engine::Vec2 centre(_tileSize.width * 0.5f + _tileSize.width * static_cast<float>(column),
                                      _tileSize.height * 0.5f +
                                          _tileSize.height * static_cast<float>(layer.height - row - 1));
            _drawNode->drawCircle(centre, radius, 0.0f, kMarkSegments, false, 1.0f, 1.0f,
                                  tileValid ? kValidColour : kInvalidColour);
        }
    }
    return valid;
}

// Searches from the last tileset back and takes the first whose starting number is reached by some
// tile. With tilesets starting at 1 and 101, a layer using 5 and 120 gets the second one; tile 5
// then fails isTileValid, so a layer has to keep to a single tileset.
engine::TMXTilesetInfo* TiledMapValidator::getTilesetForLayer(const engine::TMXMapInfo* mapInfo,
                                                              const engine::TMXLayerInfo& layerInfo) {
    if (!mapInfo) {
        return nullptr;
    }
    const std::vector<engine::TMXTilesetInfo*>& tilesets = mapInfo->getTilesets();
    for (auto it = tilesets.rbegin(); it != tilesets.rend(); ++it) {
        const int64_t first = (*it)->firstGid;
        for (uint32_t stored : layerInfo.tiles) {
            const uint32_t id = stored & engine::kTMXGidMask;
            if (id != 0 && static_cast<int64_t>(id) >= first) {
                return *it;
            }
        }
    }
    return nullptr;
}

void TiledMapValidator::drawGrid(const engine::Color4F& colour) {
    if (!_drawNode) {
        return;
    }
    // One line more than there are tiles, to close the far edge: 3 columns need 4 lines.
    for (int i = 0; i <= _mapWidth; ++i) {
        const float x = _tileSize.width * static_cast<float>(i);
        _drawNode->drawLine(engine::Vec2(x, 0.0f), engine::Vec2(x, _contentSize.height), colour);
    }
    for (int i = 0; i <= _mapHeight; ++i) {
        const float y = _tileSize.height * static_cast<float>(i);
        _drawNode->drawLine(engine::Vec2(0.0f, y), engine::Vec2(_contentSize.width, y), colour);
    }
}

// A number below the tileset's first belongs to another tileset and fails before any rectangle is
// asked for.
bool TiledMapValidator::isTileValid(uint32_t id, const engine::TMXTilesetInfo* tileset) {
    if (!tileset || static_cast<int64_t>(id) < static_cast<int64_t>(tileset->firstGid)) {
        return false;
    }
    const engine::Rect rect = tileset->getRectForGID(id);
    // In an image 256 pixels wide, a tile ending at 256.5 still passes, while one ending at 288
    // does not.
    return tileset->imageSize.width >= rect.origin.x + rect.size.width - kEdgeTolerance &&
           tileset->imageSize.height >= rect.origin.y + rect.size.height - kEdgeTolerance;
}
