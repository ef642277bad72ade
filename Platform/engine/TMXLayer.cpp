/*
 * Turns parsed layer data into a node that keeps its own copy of the data and holds references to
 * its tileset and texture. Creation sets up the node's name, visibility, opacity, position and
 * size from that data.
 */
#include "engine/TMXLayer.h"

#include "engine/Director.h"
#include "engine/TMXTilesetInfo.h"
#include "engine/Texture2D.h"
#include "engine/TextureCache.h"

#include <new>

namespace engine {

TMXLayer* TMXLayer::create(TMXTilesetInfo* tileset, const TMXLayerInfo& info, const Size& mapTileSize) {
    auto* layer = new (std::nothrow) TMXLayer();
    if (layer && layer->initWithInfo(tileset, info, mapTileSize)) {
        layer->autorelease();
        return layer;
    }
    delete layer;
    return nullptr;
}

TMXLayer::~TMXLayer() {
    // Drops the texture reference through the setter, which does nothing if none was held.
    setTexture(nullptr);
    if (_tileset) {
        _tileset->release();
    }
}

bool TMXLayer::initWithInfo(TMXTilesetInfo* tileset, const TMXLayerInfo& info, const Size& mapTileSize) {
    if (!Node::init()) {
        return false;
    }
    _info = info;
    _mapTileSize = mapTileSize;
    _tileset = tileset;
    if (_tileset) {
        _tileset->retain();
        // A tileset without an image name leaves the layer with no texture, and creation still
        // succeeds.
        if (!_tileset->sourceImage.empty()) {
            setTexture(Director::getInstance()->getTextureCache()->addImage(_tileset->sourceImage));
        }
    }
    setName(info.name);
    setVisible(info.visible);
    setOpacity(info.opacity);
    // Tiled offsets point down; node space points up.
    setPosition(Vec2(info.offset.x, -info.offset.y));
    // The size is in pixels: 20 x 15 tiles of 32 x 32 give 640 x 480.
    setContentSize(
        Size(static_cast<float>(info.width) * mapTileSize.width, static_cast<float>(info.height) * mapTileSize.height));
    return true;
}

Value TMXLayer::getProperty(const std::string& name) const {
    auto found = _info.properties.find(name);
    return found == _info.properties.end() ? Value() : found->second;
}

void TMXLayer::setTexture(Texture2D* texture) {
    if (texture == _texture) {
        return;
    }
    // The new texture is retained before the old one is released, and `_texture` changes last.
    if (texture) {
        texture->retain();
    }
    if (_texture) {
        _texture->release();
    }
    _texture = texture;
}

std::string TMXLayer::getDescription() const { return "TMXLayer"; }

} // namespace engine
