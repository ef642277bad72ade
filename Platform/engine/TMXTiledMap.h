// A Tiled map as a node: one TMXLayer child per tile layer, in file order (local
// z-order = the layer's index, name = the layer's name), the object groups and the
// map's properties. Its content size is the map size in tiles times the tile size.
// Made from a ".tmx" file or its text; a refused map gives no node. Reference
// counted like any node; engine thread only.
#pragma once

#include "engine/Node.h"
#include "engine/TMXObjectGroup.h"
#include "engine/Value.h"

#include <string>
#include <vector>

namespace engine {

class TMXLayer;
class TMXMapInfo;

class TMXTiledMap : public Node {
public:
    // Autoreleased, or null (logged) when the map is missing or refused.
    static TMXTiledMap* create(const std::string& tmxFile);
    // Images are named behind `resourcePath` ("" keeps them as the map names them).
    static TMXTiledMap* createWithXML(const std::string& xml, const std::string& resourcePath);

    // In tiles, and the tile size in pixels.
    const Size& getMapSize() const { return _mapSize; }
    const Size& getTileSize() const { return _tileSize; }
    const std::string& getMapOrientation() const { return _orientation; }
    const ValueMap& getProperties() const { return _properties; }
    // Null value when missing.
    Value getProperty(const std::string& name) const;

    // The first tile-layer child with that name (a layer moved in from another map
    // counts), or null.
    TMXLayer* getLayer(const std::string& layerName) const;

    // In file order.
    const std::vector<TMXObjectGroup>& getObjectGroups() const { return _objectGroups; }
    // The first group with that name, or null.
    const TMXObjectGroup* getObjectGroup(const std::string& groupName) const;

    std::string getDescription() const override;

protected:
    TMXTiledMap() = default;

private:
    static TMXTiledMap* createWithInfo(TMXMapInfo* info);
    bool initWithInfo(TMXMapInfo* info);

    Size _mapSize;
    Size _tileSize;
    std::string _orientation;
    ValueMap _properties;
    std::vector<TMXObjectGroup> _objectGroups;
};

} // namespace engine
