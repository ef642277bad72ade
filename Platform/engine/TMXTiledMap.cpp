/*
 * Builds a map node from parsed map data. Both public creators pass their TMXMapInfo to
 * createWithInfo, which makes the node and lets initWithInfo copy sizes, properties and object
 * groups and add the layer children. The node keeps no pointer to the info, which is autoreleased.
 */
#include "engine/TMXTiledMap.h"

#include "engine/TMXLayer.h"
#include "engine/TMXMapInfo.h"

#include <new>

namespace engine {

TMXTiledMap* TMXTiledMap::create(const std::string& tmxFile) { return createWithInfo(TMXMapInfo::create(tmxFile)); }

TMXTiledMap* TMXTiledMap::createWithXML(const std::string& xml, const std::string& resourcePath) {
    return createWithInfo(TMXMapInfo::createWithXML(xml, resourcePath));
}

TMXTiledMap* TMXTiledMap::createWithInfo(TMXMapInfo* info) {
    // A refused map arrives here as null, so the creators need no check of their own.
    if (!info) {
        return nullptr;
    }
    auto* map = new (std::nothrow) TMXTiledMap();
    if (map && map->initWithInfo(info)) {
        map->autorelease();
        return map;
    }
    // Reached when allocation or init failed; deleting null does nothing.
    delete map;
    return nullptr;
}

bool TMXTiledMap::initWithInfo(TMXMapInfo* info) {
    if (!Node::init()) {
        return false;
    }
    _mapSize = info->getMapSize();
    _tileSize = info->getTileSize();
    _orientation = info->getOrientation();
    _properties = info->getProperties();
    _objectGroups = info->getObjectGroups();
    setContentSize(Size(_mapSize.width * _tileSize.width, _mapSize.height * _tileSize.height));
    int index = 0;
    for (const TMXLayerInfo& layerInfo : info->getLayers()) {
        TMXLayer* layer = TMXLayer::create(info->getTilesetForLayer(layerInfo), layerInfo, _tileSize);
        if (layer) {
            addChild(layer, index, layerInfo.name);
        }
        // Advances even when no layer node was made, so z-order stays equal to the file index: if
        // the second of three fails, the others keep 0 and 2.
        ++index;
    }
    return true;
}

Value TMXTiledMap::getProperty(const std::string& name) const {
    auto found = _properties.find(name);
    return found == _properties.end() ? Value() : found->second;
}

TMXLayer* TMXTiledMap::getLayer(const std::string& layerName) const {
    for (Node* child : getChildren()) {
        // Children of other node types can be mixed in; the cast skips them.
        auto* layer = dynamic_cast<TMXLayer*>(child);
        if (layer && layer->getLayerName() == layerName) {
            return layer;
        }
    }
    return nullptr;
}

const TMXObjectGroup* TMXTiledMap::getObjectGroup(const std::string& groupName) const {
    for (const TMXObjectGroup& group : _objectGroups) {
        if (group.getGroupName() == groupName) {
            return &group;
        }
    }
    return nullptr;
}

std::string TMXTiledMap::getDescription() const { return "TMXTiledMap"; }

} // namespace engine
